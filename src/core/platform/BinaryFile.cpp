/*
 * Wraps a POSIX file descriptor and turns failed system calls into IoError through throwIoError.
 * open stores the descriptor in fd_ once its checks pass, and -1 means closed. Reads, writes and
 * seeks share the descriptor's own file position.
 */
#include "platform/BinaryFile.h"

#include "platform/Errors.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rt {

void throwIoError(int err)
{
    switch (err) {
    case ENOENT:
    case ENOTDIR:
        throw IoError(FileNotFoundText);
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
        throw IoError(FileAccessDeniedText);
    case ENOSPC:
        throw IoError(DiskFullText);
    default:
        throw IoError(FileIoText);
    }
}

BinaryFile::~BinaryFile()
{
    // The result is ignored because a destructor must not throw; call close() first to learn of a
    // failure.
    if (fd_ >= 0)
        ::close(fd_);
}

void BinaryFile::open(const std::string& path, Mode mode)
{
    // The previous file is closed first, so if opening fails the object is left closed.
    close();
    int flags = O_CLOEXEC;
    switch (mode) {
    case Mode::Read:
        flags |= O_RDONLY;
        break;
    case Mode::ReadWrite:
        flags |= O_RDWR;
        break;
    case Mode::Create:
        flags |= O_RDWR | O_CREAT | O_TRUNC;
        break;
    }
    const int fd = ::open(path.c_str(), flags, 0644);
    if (fd < 0)
        throwIoError(errno);
    struct stat st {};
    // Opening a directory for reading succeeds on POSIX, so it is refused here with the same text
    // as EISDIR.
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        throw IoError(FileAccessDeniedText);
    }
    fd_ = fd;
}

void BinaryFile::close()
{
    if (fd_ < 0)
        return;
    const int fd = fd_;
    // Cleared before the system call, so a failed close is not repeated by the destructor on a
    // number that may have been reused.
    fd_ = -1;
    if (::close(fd) != 0)
        throwIoError(errno);
}

void BinaryFile::seek(int64_t offset)
{
    if (offset < 0)
        throw IoError(FileIoText);
    if (::lseek(fd_, offset, SEEK_SET) < 0)
        throwIoError(errno);
}

int64_t BinaryFile::position() const
{
    // Moving by 0 from the current position reports it without changing it.
    const off_t p = ::lseek(fd_, 0, SEEK_CUR);
    if (p < 0)
        throwIoError(errno);
    return p;
}

int64_t BinaryFile::size() const
{
    struct stat st {};
    if (::fstat(fd_, &st) != 0)
        throwIoError(errno);
    return st.st_size;
}

void BinaryFile::read(void* buffer, std::size_t n)
{
    auto* p = static_cast<char*>(buffer);
    while (n > 0) {
        // One call may deliver less than asked: 10 bytes can come as 4 and then 6, so the loop
        // advances until n is used up. A call interrupted by a signal is retried.
        const ssize_t got = ::read(fd_, p, n);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throwIoError(errno);
        }
        if (got == 0)
            throw IoError(ReadBeyondEndText);
        p += got;
        n -= static_cast<std::size_t>(got);
    }
}

void BinaryFile::write(const void* buffer, std::size_t n)
{
    const auto* p = static_cast<const char*>(buffer);
    while (n > 0) {
        // A write may also be partial; the rest is sent in the next round.
        const ssize_t put = ::write(fd_, p, n);
        if (put < 0) {
            if (errno == EINTR)
                continue;
            throwIoError(errno);
        }
        p += put;
        n -= static_cast<std::size_t>(put);
    }
}

} // namespace rt
