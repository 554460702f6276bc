// Windows that are made when they are first asked for, so that start-up pays
// only for the window it shows: the program owns each through a
// MadeOnFirstUse, and the other windows reach it through a WindowOnFirstUse.
// Asking for the window in any way makes it.
#pragma once

#include <functional>
#include <memory>
#include <utility>

template <typename Window>
class MadeOnFirstUse {
public:
    explicit MadeOnFirstUse(std::function<std::unique_ptr<Window>()> make) : make_(std::move(make)) {}

    Window& operator*() const
    {
        if (!window_)
            window_ = make_();
        return *window_;
    }
    Window* operator->() const { return &**this; }
    Window* get() const { return &**this; }

    // Whether it has been made, without making it.
    bool Made() const { return window_ != nullptr; }
    // Ends the window, as the program's end does; the next use makes it anew.
    void reset() { window_.reset(); }

private:
    std::function<std::unique_ptr<Window>()> make_;
    mutable std::unique_ptr<Window> window_;
};

// Empty in a world without the window.
template <typename Window>
class WindowOnFirstUse {
public:
    WindowOnFirstUse() = default;
    explicit WindowOnFirstUse(const MadeOnFirstUse<Window>& owner) : owner_(&owner) {}

    explicit operator bool() const { return owner_ != nullptr; }
    Window& operator*() const { return **owner_; }
    Window* operator->() const { return owner_->get(); }
    Window* get() const { return owner_->get(); }

private:
    const MadeOnFirstUse<Window>* owner_ = nullptr;
};
