// lumivane-text.so: the text printer lumivane-render loads for a picture
// with texts, together with the Qt font system it needs.
#include <QGuiApplication>
#include <iostream>
#include <memory>

#include "platform/QtTextPrinter.h"

namespace {

std::unique_ptr<QGuiApplication> gFontSystem;

// The renderer speaks for itself on stderr; Qt's own notes (a missing runtime
// folder and the like) would only clutter a script's output.
void quietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << "\n";
}

}  // namespace

extern "C" __attribute__((visibility("default"))) const lumivane::TextPrinter* lumivane_start_text_printer(
    int* argc, char** argv) {
    if (!gFontSystem) {
        qInstallMessageHandler(quietQtMessages);
        // Draws into images only: no display is needed or used.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        gFontSystem = std::make_unique<QGuiApplication>(*argc, argv);
    }
    return &lumivane::QtTextPrinter::shared();
}

extern "C" __attribute__((visibility("default"))) void lumivane_stop_text_printer() { gFontSystem.reset(); }
