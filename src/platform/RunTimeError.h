#pragma once

#include <stdexcept>
#include <string>

namespace pellorin {

// Visual Basic's run-time error numbers for the failures the conversion can meet, and a few
// of the host's own.
enum class ErrorCode {
    InvalidProcedureCall = 5,
    OutOfMemory = 7,
    SubscriptOutOfRange = 9,
    BadFileName = 52,
    FileNotFound = 53,
    DeviceIoError = 57,
    DiskFull = 61,
    InputPastEndOfFile = 62,
    PermissionDenied = 70,
    PathFileAccessError = 75,
    PathNotFound = 76,
    // Failures Visual Basic had no number for.
    NotRegularFile = 1001,
    LinkBelowOutput = 1002,
    OutsideOutput = 1003,
    DirectoryBusy = 1004,
    BinaryFormat = 1005,
    FileTooLarge = 1006,
};

const char* ErrorText(ErrorCode code);

// The one exception of the engine: a failed step. String and file helpers throw it;
// only the step boundaries of a command catch it.
class RunTimeError : public std::runtime_error {
public:
    RunTimeError(ErrorCode code, const std::string& detail);
    ErrorCode Code() const { return code_; }

private:
    ErrorCode code_;
};

// What a run that could not take `directory` for its output says: another run holds it, or why not.
std::string OutputDirectoryRefusal(const RunTimeError& error, const std::string& directory);

}  // namespace pellorin
