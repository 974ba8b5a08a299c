// A design made with the keyboard alone, as a user without a mouse makes
// it: the program on a virtual screen with openbox, every step an xdotool
// key press. Tab walks the console in its reading order to a slider, a
// pattern behind the drawer and a colour box; the picker's palette takes a
// colour by its arrows and Enter; F6 comes back; the text dialog gets a
// text; Save File as, Export Picture and Set as Desktop Background run by
// their keys. The saved design holds every choice, and the exported picture
// and the desktop's are lumivane-render's pictures of it, pixel for pixel.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "app/ui/ProgramSession.h"
#include "design/DesignFile.h"
#include "model/AppState.h"

namespace lumivane::test {
namespace {

QImage rendered(const QString& design, QSize size, const QString& folder) {
    const QString out = folder + QStringLiteral("/rendered.png");
    QProcess render;
    render.start(QStringLiteral(LUMIVANE_RENDER_EXE),
                 {"--design", design, "--size", QStringLiteral("%1x%2").arg(size.width()).arg(size.height()), out});
    if (!render.waitForFinished(60000) || render.exitCode() != 0) return {};
    return QImage(out).convertToFormat(QImage::Format_RGB32);
}

TEST(KeyboardWalkTest, ADesignMadeByKeysAloneIsSavedExportedAndSetAsTheBackground) {
    ProgramSession session(false);
    ASSERT_EQ(session.failure(), "");
    ASSERT_TRUE(session.startProgram()) << session.programLog().toStdString();
    ASSERT_TRUE(session.waitForActive(QStringLiteral("Lumivane - Console")));
    const QString home = session.home();

    // The start-up design shows Crossing Pleats: its slant sliders take no
    // Tab. Past the ten toolbar buttons and the mid slider, the repetition
    // across; one step right makes two tiles.
    ASSERT_TRUE(session.keys(QStringLiteral("Tab"), 12));
    ASSERT_TRUE(session.keys({"Right"}));
    // The repetition down, the rainbow box, the preview, the drawer's two
    // arrows, then options 0 to 10: Vague Diamond, behind the drawer, which
    // opens for it.
    ASSERT_TRUE(session.keys(QStringLiteral("Tab"), 16));
    ASSERT_TRUE(session.keys({"space"}));
    // Past Diamond, the first colour box: Space hands the keyboard to the
    // picker's palette, whose mark goes two cells right and two down.
    ASSERT_TRUE(session.keys(QStringLiteral("Tab"), 2));
    ASSERT_TRUE(session.keys({"space"}));
    ASSERT_TRUE(session.waitForActive(QStringLiteral("Color")));
    ASSERT_TRUE(session.keys({"Right", "Right", "Down", "Down", "Return"}));
    // Back to the console, on the colour box; round past the other two to Add Text.
    ASSERT_TRUE(session.keys({"F6"}));
    ASSERT_TRUE(session.waitForActive(QStringLiteral("Lumivane - Console")));
    ASSERT_TRUE(session.keys(QStringLiteral("Tab"), 10));
    ASSERT_TRUE(session.keys({"space"}));
    ASSERT_TRUE(session.waitForActive(QStringLiteral("Add Text")));
    // The upper text, then Tab by Font, the lower box and its commands to OK.
    ASSERT_TRUE(session.keys({"H", "i"}));
    ASSERT_TRUE(session.keys(QStringLiteral("Tab"), 8));
    ASSERT_TRUE(session.keys({"space", "Escape"}));
    ASSERT_TRUE(session.waitForActive(QStringLiteral("Lumivane - Console")));

    // Save File as, without the bitmap.
    const QString design = home + QStringLiteral("/walk.lmv");
    ASSERT_TRUE(session.keys({"ctrl+s"}));
    ASSERT_TRUE(session.waitForActive(QStringLiteral(" Save As"))) << session.programLog().toStdString();
    ASSERT_TRUE(session.keys({"ctrl+a"}));
    ASSERT_TRUE(session.type(design));
    ASSERT_TRUE(session.keys({"Return"}));
    ASSERT_TRUE(session.waitForActive(QStringLiteral(" Save As Bitmap File?")));
    ASSERT_TRUE(session.keys({"Escape"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(design); }, 10000));

    AppState saved;
    ASSERT_TRUE(readData(saved, design.toStdString()));
    EXPECT_EQ(saved.design.repeatX, 2);
    EXPECT_EQ(saved.design.pattern, 10);
    EXPECT_NE(saved.design.colors[0], AppState{}.design.colors[0]);
    EXPECT_EQ(saved.design.textItems[0].text, "Hi");

    // Export Picture, its file named by the keys.
    const QString exported = home + QStringLiteral("/walk.png");
    ASSERT_TRUE(session.waitForActive(QStringLiteral("Lumivane - Console")));
    ASSERT_TRUE(session.keys({"ctrl+e"}));
    ASSERT_TRUE(session.waitForActive(QStringLiteral(" Export Picture")));
    ASSERT_TRUE(session.keys({"ctrl+a"}));
    ASSERT_TRUE(session.type(exported));
    ASSERT_TRUE(session.keys({"Return"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !QImage(exported).isNull(); }, 20000)) << session.programLog().toStdString();
    const QImage picture = QImage(exported).convertToFormat(QImage::Format_RGB32);
    const QImage expected = rendered(design, picture.size(), home);
    ASSERT_FALSE(expected.isNull());
    EXPECT_TRUE(picture == expected) << "the exported picture is not lumivane-render's";

    // Set as Desktop Background: the root window's picture on this desktop.
    ASSERT_TRUE(session.waitForActive(QStringLiteral("Lumivane - Console")));
    ASSERT_TRUE(session.keys({"ctrl+b"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return session.screen().rootPixmap("_XROOTPMAP_ID").has_value(); }, 20000))
        << session.programLog().toStdString();
    // The windows stand over the root: the picture handed to it is compared.
    const XSession::Monitor& screen = session.screen().monitors().front();
    const QDir pictures(home + QStringLiteral("/data/lumivane/backgrounds"));
    const QStringList names = pictures.entryList({QStringLiteral("*.png")}, QDir::Files);
    ASSERT_EQ(names.size(), 1) << names.join(' ').toStdString();
    const QImage background = QImage(pictures.filePath(names.front())).convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(background == rendered(design, {screen.width, screen.height}, home))
        << "the desktop's picture is not lumivane-render's";
    EXPECT_TRUE(session.programRunning());
}

}  // namespace
}  // namespace lumivane::test
