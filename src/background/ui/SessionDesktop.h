#pragma once
#include <QDBusConnection>
#include <QObject>
#include <QProcessEnvironment>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "background/DesktopAccess.h"
#include "background/ui/DesktopBus.h"
#include "background/ui/SettingsTool.h"
#include "platform/widgets/ThreadJob.h"

namespace lumivane {

class RootCanvas;

// How the desktop is reached: the session bus unless a test gives its own,
// the gsettings tool and its environment, and how long answers may take.
struct DesktopLink {
    std::optional<QDBusConnection> bus;
    QString settingsTool = QStringLiteral("gsettings");
    QProcessEnvironment settingsEnvironment = QProcessEnvironment::systemEnvironment();
    // A desktop's reply; the portal's answer, which may wait for the user.
    int callTimeoutMs = 10000;
    int portalAnswerTimeoutMs = 120000;
};

// Makes a setting's pictures, off the window thread; `work` follows and
// stops it, `seen` is shown their rows as they are drawn.
using BackgroundPicturesMaker =
    std::function<ExportResult(const std::vector<PictureJob>&, PicturesWork& work, const PictureRowsSeen& seen)>;

// The desktop of this session, as the background's setter speaks to it: the
// session bus, the gsettings tool, and the X server and the pictures on a
// thread of their own. Nothing waits on the window thread; each answer comes
// from the event loop.
class SessionDesktop : public QObject, public DesktopAccess {
    Q_OBJECT
public:
    SessionDesktop(const DesktopLink& link, BackgroundPicturesMaker makePictures, QObject* parent = nullptr);
    ~SessionDesktop() override;

    void answeringNames(const std::vector<std::string>& wanted,
                        std::function<void(std::vector<std::string>)> done) override;
    void inspectRoot(const std::string& display, std::function<void(std::optional<RootFacts>)> done) override;
    void settingsKeys(const std::string& schema,
                      std::function<void(std::optional<std::vector<std::string>>)> done) override;
    void prepareRoot(const std::string& display, const std::vector<RootTile>& tiles) override;
    void makePictures(const std::vector<PictureJob>& jobs, std::function<void(ExportResult)> done) override;
    void call(const BusCall& call, std::function<void(BusReply)> done) override;
    void callPortal(const BusCall& call, const std::string& requestPath, std::function<void(WayStatus)> done) override;
    void runSettings(const std::vector<std::vector<std::string>>& commands,
                     std::function<void(WayStatus)> done) override;
    void setRoot(const std::string& display, const std::vector<RootTile>& tiles,
                 const std::vector<std::string>& pictures, std::function<void(WayStatus)> done) override;
    std::string uniqueBusName() const override;
    void cancel() override;

    // The share of the pictures made so far (0..1).
    float picturesDone() const;

private:
    BackgroundPicturesMaker makePictures_;
    DesktopBus bus_;
    SettingsTool tool_;
    // The pictures' work outlives the thread that does it.
    std::unique_ptr<PicturesWork> work_;
    // The root window prepareRoot asked for, and its pixmap once the
    // pictures were drawn into it.
    struct RootAsked {
        std::string display;
        std::vector<RootTile> tiles;
    };
    std::optional<RootAsked> rootAsked_;
    std::unique_ptr<RootCanvas> canvas_;
    ThreadJob thread_;
};

}  // namespace lumivane
