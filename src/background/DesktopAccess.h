#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "background/BusCall.h"
#include "background/BackgroundPictures.h"
#include "background/PicturesWork.h"
#include "background/RootTiles.h"
#include "background/WayStatus.h"
#include "export/PictureExport.h"

namespace lumivane {

// What a desktop's service answered to a method call.
struct BusReply {
    WayStatus status;
    std::string errorName;  // the bus error's name, when there was one
    // The names of the dictionary the reply holds first (xfconf's
    // GetAllProperties), when it holds one.
    std::vector<std::string> names;
};

// The desktop as Set as Desktop Background speaks to it: each request is
// carried out by the window system, the session bus, the settings tool or a
// thread of its own, and answers later through its callback, on the thread
// that asked. `cancel` withdraws the request under way: its callback still
// comes, with the outcome it ends in (a stopped picture, a cancelled
// answer), and no later request is made.
class DesktopAccess {
public:
    virtual ~DesktopAccess() = default;

    // Of `wanted`, the names on the session bus that have an owner or can be started.
    virtual void answeringNames(const std::vector<std::string>& wanted,
                                std::function<void(std::vector<std::string>)> done) = 0;
    // The X server's root window at `display`, or nothing when none answers.
    virtual void inspectRoot(const std::string& display, std::function<void(std::optional<RootFacts>)> done) = 0;
    // A schema's keys (gsettings list-keys), or nothing when it is not installed.
    virtual void settingsKeys(const std::string& schema,
                              std::function<void(std::optional<std::vector<std::string>>)> done) = 0;

    // The root window at `display` is to show the pictures about to be
    // made, as `tiles` of them: their pixels go into its next pixmap as they
    // are drawn, which setRoot then shows. A making that fails drops it.
    virtual void prepareRoot(const std::string& display, const std::vector<RootTile>& tiles) = 0;
    // Writes the pictures; how it ended, with the first that was not written.
    virtual void makePictures(const std::vector<PictureJob>& jobs, std::function<void(ExportResult)> done) = 0;

    // One method call and its reply.
    virtual void call(const BusCall& call, std::function<void(BusReply)> done) = 0;
    // The portal's call and its Response, listened for on `requestPath`
    // before the call is sent. A cancel closes the request, so the portal's
    // question leaves the screen.
    virtual void callPortal(const BusCall& call, const std::string& requestPath,
                            std::function<void(WayStatus)> done) = 0;
    // gsettings command lines, one after another, stopping at the first that fails.
    virtual void runSettings(const std::vector<std::vector<std::string>>& commands,
                             std::function<void(WayStatus)> done) = 0;
    // The root window's pixmap made of the tiles of `pictures`: the one
    // filled as they were made when prepareRoot asked for it, else from
    // their files.
    virtual void setRoot(const std::string& display, const std::vector<RootTile>& tiles,
                         const std::vector<std::string>& pictures, std::function<void(WayStatus)> done) = 0;

    // The bus's unique name of this connection, for the portal's request path.
    virtual std::string uniqueBusName() const = 0;

    virtual void cancel() = 0;
};

}  // namespace lumivane
