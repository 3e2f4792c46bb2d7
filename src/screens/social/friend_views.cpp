/*
 * Draws a friend in two forms: a row for a list and a panel with details. Each is built in its
 * constructor from one FriendEntry. The row keeps a second plate as its highlight. The panel puts
 * the portrait above a box of labelled lines, in which addLabel draws the caption and returns the
 * point where the value begins.
 */
#include "screens/social/friend_views.h"

#include "app/app.h"
#include "base/amounts.h"
#include "base/utf8.h"
#include "engine/text.h"
#include "kit/avatar.h"

namespace vemora::social {
namespace {

constexpr double portraitHeight = 200;
constexpr double linePitch = 58;
constexpr double padding = 20;
// Must match the lines filled in by FriendDetails, numbered 0 to 3. It sets the height of their
// box: 4 * 58 + 2 * 20 = 272.
constexpr int lineCount = 4;

}  // namespace

FriendRow::FriendRow(App& app, const net::FriendEntry& entry) : Group(app.engine) {
    const auto addPlate = [&](const char* frame) -> Image& {
        return add<Image>({.picture = app.assets.frame("layout", frame), .size = size, .anchor = anchors::topLeft});
    };
    // Both plates have the same size and place, so the highlight covers the plain one when shown.
    // They come before the other parts, which belong on top of them.
    addPlate("layout_chose1");
    highlight_ = addPlate("layout_chose");
    setSelected(false);

    const double middle = size.height / 2, nameLeft = 195;
    add<Avatar>(app, {.avatar = entry.avatar, .allLevel = entry.allLevel, .size = 92, .at = {76, middle - 2}});
    add<Image>({.picture = app.assets.frame("button", entry.online ? "tag_online" : "tag_offline"),
                .size = {40, 40},
                .at = {nameLeft - 28, middle}});
    // The name is limited twice: by characters and then by drawn width, since letters differ in
    // width. The text may reach to 20 before the row's right edge.
    add<Text>({.text = utf8::shorten(entry.displayName, 20, 18),
               .size = 35,
               .at = {nameLeft, middle},
               .anchor = anchors::left,
               .color = app.theme.mainTextColor,
               .fitWidth = size.width - nameLeft - padding});
}

std::string detailName(const net::FriendEntry& entry) {
    return utf8::shorten(entry.displayName, 46, 44);
}

// Only the left, top and width of `box` shape the panel; its height is not used. The portrait
// takes the first 200 and the lines the next 272, so the panel needs 472. lines_ is set before the
// body runs, because addLabel and addValue measure from it.
FriendDetails::FriendDetails(App& app, const net::FriendEntry& entry, const Box& box)
    : Group(app.engine),
      app_(app),
      lines_(Box::at({box.left, box.top + portraitHeight}, {box.width(), lineCount * linePitch + 2 * padding})) {
    add<Avatar>(
        app,
        {.avatar = entry.avatar, .allLevel = entry.allLevel, .at = {box.centre().x, box.top + portraitHeight / 2}});
    add<Image>({.picture = app.assets.frame("extra", "layout_trong"), .size = lines_.size(), .at = lines_.centre()});

    addValue(addLabel(0, "friend.name"), detailName(entry));
    // Gold and koin share one line, each followed by the name of its currency.
    addValue(addLabel(1, "friend.assert_info"),
             convert_number(entry.gold) + goldName + " - " + convert_number(entry.koin) + chipName);
    // The value of this line is a picture, so it is placed directly at the returned point instead
    // of through addValue. Any gender other than male gets the second icon.
    add<Image>({.picture = app.assets.frame("button", entry.gender == Player::male ? "iconnam" : "iconnu"),
                .size = {36, 42},
                .at = addLabel(2, "friend.gender"),
                .anchor = anchors::left});
    addValue(addLabel(3, "friend.status"), app.dictionary.getString(entry.online ? "friend.online" : "friend.offline"));
}

Vec2 FriendDetails::addLabel(int line, const char* key) {
    constexpr double labelWidth = 160;
    const Vec2 arrow{lines_.left + padding + 12, lines_.top + padding + (line + 0.5) * linePitch};
    add<Image>({.picture = app_.assets.frame("extra", "muiten_baodanh"), .size = {26, 24}, .at = arrow}).rotation = -90;
    const Vec2 start = arrow + Vec2{24, 0};
    add<Text>({.text = app_.dictionary.getString(key),
               .font = fontStyleBold,
               .size = 30,
               .at = start,
               .anchor = anchors::left,
               .color = app_.theme.mainTextColor,
               .fitWidth = labelWidth - 8});
    return start + Vec2{labelWidth, 0};
}

// The text is fitted into what remains up to the right padding: in a box 600 wide, a value
// starting at 216 gets 600 - 20 - 216 = 364.
void FriendDetails::addValue(Vec2 at, std::string text) {
    add<Text>({.text = std::move(text),
               .size = 30,
               .at = at,
               .anchor = anchors::left,
               .color = app_.theme.mainTextColor,
               .fitWidth = lines_.right - padding - at.x});
}

}  // namespace vemora::social
