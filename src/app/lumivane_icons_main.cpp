// lumivane-icons: a build step, not installed. Writes the program's icon and
// the design file's icon as the PNG files of the desktop's icon theme:
//   lumivane-icons FOLDER NAME  →  FOLDER/<size>x<size>/apps/NAME.png
//                                  FOLDER/<size>x<size>/mimetypes/application-x-lumivane-design.png
#include <QDir>
#include <QImage>
#include <QString>
#include <iostream>

#include "platform/AppIcon.h"
#include "platform/DesignFileIcon.h"

namespace {

bool writeIcon(const QImage& image, const QString& folder, const QString& name) {
    const QString file = folder + "/" + name + ".png";
    if (QDir().mkpath(folder) && image.save(file, "PNG")) return true;
    std::cerr << "lumivane-icons: cannot write " << file.toStdString() << "\n";
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: lumivane-icons FOLDER NAME\n";
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (const int size : lumivane::kAppIconSizes) {
        const QString sizeFolder = QStringLiteral("%1/%2x%2").arg(folder).arg(size);
        if (!writeIcon(lumivane::appIconImage(size), sizeFolder + "/apps", name) ||
            !writeIcon(lumivane::designFileIconImage(size), sizeFolder + "/mimetypes",
                       QString::fromLatin1(lumivane::kDesignFileIconName)))
            return 1;
    }
    return 0;
}
