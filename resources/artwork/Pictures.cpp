// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing of the background, the splash and the icon, in each language.
#include "resources/artwork/Pictures.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "resources/Version.h"
#include "resources/artwork/IndexedImage.h"
#include "resources/design/MainWindowDesign.h"

namespace ordano::artwork {

namespace {

namespace design = ordano::design;

// The controls the background frames: all but the picture itself.
std::vector<design::Control> framedControls() {
    std::vector<design::Control> controls;
    for (const design::Control& control : design::kMainWindow) {
        // Image1 covers 632 x 448 pixels from the origin and so overlaps every other control. Let
        // through, it would pull all the frames into a single one in frameRects() and make each
        // caption count as lying under it in inkProblems().
        if (control.kind != design::Kind::Picture) {
            controls.push_back(control);
        }
    }
    return controls;
}

// Built from a width and a height, so right() is the last column inside the control, one less than
// pixelRight(): Drive1 covers columns 24 to 208, while its pixelRight() is 209.
QRect pixelRect(const design::Control& control) {
    return QRect(control.pixelLeft(), control.pixelTop(), control.pixelWidth(), control.pixelHeight());
}

// Controls that overlap (a list stacked on another, a button on the next) share one frame.
std::vector<QRect> frameRects() {
    std::vector<QRect> frames;
    for (const design::Control& control : framedControls()) {
        QRect rect = pixelRect(control);
        // The rectangle grows as it absorbs frames, and those further along are tested against the
        // grown one. Dir1 ends on row 232, where NameList begins, so the two share a frame over
        // rows 96 to 375; Drive1 ends on row 92 and keeps its own.
        for (auto it = frames.begin(); it != frames.end();) {
            if (it->intersects(rect)) {
                rect |= *it;
                // erase() hands back the element after the removed one, so the iterator is
                // advanced only in the other branch; advancing here too would skip a frame.
                it = frames.erase(it);
            } else {
                ++it;
            }
        }
        frames.push_back(rect);
    }
    return frames;
}

// One pixel less each way than Image1 in the design table, which comes to 632 x 448. The layout
// check takes this size as the limit for ink.
constexpr QSize kBackgroundSize(631, 447);
// These eleven colours are repeated in BackgroundColours(), which reserves them in the indexed
// palette. One added here has to be added there as well, or the median cut may shift it.
const QColor kBase(128, 128, 128);
const QColor kFrameDarkOuter(80, 80, 80);
const QColor kFrameDarkInner(40, 40, 40);
const QColor kFrameLightInner(168, 168, 168);
const QColor kFrameLightOuter(224, 224, 224);
const QColor kGrooveDark(92, 92, 92);
const QColor kGrooveLight(172, 172, 172);
const QColor kRaisedFace(246, 246, 246);
const QColor kRaisedShadow(44, 44, 44);
const QColor kEngravedFace(18, 18, 18);
const QColor kEngravedLight(176, 176, 176);

// Sizes are in pixels, not points, so text keeps its proportion to the pixel layout whatever
// resolution the paint device reports. The style hint steers Qt to another sans serif face where
// the named family is not installed.
QFont sans(int pixelSize, QFont::Weight weight, qreal spacing = 0) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    if (spacing != 0) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    }
    return font;
}

enum class Relief { Raised, Engraved, Title };

// A piece of text on the background. captions() gives its anchor, placedCaptions() turns that into
// the left end of the baseline, and the measuring and drawing functions below expect the placed
// form.
struct Caption {
    QString text;
    QFont font;
    QPoint baseline;  // left end, or right end when alignRight
    Relief relief;
    bool alignRight = false;
    int grooveTo = 0;  // a heading's column ends here, and its etched rule runs on to it
};

// Columns 24 to 55, so its left edge lines up with Drive1; the title starts at column 66. At 32 x
// 32 the mark's grid maps one to one to logical pixels.
constexpr QRect kMark(24, 9, 32, 32);

