#pragma once
// The desktop's list of recently used files read back through GLib, as the
// desktop's own programs read it.
#include <glib.h>

#include <map>
#include <string>

namespace lumivane::test {

struct ListedApplication {
    std::string exec;
    unsigned count = 0;
};
struct ListedFile {
    std::string mimeType;
    std::map<std::string, ListedApplication> applications;  // by name
};

// Every file in the list by its URI; nothing when the list cannot be loaded.
inline std::map<std::string, ListedFile> readRecentlyUsed(const std::string& listPath) {
    std::map<std::string, ListedFile> files;
    GBookmarkFile* bookmarks = g_bookmark_file_new();
    if (g_bookmark_file_load_from_file(bookmarks, listPath.c_str(), nullptr)) {
        gchar** uris = g_bookmark_file_get_uris(bookmarks, nullptr);
        for (gchar** uri = uris; *uri; ++uri) {
            ListedFile& file = files[*uri];
            if (gchar* mime = g_bookmark_file_get_mime_type(bookmarks, *uri, nullptr)) {
                file.mimeType = mime;
                g_free(mime);
            }
            gchar** names = g_bookmark_file_get_applications(bookmarks, *uri, nullptr, nullptr);
            for (gchar** name = names; name && *name; ++name) {
                gchar* exec = nullptr;
                ListedApplication& application = file.applications[*name];
                g_bookmark_file_get_application_info(bookmarks, *uri, *name, &exec, &application.count, nullptr,
                                                     nullptr);
                application.exec = exec ? exec : "";
                g_free(exec);
            }
            g_strfreev(names);
        }
        g_strfreev(uris);
    }
    g_bookmark_file_free(bookmarks);
    return files;
}

}  // namespace lumivane::test
