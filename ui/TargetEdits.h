// SPDX-License-Identifier: GPL-3.0-or-later
// The edits of the target list that the history takes back and makes again.
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "selection/NameRows.h"
#include "selection/TargetList.h"

namespace ordano {

// An edit of the target list that the history can take back and make again. Each keeps row numbers, never
// copies of names, so that an edit of a million entries costs an index list.
class TargetEdit {
public:
    explicit TargetEdit(TargetList& list) : m_list(list) {}
    virtual ~TargetEdit() = default;
    TargetEdit(const TargetEdit&) = delete;
    TargetEdit& operator=(const TargetEdit&) = delete;

    // Makes the edit for the first time, before it goes into the history; false when it changed nothing,
    // and then it is not kept.
    bool make() { return forward(); }
    void undo() { backward(); }
    // Makes it again after an undo.
    void redo() { forward(); }

    // What the history's menu calls it.
    const QString& text() const { return m_text; }
    void setText(QString text) { m_text = std::move(text); }

    // After an undo or redo, the rows of the entries it brought in or moved, ascending (empty when it only took
    // entries out); nullopt where the selection follows the entries wherever they went.
    virtual std::optional<std::vector<std::size_t>> rowsShown(bool undone) const = 0;
    // Whether it adds or removes entries, rather than only changing their order.
    virtual bool changesCount() const { return true; }
    // How many entries it adds, removes or moves, for the words that name it.
    virtual std::size_t entryCount() const = 0;
    // How many entries the latest undo left out, their files gone.
    virtual std::size_t leftOut() const { return 0; }

protected:
    // Returns whether the list changed.
    virtual bool forward() = 0;
    virtual void backward() = 0;

    TargetList& m_list;

private:
    QString m_text;
};

// Names offered to the list before a row; those already present are skipped. The names are read once, when
// the edit is made; taken back, it keeps the entries it took out, to put them back as they were.
class AddEntries : public TargetEdit {
public:
    AddEntries(TargetList& list, NameRows offered, std::size_t gap)
        : TargetEdit(list), m_owned(std::move(offered)), m_source(&m_owned), m_gap(gap) {}
    // The given rows of source (all of them for nullopt), without a copy of source, which must last until the
    // edit is made.
    AddEntries(TargetList& list, const NameRows& source, std::optional<std::vector<std::size_t>> rows, std::size_t gap)
        : TargetEdit(list), m_source(&source), m_rows(std::move(rows)), m_gap(gap) {}
    std::optional<std::vector<std::size_t>> rowsShown(bool undone) const override;
    std::size_t entryCount() const override { return m_added; }

protected:
    bool forward() override;
    void backward() override;

private:
    NameRows m_owned;
    const NameRows* m_source;  // until made
    std::optional<std::vector<std::size_t>> m_rows;
    std::size_t m_gap;
    std::size_t m_added = 0;
    TargetList::Taken m_taken;  // while taken back
};

class RemoveEntries : public TargetEdit {
public:
    RemoveEntries(TargetList& list, std::vector<std::size_t> rows) : TargetEdit(list), m_rows(std::move(rows)) {}
    std::optional<std::vector<std::size_t>> rowsShown(bool undone) const override;
    std::size_t entryCount() const override { return m_rows.size(); }

protected:
    bool forward() override;
    void backward() override;

private:
    std::vector<std::size_t> m_rows;
    TargetList::Taken m_taken;  // while they are out
};

// Rows moved, keeping their order, into the gap before a row of the list as it was (count() for the end).
class MoveEntries : public TargetEdit {
public:
    MoveEntries(TargetList& list, std::vector<std::size_t> rows, std::size_t gap);
    std::optional<std::vector<std::size_t>> rowsShown(bool undone) const override;
    bool changesCount() const override { return false; }
    std::size_t entryCount() const override { return m_rows.size(); }

protected:
    bool forward() override;
    void backward() override;

private:
    std::size_t blockStart() const;

    std::vector<std::size_t> m_rows;  // ascending
    std::size_t m_gap;
};

// Any new order of the whole list, as a permutation: row i of the new order is old row order[i]. It keeps only
// the rows that change, so that moving two entries of a million keeps two pairs.
class ReorderEntries : public TargetEdit {
public:
    ReorderEntries(TargetList& list, const std::vector<std::size_t>& order);
    std::optional<std::vector<std::size_t>> rowsShown(bool) const override { return std::nullopt; }
    bool changesCount() const override { return false; }
    std::size_t entryCount() const override { return m_rows.size(); }

protected:
    bool forward() override;
    void backward() override;

private:
    void apply(const std::vector<std::uint32_t>& to, const std::vector<std::uint32_t>& from);

    std::size_t m_count;
    bool m_valid = false;
    std::vector<std::uint32_t> m_rows;  // the new row of ...
    std::vector<std::uint32_t> m_from;  // ... the old row, where they differ
};

// The emptying of the list by a new reading of its directory. Taken back, it brings back the entries whose
// files are still there, in their order; which those are, present tells, row by row of the list restored.
class ReReadEntries : public TargetEdit {
public:
    using Present = std::function<std::vector<bool>(const TargetList& list)>;
    ReReadEntries(TargetList& list, Present present) : TargetEdit(list), m_present(std::move(present)) {}
    std::optional<std::vector<std::size_t>> rowsShown(bool) const override { return std::vector<std::size_t>{}; }
    std::size_t entryCount() const override { return m_taken.entries.size(); }
    // A reading leaves Rename as it is, and so do its undo and redo.
    bool changesCount() const override { return false; }
    std::size_t leftOut() const override { return m_leftOut; }

protected:
    bool forward() override;
    void backward() override;

private:
    Present m_present;
    TargetList::Taken m_taken;  // while they are out
    std::size_t m_leftOut = 0;
};

// The order of a whole list of count rows that puts the entries of the given rows (ascending, no repeats) in a
// new order among those rows, position i taking the entry of rows[among[i]], and leaves every other row where it
// is: a sort of the selected entries, as one ReorderEntries. Empty when among is no permutation of them.
std::vector<std::size_t> OrderAmong(std::size_t count, const std::vector<std::size_t>& rows,
                                    const std::vector<std::size_t>& among);

}  // namespace ordano
