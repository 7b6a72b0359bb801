VERSION 2.00
Begin Form frmAbout 
   BorderStyle     =   3  'Fixed Double
   Caption         =   "About Stock"
   ClientHeight    =   2415
   ClientLeft      =   2175
   ClientTop       =   2340
   ClientWidth     =   4575
   ControlBox      =   0   'False
   Height          =   2820
   Left            =   2115
   LinkTopic       =   "Form1"
   MaxButton       =   0   'False
   MinButton       =   0   'False
   ScaleHeight     =   2415
   ScaleWidth      =   4575
   Top             =   1995
   Width           =   4695
   Begin CommandButton cmdOK 
      Cancel          =   -1  'True
      Caption         =   "OK"
      Default         =   -1  'True
      Height          =   375
      Left            =   3360
      TabIndex        =   0
      Top             =   1920
      Width           =   1095
   End
   Begin Label lblMemory 
      Height          =   255
      Left            =   240
      TabIndex        =   4
      Top             =   1440
      Width           =   4095
   End
   Begin Label lblCopyright 
      Caption         =   "Hanley Road Supplies"
      Height          =   255
      Left            =   240
      TabIndex        =   3
      Top             =   1080
      Width           =   4095
   End
   Begin Label lblVersion 
      Height          =   255
      Left            =   240
      TabIndex        =   2
      Top             =   720
      Width           =   4095
   End
   Begin Label lblTitle 
      Caption         =   "Stock Control"
      FontBold        =   -1  'True
      FontItalic      =   0   'False
      FontName        =   "Times New Roman"
      FontSize        =   18
      FontStrikethru  =   0   'False
      FontUnderline   =   0   'False
      Height          =   495
      Left            =   240
      TabIndex        =   1
      Top             =   120
      Width           =   4095
   End
End
Option Explicit

' About box.  It also shows the free memory, which is the first
' thing anyone asks when the program falls over on a 4 Mb machine.

Sub cmdOK_Click ()
    Unload Me
End Sub

Sub Form_Load ()
    CenterForm Me
    lblVersion.Caption = "Version 1.3, built " & BUILD_DATE
    lblCopyright.Caption = "Copyright " & Chr$(169) & " 1994 Hanley Road Supplies"
    lblMemory.Caption = FreeMemText()
End Sub

Function FreeMemText () As String
    Dim lFree As Long
    Dim s As String
    lFree = GetFreeSpace(0)
    s = "Free memory: " & Format$(lFree \ 1024, "#,##0") & " KB"
    REM less than a megabyte and Jet starts to struggle
    If lFree < 1048576 Then s = s & " (low!)"
    FreeMemText = s
End Function
