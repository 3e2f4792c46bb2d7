/*
 * Lays out one row of a leaderboard: place, player, and either a level with badges or an amount of
 * gold. The constructor draws the background and picks the right-hand part by the options, and the
 * helpers place their parts on fixed columns around the row's middle. Most parts pass through
 * growIn, so they unfold as the row appears.
 */
#include "screens/ranking/board_row.h"

#include <cmath>

#include "app/app.h"
#include "base/amounts.h"
#include "base/utf8.h"
#include "kit/avatar.h"
#include "kit/badges.h"
#include "kit/experience_bar.h"
#include "kit/labels.h"
#include "kit/level_title.h"

namespace vemora::ranking {
namespace {

constexpr double margin = 40;
// The text lines derive from the row's pitch, so a change of pitch moves them along.
constexpr double middle = BoardRow::pitch / 2;
constexpr double upperLine = middle - 22, lowerLine = middle + 24;
constexpr double placeX = 82, avatarX = 200, nameLeft = 326;
constexpr double badgeSize = 74, badgePitch = 100;
constexpr int medalCount = 3;
constexpr Color ownRowTrim = Color::rgb(240, 196, 96);

// Animates from a tenth of the width and full transparency to the state the part already has, so a
// part must be set up before it is passed in.
void growIn(Node& part) {
    part.tweenFrom({.xScale = 0.1, .alpha = 0, .time = 300});
}

// Rounds down, so that 299 of 300 reads 99 and not 100. A target of zero or less gives 0 instead
// of a division, and values above 100 are not cut here.
double experiencePercent(const net::LeaderboardRow& entry) {
    if (entry.target <= 0) return 0;
    return std::floor(100 * static_cast<double>(entry.exp) / static_cast<double>(entry.target));
}

}  // namespace

// The player's own row gets a filled, outlined panel, and the others a thin rule at the bottom.
BoardRow::BoardRow(App& app, const net::LeaderboardRow& entry, const Options& options)
    : Group(app.engine, options.at), app_(app) {
    const double innerWidth = options.width - 2 * margin;
    const Vec2 centre{options.width / 2, middle};
    addHitArea(*this, {innerWidth, pitch - 14}, centre);
    if (options.isOwn) {
        add<Rect>({.size = {options.width - 20, pitch - 6},
                   .at = centre,
                   .color = app.theme.accentColor,
                   .cornerRadius = 14,
                   .strokeWidth = 2,
                   .strokeColor = ownRowTrim});
    } else {
        growIn(addRule(*this, {margin, pitch - 3}, {innerWidth, 3}));
    }

    addPlace(entry.position, options.isOwn);
    // The player's own row shows as online whatever the entry says.
    addPlayer(entry, entry.online || options.isOwn);
    // The content ends 10 before the nearer of two limits. With a width of 1000, a valueRight of
    // 900 gives 890, and one of 2000 gives 950.
    const double right = std::min(options.width - margin, options.valueRight) - 10;
    if (options.showsLevel) {
        addLevel(entry, right);
    } else {
        addText(convert_number(entry.gold) + goldName, 30, {right, middle}, anchors::right, 440);
    }
}

// Places 1 to 3 are pictures, later ones numbers, and anything below 1 is a dash, for an entry
// without a place.
void BoardRow::addPlace(int position, bool isOwn) {
    const Vec2 at{placeX, middle};
    if (position >= 1 && position <= medalCount) {
        growIn(add<Image>({.picture = app_.assets.frame("extra", "stt_" + std::to_string(position)), .at = at}));
        return;
    }
    const std::string number = isOwn ? formatValue(position, 1000) : std::to_string(position);
    addText(position < 1 ? "-" : number, 35, at, anchors::centre, 110);
}

void BoardRow::addPlayer(const net::LeaderboardRow& entry, bool isOnline) {
    growIn(add<Avatar>(app_,
                       {.avatar = entry.avatar, .allLevel = entry.allLevel, .size = 92, .at = {avatarX, middle - 3}}));
    growIn(add<Image>({.picture = app_.assets.frame("button", isOnline ? "tag_online" : "tag_offline"),
                       .size = {40, 40},
                       .at = {nameLeft - 28, upperLine}}));
    addText(utf8::shorten(entry.displayName, 14, 12, " ..."), 35, {nameLeft, upperLine}, anchors::left, 270);
    growIn(add<LevelStars>(
        app_, {.allLevel = entry.allLevel, .at = {nameLeft + 32, lowerLine}, .caption = LevelStars::Caption::right}));
}

void BoardRow::addLevel(const net::LeaderboardRow& entry, double right) {
    const double levelX = right - 380;
    addText("Level " + convert_number(entry.level), 30, {levelX, upperLine}, anchors::centre, 190);
    add<ExperienceBar>(app_, {.percent = experiencePercent(entry),
                              .size = {170, 30},
                              .at = {levelX, lowerLine - 4},
                              .textSize = 20,
                              .isTextCentred = false});
    // The level stands alone when there are no badges to show.
    if (entry.archs.empty()) return;

    // The group's origin is the middle of three places. With right at 950 it lies at 813, and the
    // third badge, centred at 913, ends exactly at 950.
    Group& badges = addBadges(*this, app_, entry.archs, {right - badgeSize / 2 - badgePitch, middle}, badgeSize);
    // Counts places from -1, which puts the badges at -100, 0 and 100 within the group. A single
    // badge therefore takes the leftmost place. The position is set before growIn starts the
    // animation.
    for (int place = -1; Node * badge : badges.children()) {
        badge->x = place++ * badgePitch;
        growIn(*badge);
    }
}

// Gives the row's texts their shared colour and entrance. The width passed last is the room the
// text has to fit in.
void BoardRow::addText(std::string text, double size, Vec2 at, Vec2 anchor, double fitWidth) {
    growIn(add<Text>({.text = std::move(text),
                      .size = size,
                      .at = at,
                      .anchor = anchor,
                      .color = app_.theme.mainTextColor,
                      .fitWidth = fitWidth}));
}

}  // namespace vemora::ranking