// Headings sit above the controls they name and labels beside or above their boxes, so they move with them.
// The labels are the boxes' own names, so that a translation names a box alike in the picture and to a
// screen reader.
std::vector<Caption> captions() {
    const QFont heading = sans(11, QFont::Bold, 1.2);
    const QFont label = sans(11, QFont::Normal);
    // Leaves 6 pixels between the baseline and the control, of which the sunken frame takes the
    // lower 2. FinalPreffix has its top at 136, so its label stands on 130.
    const auto above = [](const design::Control& control) {
        return QPoint(control.pixelLeft(), control.pixelTop() - 6);
    };
    // Order matters here: the subtitle has an x of 0, which placedCaptions() reads as "follow the
    // caption before", so it must come straight after the title. The text is looked up on each
    // call, so it follows the translator installed at that moment.
    return {
        {QStringLiteral("ORDANO"), sans(34, QFont::Bold, 4), {66, 38}, Relief::Title},
        {QCoreApplication::translate("Pictures", "sequential file renamer"),
         sans(13, QFont::Normal, 0.5),
         {0, 38},
         Relief::Engraved},
        {QCoreApplication::translate("Pictures", "SOURCE FILES"), heading, above(design::Drive1), Relief::Raised, false,
         design::Drive1.pixelRight()},
        {QCoreApplication::translate("Pictures", "TARGET FILES & NUMBERS"), heading, above(design::List1),
         Relief::Raised, false, design::RenFiles.pixelRight()},
        {QCoreApplication::translate("SelectForm", "filter"),
         label,
         {design::FiltSt.pixelLeft() - 6, design::FiltSt.pixelTop() + 13},
         Relief::Engraved,
         true},
        {QCoreApplication::translate("Pictures", "TARGET PARAMETERS"),
         heading,
         {design::Accept.pixelLeft(), design::FinalPreffix.pixelTop() - 24},
         Relief::Raised,
         false,
         design::Accept.pixelRight()},
        {QCoreApplication::translate("SelectForm", "prefix"), label, above(design::FinalPreffix), Relief::Engraved},
        {QCoreApplication::translate("SelectForm", "starting number"), label, above(design::StNumber),
         Relief::Engraved},
        {QCoreApplication::translate("SelectForm", "increment"), label, above(design::IncrementValue),
         Relief::Engraved},
    };
}

// Lays the captions out: right-aligned ones are moved to end at their point, and the subtitle follows the title.
std::vector<Caption> placedCaptions() {
    std::vector<Caption> placed = captions();
    // Goes from first to last because a following caption is measured from the final position of
    // the one before it.
    for (size_t i = 0; i < placed.size(); ++i) {
        Caption& caption = placed[i];
        const QFontMetrics metrics(caption.font);
        if (caption.alignRight) {
            // Turns the right end into a left end, so the drawing code needs no case for
            // alignment. The filter label is to end at column 258; with an advance of 28 it starts
            // at 230.
            caption.baseline.rx() -= metrics.horizontalAdvance(caption.text);
        }
        if (caption.baseline.x() == 0 && i > 0) {
            const Caption& before = placed[i - 1];
            // Starts 12 pixels after the previous text, keeping its own y. A title at 66 with an
            // advance of 180 would put the subtitle at 258.
            caption.baseline.rx() = before.baseline.x() + QFontMetrics(before.font).horizontalAdvance(before.text) + 12;
        }
    }
    return placed;
}

QRect inkRect(const Caption& caption) {
    const QFontMetrics metrics(caption.font);
    // The tight rectangle is relative to the baseline's origin, hence the shift. The margin of 2
    // to the right and below takes in the title's farthest shadow, drawn at an offset of (2, 2).
    return metrics.tightBoundingRect(caption.text).translated(caption.baseline).adjusted(-1, -1, 2, 2);
}

int grooveY(const Caption& caption) {
    // Centres the two-line rule on the height of the capitals: with a baseline at 66 and capitals
    // 8 high, the lines fall on rows 61 and 62, the middle of rows 58 to 65.
    return caption.baseline.y() - QFontMetrics(caption.font).capHeight() / 2 - 1;
}

QRect grooveRect(const Caption& caption) {
    // Leaves 6 pixels after the text. The rectangle below is built from two corners, both
    // inclusive, so its width is grooveTo - start + 1: from 150 to 209 it is 60. Text that fills
    // its column gives a small or negative width, which hasGroove() turns away.
    const int start = caption.baseline.x() + QFontMetrics(caption.font).horizontalAdvance(caption.text) + 6;
    return QRect(QPoint(start, grooveY(caption)), QPoint(caption.grooveTo, grooveY(caption) + 1));
}

