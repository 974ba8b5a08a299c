#pragma once
#include <QWidget>
#include <array>

#include "model/AppState.h"
#include "text/TextDialogLayout.h"
#include "text/TextDialogValues.h"
#include "text/ui/RefusalHint.h"

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace lumivane {

class PictureBox;
class Slider;
class TextEditingHost;

// The text dialog ("Add Text"): the sixteen text items in eight pairs, one
// pair per tab of a strip it draws itself. Every edit goes into the design
// at once; OK puts the items onto the picture window, and the dialog stays
// open until Close.
class TextDialog : public QWidget {
    Q_OBJECT
public:
    TextDialog(AppState& state, TextDialogValues& values, TextEditingHost& host, QWidget* owner = nullptr);

    // Creates the dialog afresh beside the console and shows it, modeless:
    // tab "#1", its pair's texts and offset. An open dialog stays as it is.
    void open(const ConsoleGeometry& console);
    // Takes the dialog away for the console's minimising or a design being
    // opened; the open flag keeps its value.
    void unload() { hide(); }

    // Draws the strip with tab `selected` (1-based) raised.
    void drawTextTabs(int selected);
    // The strip's measures as last drawn.
    const TabStripGeometry& tabStrip() const { return tabStrip_; }
    // The tab strip's hint label, shown after a text box refused characters.
    QLabel* refusalHintLabel() const { return hint_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void layOut();
    void setUp(const ConsoleGeometry& console);
    void tabClicked();
    void selectPair(int pair);
    void boxChanged(int k);
    void boxClicked(int k);
    void fontClicked(int k);
    void copyToLower(LowerTextPlacement placement);
    void undoClicked();
    void closeClicked();
    void showBoxText(int k, const std::string& itemText);
    QRect toPixels(const TwipRect& rect) const;

    AppState& state_;
    TextDialogValues& values_;
    TextEditingHost& host_;
    TextDialogLayout layout_;
    bool loadingBox_ = false;
    TabStripGeometry tabStrip_;

    PictureBox* tabBase_;
    QGroupBox* textFrame_;
    std::array<QPlainTextEdit*, 2> texts_{};
    std::array<QPushButton*, 2> fonts_{};
    QGroupBox* lowerFrame_;
    QPushButton* undo_;
    QPushButton* highlight_;
    QPushButton* shadow_;
    QLabel* offsetLabel_;
    Slider* gap_;
    QPushButton* ok_;
    QPushButton* close_;
    QPushButton* help_;
    RefusalHint* hint_;
};

}  // namespace lumivane
