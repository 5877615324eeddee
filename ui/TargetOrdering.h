// SPDX-License-Identifier: GPL-3.0-or-later
// Ordering the target list by what its files know: the context menu, its keys and the progress of a reading.
#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QTimer>
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "selection/FileKeys.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QWidget;

namespace ordano {

class TargetList;
class TargetListBox;

// What the target list can be ordered by, in the order of its context menu.
enum class TargetOrder { DateTaken, DateModified, Name, Size, Reverse };

// The target list's context menu and its keys, which order the selected entries (all of them when no more
// than one is selected) by what their files know. Dates and sizes are read off the window's thread: after a
// moment a bar shows how many files are read, and Escape, Cancel or any change of the list stops the reading
// with the order unchanged. An order that placed files without a date taken by their modification time, or
// files it could not read at the end, says how many in the same panel until OK, Escape or a change.
class TargetOrdering : public QObject {
    Q_OBJECT
public:
    // Puts the list in the given order (for TargetList::reorder) as one edit, made by the kind of order.
    using Reorder = std::function<void(const std::vector<std::size_t>& order, TargetOrder kind)>;

    // The progress shows over progressArea of the window.
    TargetOrdering(QWidget& window, TargetListBox& list, TargetList& targets, FileLayer& files,
                   std::function<std::string()> directory, Reorder reorder, QRect progressArea);
    ~TargetOrdering() override;

    QMenu* menu() const { return m_menu; }
    QAction* action(TargetOrder order) const { return m_actions[static_cast<std::size_t>(order)]; }
    void order(TargetOrder order);
    bool reading() const { return m_reading != nullptr; }
    // Stops a reading at once, the order staying as it is, or closes what the last order told.
    void cancel();
    // Every heading the progress shows, in the language installed now.
    static QStringList progressHeadings();

signals:
    // The status tip of the menu item pointed at; empty when none is.
    void hintChanged(const QString& text);
    // A reading began, or ended with its order applied, or was cancelled.
    void readingChanged(bool reading);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createMenu();
    void createProgress(QRect area);
    void showMenu(QPoint globalPosition);
    void updateEnabled();
    void startReading(FileKey key, TargetOrder kind, std::vector<std::size_t> rows);
    void showProgress();
    // The count of files read on the bar, told to screen readers when it changes or the bar appears.
    void showCount(bool appearing = false);
    void endProgress();
    // What an order whose keys were read has to tell; empty when nothing.
    static QString notice(const FileKeyReading& reading, FileKey key);
    void showNotice(const QString& text);

    QWidget& m_window;
    TargetListBox& m_list;
    TargetList& m_targets;
    FileLayer& m_files;
    std::function<std::string()> m_directory;
    Reorder m_reorder;

    QMenu* m_menu = nullptr;
    std::array<QAction*, 5> m_actions{};
    QFrame* m_progress = nullptr;
    QLabel* m_progressText = nullptr;
    QProgressBar* m_progressBar = nullptr;
    QPushButton* m_cancel = nullptr;
    QTimer m_progressDelay;
    QTimer m_progressTick;
    QRect m_progressArea;
    // Where the focus was when the progress took it to Cancel, to go back there.
    QPointer<QWidget> m_focusBefore;

    // The reading whose keys are awaited, and the rows they are for; a cancelled one ends on its own.
    FileKeyReading* m_reading = nullptr;
    std::vector<std::size_t> m_readRows;
    FileKey m_readKey = FileKey::DateTaken;
    TargetOrder m_readOrder = TargetOrder::DateTaken;
};

}  // namespace ordano
