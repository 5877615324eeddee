// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of the main window's design: command button, text box, list box, hint line and its watcher.
#include "ui/Controls.h"

#include <QAbstractScrollArea>
#include <QDrag>
#include <QDropEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QShortcut>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QTimer>
#include <algorithm>
#include <memory>

namespace ordano {

namespace {

// Extends Qt's stock widgets for the main window: buttons that tell mouse from keyboard and report
// Shift, a text box that shares undo and redo with its window, a list that condenses or shortens
// numbers, and helpers for hints and drag and drop. Most of it overrides event handlers and emits
// signals, and whether the base class runs before or after the signal matters to the receivers.
// The list's painting and its shownText use the same FittedNumber and the same room, so what is
// reported is what is drawn.
bool shiftHeld(Qt::KeyboardModifiers modifiers) {
    return modifiers.testFlag(Qt::ShiftModifier);
}

// Draws each row's number whole, one pixel from the left edge, or shortened where it cannot fit.
class UncutDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The room of the rows area, not of the row, which is as wide as the widest text.
    static int room(const QAbstractItemView& view) { return view.viewport()->width() - 2 * kMargin; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        const QString text = item.text;
        // With the text taken out, the style draws only the background and selection. The number
        // is painted over that afterwards, so the style never gets to cut it with its own
        // ellipsis.
        item.text.clear();
        const QWidget* widget = item.widget;
        QStyle* style = widget != nullptr ? widget->style() : nullptr;
        if (style == nullptr) {
            return;
        }
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
        const bool selected = item.state.testFlag(QStyle::State_Selected);
        painter->save();
        painter->setFont(item.font);
        painter->setPen(item.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        const auto* view = qobject_cast<const QAbstractItemView*>(widget);
        // Outside an item view there is no viewport to measure, so the row's own width is used.
        const int width = view != nullptr ? room(*view) : item.rect.width() - 2 * kMargin;
        painter->drawText(item.rect.adjusted(kMargin, 0, -kMargin, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          FittedNumber(text, QFontMetrics(item.font), width));
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        // The width asked for is that of the whole text, with a margin on both sides, even where
        // paint will shorten it; only the height is the base delegate's.
        return QSize(item.fontMetrics.horizontalAdvance(item.text) + 2 * kMargin,
                     QStyledItemDelegate::sizeHint(option, index).height());
    }

    static constexpr int kMargin = 1;
};

// Lies over its list, takes no input and paints nothing but the frame, and that only while the list has the
// focus.
class FocusFrame : public QWidget {
public:
    explicit FocusFrame(QAbstractScrollArea& list) : QWidget(&list), m_list(list) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(list.rect());
        // The frame is a child of the list and also filters its events, which is how it follows
        // the list's size and focus without the list knowing of it.
        list.installEventFilter(this);
    }
    static constexpr int kWidth = 2;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Of Qt's many event types, three kinds matter here.
        const QEvent::Type type = event->type();
        if (type == QEvent::Resize) {
            setGeometry(m_list.rect());
        } else if (type == QEvent::Show || type == QEvent::ChildAdded) {
            // A child added later would lie above the frame, so it is raised again.
            raise();
        } else if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
            // The focus is the list's, not this widget's, so nothing else would cause the repaint.
            update();
        }
        return QWidget::eventFilter(watched, event);
    }

    void paintEvent(QPaintEvent*) override {
        if (!m_list.hasFocus()) {
            return;
        }
        QPainter painter(this);
        // Taken from the active group, so the colour stays the same whatever state the widget is
        // in.
        const QColor colour = palette().color(QPalette::Active, QPalette::Highlight);
        const QRect all = rect();
        painter.fillRect(QRect(all.left(), all.top(), all.width(), kWidth), colour);
        painter.fillRect(QRect(all.left(), all.bottom() - kWidth + 1, all.width(), kWidth), colour);
        painter.fillRect(QRect(all.left(), all.top(), kWidth, all.height()), colour);
        painter.fillRect(QRect(all.right() - kWidth + 1, all.top(), kWidth, all.height()), colour);
    }

private:
    QAbstractScrollArea& m_list;
};

}  // namespace

void ShowFocusFrame(QAbstractScrollArea& list) {
    // The list owns the frame as its parent and deletes it, so the pointer need not be kept.
    new FocusFrame(list);
}

