/*
 * Fits wrapped texts to a height and builds the shadowed texts and faint rules that rows and cards
 * share.
 */
#include "kit/labels.h"

#include <utility>

namespace vemora {
namespace {

constexpr double smallestFontSize = 20;
constexpr Color ruleColor = Color::rgb(255, 214, 140);

}  // namespace

// A new size can change the wrapping, so each step measures again. At size 20 it stops, even if
// the text is still too high.
void shrinkToHeight(Text& text, double height) {
    while (text.height() > height && text.fontSize() > smallestFontSize) text.setFontSize(text.fontSize() - 2);
}

Group& addShadowedText(Group& parent, Text::Options text) {
    // The position moves to the group, so the two copies differ in place by the shadow's offset
    // alone.
    auto& both = parent.add<Group>(std::exchange(text.at, {}));
    Text::Options shadow = text;
    shadow.at = {1, 1};
    shadow.color = colors::black;
    both.add<Text>(std::move(shadow));
    both.add<Text>(std::move(text));
    return both;
}

Rect& addRule(Group& parent, Vec2 topLeft, Size size) {
    return parent.add<Rect>(
        {.size = size, .at = topLeft, .anchor = anchors::topLeft, .color = ruleColor, .alpha = 0.2});
}

}  // namespace vemora
