VERSION 2.00
Begin Form frmItemEdit 
   BorderStyle     =   3  'Fixed Double
   Caption         =   "Stock Item"
   ClientHeight    =   2775
   ClientLeft      =   1935
   ClientTop       =   2070
   ClientWidth     =   5055
   Height          =   3180
   Left            =   1875
   LinkTopic       =   "Form1"
   MaxButton       =   0   'False
   MinButton       =   0   'False
   ScaleHeight     =   2775
   ScaleWidth      =   5055
   Top             =   1725
   Width           =   5175
   Begin CommandButton cmdHelp 
      Caption         =   "&Help"
      Height          =   375
      Left            =   3840
      TabIndex        =   7
      Top             =   1080
      Width           =   1095
   End
   Begin CommandButton cmdCancel 
      Cancel          =   -1  'True
      Caption         =   "Cancel"
      Height          =   375
      Left            =   3840
      TabIndex        =   6
      Top             =   600
      Width           =   1095
   End
   Begin CommandButton cmdOK 
      Caption         =   "&OK"
      Default         =   -1  'True
      Height          =   375
      Left            =   3840
      TabIndex        =   5
      Top             =   120
      Width           =   1095
   End
   Begin TextBox txtCost 
      Height          =   285
      Left            =   1440
      TabIndex        =   4
      Top             =   1800
      Width           =   975
   End
   Begin TextBox txtReorder 
      Height          =   285
      Left            =   1440
      TabIndex        =   3
      Top             =   1440
      Width           =   975
   End
   Begin TextBox txtQty 
      Height          =   285
      Left            =   1440
      TabIndex        =   2
      Top             =   1080
      Width           =   975
   End
   Begin TextBox txtDesc 
      Height          =   285
      Left            =   1440
      MaxLength       =   40
      TabIndex        =   1
      Top             =   720
      Width           =   2055
   End
   Begin TextBox txtCode 
      Height          =   285
      Left            =   1440
      MaxLength       =   8
      TabIndex        =   0
      Top             =   360
      Width           =   1095
   End
   Begin Label lblCost 
      Caption         =   "Unit c&ost:"
      Height          =   255
      Left            =   120
      TabIndex        =   13
      Top             =   1800
      Width           =   1215
   End
   Begin Label lblReorder 
      Caption         =   "&Reorder at:"
      Height          =   255
      Left            =   120
      TabIndex        =   12
      Top             =   1440
      Width           =   1215
   End
   Begin Label lblQty 
      Caption         =   "&Quantity:"
      Height          =   255
      Left            =   120
      TabIndex        =   11
      Top             =   1080
      Width           =   1215
   End
   Begin Label lblDesc 
      Caption         =   "&Description:"
      Height          =   255
      Left            =   120
      TabIndex        =   10
      Top             =   720
      Width           =   1215
   End
   Begin Label lblCode 
      Caption         =   "&Code:"
      Height          =   255
      Left            =   120
      TabIndex        =   9
      Top             =   360
      Width           =   1215
   End
End
Option Explicit

' Add or change one stock item.  gEditCode holds the code of the
' item to change, or "" for a new one.
' TODO: the Help button does nothing until STOCK.HLP is written.

Dim nItem As Integer        ' index into gItems, 0 for a new item

Sub ClearFields ()
    txtCode.Text = ""
    txtDesc.Text = ""
    txtQty.Text = "0"
    txtReorder.Text = "0"
    txtCost.Text = "0.00"
End Sub

Sub cmdCancel_Click ()
    Unload Me
End Sub

Sub cmdOK_Click ()
    Dim it As StockItem

    If Trim$(txtCode.Text) = "" Then
        MsgBox "Every item needs a code.", MB_ICONSTOP, APP_TITLE
        txtCode.SetFocus
        Exit Sub
    End If
    If Not ValidQty(txtQty.Text) Or Not ValidQty(txtReorder.Text) Then
        MsgBox "Quantities can't be negative or have fractions.", MB_ICONSTOP, APP_TITLE
        Exit Sub
    End If
    it.Code = UCase$(Trim$(txtCode.Text))
    it.Description = txtDesc.Text
    it.Qty = Val(txtQty.Text)
    it.ReorderLevel = Val(txtReorder.Text)
    it.UnitCost = Val(txtCost.Text)
    Call SaveItem(it)
    call LoadItems              ' so the main grid sees the change
    MsgBox "It's done - item " & Trim$(it.Code) & " has been saved.", MB_OK, APP_TITLE
    Unload Me
End Sub

Sub FillFields ()
    txtCode.Text = Trim$(gItems(nItem).Code)
    txtCode.Enabled = False     ' the code is the key, it can't change
    txtDesc.Text = Trim$(gItems(nItem).Description)
    txtQty.Text = Format$(gItems(nItem).Qty)
    txtReorder.Text = Format$(gItems(nItem).ReorderLevel)
    txtCost.Text = Format$(gItems(nItem).UnitCost, "0.00")
End Sub

Sub Form_Load ()
    CenterForm Me
    nItem = FindItem(gEditCode)
    If nItem = 0 Then
        Me.Caption = "New Stock Item"
        ClearFields
    Else
        Me.Caption = "Stock Item " & gEditCode & " (" & Trim$(FormatQty(gItems(nItem).Qty)) & " on hand)"
        fillfields
    End If
End Sub

Sub Form_Unload (Cancel As Integer)
    gEditCode = ""
End Sub

Function ValidQty (s As String) As Integer
    Rem whole numbers from 0 to 32767 only, they go in an Integer field
    Dim d As Double
    ValidQty = False
    If Trim$(s) = "" Then Exit Function
    d = Val(s)
    If d >= 0 And d < 32768 And d = Int(d) Then ValidQty = True
End Function
