// SPDX-License-Identifier: GPL-3.0-or-later
// The committed pictures: their kind, sizes and that the artwork tool draws them again.
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTest>
#include <QXmlStreamReader>
#include <QtEndian>

#include "resources/artwork/Pictures.h"
#include "ui/DesignPlaces.h"
#include "ui/Translations.h"

namespace {

// Where the pictures with text are kept for each language, English first.
QList<std::pair<QString, QString>> textPictureDirectories() {
    // English keeps its pictures in the resource root, each other language in a subdirectory of
    // its own. Every path starts with ":/ordano/" and ends in a slash: the data slots cut that
    // prefix off by its length, and the tests append file names directly.
    QList<std::pair<QString, QString>> directories{{QStringLiteral("en"), QStringLiteral(":/ordano/")}};
    for (const QString& language : ordano::TranslatedLanguages()) {
        directories.append({language, QStringLiteral(":/ordano/pictures/%1/").arg(language)});
    }
    return directories;
}

}  // namespace

// Qt Test runs a slot whose name ends in _data first and then its namesake once for each row added
// there, with QFETCH reading the columns by name. A slot without such a partner runs once.
class ArtworkTest : public QObject {
    Q_OBJECT
private slots:
    void picturesHaveTheirSizes_data();
    void picturesHaveTheirSizes();
    void bitmapsAreIndexedWith256Colours_data();
    void bitmapsAreIndexedWith256Colours();
    void backgroundFramesEveryControl_data();
    void backgroundFramesEveryControl();
    void framesAreEvenAtEveryScale_data();
    void framesAreEvenAtEveryScale();
    void themeIconsHaveTheirSizes_data();
    void themeIconsHaveTheirSizes();
    void scalableIconIsPlainShapesOnTheDesignGrid();
    void textPicturesAreDrawnFromTheTranslations_data();
    void textPicturesAreDrawnFromTheTranslations();
};

void ArtworkTest::picturesHaveTheirSizes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    for (const auto& [language, directory] : textPictureDirectories()) {
        // The cut leaves an empty string for English, so its row reads "background.bmp"; for a
        // language xx it reads "pictures/xx/background.bmp". The test puts the prefix back on.
        const QString name = directory.mid(QStringLiteral(":/ordano/").size());
        QTest::addRow("%s background", qPrintable(language)) << name + "background.bmp" << QSize(631, 447);
        QTest::addRow("%s background, drawn at twice the resolution", qPrintable(language))
            << name + "background@2x.bmp" << QSize(1262, 894);
        QTest::addRow("%s splash", qPrintable(language)) << name + "splash.bmp" << QSize(300, 200);
        QTest::addRow("%s splash, drawn at twice the resolution", qPrintable(language))
            << name + "splash@2x.bmp" << QSize(600, 400);
    }
}

void ArtworkTest::picturesHaveTheirSizes() {
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QImage image(QStringLiteral(":/ordano/") + name);
    // A picture that is missing or cannot be read gives a null image, so this check names the file
    // before a size comparison could only report a wrong size.
    QVERIFY2(!image.isNull(), qPrintable(name));
    QCOMPARE(image.size(), size);
}

void ArtworkTest::bitmapsAreIndexedWith256Colours_data() {
    QTest::addColumn<QString>("name");
    for (const auto& [language, directory] : textPictureDirectories()) {
        for (const char* name : {"background.bmp", "background@2x.bmp", "splash.bmp", "splash@2x.bmp"}) {
            QTest::addRow("%s %s", qPrintable(language), name)
                << directory.mid(QStringLiteral(":/ordano/").size()) + name;
        }
    }
}

