// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <vector>

#include "SourceListing.h"

namespace ordano {

// The files of one directory whose names match a pattern, in natural order.
class SourceFileModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    const std::vector<SourceFile>& files() const { return m_files; }
    void setFiles(std::vector<SourceFile> files);

private:
    std::vector<SourceFile> m_files;
};

}  // namespace ordano
