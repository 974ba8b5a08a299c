#pragma once
#include <thread>

namespace lumivane {

// Fontconfig reads its configuration (a hundred small XML files) and its
// font caches on a thread of its own while Qt connects to the display; the
// console's first text then finds them read. Qt's own call to FcInit takes
// the configuration loaded here: it is the same default configuration.
class FontConfigLoad {
public:
    FontConfigLoad();
    // Waits until the configuration is read (as ending does).
    void wait();

private:
    std::jthread thread_;
};

}  // namespace lumivane
