/*
 * Lists Qt's current screens as ScreenArea entries, which needs a running QGuiApplication.
 */
#include "background/ui/ScreenSurvey.h"

#include <QGuiApplication>
#include <QScreen>

#include "model/DevicePixels.h"

namespace lumivane {

std::vector<ScreenArea> windowSystemScreens() {
    std::vector<ScreenArea> screens;
    const QScreen* primary = QGuiApplication::primaryScreen();
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect logical = screen->geometry();
        const double ratio = screen->devicePixelRatio();
        const DeviceSize size = devicePixelSize(logical.width(), logical.height(), ratio);
        // Position goes in unscaled beside the scaled size: at ratio 2, a screen at x 1920 still
        // reports 1920.
        screens.push_back({screen->name().toStdString(), logical.x(), logical.y(), size.width, size.height, ratio,
                           screen == primary});
    }
    return screens;
}

}  // namespace lumivane
