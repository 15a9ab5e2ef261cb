#pragma once
// Run-time errors. Each ends the current user action; its text is what the user sees.
#include <stdexcept>
#include <string>

namespace rt {

class RunError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

#define KV_RUN_ERROR(Name, Text)                                                                             \
    class Name : public RunError {                                                                           \
    public:                                                                                                  \
        Name() : RunError(Text) {}                                                                           \
    };

KV_RUN_ERROR(IntOverflowError, "Integer overflow")
KV_RUN_ERROR(RangeError, "Range check error")
KV_RUN_ERROR(InvalidFloatError, "Invalid floating point operation")
KV_RUN_ERROR(FloatDivByZeroError, "Floating point division by zero")
KV_RUN_ERROR(FloatOverflowError, "Floating point overflow")
KV_RUN_ERROR(IntDivByZeroError, "Division by zero")
#undef KV_RUN_ERROR

// Input/output errors carry the text of the failing operation.
class IoError : public RunError {
public:
    using RunError::RunError;
};

inline const char* const FileNotFoundText = "File not found";
inline const char* const FileAccessDeniedText = "File access denied";
inline const char* const ReadBeyondEndText = "Read beyond end of file";
inline const char* const DiskFullText = "Disk full";
inline const char* const FileIoText = "File I/O error";

// A text that cannot be written in the file's 8-bit code page.
class EncodingError : public RunError {
public:
    using RunError::RunError;
};

// A value the user entered that the program cannot accept; the text says which and why.
class InputError : public RunError {
public:
    using RunError::RunError;
};

} // namespace rt
