#pragma once
#include <string>

#include "recent/SettingsFile.h"

namespace lumivane {

// The folders the dialogs first start in, from the settings file as it
// stood when the program started, and the folders used since, written back
// to it. Within a run the dialogs keep folders of their own, so what is
// used now counts from the next run on. Made without a settings file it
// remembers nothing and writes nothing.
class StartFolders {
public:
    StartFolders() = default;
    explicit StartFolders(std::string settingsFile);

    // The folder remembered at the start while it still exists, else empty.
    std::string designFolder() const;
    std::string picturesFolder() const;

    // The folder of a design opened or saved, or of a picture exported, is
    // written to the file when the file holds another.
    void designUsed(const std::string& designPath);
    void pictureWritten(const std::string& picturePath);

private:
    void remember(std::string RememberedFolders::*which, const std::string& filePath) const;

    std::string settingsFile_;
    RememberedFolders atStart_;
};

}  // namespace lumivane
