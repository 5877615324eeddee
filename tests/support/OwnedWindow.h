// SPDX-License-Identifier: GPL-3.0-or-later
// A window a test owns: deleted when its owner goes, unless it closed and deleted itself first.
#pragma once

#include <QPointer>
#include <concepts>
#include <utility>

// The windows delete themselves on close, so neither the stack nor a unique_ptr can own them; this follows the
// window and deletes it only while it is there, so a check that fails leaves no window behind for the next test.
template <typename Window>
class OwnedWindow {
public:
    OwnedWindow() = default;
    template <typename... Arguments>
    requires std::constructible_from<Window, Arguments...>
    explicit OwnedWindow(Arguments&&... arguments) { emplace(std::forward<Arguments>(arguments)...); }
    OwnedWindow(const OwnedWindow&) = delete;
    OwnedWindow& operator=(const OwnedWindow&) = delete;
    ~OwnedWindow() { reset(); }

    // Deletes the window held, if it is still there, and makes a new one.
    template <typename... Arguments>
    Window* emplace(Arguments&&... arguments) {
        reset();
        m_window = new Window(std::forward<Arguments>(arguments)...);
        return m_window.data();
    }
    // Deletes the window now, if it is still there.
    void reset() { delete m_window.data(); }

    bool isNull() const { return m_window.isNull(); }
    Window* get() const { return m_window.data(); }
    Window* operator->() const { return get(); }
    Window& operator*() const { return *get(); }
    operator Window*() const { return get(); }

private:
    QPointer<Window> m_window;
};
