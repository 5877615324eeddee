// SPDX-License-Identifier: GPL-3.0-or-later
// The About window.
#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;

namespace ordano {
class TextPanel;
}

// The About window: the product's title and, on request, the contact lines. Modeless; closing releases it.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    // printAddress prints the address lines below the product lines.
    explicit AboutWindow(std::function<void(ordano::TextPanel&)> printAddress, QWidget* parent = nullptr);

    // Shows the window, centred the first time, raised and active.
    void present();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Command1_Click();

    std::function<void(ordano::TextPanel&)> m_printAddress;
    bool m_placed = false;

    // The controls, named as in the window's design; tests find them by these names.
    QLabel* Title = nullptr;
    ordano::TextPanel* Picture1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Quit = nullptr;
};
