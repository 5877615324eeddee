// SPDX-License-Identifier: GPL-3.0-or-later
// The start of the program: a missing display told in the program's words, and the main window made.
#pragma once

#include <QTranslator>
#include <string>
#include <vector>

#include "core/FileLayer.h"
#include "ui/MessageService.h"

class SelectForm;

namespace ordano {

// Holds Qt's messages while the application object is made. Should Qt find no display it can open, the process
// ends there with status 1 and the program's own message on standard error instead of Qt's abort; once made,
// the messages held go out as usual. The message is in the language the environment asks for.
class DisplayGuard {
public:
    DisplayGuard();
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;

private:
    QTranslator m_catalogue;
};

// The main window, made and not yet shown, with what the command line names opened.
SelectForm* MakeMainWindow(FileLayer& files, MessageService& messages, const std::vector<std::string>& paths);

}  // namespace ordano
