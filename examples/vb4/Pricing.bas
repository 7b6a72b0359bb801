Attribute VB_Name = "PRICING"
' Pricing.bas - prices, discounts, VAT and carriage.
'
' Discount bands as agreed with Jürgen Köhler in March 1996:
' trade 10%, wholesale 15%.  Café and hotel accounts are set up
' as trade customers whatever they order.
Option Explicit

Public Const VAT_RATE = 0.175
Public Const CUST_RETAIL = 0
Public Const CUST_TRADE = 1
Public Const CUST_WHOLESALE = 2

Public Function AddVat(cNet As Currency) As Currency
    AddVat = RoundPence(cNet * (1 + VatRate()))
End Function

Public Function ApplyDiscount(cAmount As Currency, nCustType As Integer) As Currency
    Select Case nCustType
        Case CUST_TRADE
            ApplyDiscount = RoundPence(cAmount * 0.9)
        Case CUST_WHOLESALE
            ApplyDiscount = RoundPence(cAmount * 0.85)
        Case Else
            ApplyDiscount = cAmount
    End Select
End Function

Function BoxVolume (w As Double, h As Double, d As Double) As Double
    ' cubic metres; the carton sizes on file are in centimetres
    BoxVolume = (w * h * d) / 1000000#
End Function

Public Function Carriage(ByVal dWeightKg As Double, ByVal cGoods As Currency) As Currency
    ' free delivery on orders over 250 pounds, otherwise by weight
    If cGoods >= 250 Then
        Carriage = 0
    ElseIf dWeightKg < 5 And cGoods > 0 Then
        Carriage = 4.5
    Else
        Carriage = 4.5 + Int(dWeightKg - 5) * 0.6
    End If
End Function

Public Function CustomerType(lCustNo As Long) As Integer
    Dim rs As Recordset
    CustomerType = CUST_RETAIL
    If lCustNo = 0 Then Exit Function
    Set rs = gDb.OpenRecordset("SELECT CustType FROM Customers WHERE CustNo=" & lCustNo, dbOpenSnapshot)
    If Not rs.EOF Then CustomerType = rs!CustType
    rs.Close
End Function

Public Function FormatMoney(c As Currency) As String
    FormatMoney = Format$(c, "#,##0.00")
End Function

Public Function HtmlEscape(ByVal s As String) As String
    Dim i As Integer
    Dim ch As String
    Dim sOut As String
    ' names pasted from the web order form are already escaped
    If InStr(s, "&lt") > 0 Or InStr(s, "&amp;") > 0 Then
        HtmlEscape = s
        Exit Function
    End If
    For i = 1 To Len(s)
        ch = Mid$(s, i, 1)
        Select Case ch
            Case "<": sOut = sOut & "&lt;"
            Case ">": sOut = sOut & "&gt;"
            Case "&": sOut = sOut & "&amp;"
            Case """": sOut = sOut & "&quot;"
            Case Else: sOut = sOut & ch
        End Select
    Next i
    HtmlEscape = sOut
End Function

Public Function LineTotal(nQty As Long, cPrice As Currency) As Currency
    LineTotal = RoundPence(nQty * cPrice)
End Function

Public Function PriceFor(sItem As String) As Currency
    Dim rs As Recordset
    Set rs = gDb.OpenRecordset("SELECT Price FROM Items WHERE ItemCode='" & QuoteSql(sItem) & "'", _
        dbOpenSnapshot)
    If rs.EOF Then PriceFor = 0 Else PriceFor = rs!Price
    rs.Close
End Function

Private Function RoundPence(c As Currency) As Currency
    RoundPence = Int(c * 100 + 0.5) / 100
End Function

Private Function VatRate() As Double
    Dim s As String
    s = IniValue("VatRate")     ' so the accounts office can change it without a new build
    If s = "" Then VatRate = VAT_RATE Else VatRate = Val(s)
End Function
