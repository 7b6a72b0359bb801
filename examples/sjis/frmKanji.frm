VERSION 5.00
Begin VB.Form frmKanji 
   Caption         =   "顧客一覧"
   ClientHeight    =   3195
   ClientWidth     =   4680
   Begin VB.CommandButton cmdShow 
      Caption         =   "表示"
      Height          =   375
      Left            =   120
      Top             =   120
      Width           =   1215
   End
   Begin VB.Label lblName 
      Caption         =   "名前："
      Height          =   255
      Left            =   120
      Top             =   600
      Width           =   2415
   End
End
Attribute VB_Name = "frmKanji"
Option Explicit

' 顧客の名前を表示します
Private Sub cmdShow_Click()
    lblName.Caption = "名前：" & KanjiName(1)  ' 全角の文字列
End Sub
