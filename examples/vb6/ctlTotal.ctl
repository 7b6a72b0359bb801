VERSION 5.00
Begin VB.UserControl ctlTotal 
   ClientHeight    =   480
   ClientLeft      =   0
   ClientTop       =   0
   ClientWidth     =   2400
   ScaleHeight     =   480
   ScaleWidth      =   2400
   Begin VB.Label lblSum 
      Caption         =   "0.00"
      Height          =   255
      Left            =   120
      TabIndex        =   0
      Top             =   120
      Width           =   2160
   End
End
Attribute VB_Name = "ctlTotal"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = True
Attribute VB_PredeclaredId = False
Attribute VB_Exposed = False
Option Explicit

Public Event Recalc()
Private mSum As Currency

Public Property Get Sum() As Currency
    Sum = mSum
End Property

Public Property Let Sum(ByVal cNew As Currency)
    mSum = cNew
    lblSum.Caption = Format$(mSum, "0.00")
    RaiseEvent Recalc
End Property
