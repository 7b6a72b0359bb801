/*
 * Turns error codes into the messages that failures carry. A RunTimeError composes its full text
 * once, on construction, from the fixed wording for its code and the caller's detail, and keeps
 * the code beside it so that a catcher can still branch on the kind of failure.
 */
#include "platform/RunTimeError.h"

namespace pellorin {

// The results are string literals, so callers may keep the pointer and must not free it.
const char* ErrorText(ErrorCode code) {
    switch (code) {
    case ErrorCode::InvalidProcedureCall: return "Invalid procedure call or argument";
    case ErrorCode::OutOfMemory: return "Out of memory";
    case ErrorCode::SubscriptOutOfRange: return "Subscript out of range";
    case ErrorCode::BadFileName: return "Bad file name or number";
    case ErrorCode::FileNotFound: return "File not found";
    case ErrorCode::DeviceIoError: return "Device I/O error";
    case ErrorCode::DiskFull: return "Disk full";
    case ErrorCode::InputPastEndOfFile: return "Input past end of file";
    case ErrorCode::PermissionDenied: return "Permission denied";
    case ErrorCode::PathFileAccessError: return "Path/File access error";
    case ErrorCode::PathNotFound: return "Path not found";
    case ErrorCode::NotRegularFile: return "not a regular file";
    case ErrorCode::LinkBelowOutput: return "refused: a symbolic link below the output directory is not followed";
    case ErrorCode::OutsideOutput: return "refused: outside the output directory";
    case ErrorCode::DirectoryBusy: return "another conversion is writing into this directory";
    case ErrorCode::FileTooLarge: return "refused: larger than the largest file read (--max-file-size)";
    case ErrorCode::BinaryFormat:
        return "saved in Visual Basic's binary format: open it in Visual Basic, save it as text and convert again";
    }
    // Reached only by a value outside the enumerators, such as a number cast to ErrorCode.
    return "Run-time error";
}

// FileNotFound with "a.frm" gives "File not found (a.frm)"; an empty detail adds no parentheses.
static std::string Describe(ErrorCode code, const std::string& detail) {
    std::string text = ErrorText(code);
    if (!detail.empty()) text += " (" + detail + ")";
    return text;
}

RunTimeError::RunTimeError(ErrorCode code, const std::string& detail)
    : std::runtime_error(Describe(code, detail)), code_(code) {}

std::string OutputDirectoryRefusal(const RunTimeError& error, const std::string& directory) {
    // Only the busy case names `directory` itself; any other failure keeps the text built when it
    // was thrown.
    return error.Code() == ErrorCode::DirectoryBusy ? "Another conversion is writing into " + directory
                                                    : std::string(error.what());
}

}  // namespace pellorin
