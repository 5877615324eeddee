// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of the main window's design: command button, text box, list box, hint line and its watcher.
#pragma once

#include <QColor>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <functional>

#include "ui/UniformListView.h"

class QAbstractScrollArea;
class QDropEvent;
class QMimeData;

namespace ordano {

// A command button that reports the release of any mouse button over it, with the state of Shift, and its
// activation from the keyboard (access key or Space) apart from that.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(const QString& caption, QWidget* parent = nullptr);

    // A face of one flat colour, whatever the style would paint there.
    void setFaceColour(const QColor& colour);

signals:
    void mouseReleased(bool shiftDown);
    void keyboardPressed(bool shiftDown);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_releasing = false;
    QColor m_face;
};

// A one-line text box that reports every click in it. It takes back and makes again its own typing with
// Ctrl+Z, and Ctrl+Y or Ctrl+Shift+Z; with none to take back or make again, the keys go on to its window.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
    // Forgets the typing to take back or make again, keeping the text and the caret.
    void forgetTyping();

signals:
    void clicked();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class History { None, Undo, Redo };
    static History historyKey(const QKeyEvent& key);
};

// A list box whose first visible row (its top index) can be read and set, and that reports every click.
class ListBox : public UniformListView {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);
    int topIndex() const;
    void setTopIndex(int row);
    // Shortens the rows area from below to the given height, so that two lists can show the same rows.
    void setViewportHeight(int height);
    // Rows of numbers drawn uncut with a one-pixel margin; a font too wide for widest in the rows area is
    // condensed. A number wider still is shown shortened (FittedNumber).
    void fitTexts(const QString& widest);
    // The text a row shows.
    QString shownText(int row) const;

signals:
    void listClicked();
    void rowsAreaResized(int height);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
};

// What a number text ("-12", " 1E+20") shows in room pixels: whole; without the blank of its sign; or else
// shortened with an ellipsis where digits are left out, keeping the sign, the last digits and any exponent, so
// that it never reads as another number.
QString FittedNumber(const QString& text, const QFontMetrics& metrics, int room);

// A label of fixed width that grows downwards to fit its text, wrapping words.
class AutoSizeLabel : public QLabel {
public:
    using QLabel::QLabel;
    void setCaption(const QString& text);
};

// Calls back with a widget's hint row when it gains the focus or the mouse moves over it.
class HintWatcher : public QObject {
public:
    explicit HintWatcher(std::function<void(int)> show, QObject* parent = nullptr)
        : QObject(parent), m_show(std::move(show)) {}
    void watch(QWidget* widget, int row, bool onFocus, bool onMouse);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Watch {
        int row;
        bool onFocus;
        bool onMouse;
    };
    std::function<void(int)> m_show;
    QHash<QObject*, Watch> m_watches;
};

// The action a drop takes: a move for entries dragged inside one list, else a copy or, failing that, a link,
// so that the program that gave the data never deletes it. Qt::IgnoreAction when none of these is offered.
Qt::DropAction DropActionFor(const QDropEvent& event, bool insideOneList);

// Calls handle with a copy of the dropped data once the drop has ended, so that a message box shown on the way
// does not keep the program that gave the data waiting for the drop to finish.
void AfterDrop(QObject* context, const QMimeData& data, std::function<void(const QMimeData&)> handle);

// Drags the view's selected rows, in row order, with its model's data, as a picture of those rows.
void StartItemDrag(QAbstractItemView& view, Qt::DropAction action);

// Frames a list in the highlight colour while it has the focus, whether it holds rows or not: the style's own
// sign is a faint line inside the current row, and nothing at all in an empty list.
void ShowFocusFrame(QAbstractScrollArea& list);

}  // namespace ordano
