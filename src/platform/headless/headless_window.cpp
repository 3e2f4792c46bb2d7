#include "platform/headless/headless_window.h"

#include <algorithm>

#include "base/utf8.h"

namespace vemora {

void HeadlessWindow::typeComposing(std::string_view text) {
    for (const char32_t letter : utf8::decode(text)) {
        if (letter == U' ') {
            commit();
            push(TextEvent{" "});
        } else {
            composition_ += letter;
            push(TextEvent{utf8::encode(composition_), true});
        }
    }
}

void HeadlessWindow::pressKey(Key key, bool shift) {
    if (key == Key::backspace && !composition_.empty()) {
        composition_.pop_back();
        push(TextEvent{utf8::encode(composition_), true});
        return;
    }
    push(KeyEvent{key, true, shift});
    commit();
    push(KeyEvent{key, false, shift});
}

std::optional<Event> HeadlessWindow::pollEvent() {
    // The input method's messages are read only while text input is on.
    const auto ready = std::ranges::find_if(
        events_, [this](const Event& event) { return isTakingText_ || !std::holds_alternative<TextEvent>(event); });
    if (ready == events_.end()) return std::nullopt;
    Event event = std::move(*ready);
    events_.erase(ready);
    return event;
}

void HeadlessWindow::stopTextInput() {
    // The input method hears of it at once; its commit comes with the next events.
    commit();
    isTakingText_ = false;
}

void HeadlessWindow::commit() {
    if (composition_.empty()) return;
    push(TextEvent{"", true});
    push(TextEvent{utf8::encode(composition_)});
    composition_.clear();
}

}  // namespace vemora
