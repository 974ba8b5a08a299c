// Export Picture against lumivane-render, measured the same way in one
// process: the export path as the command runs it once its dialog has
// closed (PictureExporter with the plan as its dialog's answer: the thread
// of its own, the busy state, the progress window when the work takes over
// half a second) against runRenderCommand with the same
// arguments the program gets, Qt's text printer given to both. The renderer
// runs on a thread of its own each time, as the export's work does: Qt keeps
// its fonts for each thread, so both start their fonts afresh, as
// lumivane-render does in every process (and both then print the same
// pixels; a thread that printed before may smooth glyph edges a little
// differently). Each case alternates the two, so a change of load falls on
// both alike, checks that the two files are the same, and prints the
// medians of wall and CPU time and the export's time as a share of the
// renderer's (aim: at most 1.10).
//
// usage: lumivane_export_bench [RUNS] [DESIGN.lmv ...]
//   RUNS defaults to 7; without designs, the start-up design and
//   tests/design/data/sampler.lmv (texts, borders, tiles).
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/headless/RenderCommand.h"
#include "design/DesignFile.h"
#include "export/ui/PictureExporter.h"
#include "platform/widgets/BusyState.h"
#include "recent/ui/RecentPlaces.h"
#include "model/ClampDesign.h"
#include "model/Defaults.h"
#include "platform/QtTextPrinter.h"

namespace lumivane {
namespace {

struct Size {
    int width;
    int height;
};
constexpr Size kSizes[] = {{3840, 2160}, {7680, 4320}};
constexpr PictureFormat kFormats[] = {PictureFormat::Png, PictureFormat::Bmp};
constexpr double kAim = 1.10;

struct Time {
    double wall = 0;  // ms
    double cpu = 0;   // ms, all threads of the process
};

template <typename Work>
Time timed(Work&& work) {
    const std::clock_t cpu0 = std::clock();
    const auto wall0 = std::chrono::steady_clock::now();
    work();
    const auto wall1 = std::chrono::steady_clock::now();
    const std::clock_t cpu1 = std::clock();
    return {std::chrono::duration<double, std::milli>(wall1 - wall0).count(),
            1000.0 * static_cast<double>(cpu1 - cpu0) / CLOCKS_PER_SEC};
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string loadAverage() {
    std::ifstream in("/proc/loadavg");
    std::string a, b, c;
    in >> a >> b >> c;
    return a + " " + b + " " + c;
}

std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The design as lumivane-render reads it; the start-up design for "".
AppState designState(const std::string& path) {
    AppState state = startupState();
    if (path.empty()) return state;
    if (const StepStatus read = readData(state, path); !read) {
        std::cerr << path << ": " << read.failure().message() << "\n";
        std::exit(1);
    }
    clampDesign(state.design);
    return state;
}

int run(int argc, char** argv) {
    int runs = 7;
    std::vector<std::string> designs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i == 1 && arg.find_first_not_of("0123456789") == std::string::npos) {
            runs = std::max(1, std::stoi(arg));
        } else {
            designs.push_back(arg);
        }
    }
    if (designs.empty()) {
        designs = {"", (std::filesystem::path(LUMIVANE_SOURCE_DIR) / "tests/design/data/sampler.lmv").string()};
    }
    QTemporaryDir folder;
    if (!folder.isValid()) return 1;
    const TextPrinterSource printer = [] { return Result<const TextPrinter*>(&QtTextPrinter::shared()); };

    std::cout << "load before: " << loadAverage() << " on " << hardwareThreads() << " threads, " << runs
              << " runs of each, alternating\n";
    std::printf("%-14s %-10s %-4s | %-24s | %-24s | %-6s %-6s\n", "design", "size", "fmt", "export wall, CPU (ms)",
                "render wall, CPU (ms)", "wall", "CPU");
    bool allMet = true;
    for (const std::string& design : designs) {
        const AppState state = designState(design);
        const std::string designName = design.empty() ? "start-up" : std::filesystem::path(design).filename().string();
        for (const Size& size : kSizes) {
            for (const PictureFormat format : kFormats) {
                const std::string extension = format == PictureFormat::Png ? ".png" : ".bmp";
                const std::string exported = folder.filePath(QStringLiteral("exported")).toStdString() + extension;
                const std::string rendered = folder.filePath(QStringLiteral("rendered")).toStdString() + extension;
                const ExportPlan plan{{exported, format}, {size.width, size.height}};
                std::vector<std::string> args{"--size", std::to_string(size.width) + "x" + std::to_string(size.height),
                                              rendered};
                if (!design.empty()) args.insert(args.begin(), {"--design", design});

                std::vector<double> exportWall, exportCpu, renderWall, renderCpu;
                // One untimed round first, so both start with their code and fonts loaded.
                for (int round = -1; round < runs; ++round) {
                    AppState exported = state;
                    RecentPlaces rememberNothing;
                    BusyState busy;
                    PictureExporter exporter(exported, rememberNothing, busy, {});
                    exporter.planChooser = [&plan](const ExportDialogRequest&) { return std::optional(plan); };
                    std::string failure;
                    exporter.messageShown = [&failure](const QString& m) { failure = m.toStdString(); };
                    const Time e = timed([&] {
                        exporter.run(nullptr);
                        while (exporter.running()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
                    });
                    std::ostringstream out, err;
                    ExitStatus status = ExitStatus::Done;
                    const Time r = timed([&] {
                        std::thread([&] { status = runRenderCommand(args, out, err, printer); }).join();
                    });
                    if (!failure.empty() || status != ExitStatus::Done) {
                        std::cerr << "failed: " << failure << err.str() << "\n";
                        return 1;
                    }
                    if (round < 0) continue;
                    exportWall.push_back(e.wall);
                    exportCpu.push_back(e.cpu);
                    renderWall.push_back(r.wall);
                    renderCpu.push_back(r.cpu);
                }
                if (fileBytes(exported) != fileBytes(rendered)) {
                    std::cerr << "the export's file differs from the renderer's\n";
                    return 1;
                }
                const double wallRatio = median(exportWall) / median(renderWall);
                const double cpuRatio = median(exportCpu) / median(renderCpu);
                allMet = allMet && wallRatio <= kAim;
                std::printf("%-14s %5dx%-4d %-4s | %9.1f, %9.1f     | %9.1f, %9.1f     | %5.3f  %5.3f %s\n",
                            designName.c_str(), size.width, size.height, extension.c_str() + 1, median(exportWall),
                            median(exportCpu), median(renderWall), median(renderCpu), wallRatio, cpuRatio,
                            wallRatio <= kAim ? "" : "(over the aim by wall)");
            }
        }
    }
    std::cout << "load after:  " << loadAverage() << "\n";
    std::cout << (allMet ? "every case within 10 % of lumivane-render by wall time\n"
                         : "some cases over 10 % of lumivane-render by wall time\n");
    return 0;
}

}  // namespace
}  // namespace lumivane

int main(int argc, char** argv) {
    // Offscreen unless told otherwise: the progress window needs a platform, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return lumivane::run(argc, argv);
}
