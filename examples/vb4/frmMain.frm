VERSION 4.00
Begin VB.Form frmMain 
   Caption         =   "Order Entry"
   ClientHeight    =   4830
   ClientLeft      =   1155
   ClientTop       =   1845
   ClientWidth     =   7215
   Height          =   5520
   Left            =   1095
   LinkTopic       =   "Form1"
   ScaleHeight     =   4830
   ScaleWidth      =   7215
   Top             =   1215
   Width           =   7335
   Begin VB.CommandButton cmdDelete 
      Caption         =   "&Delete"
      Enabled         =   0   'False
      Height          =   375
      Left            =   5880
      TabIndex        =   4
      Top             =   1920
      Width           =   1215
   End
   Begin VB.CommandButton cmdNew 
      Caption         =   "&New..."
      Height          =   375
      Left            =   5880
      TabIndex        =   1
      Top             =   480
      Width           =   1215
   End
   Begin VB.Frame fraOrders 
      Caption         =   "Orders"
      Height          =   3855
      Left            =   120
      TabIndex        =   6
      Top             =   480
      Width           =   5535
      Begin VB.ListBox lstOrders 
         Height          =   2595
         Left            =   120
         TabIndex        =   0
         Top             =   240
         Width           =   5295
      End
      Begin VB.Frame fraShow 
         Caption         =   "Show"
         Height          =   735
         Left            =   120
         TabIndex        =   7
         Top             =   2960
         Width           =   5295
         Begin VB.OptionButton optShow 
            Caption         =   "O&pen"
            Height          =   255
            Index           =   0
            Left            =   120
            TabIndex        =   8
            Top             =   320
            Value           =   -1  'True
            Width           =   1215
         End
         Begin VB.OptionButton optShow 
            Caption         =   "&All"
            Height          =   255
            Index           =   1
            Left            =   1560
            TabIndex        =   9
            Top             =   320
            Width           =   1215
         End
      End
   End
   Begin VB.Label lblMenu 
      BackColor       =   &H00800000&
      Caption         =   " Orders Menu"
      BeginProperty Font 
         name            =   "Arial"
         charset         =   0
         weight          =   700
         size            =   12
         underline       =   0   'False
         italic          =   0   'False
         strikethrough   =   0   'False
      EndProperty
      ForeColor       =   &H00FFFFFF&
      Height          =   375
      Left            =   0
      TabIndex        =   12
      Top             =   0
      Width           =   7215
   End
   Begin VB.Menu mnuFile 
      Caption         =   "&File"
      Begin VB.Menu mnuFileCustomers 
         Caption         =   "&Customers..."
      End
      Begin VB.Menu mnuFileExport 
         Caption         =   "&Export to HTML..."
      End
      Begin VB.Menu mnuFileExit 
         Caption         =   "E&xit"
      End
   End
   Begin VB.Menu mnuHelp 
      Caption         =   "&Help"
      Begin VB.Menu mnuHelpAbout 
         Caption         =   "&About Orders..."
      End
   End
End
Attribute VB_Name = "frmMain"
Attribute VB_Creatable = False
Attribute VB_Exposed = False
Option Explicit

' Main window: the list of orders.  Double-click one to open it.

Private mnFilter As Integer     ' 0 = open orders only, 1 = all

Private Sub cmdNew_Click()
    gCurrentOrder = 0
    With frmOrdEdit
        .Caption = "New Order"
        .Show vbModal
    End With
    RefreshList
End Sub

Private Sub lstOrders_DblClick()
    If lstOrders.ListIndex < 0 Then Exit Sub
    gCurrentOrder = lstOrders.ItemData(lstOrders.ListIndex)
    frmOrdEdit.Caption = "Order " & gCurrentOrder
    frmOrdEdit.Show vbModal
    refreshlist
End Sub

Private Sub Form_Load()
    Me.Show
    Call OpenOrdersDb
    Call RefreshList ' redraw
    Rem Delete stays disabled until head office decides what happens to cancelled orders.
End Sub

Private Sub Form_Unload(Cancel As Integer)
    Call CloseOrdersDb
End Sub

Private Sub mnuFileCustomers_Click()
    Load frmCustomer
    frmCustomer.Show
End Sub

Private Sub mnuFileExit_Click()
    Unload Me
End Sub

Private Sub mnuFileExport_Click()
    Dim sFile As String
    sFile = InputBox("Export the order list to which file?", APP_NAME, App.Path & "\orders.htm")
    If sFile = "" Then Exit Sub
    ExportHtml sFile, OrderSql()
    MsgBox "It's done - the list is in " & sFile, vbInformation, APP_NAME
End Sub

Private Sub mnuHelpAbout_Click()
    frmAbout.Show 1
End Sub

Private Function OrderSql() As String
    Dim s As String
    s = "SELECT Orders.OrderNo, Orders.Total, Customers.CustName FROM Orders, Customers " & _
        "WHERE Orders.CustNo = Customers.CustNo"
    
    If mnFilter = 0 Then s = s & " AND Orders.Shipped = False"
    OrderSql = s & " ORDER BY Orders.OrderNo DESC"
End Function

Private Sub optShow_Click(Index As Integer)
    mnFilter = Index
    RefreshList
End Sub

Private Sub RefreshList()
    Dim rs As Recordset
    lstOrders.Clear
    Set rs = gDb.OpenRecordset(OrderSql(), dbOpenSnapshot)
    Do While Not rs.EOF
        lstOrders.AddItem Format$(rs!OrderNo, "00000") & vbTab & rs!CustName & vbTab & FormatMoney(rs!Total)
        lstOrders.ItemData(lstOrders.NewIndex) = rs!OrderNo
        rs.MoveNext
    Loop
    rs.Close
    Me.Caption = "Order Entry - " & lstOrders.ListCount & " orders"
End Sub