// Read from the header: Qt reads a 4-bit bitmap as an 8-bit image too.
void ArtworkTest::bitmapsAreIndexedWith256Colours() {
    QFETCH(QString, name);
    QFile file(QStringLiteral(":/ordano/") + name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A bitmap starts with a 14-byte file header and the 40-byte info header that follows it, 54
    // bytes in all. The offsets below count from the start of the file, so info header field n is
    // at 14 + n.
    const QByteArray header = file.read(54);
    // Has to come before the reads at fixed offsets, which would run past the end of a shorter
    // array.
    QCOMPARE(header.size(), 54);
    QCOMPARE(header.left(2), QByteArray("BM"));
    QCOMPARE(qFromLittleEndian<quint32>(header.constData() + 14), 40u);  // BITMAPINFOHEADER
    // Bits per pixel, at 14 + 14 = 28. Eight bits give the 2^8 = 256 colours.
    QCOMPARE(qFromLittleEndian<quint16>(header.constData() + 28), quint16(8));
    QCOMPARE(qFromLittleEndian<quint32>(header.constData() + 30), 0u);  // not compressed
    const quint32 used = qFromLittleEndian<quint32>(header.constData() + 46);
    // In this header a colour count of 0 stands for the full palette of the bit depth, so at 8
    // bits both 0 and 256 mean 256 colours.
    QVERIFY(used == 0 || used == 256);
    QCOMPARE(QImage(file.fileName()).format(), QImage::Format_Indexed8);
}

void ArtworkTest::backgroundFramesEveryControl_data() {
    QTest::addColumn<QRect>("control");
    for (const ordano::design::Control& control : ordano::design::kMainWindow) {
        // Controls of the Picture kind get no row, here as in framesAreEvenAtEveryScale: only the
        // other kinds are expected to have a frame.
        if (control.kind != ordano::design::Kind::Picture) {
            // The name is a pointer with a length. Copying it into a QByteArray adds the
            // terminating null that newRow needs.
            QTest::newRow(QByteArray(control.name.data(), static_cast<qsizetype>(control.name.size())).constData())
                << ordano::DesignRect(control);
        }
    }
}

// Nothing drawn lies where a control will cover it, and each has its sunken edge: darker left, lighter right.
void ArtworkTest::backgroundFramesEveryControl() {
    QFETCH(QRect, control);
    for (const auto& [language, directory] : textPictureDirectories()) {
        for (const int scale : {1, 2}) {
            // In RGB32 every pixel reads as opaque, so it can be compared directly with a qRgb
            // value.
            const QImage background = QImage(directory + (scale == 1 ? "background.bmp" : "background@2x.bmp"))
                                          .convertToFormat(QImage::Format_RGB32);
            // Position and size are both scaled: a control at 10,20 of 100x30 covers 200x60 from
            // 20,40 in the larger picture. QRect's right and bottom are the last pixels inside,
            // hence the inclusive loops.
            const QRect area(control.topLeft() * scale, control.size() * scale);
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    if (background.pixel(x, y) != qRgb(128, 128, 128)) {
                        QFAIL(qPrintable(QStringLiteral("%1, scale %2: pixel %3,%4 is not the base grey")
                                             .arg(language)
                                             .arg(scale)
                                             .arg(x)
                                             .arg(y)));
                    }
                }
            }
            // The edges are sampled on one line only, at half the control's height.
            const int middle = area.center().y();
            // The sunken edge is two logical pixels wide, so two steps are taken at scale 1 and
            // four at scale 2. Step 1 is the first pixel outside the control. Both comparisons are
            // strict, so a side left in the base grey of 128 fails.
            for (int step = 1; step <= 2 * scale; ++step) {
                QVERIFY(qGray(background.pixel(area.left() - step, middle)) < 128);
                QVERIFY(qGray(background.pixel(area.right() + step, middle)) > 128);
            }
        }
    }
}

void ArtworkTest::framesAreEvenAtEveryScale_data() {
    QTest::addColumn<qreal>("scale");
    // The whole scales are the easy cases; 1.25 and 1.5 put edges between device pixels, where
    // rounding decides how wide a ring comes out.
    for (const qreal scale : {1.0, 1.25, 1.5, 2.0}) {
        QTest::addRow("%g", scale) << scale;
    }
}

