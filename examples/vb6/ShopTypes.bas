Attribute VB_Name = "ShopTypes"
Option Explicit
DefInt I-K

' One line of an order, as the basket keeps it.
Public Type OrderLine
    Qty As Long
    Item As clsItem
    Note As String * 20
End Type

Public gLineCount As Long

#If TRACE Then
Public Sub Trace(ByVal sText As String)
    Debug.Print sText
End Sub
#Else
Public Sub Trace(ByVal sText As String)
End Sub
#End If

#If DEMO Then
Public Const kDemoLimit = 3
#End If

Public Function LineTotal(uLine As OrderLine) As Currency
    With uLine
        LineTotal = .Qty * .Item.Price
    End With
End Function

Public Function Factorial(ByVal n As Long) As Long
    If n <= 1 Then Factorial = 1 Else Factorial = n * Factorial(n - 1)
End Function

Public Sub FillLines(uLines() As OrderLine, ByVal gLineCount As Long)
    Dim i, oItem As clsItem
    For i = 1 To gLineCount
        Set oItem = New clsItem
        oItem.Price = i
        uLines(i).Qty = 1
        Set uLines(i).Item = oItem
    Next i
    On Error GoTo Failed
    Trace "filled " & CStr(gLineCount)
    Exit Sub
Failed:
    Resume Next
End Sub
