VERSION 5.00
Object = "{6B7E6392-850A-101B-AFC0-4210102A8DA7}#1.0#0"; "COMCTL32.OCX"
Object = "{F9043C88-F6F2-101A-A3C9-08002B2F49FB}#1.1#0"; "COMDLG32.OCX"
Begin VB.Form frmOrdEdit 
   BorderStyle     =   3  'Fixed Dialog
   Caption         =   "Order"
   ClientHeight    =   4935
   ClientLeft      =   45
   ClientTop       =   330
   ClientWidth     =   7095
   LinkTopic       =   "Form1"
   MaxButton       =   0   'False
   MinButton       =   0   'False
   ScaleHeight     =   4935
   ScaleWidth      =   7095
   ShowInTaskbar   =   0   'False
   StartUpPosition =   1  'CenterOwner
   Begin MSComDlg.CommonDialog dlgPrint 
      Left            =   6480
      Top             =   4320
      _ExtentX        =   847
      _ExtentY        =   847
      _Version        =   327681
   End
   Begin VB.CommandButton cmdClose 
      Cancel          =   -1  'True
      Caption         =   "Close"
      Height          =   375
      Left            =   5760
      TabIndex        =   6
      Top             =   1080
      Width           =   1215
   End
   Begin VB.CommandButton cmdPrint 
      Caption         =   "&Print..."
      Height          =   375
      Left            =   5760
      TabIndex        =   5
      Top             =   600
      Width           =   1215
   End
   Begin VB.CommandButton cmdSave 
      Caption         =   "&Save"
      Default         =   -1  'True
      Height          =   375
      Left            =   5760
      TabIndex        =   4
      Top             =   120
      Width           =   1215
   End
   Begin VB.CommandButton cmdAdd 
      Caption         =   "&Add"
      Height          =   315
      Left            =   4920
      TabIndex        =   3
      Top             =   1560
      Width           =   735
   End
   Begin VB.TextBox txtQty 
      Height          =   315
      Index           =   0
      Left            =   4080
      TabIndex        =   2
      Text            =   "1"
      Top             =   120
      Width           =   735
   End
   Begin VB.ComboBox cboItem 
      Height          =   315
      Index           =   0
      Left            =   120
      Style           =   2  'Dropdown List
      TabIndex        =   1
      Top             =   120
      Width           =   3855
   End
   Begin ComctlLib.ListView lvwLines 
      Height          =   2535
      Left            =   120
      TabIndex        =   0
      Top             =   1920
      Width           =   6855
      _ExtentX        =   12091
      _ExtentY        =   4471
      View            =   3
      LabelWrap       =   -1  'True
      HideSelection   =   -1  'True
      _Version        =   327682
      ForeColor       =   -2147483640
      BackColor       =   -2147483643
      BorderStyle     =   1
      Appearance      =   1
      NumItems        =   0
   End
   Begin VB.Label lblTotal 
      Alignment       =   1  'Right Justify
      BeginProperty Font 
         Name            =   "MS Sans Serif"
         Size            =   9.75
         Charset         =   0
         Weight          =   700
         Underline       =   0   'False
         Italic          =   0   'False
         Strikethrough   =   0   'False
      EndProperty
      Height          =   255
      Left            =   2280
      TabIndex        =   7
      Top             =   4560
      Width           =   4695
   End
End
Attribute VB_Name = "frmOrdEdit"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

' Order lines.  The combo boxes at the top are "quick add" rows:
' pick an item, type a quantity, press Add.  Row 0 is on the form,
' the others are loaded in Form_Load.

Private Const MAX_QUICK = 4

Private mOrder As New clsOrder
Private mnCustType As Integer

Private Function CalcTotal() As Currency
    Dim itm As ListItem
    Dim c As Currency
    For Each itm In lvwLines.ListItems
        c = c + CCur(itm.Tag)   ' Tag holds the unformatted line total
    Next
    CalcTotal = c
End Function

Private Sub cmdAdd_Click()
    Dim i As Integer
    Dim itm As ListItem
    For i = 0 To MAX_QUICK - 1
        If cboItem(i).ListIndex >= 0 And Val(txtQty(i).Text) > 0 Then
            Set itm = lvwLines.ListItems.Add(, , cboItem(i).Text)
            itm.SubItems(1) = txtQty(i).Text
            itm.SubItems(2) = FormatMoney(PriceFor(cboItem(i).Text))
            itm.Tag = CStr(QuickLineValue(i))
            itm.SubItems(3) = FormatMoney(CCur(itm.Tag))
            mOrder.AddLine cboItem(i).Text, CLng(txtQty(i).Text), PriceFor(cboItem(i).Text)
            cboItem(i).ListIndex = -1
            txtQty(i).Text = "1"
        End If
    Next i
    If (lvwLines.ListItems.Count > 0) Then Call RefreshTotals
End Sub

Private Sub cmdClose_Click()
    Unload Me
End Sub

Private Sub cmdPrint_Click()
    On Error GoTo Cancelled
    dlgPrint.CancelError = True
    dlgPrint.ShowPrinter
    PrintOrder
