// Export Picture's dialog on the real console: the sizes and the memory it
// refuses, and the format it takes from the typed name or the filter.
#include <QComboBox>
#include <QLineEdit>
#include <filesystem>

#include "export/ui/ExportDialog.h"
#include "platform/widgets/FileDialogIcons.h"
#include "support/TempFolder.h"
#include "ui/ProgramFixture.h"

namespace lumivane::test {
namespace {

namespace fs = std::filesystem;

// Fills in the dialog's fields, calls `accept` and looks at what comes out: a refusal that leaves
// the dialog open without a plan, or an accepted dialog whose plan holds the path, format and
// size. Messages and free memory go through hooks on the dialog, so the cases neither wait for a
// user nor depend on the machine. The dialog only makes the plan; the temporary folder gives it a
// place to name.
class ExportDialogTest : public ProgramTest {
protected:
    std::string path(const std::string& name) const { return temp.path(name); }
    std::size_t entries() const { return temp.entries(); }

    test::TempFolder temp{"lumivane-export"};
    const fs::path folder = temp.path();
};

TEST_F(ExportDialogTest, DialogRefusesSizesOutsideOneTo16384AndPicturesWithoutMemory) {
    struct Case {
        const char* width;
        const char* height;
        std::optional<std::uint64_t> free;
        const char* refusal;
    };
    const Case cases[] = {
        {"0", "240", std::nullopt, "width must be a whole number of pixels from 1 to 16384"},
        {"20000", "240", std::nullopt, "width must be a whole number of pixels from 1 to 16384"},
        {"320", "0", std::nullopt, "height must be a whole number of pixels from 1 to 16384"},
        {"320", "20000", std::nullopt, "height must be a whole number of pixels from 1 to 16384"},
        {"16384", "16384", std::uint64_t{1} << 30, "memory"},
    };
    for (const Case& c : cases) {
        // Declared before the dialog that is given it, so it is destroyed after the dialog.
        NameOnlyFileIcons icons;
        ExportDialog dialog(&console, {folder.string(), "picture.png", PictureFormat::Png, {320, 240}, {1920, 1080}},
                            icons);
        std::vector<std::string> refusals;
        dialog.refusalShown = [&](const QString& m) { refusals.push_back(m.toStdString()); };
        // Fixes the free memory for the case: 2^30 bytes are half of what 16384 x 16384 needs,
        // while an unknown amount leaves the sides as the only ground for refusal.
        dialog.freeMemory = [&c] { return c.free; };
        dialog.show();
        dialog.widthField()->setText(QString::fromLatin1(c.width));
        dialog.heightField()->setText(QString::fromLatin1(c.height));
        // A refused `accept` must return with the dialog still visible and no plan, so that the
        // user can correct the field and try again.
        dialog.accept();
        // Stops the test if there is no refusal, because the next line reads the first one.
        ASSERT_EQ(refusals.size(), 1u) << c.width << " x " << c.height;
        EXPECT_NE(refusals[0].find(c.refusal), std::string::npos) << refusals[0];
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_FALSE(dialog.plan());
    }
    EXPECT_EQ(entries(), 0u);
}

// The typed extension wins; a name without one takes the filter's, and
// choosing another filter changes the offered extension.
TEST_F(ExportDialogTest, DialogTakesTheFormatFromTheTypedExtensionElseFromTheFilter) {
    struct Case {
        // Null leaves the name field as the dialog filled it.
        const char* typed;
        bool chooseBmp;
        const char* name;
        PictureFormat format;
    };
    const Case cases[] = {
        {"sky", false, "sky.png", PictureFormat::Png},
        {"sky", true, "sky.bmp", PictureFormat::Bmp},
        {"sky.png", true, "sky.png", PictureFormat::Png},
        {"sky.BMP", false, "sky.BMP", PictureFormat::Bmp},
        {"sky.v2", true, "sky.v2.bmp", PictureFormat::Bmp},
        {nullptr, true, "picture.bmp", PictureFormat::Bmp},  // the offered name follows the filter
    };
    for (const Case& c : cases) {
        NameOnlyFileIcons icons;
        ExportDialog dialog(&console, {folder.string(), "picture.png", PictureFormat::Png, {320, 240}, {1920, 1080}},
                            icons);
        // None of these cases may be refused, so a message is itself a failure.
        dialog.refusalShown = [](const QString& m) { ADD_FAILURE() << m.toStdString(); };
        dialog.show();
        // The key press below needs a window that is really on the screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        if (c.chooseBmp) {
            // As the user picks it: the filter list takes the key.
            auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            ASSERT_NE(types, nullptr);
            types->setFocus();
            // One step down moves from the PNG filter to the BMP one; the check after it catches a
            // list in another order, which would make the cases test the wrong filter.
            QTest::keyClick(types, Qt::Key_Down);
            ASSERT_EQ(dialog.selectedNameFilter(), QStringLiteral("BMP Picture (*.bmp)"));
        }
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        // The name goes in after the filter was chosen, so the filter's change cannot rewrite it.
        // That is how "sky.png" under the BMP filter still ends as a PNG.
        if (c.typed) name->setText(QString::fromLatin1(c.typed));
        // Only the height is edited. The plan of 320 x 480 then shows that the offered width is
        // kept and does not follow the height.
        dialog.heightField()->setText(QStringLiteral("480"));
        dialog.accept();
        ASSERT_TRUE(dialog.plan()) << (c.typed ? c.typed : "offered");
        EXPECT_EQ(*dialog.plan(), (ExportPlan{{path(c.name), c.format}, {320, 480}}));
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
}

}  // namespace
}  // namespace lumivane::test
