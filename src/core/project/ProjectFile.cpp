#include "project/ProjectFile.h"

#include "platform/BinaryFile.h"
#include "platform/Errors.h"
#include "project/BlockIO.h"
#include "project/FileHeader.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string directoryOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file the save replaces: a symbolic link is followed, so that the link stays.
std::string resolveTarget(const std::string& path)
{
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) != nullptr)
        return resolved;
    return path;
}

// Creates the temporary file beside target. Its name follows from the target alone, so a save
// that was killed leaves at most one behind, and the next save of the same target replaces it.
std::string createTemporary(const std::string& target)
{
    const std::string name = directoryOf(target) + "/." + target.substr(target.find_last_of('/') + 1) + ".tmp";
    if (::unlink(name.c_str()) != 0 && errno != ENOENT)
        rt::throwIoError(errno);
    const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        rt::throwIoError(errno);
    ::close(fd);
    return name;
}

// Two programs saving the same target at once would share its temporary file: a save holds
// the directory's lock, which the system drops with the process however it ends.
class DirectoryLock {
public:
    explicit DirectoryLock(const std::string& dir) : fd_(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (fd_ >= 0)
            ::flock(fd_, LOCK_EX);
    }
    ~DirectoryLock()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

private:
    int fd_;
};

// Makes the temporary file durable and gives it the mode of the file it replaces.
void commitTemporary(const std::string& temp, const std::string& target, const struct stat* old)
{
    const int fd = ::open(temp.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        rt::throwIoError(errno);
    const bool ok = (old == nullptr || ::fchmod(fd, old->st_mode & 07777) == 0) && ::fsync(fd) == 0;
    const int err = errno;
    ::close(fd);
    if (!ok)
        rt::throwIoError(err);
    if (::rename(temp.c_str(), target.c_str()) != 0)
        rt::throwIoError(errno);
    // The rename itself lasts once the directory is on disk; a failure here loses nothing written.
    const int dirFd = ::open(directoryOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

} // namespace

void WriteProjectFile(const std::string& path, const TProjectInfo& info,
                      const std::function<void(const std::string& filePath, int32_t& position)>& writeBlocks)
{
    const TFileHeader::Bytes header = TFileHeader::ForProject(info).toBytes();
    const std::string target = resolveTarget(path);

    // Replacing a file the user may not write would pass over its protection.
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && (S_ISDIR(old.st_mode) || ::access(target.c_str(), W_OK) != 0))
        throw rt::IoError(rt::FileAccessDeniedText);

    const DirectoryLock lock(directoryOf(target));
    const std::string temp = createTemporary(target);
    try {
        rt::BinaryFile file(temp, rt::BinaryFile::Mode::Create);
        file.write(header.data(), header.size());
        file.close();
        int32_t position = static_cast<int32_t>(TFileHeader::Size);
        writeBlocks(temp, position);
        commitTemporary(temp, target, exists ? &old : nullptr);
    } catch (...) {
        ::unlink(temp.c_str());
        throw;
    }
}

TProjectInfo ReadProjectHeader(const std::string& path)
{
    rt::BinaryFile file;
    OpenForLoading(file, path);
    const TFileHeader header = ReadFileHeader(file);
    file.close();
    return header.project();
}
