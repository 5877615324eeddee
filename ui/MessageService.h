// SPDX-License-Identifier: GPL-3.0-or-later
// What the program tells the user: message boxes and the beep, through a service that tests can answer.
#pragma once

#include <QString>
#include <string_view>

namespace ordano {

// What the program tells the user: message boxes, each call returning once the box is closed (a carriage return in
// the text breaks the line), and the beep for a key that finds nothing to do. The windows are given one, so that
// tests can record and answer it.
class MessageService {
public:
    virtual ~MessageService() = default;
    // An exclamation icon and one OK button.
    virtual void showMessage(std::string_view title, std::string_view text) = 0;
    // A question with Yes and No; true for Yes. Closing the box answers No.
    virtual bool askYesNo(std::string_view title, std::string_view text) = 0;
    virtual void beep() = 0;
};

// The toolkit's own boxes and beep.
class QtMessageService : public MessageService {
public:
    void showMessage(std::string_view title, std::string_view text) override;
    bool askYesNo(std::string_view title, std::string_view text) override;
    void beep() override;
};
void ShowMessage(MessageService& messages, const QString& title, const QString& text);
bool AskYesNo(MessageService& messages, const QString& title, const QString& text);

}  // namespace ordano