// A rule too short to read as one is left out.
bool hasGroove(const Caption& caption) {
    return caption.grooveTo > 0 && grooveRect(caption).width() >= 16;
}

// The painter's scale, and the whole device pixels a logical line of one pixel takes at it.
qreal scaleOf(const QPainter& painter) {
    // Holds for a painter that is only scaled and moved; under a rotation m11 would no longer be
    // the scale.
    return painter.worldTransform().m11();
}

int lineWidth(qreal scale) {
    // Never less than 1, so that a line survives a small scale; 1.25 gives 1 pixel, 1.5 and 2 give
    // 2.
    return std::max(1, qRound(scale));
}

// Fills a rectangle given in device pixels, whatever the painter's scale.
void fillDevice(QPainter& painter, const QRect& rect, const QColor& colour) {
    painter.save();
    // With the transform gone, the rectangle is filled on whole pixels and cannot be rounded a
    // second time. The save and restore keep the caller's scale for the drawing that follows.
    painter.resetTransform();
    painter.fillRect(rect, colour);
    painter.restore();
}

// A logical edge at the device pixel the window's controls snap it to.
int devicePixel(int logical, qreal scale) {
    return qRound(logical * scale);
}

// Two lines of even width at every scale, dark above light.
void drawGroove(QPainter& painter, const QRect& rect) {
    // Only the rectangle's top and horizontal extent are used; the thickness comes from the scale.
    // For the rule at (16, 50), 610 wide, a scale of 1.5 gives columns 24 to 938, dark on rows 75
    // and 76 and light on 77 and 78.
    const qreal scale = scaleOf(painter);
    const int width = lineWidth(scale);
    const int left = devicePixel(rect.left(), scale);
    const int right = devicePixel(rect.left() + rect.width(), scale);
    const int top = devicePixel(rect.top(), scale);
    fillDevice(painter, QRect(left, top, right - left, width), kGrooveDark);
    fillDevice(painter, QRect(left, top + width, right - left, width), kGrooveLight);
}

void drawCaption(QPainter& painter, const Caption& caption) {
    painter.setFont(caption.font);
    const QPointF at = caption.baseline;
    // Each case draws its shadow or highlight first and leaves the face colour in the pen for the
    // shared drawText() after the switch, which has to come last to lie on top.
    switch (caption.relief) {
        case Relief::Title:
            // This grey is not among the reserved colours, so the palette reduction may replace it
            // with a near one.
            painter.setPen(QColor(96, 96, 96));
            painter.drawText(at + QPointF(2, 2), caption.text);
            painter.setPen(kRaisedShadow);
            painter.drawText(at + QPointF(1, 1), caption.text);
            painter.setPen(kRaisedFace);
            break;
        case Relief::Raised:
            painter.setPen(kRaisedShadow);
            painter.drawText(at + QPointF(1, 1), caption.text);
            painter.setPen(kRaisedFace);
            break;
        case Relief::Engraved:
            painter.setPen(kEngravedLight);
            // A light copy one pixel below the dark text reads as the lit lower edge of a cut
            // letter.
            painter.drawText(at + QPointF(0, 1), caption.text);
            painter.setPen(kEngravedFace);
            break;
    }
    painter.drawText(at, caption.text);
    if (hasGroove(caption)) {
        drawGroove(painter, grooveRect(caption));
    }
}

// The device pixels a logical rectangle covers where the window shows a control on it.
QRect deviceRect(const QRect& r, qreal scale) {
    // Both edges are rounded, rather than an edge and a width, so rectangles that touch in logical
    // pixels still touch on the device. Columns 24 to 208 at 1.25 have edges at 30 and 261.25,
    // giving 30 to 260; the -1 turns the outer edge into QRect's inclusive corner.
    return QRect(QPoint(devicePixel(r.left(), scale), devicePixel(r.top(), scale)),
                 QPoint(devicePixel(r.left() + r.width(), scale) - 1, devicePixel(r.top() + r.height(), scale) - 1));
}

