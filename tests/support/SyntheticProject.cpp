#include "support/SyntheticProject.h"

#include <filesystem>
#include <fstream>

namespace pellorin::testing {

namespace {

std::string N(int i) { return std::to_string(i); }

void Write(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// The code of one procedure of a file, about twenty lines, calling what the project defines.
std::string Procedure(int file, int p, const SyntheticShape& shape, bool form) {
    const int module = p % shape.modules + 1;
    const std::string local = "Local" + N(file) + "_" + N((p + 1) % 40);
    std::string text;
    text += p % 3 == 0 ? "Private Function Calc" + N(file) + "_" + N(p) + "(ByVal n As Long) As Long\r\n"
                       : "Public Sub Local" + N(file) + "_" + N(p) + "(Optional ByVal n As Long = 0)\r\n";
    text += "    Dim total As Long, i As Integer ' running total & count\r\n";
    text += "    For i = 1 To n\r\n";
    text += "\t\ttotal = total + Twice" + N(module) + "(i) * Calc" + N(file) + "_" + N(p / 3 * 3) + "(i)\r\n";
    text += "        If total > 1000 And i < 10 Then MsgBox \"Large order <" + N(p) + "> & more\"\r\n";
    text += "    Next i\r\n";
    text += "\r\n";
    text += "    Call Helper" + N(module) + "_" + N(p % 9) + "(total)\r\n";
    text += "    " + local + "\r\n";
    if (form) {
        text += "    frmForm" + N(p % shape.forms + 1) + ".Show 1\r\n";
        text += "    Load frmForm" + N((p + 7) % shape.forms + 1) + "\r\n";
        text += "    txtName.Text = Format$(total, \"#,##0.00\")  '  it's formatted\r\n";
    } else {
        text += "    gLastTotal = total\r\n";
    }
    text += "    s = \"It's \" & CStr(total)\r\n";
    text += "    ' a comment line that mentions Sub and Function and Call\r\n";
    text += "    Select Case total\r\n";
    text += "        Case Is < 0: total = 0\r\n";
    text += "        Case Else: total = total - 1\r\n";
    text += "    End Select\r\n";
    text += p % 3 == 0 ? "    Calc" + N(file) + "_" + N(p) + " = total\r\nEnd Function\r\n" : "End Sub\r\n";
    text += "\r\n";
    return text;
}

std::string FormFile(int f, const SyntheticShape& shape) {
    std::string text = "VERSION 5.00\r\n";
    text += "Object = \"{831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0\"; \"MSCOMCTL.OCX\"\r\n";
    text += "Begin VB.Form frmForm" + N(f) + " \r\n";
    text += "   Caption         =   \"Form " + N(f) + "\"\r\n";
    text += "   ClientHeight    =   3195\r\n";
    for (int c = 0; c < 12; ++c) {
        text += "   Begin VB.CommandButton cmdButton" + N(c) + " \r\n";
        text += "      Caption         =   \"Button " + N(c) + "\"\r\n";
        text += "      Height          =   375\r\n";
        text += "   End\r\n";
        text += "   Begin VB.TextBox txtField" + N(c) + " \r\n";
        text += "      Height          =   285\r\n";
        text += "   End\r\n";
    }
    text += "End\r\nAttribute VB_Name = \"frmForm" + N(f) + "\"\r\nOption Explicit\r\n";
    for (int c = 0; c < 12; ++c) {
        text += "Private Sub cmdButton" + N(c) + "_Click()\r\n    Local" + N(f) + "_" + N(c % 40) + " 1\r\nEnd Sub\r\n";
    }
    for (int p = 0; text.size() < static_cast<size_t>(shape.linesPerFile) * 36; ++p) {
        text += Procedure(f, p % 120, shape, true);
    }
    return text;
}

// Every procedure of a module is global, and the project's tables hold 100 of each kind: a
// module has nine Subs and one Function, with long bodies.
std::string ModuleFile(int m, const SyntheticShape& shape) {
    std::string text = "Attribute VB_Name = \"Module" + N(m) + "\"\r\nOption Explicit\r\n";
    text += "Public Declare Function GetTickCount Lib \"kernel32\" () As Long\r\n";
    text += "Public gLastTotal As Long\r\n\r\n";
    const int bodyLines = shape.linesPerFile / 10;
    const auto body = [&](int h) {
        std::string lines;
        for (int i = 0; i < bodyLines; ++i) {
            lines += i % 7 == 0 ? "    ' step " + N(i) + " of the helper's work\r\n"
                                : "\tgLastTotal = gLastTotal + Twice" + N(m) + "(total * " + N(i) + ") ' & " + N(h) +
                                      "\r\n";
        }
        return lines;
    };
    text += "Public Function Twice" + N(m) + "(ByVal n As Long) As Long\r\n    Dim total As Long\r\n" + body(9) +
            "    Twice" + N(m) + " = n * 2\r\nEnd Function\r\n\r\n";
    for (int h = 0; h < 9; ++h) {
        text += "Public Sub Helper" + N(m) + "_" + N(h) + "(ByVal total As Long)\r\n" + body(h) + "End Sub\r\n\r\n";
    }
    return text;
}

}  // namespace

std::string WriteSyntheticProject(const std::string& directory, const SyntheticShape& shape) {
    std::string project;
    for (int f = 1; f <= shape.forms; ++f) {
        project += "Form=forms\\form" + N(f) + ".frm\r\n";
        Write(directory + "/Forms/Form" + N(f) + ".frm", FormFile(f, shape));
    }
    for (int m = 1; m <= shape.modules; ++m) {
        project += "Module=Module" + N(m) + "; modules\\mod" + N(m) + ".bas\r\n";
        Write(directory + "/Modules/MOD" + N(m) + ".BAS", ModuleFile(m, shape));
    }
    project += "Startup=\"frmForm1\"\r\nName=\"Synthetic\"\r\n";
    Write(directory + "/Synthetic.vbp", project);
    return directory + "/Synthetic.vbp";
}

}  // namespace pellorin::testing
