// The one writer of whole files: nothing is left beside the target, whether
// the write fails, runs into the file-size limit or the process is killed,
// and every name the folder takes can be written.
#include "files/ReplacingFile.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace lumivane {
namespace {
namespace fs = std::filesystem;
using Temporary = ReplacingFile::Temporary;

using test::readBytes;

// Writes `bytes` through a ReplacingFile; the error when it did not replace the target.
std::error_code replaceWith(const fs::path& target, const std::string& bytes, Temporary temporary) {
    // Three stages, each ending the function on failure. The `||` keeps replace() from being
    // called after a failed finish(), so the target is touched only once the whole content is
    // written.
    ReplacingFile out(target.string(), temporary);
    if (!out.file()) return out.error();
    // Cleared so that a short write reports the errno of this fwrite and not one left by an
    // earlier call.
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), out.file()) != bytes.size()) return {errno, std::generic_category()};
    if (!out.finish() || !out.replace()) return out.error();
    return {};
}

// The process's file-size limit lowered for a scope.
class FileSizeLimit {
public:
    // Lowers only the soft limit. The hard limit stays as it was, which lets the destructor raise
    // the soft one again without privileges.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit lowered = saved_;
        lowered.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &saved_); }

private:
    rlimit saved_{};
};

class ReplacingFileFolder : public ::testing::Test {
protected:
    std::set<std::string> names() const { return temp_.names(); }
    test::TempFolder temp_{"lumivane-replacing"};
    const fs::path folder_ = temp_.path();
};

// The tests that must hold for both kinds of temporary take it as a parameter. The kill test uses
// the plain fixture, since it relies on the constructor's default.
class ReplacingFileTest : public ReplacingFileFolder, public ::testing::WithParamInterface<Temporary> {};

TEST_P(ReplacingFileTest, EveryNameTheFolderTakesIsWritten) {
    // pathconf gives -1 on failure or for no limit; the assertion stops that before the cast to
    // size_t would turn it into a huge length.
    const long longest = ::pathconf(folder_.c_str(), _PC_NAME_MAX);
    ASSERT_GE(longest, 250);
    // With a limit of 255, a temporary named after the target plus six characters would already be
    // too long for the first name, and one more character is too many for the second. Different
    // letters keep the two names distinct even at a limit of 250.
    for (const std::string& name : {std::string(250, 'n'), std::string(static_cast<std::size_t>(longest), 'm')}) {
        const fs::path target = folder_ / name;
        std::ofstream(target) << "earlier";
        EXPECT_FALSE(replaceWith(target, "new", GetParam())) << name.size();
        EXPECT_EQ(readBytes(target), "new") << name.size();
    }
    EXPECT_EQ(names().size(), 2u);
}

TEST_P(ReplacingFileTest, TheFileSizeLimitIsAWriteErrorThatLeavesTheEarlierFile) {
    const fs::path target = folder_ / "big.bmp";
    std::ofstream(target) << "earlier";
    std::error_code error;
    {
        // The inner block restores the limit before the checks read files or the test reports
        // anything. 65536 bytes against 1024 are sure to run into it.
        const FileSizeLimit limit(1024);
        error = replaceWith(target, std::string(64 * 1024, 'x'), GetParam());
    }
    EXPECT_EQ(error, std::make_error_code(std::errc::file_too_large));
    EXPECT_EQ(readBytes(target), "earlier");
    EXPECT_EQ(names(), std::set<std::string>{"big.bmp"});
}

INSTANTIATE_TEST_SUITE_P(BothTemporaries, ReplacingFileTest, ::testing::Values(Temporary::Unnamed, Temporary::Named));

TEST_F(ReplacingFileFolder, AProcessKilledWhileWritingLeavesNothingBehind) {
    // O_TMPFILE takes a folder and makes a file without a name, which vanishes on close. Where
    // that fails, the promise tested here cannot be asked for.
    const int probe = ::open(folder_.c_str(), O_TMPFILE | O_WRONLY, 0600);
    if (probe < 0) GTEST_SKIP() << "this file system makes no unnamed files";
    ::close(probe);
    const fs::path target = folder_ / "p.bmp";
    std::ofstream(target) << "earlier";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ReplacingFile out(target.string());
        std::fwrite("partial", 1, 7, out.file());
        // Moves the seven bytes from the stdio buffer into the file, so the kill comes with
        // content already written.
        std::fflush(out.file());
        // SIGKILL cannot be caught: no destructor or exit handler runs in the child, so no cleanup
        // code can help.
        std::raise(SIGKILL);
    }
    int status = 0;
    // Waiting makes sure the child is dead before the folder is looked at.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(readBytes(target), "earlier");
    EXPECT_EQ(names(), std::set<std::string>{"p.bmp"});
}

}  // namespace
}  // namespace lumivane