// A 2 px sunken edge around the rectangle: dark above and left, light below and right; each ring as wide on
// every side at every scale.
void drawSunkenFrame(QPainter& painter, const QRect& r) {
    const qreal scale = scaleOf(painter);
    const int width = lineWidth(scale);
    const QRect inside = deviceRect(r, scale);
    // The light sides are filled after the dark ones, so the top right and bottom left corners
    // come out light. As bottom() and right() are inclusive, + 1 - width finds the first line of
    // the strip: a bottom of 100 and a width of 2 start it at 99.
    const auto ring = [&painter, width](const QRect& ringRect, const QColor& dark, const QColor& light) {
        fillDevice(painter, QRect(ringRect.left(), ringRect.top(), ringRect.width(), width), dark);
        fillDevice(painter, QRect(ringRect.left(), ringRect.top(), width, ringRect.height()), dark);
        fillDevice(painter, QRect(ringRect.left(), ringRect.bottom() + 1 - width, ringRect.width(), width), light);
        fillDevice(painter, QRect(ringRect.right() + 1 - width, ringRect.top(), width, ringRect.height()), light);
    };
    // Both rings lie wholly outside the control's rectangle, so the control does not cover them
    // when it is shown there.
    ring(inside.adjusted(-2 * width, -2 * width, 2 * width, 2 * width), kFrameDarkOuter, kFrameLightOuter);
    ring(inside.adjusted(-width, -width, width, width), kFrameDarkInner, kFrameLightInner);
}

// The mark: stacked sheets with a number on the front one, designed on a 32 x 32 grid.
const QColor kMarkOutline(38, 50, 58);
// The halves put the middle of a stroke one unit wide on pixel centres, so at 32 x 32 the outline
// fills whole pixels instead of blurring over two. The sheet's path and the digit's box both
// derive from this rectangle.
const QRectF kFrontSheet(4.5, 8.5, 16, 21);  // its top right corner is folded over

// The sheets, back to front, each filled and outlined.
struct Sheet {
    QPainterPath path;
    QColor fill;
};

std::vector<Sheet> markSheets() {
    // Closing adds the line back to the start where the points do not return there themselves.
    // svgPathData() relies on that to recognise a finished figure.
    const auto polygon = [](const QPolygonF& points) {
        QPainterPath path;
        path.addPolygon(points);
        path.closeSubpath();
        return path;
    };
    const QRectF front = kFrontSheet;
    const qreal fold = 5;
    return {
        {polygon(QRectF(12.5, 2.5, 16, 21)), QColor(176, 190, 196)},
        {polygon(QRectF(8.5, 5.5, 16, 21)), QColor(214, 222, 226)},
        {polygon({front.topLeft(), QPointF(front.right() - fold, front.top()),
                  QPointF(front.right(), front.top() + fold), front.bottomRight(), front.bottomLeft()}),
         QColor(253, 253, 253)},
        {polygon({QPointF(front.right() - fold, front.top()), QPointF(front.right() - fold, front.top() + fold),
                  QPointF(front.right(), front.top() + fold)}),
         QColor(200, 210, 214)},
    };
}

// The number, centred on the front sheet below the fold.
struct Digit {
    QString text;
    QFont font;
    QRectF box;
    QColor colour;
};

Digit markDigit() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(15);
    font.setWeight(QFont::Black);
    // The box starts 5 units below the sheet's top, the size of the fold in markSheets(); the two
    // numbers have to change together to keep the digit clear of the flap.
    return {QStringLiteral("1"), font, kFrontSheet.adjusted(0, 5, 0, 0), QColor(0, 118, 118)};
}

// The digit as an outline where the centred text stands, for a picture that must not depend on a font.
QPainterPath markDigitOutline() {
    const Digit digit = markDigit();
    const QFontMetricsF metrics(digit.font);
    const QRectF placed = metrics.boundingRect(digit.box, Qt::AlignCenter, digit.text);
    QPainterPath outline;
    // addText() takes a point on the baseline, while the measured rectangle begins at the top of
    // the line, so the ascent is added.
    outline.addText(placed.left(), placed.top() + metrics.ascent(), digit.font, digit.text);
    return outline;
}

