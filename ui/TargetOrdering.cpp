// SPDX-License-Identifier: GPL-3.0-or-later
// Ordering the target list by what its files know: the context menu, its keys and the progress of a reading.
#include "ui/TargetOrdering.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusTipEvent>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>
#include <numeric>
#include <string_view>
#include <utility>

#include "selection/SourceListing.h"
#include "selection/TargetList.h"
#include "ui/Accessibility.h"
#include "ui/TargetListBox.h"

namespace ordano {

namespace {

// The progress shows only for a reading that takes longer than this.
constexpr int kProgressDelayMs = 300;
// The count is polled at this pace while the panel shows, so the bar lags behind the reading by
// about 50 ms at most.
constexpr int kProgressTickMs = 50;

// The Ctrl key's name beside each order in the menu comes from the program's catalogue, asked before Qt's, so that
// it is the name the program's texts write (Qt's Spanish writes "Control").
[[maybe_unused]] constexpr const char* kControlKeyName = QT_TRANSLATE_NOOP("QShortcut", "Ctrl");

// One entry of the menu. The text and the tip are source strings only marked for translation;
// createMenu passes them through tr() when it builds the actions, while objectName is used as it
// stands.
struct MenuItem {
    TargetOrder order;
    const char* objectName;
    const char* text;
    QKeySequence key;
    const char* tip;
};

// Gives the heading untranslated, so callers must pass it through tr(). The context is spelled out
// because a free function has no class context of its own, and it must match the one tr() uses in
// TargetOrdering.
const char* readingText(FileKey key) {
    switch (key) {
        case FileKey::DateTaken:
            return QT_TRANSLATE_NOOP("ordano::TargetOrdering", "Reading the dates taken…");
        case FileKey::DateModified:
            return QT_TRANSLATE_NOOP("ordano::TargetOrdering", "Reading the dates modified…");
        case FileKey::Size:
            return QT_TRANSLATE_NOOP("ordano::TargetOrdering", "Reading the sizes…");
    }
    // A key without a case above gets an empty heading.
    return "";
}

}  // namespace

// The window, list, targets and file layer are held by reference and must outlive this object,
// which is a child of the window. The order of the steps matters: updateEnabled() goes through
// actions that createMenu() makes, and cancel() and eventFilter() use the panel that
// createProgress() makes, so signals and the filter are connected only after both.
TargetOrdering::TargetOrdering(QWidget& window, TargetListBox& list, TargetList& targets, FileLayer& files,
                               std::function<std::string()> directory, Reorder reorder, QRect progressArea)
    : QObject(&window),
      m_window(window),
      m_list(list),
      m_targets(targets),
      m_files(files),
      m_directory(std::move(directory)),
      m_reorder(std::move(reorder)) {
    createMenu();
    createProgress(progressArea);
    m_progressDelay.setSingleShot(true);
    m_progressDelay.setInterval(kProgressDelayMs);
    connect(&m_progressDelay, &QTimer::timeout, this, &TargetOrdering::showProgress);
    m_progressTick.setInterval(kProgressTickMs);
    connect(&m_progressTick, &QTimer::timeout, this, [this] {
        // showCount() reads from m_reading without a check of its own.
        if (m_reading != nullptr) {
            showCount();
        }
    });

    connect(&m_list, &TargetListBox::menuRequested, this, &TargetOrdering::showMenu);
    // Any change of the list while its files are read makes the keys stale.
    const auto changed = [this] {
        // A reorder made by this class may come through here too. No reading is current by then,
        // so cancel() only closes the panel.
        cancel();
        updateEnabled();
    };
    connect(&m_targets, &QAbstractItemModel::rowsInserted, this, changed);
    connect(&m_targets, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(&m_targets, &QAbstractItemModel::modelReset, this, changed);
    connect(&m_targets, &QAbstractItemModel::layoutChanged, this, changed);
    connect(&m_targets, &QAbstractItemModel::dataChanged, this, changed);
    updateEnabled();
    m_window.installEventFilter(this);
}

TargetOrdering::~TargetOrdering() = default;

// Makes one action for each order and puts it both in the menu and on the window. It is the same
// QAction in both places, so disabling it greys the menu entry and silences the key together.
void TargetOrdering::createMenu() {
    const MenuItem items[] = {
        {TargetOrder::DateTaken, "OrderByDateTaken", QT_TR_NOOP("Order by &date taken"),
         QKeySequence(Qt::CTRL | Qt::Key_1),
         QT_TR_NOOP("Orders the selected files, or all of them, by the date each photo or video was taken; a file "
                    "without a date taken counts by its modification time.")},
        {TargetOrder::DateModified, "OrderByDateModified", QT_TR_NOOP("Order by date &modified"),
         QKeySequence(Qt::CTRL | Qt::Key_2),
         QT_TR_NOOP("Orders the selected files, or all of them, by the date each was last modified.")},
        {TargetOrder::Name, "OrderByName", QT_TR_NOOP("Order by &name"), QKeySequence(Qt::CTRL | Qt::Key_3),
         QT_TR_NOOP("Orders the selected files, or all of them, by name, as the file list shows them.")},
        {TargetOrder::Size, "OrderBySize", QT_TR_NOOP("Order by &size"), QKeySequence(Qt::CTRL | Qt::Key_4),
         QT_TR_NOOP("Orders the selected files, or all of them, from the smallest to the largest.")},
        {TargetOrder::Reverse, "ReverseOrder", QT_TR_NOOP("&Reverse the order"), QKeySequence(Qt::CTRL | Qt::Key_5),
         QT_TR_NOOP("Turns the order of the selected files, or of all of them, round.")},
    };
    m_menu = new QMenu(&m_list);
    m_menu->setObjectName(QStringLiteral("TargetOrderMenu"));
    for (const MenuItem& item : items) {
        // Held by this object, which shows their status tips on the hint line.
        auto* action = new QAction(tr(item.text), this);
        action->setObjectName(QString::fromLatin1(item.objectName));
        action->setShortcut(item.key);
        action->setShortcutContext(Qt::WindowShortcut);
        action->setShortcutVisibleInContextMenu(true);
        action->setStatusTip(tr(item.tip));
        // Copied, because the lambda outlives the local array that item refers to.
        const TargetOrder order = item.order;
        connect(action, &QAction::triggered, this, [this, order] { this->order(order); });
        if (order == TargetOrder::Reverse) {
            m_menu->addSeparator();
        }
        m_menu->addAction(action);
        // The keys work anywhere in the window, the menu shown or not.
        m_window.addAction(action);
        // The enumerator's value is the index: DateTaken is 0 and Reverse is 4, which fills the
        // array of five. A further order needs a larger array in the header.
        m_actions[static_cast<std::size_t>(order)] = action;
    }
}

// Builds the panel once, hidden, as a child of the window, so its geometry is in the window's
// coordinates. Later readings and notices refill the same panel instead of making another.
void TargetOrdering::createProgress(QRect area) {
    m_progressArea = area;
    m_progress = new QFrame(&m_window);
    m_progress->setObjectName(QStringLiteral("OrderProgress"));
    m_progress->setFrameShape(QFrame::Panel);
    m_progress->setFrameShadow(QFrame::Raised);
    m_progress->setAutoFillBackground(true);
    // The system's colours, not the window's grey.
    m_progress->setPalette(QApplication::palette());
    // A screen reader hears it as a dialog named by what is read, with the count of files read as its
    // bar's value.
    SetAccessibleRole(*m_progress, QAccessible::Dialog);
    auto* column = new QVBoxLayout(m_progress);
    column->setContentsMargins(6, 3, 6, 5);
    column->setSpacing(2);
    m_progressText = new QLabel(m_progress);
    m_progressText->setObjectName(QStringLiteral("OrderProgressText"));
    m_progressText->setWordWrap(true);
    column->addWidget(m_progressText);
    auto* row = new QHBoxLayout;
    m_progressBar = new QProgressBar(m_progress);
    m_progressBar->setObjectName(QStringLiteral("OrderProgressBar"));
    // QProgressBar puts its value for %v and its maximum for %m: with 12 of 40 files read the bar
    // says "12 of 40".
    m_progressBar->setFormat(tr("%v of %m"));
    m_progressBar->setAccessibleName(tr("files read"));
    row->addWidget(m_progressBar, 1);
    m_cancel = new QPushButton(tr("Cancel"), m_progress);
    m_cancel->setObjectName(QStringLiteral("OrderCancel"));
    // In a QDialog an auto-default button can become the default one that Enter presses.
    m_cancel->setAutoDefault(false);
    m_cancel->setAccessibleDescription(tr("Stops the reading; the order stays as it is. Escape does the same."));
    connect(m_cancel, &QPushButton::clicked, this, &TargetOrdering::cancel);
    // At the right, where the bar leaves it, and so also when the panel only tells.
    row->addWidget(m_cancel, 0, Qt::AlignRight);
    column->addLayout(row);
    // As tall as the longest heading needs, wrapped, growing upwards from the foot of the area.
    m_progressText->setWordWrap(true);
    int height = area.height();
    for (const QString& heading : progressHeadings()) {
        m_progressText->setText(heading);
        height = std::max(height, column->totalHeightForWidth(area.width()));
    }
    m_progress->setGeometry(area.left(), area.bottom() + 1 - height, area.width(), height);
    m_progress->hide();
}

QStringList TargetOrdering::progressHeadings() {
    QStringList headings;
    for (const FileKey key : {FileKey::DateTaken, FileKey::DateModified, FileKey::Size}) {
        headings << tr(readingText(key));
    }
    return headings;
}

// popup() returns at once; the chosen entry arrives later through its action's triggered signal.
void TargetOrdering::showMenu(QPoint globalPosition) {
    updateEnabled();
    m_menu->popup(globalPosition);
}

// With fewer than two entries there is no order to change.
void TargetOrdering::updateEnabled() {
    for (QAction* action : m_actions) {
        action->setEnabled(m_targets.count() > 1);
    }
}

// The single way in for the menu, the keys and outside callers. A reading still under way is
// dropped first, so at most one is current. Name and Reverse are worked out and applied before
// this returns; the dates and the size only start a reading, and the list changes when that
// finishes.
void TargetOrdering::order(TargetOrder order) {
    cancel();
    // Checked here as well as in updateEnabled(), since order() is public and can be called
    // without an action.
    if (m_targets.count() < 2) {
        return;
    }
    // The rows are passed on in the order the selection model lists them, which need not be that
    // of the list.
    std::vector<std::size_t> selected;
    for (const QModelIndex& index : m_list.selectionModel()->selectedIndexes()) {
        selected.push_back(static_cast<std::size_t>(index.row()));
    }
    std::vector<std::size_t> rows = RowsToOrder(m_targets.count(), std::move(selected));
    switch (order) {
        case TargetOrder::DateTaken:
            startReading(FileKey::DateTaken, order, std::move(rows));
            return;
        case TargetOrder::DateModified:
            startReading(FileKey::DateModified, order, std::move(rows));
            return;
        case TargetOrder::Size:
            startReading(FileKey::Size, order, std::move(rows));
            return;
        case TargetOrder::Name: {
            // Views rather than copies will do here: the new order is computed in full before
            // m_reorder is called and changes the list.
            std::vector<std::string_view> names;
            names.reserve(rows.size());
            for (const std::size_t row : rows) {
                names.push_back(m_targets.name(row));
            }
            m_reorder(OrderWithin(m_targets.count(), rows, NaturalOrderOf(names)), order);
            return;
        }
        case TargetOrder::Reverse: {
            // Filled from the back, so three rows give 2, 1, 0. These are positions within rows,
            // not rows of the list: if rows holds 2, 5 and 6, position 0 stands for row 2.
            // OrderWithin gets both, with the list's length, to make an order for the whole list.
            std::vector<std::size_t> reversed(rows.size());
            std::iota(reversed.rbegin(), reversed.rend(), std::size_t{0});
            m_reorder(OrderWithin(m_targets.count(), rows, reversed), order);
            return;
        }
    }
}

// Starts reading one key for the given rows and readies the panel without showing it. The names
// are copied, so the reading does not depend on the list, which can change while it runs.
void TargetOrdering::startReading(FileKey key, TargetOrder kind, std::vector<std::size_t> rows) {
    std::vector<std::string> names;
    names.reserve(rows.size());
    for (const std::size_t row : rows) {
        names.emplace_back(m_targets.name(row));
    }
    // Kept until the keys arrive, which come for these rows in this order. They stay valid because
    // a change of the list cancels the reading.
    m_readRows = std::move(rows);
    m_readKey = key;
    m_readOrder = kind;
    // The directory is asked for at each start, so a reading uses the one current at that moment.
    auto* reading = new FileKeyReading(m_files, m_directory(), std::move(names), key, this);
    m_reading = reading;
    // Each reading carries its own pointer into the handler. One that was cancelled, or replaced
    // by a newer one, no longer equals m_reading, so its keys are ignored and it is only deleted.
    connect(reading, &FileKeyReading::finished, this, [this, reading] {
        if (reading == m_reading) {
            // Cleared before the reorder. Otherwise the list's change signals would reach cancel()
            // with this reading still current, which would clear m_readRows and emit
            // readingChanged(false) a second time.
            m_reading = nullptr;
            endProgress();
            // Without keys the list stays as it is and nothing is told, but the end of the reading
            // is still announced below.
            if (reading->keys()) {
                m_reorder(OrderWithin(m_targets.count(), m_readRows, OrderOfKeys(*reading->keys())), m_readOrder);
                // After the reorder, whose change of the list would close it.
                showNotice(notice(*reading, m_readKey));
            }
            emit readingChanged(false);
        }
        // Deferred, because this runs inside a signal of the very object being deleted.
        reading->deleteLater();
    });
    m_progressText->setText(tr(readingText(key)));
    m_progress->setAccessibleName(m_progressText->text());
    m_progressBar->setRange(0, static_cast<int>(reading->total()));
    m_progressBar->setValue(0);
    // A notice hides the bar and turns the button into OK, so both are put back for the new
    // reading.
    m_progressBar->show();
    m_cancel->setText(tr("Cancel"));
    m_progress->setGeometry(m_progressArea);
    // If the reading ends within the delay, endProgress() stops this timer and the bar never
    // flashes up.
    m_progressDelay.start();
    emit readingChanged(true);
}

// Joins up to two sentences with a space. With 3 files undated and 1 unread, an order by date
// taken tells both; an order by size tells only of the unread one, as the undated files matter to
// DateTaken alone.
QString TargetOrdering::notice(const FileKeyReading& reading, FileKey key) {
    QStringList told;
    if (key == FileKey::DateTaken && reading.withoutDateTaken() > 0) {
        told << tr("%n file(s) without a date taken are placed by their modification time.", nullptr,
                   static_cast<int>(reading.withoutDateTaken()));
    }
    if (reading.unread() > 0) {
        told << tr("%n file(s) could not be read and are placed last.", nullptr, static_cast<int>(reading.unread()));
    }
    return told.join(QLatin1Char(' '));
}

// Reuses the progress panel for a message. The button now reads OK but is still connected to
// cancel(), which with no reading current just closes the panel. The focus is left where it is.
void TargetOrdering::showNotice(const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    m_progressText->setText(text);
    m_progressBar->hide();
    m_cancel->setText(tr("OK"));
    // As tall as the text needs, up from the foot of the lists.
    const int height =
        std::max(m_progressArea.height(), m_progress->layout()->totalHeightForWidth(m_progressArea.width()));
    // QRect::bottom() is the last row inside the rectangle, hence the 1. An area with top 200 and
    // height 40 has bottom 239; a text needing 58 starts at 239 + 1 - 58 = 182 and still ends at
    // the same foot.
    m_progress->setGeometry(m_progressArea.left(), m_progressArea.bottom() + 1 - height, m_progressArea.width(),
                            height);
    m_progress->raise();
    m_progress->show();
    // Nothing takes the focus here, so a screen reader has to be told that the label's text is
    // new.
    if (QAccessible::isActive()) {
        QAccessibleEvent told(m_progressText, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&told);
    }
}

void TargetOrdering::showProgress() {
    if (m_reading == nullptr) {
        return;
    }
    m_progress->raise();
    m_progress->show();
    // Comes after show(), so that a bar still at its old value is announced as it appears.
    showCount(true);
    m_progressTick.start();
    // Where Escape and Enter act, and where a screen reader goes along.
    m_focusBefore = QApplication::focusWidget();
    m_cancel->setFocus(Qt::OtherFocusReason);
}

// Needs a current reading. An unchanged count does nothing on an ordinary tick; only when the bar
// appears is the value sent by hand, because setting an equal value would report no change.
void TargetOrdering::showCount(bool appearing) {
    const int read = static_cast<int>(m_reading->readCount());
    if (read != m_progressBar->value()) {
        // Shown, the bar tells screen readers of its new value.
        m_progressBar->setValue(read);
    } else if (appearing && QAccessible::isActive()) {
        QAccessibleValueChangeEvent count(m_progressBar, read);
        QAccessible::updateAccessibility(&count);
    }
}

// Ends the timers and hides the panel. It may be called at any time, also when the panel never
// showed, and it serves both a finished and a cancelled reading.
void TargetOrdering::endProgress() {
    m_progressDelay.stop();
    m_progressTick.stop();
    // The focus moves before the panel is hidden, since Qt would otherwise pass it on to a widget
    // of its own choosing. If the user has already gone elsewhere, it stays there.
    const QWidget* focus = QApplication::focusWidget();
    const bool focusInside = focus != nullptr && (focus == m_progress || m_progress->isAncestorOf(focus));
    if (focusInside) {
        // The QPointer is null if that widget has been deleted meanwhile. Then, or if it is
        // disabled or hidden, the list takes the focus.
        QWidget* back = m_focusBefore && m_focusBefore->isEnabled() && m_focusBefore->isVisible()
                            ? m_focusBefore.data()
                            : static_cast<QWidget*>(&m_list);
        back->setFocus(Qt::OtherFocusReason);
    }
    m_focusBefore = nullptr;
    m_progress->hide();
}

void TargetOrdering::cancel() {
    if (m_reading == nullptr) {
        endProgress();
        return;
    }
    // It ends on its own, after the files its threads are reading, and is deleted then.
    m_reading->cancel();
    // From here on the finished handler no longer recognises the reading, so keys that still
    // arrive change nothing.
    m_reading = nullptr;
    m_readRows.clear();
    endProgress();
    emit readingChanged(false);
}

// An empty tip is passed on as well, which is how the hint gets cleared. Returning true ends the
// event here.
bool TargetOrdering::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        emit hintChanged(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QObject::event(event);
}

bool TargetOrdering::eventFilter(QObject* watched, QEvent* event) {
    // Escape that no control of the window used stops the reading, or closes what the order told, rather than
    // closing the window.
    if (watched == &m_window && event->type() == QEvent::KeyPress &&
        (m_reading != nullptr || m_progress->isVisible()) && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // This works from the start of a reading, also in the first 300 ms while the panel is
        // still hidden.
        cancel();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace ordano
