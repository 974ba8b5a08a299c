/*
 * Finds and loads the text printer module when a printer is first asked for, and keeps the module
 * handle, the printer and the stop function for later calls. The printer comes from the font
 * system that the destructor stops, so it must not be used after this object is gone.
 */
#include "app/headless/TextPrinterModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>
#include <vector>

#include "install/ProgramFiles.h"

namespace lumivane {
namespace fs = std::filesystem;
namespace {

using StartPrinter = const TextPrinter* (*)(int* argc, char** argv);
using StopPrinter = void (*)();

// Where the module may stand, from the running program's own folder.
std::vector<std::string> textModuleCandidates() {
    const auto folder = programFolder();
    if (!folder) return {};
    return moduleCandidates(*folder, kTextModuleName);
}

}  // namespace

TextPrinterModule::~TextPrinterModule() {
    // The font system is stopped, but the module stays loaded: Qt keeps
    // handlers that run at exit.
    if (stop_) stop_();
}

Result<const TextPrinter*> TextPrinterModule::printer() {
    if (printer_) return printer_;
    if (!handle_) {
        const std::vector<std::string> candidates = textModuleCandidates();
        if (candidates.empty()) return Failure{"the program's own folder is unknown"};
        std::string failures;
        for (const std::string& path : candidates) {
            std::error_code ec;
            if (!fs::is_regular_file(path, ec)) continue;
            // RTLD_NOW resolves the module's functions at load, so a missing one shows up here as
            // a reason instead of at a later call.
            handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (handle_) break;
            failures = dlerror();
        }
        if (!handle_)
            return Failure{failures.empty() ? std::string(kTextModuleName) + " is not installed beside the program"
                                            : failures};
    }
    const auto start = reinterpret_cast<StartPrinter>(dlsym(handle_, kStartTextPrinter));
    const auto stop = reinterpret_cast<StopPrinter>(dlsym(handle_, kStopTextPrinter));
    if (!start || !stop) return Failure{std::string(kTextModuleName) + " is not a text printer module"};
    // QGuiApplication keeps referring to argc and argv, so the caller's own are handed on, not
    // copies.
    printer_ = start(&argc_, argv_);
    if (!printer_) return Failure{"the font system did not start"};
    // Set only after a successful start, so the destructor never stops a font system that did not
    // start.
    stop_ = stop;
    return printer_;
}

}  // namespace lumivane
