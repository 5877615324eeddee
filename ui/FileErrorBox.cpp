// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileErrorBox.h"

#include "NativeNames.h"

namespace ordano {

FileErrorAction ReportFileError(const SharedCode::FileError& error, MessageService& messages) {
    const auto message = SharedCode::FileErrorMessage(error.number);
    if (!message) {
        return FileErrorAction::Unrecognised;
    }
    messages.showMessage(kDiskErrorTitle, *message);
    return FileErrorAction::Acknowledged;
}

void ShowFileError(const SharedCode::FileError& error) {
    switch (ReportFileError(error, Messages())) {
        case FileErrorAction::Acknowledged:
            return;
        case FileErrorAction::Unrecognised:
            ShowMessage(FromUtf8(kDiskErrorTitle), DisplayName(SharedCode::FileErrorText(error)));
            return;
    }
}

}  // namespace ordano
