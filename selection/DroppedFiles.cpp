// SPDX-License-Identifier: GPL-3.0-or-later
// What a drop of files or the command line asks for: the rules that open a directory or add its files.
#include "selection/DroppedFiles.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <unordered_map>

#include "selection/NativeNames.h"
#include "selection/NormalisedPath.h"

namespace ordano {

namespace {

// Turns the text of a URI list into local paths, then decides what is to be done with them.
// ParseUriList splits the text into lines and has each decoded to a path; the first entry that is
// not a local file is kept apart. PlanDrop takes that result through a chain of checks, and the
// first one that applies gives the plan: open a directory, add files, refuse, or nothing. The
// checks that need the disk ask the FileLayer, and nothing is opened or added for the user here:
// the caller gets a DropPlan to carry out.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    // prefix in lower case
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
               // Only ASCII letters are folded, so the locale has no say and other bytes must be
               // equal as they stand.
               return p == (t >= 'A' && t <= 'Z' ? t - 'A' + 'a' : t);
           });
}

// Bytes, not characters: a name need not be valid UTF-8.
std::string percentDecoded(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text, so a "%4" at the end is not read past and stays as
        // written.
        const int high = text[i] == '%' && i + 2 < text.size() ? HexDigitValue(text[i + 1]) : -1;
        const int low = high >= 0 ? HexDigitValue(text[i + 2]) : -1;
        if (low >= 0) {
            // "%C3" gives 12 * 16 + 3 = 195, one byte. Its digits are skipped with it and the
            // result is not decoded again, so "%2541" becomes "%41".
            bytes += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            bytes += text[i];
        }
    }
    return bytes;
}

// The path of a local file: URI, or "" for any other URI.
std::string localPath(std::string_view uri) {
    if (!startsWithNoCase(uri, "file:")) {
        return {};
    }
    std::string_view rest = uri.substr(5);
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        // Without a further slash the host takes all that is left. The rest is then empty and
        // fails the test for a leading slash below.
        const std::size_t slash = std::min(rest.find('/'), rest.size());
        const std::string_view host = rest.substr(0, slash);
        if (!host.empty() && !(host.size() == 9 && startsWithNoCase(host, "localhost"))) {
            return {};
        }
        rest.remove_prefix(slash);
    }
    // Cut before decoding, so that an encoded "%3F" or "%23" remains part of the file's name.
    rest = rest.substr(0, std::min(rest.find_first_of("?#"), rest.size()));
    if (!rest.starts_with('/')) {
        return {};
    }
    std::string path = percentDecoded(rest);
    // A system call would take the path to end at a zero byte and so reach another file than the
    // one named.
    if (path.find('\0') != std::string::npos) {
        return {};
    }
    return NormalisedPath(path, "/");
}

// Needs a path with a slash in it, as absolute paths have. "/a/b" gives "/a", while "/a" gives "/"
// rather than an empty string.
std::string parentOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

