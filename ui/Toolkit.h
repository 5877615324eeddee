// SPDX-License-Identifier: GPL-3.0-or-later
// What every window draws on: design places and fonts, centring, focus, pointers, the message service, pictures.
#pragma once

#include <QAccessible>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "FileErrors.h"
#include "MainWindowDesign.h"
#include "NativeNames.h"

class QAbstractButton;
class QKeyEvent;

namespace ordano {

QRect TwipsRect(int left, int top, int width, int height);

// A font of the design. Arial is served by Liberation Sans; a family missing here falls back to it too.
QFont DesignFont(const QString& family, qreal points, bool bold = false);

// Sets a widget's background and text colours.
void SetColours(QWidget& widget, const QColor& background, const QColor& text);

// Creates a control of a window's design with its name and its place.
template <typename Control, typename... Args>
Control* PlaceControl(QWidget* parent, const char* name, QRect rect, Args&&... args) {
    auto* control = new Control(std::forward<Args>(args)..., parent);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(rect);
    return control;
}

QRect DesignRect(const design::Control& design);
// Creates a control of the main window's design table with its name, its place and its font.
template <typename Control, typename... Args>
Control* PlaceControl(QWidget* parent, const design::Control& design, Args&&... args) {
    auto* control = new Control(std::forward<Args>(args)..., parent);
    control->setObjectName(QString::fromUtf8(design.name.data(), static_cast<qsizetype>(design.name.size())));
    control->setGeometry(DesignRect(design));
    if (!design.font.family.empty()) {
        control->setFont(
            DesignFont(QString::fromUtf8(design.font.family.data(), static_cast<qsizetype>(design.font.family.size())),
                       design.font.points, design.font.bold));
    }
    return control;
}

// The program's icon in every size of its icon theme, for the windows and the desktop's task list.
QIcon WindowIcon();

// Centres a window's frame on the screen that holds it (or the primary one), and again once the window
// manager reports a frame of another size, which it does only after the window is shown.
void CenterOnScreen(QWidget& window);

// Shows a window in front of the others, active.
void ShowInFront(QWidget& window);

// Shows the focus from the window's first display on, not only after the first Tab.
void ShowFocusFromStart(QWidget& window);

// The role screen readers are told for a widget whose kind its class does not show, such as a window made of a
// plain widget (a frame). Set before they first ask.
void SetAccessibleRole(QWidget& widget, QAccessible::Role role);

// Enter and Escape that no control of a window used, whatever the modifiers: Enter clicks the window's default
// button when it is enabled, Escape its cancel button. True when the key was one of the two.
bool PressDefaultOrCancel(const QKeyEvent& key, QAbstractButton& defaultButton, QAbstractButton& cancelButton);

// Mouse pointers: 0 the default arrow, 11 the hourglass, 13 the arrow with hourglass.
enum Pointer { kDefaultPointer = 0, kHourglass = 11, kArrowHourglass = 13 };
void SetPointer(QWidget& window, int pointer);

// Shows the hourglass on a window while it lives.
class BusyPointer {
public:
    BusyPointer(QWidget& window, int pointer = kHourglass) : m_window(window) { SetPointer(window, pointer); }
    ~BusyPointer() { SetPointer(m_window, kDefaultPointer); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    QWidget& m_window;
};

// What the program tells the user: message boxes, each call returning once the box is closed (a carriage return in
// the text breaks the line), and the beep for a key that finds nothing to do. The windows are given one, so that
// tests can record and answer it.
class MessageService {
public:
    virtual ~MessageService() = default;
    // An exclamation icon and one OK button.
    virtual void showMessage(std::string_view title, std::string_view text) = 0;
    // A question with Yes and No; true for Yes. Closing the box answers No.
    virtual bool askYesNo(std::string_view title, std::string_view text) = 0;
    virtual void beep() = 0;
};

// The toolkit's own boxes and beep.
class QtMessageService : public MessageService {
public:
    void showMessage(std::string_view title, std::string_view text) override;
    bool askYesNo(std::string_view title, std::string_view text) override;
    void beep() override;
};
void ShowMessage(MessageService& messages, const QString& title, const QString& text);
bool AskYesNo(MessageService& messages, const QString& title, const QString& text);

// A bitmap drawn stretched over the widget's whole rectangle, beneath its siblings.
class StretchedPicture : public QWidget {
public:
    // The picture drawn for a screen of the given scale.
    using Drawing = std::function<QImage(qreal scale)>;

    explicit StretchedPicture(QWidget* parent = nullptr) : QWidget(parent) {}
    // Loads name.png / name@2x.png style resources through QIcon so high-density screens get the large one; at
    // any other scale (1.25, 1.5) the drawing, when given, makes the picture for it, so that no bitmap is
    // scaled.
    void setPicture(const QString& path, QSize logicalSize, Drawing drawing = {});
    const QPixmap& picture() const { return m_pixmap; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void load();

    QString m_path;
    QSize m_logicalSize;
    Drawing m_drawing;
    qreal m_loadedRatio = 0;
    QPixmap m_pixmap;
};

// An area that is cleared and to which lines are printed one below the other. Screen readers read its lines
// as the text of a label.
class TextPanel : public QWidget {
    Q_OBJECT
public:
    explicit TextPanel(QWidget* parent = nullptr);
    void clear();
    void print(const QString& line);
    const QStringList& lines() const { return m_lines; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void linesChanged();

    QStringList m_lines;
};

}  // namespace ordano
