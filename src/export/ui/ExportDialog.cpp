/*
 * Extends Qt's save dialog with a picture size and two buttons, and turns what the user entered
 * into an ExportPlan. The constructor fills the fields from the request; accept() passes the name,
 * filter and typed size to planExport and closes only on a plan that holds. The background button
 * leaves by reject() with a flag set, so runExportDialog has three outcomes to tell apart.
 * Decisions about names, formats and sizes are left to the functions of ExportPlan.
 */
#include "export/ui/ExportDialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "platform/FreeMemory.h"
#include "platform/widgets/FileDialogIcons.h"
#include "platform/widgets/MessageBox.h"

namespace lumivane {
namespace {

QLineEdit* sideField(QWidget* parent, const char* name, int side) {
    auto* field = new QLineEdit(QString::number(side), parent);
    field->setObjectName(QString::fromLatin1(name));
    // Digits only; the core tells which numbers make a picture.
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,6}")), field));
    // Six characters at most, and none is allowed too: an empty field is refused by planExport
    // when the dialog is accepted, not while typing.
    field->setMaxLength(6);
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
    return field;
}

}  // namespace

ExportDialog::ExportDialog(QWidget* parent, const ExportDialogRequest& request, NameOnlyFileIcons& icons)
    : QFileDialog(parent, QStringLiteral(" Export Picture"), QCoreApplication::applicationDirPath()),
      refusalShown([this](const QString& message) { showStopMessage(this, message); }),
      freeMemory(&freeMemoryBytes) {
    setObjectName(QStringLiteral("frmExport"));
    // The dialog is constructed in the program's folder, and the request's folder is listed only
    // here, together with the name-only icons.
    listWithNameOnlyIcons(*this, icons, QString::fromStdString(request.folder));
    QStringList filters;
    for (const ExportFilter& filter : kExportFilters) filters.append(QString::fromLatin1(filter.name));
    setNameFilters(filters);
    selectNameFilter(QString::fromLatin1(exportFilter(request.format).name));
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    // The core adds the extension: a name with another one keeps it too.
    setDefaultSuffix(QString());
    // Follows the suffix setting, so the offered name goes in as it is, with the extension
    // offeredExportName or the caller gave it.
    selectFile(QString::fromStdString(request.fileName));

    // The size row under the file type, in the grid of Qt's own dialog.
    auto* sizeRow = new QWidget(this);
    auto* row = new QHBoxLayout(sizeRow);
    row->setContentsMargins(0, 0, 0, 0);
    width_ = sideField(sizeRow, "txtWidth", request.size.width);
    height_ = sideField(sizeRow, "txtHeight", request.size.height);
    screenSize_ = new QPushButton(QStringLiteral("Screen size"), sizeRow);
    screenSize_->setObjectName(QStringLiteral("cmdScreenSize"));
    // A button in a dialog is auto-default unless told otherwise: with the focus on it, Enter
    // would press it in place of the dialog's save button.
    screenSize_->setAutoDefault(false);
    screenSize_->setToolTip(QStringLiteral("The screen's own resolution: %1 x %2 pixels")
                                .arg(request.screen.width)
                                .arg(request.screen.height));
    // Beside the size a desktop background takes, the command that makes one of each screen's own.
    setBackground_ = new QPushButton(QStringLiteral("Set as &Desktop Background"), sizeRow);
    setBackground_->setObjectName(QStringLiteral("cmdSetBackground"));
    setBackground_->setAutoDefault(false);
    setBackground_->setToolTip(QStringLiteral("The design as the desktop background, a picture for each screen "
                                              "at its own pixels (%1)")
                                   .arg(QString::fromStdString(request.backgroundKeys)));
    auto* times = new QLabel(QStringLiteral("x"), sizeRow);
    row->addWidget(width_);
    row->addWidget(times);
    row->addWidget(height_);
    row->addWidget(new QLabel(QStringLiteral("pixels"), sizeRow));
    row->addSpacing(12);
    row->addWidget(screenSize_);
    row->addWidget(setBackground_);
    row->addStretch(1);
    auto* caption = new QLabel(QStringLiteral("Picture si&ze:"), this);
    // Makes the caption's Alt+Z put the focus in the width field.
    caption->setBuddy(width_);
    if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
        // Read once, before anything is added: the caption makes the grid a row longer, and a
        // second rowCount() would put the size fields one row below it.
        const int at = grid->rowCount();
        grid->addWidget(caption, at, 0);
        grid->addWidget(sizeRow, at, 1);
    } else if (layout()) {
        // Without a grid, the caption and the fields simply follow whatever the layout already
        // holds.
        layout()->addWidget(caption);
        layout()->addWidget(sizeRow);
    }

    // Copied because the button's handler runs after the constructor has returned, when the
    // request it refers to may be gone.
    const PictureSizePixels screen = request.screen;
    connect(screenSize_, &QPushButton::clicked, this, [this, screen] {
        width_->setText(QString::number(screen.width));
        height_->setText(QString::number(screen.height));
    });
    connect(setBackground_, &QPushButton::clicked, this, [this] {
        // Set before reject(), which ends exec() just as Cancel does; this flag is the one thing
        // that tells the two apart.
        backgroundChosen_ = true;
        reject();
    });
    connect(this, &QFileDialog::filterSelected, this, &ExportDialog::filterChosen);
}

