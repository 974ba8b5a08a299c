// The font system of a fuzz target that prints texts: one application object
// on the offscreen platform for the whole run.
#include <QFontDatabase>
#include <QGuiApplication>
#include <cstdlib>

// Fontconfig keeps what it parsed from its configuration until the process
// ends; that one-time cache is not a leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

// Text printing needs fonts, and fonts need an application object. The font
// database is filled here, once, so the first input does not carry its
// allocations.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication* application = new QGuiApplication(*argc, *argv);
    (void)application;
    (void)QFontDatabase::families();
    return 0;
}
