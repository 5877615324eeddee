// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the program's arguments and writes the texts of --help, --version and a usage error.
#include "app/CommandLine.h"

#include <QCoreApplication>

#include "resources/Version.h"
#include "selection/NativeNames.h"

namespace ordano {

// Turns the argument list into one decision and words the replies to it. The parser goes left to
// right and returns at the first option or empty argument, so whatever follows is not looked at;
// if it reaches the end, the action is still Start and the paths stand in the order given. The
// text functions look up their translation when called, so main creates the application object and
// its Translations first.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    bool optionsEnd = false;
    for (const std::string& argument : arguments) {
        // Tested before optionsEnd, so an empty argument is refused even after "--". refused stays
        // empty, which is how UsageError tells this case from an unknown option.
        if (argument.empty()) {
            line.paths.clear();
            line.action = CommandLine::Action::Refuse;
            return line;
        }
        // A lone "-" counts as a path. After "--" every non-empty argument lands here: "-- -v --"
        // gives the paths "-v" and "--".
        if (optionsEnd || argument == "-" || !argument.starts_with('-')) {
            line.paths.push_back(argument);
        } else if (argument == "--") {
            optionsEnd = true;
        } else {
            // Paths read so far are dropped: "a.jpg --help" ends as Help with no paths.
            line.paths.clear();
            if (argument == "-h" || argument == "--help") {
                line.action = CommandLine::Action::Help;
            } else if (argument == "-v" || argument == "--version") {
                line.action = CommandLine::Action::Version;
            } else {
                // Options match as whole words, so "-hv" is refused.
                line.action = CommandLine::Action::Refuse;
                line.refused = argument;
            }
            return line;
        }
    }
    return line;
}

QString HelpText() {
    return QCoreApplication::translate(
        "CommandLine",
        "Usage: ordano [DIRECTORY | FILE...]\n"
        "Rename a block of files in one directory to sequential names.\n"
        "\n"
        "A directory opens in the browser. Files of one directory open that directory\n"
        "and go into the target list in the order given, as files dropped from a file\n"
        "manager do. Without arguments Ordano opens the current directory.\n"
        "\n"
        "Options:\n"
        "  -h, --help     print this help and exit\n"
        "  -v, --version  print the version and exit\n"
        "  --             take every later argument as a path, even one starting with -\n");
}

QString VersionText() {
    // The version replaces %1 after translation, so a translated text has to keep that marker.
    return QCoreApplication::translate("CommandLine",
                                       "ordano %1\n"
                                       "Copyright (C) 2026 the Ordano developers.\n"
                                       "License GPL-3.0-or-later: the GNU General Public License, version 3 or later.\n"
                                       "This is free software: you are free to change and redistribute it.\n"
                                       "There is NO WARRANTY, to the extent permitted by law.\n")
        .arg(QLatin1String(kVersion));
}

QString UsageError(const std::string& refused) {
    const QString problem =
        refused.empty()
            ? QCoreApplication::translate("CommandLine", "ordano: an empty argument names no file\n")
            : QCoreApplication::translate("CommandLine", "ordano: unknown option '%1'\n").arg(DisplayName(refused));
    return problem + QCoreApplication::translate("CommandLine",
                                                 "Usage: ordano [DIRECTORY | FILE...]\n"
                                                 "Try 'ordano --help' for more information.\n");
}

}  // namespace ordano
