#include "platform/ImageFile.h"

#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

#include "platform/PixelView.h"
#include "raster/BmpWriter.h"
#include "raster/PngWriter.h"

namespace lumivane {
namespace {

// What a new file would get: read and write for all, less the process's umask.
QFileDevice::Permissions newFilePermissions() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const mode_t mode = 0666 & ~mask;
    QFileDevice::Permissions p;
    if (mode & S_IRUSR) p |= QFileDevice::ReadOwner | QFileDevice::ReadUser;
    if (mode & S_IWUSR) p |= QFileDevice::WriteOwner | QFileDevice::WriteUser;
    if (mode & S_IRGRP) p |= QFileDevice::ReadGroup;
    if (mode & S_IWGRP) p |= QFileDevice::WriteGroup;
    if (mode & S_IROTH) p |= QFileDevice::ReadOther;
    if (mode & S_IWOTH) p |= QFileDevice::WriteOther;
    return p;
}

bool encode(const QImage& image, QIODevice& file, const char* format, unsigned threads) {
    const QByteArray name = QByteArray(format).toUpper();
    const auto view = pixelViewOf(image);
    const ByteSink sink = [&file](const unsigned char* bytes, std::size_t count) {
        return file.write(reinterpret_cast<const char*>(bytes), static_cast<qint64>(count)) ==
               static_cast<qint64>(count);
    };
    if (name == "BMP" && view && canWriteBmp24(*view)) return writeBmp24(*view, sink);
    if (name == "PNG" && view) return writePng(*view, sink, {.threads = threads});
    // RGB888 makes the bitmap writer store three bytes a pixel.
    return image.convertToFormat(QImage::Format_RGB888).save(&file, format);
}

}  // namespace

std::optional<std::string> saveImageFile(const QImage& image, const std::string& path, const char* format,
                                         unsigned threads) {
    const QString target = QString::fromStdString(path);
    const QFileInfo info(target);
    // Beside the target, so the rename below stays within one file system.
    QTemporaryFile file(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    if (!file.open()) return file.errorString().toStdString();
    if (!encode(image, file, format, threads)) return "the image could not be written as " + std::string(format);
    file.close();
    if (file.error() != QFileDevice::NoError) return file.errorString().toStdString();
    file.setPermissions(info.exists() ? info.permissions() : newFilePermissions());
    // The picture replaces the earlier file in one step; until then the earlier one stays whole.
    if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(target).constData()) != 0)
        return std::strerror(errno);
    file.setAutoRemove(false);
    return std::nullopt;
}

}  // namespace lumivane
