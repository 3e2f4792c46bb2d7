#include "screens/table/seat/speech.h"

#include <algorithm>
#include <charconv>

#include "app/app.h"
#include "base/utf8.h"
#include "engine/image.h"
#include "engine/shape.h"
#include "engine/text.h"

namespace vemora::table {
namespace {

constexpr Size pointerSize{32, 34};
constexpr double pointerInset = 50;
constexpr double padding = 20;
constexpr double widestLine = 440;
constexpr std::size_t longestSpeech = 100;
constexpr double popTime = 400;
constexpr double holdTime = 1500;

constexpr double pulseStep = 0.012;
constexpr int pulseCount = 3;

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

}  // namespace

Node& addSpeechBubble(Group& parent, App& app, const std::string& text, const Box& avatar, BubbleSide side) {
    auto& bubble = parent.add<Group>();
    Text& words = addWords(bubble, text);
    const Size box{std::max(words.width() + padding, 2 * pointerInset), words.height() + padding};
    const double across = side.growsLeft ? -1 : 1;
    const double down = side.isBelow ? -1 : 1;

    auto& pointer = bubble.add<Image>(
        {.picture = app.assets.frame("button", "userArrowChat"),
         .size = pointerSize,
         .at = {across * (pointerInset - box.width / 2), down * ((box.height + pointerSize.height) / 2 - 1)}});
    pointer.xScale = across;
    pointer.yScale = down;
    bubble.add<Rect>({.size = box, .cornerRadius = 14});
    words.toFront();

    bubble.setPosition({(side.growsLeft ? avatar.right : avatar.left) + across * (10 + box.width / 2),
                        (side.isBelow ? avatar.bottom : avatar.top) - down * (box.height + pointerSize.height) / 2});
    bubble.tweenFrom({.scale = 0.1, .alpha = 0, .time = popTime, .easing = Easing::outBack});
    bubble.tweenAndRemove({.scale = 0.1, .alpha = 0, .time = popTime, .delay = holdTime, .easing = Easing::inBack});
    return bubble;
}

Picture emoticonPicture(App& app, const std::string& pack, const std::string& index) {
    if (pack != "popo" && pack != "black") return {};
    int number = 0;
    const char* end = index.data() + index.size();
    const auto [stop, error] = std::from_chars(index.data(), end, number);
    return error == std::errc() && stop == end ? app.assets.find(pack, number) : Picture();
}

Node& addEmoticon(Group& parent, Picture picture, Vec2 at) {
    auto& emoticon = parent.add<Image>({.picture = std::move(picture), .size = {180, 180}, .at = at});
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
