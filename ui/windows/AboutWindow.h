// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

namespace ordano {
class TextPanel;
}

// The About window: the product's title and, on request, the contact lines. Modeless; closing releases it.
class AboutWindow : public QWidget {
    Q_OBJECT
public:
    // printAddress prints the address lines below the product lines.
    explicit AboutWindow(std::function<void(ordano::TextPanel&)> printAddress, QWidget* parent = nullptr);

    // Shows the one About window, loading it (centred, as a window of owner) if it is not loaded.
    static AboutWindow* open(std::function<void(ordano::TextPanel&)> printAddress, QWidget* owner);

    // The controls, named as in the window's design.
    QLabel* Title = nullptr;
    ordano::TextPanel* Picture1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Quit = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Command1_Click();

    std::function<void(ordano::TextPanel&)> m_printAddress;
};
