// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as designed: its first state, the controls' places, fonts and tab order, and how they are drawn.
#include <QLabel>
#include <QStyleFactory>
#include <QTest>
#include "resources/Version.h"
#include "resources/design/MainWindowDesign.h"
#include "tests/ui/FormFixture.h"
#include "ui/HintText.h"
#include "ui/browser/DriveList.h"

// Checks a freshly opened main window against its design, first by properties and then by pixels.
// Each test opens its own form through FormFixture and reaches the controls through Controls, so
// no test depends on another. Places, kinds and fonts are compared with the table
// design::kMainWindow, while the tab order is written out in the test. The drawing tests grab a
// control into an image with and without the focus, or with and without the mouse over it, and
// compare single pixels. They need a window that can really take the focus.
class MainWindowLookTest : public QObject {
    Q_OBJECT
private slots:
    void firstStateIsAsDesigned();
    void controlsSitWhereDesigned();
    void theFocusIsVisibleAtFirstDisplay();
    void aFocusedListIsFramedEmptyOrNot();
    void selectHasAFlatYellowFaceInEveryStyle_data();
    void selectHasAFlatYellowFaceInEveryStyle();
};

void MainWindowLookTest::firstStateIsAsDesigned() {
    FormFixture f;
    QVERIFY(f.ready());
    SelectForm& form = *f.form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Ordano ") + QLatin1String(ordano::kVersion));
    QCOMPARE(form.size(), QSize(632, 448));
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QVERIFY(!form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!Controls(&form).Renomear->isEnabled());
    QCOMPARE(Controls(&form).FinalPreffix->text(), QStringLiteral("UNTITLED"));
    QCOMPARE(Controls(&form).StNumber->text(), QStringLiteral("0001"));
    QCOMPARE(Controls(&form).IncrementValue->text(), QStringLiteral("0001"));
    QCOMPARE(Controls(&form).FiltSt->text(), QStringLiteral("*.*"));
    QCOMPARE(Controls(&form).RenFiles->model()->rowCount(), 0);
    QCOMPARE(Controls(&form).List1->model()->rowCount(), 0);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Controls(&form).Drive1));
    QCOMPARE(Controls(&form).Rodape->text(), SharedCode::HintText(1));
}

void MainWindowLookTest::controlsSitWhereDesigned() {
    FormFixture f;
    QVERIFY(f.ready());
    namespace design = ordano::design;
    const auto isKind = [](QWidget* widget, design::Kind kind) {
        switch (kind) {
            case design::Kind::Picture:
                return dynamic_cast<ordano::StretchedPicture*>(widget) != nullptr;
            case design::Kind::DriveList:
                return qobject_cast<ordano::DriveList*>(widget) != nullptr;
            case design::Kind::DirectoryList:
                return qobject_cast<ordano::DirectoryList*>(widget) != nullptr;
            case design::Kind::FileList:
                return qobject_cast<ordano::FileList*>(widget) != nullptr;
            case design::Kind::TextBox:
                return qobject_cast<ordano::TextBox*>(widget) != nullptr;
            case design::Kind::CommandButton:
                return qobject_cast<ordano::CommandButton*>(widget) != nullptr;
            case design::Kind::ListBox:
                return qobject_cast<ordano::ListBox*>(widget) != nullptr;
            case design::Kind::Label:
                return qobject_cast<QLabel*>(widget) != nullptr;
        }
        return false;
    };
    for (const design::Control& control : design::kMainWindow) {
        const QString name = QString::fromUtf8(control.name.data(), static_cast<qsizetype>(control.name.size()));
        auto* widget = f.form->findChild<QWidget*>(name);
        QVERIFY2(widget != nullptr, qPrintable(name));
        QVERIFY2(isKind(widget, control.kind), qPrintable(name));
        const QRect designed(ordano::TwipsToPixels(control.left), ordano::TwipsToPixels(control.top),
                             ordano::TwipsToPixels(control.width), ordano::TwipsToPixels(control.height));
        if (control.kind == design::Kind::Label) {  // the hint line grows downwards to fit its text
            QCOMPARE(widget->geometry().topLeft(), designed.topLeft());
            QCOMPARE(widget->width(), designed.width());
        } else {
            QCOMPARE(widget->geometry(), designed);
        }
        const QFont font = widget->font();
        if (control.font.family.empty()) {
            QCOMPARE(font.family(), QApplication::font(widget).family());
            QCOMPARE(font.pointSizeF(), QApplication::font(widget).pointSizeF());
        } else {
            QCOMPARE(font.families().value(0),
                     QString::fromUtf8(control.font.family.data(), static_cast<qsizetype>(control.font.family.size())));
            QCOMPARE(font.pointSizeF(), control.font.points);
            QCOMPARE(font.bold(), control.font.bold);
        }
    }
    // The tab order of the design.
    const char* order[] = {"Drive1", "Dir1",      "NameList", "FiltSt",   "FinalPreffix", "StNumber", "IncrementValue",
                           "Accept", "Desmarcar", "Renomear", "Cancelar", "About",        "List1",    "RenFiles"};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
        QWidget* widget = f.form->findChild<QWidget*>(QLatin1String(order[i]));
        QWidget* next = widget->nextInFocusChain();
        while (next->focusPolicy() == Qt::NoFocus || !next->isEnabled() || next->focusProxy() != nullptr ||
               next->parentWidget() != f.form) {
            next = next->nextInFocusChain();
        }
        if (QLatin1String(order[i + 1]) == QLatin1String("Renomear")) {
            continue;  // disabled at first
        }
        QCOMPARE(next->objectName(), QLatin1String(order[i + 1]));
    }
}

