#pragma once
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>

#include "model/AppState.h"
#include "render/Surface.h"
#include "text/FontNameCache.h"
#include "text/TextDialogLayout.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace lumivane {

class RefusalHint;
class TextEditingHost;

// The font dialog ("Font and Color"): font name, size and the four styles
// of one text item, with a live sample. Shown beside the colour picker,
// which edits the same item's colour. OK writes into the text item selected
// at the time of the click; Cancel drops the choice.
class FontDialog : public QWidget {
    Q_OBJECT
public:
    // Where the screen's font names come from; asked once per program run.
    using FontReader = std::function<QStringList()>;
    static QStringList screenFonts();

    FontDialog(AppState& state, FontNameCache& fonts, TextEditingHost& host, QWidget* owner = nullptr,
               FontReader reader = &FontDialog::screenFonts);

    // Creates the dialog if it is closed (placed beside the console, its
    // font list filled), fills it for the selected text item and shows it,
    // modeless. An open dialog keeps its place and list and is only refilled.
    void openForSelectedItem(const ConsoleGeometry& console);
    // Closes the dialog; the next opening creates it afresh.
    void unload();

    // The sample's font as the dialog shows it now.
    const FontSpec& sampleFont() const { return sample_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void layOut();
    void setUp(const ConsoleGeometry& console);
    void fill();
    void nameChosen(int index);
    void keepNameStorable();
    void sizeChosen(int index);
    void styleClicked(int index);
    void showSample();
    void centreSample();
    void okClicked();
    QRect toPixels(const TwipRect& rect) const;

    AppState& state_;
    FontNameCache& fonts_;
    TextEditingHost& host_;
    FontReader reader_;
    FontDialogLayout layout_;
    bool loaded_ = false;
    FontSpec sample_;

    QGroupBox* settingsFrame_;
    QLabel* nameLabel_;
    QComboBox* names_;
    RefusalHint* nameHint_;
    QLabel* sizeLabel_;
    QComboBox* sizes_;
    QGroupBox* styleFrame_;
    std::array<QCheckBox*, 4> styles_{};
    QWidget* sampleBox_;
    QLabel* sampleText_;
    QPushButton* ok_;
    QPushButton* cancel_;
    QPushButton* help_;
};

}  // namespace lumivane
