// SPDX-License-Identifier: GPL-3.0-or-later
// A message service that records what the windows tell the user.
#pragma once

#include <QPointer>
#include <QWidget>
#include <string>
#include <string_view>
#include <vector>

#include "ui/MessageService.h"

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

// Records each message with whether the window was on the screen when it came.
class MessagesOverTheWindow : public RecordingMessages {
public:
    void showMessage(std::string_view title, std::string_view text) override {
        overTheWindow.push_back(window != nullptr && window->isVisible());
        RecordingMessages::showMessage(title, text);
    }
    QPointer<QWidget> window;
    std::vector<bool> overTheWindow;
};
