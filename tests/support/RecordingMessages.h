// SPDX-License-Identifier: GPL-3.0-or-later
// A message service that records what the windows tell the user.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "MessageService.h"

// Records every message instead of showing it, as if the user pressed OK at once, answers every question with
// `answer`, and counts the beeps.
class RecordingMessages : public ordano::MessageService {
public:
    struct Message {
        std::string title;
        std::string text;
        bool question = false;
    };
    void showMessage(std::string_view title, std::string_view text) override {
        shown.push_back(Message{std::string(title), std::string(text)});
    }
    bool askYesNo(std::string_view title, std::string_view text) override {
        shown.push_back(Message{std::string(title), std::string(text), true});
        return answer;
    }
    void beep() override { ++beeps; }
    std::vector<Message> shown;
    bool answer = true;
    int beeps = 0;
};
