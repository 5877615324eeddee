// SPDX-License-Identifier: GPL-3.0-or-later
// The access keys of every window in every language: each control that has one in English has one, no two
// controls of a window share one, and each is a key a user can press. The texts name the keys as the menus show
// them.
#include <QAbstractButton>
#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <memory>

#include "tests/ui/FormFixture.h"
#include "tests/ui/LanguageRows.h"
#include "ui/Translations.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/Extension.h"

namespace {

// Each control's access key, by the control's name; controls without one are left out.
using AccessKeys = QMap<QString, QString>;

void addKey(AccessKeys& keys, const QString& name, const QString& text) {
    const QKeySequence key = QKeySequence::mnemonic(text);
    if (!key.isEmpty()) {
        keys.insert(name, key.toString(QKeySequence::PortableText));
    }
}

AccessKeys windowKeys(const QWidget& window) {
    AccessKeys keys;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        addKey(keys, button->objectName(), button->text());
    }
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->buddy() != nullptr) {
            addKey(keys, label->objectName(), label->text());
        }
    }
    return keys;
}

AccessKeys menuKeys(const QMenu& menu) {
    AccessKeys keys;
    for (const QAction* action : menu.actions()) {
        if (!action->isSeparator()) {
            addKey(keys, action->objectName(), action->text());
        }
    }
    return keys;
}

// The keys of every window, by the window's name, in the language installed now.
QMap<QString, AccessKeys> everyWindowsKeys(const FormFixture& f) {
    QMap<QString, AccessKeys> windows;
    windows.insert(QStringLiteral("main window"), windowKeys(*f.form));
    const auto* menu = f.form->findChild<QMenu*>(QStringLiteral("TargetOrderMenu"));
    windows.insert(QStringLiteral("target list's menu"), menu != nullptr ? menuKeys(*menu) : AccessKeys());
    const auto dialog = std::make_unique<Extension>(*f.form, Extension::BatchRunner());
    windows.insert(QStringLiteral("extension dialog"), windowKeys(*dialog));
    const auto about = std::make_unique<AboutWindow>(nullptr);
    windows.insert(QStringLiteral("About window"), windowKeys(*about));
    return windows;
}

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

class AccessKeysTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyWindowHasItsKeysOnceEach_data();
    void everyWindowHasItsKeysOnceEach();
    void theTextsNameTheKeysAsTheMenuShowsThem_data();
    void theTextsNameTheKeysAsTheMenuShowsThem();
    void everyAccessKeyIsAKeyToPress_data();
    void everyAccessKeyIsAKeyToPress();

private:
    QMap<QString, AccessKeys> m_english;
};

void AccessKeysTest::initTestCase() {
    FormFixture f;
    QVERIFY(f.ready());
    m_english = everyWindowsKeys(f);
    QVERIFY(m_english.value(QStringLiteral("main window")).size() >= 5);
    // Undo, Redo and the five orders.
    QVERIFY(m_english.value(QStringLiteral("target list's menu")).size() == 7);
}

void AccessKeysTest::everyWindowHasItsKeysOnceEach_data() {
    AddLanguageRows();
}

void AccessKeysTest::everyWindowHasItsKeysOnceEach() {
    QFETCH(QString, language);
    const ordano::Translations translations{QLocale(language)};
    QCOMPARE(translations.language(), language);
    FormFixture f;
    QVERIFY(f.ready());
    QStringList found;
    const QMap<QString, AccessKeys> windows = everyWindowsKeys(f);
    for (auto window = m_english.cbegin(); window != m_english.cend(); ++window) {
        const AccessKeys keys = windows.value(window.key());
        for (const QString& control : window.value().keys()) {
            if (!keys.contains(control)) {
                found << QStringLiteral("%1: %2 has no access key").arg(window.key(), control);
            }
        }
        QMap<QString, QString> holder;
        for (auto key = keys.cbegin(); key != keys.cend(); ++key) {
            if (holder.contains(key.value())) {
                found << QStringLiteral("%1: %2 and %3 share %4")
                             .arg(window.key(), holder.value(key.value()), key.key(), key.value());
            }
            holder.insert(key.value(), key.key());
        }
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

void AccessKeysTest::theTextsNameTheKeysAsTheMenuShowsThem_data() {
    everyWindowHasItsKeysOnceEach_data();
}

// The About window's list of keys writes Ctrl+1 as the target list's menu shows it beside its first order.
void AccessKeysTest::theTextsNameTheKeysAsTheMenuShowsThem() {
    QFETCH(QString, language);
    const ordano::Translations translations{QLocale(language)};
    FormFixture f;
    QVERIFY(f.ready());
    const auto* byDate = f.form->findChild<QAction*>(QStringLiteral("OrderByDateTaken"));
    QVERIFY(byDate != nullptr);
    const QString shown = byDate->shortcut().toString(QKeySequence::NativeText);
    QVERIFY(shown.endsWith(QLatin1String("+1")));
    const auto about = std::make_unique<AboutWindow>(nullptr);
    about->present();
    Controls(about.get()).Command1->click();
    const QStringList lines = Controls(about.get()).Picture1->lines();
    QVERIFY2(
        lines.join(QLatin1Char('\n')).contains(shown + QLatin1Char(' ')),
        qPrintable(shown + QStringLiteral(" is not in the About window's lines:\n") + lines.join(QLatin1Char('\n'))));
}

void AccessKeysTest::everyAccessKeyIsAKeyToPress_data() {
    AddLanguageRows();
}

void AccessKeysTest::everyAccessKeyIsAKeyToPress() {
    QFETCH(QString, language);
    const ordano::Translations translations{QLocale(language)};
    FormFixture f;
    QVERIFY(f.ready());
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

QTEST_MAIN(AccessKeysTest)
#include "AccessKeysTest.moc"