void drawMark(QPainter& painter, const QRectF& box) {
    // The saved state covers the transform, font, pen, brush and render hints, so antialiasing
    // switched on for the mark does not leak into the caller's drawing.
    painter.save();
    painter.translate(box.topLeft());
    // Everything below is in grid units, the pen included: a box of 64 doubles the outline to 2
    // logical pixels, and a box of 16 halves it.
    painter.scale(box.width() / 32.0, box.height() / 32.0);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen outline(kMarkOutline, 1.0);
    outline.setJoinStyle(Qt::MiterJoin);
    painter.setPen(outline);
    for (const Sheet& sheet : markSheets()) {
        painter.setBrush(sheet.fill);
        painter.drawPath(sheet.path);
    }
    const Digit digit = markDigit();
    painter.setFont(digit.font);
    painter.setPen(digit.colour);
    painter.drawText(digit.box, Qt::AlignCenter, digit.text);
    painter.restore();
}

QString svgNumber(qreal value) {
    // QString::number() writes a decimal point in every locale; a comma would be taken as a
    // separator in SVG path data.
    return QString::number(value, 'g', 6);
}

// SVG path data; a figure that returns to its start is closed, so that its outline is joined there too.
QString svgPathData(const QPainterPath& path) {
    const auto at = [](qreal x, qreal y) { return svgNumber(x) + QLatin1Char(' ') + svgNumber(y); };
    QStringList data;
    QPointF figureStart;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (element.isMoveTo()) {
            figureStart = element;
            data << QLatin1Char('M') + at(element.x, element.y);
            continue;
        }
        QString segment;
        QPointF end = element;
        // Keep to the element the segment began with: for a curve, the index moves on below, but
        // the later test for a line still asks about this one.
        if (element.isLineTo()) {
            segment = QLatin1Char('L') + at(element.x, element.y);
        } else {  // a curve: its two control points, then its end
            // Qt stores a cubic curve as three elements in a row, so the two after this one belong
            // to it and are stepped over.
            const QPainterPath::Element second = path.elementAt(i + 1);
            const QPainterPath::Element last = path.elementAt(i + 2);
            segment = QLatin1Char('C') + at(element.x, element.y) + QLatin1Char(' ') + at(second.x, second.y) +
                      QLatin1Char(' ') + at(last.x, last.y);
            end = last;
            i += 2;
        }
        // Looks past the whole segment, which is why it follows the step over a curve's points.
        const bool figureEnds = i + 1 == path.elementCount() || path.elementAt(i + 1).isMoveTo();
        if (figureEnds && end == figureStart) {
            // Z draws the straight line home itself, so a last line is replaced by it, while a
            // last curve has to be kept and closed after. The rear sheet becomes "M12.5 2.5 L28.5
            // 2.5 L28.5 23.5 L12.5 23.5 Z".
            data << (element.isLineTo() ? QStringLiteral("Z") : segment + QStringLiteral(" Z"));
        } else {
            data << segment;
        }
    }
    return data.join(QLatin1Char(' '));
}

constexpr QSize kSplashSize(300, 200);
const QPointF kSplashVersionAt(113, 106);
// As wide as the splash less kSplashMargin on both sides: 300 - 2 * 20 = 260.
const QRectF kSplashSummaryBox(20, 134, 260, 18);
constexpr int kSplashMargin = 20;

// Shared by DrawSplash() and CheckSplashLayout(), as are the summary's font and both texts, so the
// check measures exactly what is drawn.
QFont splashVersionFont() {
    return sans(13, QFont::Normal, 0.5);
}

QFont splashSummaryFont() {
    return sans(12, QFont::Normal);
}

QString splashVersion() {
    return QCoreApplication::translate("Pictures", "version %1").arg(QLatin1String(ordano::kVersion));
}

QString splashSummary() {
    return QCoreApplication::translate("Pictures", "Renames a block of files to sequential names");
}

QImage canvas(QSize size, qreal scale) {
    // The size is rounded, so 631 x 447 at 1.25 becomes 789 x 559. QImage leaves the pixels
    // uninitialised, so a caller has to paint the ground before anything else. The format has no
    // alpha, which suits ToIndexed8(), made for opaque pictures.
    QImage image(qRound(size.width() * scale), qRound(size.height() * scale), QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    return image;
}

}  // namespace

