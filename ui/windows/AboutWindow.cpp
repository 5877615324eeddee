#include "AboutWindow.h"

#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <utility>

#include "Contact.h"
#include "Toolkit.h"

using ordano::TwipsRect;

namespace {

constexpr QSize kInterior(640, 480);

QFont classicFont(qreal points) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

QPalette colours(const QPalette& base, const QColor& background, const QColor& text) {
    QPalette palette = base;
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    return palette;
}

}  // namespace

AboutWindow::AboutWindow(std::function<void(ordano::TextPanel&)> printAddress, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_printAddress(std::move(printAddress)) {
    setObjectName(QStringLiteral("AboutWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("About Ordano"));
    setWindowIcon(QIcon(QStringLiteral(":/ordano/icon.png")));
    setFixedSize(kInterior);
    setAutoFillBackground(true);
    setPalette(colours(palette(), QColor(128, 128, 128), Qt::black));

    Title = new QLabel(QStringLiteral("ORDANO - 1.31"), this);
    Title->setObjectName(QStringLiteral("Title"));
    Title->setGeometry(TwipsRect(120, 120, 9255, 375));
    Title->setAlignment(Qt::AlignCenter);
    Title->setFont(classicFont(13.2));

    Picture1 = new ordano::TextPanel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(TwipsRect(480, 1575, 8535, 4335));
    Picture1->setPalette(colours(Picture1->palette(), QColor(0, 128, 128), Qt::black));

    Command1 = new QPushButton(QStringLiteral("&CONTACTING ME"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(TwipsRect(480, 6120, 1935, 495));
    Command1->setFont(classicFont(7.8));
    Command1->setDefault(true);
    Command1->setAutoDefault(true);

    Quit = new QPushButton(QStringLiteral("&OK"), this);
    Quit->setObjectName(QStringLiteral("Quit"));
    Quit->setGeometry(TwipsRect(8040, 6120, 975, 495));
    Quit->setFont(classicFont(9.6));
    Quit->setAutoDefault(true);

    connect(Command1, &QPushButton::clicked, this, &AboutWindow::Command1_Click);
    connect(Quit, &QPushButton::clicked, this, &QWidget::close);
    Command1->setFocus();
}

AboutWindow* AboutWindow::open(std::function<void(ordano::TextPanel&)> printAddress, QWidget* owner) {
    static QPointer<AboutWindow> loaded;
    if (loaded.isNull()) {
        loaded = new AboutWindow(std::move(printAddress), owner);
        loaded->resize(kInterior);
        ordano::CenterOnScreen(*loaded);
    }
    loaded->show();
    loaded->raise();
    loaded->activateWindow();
    return loaded;
}

void AboutWindow::keyPressEvent(QKeyEvent* event) {
    // Keys no button took: Enter presses the default button, Escape the cancel button.
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Command1->click();
            break;
        case Qt::Key_Escape:
            Quit->click();
            break;
        default:
            QWidget::keyPressEvent(event);
    }
}

void AboutWindow::Command1_Click() {
    Picture1->clear();
    ordano::PrintContactLines(*Picture1, ordano::LoadContactLines().product);
    Picture1->print(QString());
    if (m_printAddress) {
        m_printAddress(*Picture1);
    }
}
