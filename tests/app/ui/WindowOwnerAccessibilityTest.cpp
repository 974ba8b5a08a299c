// The windows as a screen reader reads them: over the real AT-SPI bus, from
// the program started on a virtual screen with accessibility on. Every
// control that can be worked or holds a value has a name and a role, no two
// controls of a window share a name, and a colour box's name follows its
// colour when the palette's keys change it and when Undo takes it back.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <map>
#include <set>

#include "app/ui/ProgramSession.h"

namespace lumivane::test {
namespace {

class AccessibilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const std::string missing = ProgramSession::missingPackages(); !missing.empty()) GTEST_SKIP() << missing;
        session = std::make_unique<ProgramSession>();
        ASSERT_EQ(session->failure(), "");
        ASSERT_TRUE(session->startProgram()) << session->programLog().toStdString();
    }

    // The first showing node whose name starts with `prefix` (of that role).
    std::optional<AccessibleNode> find(const std::string& prefix, const std::string& role = {}) {
        for (const AccessibleNode& node : session->tree())
            if (node.showing && node.name.rfind(prefix, 0) == 0 && (role.empty() || node.role == role)) return node;
        return std::nullopt;
    }

    // Waits until a showing node's name starts with `prefix`.
    bool waitFor(const std::string& prefix) {
        return QTest::qWaitFor([&] { return find(prefix).has_value(); }, 15000);
    }

    std::unique_ptr<ProgramSession> session;
};

void expectEveryControlNamedOnce(const std::vector<AccessibleNode>& tree, const std::set<std::string>& windows) {
    std::map<std::string, std::map<std::string, int>> names;  // window -> name -> controls
    std::set<std::string> seen;
    for (const AccessibleNode& node : tree) {
        if (!node.showing || (node.actions.empty() && !node.hasValue)) continue;
        const std::string window = node.window.substr(node.window.find(':') + 1);
        seen.insert(window);
        SCOPED_TRACE(node.window + " " + node.role);
        EXPECT_FALSE(node.name.empty()) << "a control without a name";
        EXPECT_FALSE(node.role.empty() || node.role == "unknown") << node.name;
        ++names[node.window][node.name];
    }
    for (const auto& [window, counts] : names)
        for (const auto& [name, count] : counts) EXPECT_EQ(count, 1) << window << ": " << count << " controls named " << name;
    for (const std::string& window : windows) EXPECT_TRUE(seen.count(window)) << "no controls read in \"" << window << "\"";
}

TEST_F(AccessibilityTest, EveryControlOfEveryWindowHasANameAndARoleOfItsOwn) {
    ASSERT_TRUE(waitFor("Palette"));
    // The console's ten toolbar buttons speak their tool tips' words.
    for (const char* name : {"Exit", "Open File", "Show on Main Screen", "Add Text", "Help"}) {
        const auto button = find(name);
        ASSERT_TRUE(button) << name;
        EXPECT_EQ(button->role, "push button");
        EXPECT_EQ(button->actions.front(), "Press");
    }
    // A slider gives its value (and with it its range, read by the same interface).
    const auto mid = find("Mid Color Position", "slider");
    ASSERT_TRUE(mid && mid->role == "slider" && mid->hasValue);
    EXPECT_EQ(mid->value, 10);
    // The pattern options, which the console keeps exclusive itself, are still radio buttons.
    EXPECT_TRUE(find("Sphere", "radio button")) << "an option that is no radio button";
    const auto preview = find("Preview: ");
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->role, "image");

    expectEveryControlNamedOnce(session->tree(), {"Lumivane - Console", "Color"});

    // The rainbow options, by the keys: Tab to the rainbow box past the
    // toolbar and the three sliders, tick it, and the menu key.
    ASSERT_TRUE(session->waitForActive(QStringLiteral("Lumivane - Console")));
    ASSERT_TRUE(session->keys(QStringLiteral("Tab"), 14));
    ASSERT_TRUE(session->keys({"space", "Menu"}));
    ASSERT_TRUE(waitFor("Natural rainbow"));
    // With rainbow colours all through the pattern the picker has gone.
    expectEveryControlNamedOnce(session->tree(), {"Lumivane - Console", "Rainbow Colors"});

    // The picture window and the dialogs, opened by the screen reader's own presses.
    ASSERT_TRUE(session->reader({"press", "Show on Main Screen"})) << session->lastError().toStdString();
    ASSERT_TRUE(waitFor("Picture: "));
    const auto picture = find("Picture: ");
    EXPECT_TRUE(QString::fromStdString(picture->name).contains(QRegularExpression(QStringLiteral("\\d+ \u00D7 \\d+ pixels$"))))
        << picture->name;
    ASSERT_TRUE(session->reader({"press", "Add Text"})) << session->lastError().toStdString();
    ASSERT_TRUE(waitFor("Texts #1 of 8"));
    ASSERT_TRUE(session->reader({"press", "Add Borders"})) << session->lastError().toStdString();
    ASSERT_TRUE(waitFor("Color of the right border"));

    // The commands closed the rainbow options.
    expectEveryControlNamedOnce(session->tree(), {"Lumivane - Console", "Add Text", "Add Borders", ""});
}

TEST_F(AccessibilityTest, AColourBoxsNameFollowsItsColourThroughThePaletteKeysAndUndo) {
    ASSERT_TRUE(waitFor("Left/ Center colour: "));
    const std::string before = find("Left/ Center colour: ")->name;
    // What the program tells the bus, as a screen reader listens to it.
    QProcess listener;
    listener.setProcessEnvironment(session->environment());
    listener.start(QString::fromLatin1(ProgramSession::kPython),
                   {QStringLiteral(LUMIVANE_ATSPI_READER), "lumivane", "watch", "20"});
    ASSERT_TRUE(listener.waitForReadyRead(30000) && listener.readLine().trimmed() == "ready");
    // The screen reader's press is the Space key: the picker takes the keyboard.
    ASSERT_TRUE(session->reader({QStringLiteral("press"), QString::fromStdString(before)})) << session->lastError().toStdString();
    ASSERT_TRUE(session->waitForActive(QStringLiteral("Color")));
    ASSERT_TRUE(session->keys({"Right", "Down", "Return"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !find(before).has_value(); }, 15000)) << "the colour box kept its name";
    const std::string after = find("Left/ Center colour: ")->name;
    EXPECT_TRUE(QString::fromStdString(after).contains(
        QRegularExpression(QStringLiteral("^Left/ Center colour: red \\d+, green \\d+, blue \\d+$"))))
        << after;
    // The palette names the colour it took, in the same words.
    const auto palette = find("Palette: ", "color chooser");
    ASSERT_TRUE(palette);
    EXPECT_EQ(palette->name.substr(std::string("Palette: ").size()), after.substr(after.find(": ") + 2));

    // Undo takes the colour back, and the name with it.
    ASSERT_TRUE(session->keys({"ctrl+z"}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return find(before).has_value(); }, 15000)) << "still " << find("Left/ Center")->name;

    // Each change reached the bus as the control's new name, unasked.
    QString told;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            told += QString::fromUtf8(listener.readAll());
            return told.contains(QString::fromStdString(after) + QLatin1Char('\n')) &&
                   told.contains(QString::fromStdString(before) + QLatin1Char('\n'));
        },
        15000))
        << told.toStdString();
    listener.kill();
    listener.waitForFinished(5000);
}

}  // namespace
}  // namespace lumivane::test
