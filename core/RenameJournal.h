// SPDX-License-Identifier: GPL-3.0-or-later
// The journal of the rename under way, and putting right what a stopped batch left.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FileLayer.h"
#include "HeldListing.h"

namespace ordano {

// While a batch runs where a stop could leave a name of the program's own behind (a placeholder, a second
// link, a temporary name), a hidden file beside the files records the one rename under way. It travels with
// the volume, is removed when the batch ends, and lets the next run that shows the directory finish or take
// back that rename.
bool IsJournalName(std::string_view name);

// The journals among the listing's names.
std::vector<std::string> JournalNamesIn(const HeldListing& listing);

struct JournalStep {
    enum class Kind : std::uint8_t { Move = 1, CaseOnly = 2 };
    Kind kind = Kind::Move;
    std::string from;
    std::string to;
    std::string aside;  // the temporary name of a case-only rename
};

class RenameJournal {
public:
    RenameJournal(FileLayer& files, int dirfd) : m_files(files), m_dirfd(dirfd) {}
    ~RenameJournal();
    RenameJournal(const RenameJournal&) = delete;
    RenameJournal& operator=(const RenameJournal&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    const std::string& name() const { return m_name; }
    // Creates the journal and makes it durable before anything it will describe happens. Returns 0 or an errno
    // value.
    int open();
    // Records the step about to be taken, in place of the one before.
    int record(const JournalStep& step);
    // The batch has ended and left nothing to put right: the journal goes.
    void remove();
    // The batch has ended with a file under a name of the program's own: the journal stays for the next run.
    void keep();

private:
    FileLayer& m_files;
    int m_dirfd;
    int m_fd = -1;
    std::string m_name;
    std::uint64_t m_sequence = 0;
};

// What putting right the stopped runs of a directory did.
struct Repair {
    // The files whose interrupted rename was finished or taken back, by the name each now has.
    std::vector<std::string> putRight;
    // Files that could not get their name back (another file took it), with the name of the program's own that
    // they are kept under: old name, hidden name.
    std::vector<std::pair<std::string, std::string>> stillHidden;
};

// Puts right the rename that each journal among names records, unless a running batch holds it, and removes
// the journal; a journal whose file stays hidden is kept. Touches only the names the journal records, and only
// when they hold what the interrupted step leaves.
Repair RepairStoppedRuns(FileLayer& files, const std::string& directory, const std::vector<std::string>& names);

}  // namespace ordano
