// SPDX-License-Identifier: GPL-3.0-or-later
// The target list's history: the edits Ctrl+Z takes back and Ctrl+Y makes again, above the batch's own undo.
#pragma once

#include <QObject>
#include <QString>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ui/TargetEdits.h"

namespace ordano {

// The batch's step, below every edit: the latest once they are all taken back. It carries its own undo, which
// asks first and restarts the history with what is left of the batch.
struct BatchStep {
    QString text;
    std::function<void()> takeBack;
};

class EditHistory : public QObject {
    Q_OBJECT
public:
    explicit EditHistory(QObject* parent = nullptr) : QObject(parent) {}

    // Keeps an edit made already as the latest step; the edits taken back before it are forgotten.
    void push(std::unique_ptr<TargetEdit> edit);
    // Forgets every edit; the batch given, if any, becomes the only step.
    void restart(std::optional<BatchStep> batch = std::nullopt);

    bool canUndo() const { return m_taken > 0 || m_batch.has_value(); }
    bool canRedo() const { return m_taken < m_edits.size(); }
    // The name of the step Ctrl+Z takes back, and of the one Ctrl+Y makes again; empty when there is none.
    QString undoText() const;
    QString redoText() const;

    // The edit Ctrl+Z takes back; nullptr when only the batch, or nothing, is left.
    TargetEdit* latestEdit() const { return m_taken > 0 ? m_edits[m_taken - 1].get() : nullptr; }
    // Takes latestEdit() back, or makes the next edit again, and returns it; there must be one.
    TargetEdit& undoEdit();
    TargetEdit& redoEdit();
    // Runs the batch's own undo, which may restart the history; there must be a batch.
    void undoBatch() const;

signals:
    void changed();

private:
    std::vector<std::unique_ptr<TargetEdit>> m_edits;
    std::size_t m_taken = 0;  // the edits made, the first of m_edits; those after them were taken back
    std::optional<BatchStep> m_batch;
};

}  // namespace ordano
