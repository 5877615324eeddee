// SPDX-License-Identifier: GPL-3.0-or-later
// The number texts beside the target list, made for the rows shown.
#include "selection/NumberList.h"

#include <cmath>

#include "core/Naming.h"
#include "core/NumberText.h"

namespace ordano {

QVariant NumberList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || role != Qt::DisplayRole) {
        return {};
    }
    return QString::fromStdString(text(static_cast<std::size_t>(index.row())));
}

std::string NumberList::text(std::size_t row) const {
    if (m_kept) {
        return m_texts[row];
    }
    return SharedCode::NumberToText(m_start + static_cast<double>(row) * m_step);
}

std::vector<std::string> NumberList::texts() const {
    if (m_kept) {
        return m_texts;
    }
    std::vector<std::string> all;
    all.reserve(m_count);
    for (std::size_t row = 0; row < m_count; ++row) {
        all.push_back(text(row));
    }
    return all;
}

void NumberList::setPreview(std::string_view startText, std::string_view incrementText, std::size_t count) {
    const double start = SharedCode::TextToNumber(startText);
    const double step = SharedCode::RoundHalfEven(SharedCode::TextToNumber(incrementText));
    // Below 2^53 every sum of whole numbers is exact, so start + row * step is the running sum itself.
    constexpr double kExact = 9007199254740992.0;
    const bool whole = std::isfinite(start) && std::isfinite(step) && std::floor(start) == start &&
                       std::fabs(start) + static_cast<double>(count) * std::fabs(step) < kExact;
    if (!whole) {
        setTexts(SharedCode::PreviewNumbers(startText, incrementText, count));
        return;
    }
    // Unchanged texts keep the view's selection and scrolling as they are.
    if (!m_kept && m_count == count && (count == 0 || (m_start == start && (count == 1 || m_step == step)))) {
        return;
    }
    beginResetModel();
    m_kept = false;
    m_texts = {};
    m_count = count;
    m_start = start;
    m_step = step;
    endResetModel();
}

void NumberList::setTexts(std::vector<std::string> texts) {
    // Unchanged texts keep the view's selection and scrolling as they are.
    if (texts.size() == m_count && (m_kept ? texts == m_texts : texts == this->texts())) {
        return;
    }
    beginResetModel();
    m_kept = true;
    m_count = texts.size();
    m_texts = std::move(texts);
    endResetModel();
}

}  // namespace ordano