Cancelled:
End Sub

Private Sub cmdSave_Click()
    Dim nTries As Integer
    On Error GoTo SaveErr
    If CalcTotal > 0 Then
        SaveOrder
        Unload Me
    Else
        MsgBox "There's nothing on this order yet.", vbExclamation, APP_NAME
    End If
    Exit Sub
SaveErr:
    nTries = nTries + 1
    If Err.Number = 3260 And nTries < 5 Then    ' locked by another user
        Call Sleep(100)
        Resume
    End If
    MsgBox "Couldn't save the order: " & Err.Description, vbCritical, APP_NAME
End Sub

Private Sub FillItemList(cbo As ComboBox)
    Dim rs As Recordset
    Set rs = gDb.OpenRecordset("SELECT ItemCode FROM Items ORDER BY ItemCode", dbOpenSnapshot)
    Do While Not rs.EOF
        cbo.AddItem rs!ItemCode
        rs.MoveNext
    Loop
    rs.Close
End Sub

Private Sub Form_Load()
    Dim i As Integer
    lvwLines.ColumnHeaders.Add , , "Item", 2800
    lvwLines.ColumnHeaders.Add , , "Qty", 700, lvwColumnRight
    lvwLines.ColumnHeaders.Add , , "Price", 1200, lvwColumnRight
    lvwLines.ColumnHeaders.Add , , "Line total", 1400, lvwColumnRight
    FillItemList cboItem(0)
    For i = 1 To MAX_QUICK - 1
        Load cboItem(i)
        Load txtQty(i)
        cboItem(i).Top = cboItem(i - 1).Top + 360
        txtQty(i).Top = cboItem(i).Top
        cboItem(i).Visible = True
        txtQty(i).Visible = True
        FillItemList cboItem(i)
    Next i
    mnCustType = CustomerType(gCurrentCust)
    If gCurrentOrder <> 0 Then LoadLines
    refreshtotals
End Sub

Private Sub LoadLines()
    Dim rs As Recordset
    Dim itm As ListItem
    Set rs = gDb.OpenRecordset("SELECT * FROM OrderLines WHERE OrderNo=" & gCurrentOrder, dbOpenSnapshot)
    Do While Not rs.EOF
        Set itm = lvwLines.ListItems.Add(, , rs!ItemCode)
        itm.SubItems(1) = rs!Qty
        itm.SubItems(2) = FormatMoney(rs!Price)
        itm.Tag = CStr(LineTotal(CLng(rs!Qty), CCur(rs!Price)))
        itm.SubItems(3) = FormatMoney(CCur(itm.Tag))
        rs.MoveNext
    Loop
    rs.Close
End Sub

Private Sub PrintOrder()
    Dim itm As ListItem
    GoSub PrintHeader
    For Each itm In lvwLines.ListItems
        If Printer.CurrentY > Printer.ScaleHeight - 1440 Then
            Printer.NewPage
            GoSub PrintHeader
        End If
        Printer.Print itm.Text; Tab(40); itm.SubItems(1); Tab(50); itm.SubItems(3)
    Next
    Printer.Print
    Printer.Print "Total"; Tab(50); FormatMoney(CalcTotal())
    Printer.EndDoc
    Exit Sub

PrintHeader:
    Printer.FontBold = True
    Printer.Print "Order " & gCurrentOrder & " - page " & Printer.Page
    Printer.FontBold = False
    Printer.Print
    Return
End Sub

Private Function QuickLineValue(Index As Integer) As Currency
    Dim c As Currency
    c = LineTotal(CLng(Val(txtQty(Index).Text)), PriceFor(cboItem(Index).Text))
    QuickLineValue = ApplyDiscount(c, mnCustType)
End Function

Private Sub RefreshTotals()
    Dim cNet As Currency
    cNet = CalcTotal()	
    lblTotal.Caption = "Total " & FormatMoney(cNet) & " + VAT = " & FormatMoney(AddVat(cNet))
    cmdSave.Enabled = (cNet > 0)
End Sub

Private Sub SaveOrder()
    Dim rs As Recordset
    Dim itm As ListItem
    If gCurrentOrder = 0 Then
        gCurrentOrder = NextOrderNo()
        gDb.Execute "INSERT INTO Orders (OrderNo, CustNo, OrderDate, Shipped, Total) VALUES (" & _
            gCurrentOrder & ", " & gCurrentCust & ", Now(), False, 0)"
    End If
    gDb.Execute "DELETE FROM OrderLines WHERE OrderNo=" & gCurrentOrder
    Set rs = gDb.OpenRecordset("OrderLines", dbOpenTable)
    For Each itm In lvwLines.ListItems
        rs.AddNew
        rs!OrderNo = gCurrentOrder
        rs!ItemCode = itm.Text
        rs!Qty = CLng(itm.SubItems(1))
        rs!LineTotal = CCur(itm.Tag)
        rs.Update
    Next
    rs.Close
    gDb.Execute "UPDATE Orders SET Total=" & Str$(CalcTotal()) & " WHERE OrderNo=" & gCurrentOrder
End Sub
