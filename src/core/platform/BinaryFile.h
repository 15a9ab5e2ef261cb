#pragma once
// A binary file with checked operations: every failure raises an IoError with the user's text.
#include <cstdint>
#include <string>

namespace rt {

class BinaryFile {
public:
    enum class Mode { Read, ReadWrite, Create };

    BinaryFile() = default;
    BinaryFile(const std::string& path, Mode mode) { open(path, mode); }
    ~BinaryFile();
    BinaryFile(const BinaryFile&) = delete;
    BinaryFile& operator=(const BinaryFile&) = delete;

    void open(const std::string& path, Mode mode);
    void close();
    bool isOpen() const { return fd_ >= 0; }

    void seek(int64_t offset);
    int64_t position() const;
    int64_t size() const;
    // Reads exactly n bytes; a short read raises "Read beyond end of file".
    void read(void* buffer, std::size_t n);
    void write(const void* buffer, std::size_t n);

private:
    int fd_ = -1;
};

// Raises the IoError that belongs to an errno value.
[[noreturn]] void throwIoError(int err);

} // namespace rt
