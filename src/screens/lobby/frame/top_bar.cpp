/*
 * Builds the top bar from left to right and shows the player's two balances in it. The name
 * plate's box places the first balance pane, and that pane places the second, so moving the plate
 * moves all three. Taps go out through the callbacks in Options; the bar itself decides only what
 * is shown, and reads underReview once, while it is being built. The balance texts are kept in
 * koin_ and gold_, so updateMoney() can rewrite them from app_.player at any time.
 */
#include "screens/lobby/frame/top_bar.h"

#include "app/app.h"
#include "base/amounts.h"
#include "base/utf8.h"
#include "engine/image.h"
#include "engine/shape.h"
#include "engine/text.h"
#include "kit/avatar.h"
#include "kit/glyphs.h"
#include "kit/kavo_button.h"

namespace vemora::lobby {
namespace {

constexpr double barWidth = 1425;
constexpr Size namePlateSize{266, 98};
constexpr Size paneSize{252, 56};
constexpr double buttonGap = 7;
constexpr const char* megaphone = "\uF0A1";

/// A balance pane `gap` to the right of its neighbour, on the same centre line.
Box paneBeside(const Box& neighbour, double gap) {
    // With a gap of 10, the pane runs from neighbour.right + 10 to neighbour.right + 262.
    return Box::around({neighbour.right + gap + paneSize.width / 2, neighbour.centre().y}, paneSize);
}

}  // namespace

TopBar::TopBar(App& app, const Options& options) : Group(app.engine), app_(app) {
    add<Image>({.picture = app.assets.frame("frame", "thanh_tab"),
                .size = {std::max(barWidth, screen().W), barHeight},
                .at = {CX, screen().MINY},
                .anchor = anchors::top,
                .color = app.theme.accentColor});
    addButtons(options);

    const Box koinPane = paneBeside(addPlayer(options.onProfile), 10);
    koin_ = addBalance(koinPane, "_chip", options.onTopUp);
    gold_ = addBalance(paneBeside(koinPane, 25), "_gold", options.onTopUp);
    // addBalance() creates both texts empty, so they need their first amounts here.
    updateMoney();
}

void TopBar::updateMoney() {
    koin_->setText(convert_number(app_.player.koin));
    gold_->setText(convert_number(app_.player.gold));
}

void TopBar::addButtons(const Options& options) {
    const Vec2 corner{screen().MINX + 46, screen().MINY + 46};
    addIconButton(*this, app_, glyphs::back, corner, options.onBack);

    // Created at the left corner for its height, then moved to the right edge. It must be in place
    // before its bounds position the announcements button.
    auto& settings = addIconButton(*this, app_, glyphs::settings, corner, options.onSettings);
    settings.setRight(screen().MAXX - buttonGap);

    auto& announcements = addIconButton(*this, app_, megaphone, corner, options.onAnnouncements);
    announcements.setRight(settings.bounds().left - buttonGap);
    announcements.isVisible = !app_.underReview;
}

Box TopBar::addPlayer(const std::function<void()>& onProfile) {
    const Vec2 face{screen().MINX + 175, screen().MINY + Avatar::standardSize / 2};
    const Box plate = Box::at({face.x, screen().MINY}, namePlateSize);

    auto& namePlate =
        add<Image>({.picture = app_.assets.frame("frame", "layout_ten"), .size = plate.size(), .at = plate.centre()});
    add<Image>({.picture = app_.assets.frame("frame", "layout_tien"), .size = paneSize, .at = plate.centre()});
    addLabel(utf8::shorten(app_.player.displayName, 11, 9), plate.centre() + Vec2{24, 1}, 160);
    auto& avatar = add<Avatar>(app_, Avatar::own(app_, face));
    // In review mode neither the plate nor the picture responds to taps, so the profile can't be
    // opened from here.
    if (!app_.underReview) {
        namePlate.onTap(onProfile);
        avatar.onTap(onProfile);
    }
    return plate;
}

Text& TopBar::addBalance(const Box& pane, const char* icon, const std::function<void()>& onTopUp) {
    const Vec2 centre = pane.centre();
    add<Image>({.picture = app_.assets.frame("frame", "layout_tien"), .size = pane.size(), .at = centre});
    // The tap area is 20 taller than the pane at the top and at the bottom. It stays active when
    // the plus button is hidden, so onTopUp has to handle that case itself.
    addHitArea(*this, {pane.width(), pane.height() + 40}, centre).onTap(onTopUp);
    add<Image>({.picture = app_.assets.frame("extra", icon),
                .size = {68, 66},
                .at = {pane.left - 6, centre.y},
                .anchor = anchors::left});
    auto& plus = addImageButton(*this, app_, app_.assets.frame("button", "btn_chip"), {62, 62},
                                {pane.right - 14, centre.y}, onTopUp);
    plus.isVisible = !(app_.isAndroid && app_.underReview);
    // Measured from the pane's left edge, the icon ends at 62 and the plus button starts at 207. A
    // label 140 wide, centred at 134, spans 64 to 204 and so fits between them.
    return addLabel("", centre + Vec2{8, 0}, 140);
}

Text& TopBar::addLabel(std::string text, Vec2 at, double fitWidth) {
    return add<Text>({.text = std::move(text),
                      .font = fontStyle,
                      .size = smallFontSize - 2,
                      .at = at,
                      .color = app_.theme.mainTextColor,
                      .fitWidth = fitWidth});
}

}  // namespace vemora::lobby
