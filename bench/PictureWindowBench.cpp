// The picture window at full HD and at 4K: what every size the window
// system delivers during a frame drag costs, and what a click on the
// console's preview costs.
//
// - "Rebuild" is the build and borders at a fixed size, with the progress
//   window ("progress") and without it ("quiet").
// - "Resize" alternates two heights a pixel apart, so each run makes its
//   surfaces anew as a drag does, and then runs every message the resize
//   left behind, so the repaints that put the new picture on the screen
//   are counted too ("paints": how many times the picture was painted).
//   Under X it then waits for the server to answer, so the picture put on
//   the screen is in the time as well. Every pattern at one tile, and the
//   start-up pattern at 10 × 6 tiles.
// - "Repaint" is Qt's own part alone: the whole window painted and put on
//   the screen again, nothing rebuilt.
// - "PreviewClick" is a left click on the console's preview, up to its
//   repaint.
//
// Designs: the start-up design with a 3-pixel border on every side.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QRect>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#if LUMIVANE_BENCH_XCB
#include <xcb/xcb.h>
#endif

#include "app/ui/WindowOwner.h"
#include "color/PaletteTable.h"
#include "console/ui/ConsoleWindow.h"
#include "model/Defaults.h"
#include "model/PatternKind.h"
#include "picture/ui/PictureDisplay.h"
#include "picture/ui/PictureWindow.h"
#include "picture/ui/ProgressWindow.h"
#include "platform/widgets/PictureBox.h"

namespace lumivane {
namespace {

struct Size {
    int width;
    int height;
    const char* name;
};
constexpr Size kSizes[] = {{1920, 1080, "1920x1080"}, {3840, 2160, "3840x2160"}};

struct Look {
    std::int16_t across;
    std::int16_t down;
    PatternKind pattern;
    std::string name;
};

// The start-up design at one tile and at 10 × 6, and the slowest pattern
// to build at one tile (the vague ellipse, lumivane_bench).
const std::vector<Look>& buildLooks() {
    static const std::vector<Look> looks{{1, 1, PatternKind::CrossingPleats, "1x1"},
                                         {10, 6, PatternKind::CrossingPleats, "10x6"},
                                         {1, 1, PatternKind::VagueEllipse, "1x1/vague-ellipse"}};
    return looks;
}

// Every pattern at one tile, named by its caption, and the start-up
// pattern at 10 × 6 tiles.
const std::vector<Look>& resizeLooks() {
    static const std::vector<Look> looks = [] {
        std::vector<Look> all;
        for (int p = 0; p < patternKindCount; ++p) {
            std::string caption(patternCaption(p));
            caption.erase(std::remove(caption.begin(), caption.end(), ' '), caption.end());
            all.push_back({1, 1, static_cast<PatternKind>(p), "1x1/" + caption});
        }
        all.push_back({10, 6, PatternKind::CrossingPleats, "10x6/CrossingPleats"});
        return all;
    }();
    return looks;
}

// Waits until the X server has handled every request sent so far, the
// pictures put on the screen among them; nothing under other platforms.
void waitForWindowSystem() {
#if LUMIVANE_BENCH_XCB
    if (auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>()) {
        xcb_connection_t* c = x11->connection();
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }
#endif
}

// Counts the paints of one widget.
class PaintCounter : public QObject {
public:
    long paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// The start-up design with the look, a border on every side, and the
// window placed so that its picture is exactly the size asked for.
struct Fixture {
    AppState state = startupState();
    ProgressWindow progress{state.working, [] {
        const PixelRect console{0, 0, 423, 260};
        return ConsoleGeometry::fromPixels(console, console, TwipScale{});
    }};
    PictureWindow window{state, progress};
    PaintCounter painted;
    int width;

