// SPDX-License-Identifier: GPL-3.0-or-later
// The access keys of every window in every language are keys a user can press.
#include <QAbstractButton>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <memory>

#include "AboutWindow.h"
#include "Extension.h"
#include "FormFixture.h"
#include "Translations.h"

namespace {

// The control's name and text, for each control with an access key in the window or menu.
QList<std::pair<QString, QString>> accessKeyTexts(const QWidget& window) {
    QList<std::pair<QString, QString>> texts;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        // Not those of a dialog the window holds.
        if (button->window() == &window) {
            texts.append({button->objectName(), button->text()});
        }
    }
    if (const auto* menu = qobject_cast<const QMenu*>(&window)) {
        for (const QAction* action : menu->actions()) {
            texts.append({action->objectName(), action->text()});
        }
    }
    return texts;
}

// Alt and the key that types the letter: Qt names a pressed letter key by the capital of the letter it types, the
// small one (i gives I, ç gives Ç). The Turkish İ is typed as i, so no key press makes Alt+İ.
QKeySequence pressed(QChar letter) {
    const QChar typed = QString(letter).toLower().at(0);
    return QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(typed.toUpper().unicode())));
}

}  // namespace

class AccessKeyLettersTest : public QObject {
    Q_OBJECT
private slots:
    void everyAccessKeyIsAKeyToPress_data();
    void everyAccessKeyIsAKeyToPress();
};

void AccessKeyLettersTest::everyAccessKeyIsAKeyToPress_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QStringLiteral("en");
    for (const QString& language : ordano::TranslatedLanguages()) {
        QTest::newRow(qPrintable(language)) << language;
    }
}

void AccessKeyLettersTest::everyAccessKeyIsAKeyToPress() {
    QFETCH(QString, language);
    const ordano::Translations translations{QLocale(language)};
    FormFixture f;
    const auto dialog = std::make_unique<Extension>(*f.form, Extension::BatchRunner());
    const auto about = std::make_unique<AboutWindow>(nullptr);
    const auto* menu = f.form->findChild<QMenu*>(QStringLiteral("TargetOrderMenu"));
    QVERIFY(menu != nullptr);

    QStringList found;
    int keys = 0;
    for (const QWidget* window :
         {static_cast<const QWidget*>(f.form), static_cast<const QWidget*>(menu),
          static_cast<const QWidget*>(dialog.get()), static_cast<const QWidget*>(about.get())}) {
        for (const auto& [name, text] : accessKeyTexts(*window)) {
            const QKeySequence key = QKeySequence::mnemonic(text);
            if (key.isEmpty()) {
                continue;
            }
            ++keys;
            const QChar letter = text.at(text.indexOf(QRegularExpression(QStringLiteral("&[^&]"))) + 1);
            if (key != pressed(letter)) {
                found << QStringLiteral("%1 \"%2\": %3 is no key to press").arg(name, text, key.toString());
            }
        }
    }
    // The five buttons of the main window, the menu's Undo, Redo and five orders, two in the dialog and two in About.
    QCOMPARE(keys, 16);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

QTEST_MAIN(AccessKeyLettersTest)
#include "AccessKeyLettersTest.moc"
