Attribute VB_Name = "KanjiUtil"
Option Explicit

' 番号から顧客の名前を返します
Public Function KanjiName(ByVal n As Integer) As String
    Select Case n
        Case 1: KanjiName = "山田太郎"
        Case Else: KanjiName = "不明"
    End Select
End Function