QList<QRgb> BackgroundColours() {
    return {kBase.rgb(),
            kFrameDarkOuter.rgb(),
            kFrameDarkInner.rgb(),
            kFrameLightInner.rgb(),
            kFrameLightOuter.rgb(),
            kGrooveDark.rgb(),
            kGrooveLight.rgb(),
            kRaisedFace.rgb(),
            kRaisedShadow.rgb(),
            kEngravedFace.rgb(),
            kEngravedLight.rgb()};
}

namespace {

// What is wrong where caption i of the placed ones puts ink (its text or its groove): off the picture, under a
// control, past its column, or into a caption after it.
QStringList inkProblems(const std::vector<Caption>& placed, size_t i, const QRect& rect) {
    QStringList problems;
    const Caption& caption = placed[i];
    if (!QRect(QPoint(0, 0), kBackgroundSize).contains(rect)) {
        problems << QStringLiteral("\"%1\" runs off the picture").arg(caption.text);
    }
    for (const design::Control& control : framedControls()) {
        // The 2 pixels added on each side are the control's sunken frame, so a caption touching
        // the frame counts as well.
        if (rect.intersects(pixelRect(control).adjusted(-2, -2, 2, 2))) {
            problems << QStringLiteral("\"%1\" lies under %2").arg(caption.text, QLatin1String(control.name));
        }
    }
    // The groove's last column is grooveTo itself, so equality has to pass; a caption without a
    // column has 0 here and no such limit.
    if (caption.grooveTo > 0 && rect.right() > caption.grooveTo) {
        problems << QStringLiteral("\"%1\" runs past its column").arg(caption.text);
    }
    // Looks only at later captions, so two texts that overlap are reported once and not from both
    // sides.
    for (size_t j = i + 1; j < placed.size(); ++j) {
        if (rect.intersects(inkRect(placed[j]))) {
            problems << QStringLiteral("\"%1\" runs into \"%2\"").arg(caption.text, placed[j].text);
        }
    }
    return problems;
}

}  // namespace

QString CheckBackgroundLayout() {
    QStringList problems;
    const std::vector<Caption> placed = placedCaptions();
    for (size_t i = 0; i < placed.size(); ++i) {
        // Text and groove are tested as separate rectangles, so a message may appear for each. All
        // of it is measured in logical pixels, at no particular scale.
        std::vector<QRect> ink{inkRect(placed[i])};
        if (hasGroove(placed[i])) {
            ink.push_back(grooveRect(placed[i]));
        }
        for (const QRect& rect : ink) {
            problems << inkProblems(placed, i, rect);
        }
    }
    return problems.join(QLatin1Char('\n'));
}

QString CheckSplashLayout() {
    QStringList problems;
    const int versionEnd =
        qRound(kSplashVersionAt.x()) + QFontMetrics(splashVersionFont()).horizontalAdvance(splashVersion());
    // The version starts at column 113 and must end by 280, which leaves a translation 167 pixels.
    if (versionEnd > kSplashSize.width() - kSplashMargin) {
        problems << QStringLiteral("\"%1\" runs into the splash's margin").arg(splashVersion());
    }
    if (QFontMetrics(splashSummaryFont()).horizontalAdvance(splashSummary()) > kSplashSummaryBox.width()) {
        problems << QStringLiteral("\"%1\" is wider than the splash's line").arg(splashSummary());
    }
    return problems.join(QLatin1Char('\n'));
}

QImage DrawBackground(qreal scale) {
    QImage image = canvas(kBackgroundSize, scale);
    QPainter painter(&image);
    // The helpers read the scale back from this transform through scaleOf(), so it has to be set
    // before the first groove or frame is drawn.
    painter.scale(scale, scale);
    painter.fillRect(QRect(QPoint(0, 0), kBackgroundSize), kBase);

    drawMark(painter, kMark);
    drawGroove(painter, QRect(16, 50, 610, 2));
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const Caption& caption : placedCaptions()) {
        drawCaption(painter, caption);
    }

    for (const QRect& frame : frameRects()) {
        drawSunkenFrame(painter, frame);
    }
    // Comes after the frames and captions, so the ground under each control is plain base colour
    // even where a neighbour's ring reached into it.
    for (const design::Control& control : framedControls()) {
        fillDevice(painter, deviceRect(pixelRect(control), scale), kBase);
    }
    return image;
}

