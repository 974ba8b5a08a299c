/*
 * Reads and writes a small text file of name=folder lines. Loading bounds the size before parsing,
 * and each line stands or falls alone; storing formats the folders in memory and hands the text to
 * a ReplacingFile, which takes the old file's place as the last step. Reading answers trouble with
 * empty folders, while writing returns a reason.
 */
#include "recent/SettingsFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "files/ReplacingFile.h"
#include "files/WritePermission.h"

namespace lumivane {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDesignsName = "designs";
constexpr std::string_view kPicturesName = "pictures";

bool isControl(char c) {
    // Where char is signed, the bytes of a UTF-8 name from 0x80 up would be negative and count as
    // below 0x20.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
}

void takeLine(std::string_view line, RememberedFolders& folders) {
    // Only the first "=" divides the line, so "designs=/a=b" gives the folder "/a=b".
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return;
    const std::string_view name = line.substr(0, equals);
    const std::string_view folder = line.substr(equals + 1);
    if (!isStorableFolder(folder)) return;
    if (name == kDesignsName) folders.designs = folder;
    if (name == kPicturesName) folders.pictures = folder;
}

}  // namespace

bool isStorableFolder(std::string_view folder) {
    return folder.starts_with('/') && std::none_of(folder.begin(), folder.end(), isControl);
}

RememberedFolders parseSettings(std::string_view text) {
    RememberedFolders folders;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        takeLine(text.substr(0, end), folders);
        // A last line without a newline has end == text.size(); the min keeps the cut from passing
        // the end.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return folders;
}

// Nothing is escaped or checked here: a folder must already satisfy isStorableFolder, or it would
// not read back as the same line.
std::string formatSettings(const RememberedFolders& folders) {
    std::string text;
    if (!folders.designs.empty()) text += std::string(kDesignsName) + "=" + folders.designs + "\n";
    if (!folders.pictures.empty()) text += std::string(kPicturesName) + "=" + folders.pictures + "\n";
    return text;
}

RememberedFolders loadSettings(const std::string& path) {
    std::error_code ec;
    if (path.empty() || !fs::is_regular_file(path, ec)) return {};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    // One byte past the bound tells a file that is too large.
    std::string bytes(kMaxSettingsBytes + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file shorter than the buffer sets eofbit and failbit, which is the normal case, so only
    // badbit counts as an error.
    if (in.bad()) return {};
    const auto length = static_cast<std::size_t>(in.gcount());
    if (length > kMaxSettingsBytes) return {};
    bytes.resize(length);
    return parseSettings(bytes);
}

Status storeSettings(const std::string& path, const RememberedFolders& folders) {
    if (path.empty()) return Failure{"there is no settings file"};
    if (markedReadOnly(path)) return Failure{"the settings file is marked read-only"};
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    ReplacingFile out(path);
    if (!out.file()) return Failure{out.error().message()};
    const std::string text = formatSettings(folders);
    // Cleared so that an older error is not reported for this write; EIO stands in when fwrite
    // sets none.
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), out.file()) != text.size())
        return Failure{std::strerror(errno != 0 ? errno : EIO)};
    // The order matters: a failed finish() skips replace(), so the old file stays.
    if (!out.finish() || !out.replace()) return Failure{out.error().message()};
    return {};
}

}  // namespace lumivane
