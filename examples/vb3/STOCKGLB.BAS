' STOCKGLB.BAS
' Global declarations for the Stock program.  Everything that the
' forms share lives here; database work is in DBUTIL.BAS.
Option Explicit

' ---- Windows API ----
Declare Function GetPrivateProfileString Lib "Kernel" (ByVal lpApplicationName As String, ByVal lpKeyName As Any, ByVal lpDefault As String, ByVal lpReturnedString As String, ByVal nSize As Integer, ByVal lpFileName As String) As Integer
Declare Function WritePrivateProfileString Lib "Kernel" (ByVal lpApplicationName As String, ByVal lpKeyName As Any, ByVal lpString As Any, ByVal lpFileName As String) As Integer
Declare Function GetFreeSpace Lib "Kernel" (ByVal wFlags As Integer) As Long
Declare Function WinHelp Lib "User" (ByVal hWnd As Integer, ByVal lpHelpFile As String, ByVal wCommand As Integer, ByVal dwData As Any) As Integer
Declare Sub MessageBeep Lib "User" (ByVal wType As Integer)

' ---- Constants ----
Global Const APP_TITLE = "Stock Control"
Global Const INI_FILE = "STOCK.INI"
Global Const HELP_FILE = "STOCK.HLP"
Global Const BUILD_DATE = "12 May 1994"
Global Const MB_OK = 0
Global Const MB_ICONSTOP = 16
Global Const HELP_CONTEXT = &H1

Type StockItem
    Code As String * 8
    Description As String * 40
    Qty As Integer
    ReorderLevel As Integer
    UnitCost As Currency
End Type

Global gItems() As StockItem
Global gItemCount As Integer
Global gSortOrder As Integer    ' 0 = code, 1 = description
Global gDataPath As String      ' full path of STOCK.MDB
Global gEditCode As String      ' item being changed in frmItemEdit
Global gLastId As Long

Sub CenterForm (frm As Form)
    frm.Left = (Screen.Width - frm.Width) / 2
    frm.Top = (Screen.Height - frm.Height) / 2
End Sub

Function FormatQty (n As Integer) As String
    ' right-aligned in six characters so the printed lists line up
    FormatQty = Right$(Space$(6) & Format$(n, "0"), 6)
End Function

Function NextId () As Long
    gLastId = gLastId + 1
    NextId = gLastId
End Function

Function ReadIni (sSection As String, sKey As String, sDefault As String) As String
    Dim sBuf As String
    Dim n As Integer
    sBuf = String$(255, 0)
    n = GetPrivateProfileString(sSection, sKey, sDefault, sBuf, Len(sBuf), INI_FILE)
    ReadIni = Left$(sBuf, n)
End Function

Sub ShowHelp (nTopic As Integer)
    Dim n As Integer
    n = WinHelp(frmStock.hWnd, App.Path & "\" & HELP_FILE, HELP_CONTEXT, CLng(nTopic))
    If n = 0 Then MsgBox "The help file " & HELP_FILE & " couldn't be opened.", MB_ICONSTOP, APP_TITLE
End Sub

Function TodayStamp As String
    TodayStamp = Format$(Now, "dd mmm yyyy")
End Function

Sub WriteIni (sSection As String, sKey As String, sValue As String)
    Dim n As Integer
    n = WritePrivateProfileString(sSection, sKey, sValue, INI_FILE)
    If n = 0 Then Call MessageBeep(0)   ' read-only INI, not worth a message
End Sub
