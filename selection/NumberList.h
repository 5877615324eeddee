// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <string>
#include <vector>

namespace ordano {

// The number texts shown beside the target list.
class NumberList : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_texts.size());
    }
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    const std::vector<std::string>& texts() const { return m_texts; }
    void setTexts(std::vector<std::string> texts);
    void clear() { setTexts({}); }

private:
    std::vector<std::string> m_texts;
};

}  // namespace ordano
