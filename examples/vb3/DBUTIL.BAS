' DBUTIL.BAS - all the database work for STOCK.MDB
'
' Items table: Id (Long), Code (Text 8), Description (Text 40),
'              Qty (Integer), ReorderLevel (Integer), UnitCost (Currency)
'
' Descriptions such as "Café crème cups" or "Müller yoghurt" come over
' from the old DOS system with the accents intact, so leave them alone.
Option Explicit

Dim db As Database
Dim bOpen As Integer

Sub CloseStockDb ()
    If Not bOpen Then Exit Sub
    db.Close
    bOpen = False
    Call WriteIni("Data", "LastId", Format$(gLastId))
End Sub

Function FindItem (sCode As String) As Integer
    Dim i As Integer
    Dim s As String
    s = UCase$(Trim$(sCode))
    FindItem = 0
    If s = "" Then Exit Function
    For i = 1 To gItemCount
        If Trim$(gItems(i).Code) = s Then
            FindItem = i
            Exit Function
        End If
    Next i
End Function

Sub LoadItems ()
    Dim ds As Dynaset

    Call OpenStockDb
    Set ds = db.CreateDynaset("SELECT * FROM Items ORDER BY " & SortField())
    gItemCount = 0
    If ds.EOF Then
        ds.Close
        Exit Sub
    End If
    ds.MoveLast
    ReDim gItems(1 To ds.RecordCount)
    ds.MoveFirst
    Do Until ds.EOF
        Rem Items with a blank code are left over from the import, skip them
        If Trim$(ds("Code") & "") <> "" Then
            gItemCount = gItemCount + 1
            gItems(gItemCount).Code = ds("Code")
            gItems(gItemCount).Description = ds("Description") & ""
            gItems(gItemCount).Qty = ds("Qty")
            gItems(gItemCount).ReorderLevel = ds("ReorderLevel")
            gItems(gItemCount).UnitCost = ds("UnitCost")
        End If
        ds.MoveNext
    Loop
    ds.Close
End Sub

Sub OpenStockDb ()
    If bOpen Then Exit Sub
    If gDataPath = "" Then gDataPath = ReadIni("Data", "Path", App.Path & "\STOCK.MDB")
    gLastId = Val(ReadIni("Data", "LastId", "0"))
    Set db = OpenDatabase(gDataPath)
    bOpen = True
End Sub

Sub SaveItem (it As StockItem)
    Dim ds As Dynaset
    Dim sql As String

    Call OpenStockDb
    sql = "SELECT * FROM Items WHERE Code='" & Trim$(it.Code) & "'"
    Set ds = db.CreateDynaset(sql)
    If ds.EOF Then
        ds.AddNew
        ds("Id") = NextId
        ds("Code") = Trim$(it.Code)
    Else
        ds.Edit
    End If
    ds("Description") = Trim$(it.Description)
    ds("Qty") = it.Qty
    ds("ReorderLevel") = it.ReorderLevel
    ds("UnitCost") = it.UnitCost
    ds.Update
    ds.Close
End Sub

Function SortField () As String
    Select Case gSortOrder
    Case 1
        SortField = "Description"
    Case Else
        SortField = "Code"
    End Select
End Function

Function StockReport () As String
    ' plain text list for pasting into the weekly memo
    Dim i As Integer
    Dim s As String
    For i = 1 To gItemCount
        s = s & gItems(i).Code & FormatQty(gItems(i).Qty) & Chr$(13) & Chr$(10)
    Next i
    StockReport = s
End Function
