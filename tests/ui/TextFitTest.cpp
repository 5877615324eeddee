// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of every window fits its control, in every language and at the scale the test runs at
// (QT_SCALE_FACTOR: the fonts' hinting makes a text wider or narrower at each); the painted texts are drawn for
// that scale.
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>
#include <algorithm>
#include <limits>
#include <memory>

#include "resources/artwork/Pictures.h"
#include "tests/support/OwnedWindow.h"
#include "tests/ui/FormFixture.h"
#include "tests/ui/LanguageRows.h"
#include "ui/HintText.h"
#include "ui/TargetOrdering.h"
#include "ui/Translations.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/Contact.h"
#include "ui/windows/Extension.h"
#include "ui/windows/Form1.h"

namespace {

int wrappedHeight(const QFont& font, int width, const QString& text) {
    return QFontMetrics(font)
        .boundingRect(QRect(0, 0, width, std::numeric_limits<int>::max() / 2),
                      Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text)
        .height();
}

// What of a button's or a label's text does not fit its rectangle, in its font.
QStringList clipped(const QWidget& window) {
    QStringList found;
    const auto report = [&found](const QWidget& control, const QString& text, QSize needed, QSize room) {
        found << QStringLiteral("%1 \"%2\" needs %3 x %4 pixels and has %5 x %6")
                     .arg(control.objectName(), text)
                     .arg(needed.width())
                     .arg(needed.height())
                     .arg(room.width())
                     .arg(room.height());
    };
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QFontMetrics metrics(button->font());
        const QSize needed(metrics.horizontalAdvance(QString(button->text()).remove(QLatin1Char('&'))),
                           metrics.height());
        if (needed.width() > room.width() || needed.height() > room.height()) {
            report(*button, button->text(), needed, room.size());
        }
    }
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->isHidden() || label->text().isEmpty() || label->objectName() == QLatin1String("Rodape")) {
            continue;
        }
        const QRect room = label->contentsRect();
        const QFontMetrics metrics(label->font());
        const QSize needed =
            label->wordWrap()
                ? metrics.boundingRect(room, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, label->text()).size()
                : QSize(metrics.horizontalAdvance(label->text()), metrics.height());
        // A line's height is the font's, the same in every language: only a wrapped label's grows with its text.
        if (needed.width() > room.width() || (label->wordWrap() && needed.height() > room.height())) {
            report(*label, label->text(), needed, room.size());
        }
    }
    return found;
}

// The reading's panel with each of its headings.
QStringList clippedProgress(const SelectForm& form) {
    auto* panel = form.findChild<QFrame*>(QStringLiteral("OrderProgress"));
    auto* heading = form.findChild<QLabel*>(QStringLiteral("OrderProgressText"));
    if (panel == nullptr || heading == nullptr) {
        return {QStringLiteral("the window has no progress panel")};
    }
    QStringList found;
    panel->show();
    for (const QString& text : ordano::TargetOrdering::progressHeadings()) {
        heading->setText(text);
        panel->layout()->activate();
        found << clipped(*panel);
    }
    panel->hide();
    return found;
}

}  // namespace

class TextFitTest : public QObject {
    Q_OBJECT
private slots:
    void everyTextFitsItsControl_data();
    void everyTextFitsItsControl();
    void thePicturesAreDrawnForTheScale_data();
    void thePicturesAreDrawnForTheScale();
};

void TextFitTest::everyTextFitsItsControl_data() {
    AddLanguageRows();
}

