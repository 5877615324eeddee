// SPDX-License-Identifier: GPL-3.0-or-later
// The About window.
#include "ui/windows/AboutWindow.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <utility>

#include "ui/DesignPlaces.h"
#include "ui/TextPanel.h"
#include "ui/WindowKeys.h"
#include "ui/WindowPlacing.h"
#include "ui/windows/Contact.h"
#include "ui/windows/DialogOfMainWindow.h"

using ordano::TwipsRect;

namespace {

// Builds the About window from fixed twips places and prints its contact text when asked. The
// constructor wires Command1 to Command1_Click(), which fills Picture1, and Quit to close(); until
// that first click nothing is printed in the panel. present() may be called again on an open
// window. The address lines come from the callback given at construction, so this window need not
// know where they are kept.
constexpr QSize kInterior(640, 480);

QFont classicFont(qreal points) {
    return ordano::DesignFont(QStringLiteral("MS Sans Serif"), points, true);
}

}  // namespace

AboutWindow::AboutWindow(std::function<void(ordano::TextPanel&)> printAddress, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_printAddress(std::move(printAddress)) {
    setObjectName(QStringLiteral("AboutWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("About Ordano"));
    setWindowIcon(ordano::WindowIcon());
    setFixedSize(kInterior);
    ordano::ShowFocusFromStart(*this);
    ordano::KeepFromMinimisingAlone(*this);
    setAutoFillBackground(true);
    ordano::SetColours(*this, QColor(128, 128, 128), Qt::black);

    Title =
        ordano::PlaceControl<QLabel>(this, "Title", TwipsRect(120, 120, 9255, 375), QStringLiteral("ORDANO - 1.31"));
    Title->setAlignment(Qt::AlignCenter);
    Title->setFont(classicFont(13.2));

    Picture1 = ordano::PlaceControl<ordano::TextPanel>(this, "Picture1", TwipsRect(480, 1575, 8535, 4335));
    ordano::SetColours(*Picture1, QColor(0, 128, 128), Qt::black);

    Command1 =
        ordano::PlaceControl<QPushButton>(this, "Command1", TwipsRect(480, 6120, 1935, 495), tr("&CONTACTING ME"));
    Command1->setFont(classicFont(7.8));
    Command1->setDefault(true);
    Command1->setAutoDefault(true);

    Quit = ordano::PlaceControl<QPushButton>(this, "Quit", TwipsRect(8040, 6120, 975, 495), tr("&OK"));
    Quit->setFont(classicFont(9.6));
    Quit->setAutoDefault(true);

    connect(Command1, &QPushButton::clicked, this, &AboutWindow::Command1_Click);
    connect(Quit, &QPushButton::clicked, this, &QWidget::close);
    Command1->setFocus();
}

void AboutWindow::present() {
    // Set once for each window object: present() on an open window leaves it where the user moved
    // it.
    if (!m_placed) {
        m_placed = true;
        resize(kInterior);
        ordano::CenterOnScreen(*this);
    }
    ordano::ShowInFront(*this);
}

// Keys no button took.
void AboutWindow::keyPressEvent(QKeyEvent* event) {
    if (!ordano::PressDefaultOrCancel(*event, *Command1, *Quit)) {
        QDialog::keyPressEvent(event);
    }
}

void AboutWindow::Command1_Click() {
    // A second click prints the same text afresh instead of adding it below the first.
    Picture1->clear();
    ordano::PrintContactLines(*Picture1, ordano::LoadContactLines().product);
    Picture1->print(QString());
    // An empty std::function throws when called, so a window made without a callback goes straight
    // on to the later blocks.
    if (m_printAddress) {
        m_printAddress(*Picture1);
    }
    // The later blocks carry their own leading empty line, so none is printed here as it was above
    // the address.
    ordano::PrintContactLines(*Picture1, ordano::LoadContactLines().more);
}