QImage DrawSplash(qreal scale) {
    const QSize size = kSplashSize;
    QImage image = canvas(size, scale);
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(30, 78, 90));
    sky.setColorAt(1, QColor(14, 44, 54));
    painter.fillRect(QRect(QPoint(0, 0), size), sky);
    painter.setPen(QPen(QColor(88, 140, 150), 1));
    painter.setBrush(Qt::NoBrush);
    // Inset by half a pixel so that the one-pixel border, centred on its path, falls wholly inside
    // the picture along its outermost pixels.
    painter.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));

    drawMark(painter, QRectF(30, 40, 64, 64));

    painter.setFont(sans(42, QFont::Bold, 1));
    // The dark copy, one pixel right and down, goes first so that the light name covers it.
    painter.setPen(QColor(6, 24, 30));
    painter.drawText(QPointF(112, 86), QStringLiteral("Ordano"));
    painter.setPen(QColor(250, 252, 252));
    painter.drawText(QPointF(111, 85), QStringLiteral("Ordano"));

    painter.setFont(splashVersionFont());
    painter.setPen(QColor(150, 204, 208));
    painter.drawText(kSplashVersionAt, splashVersion());

    painter.fillRect(QRectF(30, 126, 240, 1), QColor(70, 120, 130));

    painter.setFont(splashSummaryFont());
    painter.setPen(QColor(222, 234, 236));
    painter.drawText(kSplashSummaryBox, Qt::AlignCenter, splashSummary());

    QFont mono(QStringLiteral("Liberation Mono"));
    mono.setStyleHint(QFont::Monospace);
    mono.setPixelSize(10);
    painter.setFont(mono);
    painter.setPen(QColor(112, 164, 172));
    painter.drawText(QRectF(20, 160, 260, 16), Qt::AlignCenter,
                     QStringLiteral("photo001.jpg  photo002.jpg  photo003.jpg"));
    return image;
}

std::vector<NamedPicture> DrawTextPictures() {
    std::vector<NamedPicture> pictures;
    for (int scale : {1, 2}) {
        const QString suffix = scale == 1 ? QStringLiteral(".bmp") : QStringLiteral("@2x.bmp");
        // Only the background passes reserved colours; the splash leaves its whole palette to the
        // median cut. The @2x suffix is the one Qt looks for when it loads a picture for a
        // high-density screen.
        pictures.push_back({"background" + suffix, ToIndexed8(DrawBackground(scale), BackgroundColours())});
        pictures.push_back({"splash" + suffix, ToIndexed8(DrawSplash(scale), {})});
    }
    return pictures;
}

QByteArray DrawIconSvg() {
    QString svg = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" viewBox=\"0 0 32 32\">\n");
    // The viewBox is the mark's own 32 x 32 grid, so the paths go in unscaled. Order, stroke width
    // and miter joins repeat what drawMark() paints; a change to its pen has to be made here too.
    for (const Sheet& sheet : markSheets()) {
        svg += QStringLiteral(
                   "  <path d=\"%1\" fill=\"%2\" stroke=\"%3\" stroke-width=\"1\" stroke-linejoin=\"miter\"/>\n")
                   .arg(svgPathData(sheet.path), sheet.fill.name(), kMarkOutline.name());
    }
    svg += QStringLiteral("  <path d=\"%1\" fill=\"%2\"/>\n")
               .arg(svgPathData(markDigitOutline()), markDigit().colour.name());
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

QImage DrawIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new image holds undefined pixels, and the mark leaves part of its square uncovered, so it
    // is cleared to transparent first.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawMark(painter, QRectF(0, 0, size, size));
    // Ends the painting before the image is read. Painting uses premultiplied alpha, the form Qt
    // blends fastest, and the result is handed out with plain alpha.
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace ordano::artwork