CommandButton::CommandButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    // Qt emits clicked for the mouse, the keyboard and click() alike. The mouse's comes from
    // inside mouseReleaseEvent, where m_releasing is set, so whatever arrives without the flag is
    // passed on as a keyboard press.
    connect(this, &QPushButton::clicked, this, [this] {
        if (!m_releasing) {
            emit keyboardPressed(shiftHeld(QGuiApplication::keyboardModifiers()));
        }
    });
    // The access key with Shift held: the plain access key's shortcut does not match it.
    const QKeySequence accessKey = QKeySequence::mnemonic(caption);
    // A caption without an ampersand has no access key. "&About" gives Alt+A, and the shortcut
    // added is Alt+Shift+A.
    if (!accessKey.isEmpty()) {
        const QKeyCombination plain = accessKey[0];
        auto* withShift = new QShortcut(
            QKeySequence(QKeyCombination(plain.keyboardModifiers() | Qt::ShiftModifier, plain.key())), this);
        connect(withShift, &QShortcut::activated, this, [this] {
            if (isEnabled() && isVisible()) {
                emit keyboardPressed(true);
            }
        });
    }
}

void CommandButton::mouseReleaseEvent(QMouseEvent* event) {
    // Has to be set before the base handler, which emits clicked while it runs, and cleared only
    // after it; otherwise one mouse click would also count as a keyboard press. mouseReleased goes
    // out first, before clicked.
    m_releasing = true;
    if (isEnabled() && rect().contains(event->position().toPoint())) {
        emit mouseReleased(shiftHeld(event->modifiers()));
    }
    QPushButton::mouseReleaseEvent(event);
    m_releasing = false;
}

void CommandButton::setFaceColour(const QColor& colour) {
    m_face = colour;
    QPalette palette = this->palette();
    // The palette carries the colour to whatever the style draws from it; m_face is what makes
    // paintEvent paint the face itself.
    palette.setColor(QPalette::Button, colour);
    setPalette(palette);
    update();
}

// The style's bevel and focus, with the face inside its frame painted over in the one colour.
void CommandButton::paintEvent(QPaintEvent* event) {
    // Until setFaceColour is given a valid colour, the button is drawn entirely by the style.
    if (!m_face.isValid()) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    // Painted after the bevel and before the label, or it would be hidden by the one or hide the
    // other. The contents are drawn in by one pixel on each side to spare the frame.
    painter.fillRect(contents.adjusted(1, 1, -1, -1), m_face);
    QStyleOptionButton label(option);
    label.rect = contents;
    painter.drawControl(QStyle::CE_PushButtonLabel, label);
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        focus.backgroundColor = m_face;
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

TextBox::History TextBox::historyKey(const QKeyEvent& key) {
    const QKeyCombination combination = key.keyCombination();
    // The platform's own undo and redo keys count, and Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z count
    // whatever the platform uses.
    if (key.matches(QKeySequence::Undo) || combination == QKeyCombination(Qt::ControlModifier, Qt::Key_Z)) {
        return History::Undo;
    }
    if (key.matches(QKeySequence::Redo) || combination == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
        combination == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z)) {
        return History::Redo;
    }
    return History::None;
}

bool TextBox::event(QEvent* event) {
    // Qt sends this before it looks for shortcuts. Accepted, the key comes to the box as an
    // ordinary key press; not accepted, a shortcut of the window can take it. Returning here keeps
    // QLineEdit from claiming the key for itself.
    if (event->type() == QEvent::ShortcutOverride) {
        const History history = historyKey(*static_cast<QKeyEvent*>(event));
        if (history != History::None) {
            // Kept for the box's own typing; else the window's shortcut may have it.
            const bool own = !isReadOnly() && (history == History::Undo ? isUndoAvailable() : isRedoAvailable());
            event->setAccepted(own);
            return true;
        }
    }
    return QLineEdit::event(event);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    switch (historyKey(*event)) {
        case History::Undo:
            if (isReadOnly() || !isUndoAvailable()) {
                // An ignored key press goes on to the parent widget instead of ending in a box
                // that has nothing to undo.
                event->ignore();
            } else {
                undo();
            }
            return;
        case History::Redo:
            if (isReadOnly() || !isRedoAvailable()) {
                event->ignore();
            } else {
                redo();
            }
            return;
        case History::None:
            QLineEdit::keyPressEvent(event);
            return;
    }
}

void TextBox::forgetTyping() {
    // setText moves the caret to the end, so its place is kept and restored.
    const int caret = cursorPosition();
    // Setting the text empties the box's history.
    setText(text());
    setCursorPosition(caret);
}