// Keeps the typed name in step with the filter: "sky.png" becomes "sky.bmp" when BMP is picked,
// while "sky" stays as it is and gains its extension in accept(). The name field belongs to Qt's
// dialog and is found by its object name; if it is not found, the name is left alone.
void ExportDialog::filterChosen(const QString& filter) {
    auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!name) return;
    const std::string typed = name->text().toStdString();
    const std::string renamed = nameForFilter(typed, formatOfFilter(filter.toStdString()));
    // Setting equal text would still move the cursor to the end, so an unchanged name is not
    // written back.
    if (renamed != typed) name->setText(QString::fromStdString(renamed));
}

void ExportDialog::accept() {
    const QStringList chosen = selectedFiles();
    // A folder's name opens the folder, as in every save dialog.
    if (chosen.isEmpty() || QFileInfo(chosen.constFirst()).isDir()) {
        QFileDialog::accept();
        return;
    }
    // The free memory is asked for anew at each attempt, so a retry after a refusal is judged by
    // the present figure. An empty freeMemory function gives nullopt, which skips the memory
    // check.
    const Result<ExportPlan> plan =
        planExport(QDir::cleanPath(chosen.constFirst()).toStdString(), formatOfFilter(selectedNameFilter().toStdString()),
                   width_->text().toStdString(), height_->text().toStdString(),
                   freeMemory ? freeMemory() : std::nullopt);
    if (!plan) {
        if (refusalShown) refusalShown(QString::fromStdString(plan.failure().reason));
        return;
    }
    // Stored before QFileDialog::accept(), which may still keep the dialog open when the user
    // declines to replace a file. A stored plan therefore does not mean an accepted dialog; the
    // result of exec() does.
    plan_ = *plan;
    // The name as it will be written, so that the question before replacing
    // a file asks about that one.
    const QString target = QString::fromStdString(plan_->target.path);
    // "/a/sky" with the PNG filter has the target "/a/sky.png", so the dialog's selection is
    // changed to that; "/a/sky.png" already matches and is left.
    if (QDir::cleanPath(chosen.constFirst()) != target) selectFile(target);
    QFileDialog::accept();
}

ExportDialogAnswer runExportDialog(QWidget* parent, const ExportDialogRequest& request) {
    // Must outlive the dialog, so it is declared first and destroyed last.
    NameOnlyFileIcons icons;
    ExportDialog dialog(parent, request, icons);
    // Returns no plan here, even if an earlier attempt stored one before the user cancelled.
    if (dialog.exec() != QDialog::Accepted) return {std::nullopt, dialog.backgroundChosen()};
    return {dialog.plan(), false};
}

}  // namespace lumivane
