// SPDX-License-Identifier: GPL-3.0-or-later
// The directory list of the browser.
#include "ui/browser/DirectoryList.h"

#include <QAbstractListModel>
#include <QKeyEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>

#include "selection/NativeNames.h"
#include "selection/NormalisedPath.h"
#include "selection/SourceListing.h"
#include "selection/Volumes.h"

namespace ordano {

namespace {

// Shows a directory's ancestors, the directory itself and its subdirectories as one flat list, and
// opens the row the user picks. setPath() reads the directory first, then resets the model,
// highlights the directory's row and emits pathChanged(). The model turns row numbers into names,
// icons and depths, and the delegate turns depths into indentation. Opening a row goes the other
// way: pathOfRow() rebuilds its path, which goes back into setPath(). Both directions rely on the
// path's components coming before the subdirectories.
constexpr int kDepthRole = Qt::UserRole;

// Indents each entry by its depth in the tree, by at most half the row so that deep names stay readable.
class IndentingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // Depth 3 with characters 8 pixels wide indents by 24 pixels; in a row 40 pixels wide the
        // cap makes it 20.
        const int indent =
            std::min(index.data(kDepthRole).toInt() * option.fontMetrics.averageCharWidth(), option.rect.width() / 2);
        QStyleOptionViewItem indented(option);
        indented.rect.setLeft(option.rect.left() + indent);
        QStyledItemDelegate::paint(painter, indented, index);
    }
};

}  // namespace

// The rows: the path's components from the root down (open folders), then the subdirectories (closed).
class DirectoryList::Model : public QAbstractListModel {
public:
    Model(QIcon open, QIcon closed, QObject* parent)
        : QAbstractListModel(parent), m_open(std::move(open)), m_closed(std::move(closed)) {}

    // Both parts change within one reset because rowCount() and data() combine them. A reset also
    // drops the view's current index, so setPath() has to set the row again afterwards.
    void reset(std::vector<std::string> components, NameRows subdirectories) {
        beginResetModel();
        m_components = std::move(components);
        m_subdirectories = std::move(subdirectories);
        endResetModel();
    }
    std::size_t components() const { return m_components.size(); }
    // Row numbers run on from one part into the other: with 3 components, row 4 is
    // m_subdirectories[1]. The row must be below rowCount(), and a component's view lasts only
    // until the next reset().
    std::string_view name(std::size_t row) const {
        return row < m_components.size() ? std::string_view(m_components[row])
                                         : m_subdirectories[row - m_components.size()];
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_components.size() + m_subdirectories.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        // A row out of range yields an invalid index, for which text() then returns an empty
        // string.
        if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
            return {};
        }
        const auto row = static_cast<std::size_t>(index.row());
        const bool component = row < m_components.size();
        switch (role) {
            case Qt::DisplayRole:
                return DisplayName(name(row));
            case Qt::DecorationRole:
                return component ? m_open : m_closed;
            case kDepthRole:
                // For "/usr/share" the components have depths 0, 1 and 2, their own row numbers,
                // and every subdirectory has depth 3.
                return static_cast<int>(component ? row : m_components.size());
            default:
                return {};
        }
    }

private:
    QIcon m_open;
    QIcon m_closed;
    std::vector<std::string> m_components;  // "/" first
    NameRows m_subdirectories;
};

DirectoryList::DirectoryList(FileLayer& files, QWidget* parent) : UniformListView(parent), m_files(files) {
    const QStyle* const look = style();
    m_model = new Model(look->standardIcon(QStyle::SP_DirOpenIcon, nullptr, this),
                        look->standardIcon(QStyle::SP_DirClosedIcon, nullptr, this), this);
    setModel(m_model);
    setItemDelegate(new IndentingDelegate(this));
    setMouseTracking(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QAbstractItemView::doubleClicked, this, &DirectoryList::openHighlighted);
}

int DirectoryList::setPath(const std::string& path, bool announceAlways) {
    const std::string target = NormalisedPath(path, ProcessDirectory(m_files));
    DirectoryContents contents;
    // The reading goes into a local object before the model or m_path is touched, so an error can
    // return at once with nothing to undo.
    if (const int error = ReadDirectoryContents(m_files, target, contents); error != 0) {
        return error;
    }

    std::vector<std::string> components{"/"};
    // Starts behind the leading "/", which is already the first component. For "/usr/share", start
    // goes from 1 to 5 to 11, adding "usr" and "share"; for "/" alone the loop does not run.
    for (std::size_t start = 1; start < target.size();) {
        const std::size_t end = std::min(target.find('/', start), target.size());
        components.push_back(target.substr(start, end - start));
        start = end + 1;
    }
    // Taken before the components are moved into the model. The directory itself is the last of
    // them, row 2 for "/usr/share".
    const int currentRow = static_cast<int>(components.size()) - 1;
    m_model->reset(std::move(components), SortedSubdirectories(contents));
    setCurrentRow(currentRow);
    scrollTo(currentIndex());

    const bool changed = target != m_path;
    // Set before the signal, so that slots asking for path() get the new directory; the comparison
    // above needs the old one.
    m_path = target;
    if (changed || announceAlways) {
        // The file list refreshed by this change takes its files from this reading.
        m_contentsRead = &contents;
        emit pathChanged();
        m_contentsRead = nullptr;
    }
    return 0;
}

int DirectoryList::count() const {
    return m_model->rowCount();
}

QString DirectoryList::text(int row) const {
    return m_model->data(m_model->index(row), Qt::DisplayRole).toString();
}

// A row out of range leaves no entry current, and highlightedPath() then falls back to m_path.
void DirectoryList::setCurrentRow(int row) {
    setCurrentIndex(m_model->index(row));
}

// With "/", "usr" and "share" followed by the subdirectories "doc" and "man", row 1 gives "/usr"
// and row 4 gives "/usr/share/man". The loop skips component 0, as its "/" would double the
// separator; row 0 therefore leaves the result empty and becomes "/" at the end.
std::string DirectoryList::pathOfRow(int row) const {
    const auto at = static_cast<std::size_t>(row);
    std::string result;
    const std::size_t ancestors = std::min(at + 1, m_model->components());
    for (std::size_t i = 1; i < ancestors; ++i) {
        result += '/';
        result += m_model->name(i);
    }
    if (at >= m_model->components()) {
        result += '/';
        result += m_model->name(at);
    }
    return result.empty() ? std::string("/") : result;
}

std::string DirectoryList::highlightedPath() const {
    const int row = currentRow();
    return row >= 0 && row < count() ? pathOfRow(row) : m_path;
}

void DirectoryList::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Space:
            emit spacePressed();
            // Accepted keys do not travel on to the parent widgets, so Enter here does not also
            // reach a window's default button.
            event->accept();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            openHighlighted();
            event->accept();
            return;
        default:
            UniformListView::keyPressEvent(event);
    }
}

void DirectoryList::openHighlighted() {
    // The directory shown opens too: a reading anew of what may have changed since.
    if (const int error = setPath(highlightedPath(), true); error != 0) {
        emit openFailed(error);
    }
}

}  // namespace ordano