void TextBox::mouseReleaseEvent(QMouseEvent* event) {
    // The base class goes first, so that receivers of clicked find the caret and selection as the
    // release left them.
    QLineEdit::mouseReleaseEvent(event);
    if (rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

ListBox::ListBox(QWidget* parent) : UniformListView(parent) {
    // Without tracking, mouse moves are reported only while a button is held.
    setMouseTracking(true);
}

int ListBox::topIndex() const {
    // Holds only while the vertical scroll bar counts in rows, one step for each; setTopIndex
    // relies on the same.
    return verticalScrollBar()->value();
}

void ListBox::setTopIndex(int row) {
    // After a model reset the scroll range is only set by the next layout; do it now.
    executeDelayedItemsLayout();
    updateGeometries();
    // The scroll bar limits the value to its range, so a row too near the end shows the last full
    // page instead.
    verticalScrollBar()->setValue(row);
}

void ListBox::setViewportHeight(int height) {
    // The surplus becomes a margin at the bottom. With a height of 100 and a frame of 1 there are
    // 98 pixels; asking for 90 leaves a margin of 8, and asking for more than 98 leaves none.
    const int full = this->height() - 2 * frameWidth();
    setViewportMargins(0, 0, 0, qMax(0, full - height));
}

void ListBox::fitTexts(const QString& widest) {
    setItemDelegate(new UncutDelegate(this));
    QFont narrow = font();
    // Starts again from the normal width, so a repeated call does not condense a font already
    // condensed.
    narrow.setStretch(QFont::Unstretched);
    const int room = width() - 2 * frameWidth() - 2 * UncutDelegate::kMargin;
    const int needed = QFontMetrics(narrow).horizontalAdvance(widest);
    if (needed > room) {
        // Condensing keeps the font's height, so the rows stay as high as a neighbour's. Hinted advances do not
        // shrink in proportion, so the stretch is measured down until the text fits.
        int stretch = qMax(50, room * 100 / needed);
        narrow.setStretch(stretch);
        while (stretch > 50 && QFontMetrics(narrow).horizontalAdvance(widest) > room) {
            narrow.setStretch(--stretch);
        }
    }
    setFont(narrow);
}

QString ListBox::shownText(int row) const {
    QString text = model() != nullptr ? model()->index(row, 0).data().toString() : QString();
    // Only a list given the delegate by fitTexts shortens its numbers; in others the model's text
    // is returned whole.
    if (dynamic_cast<const UncutDelegate*>(itemDelegate()) == nullptr) {
        return text;
    }
    return FittedNumber(text, fontMetrics(), UncutDelegate::room(*this));
}

QString FittedNumber(const QString& text, const QFontMetrics& metrics, int room) {
    const auto fits = [&metrics, room](const QString& shown) { return metrics.horizontalAdvance(shown) <= room; };
    if (fits(text)) {
        return text;
    }
    // A leading space is the first thing given up, before any digit is lost.
    QString plain = text.startsWith(QLatin1Char(' ')) ? text.mid(1) : text;
    if (fits(plain)) {
        return plain;
    }
    const QString ellipsis(QChar(0x2026));
    const QString sign = plain.startsWith(QLatin1Char('-')) ? QStringLiteral("-") : QString();
    QString digits = plain.mid(sign.size());
    // With an exponent, "-1.234567E+10" may become "-1.23…E+10": sign, exponent and at least one
    // character of the mantissa are kept, even if the result is still too wide.
    if (const qsizetype exponent = digits.indexOf(QLatin1Char('E')); exponent > 0) {
        // The magnitude stays; the mantissa's last digits give way.
        const QString tail = digits.mid(exponent);
        QString head = digits.left(exponent);
        while (head.size() > 1 && !fits(sign + head + ellipsis + tail)) {
            head.chop(1);
        }
        return sign + head + ellipsis + tail;
    }
    // The last digits stay: there the numbers of neighbouring rows differ.
    while (digits.size() > 1 && !fits(sign + ellipsis + digits)) {
        digits.remove(0, 1);
    }
    return sign + ellipsis + digits;
}

bool ListBox::viewportEvent(QEvent* event) {
    // Events of the rows area arrive here and not in event(). Its height also changes when
    // setViewportHeight sets a margin, so the signal follows that as well.
    if (event->type() == QEvent::Resize) {
        emit rowsAreaResized(viewport()->height());
    }
    return UniformListView::viewportEvent(event);
}

void ListBox::mouseReleaseEvent(QMouseEvent* event) {
    // The base class updates the selection first, so receivers of listClicked see the new one.
    UniformListView::mouseReleaseEvent(event);
    emit listClicked();
}

void AutoSizeLabel::setCaption(const QString& text) {
    setWordWrap(true);
    setText(text);
    // Measured at the label's present width, so the width must be set before the caption. The
    // height limit is out of reach, so only the width wraps the text.
    const QRect needed = fontMetrics().boundingRect(QRect(0, 0, width(), QWIDGETSIZE_MAX),
                                                    Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
    // An empty caption still takes the height of one line.
    setFixedHeight(qMax(needed.height(), fontMetrics().height()));
}

void HintWatcher::watch(QWidget* widget, int row, bool onFocus, bool onMouse) {
    // Watching a widget again replaces its earlier entry.
    m_watches.insert(widget, Watch{row, onFocus, onMouse});
    widget->installEventFilter(this);
    if (onMouse) {
        widget->setMouseTracking(true);
        // In a scroll area the mouse events go to the viewport, so that is tracked, filtered and
        // entered too. Its entry leaves focus out, since focus events come to the area itself.
        if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
            area->viewport()->setMouseTracking(true);
            area->viewport()->installEventFilter(this);
            m_watches.insert(area->viewport(), Watch{row, false, true});
        }
    }
}

bool HintWatcher::eventFilter(QObject* watched, QEvent* event) {
    const auto found = m_watches.constFind(watched);
    if (found != m_watches.constEnd()) {
        const QEvent::Type type = event->type();
        if ((found->onFocus && type == QEvent::FocusIn) ||
            (found->onMouse && (type == QEvent::MouseMove || type == QEvent::Enter))) {
            m_show(found->row);
        }
    }
    // Events are only observed: the base filter returns false, so the widget still receives them.
    return QObject::eventFilter(watched, event);
}

Qt::DropAction DropActionFor(const QDropEvent& event, bool insideOneList) {
    const Qt::DropActions offered = event.possibleActions();
    if (insideOneList) {
        // Within one list rows may only be moved, so an offer without a move is refused. Elsewhere
        // a copy is preferred to a link and a move is never chosen.
        return offered.testFlag(Qt::MoveAction) ? Qt::MoveAction : Qt::IgnoreAction;
    }
    return offered.testFlag(Qt::CopyAction)   ? Qt::CopyAction
           : offered.testFlag(Qt::LinkAction) ? Qt::LinkAction
                                              : Qt::IgnoreAction;
}

void AfterDrop(QObject* context, const QMimeData& data, std::function<void(const QMimeData&)> handle) {
    // The drop's own data is not to be relied on once the drop event has been handled, so every
    // format is copied. The lambda shares the copy and keeps it alive until it has run.
    auto copy = std::make_shared<QMimeData>();
    for (const QString& format : data.formats()) {
        copy->setData(format, data.data(format));
    }
    // The timer belongs to the context: if that is destroyed first, the timer goes with it and the
    // handler never runs.
    auto* later = new QTimer(context);
    later->setSingleShot(true);
    QObject::connect(later, &QTimer::timeout, context, [later, copy, handle = std::move(handle)] {
        later->deleteLater();
        handle(*copy);
    });
    // Zero delay means after control is back in the event loop, so the drop is finished before the
    // handler starts.
    later->start(0);
}

void StartItemDrag(QAbstractItemView& view, Qt::DropAction action) {
    QModelIndexList indexes = view.selectionModel()->selectedIndexes();
    // The selection lists rows in the order they were selected. Sorting puts the dragged data in
    // the order of the list.
    std::sort(indexes.begin(), indexes.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QMimeData* data = indexes.isEmpty() ? nullptr : view.model()->mimeData(indexes);
    // Nothing selected, or a model with nothing to offer, starts no drag.
    if (data == nullptr) {
        return;
    }
    // The selected rows that can be seen, as they look, one below the other.
    QWidget* viewport = view.viewport();
    QRect area;
    for (const QModelIndex& index : indexes) {
        // Rows scrolled out of sight give an empty rectangle, which adds nothing to the union.
        area |= view.visualRect(index) & viewport->rect();
    }
    auto* drag = new QDrag(&view);
    drag->setMimeData(data);
    if (!area.isEmpty()) {
        const qreal ratio = viewport->devicePixelRatioF();
        // The pixmap is made in device pixels: an area of 100x20 at a ratio of 2 needs 200x40.
        // With the ratio set on it, the painting below can use logical coordinates.
        QPixmap picture(area.size() * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setOpacity(0.6);
        for (const QModelIndex& index : indexes) {
            const QRect row = view.visualRect(index) & viewport->rect();
            if (!row.isEmpty()) {
                // Each row keeps its distance from the top left of the area, so gaps between
                // selected rows stay as transparent gaps.
                painter.drawPixmap(row.topLeft() - area.topLeft(), viewport->grab(row));
            }
        }
        // The painter must be finished before the pixmap it paints on is handed over.
        painter.end();
        drag->setPixmap(picture);
        // Beneath the pointer, so that the line where the rows will land stays in sight.
        drag->setHotSpot(QPoint(viewport->mapFromGlobal(QCursor::pos()).x() - area.left(), -8));
    }
    // Returns only when the drag is over. Just the one action is offered, and that is what
    // DropActionFor finds among the possible actions in a list that receives the drop.
    drag->exec(action, action);
}

}  // namespace ordano
