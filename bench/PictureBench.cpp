// The whole picture at 3840 × 2160 for each of the twelve patterns, at one
// tile and at 10 × 6 tiles, timed against the least a tiled build must do:
// fill one image and copy it once into another. After the runs a summary
// gives each pattern's time as a multiple of that floor.
#include <benchmark/benchmark.h>

#include <QImage>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "model/Defaults.h"
#include "model/PatternKind.h"
#include "support/ui/PictureImage.h"

namespace lumivane {
namespace {

constexpr int kWidth = 3840;
constexpr int kHeight = 2160;

struct Tiling {
    std::int16_t across;
    std::int16_t down;
    const char* name;
    double aim;  // the most the picture may cost, in floors
};
constexpr Tiling kTilings[] = {{1, 1, "1x1", 3.0}, {10, 6, "10x6", 3.0}};

// The threads each picture may use (--threads=N; all the machine's by default).
unsigned gThreads = hardwareThreads();

const std::string kFloorName = "Floor/FillAndCopy";
const std::string kFreshName = "Floor/FreshImages";

std::string pictureName(int pattern, const Tiling& t) {
    std::string caption(patternCaption(pattern));
    caption.erase(std::remove(caption.begin(), caption.end(), ' '), caption.end());
    return "Picture/" + caption + "/" + t.name;
}

// The floor: both images exist already, as memory the process has touched,
// so this is the fill and the copy alone.
void floorFillAndCopy(benchmark::State& state) {
    QImage source(kWidth, kHeight, QImage::Format_RGB32);
    QImage shown(kWidth, kHeight, QImage::Format_RGB32);
    shown.fill(0xffffffffu);
    const auto rowBytes = static_cast<std::size_t>(kWidth) * 4;
    for (auto _ : state) {
        source.fill(0xff000000u);
        for (int y = 0; y < kHeight; ++y) std::memcpy(shown.scanLine(y), source.constScanLine(y), rowBytes);
        benchmark::DoNotOptimize(shown.constBits());
    }
}

// For reference: the same with both images made afresh each time, as the
// build makes its two surfaces; the new memory's first touch costs more
// than the fill.
void freshFillAndCopy(benchmark::State& state) {
    const auto rowBytes = static_cast<std::size_t>(kWidth) * 4;
    for (auto _ : state) {
        QImage source(kWidth, kHeight, QImage::Format_RGB32);
        source.fill(0xff000000u);
        QImage shown(kWidth, kHeight, QImage::Format_RGB32);
        for (int y = 0; y < kHeight; ++y) std::memcpy(shown.scanLine(y), source.constScanLine(y), rowBytes);
        benchmark::DoNotOptimize(shown.constBits());
    }
}

void wholePicture(benchmark::State& state, int pattern, Tiling tiling) {
    for (auto _ : state) {
        AppState app = startupState();
        app.design.pattern = static_cast<std::int16_t>(pattern);
        app.design.repeatX = tiling.across;
        app.design.repeatY = tiling.down;
        const QImage picture = renderPictureImage(app, {.width = kWidth, .height = kHeight, .threads = gThreads});
        benchmark::DoNotOptimize(picture.constBits());
    }
}

// Shows every run as usual and keeps each benchmark's wall time per
// iteration (the picture's work may be shared among threads, so the
// calling thread's CPU time would understate it): the median when runs are
// repeated, otherwise the one run.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const std::string& name = run.run_name.function_name;
            const double ms = run.GetAdjustedRealTime() * timeUnitInMs(run.time_unit);
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name == "median") medians_[name] = ms;
            } else {
                singles_[name].push_back(ms);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The median if there is one, else the middle single run; 0 when never run.
    double milliseconds(const std::string& name) const {
        if (const auto m = medians_.find(name); m != medians_.end()) return m->second;
        const auto s = singles_.find(name);
        if (s == singles_.end() || s->second.empty()) return 0.0;
        std::vector<double> v = s->second;
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    }

private:
    static double timeUnitInMs(benchmark::TimeUnit unit) {
        switch (unit) {
            case benchmark::kNanosecond: return 1e-6;
            case benchmark::kMicrosecond: return 1e-3;
            case benchmark::kMillisecond: return 1.0;
            case benchmark::kSecond: return 1e3;
        }
        return 1.0;
    }

    std::map<std::string, double> medians_;
    std::map<std::string, std::vector<double>> singles_;
};

void printSummary(const SummaryReporter& reporter) {
    const double floorMs = reporter.milliseconds(kFloorName);
    if (floorMs <= 0.0) {
        std::printf("\nNo floor measured (filtered out?): no ratios.\n");
        return;
    }
    std::printf("\nFloor (fill one %dx%d image, copy it once, one thread): %.2f ms\n", kWidth, kHeight, floorMs);
    if (const double fresh = reporter.milliseconds(kFreshName); fresh > 0.0)
        std::printf("The same into images made afresh: %.2f ms (%.2f floors)\n", fresh, fresh / floorMs);
    std::printf("Pictures built on %u thread%s\n", gThreads, gThreads == 1 ? "" : "s");
    std::printf("%-16s", "pattern");
    for (const Tiling& t : kTilings) std::printf("  %9s ms %6s  aim", t.name, "ratio");
    std::printf("\n");
    int misses = 0;
    for (int pattern = 0; pattern < patternKindCount; ++pattern) {
        std::printf("%-16s", std::string(patternCaption(pattern)).c_str());
        for (const Tiling& t : kTilings) {
            const double ms = reporter.milliseconds(pictureName(pattern, t));
            if (ms <= 0.0) {
                std::printf("  %12s %6s  %3s", "-", "-", "");
                continue;
            }
            const double ratio = ms / floorMs;
            const bool met = ratio <= t.aim;
            misses += met ? 0 : 1;
            std::printf("  %12.2f %6.2f  %3s", ms, ratio, met ? "ok" : "MISS");
        }
        std::printf("\n");
    }
    std::printf("Aim: within %.0fx the floor at 1x1 and %.0fx at 10x6; %d miss%s.\n", kTilings[0].aim,
                kTilings[1].aim, misses, misses == 1 ? "" : "es");
}

}  // namespace
}  // namespace lumivane

int main(int argc, char** argv) {
    using namespace lumivane;
    // Repeated runs by default, so the summary rests on medians; flags given
    // on the command line come later and win.
    std::vector<char*> args{argv[0]};
    char repetitions[] = "--benchmark_repetitions=5";
    char aggregatesOnly[] = "--benchmark_report_aggregates_only=true";
    args.push_back(repetitions);
    args.push_back(aggregatesOnly);
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--threads=", 10) == 0) {
            gThreads = static_cast<unsigned>(std::max(1, std::atoi(argv[i] + 10)));
            continue;
        }
        args.push_back(argv[i]);
    }
    int count = static_cast<int>(args.size());

    benchmark::RegisterBenchmark(kFloorName.c_str(), floorFillAndCopy)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark(kFreshName.c_str(), freshFillAndCopy)->Unit(benchmark::kMillisecond)->UseRealTime();
    for (int pattern = 0; pattern < patternKindCount; ++pattern) {
        for (const Tiling& t : kTilings) {
            benchmark::RegisterBenchmark(pictureName(pattern, t).c_str(), wholePicture, pattern, t)
                ->Unit(benchmark::kMillisecond)->UseRealTime();
        }
    }

    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    printSummary(reporter);
    return 0;
}
