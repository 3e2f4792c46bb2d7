#pragma once

#include <deque>

#include "platform/window.h"

namespace vemora {

/// A window whose events come from its owner.
class HeadlessWindow final : public Window {
public:
    void push(Event event) { events_.push_back(std::move(event)); }
    bool isTakingText() const { return isTakingText_; }

    std::optional<Event> pollEvent() override {
        if (events_.empty()) return std::nullopt;
        Event event = std::move(events_.front());
        events_.pop_front();
        return event;
    }
    void startTextInput(const Box&) override { isTakingText_ = true; }
    void stopTextInput() override { isTakingText_ = false; }
    std::string clipboard() override { return clipboard_; }
    void setClipboard(const std::string& text) override { clipboard_ = text; }

private:
    std::deque<Event> events_;
    std::string clipboard_;
    bool isTakingText_ = false;
};

}  // namespace vemora
