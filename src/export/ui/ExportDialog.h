#pragma once
#include <QFileDialog>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "export/ExportPlan.h"

class QLineEdit;
class QPushButton;

namespace lumivane {

class NameOnlyFileIcons;

// What Export Picture's dialog shows when it opens.
struct ExportDialogRequest {
    std::string folder;         // listed first
    std::string fileName;       // offered as the name
    PictureFormat format = PictureFormat::Png;  // the filter chosen first
    PictureSizePixels size;     // offered as the width and height
    PictureSizePixels screen;   // what "Screen size" fills in
    std::string backgroundKeys;  // Set as Desktop Background's keys, named in its button's tip
};

// Export Picture's dialog: Qt's own save dialog with a PNG and a BMP filter
// and, under them, the picture's width and height, a "Screen size" button
// and a "Set as Desktop Background" button, which closes the dialog for
// that command. OK asks the core for a plan: a size it refuses is told and
// the dialog stays open; a name is given the filter's extension when it has
// none of the two, and a file that exists is replaced only when the user
// says so.
class ExportDialog : public QFileDialog {
    Q_OBJECT
public:
    // Lists files with `icons`, which must outlive the dialog.
    ExportDialog(QWidget* parent, const ExportDialogRequest& request, NameOnlyFileIcons& icons);

    // The plan of the accepted dialog.
    const std::optional<ExportPlan>& plan() const { return plan_; }

    QLineEdit* widthField() const { return width_; }
    QLineEdit* heightField() const { return height_; }
    QPushButton* screenSizeButton() const { return screenSize_; }
    QPushButton* setBackgroundButton() const { return setBackground_; }
    // The dialog was closed by "Set as Desktop Background".
    bool backgroundChosen() const { return backgroundChosen_; }

    // Where a refusal is told: the program's message box unless a test says otherwise.
    std::function<void(const QString& message)> refusalShown;
    // The memory free for the picture: the system's estimate unless a test says otherwise.
    std::function<std::optional<std::uint64_t>()> freeMemory;

    void accept() override;

private:
    void filterChosen(const QString& filter);

    QLineEdit* width_ = nullptr;
    QLineEdit* height_ = nullptr;
    QPushButton* screenSize_ = nullptr;
    QPushButton* setBackground_ = nullptr;
    std::optional<ExportPlan> plan_;
    bool backgroundChosen_ = false;
};

// How the dialog closed: with a plan, with "Set as Desktop Background", or
// cancelled (neither).
struct ExportDialogAnswer {
    std::optional<ExportPlan> plan;
    bool setBackground = false;
};

// Shows the dialog and returns how it closed.
ExportDialogAnswer runExportDialog(QWidget* parent, const ExportDialogRequest& request);

}  // namespace lumivane
