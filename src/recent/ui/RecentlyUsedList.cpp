/*
 * Updates and reads the desktop's XBEL list through GLib's bookmark file object. Adding loads the
 * whole list into memory, changes one entry and writes everything back, so a failed load has to
 * end the call before the write. Reading turns each URI into a RecentBookmark and treats a list
 * that fails to load as empty.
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

// What a GLib call that reports in a GError said.
template <class Call>
Status glibStatus(Call call) {
    // GLib allocates the error on failure; its message belongs to it, so the failure is built
    // before the error is freed.
    GError* error = nullptr;
    if (call(&error)) return {};
    Failure failure{error ? error->message : "GLib gave no reason"};
    g_clear_error(&error);
    return failure;
}

// Loads the list when it is there; fails when it is there but not a list
// this can keep intact.
Status loadExisting(GBookmarkFile* bookmarks, const std::string& listPath) {
    std::error_code ec;
    const fs::file_status status = fs::status(listPath, ec);
    // Asked before ec, because status() can set ec for a missing file too, and a first use would
    // then fail instead of making the folder.
    if (status.type() == fs::file_type::not_found) {
        fs::create_directories(fs::path(listPath).parent_path(), ec);
        if (ec) return Failure{ec.message()};
        // The bookmarks stay empty, and the caller's write then creates the list.
        return {};
    }
    if (ec) return Failure{ec.message()};
    // Only plain files: a pipe would block the reading.
    if (!fs::is_regular_file(status)) return Failure{"the list is not a plain file"};
    if (markedReadOnly(listPath)) return Failure{"the list is marked read-only"};
    return glibStatus(
        [&](GError** error) { return g_bookmark_file_load_from_file(bookmarks, listPath.c_str(), error); });
}

}  // namespace

Status addRecentlyUsed(const std::string& listPath, const RecentEntry& entry) {
    if (listPath.empty()) return Failure{"there is no list of recently used files"};
    // GLib gives null for a path that is not absolute; this is settled before the list is touched.
    const std::unique_ptr<gchar, StringFree> uri(g_filename_to_uri(entry.path.c_str(), nullptr, nullptr));
    if (!uri) return Failure{"the file's name is not an absolute path"};
    const std::unique_ptr<GBookmarkFile, BookmarksFree> bookmarks(g_bookmark_file_new());
    if (const Status loaded = loadExisting(bookmarks.get(), listPath); !loaded) return loaded;
    // Creates the bookmark if the list has none for this URI; an existing one is updated, not
    // doubled.
    g_bookmark_file_set_mime_type(bookmarks.get(), uri.get(), entry.mimeType.c_str());
    // Registering the same application name again raises its use count and renews its time.
    g_bookmark_file_add_application(bookmarks.get(), uri.get(), entry.appName.c_str(), entry.appExec.c_str());
    return glibStatus(
        [&](GError** error) { return g_bookmark_file_to_file(bookmarks.get(), listPath.c_str(), error); });
}

std::vector<RecentBookmark> readRecentlyUsed(const std::string& listPath) {
    std::error_code ec;
    if (listPath.empty() || !fs::is_regular_file(listPath, ec)) return {};
    const std::unique_ptr<GBookmarkFile, BookmarksFree> bookmarks(g_bookmark_file_new());
    if (!glibStatus([&](GError** error) {
            return g_bookmark_file_load_from_file(bookmarks.get(), listPath.c_str(), error);
        }))
        return {};
    std::vector<RecentBookmark> entries;
    gsize count = 0;
    gchar** uris = g_bookmark_file_get_uris(bookmarks.get(), &count);
    for (gsize i = 0; i < count; ++i) {
        // What GLib cannot supply keeps its default: a URI that is not a local file leaves the
        // path empty, which recentDesigns skips, and a missing date leaves 0, which sorts behind
        // later dates. A time of 5 s and 250000 µs becomes 5250000.
        RecentBookmark entry;
        const std::unique_ptr<gchar, StringFree> path(g_filename_from_uri(uris[i], nullptr, nullptr));
        if (path) entry.path = path.get();
        const std::unique_ptr<gchar, StringFree> type(g_bookmark_file_get_mime_type(bookmarks.get(), uris[i], nullptr));
        if (type) entry.mimeType = type.get();
        // Owned by the list.
        if (GDateTime* modified = g_bookmark_file_get_modified_date_time(bookmarks.get(), uris[i], nullptr))
            entry.modified = g_date_time_to_unix(modified) * 1000000 + g_date_time_get_microsecond(modified);
        entries.push_back(std::move(entry));
    }
    // Frees the array and its strings together, so it has to follow the loop that uses them.
    g_strfreev(uris);
    return entries;
}

}  // namespace lumivane
