/*
 * Builds the drop-down of settings entries over a dimmed catcher and carries out the one that is
 * tapped. A tap outside, the back key and most entries lead to close(), which runs once, fades the
 * sheet and then removes the menu. The isClosing_ flag is shared by choose() and close(), so a
 * menu on its way out takes no further choice.
 */
#include "screens/shared/settings_menu.h"

#include "app/app.h"
#include "app/config.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/input.h"
#include "engine/scenes.h"
#include "engine/shape.h"
#include "engine/text.h"
#include "kit/dialog_plate.h"
#include "kit/kavo_popup.h"
#include "platform/device.h"
#include "screens/routes.h"
#include "screens/shared/playable_games.h"

namespace vemora {
namespace {

// The sheet's origin is the point under the settings button that it unfolds from.
constexpr Box paper = Box::at({-30 - 243, -20}, {243, 380});
constexpr Size entrySize{220, 65};
constexpr double entryPitch = 70;
constexpr Color greyedOut = Color::rgb(106, 102, 88);

// Serves as both the start of the unfolding and the end of the folding; its 200 ms also time the
// dimming.
Tween folded() {
    return {.scale = 0.1, .alpha = 0, .time = 200};
}

}  // namespace

SettingsMenu::SettingsMenu(App& app, Options options)
    : Group(app.engine),
      app_(app),
      options_(std::move(options)),
      catcher_(addDim(*this, 0)),
      sheet_(add<Group>(Vec2{screen().MAXX - 20, screen().MINY + 100})) {
    constexpr std::pair<Entry, const char*> entries[] = {{Entry::config, "Cấu hình"},
                                                         {Entry::feedback, "Gửi góp ý"},
                                                         {Entry::fanpage, "Fanpage"},
                                                         {Entry::update, "Cập nhật"},
                                                         {Entry::term, "Điều khoản"}};
    catcher_.onTap([this] { close(folded()); });
    // Open, it lies on top of its scene, as an overlay would, which the back key closes.
    scope() += app.engine.input().backKey.connect([this] { close(folded()); });
    sheet_.add<Image>({.picture = app.assets.frame("frame", "bgFeedback"), .size = paper.size(), .at = paper.centre()});

    Vec2 at{paper.centre().x, paper.top - 10};
    for (const auto& [entry, label] : entries) {
        // The pitch is added before an entry is placed: the first lies 60 below the top of the
        // paper (70 - 10), the fifth 340.
        at.y += entryPitch;
        // Grey is only a colour here. The entry still gets its hit area, and choose() decides what
        // a tap on it does.
        const bool isGrey = entry == Entry::term || (entry == Entry::fanpage && app.underReview);
        sheet_.add<Text>({.text = label,
                          .font = fontStyleBold,
                          .size = smallFontSize - 2,
                          .at = at,
                          .color = isGrey ? greyedOut : app.theme.mainTextColor});
        addHitArea(sheet_, entrySize, at).onTap([this, chosen = entry] { choose(chosen); });
    }
    sheet_.tweenFrom(folded());
    catcher_.tweenTo({.alpha = lightDim, .time = folded().time});
}

void SettingsMenu::choose(Entry entry) {
    if (isClosing_) return;
    if (options_.onEntry) options_.onEntry();

    const ClientConfig& config = app_.client_config;
    switch (entry) {
        case Entry::config:
        case Entry::feedback: {
            const Route<> overlay = entry == Entry::config ? routes::setting : routes::feedback;
            // Without the scene the player has been told so already; the menu closes and onOverlay
            // is not called.
            if (!hasScreen(app_, overlay.name)) break;
            app_.scenes.showOverlay(overlay, fade(200));
            if (options_.onOverlay) options_.onOverlay();
            break;
        }
        case Entry::fanpage:
            // Returns rather than breaks, so the menu stays open.
            if (app_.underReview) return;
            app_.platform.device.openUrl(config.fanpage);
            break;
        case Entry::update:
            // Compares for equality, not for order: any difference between the two versions opens
            // the download page.
            if (config.latest_version == config.clientVersion) {
                showMessage(app_, "Đã cập nhật phiên bản mới nhất!");
            } else {
                app_.platform.device.openUrl(config.downloadURL);
            }
            break;
        case Entry::term: break;
    }
    close({.alpha = 0});
}

void SettingsMenu::close(Tween tween) {
    if (std::exchange(isClosing_, true)) return;
    // The catcher goes at once, so it takes no taps while the sheet is still fading.
    catcher_.isVisible = catcher_.isHitTestable = false;
    tween.onComplete = [this] { remove(); };
    // Ends an unfolding still under way. It must come before tweenTo(), or it would cancel the
    // closing tween too.
    sheet_.cancelTweens();
    sheet_.tweenTo(std::move(tween));
}

}  // namespace vemora
