// SPDX-License-Identifier: GPL-3.0-or-later
// The one way a file error reaches the user: the message box of its number.
#include "ui/FileErrorBox.h"

#include "selection/NativeNames.h"
#include "ui/SharedTexts.h"

namespace ordano {

FileErrorAction ReportFileError(const SharedCode::FileError& error, MessageService& messages) {
    const auto message = SharedCode::FileErrorMessage(error.number);
    if (!message) {
        return FileErrorAction::Unrecognised;
    }
    messages.showMessage(ToUtf8(SharedText(kDiskErrorTitle)), ToUtf8(SharedText(*message)));
    return FileErrorAction::Acknowledged;
}

void ShowFileError(const SharedCode::FileError& error, MessageService& messages) {
    switch (ReportFileError(error, messages)) {
        case FileErrorAction::Acknowledged:
            return;
        case FileErrorAction::Unrecognised:
            ShowMessage(messages, SharedText(kDiskErrorTitle), DisplayName(SharedCode::FileErrorText(error)));
            return;
    }
}

}  // namespace ordano
