/*
 * Lays out an avatar with its stars and a box of three lines, each a label and a value, at fixed
 * places on the plate. The first label is added before any value, because its right end decides
 * where all three values start.
 */
#include "kit/profile_card.h"

#include "app/app.h"
#include "base/utf8.h"
#include "kit/labels.h"
#include "kit/level_title.h"

namespace vemora {
namespace {

constexpr Vec2 avatarCentre{-315, -55};
constexpr double margin = 20;
constexpr double lineHeight = ProfileCard::infoBox.height() / 3;

Text& addLineText(Group& card, int line, double left, std::string text) {
    return card.add<Text>({.text = std::move(text),
                           .font = fontStyleBold,
                           .size = smallFontSize - 4,
                           .at = {left, ProfileCard::infoBox.top + (line + 0.5) * lineHeight},
                           .anchor = anchors::left,
                           .fitWidth = ProfileCard::infoBox.right - margin - left});
}

}  // namespace

ProfileCard::ProfileCard(App& app, Options options) : Group(app.engine) {
    // A position set by the caller is replaced, so that the avatar stays above the stars, which
    // are placed from the same centre.
    options.avatar.at = avatarCentre;
    add<Avatar>(app, options.avatar);
    add<LevelStars>(app, {.allLevel = options.avatar.allLevel, .at = avatarCentre + Vec2{0, 105}});
    add<Image>({.picture = app.assets.frame("extra", "layout_trong"), .size = infoBox.size(), .at = infoBox.centre()});

    const double labelLeft = infoBox.left + margin;
    const double valueLeft = addLineText(*this, 0, labelLeft, "Tên:        ").bounds().right + 60;
    addLineText(*this, 0, valueLeft, utf8::shorten(options.displayName, 30, 28));
    addLineText(*this, 1, labelLeft, "Tài sản:");
    addLineText(*this, 1, valueLeft, std::move(options.wealth));
    addLineText(*this, 2, labelLeft, std::move(options.lastLabel));
    // This is a copy of the bounds; it does not follow a later change of the text.
    lastValue_ = addLineText(*this, 2, valueLeft, std::move(options.lastValue)).bounds();

    for (const int line : {1, 2}) {
        addRule(*this, {labelLeft, infoBox.top + line * lineHeight}, {infoBox.width() - 2 * margin, 2});
    }
}

}  // namespace vemora
