// A setting's pictures made and written one after another: each file is the
// renderer's picture at its screen's size and resolution, texts included; a
// stop or a file that cannot be written ends the run and leaves no picture
// half made; the share done runs over all of them.
#include "background/ui/BackgroundPictureRun.h"

#include <QImage>
#include <QProcess>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "design/DesignCodec.h"
#include "model/Defaults.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

namespace lumivane::test {
namespace {

// The start-up design with a text, so the pictures need the text printer.
AppState withText() {
    AppState state = startupState();
    // Field 0 of the text items is filled on top of the start-up design; the other items stay as
    // startupState() gives them.
    state.design.textItems[0] = {.text = "Lumivane", .fontName = "Arial", .fontSize = 14, .color = {250, 250, 0},
                                 .bold = 1, .italic = 0, .underline = 0, .strikethrough = 0, .x = 6, .y = 4};
    return state;
}

// Samples the share done on a thread of its own until the run ends.
class ShareWatch {
public:
    // Sampling starts at once, on the new thread, so `work` has to outlive the call to end().
    explicit ShareWatch(const PicturesWork& work)
        : thread_([this, &work] {
              while (!ended_) {
                  seen_.push_back(work.done());
                  std::this_thread::sleep_for(std::chrono::microseconds(200));
              }
          }) {}
    // Has to be called before the watch is destroyed, since destroying a std::thread that is still
    // joinable ends the program. The samples are read only after the join, so `seen_` needs no
    // lock.
    std::vector<float> end() {
        ended_ = true;
        thread_.join();
        return seen_;
    }

private:
    // Atomic because the test's thread sets it while the sampling thread reads it.
    std::atomic<bool> ended_{false};
    std::vector<float> seen_;
    // Declared last, so the flag and the list the thread uses are already constructed when it
    // starts.
    std::thread thread_;
};

// GoogleTest builds a new fixture for each test, so each starts with its own TempFolder and can
// count the entries in it.
class BackgroundPictureRunTest : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return temp.path(name); }
    TempFolder temp{"lumivane-background-run"};
};

// What the root window takes as the pictures are drawn: every row of each
// picture once, on several threads, the very pixels of its file.
TEST_F(BackgroundPictureRunTest, TheRowsSeenAsDrawnAreEachFilesPixels) {
    const std::vector<PictureJob> jobs = {{path("a.png"), {333, 250}, 96}, {path("b.png"), {120, 200}, 192}};
    std::vector<std::vector<std::uint32_t>> seenPixels;
    std::vector<std::vector<int>> timesSeen;
    for (const PictureJob& job : jobs) {
        // The cast comes before the product, so the multiplication is done in size_t: 333 x 250
        // gives 83250 pixels for the first job.
        seenPixels.emplace_back(static_cast<std::size_t>(job.size.width) * job.size.height, 0);
        timesSeen.emplace_back(job.size.height, 0);
    }
    std::mutex m;
    PicturesWork work(jobs.size());
    const ExportResult made =
        makeBackgroundPictures(withText(), jobs, work, 3, [&](std::size_t picture, int top, const PixelImageView& rows) {
            // One lock covers both the counts and the pixels, as bands may arrive from several
            // threads at once.
            std::lock_guard lock(m);
            for (int r = 0; r < rows.height; ++r) {
                // `top` is the band's first row within the picture: with top 100, r = 2 counts row
                // 102, and in the picture 333 wide its pixels go to offset 102 * 333 = 33966.
                ++timesSeen[picture][static_cast<std::size_t>(top + r)];
                std::copy(rows.row(r), rows.row(r) + rows.width,
                          seenPixels[picture].begin() + static_cast<std::ptrdiff_t>(top + r) * rows.width);
            }
        });
    ASSERT_TRUE(made) << made.failure().path << ": " << made.failure().reason;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        // Format_RGB32 makes each pixel a 32-bit word 0xffRRGGBB, so the rows seen must carry the
        // same top byte to match. A file that does not load gives a null image, which the size
        // check below catches.
        const QImage file = QImage(QString::fromStdString(jobs[i].path)).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(file.size(), QSize(jobs[i].size.width, jobs[i].size.height)) << jobs[i].path;
        std::vector<std::uint32_t> words;
        for (int y = 0; y < file.height(); ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(file.constScanLine(y));
            words.insert(words.end(), row, row + file.width());
        }
        // Compared inside EXPECT_TRUE, so a mismatch names the file instead of printing the pixel
        // lists.
        EXPECT_TRUE(words == seenPixels[i]) << jobs[i].path;
        // A count of 0 is a row never handed over, 2 a row handed over twice.
        EXPECT_TRUE(std::all_of(timesSeen[i].begin(), timesSeen[i].end(), [](int n) { return n == 1; }))
            << jobs[i].path;
    }
}

