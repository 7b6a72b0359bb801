#include "support/PathologicalProject.h"

namespace pellorin::testing {

namespace {

std::string N(int n) { return std::to_string(n); }

class ProjectMaker {
public:
    explicit ProjectMaker(const std::string& directory) : directory_(directory) {
        project_.projectFile = directory + "/Big.vbp";
        entries_ = "Type=Exe\r\nName=\"Big\"\r\n";
    }

    void Module(const std::string& fileName, const std::string& vbName, const std::string& code) {
        entries_ += "Module=" + vbName + "; " + fileName + "\r\n";
        project_.files[directory_ + "/" + fileName] = "Attribute VB_Name = \"" + vbName + "\"\r\nOption Explicit\r\n" + code;
    }

    void Form(const std::string& fileName, const std::string& text) {
        entries_ += "Form=" + fileName + "\r\n";
        project_.files[directory_ + "/" + fileName] = text;
    }

    GeneratedProject Done() {
        project_.files[project_.projectFile] = entries_;
        return std::move(project_);
    }

private:
    std::string directory_;
    std::string entries_;
    GeneratedProject project_;
};

std::string Procedure(const std::string& name, const std::string& body) {
    return "Public Sub " + name + "()\r\n" + body + "End Sub\r\n";
}

GeneratedProject LongDeclarationLine(ProjectMaker maker, int size) {
    std::string declaration = "Public v0 As Long";
    std::string uses;
    for (int n = 1; n < size; ++n) declaration += ", v" + N(n) + " As Long";
    for (int n = 0; n < size; ++n) uses += "    v" + N(n) + " = " + N(n) + "\r\n";
    maker.Module("Decl.bas", "Decl", declaration + "\r\n" + Procedure("UseAll", uses));
    return maker.Done();
}

GeneratedProject LongLineOfUses(ProjectMaker maker, int size) {
    std::string line = "    total = Twice(1)";
    for (int n = 1; n < size; ++n) line += " + Twice(1)";
    maker.Module("Uses.bas", "Uses",
                 "Public Function Twice(ByVal value As Long) As Long\r\n    Twice = value * 2\r\nEnd Function\r\n" +
                     Procedure("Sum", "    Dim total As Long\r\n" + line + "\r\n"));
    return maker.Done();
}

GeneratedProject BigModule(ProjectMaker maker, int size) {
    std::string code;
    for (int n = 0; n < size; ++n) {
        std::string body = "    ' Works out part " + N(n) + " of the totals.\r\n    Dim count As Long\r\n";
        for (int line = 0; line < 8; ++line) {
            body += "    If count > " + N(line) + " Then\r\n        count = count + Work" + N((n + line) % size) + "\r\n    End If\r\n";
        }
        code += "Public Function Work" + N(n) + "() As Long\r\n" + body + "    Work" + N(n) + " = count\r\nEnd Function\r\n";
    }
    maker.Module("Big.bas", "Big", code);
    return maker.Done();
}

GeneratedProject ManyHandlers(ProjectMaker maker, int size) {
    std::string text = "VERSION 5.00\r\nBegin VB.Form frmMany \r\n   Caption         =   \"Many\"\r\n"
                       "   ClientHeight    =   9000\r\n   ClientWidth     =   12000\r\n";
    std::string code;
    for (int n = 0; n < size; ++n) {
        text += "   Begin VB.CommandButton cmd" + N(n) + " \r\n      Caption         =   \"Button " + N(n) +
                "\"\r\n      Height          =   300\r\n      Left            =   " + N(n % 100 * 120) +
                "\r\n      TabIndex        =   " + N(n) + "\r\n      Top             =   " + N(n / 100 * 300) +
                "\r\n      Width           =   900\r\n   End\r\n";
        code += "Private Sub cmd" + N(n) + "_Click()\r\n    cmd" + N(n) + ".Caption = \"Clicked\"\r\nEnd Sub\r\n";
    }
    maker.Form("Many.frm", text + "End\r\nAttribute VB_Name = \"frmMany\"\r\nOption Explicit\r\n" + code);
    return maker.Done();
}

GeneratedProject ManyProcedures(ProjectMaker maker, int size) {
    std::string code;
    for (int n = 0; n < size; ++n) code += Procedure("P" + N(n), "    P" + N((n + 1) % size) + "\r\n");
    maker.Module("Many.bas", "Many", code);
    return maker.Done();
}

GeneratedProject DeepBegin(ProjectMaker maker, int size) {
    std::string text = "VERSION 5.00\r\nBegin VB.Form frmDeep \r\n   ClientHeight    =   3000\r\n   ClientWidth     =   4500\r\n";
    for (int n = 0; n < size; ++n) {
        text += "Begin VB.PictureBox pic" + N(n) + " \r\nHeight = 2000\r\nLeft = 15\r\nTop = 15\r\nWidth = 3000\r\n";
    }
    for (int n = 0; n < size; ++n) text += "End\r\n";
    maker.Form("Deep.frm", text + "End\r\nAttribute VB_Name = \"frmDeep\"\r\nPrivate Sub pic0_Click()\r\nEnd Sub\r\n");
    return maker.Done();
}

GeneratedProject DeepIf(ProjectMaker maker, int size) {
    std::string body = "    Dim n As Long\r\n";
    for (int n = 0; n < size; ++n) body += "If n < " + N(n) + " Then\r\n";
    body += "n = Deeper(n)\r\n";
    for (int n = 0; n < size; ++n) body += "End If\r\n";
    maker.Module("Deep.bas", "Deep",
                 Procedure("Deepest", body) + "Public Function Deeper(ByVal n As Long) As Long\r\n    Deeper = n + 1\r\nEnd Function\r\n");
    return maker.Done();
}

GeneratedProject DeepBlocksAndCalls(ProjectMaker maker, int size) {
    static const char* const kOpen[] = {"With n", "For n = 1 To 2", "Do While n < 3", "Select Case n"};
    static const char* const kClose[] = {"End With", "Next", "Loop", "End Select"};
    std::string body = "    Dim n As Long\r\n    n = ";
    for (int n = 0; n < size; ++n) body += "Deeper(";
    body += "1" + std::string(static_cast<std::size_t>(size), ')') + "\r\n";
    for (int n = 0; n < size; ++n) body += std::string(kOpen[n % 4]) + "\r\n";
    body += "n = Deeper(n)\r\n";
    for (int n = size - 1; n >= 0; --n) body += std::string(kClose[n % 4]) + "\r\n";
    maker.Module("Blocks.bas", "Blocks",
                 Procedure("Deepest", body) + "Public Function Deeper(ByVal n As Long) As Long\r\n    Deeper = n + 1\r\nEnd Function\r\n");
    return maker.Done();
}

GeneratedProject LongAndOddNames(ProjectMaker maker, int size) {
    static const char* const kOdd[] = {"javascript:alert(1)", "a#b", "100%", "why?", "<b>&amp;\"'", "sp ace", "caf\xC3\xA9"};
    for (int n = 0; n < size; ++n) {
        const std::string longName = std::string(240, static_cast<char>('a' + n % 26)) + N(n);
        const std::string vbName = "M" + N(n) + std::string(200, 'x');
        const std::string odd = kOdd[n % std::size(kOdd)] + N(n);
        maker.Module(odd + ".bas", vbName,
                     Procedure(longName, "    " + longName + "\r\n") +
                         Procedure("Other" + N(n), "    " + vbName + "." + longName + "\r\n"));
    }
    return maker.Done();
}

}  // namespace

std::size_t GeneratedProject::Bytes() const {
    std::size_t bytes = 0;
    for (const auto& [path, text] : files) bytes += text.size();
    return bytes;
}

GeneratedProject MakePathologicalProject(Pathology pathology, int size, const std::string& directory) {
    ProjectMaker maker(directory);
    switch (pathology) {
    case Pathology::LongDeclarationLine: return LongDeclarationLine(std::move(maker), size);
    case Pathology::LongLineOfUses: return LongLineOfUses(std::move(maker), size);
    case Pathology::BigModule: return BigModule(std::move(maker), size);
    case Pathology::ManyHandlers: return ManyHandlers(std::move(maker), size);
    case Pathology::ManyProcedures: return ManyProcedures(std::move(maker), size);
    case Pathology::DeepBegin: return DeepBegin(std::move(maker), size);
    case Pathology::DeepIf: return DeepIf(std::move(maker), size);
    case Pathology::DeepBlocksAndCalls: return DeepBlocksAndCalls(std::move(maker), size);
    case Pathology::LongAndOddNames: return LongAndOddNames(std::move(maker), size);
    }
    return maker.Done();
}

std::string PathologyName(Pathology pathology) {
    switch (pathology) {
    case Pathology::LongDeclarationLine: return "LongDeclarationLine";
    case Pathology::LongLineOfUses: return "LongLineOfUses";
    case Pathology::BigModule: return "BigModule";
    case Pathology::ManyHandlers: return "ManyHandlers";
    case Pathology::ManyProcedures: return "ManyProcedures";
    case Pathology::DeepBegin: return "DeepBegin";
    case Pathology::DeepIf: return "DeepIf";
    case Pathology::DeepBlocksAndCalls: return "DeepBlocksAndCalls";
    case Pathology::LongAndOddNames: return "LongAndOddNames";
    }
    return "Unknown";
}

}  // namespace pellorin::testing
