/*
 * Shows the other players as a scrolling list at the right edge, over a dimmed table. The
 * constructor filters and sorts its own copy of the users, then builds the layers from the dim up
 * and adds one row for each user.
 */
#include "screens/dice/players_panel.h"

#include <algorithm>

#include "app/app.h"
#include "base/amounts.h"
#include "base/utf8.h"
#include "engine/text.h"
#include "engine/widgets/scroll_view.h"
#include "kit/avatar.h"
#include "kit/glyphs.h"

namespace vemora::dice {
namespace {

constexpr Size panelSize{444, 784};
constexpr double listTop = 120;
constexpr double listHeight = 644;
constexpr double rowHeight = 100;
constexpr double avatarSize = 60;

/// The row's origin is the avatar's centre.
void fillRow(Group& row, App& app, const net::RoomUserRecord& user, Money balance) {
    row.add<Avatar>(app, {.avatar = user.avatar, .size = avatarSize});
    row.add<Text>({.text = utf8::shorten(user.displayName, 12, 11),
                   .size = smallFontSize,
                   .at = {avatarSize / 2 + 15, 0},
                   .anchor = anchors::left,
                   .color = app.theme.mainTextColor,
                   .fitWidth = 225});
    row.add<Text>({.text = format_number(balance),
                   .size = smallFontSize,
                   .at = {340, 0},
                   .color = app.theme.mainTextColor,
                   .fitWidth = 100});
    // The position is relative to the row, so row.x is taken off to centre the line on the panel:
    // 444 / 2 - 40 = 182.
    row.add<Rect>({.size = {440, 2},
                   .at = {panelSize.width / 2 - row.x, avatarSize / 2 + 20},
                   .anchor = anchors::top,
                   .color = Color::rgb(71, 64, 64)});
}

}  // namespace

PlayersPanel::PlayersPanel(App& app, std::vector<net::RoomUserRecord> users, ChipType currency) : Group(app.engine) {
    // One choice of field serves both the sorting and the amounts in the rows, so the two cannot
    // disagree.
    const auto balance = currency == ChipType::koin ? &net::RoomUserRecord::koin : &net::RoomUserRecord::gold;
    std::erase_if(users, [&app](const auto& user) { return user.id == app.player.userId; });
    // Players with equal balances keep the order in which they came: 500, 900, 500 becomes 900 and
    // then the two 500s as they stood.
    std::ranges::stable_sort(users, std::greater(), balance);

    addDim(*this, 2.0 / 3).onTap([this] { remove(); });
    auto& panel = add<Image>({.picture = app.assets.frame("frame", "layout_dsnc"),
                              .size = panelSize,
                              .at = {screen().MAXX, CY},
                              .anchor = anchors::right});
    // Without this a tap on the panel would reach the dim behind it and close the list.
    panel.swallowTouches();
    add<Text>({.text = glyphs::people,
               .font = Font::icons,
               .size = largeFontSize + 15,
               .at = {panel.bounds().centre().x, panel.bounds().top + listTop / 2},
               .color = app.theme.mainTextColor});

    // The list begins below the heading and ends 20 above the panel's foot: 120 + 644 of 784.
    auto& list = add<ScrollView>(
        {.size = {panelSize.width, listHeight}, .topLeft = {panel.bounds().left, panel.bounds().top + listTop}});
    // The centre of the first avatar. It reaches from 10 to 70, its line lies at 90, and the next
    // avatar begins at 110.
    Vec2 at{40, 40};
    for (const net::RoomUserRecord& user : users) {
        fillRow(list.content().add<Group>(at), app, user, user.*balance);
        at.y += rowHeight;
    }
    tweenFrom({.alpha = 0, .time = 200});
}

}  // namespace vemora::dice