TEST_F(BackgroundPictureRunTest, EachFileIsTheRenderersPictureAtItsScreensSizeAndResolution) {
    const AppState state = withText();
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the renderer reads it.
    std::ofstream(path("design.lmv"), std::ios::binary) << encodeDesign(state.design)->bytes;
    const std::vector<PictureJob> jobs = {{path("a.png"), {160, 90}, 96}, {path("b.png"), {120, 200}, 192}};
    PicturesWork work(jobs.size());
    const ExportResult made = makeBackgroundPictures(state, jobs, work, 3);
    ASSERT_TRUE(made) << made.failure().path << ": " << made.failure().reason;
    for (const PictureJob& job : jobs) {
        const std::string size = std::to_string(job.size.width) + "x" + std::to_string(job.size.height);
        QProcess render;
        render.start(QStringLiteral(LUMIVANE_RENDER_EXE),
                     {"--design", QString::fromStdString(path("design.lmv")), "--size", QString::fromStdString(size),
                      "--dpi", QString::number(job.dpi), QString::fromStdString(path("rendered.png"))});
        ASSERT_TRUE(render.waitForFinished(60000));
        ASSERT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();
        const std::string file = readBytes(job.path);
        // Two empty reads would compare equal below, so the file must first be shown to hold
        // something.
        EXPECT_GT(file.size(), 100u) << job.path;
        EXPECT_TRUE(file == readBytes(path("rendered.png"))) << job.path << " at " << size << ", " << job.dpi << " dpi";
    }
}

TEST_F(BackgroundPictureRunTest, AStopBeforeOrDuringThePicturesLeavesNoFile) {
    const AppState state = withText();
    const std::vector<PictureJob> jobs = {{path("a.png"), {3000, 3000}, 96}, {path("b.png"), {3000, 3000}, 96}};
    {
        // This run has a work object of its own, stopped before it begins; the second run below
        // needs one not yet stopped.
        PicturesWork work(jobs.size());
        work.requestStop();
        const ExportResult made = makeBackgroundPictures(state, jobs, work);
        ASSERT_FALSE(made);
        EXPECT_EQ(made.failure().kind, ExportFailure::Stopped);
        EXPECT_EQ(temp.entries(), 0u);
    }
    // Asked to stop once the first picture is under way, as Cancel does from the window thread.
    PicturesWork work(jobs.size());
    // Waits for the share to leave zero, so the stop falls inside the run rather than before it.
    std::thread cancel([&work] {
        while (work.done() <= 0.0f) std::this_thread::sleep_for(std::chrono::microseconds(100));
        work.requestStop();
    });
    const ExportResult made = makeBackgroundPictures(state, jobs, work);
    // Joined before the assertions: a failing ASSERT returns from the test, and a thread still
    // joinable then would end the program.
    cancel.join();
    ASSERT_FALSE(made);
    EXPECT_EQ(made.failure().kind, ExportFailure::Stopped);
    // Two pictures of equal size split the share in halves, so the first one ends at 0.5.
    EXPECT_LT(work.done(), 0.5f) << "the first picture was not finished";
    EXPECT_EQ(temp.entries(), 0u) << "no picture and nothing half written";
}

TEST_F(BackgroundPictureRunTest, AFileThatCannotBeWrittenEndsTheRunWithItsPathAndReason) {
    const AppState state = startupState();
    // Nothing creates the folder `missing`, so this file cannot be opened for writing.
    const std::string missing = path("missing/a.png");
    // The third path could be written, so its absence at the end shows that the run stopped at the
    // second.
    const std::vector<PictureJob> jobs = {{path("first.png"), {40, 30}, 96}, {missing, {40, 30}, 96},
                                          {path("third.png"), {40, 30}, 96}};
    PicturesWork work(jobs.size());
    const ExportResult made = makeBackgroundPictures(state, jobs, work);
    ASSERT_FALSE(made);
    EXPECT_EQ(made.failure().kind, ExportFailure::NotWritten);
    EXPECT_EQ(made.failure().path, missing);
    EXPECT_NE(made.failure().reason, "");
    // The whole set of names is compared: the picture finished before the failure stays, and no
    // partial file lies beside it.
    EXPECT_EQ(temp.names(), (std::set<std::string>{"first.png"})) << "the pictures after it are not made";
}

TEST_F(BackgroundPictureRunTest, TheShareDoneRunsOverEveryPictureAndEndsWhole) {
    const AppState state = startupState();
    const std::vector<PictureJob> jobs = {{path("a.png"), {1600, 1200}, 96}, {path("b.png"), {1600, 1200}, 96}};
    PicturesWork work(jobs.size());
    ShareWatch watch(work);
    const ExportResult made = makeBackgroundPictures(state, jobs, work);
    // Ends the sampling before any ASSERT can return from the test with the thread still running.
    const std::vector<float> seen = watch.end();
    ASSERT_TRUE(made);
    EXPECT_FLOAT_EQ(work.done(), 1.0f);
    ASSERT_FALSE(seen.empty());
    for (std::size_t i = 1; i < seen.size(); ++i) ASSERT_GE(seen[i], seen[i - 1]) << "sample " << i;
    // Both bounds are excluded, so samples of exactly 0, 0.5 or 1 prove nothing: of 0, 0.2, 0.5,
    // 0.8 and 1, only 0.2 counts for the first picture and 0.8 for the second.
    const auto within = [&seen](float from, float to) {
        return std::any_of(seen.begin(), seen.end(), [&](float s) { return s > from && s < to; });
    };
    EXPECT_TRUE(within(0.0f, 0.5f)) << "the first picture's progress";
    EXPECT_TRUE(within(0.5f, 1.0f)) << "the second picture's progress";
}

}  // namespace
}  // namespace lumivane::test
