#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "platform/window.h"

namespace vemora {

/// A window whose events come from its owner. As on the desktop, text waits while text input is off.
class HeadlessWindow final : public Window {
public:
    void push(Event event) { events_.push_back(std::move(event)); }
    bool isTakingText() const { return isTakingText_; }

    /// Types through an input method that composes words, as the desktop's do: each letter extends the word in
    /// composition and a blank commits it with the blank. A word still in composition is committed when text input
    /// stops, and that commit comes after the events before it, once text input is on again, to whoever has it then.
    void typeComposing(std::string_view text);
    /// A key as that input method passes it on: with a word in composition, the key comes first and the word's
    /// commit after it. Backspace shortens the word instead.
    void pressKey(Key key, bool shift = false);
    const std::u32string& composition() const { return composition_; }

    std::optional<Event> pollEvent() override;
    void startTextInput(const Box& fieldPixels) override {
        isTakingText_ = true;
        candidates_ = fieldPixels;
    }
    void stopTextInput() override;
    void placeCandidates(const Box& fieldPixels) override { candidates_ = fieldPixels; }
    /// Where the input method was last told to put its candidates.
    const Box& candidates() const { return candidates_; }
    std::string clipboard() override { return clipboard_; }
    void setClipboard(const std::string& text) override { clipboard_ = text; }

private:
    void commit();

    std::deque<Event> events_;
    std::string clipboard_;
    std::u32string composition_;
    Box candidates_;
    bool isTakingText_ = false;
};

}  // namespace vemora
