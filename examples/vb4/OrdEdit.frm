VERSION 5.00
Object = "{6B7E6392-850A-101B-AFC0-4210102A8DA7}#1.0#0"; "COMCTL32.OCX"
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
   StartUpPosition =   1  'CenterOwner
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
      Height          =   255
      Left            =   2280
      TabIndex        =   5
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

' Order lines.  The combo boxes at the top are "quick add" rows;
' row 0 is on the form, the others are loaded in Form_Load.

Private Const MAX_QUICK = 4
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
            cboItem(i).ListIndex = -1
            txtQty(i).Text = "1"
        End If
    Next i
    If (lvwLines.ListItems.Count > 0) Then Call RefreshTotals
End Sub

Private Sub cmdSave_Click()
    On Error GoTo SaveErr
    If CalcTotal > 0 Then
        SaveOrder
        Unload Me
    Else
        MsgBox "There's nothing on this order yet.", vbExclamation, APP_NAME
    End If
    Exit Sub
SaveErr:
    MsgBox "Couldn't save the order: " & Err.Description, vbCritical, APP_NAME
End Sub

Private Sub Form_Load()
    Dim i As Integer
    lvwLines.ColumnHeaders.Add , , "Item", 2800
    lvwLines.ColumnHeaders.Add , , "Qty", 700, lvwColumnRight
    lvwLines.ColumnHeaders.Add , , "Price", 1200, lvwColumnRight
    lvwLines.ColumnHeaders.Add , , "Line total", 1400, lvwColumnRight
    FillItemCombo cboItem(0)
    For i = 1 To MAX_QUICK - 1
        Load cboItem(i)
        Load txtQty(i)
        cboItem(i).Top = cboItem(i - 1).Top + 360
        txtQty(i).Top = cboItem(i).Top
        cboItem(i).Visible = True
        txtQty(i).Visible = True
        FillItemCombo cboItem(i)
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

Private Function QuickLineValue(Index As Integer) As Currency
    QuickLineValue = ApplyDiscount(LineTotal(CLng(Val(txtQty(Index).Text)), _
        PriceFor(cboItem(Index).Text)), mnCustType)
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
        rs!Price = CCur(itm.SubItems(2))
        rs!LineTotal = CCur(itm.Tag)
        rs.Update
    Next
    rs.Close
    gDb.Execute "UPDATE Orders SET Total=" & Str$(CalcTotal()) & " WHERE OrderNo=" & gCurrentOrder
End Sub
