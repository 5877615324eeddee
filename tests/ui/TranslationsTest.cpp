// SPDX-License-Identifier: GPL-3.0-or-later
// The translations: every text translated, and each fitting its place.
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>
#include <algorithm>
#include <limits>
#include <memory>

#include "AboutWindow.h"
#include "Contact.h"
#include "DroppedFiles.h"
#include "Extension.h"
#include "FileErrorBox.h"
#include "FileErrors.h"
#include "Form1.h"
#include "FormFixture.h"
#include "HintText.h"
#include "SharedTexts.h"
#include "Translations.h"

namespace {

// The languages, and English, which has no translation.
const char* const kLanguages[] = {"en", "de", "fr", "es", "pt_BR", "it", "nl", "pl", "cs", "sv", "ru", "uk", "tr"};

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

}  // namespace

class TranslationsTest : public QObject {
    Q_OBJECT
private slots:
    void everyLanguageHasItsTranslation();
    void everyTextFitsItsControl_data();
    void everyTextFitsItsControl();
    void theSharedTableHoldsEveryTextOfTheCoreAndTheSelection();
    void aNameInASharedTextStaysAsItIs();
    void theWindowsShowThePicturesOfTheirLanguage_data();
    void theWindowsShowThePicturesOfTheirLanguage();
};

void TranslationsTest::everyLanguageHasItsTranslation() {
    for (const char* language : ordano::kTranslatedLanguages) {
        const ordano::Translations translations{QLocale(QLatin1String(language))};
        QVERIFY2(translations.translated(), language);
        // Qt's own, for the standard buttons.
        QVERIFY2(QCoreApplication::translate("QPlatformTheme", "Cancel") != QLatin1String("Cancel"), language);
    }
    const ordano::Translations english{QLocale(QLocale::English, QLocale::UnitedStates)};
    QVERIFY(!english.translated());
    QCOMPARE(SharedCode::HintText(4), QStringLiteral("Click here to quit."));
}

void TranslationsTest::everyTextFitsItsControl_data() {
    QTest::addColumn<QString>("language");
    for (const char* language : kLanguages) {
        QTest::newRow(language) << QString::fromLatin1(language);
    }
}

// The main window, the extension dialog and the About window with its lines, and the hint line with every hint:
// the hint line may grow no taller than it does for the longest English hint.
void TranslationsTest::everyTextFitsItsControl() {
    QFETCH(QString, language);
    FormFixture f;
    int hintRoom = 0;
    for (int row = 1; row <= SharedCode::kAboutHint; ++row) {
        hintRoom = std::max(hintRoom, wrappedHeight(Controls(f.form).Rodape->font(), Controls(f.form).Rodape->width(),
                                                    SharedCode::HintText(row)));
    }

    const ordano::Translations translations{QLocale(language)};
    QCOMPARE(translations.translated(), language != QLatin1String("en"));
    FormFixture translated;
    QStringList found = clipped(*translated.form);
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

void TranslationsTest::theSharedTableHoldsEveryTextOfTheCoreAndTheSelection() {
    const auto listed = [](std::string_view text) {
        const auto texts = ordano::SharedTexts();
        return std::any_of(texts.begin(), texts.end(), [text](const char* shared) { return text == shared; });
    };
    for (int number = 0; number < 100; ++number) {
        if (const auto message = SharedCode::FileErrorMessage(static_cast<SharedCode::ErrorNumber>(number))) {
            QVERIFY2(listed(*message), message->data());
        }
    }
    QVERIFY(listed(ordano::kDiskErrorTitle));
    QVERIFY(listed(ordano::kDropRefusedTitle));

    // Each refusal of a drop, from the file manager and from the command line.
    TempDir dir;
    dir.touch("a");
    dir.mkdir("sub");
    dir.touch("sub/b");
    ordano::FileLayer files;
    const std::vector<ordano::DroppedUris> drops = {
        {{}, "http://h/b.jpg"},   {{dir.file("a"), dir.file("sub/b")}, {}}, {{dir.file("sub/b")}, {}},
        {{dir.file("gone")}, {}}, {{dir.file("a"), dir.file("sub")}, {}},
    };
    for (const auto origin : {ordano::DropOrigin::FileManager, ordano::DropOrigin::CommandLine}) {
        for (const ordano::DroppedUris& drop : drops) {
            const ordano::DropPlan plan = ordano::PlanDrop(files, drop, dir.path(), false, origin);
            QCOMPARE(plan.action, ordano::DropPlan::Action::Refuse);
            QVERIFY2(listed(plan.text), plan.message.c_str());
            QCOMPARE(ordano::SharedText(plan.text, plan.textNames), ordano::DisplayName(plan.message));
        }
    }

    QFile contact(QStringLiteral(":/ordano/contact.txt"));
    QVERIFY(contact.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(contact.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const auto contactTexts = ordano::ContactTexts();
    for (const QString& line : lines.mid(1)) {
        QVERIFY2(std::find(contactTexts.begin(), contactTexts.end(), line.toStdString()) != contactTexts.end(),
                 qPrintable(line));
    }
}

void TranslationsTest::aNameInASharedTextStaysAsItIs() {
    const ordano::Translations translations{QLocale(QLocale::German)};
    QCOMPARE(ordano::SharedText("%1\rcannot be found.", {"/tmp/%2 100%"}),
             QStringLiteral("/tmp/%2 100%\rist nicht zu finden."));
}

void TranslationsTest::theWindowsShowThePicturesOfTheirLanguage_data() {
    everyTextFitsItsControl_data();
}

// The main window's background and the splash, each the picture drawn in the language of the window's texts.
void TranslationsTest::theWindowsShowThePicturesOfTheirLanguage() {
    QFETCH(QString, language);
    const ordano::Translations translations{QLocale(language)};
    const QString directory =
        language == QLatin1String("en") ? QStringLiteral(":/ordano/") : ":/ordano/pictures/" + language + "/";
    const auto shows = [](const ordano::StretchedPicture& shown, const QString& path) {
        const QImage expected(path);
        return !expected.isNull() &&
               shown.picture().toImage() == expected.convertToFormat(shown.picture().toImage().format());
    };

    FormFixture f;
    QVERIFY(shows(*Controls(f.form).Image1, directory + "background.bmp"));
    QVERIFY(language == QLatin1String("en") ||
            !shows(*Controls(f.form).Image1, QStringLiteral(":/ordano/background.bmp")));

    QPointer<Form1> splash = new Form1([]() { return new QWidget; });
    splash->show();
    QVERIFY(shows(*Controls(splash.data()).Image1, directory + "splash.bmp"));
    QVERIFY(language == QLatin1String("en") ||
            !shows(*Controls(splash.data()).Image1, QStringLiteral(":/ordano/splash.bmp")));
    splash->close();
    QTRY_VERIFY(splash.isNull());
}

QTEST_MAIN(TranslationsTest)
#include "TranslationsTest.moc"
