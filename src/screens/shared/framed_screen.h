#pragma once

#include <algorithm>
#include <span>

#include "app/screen.h"
#include "kit/full_screen_frame.h"
#include "kit/kavo_loading.h"
#include "kit/kavo_popup.h"

namespace vemora {

/// A full screen that fetches what it shows: the frame, the wait overlay above it, and the popups of its answers.
class FramedScreen : public Screen {
public:
    using Screen::Screen;

    /// At "did": reload(), while the frame enters.
    void show(Phase phase) final;

    FullScreenFrame& frame() const { return *frame_; }
    /// How much of the panel's width lies left of the place where the mini-game launcher starts out.
    double unobstructedWidth() const;

    void showLoading(kavo_loading::Options options = {}) { loading_.show(std::move(options)); }
    void hideLoading() { loading_.hide(); }

    /// A small popup that fades in and goes with the screen. Without a text it tells of an unknown error.
    kavo_popup& tell(std::optional<std::string> text, std::function<void()> onClosed = {});
    /// A small question that goes with the screen.
    void confirm(std::string text, std::function<void()> onAgree);

protected:
    /// First thing in create().
    void addFrame(FullScreenFrame::Options options) { frame_ = add<FullScreenFrame>(app_, std::move(options)); }
    /// Asks the server for what the screen shows.
    virtual void fetch() = 0;
    /// fetch() behind the wait overlay.
    void reload();

private:
    Weak<FullScreenFrame> frame_;
    Loading loading_{*this, app_};
};

/// How the popup of an answer appears.
void fadeInPopup(Node& popup);

/// As much of a list from the server as a screen will draw.
template <typename T>
std::span<const T> drawnPart(const std::vector<T>& list) {
    constexpr std::size_t mostRows = 500;
    return {list.data(), std::min(list.size(), mostRows)};
}

}  // namespace vemora
