VERSION 5.00
Begin VB.Form frmShop 
   Caption         =   "Shop"
   ClientHeight    =   3195
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   4680
   LinkTopic       =   "Form1"
   ScaleHeight     =   3195
   ScaleWidth      =   4680
   Begin Shop.ctlTotal ctlSum 
      Height          =   480
      Left            =   120
      TabIndex        =   2
      Top             =   2520
      Width           =   2400
      Sum             =   0
   End
   Begin VB.CommandButton cmdAdd 
      Caption         =   "&Add"
      Height          =   375
      Index           =   0
      Left            =   3240
      TabIndex        =   1
      Top             =   120
      Width           =   1215
   End
   Begin VB.Frame fraSort 
      Caption         =   "Sort by"
      Height          =   1335
      Left            =   120
      TabIndex        =   3
      Top             =   600
      Width           =   1935
      Begin VB.OptionButton optSort 
         Caption         =   "Name"
         Height          =   255
         Index           =   0
         Left            =   120
         TabIndex        =   4
         Top             =   240
         Width           =   1575
      End
      Begin VB.OptionButton optSort 
         Caption         =   "Price"
         Height          =   255
         Index           =   1
         Left            =   120
         TabIndex        =   5
         Top             =   600
         Width           =   1575
      End
      Begin VB.OptionButton optSort 
         Caption         =   "Quantity"
         Height          =   255
         Index           =   2
         Left            =   120
         TabIndex        =   6
         Top             =   960
         Width           =   1575
      End
   End
   Begin VB.ListBox lstLines 
      Height          =   1425
      Left            =   2160
      TabIndex        =   7
      Top             =   600
      Width           =   2295
   End
   Begin VB.Label lblCount 
      Caption         =   "0 lines"
      Height          =   255
      Left            =   2640
      TabIndex        =   8
      Top             =   2640
      Width           =   1815
   End
   Begin VB.Label lblHint 
      Caption         =   "Type a price and press Add"
      Height          =   255
      Left            =   120
      TabIndex        =   9
      Top             =   2160
      Width           =   4335
   End
   Begin VB.TextBox txtPrice 
      Height          =   375
      Left            =   120
      TabIndex        =   0
      Top             =   120
      Width           =   2895
   End
End
Attribute VB_Name = "frmShop"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

Private mBasket As New clsBasket
Private WithEvents mLast As clsItem
Attribute mLast.VB_VarHelpID = -1

Private Sub cmdAdd_Click(Index As Integer)
    Dim oItem As clsItem
    Dim oPriced As IPriced
    Set oItem = New clsItem
    oItem.Price = CCur(Val(txtPrice.Text))
    oItem.Name = "Item " & CStr(mBasket.Count + 1)
    mBasket.Add oItem
    Set mLast = oItem.Copy
    Set oPriced = oItem
    ctlSum.Sum = mBasket.Total + oPriced.Total
    Trace CStr(oPriced.Total)
    Trace mBasket.Line(mBasket.Count).Name
    RefreshList
End Sub

Private Sub ctlSum_Recalc()
    Me.Caption = "Shop: " & Format$(ctlSum.Sum, "0.00")
End Sub

Private Sub mLast_Changed()
    txtPrice.Text = CStr(mLast.Price)
End Sub

Private Sub Form_Load()
    Dim nSort As Integer
    For nSort = optSort.LBound To optSort.UBound
        optSort(nSort).Value = (nSort = 0)
    Next nSort
    With ctlSum
        .Sum = 0
    End With
    RefreshList
End Sub

' The basket's lines, one a row, with the count below them.
Private Sub RefreshList()
    Dim n As Long, oItem As clsItem
    lstLines.Clear
    For n = 1 To mBasket.Count
        Set oItem = mBasket.Line(n)
        lstLines.AddItem oItem.Name & vbTab & Format$(oItem.Price, "0.00")
    Next n
    lblCount.Caption = CStr(mBasket.Count) & IIf(mBasket.Count = 1, " line", " lines")
    If mBasket.Count > 0 Then lblHint.Caption = "Total " & Format$(ctlSum.Sum, "0.00")
End Sub

Private Sub optSort_Click(Index As Integer)
    Dim nChosen As Integer
    nChosen = Index
    Trace "sort by " & optSort(nChosen).Caption
    RefreshList
End Sub

Private Sub lstLines_DblClick()
    Dim oItem As clsItem
    If lstLines.ListIndex < 0 Then Exit Sub
    Set oItem = mBasket.Line(lstLines.ListIndex + 1)
    Set mLast = oItem
    mLast.Name = InputBox("Name", "Shop", oItem.Name)
    If mBasket.Find(mLast.Name) Is Nothing Then mBasket.Clear
    RefreshList
End Sub
