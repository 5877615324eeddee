// SPDX-License-Identifier: GPL-3.0-or-later
// Draws Ordano's pictures, those with text once in English and once in each translation's language
// (pictures/de/...), from the translations the program is built with. Regenerate them with
//   cmake --build <build> --target ordano_artwork && <build>/resources/ordano_artwork resources
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTranslator>
#include <cstdio>

#include "resources/artwork/IndexedImage.h"
#include "resources/artwork/Pictures.h"

namespace {

bool save(const QImage& image, const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    if (!image.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s  %d x %d\n", qPrintable(path), image.width(), image.height());
    return true;
}

// The background and the splash in the language of the translations installed now, into the directory.
bool saveTextPictures(const QDir& directory, const QString& language) {
    using namespace ordano::artwork;
    QStringList problems{CheckBackgroundLayout(), CheckSplashLayout()};
    problems.removeAll(QString());
    if (!problems.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(language), qPrintable(problems.join(QLatin1Char('\n'))));
        return false;
    }
    bool ok = true;
    for (const NamedPicture& picture : DrawTextPictures()) {
        ok &= save(picture.image, directory.filePath(picture.name));
    }
    return ok;
}

bool write(const QByteArray& data, const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size() || !file.flush()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s  scalable\n", qPrintable(path));
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-DIRECTORY\n", argv[0]);
        return 2;
    }
    using namespace ordano::artwork;
    const QDir out(QString::fromLocal8Bit(argv[1]));
    bool ok = saveTextPictures(out, QStringLiteral("en"));
    for (const QString& file : QDir(QStringLiteral(ORDANO_QM_DIR)).entryList({QStringLiteral("ordano_*.qm")})) {
        const QString language = file.mid(7, file.size() - 10);
        if (language == QLatin1String("en")) {
            continue;
        }
        QTranslator translation;
        if (!translation.load(QStringLiteral(ORDANO_QM_DIR "/") + file)) {
            std::fprintf(stderr, "cannot read the translation %s in %s\n", qPrintable(file), ORDANO_QM_DIR);
            return 1;
        }
        QCoreApplication::installTranslator(&translation);
        ok &= saveTextPictures(QDir(out.filePath(QStringLiteral("pictures/") + language)), language);
        QCoreApplication::removeTranslator(&translation);
    }
    // The sizes of the icon theme's application icons, which are the window's too, and the scalable one.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        ok &= save(DrawIcon(size), out.filePath(QStringLiteral("icons/hicolor/%1x%1/apps/ordano.png").arg(size)));
    }
    ok &= write(DrawIconSvg(), out.filePath(QStringLiteral("icons/hicolor/scalable/apps/ordano.svg")));
    return ok ? 0 : 1;
}