    Fixture(const Size& size, const Look& look) : width(size.width) {
        state.design.repeatX = look.across;
        state.design.repeatY = look.down;
        state.design.pattern = static_cast<std::int16_t>(look.pattern);
        for (BorderSide& b : state.design.borders) b = {3, {255, 255, 255}};
        // After start-up a resize's build shows the progress window, as in a drag.
        state.working.progressOnResize = true;
        place(size.height);
        window.showPicture();
        QCoreApplication::processEvents();
        window.findChild<PictureDisplay*>(QStringLiteral("picShow"))->installEventFilter(&painted);
    }
    // As the window system delivers a size: a 4K window is more than a
    // design's 16 bits can store, and larger than the offscreen screen that
    // a place from a design is held to.
    void place(int pictureHeight) {
        const int border = 2 * PictureWindow::kSizingBorder;
        window.setGeometry(0, 0, width + border, pictureHeight + border);
    }
};

bool atSize(benchmark::State& bench, const Fixture& f, const Size& size) {
    if (f.window.pictureSize() == QSize(size.width, size.height)) return true;
    bench.SkipWithError("picture not at its size");
    return false;
}

// With the progress window shown and its bar painted at every step, or
// without it, as a build with showProgress clear makes it.
void rebuild(benchmark::State& bench, Size size, Look look, bool withProgress) {
    Fixture f(size, look);
    if (!atSize(bench, f, size)) return;
    f.state.working.showProgress = withProgress;
    for (auto _ : bench) {
        f.window.buildTiledPicture();
        f.window.drawBorders();
        benchmark::DoNotOptimize(f.window.picture().constBits());
    }
}

void resize(benchmark::State& bench, Size size, Look look) {
    Fixture f(size, look);
    if (!atSize(bench, f, size)) return;
    int height = size.height;
    waitForWindowSystem();
    const long paintsBefore = f.painted.paints;
    for (auto _ : bench) {
        height = height == size.height ? size.height - 1 : size.height;
        f.place(height);
        // What the resize left to do: its repaints, put on the screen.
        QCoreApplication::processEvents();
        waitForWindowSystem();
    }
    bench.counters["paints"] =
        benchmark::Counter(static_cast<double>(f.painted.paints - paintsBefore), benchmark::Counter::kAvgIterations);
}

// The picture painted and put on the screen again, at once.
void repaint(benchmark::State& bench, Size size) {
    Fixture f(size, buildLooks()[0]);
    if (!atSize(bench, f, size)) return;
    auto* display = f.window.findChild<PictureDisplay*>(QStringLiteral("picShow"));
    for (auto _ : bench) display->repaint();
}

// The program's console, started as at program start.
struct Program {
    AppState state;
    PaletteTable palette = buildPalette();
    WindowOwner windows{state, palette};
    ConsoleWindow console{state, windows};
    Program() {
        windows.attachConsole(console);
        console.startUp();
        QCoreApplication::processEvents();
    }
};

void previewClick(benchmark::State& bench) {
    Program p;
    auto* preview = p.console.findChild<PictureBox*>(QStringLiteral("picPreview"));
    if (!preview) {
        bench.SkipWithError("no preview");
        return;
    }
    const QPointF at = QRectF(preview->rect()).center();
    for (auto _ : bench) {
        QMouseEvent press(QEvent::MouseButtonPress, at, preview->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(preview, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, preview->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(preview, &release);
        QCoreApplication::processEvents();
    }
}

}  // namespace
}  // namespace lumivane

int main(int argc, char** argv) {
    using namespace lumivane;
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (const Size& s : kSizes) {
        for (const Look& l : buildLooks()) {
            const std::string suffix = std::string(s.name) + "/" + l.name;
            for (const bool progress : {true, false}) {
                const std::string name = "Rebuild/" + suffix + (progress ? "/progress" : "/quiet");
                benchmark::RegisterBenchmark(name.c_str(), rebuild, s, l, progress)->Unit(benchmark::kMillisecond);
            }
        }
        for (const Look& l : resizeLooks()) {
            const std::string name = "Resize/" + std::string(s.name) + "/" + l.name;
            benchmark::RegisterBenchmark(name.c_str(), resize, s, l)->Unit(benchmark::kMillisecond);
        }
        benchmark::RegisterBenchmark((std::string("Repaint/") + s.name).c_str(), repaint, s)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("PreviewClick", previewClick)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
