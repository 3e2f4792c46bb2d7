/*
 * Lays out a lobby screen's bottom bar with one of two menus and keeps count badges on its
 * buttons. Either menu creates its menu buttons through addItem, which files them in items_ by id.
 * A tap hands that id to onMenu, and showCounts uses the same ids to find the button a count
 * belongs to. The ids are string literals, so the string_view keys and the ids captured by the tap
 * handlers stay valid.
 */
#include "screens/lobby/frame/bottom_bar.h"

#include <algorithm>

#include "app/app.h"
#include "engine/image.h"
#include "engine/text.h"
#include "kit/kavo_button.h"
#include "kit/kavo_display_transition.h"
#include "net/account.h"

namespace vemora::lobby {
namespace {

constexpr Size barSize{1172, 74};
constexpr double badgeSize = 50;

}  // namespace

BottomBar::BottomBar(App& app, Options options) : Group(app.engine), app_(app), options_(std::move(options)) {
    const Box bar = add<Image>({.picture = app.assets.frame("frame", "bg_sample_2"),
                                .size = barSize,
                                .at = {CX, screen().MAXY},
                                .anchor = anchors::bottom})
                        .bounds();
    options_.menu == Menu::compact ? addCompactMenu(bar) : addFullMenu(bar);
    // Both menus must add a "cashout" item, since at() throws for a key that is absent.
    items_.at("cashout").button->isVisible = !app.underReview;
}

void BottomBar::addCompactMenu(const Box& bar) {
    constexpr Size large{136, 148}, regular{114, 120};
    constexpr double rise = 10;
    static_assert(barSize.height + rise + large.height / 2 == reach);
    // Half the large button and two regular ones on each side of the middle, with two gaps.
    constexpr double halfRow = large.width / 2 + 2 * regular.width, usualGap = 75;
    // An infinite rightEnd gives the usual gap of 75, so inner is 68 + 75 + 57 = 200 and outer is
    // 389. With rightEnd at CX + 400 the gap is (400 - 296) / 2 = 52, outer becomes 343, and the
    // last button ends at 343 + 57 = 400. A rightEnd below CX + 296 would make the gap negative
    // and the buttons overlap.
    const double gap = std::min(usualGap, (options_.rightEnd - CX - halfRow) / 2);
    const double inner = large.width / 2 + gap + regular.width / 2, outer = inner + gap + regular.width;
    const struct {
        const char* id;
        const char* image;
        Size size;
        double fromCentre;
    } buttons[] = {
        {"free", "/update/icon_FreeXu.png", regular, -outer}, {"top", "/update/icon_xephang.png", regular, -inner},
        {"cashout", "/update/icon_quydoi.png", large, 0},     {"friend", "/update/icon_friend.png", regular, inner},
        {"mess", "/update/icon_Thu.png", regular, outer},
    };
    for (const auto& [id, image, size, fromCentre] : buttons) {
        addItem(id, app_.assets.image(image), size, {CX + fromCentre, bar.top - rise});
    }
}

void BottomBar::addFullMenu(const Box& bar) {
    constexpr std::pair<const char*, const char*> buttons[] = {
        {"cashout", "icon_cashout"},       {"achievement", "icon_achievement"},
        {"dailyquest", "icon_dailyquest"}, {"dailylogin", "icon_dailylogin"},
        {"top", "icon_ranking"},           {"friend", "icon_friend"},
        {"mess", "icon_message"},
    };
    Vec2 at{bar.left + 100, bar.top + 10};
    for (const auto& [id, frame] : buttons) {
        addItem(id, app_.assets.frame("button", frame), {148, 104}, at);
        // The step is 8 less than the button width, so neighbouring boxes overlap slightly.
        at.x += 140;
    }
    auto& topUp = addImageButton(*this, app_, app_.assets.frame("button", "btn_topup"), {94, 126},
                                 {bar.left + 1090, at.y}, options_.onTopUp);
    topUp.isVisible = !(app_.isAndroid && app_.underReview);
}

void BottomBar::addItem(std::string_view id, Picture picture, Size size, Vec2 at) {
    items_[id].button = addImageButton(*this, app_, std::move(picture), size, at, [this, id] { options_.onMenu(id); });
}

void BottomBar::showCounts(const net::MessageCountRecord& counts) {
    showCount("mess", counts.countMsg);
    showCount("achievement", counts.countAchi);
    showCount("dailyquest", counts.countTask);
    showCount("dailylogin", counts.countCons.value_or(0));
}

void BottomBar::showCount(std::string_view id, int count) {
    const auto found = items_.find(id);
    if (found == items_.end()) return;
    Item& item = found->second;
    // The old badge goes first, so repeated counts don't stack badges and a count of zero leaves
    // none.
    vemora::remove(item.badge);
    if (count <= 0) return;

    const Box button = item.button->bounds();
    // The badge is a child of the bar, not of the button, and sits half its size in from the
    // button's top-right corner.
    auto& badge = add<Group>(Vec2{button.right - badgeSize / 2, button.top + badgeSize / 2});
    badge.add<Image>({.picture = app_.assets.frame("button", "hienthithongbao"), .size = {badgeSize, badgeSize}});
    badge.add<Text>({.text = std::to_string(count),
                     .font = fontStyleBold,
                     .size = smallFontSize - 5,
                     .at = {2, 0},
                     .fitWidth = badgeSize - 14});
    drawAttention(badge, app_);
    item.badge = badge;
}

}  // namespace vemora::lobby
