// SPDX-License-Identifier: GPL-3.0-or-later
#include "Controls.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMouseEvent>
#include <QScrollBar>
#include <QShortcut>

namespace ordano {

namespace {

bool shiftHeld(Qt::KeyboardModifiers modifiers) {
    return modifiers.testFlag(Qt::ShiftModifier);
}

}  // namespace

CommandButton::CommandButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    connect(this, &QPushButton::clicked, this, [this] {
        if (!m_releasing) {
            emit keyboardPressed(shiftHeld(QGuiApplication::keyboardModifiers()));
        }
    });
    // The access key with Shift held: the plain access key's shortcut does not match it.
    const QKeySequence accessKey = QKeySequence::mnemonic(caption);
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
    m_releasing = true;
    if (isEnabled() && rect().contains(event->position().toPoint())) {
        emit mouseReleased(shiftHeld(event->modifiers()));
    }
    QPushButton::mouseReleaseEvent(event);
    m_releasing = false;
}

void TextBox::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

ListBox::ListBox(QWidget* parent) : QListView(parent) {
    setUniformItemSizes(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setMouseTracking(true);
}

int ListBox::topIndex() const {
    return verticalScrollBar()->value();
}

void ListBox::setTopIndex(int row) {
    // After a model reset the scroll range is only set by the next layout; do it now.
    executeDelayedItemsLayout();
    updateGeometries();
    verticalScrollBar()->setValue(row);
}

void ListBox::mouseReleaseEvent(QMouseEvent* event) {
    QListView::mouseReleaseEvent(event);
    emit listClicked();
}

void AutoSizeLabel::setCaption(const QString& text) {
    setWordWrap(true);
    setText(text);
    const QRect needed = fontMetrics().boundingRect(QRect(0, 0, width(), QWIDGETSIZE_MAX),
                                                    Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
    setFixedHeight(qMax(needed.height(), fontMetrics().height()));
}

void HintWatcher::watch(QWidget* widget, int row, bool onFocus, bool onMouse) {
    m_watches.insert(widget, Watch{row, onFocus, onMouse});
    widget->installEventFilter(this);
    if (onMouse) {
        widget->setMouseTracking(true);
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
    return QObject::eventFilter(watched, event);
}

}  // namespace ordano
