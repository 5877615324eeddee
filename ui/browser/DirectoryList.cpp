// SPDX-License-Identifier: GPL-3.0-or-later
#include "DirectoryList.h"

#include <QKeyEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>

#include "NativeNames.h"
#include "SourceListing.h"
#include "Volumes.h"

namespace ordano {

namespace {

constexpr int kDepthRole = Qt::UserRole;

// Indents each entry by its depth in the tree, by at most half the row so that deep names stay readable.
class IndentingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const int indent =
            std::min(index.data(kDepthRole).toInt() * option.fontMetrics.averageCharWidth(), option.rect.width() / 2);
        QStyleOptionViewItem indented(option);
        indented.rect.setLeft(option.rect.left() + indent);
        QStyledItemDelegate::paint(painter, indented, index);
    }
};

}  // namespace

DirectoryList::DirectoryList(FileLayer& files, QWidget* parent) : QListWidget(parent), m_files(files) {
    setItemDelegate(new IndentingDelegate(this));
    setUniformItemSizes(true);
    setMouseTracking(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QAbstractItemView::doubleClicked, this, &DirectoryList::openHighlighted);
}

int DirectoryList::setPath(const std::string& path) {
    const std::string target = normalisedPath(path, processDirectory(m_files));
    std::vector<SourceFile> subdirectories;
    if (const int error = readSubdirectories(m_files, target, subdirectories); error != 0) {
        return error;
    }

    std::vector<std::string> paths{"/"};
    std::vector<std::string> names{"/"};
    for (std::size_t start = 1; start < target.size();) {
        const std::size_t end = std::min(target.find('/', start), target.size());
        paths.push_back(target.substr(0, end));
        names.push_back(target.substr(start, end - start));
        start = end + 1;
    }
    const std::size_t currentRow = paths.size() - 1;

    const QStyle* const look = style();
    const QIcon open = look->standardIcon(QStyle::SP_DirOpenIcon, nullptr, this);
    const QIcon closed = look->standardIcon(QStyle::SP_DirClosedIcon, nullptr, this);
    clear();
    for (std::size_t row = 0; row < names.size(); ++row) {
        auto* item = new QListWidgetItem(open, DisplayName(names[row]), this);
        item->setData(kDepthRole, static_cast<int>(row));
    }
    const std::string prefix = target == "/" ? target : target + "/";
    for (const SourceFile& subdirectory : subdirectories) {
        auto* item = new QListWidgetItem(closed, subdirectory.display, this);
        item->setData(kDepthRole, static_cast<int>(currentRow + 1));
        paths.push_back(prefix + subdirectory.name);
    }
    m_entryPaths = std::move(paths);
    setCurrentRow(static_cast<int>(currentRow));
    scrollToItem(currentItem());

    const bool changed = target != m_path;
    m_path = target;
    if (changed) {
        emit pathChanged();
    }
    return 0;
}

std::string DirectoryList::highlightedPath() const {
    const int row = currentRow();
    return row >= 0 && static_cast<std::size_t>(row) < m_entryPaths.size() ? m_entryPaths[static_cast<std::size_t>(row)]
                                                                           : m_path;
}

void DirectoryList::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Space:
            emit spacePressed();
            event->accept();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            openHighlighted();
            event->accept();
            return;
        default:
            QListWidget::keyPressEvent(event);
    }
}

void DirectoryList::openHighlighted() {
    if (const int error = setPath(highlightedPath()); error != 0) {
        emit openFailed(error);
    }
}

}  // namespace ordano
