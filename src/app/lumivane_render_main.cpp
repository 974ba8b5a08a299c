// lumivane-render: the finished picture of a design, without windows, for scripts.
#include <QGuiApplication>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/headless/RenderCommand.h"

namespace {

// The renderer speaks for itself on stderr; Qt's own notes (a missing runtime
// folder and the like) would only clutter a script's output.
void quietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(quietQtMessages);
    // Draws into images only: no display is needed or used.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Starting Qt's font system costs more than drawing a large picture, so it
    // starts only for a picture with texts to print.
    std::unique_ptr<QGuiApplication> app;
    const auto prepareFonts = [&] {
        if (!app) app = std::make_unique<QGuiApplication>(argc, argv);
    };
    return lumivane::runRenderCommand(args, std::cout, std::cerr, prepareFonts);
}