// The drive list has the focus at first display and shows it without a Tab first.
void MainWindowLookTest::theFocusIsVisibleAtFirstDisplay() {
    FormFixture f;
    QVERIFY(f.ready());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Controls(f.form).Drive1));
    const QImage focused = Controls(f.form).Drive1->grab().toImage();
    Controls(f.form).Dir1->setFocus(Qt::MouseFocusReason);
    const QImage unfocused = Controls(f.form).Drive1->grab().toImage();
    QVERIFY2(focused != unfocused, "the drive list looks the same with and without the focus");
}

namespace {

// The first pixel of a list's two-pixel ring that breaks the frame's rule, as "the frame at x,y is … with the
// focus, … without"; empty when none does.
QString frameFault(const QImage& with, const QImage& without, QRgb highlight) {
    const QRect outer = with.rect();
    for (int y = outer.top(); y <= outer.bottom(); ++y) {
        for (int x = outer.left(); x <= outer.right(); ++x) {
            const bool ring = x < 2 || y < 2 || x > outer.right() - 2 || y > outer.bottom() - 2;
            const bool edge = x == 0 || y == 0 || x == outer.right() || y == outer.bottom();
            if (ring && (with.pixel(x, y) != highlight || (edge && without.pixel(x, y) == highlight))) {
                return QStringLiteral("the frame at %1,%2 is %3 with the focus, %4 without")
                    .arg(x)
                    .arg(y)
                    .arg(QColor(with.pixel(x, y)).name(), QColor(without.pixel(x, y)).name());
            }
        }
    }
    return {};
}

}  // namespace

// Every pixel of a two-pixel ring around a list turns to the highlight colour with the focus; without it, the
// outer ring, where the list's own frame lies, has none of it (the inner one may meet a selected row).
void MainWindowLookTest::aFocusedListIsFramedEmptyOrNot() {
    for (const bool empty : {true, false}) {
        FormFixture f(empty ? Names{} : Names{"a", "b"});
        QVERIFY(f.ready());
        if (!empty) {
            f.form->AddToRenlist(true);
            FormFixture::selectRows(Controls(f.form).RenFiles, {0});
        }
        QCOMPARE(Controls(f.form).RenFiles->model()->rowCount() == 0, empty);
        QCOMPARE(Controls(f.form).NameList->model()->rowCount() == 0, empty);
        for (QAbstractItemView* list : std::initializer_list<QAbstractItemView*>{
                 Controls(f.form).Dir1, Controls(f.form).NameList, Controls(f.form).List1, Controls(f.form).RenFiles}) {
            const QString which = list->objectName() + (empty ? QStringLiteral(", empty") : QString());
            Controls(f.form).FinalPreffix->setFocus(Qt::TabFocusReason);
            const QImage without = list->grab().toImage();
            list->setFocus(Qt::TabFocusReason);
            QVERIFY(list->hasFocus());
            const QImage with = list->grab().toImage();
            const QString fault =
                frameFault(with, without, list->palette().color(QPalette::Active, QPalette::Highlight).rgb());
            QVERIFY2(fault.isEmpty(), qPrintable(which + QStringLiteral(": ") + fault));
        }
    }
}

void MainWindowLookTest::selectHasAFlatYellowFaceInEveryStyle_data() {
    QTest::addColumn<QString>("style");
    for (const char* style : {"Fusion", "Windows"}) {
        // The row takes the C string as a QString, which is the type QFETCH asks for.
        QTest::newRow(style) << style;
    }
}

// Every pixel of the face that no caption covers is (255, 255, 0), whatever the style draws elsewhere.
void MainWindowLookTest::selectHasAFlatYellowFaceInEveryStyle() {
    QFETCH(QString, style);
    std::unique_ptr<QStyle> look(QStyleFactory::create(style));
    QVERIFY(look != nullptr);
    FormFixture f;
    QVERIFY(f.ready());
    ordano::CommandButton* select = Controls(f.form).Accept;
    select->setStyle(look.get());
    QTest::mouseMove(f.form, QPoint(2, 2));
    for (const bool hovered : {false, true}) {
        if (hovered) {
            QTest::mouseMove(select, select->rect().center());
        }
        const QImage face = select->grab().toImage();
        const QRect inside = face.rect().adjusted(4, 4, -5, -5);
        for (const int y : {inside.top(), inside.bottom()}) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                QVERIFY2(face.pixel(x, y) == qRgb(255, 255, 0),
                         qPrintable(QStringLiteral("%1 at %2,%3").arg(QColor(face.pixel(x, y)).name()).arg(x).arg(y)));
            }
        }
        for (const int x : {inside.left(), inside.right()}) {
            for (int y = inside.top(); y <= inside.bottom(); ++y) {
                QVERIFY2(face.pixel(x, y) == qRgb(255, 255, 0),
                         qPrintable(QStringLiteral("%1 at %2,%3").arg(QColor(face.pixel(x, y)).name()).arg(x).arg(y)));
            }
        }
    }
    select->setStyle(nullptr);
}

QTEST_MAIN(MainWindowLookTest)
#include "MainWindowLookTest.moc"
