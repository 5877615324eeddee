// SPDX-License-Identifier: GPL-3.0-or-later
// The source browser's file list.
#include "ui/browser/FileList.h"

#include <QDropEvent>
#include <QMimeData>
#include <algorithm>

#include "selection/DragData.h"
#include "selection/NativeNames.h"
#include "selection/SourceListing.h"
#include "ui/Controls.h"

namespace ordano {

// Lists the files of one directory that match a pattern, and serves as both source and target of
// drags. load() stores path and pattern, then shows the reading it was given or has reread() make
// one. Both ways end in showReading(), so the rows and the listing come from the same reading.
// Incoming drags and drops all pass through takeUris(), which decides whether the event is taken
// and with which action.
FileList::FileList(FileLayer& files, QWidget* parent)
    : UniformListView(parent), m_files(files), m_model(new SourceFileModel(this)) {
    setModel(m_model);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setMouseTracking(true);
    setDragEnabled(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(false);
}

// setPath() and setPattern() pass in this list's own members, so an argument may be the very
// member it is assigned to, which leaves that value unchanged.
int FileList::load(const std::string& path, const QString& pattern, const DirectoryContents* read) {
    m_path = path;
    m_patternText = pattern;
    m_pattern = FilePattern(pattern);
    if (read == nullptr) {
        return reread();
    }
    showReading(*read);
    return 0;
}

void FileList::showReading(const DirectoryContents& read) {
    m_model->setFiles(SortedFiles(read, &m_pattern));
    m_listing = read.listing();
}

int FileList::setPath(const std::string& path) {
    return load(path, m_patternText);
}

int FileList::setPattern(const QString& pattern) {
    return load(m_path, pattern);
}

int FileList::reread() {
    DirectoryContents read;
    const int error = ReadDirectoryContents(m_files, m_path, read);
    // Shown on an error too, so that the rows of the previous reading do not stay under the new
    // path.
    showReading(read);
    if (error != 0) {
        // Null, unlike a listing without names, tells a failed reading from an empty directory.
        m_listing.reset();
    }
    return error;
}

QString FileList::displayName(std::size_t row) const {
    return DisplayName(m_model->files()[row]);
}

bool FileList::isSelected(std::size_t row) const {
    return row < count() && selectionModel()->isSelected(m_model->index(static_cast<int>(row)));
}

std::vector<std::size_t> FileList::selectedRows() const {
    std::vector<std::size_t> rows;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            rows.push_back(static_cast<std::size_t>(row));
        }
    }
    // Ranges come in the order of selecting, not of rows: 5 to 6 and then 1 to 2 become 1, 2, 5,
    // 6. Sorting also brings equal rows together, which unique() needs to drop them.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void FileList::startDrag(Qt::DropActions) {
    // Offers copying alone, whatever actions the view passes in.
    StartItemDrag(*this, Qt::CopyAction);
}

namespace {

// Changes the event's action only when it returns true; data without a URI list and an ignored
// action leave the event as it was.
bool takeUris(QDropEvent* event) {
    if (event->mimeData() == nullptr || !event->mimeData()->hasFormat(kUriListFormat)) {
        return false;
    }
    const Qt::DropAction action = DropActionFor(*event, false);
    if (action == Qt::IgnoreAction) {
        return false;
    }
    event->setDropAction(action);
    return true;
}

}  // namespace

void FileList::dragEnterEvent(QDragEnterEvent* event) {
    event->setAccepted(takeUris(event));
}

void FileList::dragMoveEvent(QDragMoveEvent* event) {
    event->setAccepted(takeUris(event));
}

void FileList::dropEvent(QDropEvent* event) {
    if (!takeUris(event)) {
        event->ignore();
        return;
    }
    event->accept();
    // The signal carries the object handed to the lambda, as the event's own data need not outlive
    // this handler.
    AfterDrop(this, *event->mimeData(), [this](const QMimeData& copy) { emit urisDropped(&copy); });
}

}  // namespace ordano
