// lumivane --set-background's exit statuses where nothing is set: each
// names what went wrong on stderr, and where pictures were made, where they are.
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>

namespace lumivane::test {
namespace {

namespace fs = std::filesystem;

// Runs the real program once per failing case and checks its exit status, its stderr, an empty
// stdout and what is left in the backgrounds folder. The cases stop at different stages: the
// arguments, the design file, the display, and last the desktop, which is reached only after the
// pictures are written. Each run gets an environment cleared of the caller's display and desktop,
// so the outcome does not depend on where the tests run.
TEST(SetBackgroundCommandLine, EachFailureItsStatusAndItsReason) {
    QTemporaryDir home;
    const QString missing = home.filePath(QStringLiteral("missing.lmv"));
    struct Case {
        const char* what;
        QStringList arguments;
        std::vector<std::pair<const char*, const char*>> environment;
        int status;
        std::vector<std::string> said;
        bool picturesKept;
    };
    const Case cases[] = {
        {"a design that cannot be read",
         {missing},
         {{"QT_QPA_PLATFORM", "offscreen"}},
         1,
         {missing.toStdString(), "Error at ReadData"},
         false},
        {"two designs", {"a.lmv", "b.lmv"}, {}, 2, {"only one design file may be given", "Usage: lumivane"}, false},
        {"no display at all", {}, {}, 4, {"no display answers"}, false},
        {"a display that does not answer", {}, {{"DISPLAY", ":99999"}}, 4, {"no display answers"}, false},
        {"a desktop with no way",
         {},
         {{"QT_QPA_PLATFORM", "offscreen"}, {"XDG_CURRENT_DESKTOP", "sway"}},
         4,
         {"no way to set the background of this desktop (sway)", "background-"},
         true},
    };
    for (const Case& c : cases) {
        // A data folder per case, named after it, keeps the pictures one case leaves from being
        // counted in another.
        const QString data = home.filePath(QString::fromLatin1(c.what));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_CURRENT_DESKTOP"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), data);
        // No socket exists at this path, so the program cannot reach the session bus of whoever
        // runs the tests.
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/bus"));
        // These go in after the removals above, so a case's own DISPLAY or platform is the one the
        // program sees.
        for (const auto& [name, value] : c.environment)
            environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(LUMIVANE_EXE), QStringList{"--set-background"} + c.arguments);
        ASSERT_TRUE(program.waitForFinished(60000)) << c.what;
        EXPECT_EQ(program.exitCode(), c.status) << c.what;
        // Reading empties the process's buffer, so the text is kept for both checks below.
        const std::string err = program.readAllStandardError().toStdString();
        EXPECT_TRUE(program.readAllStandardOutput().isEmpty()) << c.what;
        for (const std::string& text : c.said) EXPECT_NE(err.find(text), std::string::npos) << c.what << ":\n" << err;
        // With the error code a folder that was never made gives false instead of an exception.
        std::error_code ec;
        const fs::path folder = fs::path(data.toStdString()) / "lumivane" / "backgrounds";
        const bool kept = fs::exists(folder, ec) && !fs::is_empty(folder, ec);
        EXPECT_EQ(kept, c.picturesKept) << c.what;
        // Each picture left behind must be named by its full path, so the user can find it and set
        // it by hand.
        if (kept) {
            for (const auto& entry : fs::directory_iterator(folder))
                EXPECT_NE(err.find(entry.path().string()), std::string::npos) << c.what << ":\n" << err;
        }
    }
}

}  // namespace
}  // namespace lumivane::test