// The main window with its progress panel, the extension dialog and the About window with its lines, and the hint
// line with every hint: the hint line may grow no taller than it does for the longest English hint.
void TextFitTest::everyTextFitsItsControl() {
    QFETCH(QString, language);
    FormFixture f;
    QVERIFY(f.ready());
    int hintRoom = 0;
    for (int row = 1; row <= SharedCode::kAboutHint; ++row) {
        hintRoom = std::max(hintRoom, wrappedHeight(Controls(f.form).Rodape->font(), Controls(f.form).Rodape->width(),
                                                    SharedCode::HintText(row)));
    }

    const ordano::Translations translations{QLocale(language)};
    QCOMPARE(translations.language(), language);
    FormFixture translated;
    QVERIFY(translated.ready());
    QCOMPARE(translated.form->devicePixelRatioF(),
             qgetenv("QT_SCALE_FACTOR").isEmpty() ? 1.0 : qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    QStringList found = clipped(*translated.form);
    found << clippedProgress(*translated.form);
    for (int row = 1; row <= SharedCode::kAboutHint; ++row) {
        const QString hint = SharedCode::HintText(row);
        const int height =
            wrappedHeight(Controls(translated.form).Rodape->font(), Controls(translated.form).Rodape->width(), hint);
        if (height > hintRoom) {
            found << QStringLiteral("hint %1 \"%2\" needs %3 pixels and has %4")
                         .arg(row)
                         .arg(hint)
                         .arg(height)
                         .arg(hintRoom);
        }
    }

    const auto dialog = std::make_unique<Extension>(*translated.form, Extension::BatchRunner());
    found << clipped(*dialog);

    const auto about = std::make_unique<AboutWindow>(
        [](ordano::TextPanel& panel) { ordano::PrintContactLines(panel, ordano::LoadContactLines().address); });
    about->present();
    Controls(about.get()).Command1->click();
    found << clipped(*about);
    const ordano::TextPanel& panel = *Controls(about.get()).Picture1;
    const QFontMetrics metrics(panel.font());
    QVERIFY(panel.lines().size() > 10);
    if (metrics.lineSpacing() * panel.lines().size() + 2 > panel.height()) {
        found << QStringLiteral("the About window's %1 lines are too many").arg(panel.lines().size());
    }
    for (const QString& line : panel.lines()) {
        // Drawn from 2 pixels in.
        if (metrics.horizontalAdvance(line) + 2 > panel.width()) {
            found << QStringLiteral("About line \"%1\" needs %2 pixels and has %3")
                         .arg(line)
                         .arg(metrics.horizontalAdvance(line) + 2)
                         .arg(panel.width());
        }
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

void TextFitTest::thePicturesAreDrawnForTheScale_data() {
    AddLanguageRows();
}

// Pixel for pixel the screen's: the bitmaps kept for scales 1 and 2, at any other the picture drawn for it,
// never a bitmap scaled with strokes of uneven width.
void TextFitTest::thePicturesAreDrawnForTheScale() {
    QFETCH(QString, language);
    const ordano::Translations translations{QLocale(language)};
    FormFixture f;
    QVERIFY(f.ready());
    OwnedWindow<QWidget> mainWindow;
    const OwnedWindow<Form1> splash{[&mainWindow]() -> QWidget* { return mainWindow.emplace(); }};
    splash->show();
    QVERIFY(QTest::qWaitForWindowExposed(splash));
    const qreal scale = f.form->devicePixelRatioF();
    const struct {
        const ordano::StretchedPicture* shown;
        QSize size;
        QImage drawn;
    } pictures[] = {
        {Controls(f.form).Image1, QSize(631, 447), ordano::artwork::DrawBackground(scale)},
        {Controls(splash.get()).Image1, QSize(300, 200), ordano::artwork::DrawSplash(scale)},
    };
    for (const auto& picture : pictures) {
        const QImage shown = picture.shown->picture().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), QSize(qRound(picture.size.width() * scale), qRound(picture.size.height() * scale)));
        QCOMPARE(picture.shown->picture().devicePixelRatio(), scale);
        if (scale != 1 && scale != 2) {
            QVERIFY(shown == picture.drawn.convertToFormat(QImage::Format_RGB32));
        }
    }
    splash->close();
    QTRY_VERIFY(splash.isNull());
}

QTEST_MAIN(TextFitTest)
#include "TextFitTest.moc"
