#include "design/ReplacingFile.h"

#include <cerrno>
#include <filesystem>
#include <random>
#include <system_error>

namespace lumivane {
namespace fs = std::filesystem;
namespace {

// A new file beside the target, opened exclusively ("x") so that another
// writer's temporary file is never reused.
std::FILE* createTemporaryBeside(const std::string& target, std::string& tempPath) {
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 8; ++attempt) {
        char suffix[24];
        std::snprintf(suffix, sizeof suffix, ".%016llx.tmp", static_cast<unsigned long long>(random()));
        tempPath = target + suffix;
        if (std::FILE* f = std::fopen(tempPath.c_str(), "wbx")) return f;
        std::error_code ec;
        if (!fs::exists(tempPath, ec)) break;  // not a clash: the folder refuses us
    }
    tempPath.clear();
    return nullptr;
}

// errno as an error code; an I/O error when the system left none.
std::error_code lastSystemError() { return {errno != 0 ? errno : EIO, std::generic_category()}; }

}  // namespace

ReplacingFile::ReplacingFile(std::string target) : target_(std::move(target)) {
    errno = 0;
    file_ = createTemporaryBeside(target_, tempPath_);
    if (!file_) error_ = lastSystemError();
}

ReplacingFile::~ReplacingFile() {
    if (file_) std::fclose(file_);
    if (!replaced_ && !tempPath_.empty()) {
        std::error_code ec;
        fs::remove(tempPath_, ec);
    }
}

bool ReplacingFile::finish() {
    if (!file_) return false;
    const bool flushed = std::fflush(file_) == 0;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (!flushed || !closed) error_ = lastSystemError();
    return flushed && closed;
}

bool ReplacingFile::replace() {
    if (file_ || tempPath_.empty()) return false;
    std::error_code ec;
    const fs::file_status earlier = fs::status(target_, ec);
    if (fs::is_regular_file(earlier)) fs::permissions(tempPath_, earlier.permissions(), ec);
    fs::rename(tempPath_, target_, ec);
    replaced_ = !ec;
    if (ec) error_ = ec;
    return replaced_;
}

}  // namespace lumivane
