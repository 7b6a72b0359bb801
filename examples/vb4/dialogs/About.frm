VERSION 4.00
Begin VB.Form frmAbout 
   BorderStyle     =   3  'Fixed Dialog
   Caption         =   "About Orders"
   ClientHeight    =   2550
   ClientLeft      =   2340
   ClientTop       =   1935
   ClientWidth     =   4680
   BeginProperty Font 
      name            =   "MS Sans Serif"
      charset         =   0
      weight          =   700
      size            =   8.25
      underline       =   0   'False
      italic          =   0   'False
      strikethrough   =   0   'False
   EndProperty
   Height          =   2955
   Left            =   2280
   LinkTopic       =   "Form1"
   MaxButton       =   0   'False
   MinButton       =   0   'False
   ScaleHeight     =   2550
   ScaleWidth      =   4680
   Top             =   1590
   Width           =   4800
   Begin VB.CommandButton cmdOK 
      Cancel          =   -1  'True
      Caption         =   "OK"
      Default         =   -1  'True
      Height          =   375
      Left            =   3480
      TabIndex        =   0
      Top             =   2040
      Width           =   1095
   End
   Begin VB.Label lblUptime 
      Height          =   255
      Left            =   240
      TabIndex        =   4
      Top             =   1560
      Width           =   4215
   End
   Begin VB.Label lblCopyright 
      Height          =   255
      Left            =   240
      TabIndex        =   3
      Top             =   1200
      Width           =   4215
   End
   Begin VB.Label lblVersion 
      Height          =   255
      Left            =   240
      TabIndex        =   2
      Top             =   840
      Width           =   4215
   End
   Begin VB.Label lblTitle 
      Caption         =   "Orders"
      BeginProperty Font 
         name            =   "Times New Roman"
         charset         =   0
         weight          =   700
         size            =   18
         underline       =   0   'False
         italic          =   -1  'True
         strikethrough   =   0   'False
      EndProperty
      Height          =   495
      Left            =   240
      TabIndex        =   1
      Top             =   240
      Width           =   4215
   End
End
Attribute VB_Name = "frmAbout"
Attribute VB_Creatable = False
Attribute VB_Exposed = False
Option Explicit

' About box.  The "running for" line helps when someone rings up
' saying it has been getting slower all afternoon.

Private Sub cmdOK_Click()
    Unload Me
End Sub

Private Sub Form_Load()
    call CenterForm(Me)
    lblVersion.Caption = "Version " & App.Major & "." & App.Minor & "." & App.Revision
    lblCopyright.Caption = "Copyright " & Chr$(169) & " 1996 " & App.CompanyName
    lblUptime.Caption = "Running for " & UptimeText()
End Sub

Private Function UptimeText() As String
    Dim lSecs As Long
    lSecs = (GetTickCount() - gStartTicks) \ 1000
    If lSecs < 60 Then
        UptimeText = lSecs & " seconds"
    ElseIf lSecs < 3600 Then
        UptimeText = (lSecs \ 60) & " minutes"
    Else
        UptimeText = (lSecs \ 3600) & " hours " & ((lSecs Mod 3600) \ 60) & " minutes"
    End If
End Function
