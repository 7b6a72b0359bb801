VERSION 5.00
Begin VB.UserControl ctlOrderTotal 
   ClientHeight    =   600
   ClientLeft      =   0
   ClientTop       =   0
   ClientWidth     =   3000
   ScaleHeight     =   600
   ScaleWidth      =   3000
   Begin VB.Label lblPart 
      Caption         =   "Net"
      Height          =   255
      Index           =   0
      Left            =   0
      TabIndex        =   0
      Top             =   0
      Width           =   1455
   End
   Begin VB.Label lblPart 
      Caption         =   "Gross"
      Height          =   255
      Index           =   1
      Left            =   1500
      TabIndex        =   1
      Top             =   0
      Width           =   1455
   End
   Begin VB.Label lblAmount 
      Alignment       =   1  'Right Justify
      Caption         =   "0.00"
      Height          =   255
      Left            =   0
      TabIndex        =   2
      Top             =   300
      Width           =   2955
   End
End
Attribute VB_Name = "ctlOrderTotal"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = True
Attribute VB_PredeclaredId = False
Attribute VB_Exposed = False
Option Explicit

' Shows the total of one order, net or with VAT; click a caption to switch.

Public Enum TotalKind
    tkNet = 0
    tkGross = 1
End Enum

Public Event KindChanged(ByVal NewKind As TotalKind)

Private WithEvents mWatch As clsOrderWatch
Private mKind As TotalKind

Public Property Get Kind() As TotalKind
    Kind = mKind
End Property

Public Property Let Kind(ByVal NewKind As TotalKind)
    mKind = NewKind
    RaiseEvent KindChanged(NewKind)
    ShowAmount
End Property

Public Sub Follow(ByVal Watch As clsOrderWatch)
    Set mWatch = Watch
    ShowAmount
End Sub

Private Sub lblPart_Click(Index As Integer)
    If Index = 0 Then Kind = tkNet Else Kind = TotalKind.tkGross
End Sub

Private Sub mWatch_Changed()
    ShowAmount
End Sub

Private Sub ShowAmount()
    Dim cNet As Currency
    If mWatch Is Nothing Then Set mWatch = New clsOrderWatch
    cNet = mWatch.Order.Total
    If mKind = tkGross Then
        lblAmount.Caption = FormatMoney(PRICING.AddVat(cNet))
    Else
        lblAmount.Caption = FormatMoney(cNet)
    End If
    lblPart(0).FontBold = (mKind = tkNet)
    lblPart(1).FontBold = (mKind = tkGross)
End Sub

Private Sub UserControl_Resize()
    lblAmount.Width = UserControl.ScaleWidth
End Sub
