/*
 * Makes nodes pop in and later rise and fade, and builds two things to show that way: an amount in
 * picture digits and a win banner. The entrance and the exit are both set up in one call, the exit
 * waiting out its delay. The amount brings its own animation, while the banner is returned still,
 * for the caller to place and animate.
 */
#include "kit/effects.h"

#include "app/app.h"
#include "base/amounts.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/shape.h"
#include "engine/text.h"

namespace vemora {
namespace {

constexpr double popTime = 400;

void popIn(Node& node, double time, const std::string& tag) {
    node.tweenFrom({.scale = 1.5, .alpha = 0, .time = time, .easing = Easing::outCubic, .tag = tag});
}

// The target height is worked out from y at the time of the call: a node at 300 will rise to 220
// even if it is moved during the delay.
Tween riseAndFade(const Node& node, double delay, const std::string& tag) {
    return {.y = node.y - 80, .alpha = 0, .time = 500, .delay = delay, .easing = Easing::inCubic, .tag = tag};
}

// For a loss '-' gives "char_minus_2"; for a gain '7' gives "char_7".
std::string digitFrame(char character, bool isLoss) {
    std::string name(1, character);
    if (character == '+') name = "plus";
    if (character == '-') name = "minus";
    if (character == '.') name = "dot";
    return "char_" + name + (isLoss ? "_2" : "");
}

}  // namespace

void setEffect(Node& object, double delay, const std::string& tag) {
    popIn(object, popTime, tag);
    object.tweenAndRemove(riseAndFade(object, delay, tag));
}

void setEffectGroup(Group& group, double delay, const std::string& tag) {
    // The children change their own scale and alpha, and the group its y and alpha, so the two
    // sets of tweens do not compete.
    for (Node* child : group.children()) popIn(*child, popTime, tag);
    group.tweenAndRemove(riseAndFade(group, delay, tag));
}

Group* covertTextToPic(Group& parent, App& app, Money amount, const std::string& tag) {
    if (amount == 0) return nullptr;
    constexpr double digitSize = 50;
    constexpr double overlap = 10;

    auto& group = parent.add<Group>();
    // The digits move inside the group, which the caller has yet to place.
    auto& digits = group.add<Group>();
    double left = 0;
    for (const char character : (amount > 0 ? "+" : "") + groupThousands(amount)) {
        const double width = character == '.' ? 21 : digitSize;
        digits.add<Image>({.picture = app.assets.frame("button", digitFrame(character, amount < 0)),
                           .size = {width, digitSize},
                           .at = {left + width / 2, digitSize / 2}});
        // Neighbours overlap by 10: in "+5" the middles lie at 25 and 65, and the next picture
        // would start at 80. A dot moves the place on by only 11.
        left += width - overlap;
    }
    // The caller measures the group right away, so the digits swell only from the next frame on.
    digits.alpha = 0;
    digits.tweenTo({.time = 0, .tag = tag, .onComplete = [&digits, tag] {
                        digits.alpha = 1;
                        for (Node* digit : digits.children()) popIn(*digit, 250, tag);
                    }});
    // The digits' y is 0 inside the group, so they rise by 80 from wherever the caller puts the
    // group.
    Tween rise = riseAndFade(digits, 3500, tag);
    rise.onComplete = [&group] { group.remove(); };
    digits.tweenTo(std::move(rise));
    return &group;
}

Group& initRewardNoti(Group& parent, App& app, const std::string& text, const std::string& kind) {
    constexpr double pieceSize = 64;
    auto& banner = parent.add<Group>();
    const auto addLabel = [&](Color color, double y) -> Text& {
        return banner.add<Text>(
            {.text = text, .font = Font::medium, .size = smallFontSize, .at = {0, y}, .color = color});
    };
    const auto addPiece = [&](int number, double left) {
        banner.add<Image>({.picture = app.assets.frame("slot_icon", fmt::format("add{}_{}", kind, number)),
                           .size = {pieceSize + 3, pieceSize},  // Wider, to cover the seams.
                           .at = {left + pieceSize / 2, 0}});
    };

    // Made first because its width sets the bar's; it comes to the front once the pieces are in,
    // and the white label then goes over it, one unit higher.
    auto& shadow = addLabel(colors::black, 1);
    const double barWidth = shadow.width();
    banner.add<Rect>({.size = {barWidth, 46},
                      .at = {pieceSize + barWidth / 2, 0},
                      .color = Color::rgb(255, 190, 0),
                      .strokeWidth = 1});
    // White would not read on the bare bar.
    banner.add<Image>({.picture = app.assets.frame("slot_icon", fmt::format("add{}_2", kind)),
                       .size = {barWidth, pieceSize},
                       .at = {pieceSize + barWidth / 2, 0}});
    addPiece(1, 0);
    addPiece(3, pieceSize + barWidth);
    addPiece(4, 2 * pieceSize + barWidth);
    shadow.toFront();
    auto& label = addLabel(colors::white, 0);
    // The middle of the bar and piece 3 together, which is also the banner's: with a text 100 wide
    // the pieces start at 0, 164 and 228, the banner ends at 292, and the text is centred on 146.
    label.x = shadow.x = pieceSize + (barWidth + pieceSize) / 2;
    return banner;
}

}  // namespace vemora
