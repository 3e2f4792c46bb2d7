#include "engine/widgets/text_input.h"

#include <algorithm>
#include <utility>

#include "base/utf8.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/shape.h"
#include "engine/widgets/graphemes.h"

namespace vemora {
namespace {

constexpr std::size_t longestField = 256;
constexpr std::size_t longestBox = 2000;
/// A field that is full shows it by a flash of its text, which fades back in this long.
constexpr double fullFlash = 0.25, fullFlashTime = 400;

/// Lines pasted into a single line: each run of line breaks and tabs becomes one blank.
std::u32string onOneLine(std::u32string_view characters) {
    const auto isBreak = [](char32_t character) {
        return character == U'\n' || character == U'\r' || character == U'\t';
    };
    std::u32string line;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (!isBreak(characters[i])) {
            line += characters[i];
        } else if (i == 0 || !isBreak(characters[i - 1])) {
            line += U' ';
        }
    }
    return line;
}

bool accepts(const TextInput::Options& options, char32_t character) {
    const bool isDigit = character >= U'0' && character <= U'9';
    switch (options.inputType) {
        case InputType::number: return isDigit;
        case InputType::phone: return isDigit || std::u32string_view(U"+-. ").find(character) != std::u32string::npos;
        case InputType::text: break;
    }
    return character == U'\n' ? options.isMultiline : character >= U' ' && character != 0x7F;
}

/// The fields that a touch could reach, in drawing order.
void collectFields(Node& node, std::vector<TextInput*>& fields) {
    if (!node.isVisible || node.alpha <= 0 || !node.isLive()) return;
    if (auto* field = dynamic_cast<TextInput*>(&node)) {
        const auto hits = node.engine().input().nodesAt(node.stageBounds().centre());
        const auto taker = std::ranges::find_if(hits, [&](Node* hit) { return hit->onTouch || hit->isInside(node); });
        if (taker != hits.end() && (*taker)->isInside(node)) fields.push_back(field);
    } else if (const Group* group = node.asGroup()) {
        for (Node* child : group->children()) collectFields(*child, fields);
    }
}

void editNeighbour(TextInput& field, bool backwards) {
    std::vector<TextInput*> fields;
    collectFields(field.engine().stage(), fields);
    if (backwards) std::ranges::reverse(fields);
    const auto found = std::ranges::find(fields, &field);
    if (found != fields.end()) (std::next(found) == fields.end() ? fields.front() : *std::next(found))->beginEditing();
}

}  // namespace

TextInput::TextInput(Engine& engine, Options options)
    : Group(engine, options.at), options_(std::move(options)), page_(add<Group>()) {
    clip = Box::around({}, options_.size);
    addHitArea(*this, options_.size);
    onTouch = [this](const Touch& touch) { return touched(touch); };
    refresh();
}

std::string TextInput::text() const {
    return utf8::encode(buffer_.text());
}

void TextInput::setText(std::string_view text) {
    buffer_.setText(utf8::decode(text));
    composition_.clear();
    refresh();
}

bool TextInput::isEditing() const {
    return engine().input().keyboardFocus() == this;
}

void TextInput::beginEditing() {
    engine().input().setKeyboardFocus(this);
}

void TextInput::endEditing() {
    if (isEditing()) engine().input().setKeyboardFocus(nullptr);
}

void TextInput::keyboardFocusChanged(bool hasFocus) {
    commitComposition();
    buffer_.moveCaret(buffer_.text().size(), false);
    refresh();
    notify(hasFocus ? EditPhase::began : EditPhase::ended);
}

bool TextInput::touched(const Touch& touch) {
    if (touch.phase == TouchPhase::began) takeFocus(touch);
    if (!hasFocus(touch) || touch.isOver()) return true;
    finishComposition();
    const std::size_t position = positionAt(page_.stageToLocal(touch.position));
    beginEditing();
    buffer_.moveCaret(position, touch.phase == TouchPhase::moved);
    refresh();
    return true;
}

bool TextInput::handleKey(const KeyEvent& event) {
    if (event.key == Key::back) {
        if (!event.isDown) endEditing();
        return true;
    }
    // The input method keeps the keys that change its word. One that it passes on ends the word, and acts once the word
    // is in, although it comes before the input method's commit.
    if (!event.isDown) return true;
    finishComposition();

    const Vec2 caret = pointOf(buffer_.caret()) + Vec2(0, lineHeight() / 2);
    const auto moveTo = [&](Vec2 point) { buffer_.moveCaret(positionAt(point), event.shift); };
    switch (event.key) {
        case Key::left: buffer_.stepCaret(-1, event.shift); break;
        case Key::right: buffer_.stepCaret(1, event.shift); break;
        case Key::up: moveTo({caret.x, caret.y - lineHeight()}); break;
        case Key::down: moveTo({caret.x, caret.y + lineHeight()}); break;
        case Key::home: moveTo({0, caret.y}); break;
        case Key::end: moveTo({1e9, caret.y}); break;
        case Key::selectAll: buffer_.selectAll(); break;
        case Key::backspace: erase(-1); break;
        case Key::erase: erase(1); break;
        case Key::copy: copy(); break;
        case Key::cut:
            copy();
            if (buffer_.hasSelection()) erase(1);
            break;
        case Key::paste: insert(engine().platform().window.clipboard()); break;
        case Key::enter: options_.isMultiline ? insert("\n") : notify(EditPhase::submitted); break;
        case Key::tab: editNeighbour(*this, event.shift); break;
        case Key::back: break;
    }
    refresh();
    return true;
}

void TextInput::handleText(const TextEvent& event) {
    composition_ = event.isComposing ? taken(event.text) : U"";
    if (!event.isComposing) insert(event.text);
    refresh();
}

void TextInput::finishComposition() {
    if (composition_.empty()) return;
    commitComposition();
    engine().input().takeComposition();
}

void TextInput::commitComposition() {
    insert(utf8::encode(std::exchange(composition_, {})));
}

std::u32string TextInput::taken(std::string_view typed) const {
    auto characters = graphemes::composed(typed);
    if (!options_.isMultiline) characters = onOneLine(characters);
    std::erase_if(characters, [this](char32_t character) { return !accepts(options_, character); });
    return characters;
}

void TextInput::insert(std::string_view typed) {
    const auto characters = taken(typed);
    if (characters.empty()) return;
    const auto before = buffer_.text();
    if (!buffer_.insert(characters, options_.isMultiline ? longestBox : longestField)) showItIsFull();
    if (buffer_.text() != before) notify(EditPhase::editing);
}

void TextInput::showItIsFull() {
    page_.alpha = fullFlash;
    page_.tweenTo({.alpha = 1, .time = fullFlashTime});
}

void TextInput::erase(int direction) {
    const std::size_t before = buffer_.text().size();
    buffer_.erase(direction);
    if (buffer_.text().size() != before) notify(EditPhase::editing);
}

void TextInput::copy() const {
    if (options_.isSecure || !buffer_.hasSelection()) return;
    engine().platform().window.setClipboard(utf8::encode(buffer_.selection()));
}

void TextInput::notify(EditPhase phase) const {
    if (options_.onEdit && isLive()) options_.onEdit(phase);
}

}  // namespace vemora