// Drawn for the screen's scale, each ring of each frame is as wide on every side, in whole device pixels: no
// stroke one pixel here and two there. A side a control shares with its neighbour has no frame.
void ArtworkTest::framesAreEvenAtEveryScale() {
    QFETCH(qreal, scale);
    const QImage background = ordano::artwork::DrawBackground(scale).convertToFormat(QImage::Format_RGB32);
    // At 1.25 the size is 788.75 by 558.75, rounded to 789x559.
    QCOMPARE(background.size(), QSize(qRound(631 * scale), qRound(447 * scale)));
    // The width expected of one ring in device pixels: 1 at scales 1 and 1.25, 2 at 1.5 and 2. A
    // frame is two rings, so it reaches 2 * ring out from the control.
    const int ring = std::max(1, qRound(scale));
    const QRgb base = qRgb(128, 128, 128);
    // Edges are rounded, never widths. At 1.25 a logical span from 2 to 4 covers device pixels 3
    // up to 5, two of them, while its width of 2.5 rounded alone would give three.
    const auto device = [scale](int logical) { return qRound(logical * scale); };
    // From the control's edge outwards: how many pixels of the inner ring's colour, then of the outer ring's.
    const auto rings = [&background](QPoint from, QPoint step, QRgb inner, QRgb outer) {
        QPoint at = from;
        const auto count = [&](QRgb colour) {
            int length = 0;
            // The bounds test comes first, so a walk that reaches the picture's border ends there
            // instead of reading outside it. The match is exact: a blended pixel ends the count.
            for (; background.rect().contains(at) && background.pixel(at) == colour; at += step) {
                ++length;
            }
            return length;
        };
        // Both counts move the same point, so the inner ring must be counted first: that leaves
        // the point on the first pixel of the outer one. The result is 0,0 when the pixel beside
        // the control has neither colour.
        const int innerWidth = count(inner);
        return std::pair{innerWidth, count(outer)};
    };
    const QRgb darkInner = qRgb(40, 40, 40);
    const QRgb darkOuter = qRgb(80, 80, 80);
    const QRgb lightInner = qRgb(168, 168, 168);
    const QRgb lightOuter = qRgb(224, 224, 224);
    // The device pixels each framed control covers.
    std::vector<QRect> framed;
    // Gathered completely before any side is judged, since a control's frame can be crossed by one
    // that comes earlier or later in the design.
    for (const ordano::design::Control& control : ordano::design::kMainWindow) {
        const QRect rect = ordano::DesignRect(control);
        if (control.kind != ordano::design::Kind::Picture) {
            // A QRect made of two corners includes both, so one is taken off the far edges.
            framed.emplace_back(QPoint(device(rect.left()), device(rect.top())),
                                QPoint(device(rect.left() + rect.width()) - 1, device(rect.top() + rect.height()) - 1));
        }
    }
    // Faults are collected over all controls, so that one run lists every uneven side of this
    // scale.
    QStringList uneven;
    for (const ordano::design::Control& control : ordano::design::kMainWindow) {
        if (control.kind == ordano::design::Kind::Picture) {
            continue;
        }
        const QRect logical = ordano::DesignRect(control);
        const int left = device(logical.left());
        const int top = device(logical.top());
        // Right and bottom are one past the last pixel covered. The outward walks therefore start
        // at right and bottom themselves, but at left - 1 and top - 1.
        const int right = device(logical.left() + logical.width());
        const int bottom = device(logical.top() + logical.height());
        const int middleX = (left + right) / 2;
        const int middleY = (top + bottom) / 2;
        QCOMPARE(background.pixel(middleX, middleY), base);
        const std::pair<int, int> sides[] = {
            rings({left - 1, middleY}, {-1, 0}, darkInner, darkOuter),
            rings({right, middleY}, {1, 0}, lightInner, lightOuter),
            rings({middleX, top - 1}, {0, -1}, darkInner, darkOuter),
            rings({middleX, bottom}, {0, 1}, lightInner, lightOuter),
        };
        const char* names[] = {"left", "right", "above", "below"};
        // The strip where both rings of each side should lie, at the point sampled. With a ring of
        // 2 the left strip is four pixels, from left - 4 to left - 1.
        const QRect bands[] = {QRect(left - 2 * ring, middleY, 2 * ring, 1), QRect(right, middleY, 2 * ring, 1),
                               QRect(middleX, top - 2 * ring, 1, 2 * ring), QRect(middleX, bottom, 1, 2 * ring)};
        for (std::size_t side = 0; side < 4; ++side) {
            // Where another control's frame meets this one, the one drawn later lies over it.
            const bool crossed = std::any_of(std::begin(framed), std::end(framed), [&](const QRect& other) {
                // The control itself is told apart by its rectangle. Growing another control by 2
                // * ring gives the area it takes up with its frame; if that touches the strip, the
                // widths counted there prove nothing.
                return other != QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)) &&
                       other.adjusted(-2 * ring, -2 * ring, 2 * ring, 2 * ring).intersects(bands[side]);
            });
            // Zero widths alone are not enough to call a side shared, because a frame in a wrong
            // colour gives them too. The strip must also show the base grey at its centre.
            const bool shared = sides[side] == std::pair{0, 0} && background.pixel(bands[side].center()) == base;
            if (!shared && !crossed && sides[side] != std::pair{ring, ring}) {
                uneven << QStringLiteral("%1 %2: rings of %3 and %4 pixels, not %5")
                              .arg(QLatin1String(control.name.data(), static_cast<qsizetype>(control.name.size())),
                                   QLatin1String(names[side]))
                              .arg(sides[side].first)
                              .arg(sides[side].second)
                              .arg(ring);
            }
        }
    }
    QVERIFY2(uneven.isEmpty(), qPrintable(uneven.join(QLatin1Char('\n'))));
}

