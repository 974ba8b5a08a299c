// lumivane-icons: a build step, not installed. Writes the program's icon as
// the PNG files of the desktop's icon theme:
//   lumivane-icons FOLDER NAME  →  FOLDER/<size>x<size>/apps/NAME.png
#include <QDir>
#include <QImage>
#include <QString>
#include <iostream>

#include "platform/AppIcon.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: lumivane-icons FOLDER NAME\n";
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (const int size : lumivane::kAppIconSizes) {
        const QString sizeFolder = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
        const QString file = sizeFolder + "/" + name + ".png";
        if (!QDir().mkpath(sizeFolder) || !lumivane::appIconImage(size).save(file, "PNG")) {
            std::cerr << "lumivane-icons: cannot write " << file.toStdString() << "\n";
            return 1;
        }
    }
    return 0;
}
