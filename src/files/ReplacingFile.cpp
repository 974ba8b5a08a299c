#include "files/ReplacingFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <random>
#include <system_error>

namespace lumivane {
namespace fs = std::filesystem;
namespace {

// Beyond the file-size limit a write is met with SIGXFSZ, which ends the
// process and leaves a named temporary behind; ignored, the write fails with
// EFBIG like any other and the file is cleaned up. Done once, for the whole
// process, before its first file is written.
void treatFileSizeLimitAsWriteError() {
    static const bool ignored = std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR;
    (void)ignored;
}

std::string folderOf(const std::string& target) {
    const fs::path folder = fs::path(target).parent_path();
    return folder.empty() ? std::string(".") : folder.string();
}

// A short hidden name of its own in `folder`, whatever the target's length.
std::string temporaryName(const std::string& folder) {
    static thread_local std::mt19937_64 random{std::random_device{}()};
    char name[24];
    std::snprintf(name, sizeof name, ".%016llx.tmp", static_cast<unsigned long long>(random()));
    return (fs::path(folder) / name).string();
}

// Makes something under fresh short names in the folder until one is free:
// `make(path)` is true when made, false with errno set when not. Another
// writer's file is never taken over; a failure that is no clash (the folder
// refuses us) ends the tries. The name made, or empty.
template <typename Make>
std::string underFreshName(const std::string& folder, Make make) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        std::string path = temporaryName(folder);
        errno = 0;
        if (make(path)) return path;
        if (errno != EEXIST) break;
    }
    return {};
}

// A new named file in the folder; -1 with errno set when the folder refuses.
int createNamedTemporary(const std::string& folder, std::string& tempPath) {
    int fd = -1;
    tempPath = underFreshName(folder, [&fd](const std::string& path) {
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        return fd >= 0;
    });
    return fd;
}

// errno as an error code; an I/O error when the system left none.
std::error_code lastSystemError() { return {errno != 0 ? errno : EIO, std::generic_category()}; }

}  // namespace

ReplacingFile::ReplacingFile(std::string target, Temporary temporary)
    : target_(std::move(target)), folder_(folderOf(target_)) {
    treatFileSizeLimitAsWriteError();
    int fd = -1;
    if (temporary == Temporary::Unnamed) {
        fd = ::open(folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (fd >= 0) {
            unnamed_ = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
            if (unnamed_ < 0) {
                ::close(fd);
                fd = -1;
            }
        }
    }
    errno = 0;
    if (fd < 0) fd = createNamedTemporary(folder_, tempPath_);
    if (fd >= 0) {
        file_ = ::fdopen(fd, "wb");
        if (!file_) ::close(fd);
    }
    if (!file_) error_ = lastSystemError();
}

ReplacingFile::~ReplacingFile() {
    if (file_) std::fclose(file_);
    if (unnamed_ >= 0) ::close(unnamed_);
    if (!replaced_ && !tempPath_.empty()) {
        std::error_code ec;
        fs::remove(tempPath_, ec);
    }
}

void ReplacingFile::startWritingOut() {
    if (!file_ || std::fflush(file_) != 0) return;
    const off_t end = ::ftello(file_);
    if (end <= writingOutFrom_) return;
    const int saved = errno;
    ::sync_file_range(::fileno(file_), writingOutFrom_, end - writingOutFrom_, SYNC_FILE_RANGE_WRITE);
    errno = saved;
    writingOutFrom_ = end;
}

bool ReplacingFile::finish() {
    if (!file_) return false;
    errno = 0;
    const bool flushed = std::fflush(file_) == 0;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (!flushed || !closed) error_ = lastSystemError();
    return flushed && closed;
}

// Links the unnamed file under a short name beside the target: a link cannot
// take the place of an existing file, so the rename that follows does.
bool ReplacingFile::linkBeside() {
    const std::string self = "/proc/self/fd/" + std::to_string(unnamed_);
    tempPath_ = underFreshName(folder_, [this, &self](const std::string& path) {
        int linked = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW);
        // Without /proc, the descriptor itself (this needs the right to do so).
        if (linked != 0 && errno == ENOENT && ::access("/proc/self/fd", F_OK) != 0)
            linked = ::linkat(unnamed_, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH);
        return linked == 0;
    });
    return !tempPath_.empty();
}

bool ReplacingFile::replace() {
    if (file_ || replaced_ || (tempPath_.empty() && unnamed_ < 0)) return false;
    std::error_code ec;
    const fs::file_status earlier = fs::status(target_, ec);
    const bool keepPermissions = fs::is_regular_file(earlier);
    if (unnamed_ >= 0) {
        if (keepPermissions) ::fchmod(unnamed_, static_cast<mode_t>(earlier.permissions()));
        if (!linkBeside()) {
            error_ = lastSystemError();
            return false;
        }
    } else if (keepPermissions) {
        fs::permissions(tempPath_, earlier.permissions(), ec);
    }
    fs::rename(tempPath_, target_, ec);
    replaced_ = !ec;
    if (ec) error_ = ec;
    return replaced_;
}

}  // namespace lumivane
