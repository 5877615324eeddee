// SPDX-License-Identifier: GPL-3.0-or-later
// The program's arguments: what they ask for, and the texts of --help, --version and a usage error.
#pragma once

#include <QString>
#include <string>
#include <vector>

namespace ordano {

// What the program's arguments ask for. Paths keep the native bytes they were given in.
struct CommandLine {
    enum class Action { Start, Help, Version, Refuse };
    Action action = Action::Start;
    std::vector<std::string> paths;
    std::string refused;  // the argument that made it Refuse
};

// The arguments after the program's name: -h or --help, -v or --version, paths, and "--", after which every
// argument is a path. The first option decides; an unknown one or an empty argument refuses the line.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// For standard output.
QString HelpText();
QString VersionText();
// For standard error, with the exit status kUsageStatus.
QString UsageError(const std::string& refused);
inline constexpr int kUsageStatus = 2;

}  // namespace ordano
