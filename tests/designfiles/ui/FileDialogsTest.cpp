// The file dialogs list a folder without opening any listed file: a file's
// read may never return (a pipe, a device, /proc/kmsg), and the dialog must
// not stop the program.
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <set>
#include <string>

#include "designfiles/ui/FileDialogs.h"

namespace lumivane {
namespace {

// The names of files in the watched folder that were opened since the last call.
std::set<std::string> openedSince(int watch) {
    std::set<std::string> names;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(watch, buffer, sizeof buffer);
        if (got <= 0) break;
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if ((event->mask & IN_OPEN) && event->len > 0) names.insert(event->name);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    return names;
}

TEST(FileDialogs, ListingAFolderOpensNoListedFile) {
    // A listing that blocks must fail the test, not hang it.
    ::alarm(60);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const auto write = [&](const char* name, const QByteArray& bytes) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    // Without a known extension, only the content would tell what these are.
    write("picture", QByteArray("\x89PNG\r\n\x1a\n", 8));
    write("script", "#!/bin/sh\n");
    write("sky.lmv", QByteArray(674, '\0'));
    ASSERT_EQ(::mkfifo(folder.filePath(QStringLiteral("pipe")).toLocal8Bit().constData(), 0600), 0);
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("sub")));

    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, folder.path().toLocal8Bit().constData(), IN_OPEN), 0);

    for (const bool save : {false, true}) {
        SCOPED_TRACE(save ? "Save" : "Open");
        NameOnlyFileIcons icons;
        const auto dialog = makeFileDialog(nullptr, {save, save ? " Save As" : " Open", folder.path().toStdString(), "", ""},
                                           icons);
        dialog->selectNameFilter(QStringLiteral("All Files (*)"));
        dialog->setViewMode(QFileDialog::Detail);
        auto* model = dialog->findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr);
        dialog->show();
        const QModelIndex root = model->index(folder.path());
        // The three files and the folder at least; the pipe as the dialog's filter decides.
        for (int waited = 0; model->rowCount(root) < 4 && waited < 10000; waited += 50) QTest::qWait(50);
        ASSERT_GE(model->rowCount(root), 4);
        // Every row's icon and type, as the detail view shows them, once the
        // listing's own lookups have had time to run.
        QTest::qWait(300);
        QStringList types;
        for (int row = 0; row < model->rowCount(root); ++row) {
            model->data(model->index(row, 0, root), Qt::DecorationRole);
            types.append(model->data(model->index(row, 2, root)).toString());
        }
        EXPECT_EQ(types.count(QString()), 0) << types.join(QStringLiteral(", ")).toStdString();
        dialog->reject();
    }
    EXPECT_EQ(openedSince(watch), std::set<std::string>{});
    ::close(watch);
    ::alarm(0);
}

}  // namespace
}  // namespace lumivane
