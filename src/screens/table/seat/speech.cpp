/*
 * Puts speech bubbles and emoticons into a group, where they animate and then remove themselves. A
 * bubble's words are built first, because their measured size decides its body, pointer and usual
 * place; a search then slides it sideways to a place clear of the given boxes, if it finds one.
 * Its height is fixed by the side that the caller picks, so the caller can compare the returned
 * box with its obstacles and try another side. An emoticon's picture is looked up in a step of its
 * own.
 */
#include "screens/table/seat/speech.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "app/app.h"
#include "base/utf8.h"
#include "engine/image.h"
#include "engine/shape.h"
#include "engine/text.h"

namespace vemora::table {
namespace {

constexpr Size pointerSize{32, 34};
constexpr double pointerInset = 50;
constexpr double pointerEnd = 30;  // The nearest that its centre comes to the bubble's sides.
constexpr double padding = 20;
constexpr double widestLine = 440;
constexpr std::size_t longestSpeech = 100;
constexpr double popTime = 400;
constexpr double holdTime = 1500;

constexpr double pulseStep = 0.012;
constexpr int pulseCount = 3;

// One line is tried first, so that a short speech keeps a narrow bubble; only over 440 are the
// words built again with a fixed width. Line breaks become spaces before that measuring.
Text& addWords(Group& bubble, const std::string& text) {
    Text::Options options{.text = utf8::shorten(text, longestSpeech, longestSpeech, "..."),
                          .size = smallFontSize,
                          .color = labelColor,
                          .align = Align::center};
    std::ranges::replace(options.text, '\n', ' ');
    auto& line = bubble.add<Text>(options);
    if (line.width() <= widestLine) return line;
    line.remove();
    options.width = widestLine;
    return bubble.add<Text>(options);
}

/// Where a bubble stands at first: its box and its pointer's.
struct Reach {
    double width;
    double usualLeft;
    double usualPointer;
    std::pair<double, double> pointerRange;  ///< Of its centre.
    Box rect;
    Box pointer;
    Box screen;  ///< Where it may go.
};

/// The left edge of the bubble and its pointer's centre nearest their usual places, with both clear of every box in
/// `clearOf` and on the screen. Where no place is clear, the usual one.
std::pair<double, double> freePlace(const Reach& reach, const std::vector<Box>& clearOf) {
    const auto isClear = [&](const Box& piece) {
        return std::ranges::none_of(clearOf, [&](const Box& box) { return !box.intersection(piece).isEmpty(); });
    };
    const auto moved = [](Box box, double by) { return Box{box.left + by, box.top, box.right + by, box.bottom}; };
    constexpr double gap = 6;
    // Besides the usual place, only those 6 off a screen edge or an obstacle's side are tried. An
    // obstacle from 100 to 200 gives a bubble 120 wide the left edges 206 and -26.
    std::vector<double> lefts{reach.usualLeft, reach.screen.left + gap, reach.screen.right - gap - reach.width};
    for (const Box& box : clearOf) {
        lefts.push_back(box.right + gap);
        lefts.push_back(box.left - gap - reach.width);
    }
    // The usual place has distance 0 and comes first; of two equally far the one listed earlier
    // wins.
    std::ranges::stable_sort(lefts, {}, [&](double left) { return std::abs(left - reach.usualLeft); });
    for (const double left : lefts) {
        const Box rect = moved(reach.rect, left - reach.usualLeft);
        if (!isClear(rect) || reach.screen.intersection(rect) != rect) continue;
        // The pointer keeps off the rounded corners.
        const double low = std::max(reach.pointerRange.first, left + pointerEnd);
        const double high = std::min(reach.pointerRange.second, left + reach.width - pointerEnd);
        // The bubble has slid too far from its target: with a pointer range of 90 to 150 and a
        // left edge at 140, the pointer could not stand before 170. std::clamp below needs low <=
        // high as well.
        if (low > high) continue;
        for (const double x : {std::clamp(reach.usualPointer, low, high), low, high}) {
            if (isClear(moved(reach.pointer, x - reach.usualPointer))) return {left, x};
        }
    }
    return {reach.usualLeft, reach.usualPointer};
}

}  // namespace

SpeechBubble addSpeechBubble(Group& parent, App& app, const std::string& text, const Box& avatar, BubbleSide side,
                             const std::vector<Box>& clearOf) {
    auto& bubble = parent.add<Group>();
    Text& words = addWords(bubble, text);
    // At least 100 wide, so that the pointer's inset of 50 fits from either side.
    const Size box{std::max(words.width() + padding, 2 * pointerInset), words.height() + padding};
    const double across = side.growsLeft ? -1 : 1;
    const double down = side.isBelow ? -1 : 1;

    // For a body 60 high above a target whose top is 200, the middle is 153 and the body ends at
    // 183. The pointer's centre is then 199, so it spans 182 to 216: it overlaps the body by 1,
    // which leaves no seam, and reaches 16 into the target.
    const double middle = (side.isBelow ? avatar.bottom : avatar.top) - down * (box.height + pointerSize.height) / 2;
    const double pointerY = middle + down * ((box.height + pointerSize.height) / 2 - 1);
    const double usualLeft = side.growsLeft ? avatar.right - 10 - box.width : avatar.left + 10;
    const double usualPointer = usualLeft + (side.growsLeft ? box.width - pointerInset : pointerInset);
    // The pointer's range is stretched to take in its usual place. The own seat's target is only
    // 10 wide, and the range runs from 16 to 60 right of its left edge.
    const auto [left, pointerX] =
        freePlace({.width = box.width,
                   .usualLeft = usualLeft,
                   .usualPointer = usualPointer,
                   .pointerRange = {std::min(usualPointer, avatar.left + pointerSize.width / 2),
                                    std::max(usualPointer, avatar.right - pointerSize.width / 2)},
                   .rect = Box::around({usualLeft + box.width / 2, middle}, box),
                   .pointer = Box::around({usualPointer, pointerY}, pointerSize),
                   .screen = parent.screen().box()},
                  clearOf);
    const Vec2 centre{left + box.width / 2, middle};

    auto& pointer = bubble.add<Image>({.picture = app.assets.frame("button", "userArrowChat"),
                                       .size = pointerSize,
                                       .at = {pointerX - centre.x, pointerY - middle}});
    pointer.xScale = across;
    pointer.yScale = down;
    bubble.add<Rect>({.size = box, .cornerRadius = 14});
    // The words were added first to be measured, so the body would cover them.
    words.toFront();

    bubble.setPosition(centre);
    bubble.tweenFrom({.scale = 0.1, .alpha = 0, .time = popTime, .easing = Easing::outBack});
    bubble.tweenAndRemove({.scale = 0.1, .alpha = 0, .time = popTime, .delay = holdTime, .easing = Easing::inBack});
    // The box is that of the full size, not of the pop-in's current scale, and includes the
    // pointer.
    return {&bubble, Box::around(centre, box).united(Box::around({pointerX, pointerY}, pointerSize))};
}

Picture emoticonPicture(App& app, const std::string& pack, const std::string& index) {
    if (pack != "popo" && pack != "black") return {};
    int number = 0;
    const char* end = index.data() + index.size();
    const auto [stop, error] = std::from_chars(index.data(), end, number);
    // Comparing with the end rejects text such as "12a", of which from_chars would read the 12.
    // Empty text and a number too large for int fail by the error.
    return error == std::errc() && stop == end ? app.assets.find(pack, number) : Picture();
}

Node& addEmoticon(Group& parent, Picture picture, Vec2 at) {
    auto& emoticon = parent.add<Image>({.picture = std::move(picture), .size = {180, 180}, .at = at});
    // A pulse is counted whenever the scale is back at 1, the first frame included, so the fourth
    // count ends three pulses and starts the fade; after it the callback returns at once. A rise
    // to 1.2 takes about 17 frames, however long they last.
    emoticon.everyFrame([&emoticon, step = 0.0, pulses = 0](double) mutable {
        if (pulses > pulseCount) return;
        if (emoticon.xScale <= 1) {
            step = pulseStep;
            if (++pulses > pulseCount) emoticon.tweenAndRemove({.alpha = 0});
        }
        if (emoticon.xScale >= 1.2) step = -pulseStep;
        emoticon.setScale(emoticon.xScale + step);
    });
    return emoticon;
}

}  // namespace vemora::table
