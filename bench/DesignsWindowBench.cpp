// The Designs window's opening with a warm thumbnail cache: from the call
// that opens it (the built-in designs' folders listed, the grid filled, the
// window shown) until every cell shows its thumbnail, read from the cache
// on the loader's thread. The cache is warmed once before the runs.
// ColdCache, for reference, makes every thumbnail afresh.
//
// The designs: LUMIVANE_BENCH_DESIGNS (a folder of .lmv files) when set,
// else the source tree's data/designs, else the test designs.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>

#include "gallery/DesignFolders.h"
#include "gallery/GalleryEntries.h"
#include "gallery/ui/DesignsWindow.h"

namespace lumivane {
namespace {

std::string designsFolder() {
    if (const char* given = std::getenv("LUMIVANE_BENCH_DESIGNS")) return given;
    const std::filesystem::path source = LUMIVANE_SOURCE_DIR "/data/designs";
    std::error_code ec;
    if (!std::filesystem::is_empty(source, ec) && !ec) return source.string();
    return LUMIVANE_SOURCE_DIR "/tests/design/data";
}

// Opens the window as the owner does and waits for its last thumbnail.
void openUntilShown(const std::string& folder, const std::string& cache, std::size_t& designs) {
    DesignsWindow window(cache);
    const std::vector<GalleryEntry> entries = galleryEntries({}, builtInDesigns({folder}));
    designs = entries.size();
    window.showEntries(entries);
    window.show();
    while (window.thumbnailsShown() < static_cast<int>(entries.size()))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

void warmOpen(benchmark::State& state) {
    const std::string folder = designsFolder();
    QTemporaryDir cache;
    std::size_t designs = 0;
    openUntilShown(folder, cache.path().toStdString(), designs);  // warms the cache
    for (auto _ : state) openUntilShown(folder, cache.path().toStdString(), designs);
    state.counters["designs"] = static_cast<double>(designs);
}

// For reference: every thumbnail made afresh, each run with a cache of its own.
void coldOpen(benchmark::State& state) {
    const std::string folder = designsFolder();
    std::size_t designs = 0;
    for (auto _ : state) {
        QTemporaryDir cache;
        openUntilShown(folder, cache.path().toStdString(), designs);
    }
    state.counters["designs"] = static_cast<double>(designs);
}

}  // namespace
}  // namespace lumivane

int main(int argc, char** argv) {
    using namespace lumivane;
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::RegisterBenchmark("DesignsWindow/WarmCache", warmOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("DesignsWindow/ColdCache", coldOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
