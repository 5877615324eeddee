// SPDX-License-Identifier: GPL-3.0-or-later
// The journal of the rename under way, and putting right what a stopped batch left.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/DirectorySnapshot.h"
#include "core/FileLayer.h"
#include "core/UniqueFd.h"

namespace ordano {

// While a batch runs where a stop could leave a name of the program's own behind (a placeholder, a second
// link, a temporary name), a hidden file beside the files records the renames under way: a case-only rename
// alone, other moves many at a time, in one write ahead of them (one round trip on a share for dozens of
// files). It travels with the volume, is removed when the batch ends, and lets the next run that shows the
// directory finish or take back the rename it stopped in, which it finds by what that rename leaves.
bool IsJournalName(std::string_view name);

// The journals among the listing's names.
std::vector<std::string> JournalNamesIn(const DirectorySnapshot& listing);

struct JournalStep {
    enum class Kind : std::uint8_t { Move = 1, CaseOnly = 2 };
    Kind kind = Kind::Move;
    std::string from;
    std::string to;
    std::string aside;  // the temporary name of a case-only rename
};

// How many moves one record of the journal may hold.
constexpr std::size_t kMostStepsAhead = 64;

class RenameJournal {
public:
    RenameJournal(FileLayer& files, int dirfd) : m_files(files), m_dirfd(dirfd), m_fd(files) {}
    RenameJournal(const RenameJournal&) = delete;
    RenameJournal& operator=(const RenameJournal&) = delete;

    bool isOpen() const { return m_fd.valid(); }
    const std::string& name() const { return m_name; }
    // Creates the journal and makes it durable before anything it will describe happens. Returns 0 or an errno
    // value.
    [[nodiscard]] int open();
    // Records the step about to be taken, in place of the record before.
    [[nodiscard]] int record(const JournalStep& step);
    // Records the moves about to be taken, in their order, in one write: as many of steps as one record holds
    // (at least the first, at most kMostStepsAhead), their number given in taken.
    [[nodiscard]] int recordAhead(std::span<const JournalStep> steps, std::size_t& taken);
    // The batch has ended and left nothing to put right: the journal goes.
    void remove();
    // The batch has ended with a file under a name of the program's own: the journal stays for the next run.
    void keep();

private:
    FileLayer& m_files;
    int m_dirfd;
    UniqueFd m_fd;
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
    // Files named like a journal that the program did not write (or cannot show it wrote): left as they are.
    std::vector<std::string> strangers;
    // Journals whose writer may still be at work (on another machine, or where locks do not reach it): left
    // until they have been still for kJournalStillFor.
    std::vector<std::string> waiting;
    // Names a stopped rename recorded that now hold something else than the rename leaves, because another
    // program moved its file on: left as they are.
    std::vector<std::string> unaccounted;
};

// How long a journal must have been still before it is put right when its writer cannot be shown to be gone.
// A running batch writes its journal at least once a second while it renames, and before each rename that
// its last record does not hold; a rename is one call on the volume, which takes seconds at worst on a share
// that still answers; five minutes are far beyond what any step of a live batch
// leaves it untouched.
constexpr int kJournalStillForSeconds = 5 * 60;

// Puts right the rename that each journal among names records, and removes the journal; a journal whose file
// stays hidden is kept.
//
// A journal is data from the volume, written perhaps by someone else; the repair trusts none of it:
//  - It reads journals only where a batch writes them (volumes other than the native local ones, and there only
//    in a directory that folds case), only in a directory this process may write, and each only when it is a
//    regular file of the directory's volume, opened without following a link or waiting, of exactly the
//    journal's size, read no further, and whole: its header, each slot whole or empty, every name one entry of
//    this directory within the volume's limit, a temporary name exactly of the program's own form. A journal
//    failing any of this is left as it is, and told of.
//  - A journal whose writer cannot be shown to be gone (another machine, or a process still running here) is
//    acted on only once it has been still for kJournalStillForSeconds.
//  - It acts only on regular files of the directory's volume, by name within the open directory, never through
//    a link, and does no more than this:
//     * removes an empty file of one link that carries the placeholder's mark (kPlaceholderTime, which no
//       user's file carries, or, where the volume keeps modes, mode 0 and made within seconds of the journal's
//       last step: a stranger cannot give a user's file mode 0); under a case-only rename's names, also one
//       made within those seconds, as the file would stay hidden otherwise: it held nothing;
//     * removes one of exactly two names of one file, when the second name was made within seconds of the
//       journal's last step: the file keeps the other name; where the volume shows no links (sshfs), the two
//       names of the step holding the same size, time and bytes count as such: the bytes keep the other name;
//     * moves a file under a temporary name of the program's form back to its recorded name, never replacing:
//       only the program gives such names, and no file is overwritten.
//    So whatever a journal says, no file with content loses its last name, no file is replaced, and no file a
//    user named is moved.
[[nodiscard]] Repair RepairStoppedRuns(FileLayer& files, const std::string& directory,
                                       const std::vector<std::string>& names);

}  // namespace ordano
