#pragma once
#include <string>

#include "model/Result.h"
#include "raster/TextPrinter.h"

namespace lumivane {

// The text printer of lumivane-render, kept in a module of its own
// (lumivane-text.so) with the font system it needs: loaded only for a
// picture with texts, so a picture without any starts no font system and
// loads none of its libraries.
//
// The module is looked for beside the program, then in ../lib/lumivane/plugins/ from
// the program's folder (the installed layout); never on a search path the
// environment could change.
class TextPrinterModule {
public:
    TextPrinterModule(int& argc, char** argv) : argc_(argc), argv_(argv) {}
    ~TextPrinterModule();
    TextPrinterModule(const TextPrinterModule&) = delete;
    TextPrinterModule& operator=(const TextPrinterModule&) = delete;

    // Loads the module and starts its font system on the first call; the
    // printer, or why there is none.
    Result<const TextPrinter*> printer();

private:
    int& argc_;
    char** argv_;
    void* handle_ = nullptr;
    const TextPrinter* printer_ = nullptr;
    void (*stop_)() = nullptr;
};

// The names the module's entry points are looked up by.
inline constexpr const char* kStartTextPrinter = "lumivane_start_text_printer";
inline constexpr const char* kStopTextPrinter = "lumivane_stop_text_printer";
inline constexpr const char* kTextModuleName = "lumivane-text.so";

}  // namespace lumivane
