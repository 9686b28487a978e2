/*
 * Replaces a file by writing a hidden temporary beside it, syncing it and renaming it over the
 * target, so a failed step leaves the old contents whole. Fail turns an errno into the one-line
 * reason, and WriteAll loops over partial writes. The temporary lives in the target's folder so
 * that the rename stays within one file system.
 */
#include "core/atomic_file_write.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Mode of a file nobody has saved before: what an ordinary fopen gives
// under the usual umask (mkstemp alone would give 0600).
constexpr mode_t kNewFileMode = 0644;

bool Fail(std::string* whyNot, const std::string& step, int error)
{
    if (whyNot)
        *whyNot = step + ": " + std::strerror(error);
    return false;
}

bool WriteAll(int fd, const std::vector<uint8_t>& bytes)
{
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        // An interrupted write is retried; a write of zero bytes would loop forever, so it becomes
        // EIO.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        written += static_cast<size_t>(n);
    }
    return true;
}

} // namespace

bool WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes, std::string* whyNot)
{
    // Splits on the last '/': "cfg/a.txt" gives the temporary "cfg/.a.txt.XXXXXX", and a bare name
    // stays in the working folder.
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string temporary = folder + "." + base + ".XXXXXX";

    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return Fail(whyNot, "cannot create a temporary file beside it", errno);

    // Keep the permissions of the file being replaced.
    struct stat old {};
    const mode_t mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : kNewFileMode;
    const bool written = ::fchmod(fd, mode) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // errno is saved before close can overwrite it, so the reason reported is that of the first
    // failing step.
    const int writeErrno = errno;
    const bool closed = ::close(fd) == 0;
    const int closeErrno = errno;
    if (!written || !closed) {
        ::unlink(temporary.c_str());
        return Fail(whyNot, "cannot write", written ? closeErrno : writeErrno);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int renameErrno = errno;
        ::unlink(temporary.c_str());
        return Fail(whyNot, "cannot replace the file", renameErrno);
    }
    return true;
}
