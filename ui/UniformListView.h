// SPDX-License-Identifier: GPL-3.0-or-later
// A list view that places its rows by arithmetic.
#pragma once

#include <QListView>

namespace ordano {

// A list view whose rows all have the height of one sample row and fill its width: where a row lies follows
// from its number, so that a change of a million rows costs what the rows on screen cost. It scrolls by rows.
class UniformListView : public QListView {
    Q_OBJECT
public:
    explicit UniformListView(QWidget* parent = nullptr);

    QRect visualRect(const QModelIndex& index) const override;
    QModelIndex indexAt(const QPoint& point) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void doItemsLayout() override;

protected:
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void updateGeometries() override;
    QSize viewportSizeHint() const override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    int rowCount() const;
    QSize itemSize() const;
    int rowHeight() const { return qMax(1, itemSize().height()); }
    int rowsInView() const { return viewport()->height() / rowHeight(); }
    int topRow() const;
    // The row at a height of the rows area, in or outside the list.
    int rowAtY(int y) const;
    QModelIndex indexOfRow(int row) const { return model()->index(row, modelColumn(), rootIndex()); }

    mutable QSize m_itemSize;  // of the last row, as the tallest and widest is likely there
};

}  // namespace ordano
