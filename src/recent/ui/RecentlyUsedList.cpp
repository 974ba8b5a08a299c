/*
 * Rewrites the whole list around one entry: the path becomes a URI, the present list is loaded
 * into a new GLib object, the entry is set there and the object is written back. A failure before
 * that write returns false, and the deleters free GLib's memory on each way out.
 */
#include "recent/ui/RecentlyUsedList.h"

#include <glib.h>

#include <filesystem>
#include <memory>

#include "files/WritePermission.h"

namespace lumivane {
namespace {

namespace fs = std::filesystem;

struct BookmarksFree {
    void operator()(GBookmarkFile* bookmarks) const { g_bookmark_file_free(bookmarks); }
};
struct StringFree {
    void operator()(gchar* text) const { g_free(text); }
};

// Loads the list when it is there; false when it is there but not a list
// this can keep intact.
bool loadExisting(GBookmarkFile* bookmarks, const std::string& listPath) {
    std::error_code ec;
    const fs::file_status status = fs::status(listPath, ec);
    // Tested before ec, which may be set for a missing file too; the bookmarks then stay empty and
    // begin a new list.
    if (status.type() == fs::file_type::not_found) {
        fs::create_directories(fs::path(listPath).parent_path(), ec);
        return !ec;
    }
    // Only plain files: a pipe would block the reading.
    if (ec || !fs::is_regular_file(status) || markedReadOnly(listPath)) return false;
    GError* error = nullptr;
    const bool loaded = g_bookmark_file_load_from_file(bookmarks, listPath.c_str(), &error);
    g_clear_error(&error);
    return loaded;
}

}  // namespace

bool addRecentlyUsed(const std::string& listPath, const RecentEntry& entry) {
    if (listPath.empty()) return false;
    const std::unique_ptr<gchar, StringFree> uri(g_filename_to_uri(entry.path.c_str(), nullptr, nullptr));
    if (!uri) return false;
    const std::unique_ptr<GBookmarkFile, BookmarksFree> bookmarks(g_bookmark_file_new());
    if (!loadExisting(bookmarks.get(), listPath)) return false;
    // Both calls create the bookmark when the URI is new and update it otherwise, so a design used
    // twice keeps one entry.
    g_bookmark_file_set_mime_type(bookmarks.get(), uri.get(), entry.mimeType.c_str());
    g_bookmark_file_add_application(bookmarks.get(), uri.get(), entry.appName.c_str(), entry.appExec.c_str());
    GError* error = nullptr;
    const bool written = g_bookmark_file_to_file(bookmarks.get(), listPath.c_str(), &error);
    g_clear_error(&error);
    return written;
}

}  // namespace lumivane