void ArtworkTest::themeIconsHaveTheirSizes_data() {
    QTest::addColumn<int>("size");
    // One row for each size directory of the icon theme that holds a PNG.
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QTest::addRow("%dx%d", size, size) << size;
    }
}

void ArtworkTest::themeIconsHaveTheirSizes() {
    QFETCH(int, size);
    // The directory is a string literal set by the build and joined to the rest at compile time. A
    // single arg replaces both %1, so 16 gives "16x16".
    const QImage icon(QStringLiteral(ORDANO_ICON_THEME_DIR "/%1x%1/apps/ordano.png").arg(size));
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.size(), QSize(size, size));
    QVERIFY(icon.hasAlphaChannel());
    QCOMPARE(qAlpha(icon.pixel(0, size - 1)), 0);  // the corner beside the sheets stays clear
}

// Paths only, so that the icon looks the same whatever fonts the desktop has.
void ArtworkTest::scalableIconIsPlainShapesOnTheDesignGrid() {
    QFile file(QStringLiteral(ORDANO_ICON_THEME_DIR "/scalable/apps/ordano.svg"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader svg(&file);
    // The first call enters the root element. Each later call gives the next child, and false once
    // the root ends.
    QVERIFY(svg.readNextStartElement());
    QCOMPARE(svg.name(), QStringLiteral("svg"));
    QCOMPARE(svg.attributes().value("viewBox"), QStringLiteral("0 0 32 32"));
    int paths = 0;
    while (svg.readNextStartElement()) {
        QCOMPARE(svg.name(), QStringLiteral("path"));
        QVERIFY(!svg.attributes().value("d").isEmpty());
        ++paths;
        // Reads to the end of this path. Without it the next readNextStartElement would meet the
        // path's own end, return false and stop the loop after one path.
        svg.skipCurrentElement();
    }
    // The loop also ends on malformed XML, so only this tells a broken file from a finished one.
    QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));
    // A file with no children passes the loop without a single check.
    QVERIFY(paths > 0);
}

void ArtworkTest::textPicturesAreDrawnFromTheTranslations_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("directory");
    for (const auto& [language, directory] : textPictureDirectories()) {
        QTest::newRow(qPrintable(language)) << language << directory;
    }
}

// The pictures kept are those the artwork draws of the translations now, byte for byte, and every text fits.
void ArtworkTest::textPicturesAreDrawnFromTheTranslations() {
    QFETCH(QString, language);
    QFETCH(QString, directory);
    const ordano::Translations translations{QLocale(language)};
    // English is the language of the source texts, so it alone is expected to report no
    // translation.
    QCOMPARE(translations.translated(), language != QLatin1String("en"));
    // Both layout checks answer with an empty string when everything fits; any other answer
    // appears in the failure.
    QCOMPARE(ordano::artwork::CheckBackgroundLayout(), QString());
    QCOMPARE(ordano::artwork::CheckSplashLayout(), QString());
    for (const ordano::artwork::NamedPicture& picture : ordano::artwork::DrawTextPictures()) {
        // Encoded in memory by the same Qt writer that the comparison relies on, so headers and
        // palette count as well as pixels.
        QByteArray drawn;
        QBuffer buffer(&drawn);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(picture.image.save(&buffer, "BMP"));
        QFile kept(directory + picture.name);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QVERIFY2(kept.readAll() == drawn,
                 qPrintable(kept.fileName() +
                            " is not what the artwork draws now; run: cmake --build <build> --target ordano_artwork "
                            "&& <build>/resources/ordano_artwork resources"));
    }
}

// The class is declared in a .cpp file, so its moc output has to be included here, after the
// declaration.
QTEST_MAIN(ArtworkTest)
#include "ArtworkTest.moc"
