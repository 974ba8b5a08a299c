// The picture window's rebuild at full HD and at 4K, one tile and 10 × 6
// tiles: what every size the window system delivers during a frame drag
// costs. "Rebuild" is the build and borders at a fixed size, with the
// progress window ("progress") and without it ("quiet"); "Resize"
// alternates two heights a pixel apart, so each run also makes its
// surfaces afresh, as a drag does.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QRect>

#include "picture/ui/PictureWindow.h"
#include "picture/ui/ProgressWindow.h"
#include "model/Defaults.h"

namespace lumivane {
namespace {

struct Size {
    int width;
    int height;
    const char* name;
};
constexpr Size kSizes[] = {{1920, 1080, "1920x1080"}, {3840, 2160, "3840x2160"}};

struct Tiling {
    std::int16_t across;
    std::int16_t down;
    const char* name;
};
constexpr Tiling kTilings[] = {{1, 1, "1x1"}, {10, 6, "10x6"}};

// The start-up design with the tiling, a border on every side, and the
// window placed so that its picture is exactly the size asked for.
struct Fixture {
    AppState state = startupState();
    ProgressWindow progress{state.working, [] {
        const PixelRect console{0, 0, 423, 260};
        return ConsoleGeometry::fromPixels(console, console, TwipScale{});
    }};
    PictureWindow window{state, progress};
    int width;

    Fixture(const Size& size, const Tiling& tiling) : width(size.width) {
        state.design.repeatX = tiling.across;
        state.design.repeatY = tiling.down;
        for (BorderSide& b : state.design.borders) b = {3, {255, 255, 255}};
        // After start-up a resize's build shows the progress window, as in a drag.
        state.working.progressOnResize = true;
        place(size.height);
        window.showPicture();
    }
    // As the window system delivers a size: a 4K window is more than a
    // design's 16 bits can store, and larger than the offscreen screen that
    // a place from a design is held to.
    void place(int pictureHeight) {
        const int border = 2 * PictureWindow::kSizingBorder;
        window.setGeometry(0, 0, width + border, pictureHeight + border);
    }
};

// With the progress window shown and its bar painted at every step, or
// without it, as a build with showProgress clear makes it.
void rebuild(benchmark::State& bench, Size size, Tiling tiling, bool withProgress) {
    Fixture f(size, tiling);
    if (f.window.pictureSize() != QSize(size.width, size.height)) bench.SkipWithError("picture not at its size");
    f.state.working.showProgress = withProgress;
    for (auto _ : bench) {
        f.window.buildTiledPicture();
        f.window.drawBorders();
        benchmark::DoNotOptimize(f.window.picture().constBits());
    }
}

void resize(benchmark::State& bench, Size size, Tiling tiling) {
    Fixture f(size, tiling);
    int height = size.height;
    for (auto _ : bench) {
        height = height == size.height ? size.height - 1 : size.height;
        f.place(height);
        benchmark::DoNotOptimize(f.window.picture().constBits());
    }
}

}  // namespace
}  // namespace lumivane

int main(int argc, char** argv) {
    using namespace lumivane;
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (const Size& s : kSizes) {
        for (const Tiling& t : kTilings) {
            const std::string suffix = std::string(s.name) + "/" + t.name;
            for (const bool progress : {true, false}) {
                const std::string name = "Rebuild/" + suffix + (progress ? "/progress" : "/quiet");
                benchmark::RegisterBenchmark(name.c_str(), rebuild, s, t, progress)->Unit(benchmark::kMillisecond);
            }
            benchmark::RegisterBenchmark(("Resize/" + suffix).c_str(), resize, s, t)->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
