Attribute VB_Name = "OrderGlobals"
' Globals.bas - things every part of the Orders program needs:
' the database, the current order and customer, INI settings.
Option Explicit

' ---- Win32 API ----
Declare Function GetTickCount Lib "kernel32" () As Long
Declare Sub Sleep Lib "kernel32" (ByVal dwMilliseconds As Long)
Declare Function GetPrivateProfileString Lib "kernel32" Alias "GetPrivateProfileStringA" _
    (ByVal lpApplicationName As String, ByVal lpKeyName As Any, _
     ByVal lpDefault As String, ByVal lpReturnedString As String, _
     ByVal nSize As Long, ByVal lpFileName As String) As Long
Declare Function WinHelp Lib "user32" Alias "WinHelpA" (ByVal hwnd As Long, _
    ByVal lpHelpFile As String, ByVal wCommand As Long, ByVal dwData As Long) As Long

Public Const APP_NAME = "Orders"
Public Const HELP_CONTEXT = &H1

Public gDb As Database
Public gCurrentOrder As Long    ' 0 while a new order is being keyed in
Public gCurrentCust As Long
Public gStartTicks As Long

Private msIniFile As String

Public Sub CenterForm(frm As Form)
    frm.Move (Screen.Width - frm.Width) \ 2, (Screen.Height - frm.Height) \ 2
End Sub

Public Sub CloseOrdersDb()
    If gDb Is Nothing Then Exit Sub
    gDb.Close
    Set gDb = Nothing
End Sub

Private Function IniFile() As String
    If msIniFile = "" Then msIniFile = App.Path & "\Orders.ini"
    IniFile = msIniFile
End Function

Public Sub ExportHtml(sFile As String, sSql As String)
    ' writes the order list as a web page for the sales reps
    Dim f As Integer
    Dim rs As Recordset
    f = FreeFile
    Open sFile For Output As #f
    Print #f, "<HTML><HEAD><TITLE>Orders</TITLE></HEAD><BODY>"
    Print #f, "<TABLE BORDER=1>"
    Set rs = gDb.OpenRecordset(sSql, dbOpenSnapshot)
    Do While Not rs.EOF
        Print #f, "<TR><TD>" & rs!OrderNo & "</TD><TD>" & HtmlEscape(rs!CustName & "") & _
            "</TD><TD ALIGN=RIGHT>" & FormatMoney(rs!Total) & "</TD></TR>"
        rs.MoveNext
    Loop
    rs.Close
    Print #f, "</TABLE></BODY></HTML>"
    Close #f
End Sub

Public Sub FillItemCombo(cbo As ComboBox)
    Dim rs As Recordset
    Set rs = gDb.OpenRecordset("SELECT ItemCode FROM Items ORDER BY ItemCode", dbOpenSnapshot)
    Do While Not rs.EOF
        cbo.AddItem rs!ItemCode
        rs.MoveNext
    Loop
    rs.Close
End Sub

Public Function IniValue(sKey As String, Optional vDefault As Variant) As String
    Dim sBuf As String * 255
    Dim n As Long
    If IsMissing(vDefault) Then vDefault = ""
    n = GetPrivateProfileString("Orders", sKey, CStr(vDefault), sBuf, 255, IniFile())
    IniValue = Left$(sBuf, n)
End Function

Public Function NextCustNo() As Long
    NextCustNo = NextNumber("LastCustNo")
End Function

Public Function NextOrderNo() As Long
    NextOrderNo = NextNumber("LastOrderNo")
End Function

Private Function NextNumber(sCounter As String) As Long
    Dim rs As Recordset
    Dim nTries As Integer
    ' the Counters table has one row per counter: lock it, bump it
    On Error GoTo Locked
    Set rs = gDb.OpenRecordset("SELECT * FROM Counters WHERE Name='" & sCounter & "'", dbOpenDynaset)
    rs.Edit
    rs!Value = rs!Value + 1
    NextNumber = rs!Value
    rs.Update
    rs.Close
    Exit Function

Locked:
    nTries = nTries + 1
    If nTries < 10 Then
        Call Sleep(100)
        Resume
    End If
    Err.Raise Err.Number
End Function

Public Sub OpenOrdersDb()
    Dim sPath As String
    gStartTicks = GetTickCount()
    sPath = IniValue("Database", App.Path & "\Orders.mdb")
    Set gDb = OpenDatabase(sPath)
End Sub

Public Function QuoteSql(ByVal s As String) As String
    ' double up any apostrophes so that O'Brien doesn't break the SQL
    Dim i As Integer
    i = InStr(s, "'")
    Do While i > 0
        s = Left$(s, i) & Mid$(s, i)
        i = InStr(i + 2, s, "'")
    Loop
    QuoteSql = s
End Function

Public Sub ShowHelp(ByVal nTopic As Long)
    Dim r As Long
    r = WinHelp(frmMain.hWnd, App.Path & "\Orders.hlp", HELP_CONTEXT, nTopic)
    If r = 0 Then MsgBox "The help file isn't installed on this machine.", vbExclamation, APP_NAME
End Sub