// text with %1, %2, ... replaced by names, in one pass.
std::string fillText(std::string_view text, const std::vector<std::string>& names) {
    std::string filled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // "%1" gives index 0. A character below '1' gives a negative number, which becomes a huge
        // unsigned one and so fails the range test, as does a '%' at the very end.
        const std::size_t index = i + 1 < text.size() ? static_cast<std::size_t>(text[i + 1] - '1') : names.size();
        if (text[i] == '%' && index < names.size()) {
            // Names go straight to the output and are not scanned, so a file called "%1" stays
            // intact.
            filled += names[index];
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

// text in English with %1, %2, ... for the names.
DropPlan refuse(std::string_view text, std::vector<std::string> names = {}) {
    DropPlan plan;
    plan.action = DropPlan::Action::Refuse;
    // This keeps a view, not a copy: the text must outlive the plan, as the string literals passed
    // here do.
    plan.text = text;
    // Filled in before the names are moved into the plan; afterwards they would be gone.
    plan.message = fillText(text, names);
    plan.textNames = std::move(names);
    return plan;
}

// Two or more directories, where one at a time opens: said as what it is, not as files of several directories.
DropPlan refuseDirectories(bool dropped) {
    return refuse(dropped ? "More than one directory was dropped. The file list shows one directory at a time: drop "
                            "one directory, or files of one directory."
                          : "The command line names more than one directory. The file list shows one directory at a "
                            "time: name one directory, or files of one directory.");
}

bool twoDirectoriesAmong(FileLayer& files, const std::vector<std::string>& paths) {
    int directories = 0;
    for (const std::string& path : paths) {
        int fd = -1;
        // Opening serves only as the test for a directory, so the descriptor is closed at once. A
        // path that fails to open, for whatever reason, does not count.
        if (files.openDirectory(path, fd) == 0) {
            files.closeDirectory(fd);
            if (++directories == 2) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

DroppedUris ParseUriList(std::string_view uriList) {
    DroppedUris drop;
    while (!uriList.empty()) {
        const std::size_t end = std::min(uriList.find('\n'), uriList.size());
        std::string_view line = uriList.substr(0, end);
        // The last line may lack a newline; the minimum keeps the removal within the text.
        uriList.remove_prefix(std::min(end + 1, uriList.size()));
        // Lines of a URI list end in CR LF, so the split at LF leaves a CR that would otherwise
        // become part of the name.
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
            line.remove_suffix(1);
        }
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
            line.remove_prefix(1);
        }
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::string path = localPath(line);
        if (path.empty()) {
            // Parsing goes on after a refused entry, but only the first is kept, still
            // percent-encoded. One is enough for PlanDrop to refuse the whole drop.
            if (drop.refused.empty()) {
                drop.refused = std::string(line);
            }
            continue;
        }
        drop.paths.push_back(std::move(path));
    }
    return drop;
}

namespace {

// A drop of one directory opens it.
std::optional<DropPlan> openedDirectory(FileLayer& files, const DroppedUris& drop) {
    int fd = -1;
    // The count is tested first, so that no directory is opened, and none left to close, when
    // there are several paths.
    if (drop.paths.size() != 1 || files.openDirectory(drop.paths.front(), fd) != 0) {
        return std::nullopt;
    }
    files.closeDirectory(fd);
    DropPlan plan;
    plan.action = DropPlan::Action::Open;
    plan.directory = drop.paths.front();
    return plan;
}

// The refusal of files that do not all lie in directory, the first one's.
std::optional<DropPlan> refusedSpread(FileLayer& files, const DroppedUris& drop, const std::string& directory,
                                      bool dropped) {
    const auto elsewhere = [&](const std::string& path) { return parentOf(path) != directory; };
    if (std::none_of(drop.paths.begin(), drop.paths.end(), elsewhere)) {
        return std::nullopt;
    }
    // Asked only once the paths are known to be spread, since it may open every one of them.
    if (twoDirectoriesAmong(files, drop.paths)) {
        return refuseDirectories(dropped);
    }
    return refuse(dropped ? "The dropped files lie in more than one directory. The target list holds the files "
                            "of one directory, the one the file list shows: drop the files of one directory "
                            "at a time."
                          : "The files named on the command line lie in more than one directory. The target "
                            "list holds the files of one directory, the one the file list shows: name the "
                            "files of one directory at a time.");
}

// The refusal of path, a name of the directory that is not a file.
DropPlan refuseNotAFile(const std::unordered_map<std::string, EntryKind>& kinds, const DroppedUris& drop,
                        const std::string& path, bool dropped) {
    // All paths share one directory by now, so the listing already tells their kinds and none
    // needs opening.
    const auto isDirectory = [&kinds](const std::string& other) {
        const auto kind = kinds.find(nameOf(other));
        return kind != kinds.end() && kind->second == EntryKind::Directory;
    };
    if (std::count_if(drop.paths.begin(), drop.paths.end(), isDirectory) >= 2) {
        return refuseDirectories(dropped);
    }
    return refuse(dropped ? "%1\ris not a file, and only files can be added. A directory dropped on its own "
                            "opens it."
                          : "%1\ris not a file, and only files can be added. A directory named on its own "
                            "opens it.",
                  {path});
}

// The dropped files added, each a file of directory as its listing shows now.
DropPlan addedFiles(FileLayer& files, const DroppedUris& drop, const std::string& directory,
                    const std::string& shownDirectory, bool dropped) {
    std::vector<DirectoryEntry> entries;
    if (const int error = files.listDirectory(directory, entries); error != 0) {
        // The message stays empty here; osError and directory say what went wrong.
        DropPlan plan = refuse({});
        plan.osError = error;
        plan.directory = directory;
        return plan;
    }
    std::unordered_map<std::string, EntryKind> kinds;
    for (DirectoryEntry& entry : entries) {
        kinds.emplace(std::move(entry.name), entry.kind);
    }
    DropPlan plan;
    plan.action = directory == shownDirectory ? DropPlan::Action::Add : DropPlan::Action::OpenAndAdd;
    plan.directory = directory;
    // All or nothing: the first path that fails returns a plan of its own, and the names gathered
    // so far are dropped with this one.
    for (const std::string& path : drop.paths) {
        std::string name = nameOf(path);
        const auto found = kinds.find(name);
        if (found == kinds.end()) {
            return refuse("%1\rcannot be found.", {path});
        }
        if (found->second != EntryKind::File) {
            return refuseNotAFile(kinds, drop, path, dropped);
        }
        plan.names.push_back(std::move(name));
    }
    return plan;
}

}  // namespace

DropPlan PlanDrop(FileLayer& files, const DroppedUris& drop, const std::string& shownDirectory, bool targetsEmpty,
                  DropOrigin origin) {
    const bool dropped = origin == DropOrigin::FileManager;
    if (!drop.refused.empty()) {
        return refuse("Only files on this computer can be added. This is not one of them:\r%1", {drop.refused});
    }
    if (drop.paths.empty()) {
        return {};
    }
    // Comes before the look at the target list, so a single directory yields Open even when
    // targetsEmpty is false.
    if (auto plan = openedDirectory(files, drop)) {
        return *plan;
    }
    const std::string directory = parentOf(drop.paths.front());
    if (auto plan = refusedSpread(files, drop, directory, dropped)) {
        return *plan;
    }
    // Files of another directory are accepted only while the target list is empty; addedFiles then
    // answers OpenAndAdd.
    if (directory != shownDirectory && !targetsEmpty) {
        return refuse(dropped
                          ? "The dropped files lie in\r%1\rbut the target list holds files of the directory the "
                            "file list shows,\r%2\rRename or unselect those first, or drop files of that directory."
                          : "The named files lie in\r%1\rbut the target list holds files of the directory the "
                            "file list shows,\r%2\rRename or unselect those first, or name files of that directory.",
                      {directory, shownDirectory});
    }
    return addedFiles(files, drop, directory, shownDirectory, dropped);
}

}  // namespace ordano
