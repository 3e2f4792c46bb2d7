/*
 * Drives the life of a lobby screen: it builds both bars, brings them in, answers their buttons
 * and plays the way out. buildFrame() must run first, in create(); show() then slides the bars in
 * and asks for the player's data, whose answers arrive in the listeners set up by listen().
 * Leaving goes through leaveFor(), which keeps the destination in onLeft_ until slideOut() has
 * finished. Overlays open on top instead and only take the headline away while they are up.
 */
#include "screens/lobby/frame/lobby_screen.h"

#include <algorithm>

#include "app/remember_info.h"
#include "app/services/promotions.h"
#include "engine/scenes.h"
#include "engine/widgets/scroll_view.h"
#include "kit/kavo_popup.h"
#include "net/account.h"
#include "net/lobby.h"
#include "net/velt_client.h"
#include "screens/lobby/frame/top_bar.h"
#include "screens/lobby/services/headline_ticker.h"
#include "screens/shared/balance_look_up.h"
#include "screens/shared/playable_games.h"
#include "screens/shared/settings_menu.h"
#include "screens/table_params.h"

namespace vemora::lobby {
namespace {

using net::ResultCode;

constexpr double quickSlide = 400;
constexpr double slowSlide = 1000;
constexpr Transition quickFade = fade(200);

struct MenuTarget {
    std::string_view id;
    Route<> scene;
    Transition transition;
};

// The ids must match those BottomBar gives its buttons. A button without a row here gets the
// "coming soon" popup from openMenu(). Rows without a transition use the default one.
constexpr MenuTarget menuTargets[] = {
    {"cashout", routes::cashout, quickFade},        {"top", routes::top_player},
    {"free", routes::free_chip_v2, quickFade},      {"friend", routes::friends, quickFade},
    {"mess", routes::message, quickFade},           {"achievement", routes::achievement, quickFade},
    {"dailyquest", routes::daily_quest, quickFade}, {"dailylogin", routes::daily_login},
};

}  // namespace

void LobbyScreen::buildFrame() {
    const auto onTopUp = [this] { openTopUp(); };
    topBar_ = add<TopBar>(app_, {.onBack = [this] { back(); },
                                 .onProfile =
                                     [this] {
                                         click();
                                         leaveFor(routes::usercp);
                                     },
                                 .onTopUp = onTopUp,
                                 .onAnnouncements = [this] { openAnnouncements(); },
                                 .onSettings = [this] { openSettings(); }});
    // Must come before the bottom bar is added, because menuEnd() reads the launcher's place from
    // freeLanes.
    layFreeLanes();
    bottomBar_ = add<BottomBar>(app_, {.menu = variant_.menu,
                                       .rightEnd = menuEnd(),
                                       .onMenu = [this](std::string_view id) { openMenu(id); },
                                       .onTopUp = onTopUp});
    // Hidden until slideIn(), so the bars don't show in place before they move in.
    topBar_->isVisible = bottomBar_->isVisible = false;
    sounds_.loadSound();
    listen();
}

// The compact menu leaves the left end of its bar free for the chat's button. The launcher rests under the top bar's
// right end, beside the headline, and fans out in a row below it; or, where the screen's content fills that band, at
// the right end of the bottom bar, beside the menu.
void LobbyScreen::layFreeLanes() {
    const ScreenArea& area = screen();
    if (variant_.menu == BottomBar::Menu::full) {
        freeLanes.launcher = Vec2{area.MAXX - 60, CY - 60};  // Below the gift code's caption, fanned out too.
    } else if (variant_.launcherRestsByTheMenu) {
        freeLanes = {.launcher = Vec2{area.MAXX - 60, area.MAXY - 68}, .chatButtonY = area.MAXY - 90};
    } else {
        freeLanes = {.launcher = Vec2{area.MAXX - 60, area.MINY + 205},
                     .launcherFan = Box{area.MAXX - 400, area.MINY + 160, area.MAXX, area.MINY + 262},
                     .chatButtonY = area.MAXY - 90};
    }
}

// Beside the launcher, the menu keeps clear of its fan, which opens towards it.
double LobbyScreen::menuEnd() const {
    // With the launcher at MAXX - 60, the buttons must end by MAXX - 80 - launcherFanReach. In the
    // other layouts the limit is infinite, and the menu keeps its usual spacing.
    constexpr double fromTheFan = 20;
    return variant_.launcherRestsByTheMenu ? freeLanes.launcher->x - launcherFanReach - fromTheFan
                                           : BottomBar::Options{}.rightEnd;
}

ScrollView& LobbyScreen::addZoneArea() {
    return content_.add<ScrollView>({.size = {screen().W, screen().H - 270},
                                     .topLeft = {screen().MINX, screen().MINY + 160},
                                     .axis = Axis::horizontal,
                                     .hasScrollBar = false});
}

void LobbyScreen::listen() {
    net::VeltClient& client = app_.client;
    scope() +=
        client.addRequestListener(net::onGetUserInfoDone, [this](auto result, const auto& user, const auto& info) {
            loading_.hide();
            // An overlay that closed before its answer came asked only for the balances.
            const bool isBalanceLookUp = app_.player.endBalanceLookUp(app_.client.answering());
            // Others' records come too, as a recipient's looked up by an overlay that closed before the answer.
            if (!takeOwnBalances(app_, result, user)) return;
            app_.player.vip_level = info.vip_level.value_or(0);
            app_.player.bonus_point = info.bonus_point.value_or(0);
            updateMoney();
            if (!isBalanceLookUp) userInfoReceived();
        });
    scope() += client.addRequestListener(net::onUserMessageCountDone, [this](auto result, const auto& counts) {
        if (result == ResultCode::SUCCESS) bottomBar_->showCounts(counts);
    });
    // The answer to this request comes back to the listener above, which redraws the badges.
    scope() += client.addNotificationListener(net::onNewClaimBonusDone, [&client] { client.getUserMessageCount(); });
}

void LobbyScreen::show(Phase phase) {
    // Without buildFrame() there is no top bar, and nothing here could work.
    if (phase != Phase::did || !topBar_) return;
    auto& headlines = app_.state<HeadlineTicker>();
    if (headlines.hasMessages()) headlines.displayAfter(*this, 500);
    loading_.show();
    entered();
    app_.client.getUserInfo(app_.player.userId);
    // entered() may already have called leaveFor(). Sliding in would then work against the way
    // out.
    if (!onLeft_) slideIn();
    // The delay equals slowSlide, so the counts are asked for about when the bottom bar comes to
    // rest.
    after(1000, [this] { app_.client.getUserMessageCount(); });
}

void LobbyScreen::hide(Phase phase) {
    if (phase != Phase::will) return;
    app_.state<Headlines>().removeHeadMessage();
    sounds_.disposeSoundLater();
}

void LobbyScreen::updateMoney() {
    // The top bar doesn't exist until buildFrame() has run.
    if (topBar_) topBar_->updateMoney();
}

void LobbyScreen::overlayBegan() {
    app_.state<Headlines>().removeHeadMessage();
}

void LobbyScreen::overlayEnded() {
    app_.state<Headlines>().displayHeadMessage();
    updateMoney();
}

void LobbyScreen::slideIn() {
    topBar_->isVisible = bottomBar_->isVisible = true;
    topBar_->tweenFrom({.y = screen().MINY - topBar_->height(), .time = quickSlide, .easing = Easing::outExpo});
    bottomBar_->tweenFrom({.y = screen().MAXY + bottomBar_->height(), .time = slowSlide, .easing = Easing::outExpo});
}

void LobbyScreen::slideOut() {
    // The bottom bar takes 1000 to slide in, so a quick tap can start the way out while it is
    // still moving. The old tweens must not pull against the new ones.
    topBar_->cancelTweens();
    bottomBar_->cancelTweens();
    bottomBar_->tweenTo({.y = screen().MAXY + bottomBar_->height(), .time = quickSlide, .easing = Easing::inExpo});
    topBar_->tweenTo(
        {.y = screen().MINY - topBar_->height(), .time = quickSlide, .easing = Easing::inExpo, .onComplete = [this] {
             // The top bar's tween sets the moment of departure for every Exit, 400 after the
             // start. onLeft_ is read only now, so the latest destination wins.
             onLeft_();
         }});
    if (variant_.exit == Exit::barsOnly) return;
    content_.tweenTo({.alpha = 0, .time = quickSlide, .easing = Easing::inBack});
    if (variant_.exit == Exit::fadeContent) return;
    // These tweens run for 1000 while the scene change is asked for at 400, so their later part
    // isn't waited for.
    for (Node* item : bottomBar_->children()) {
        item->tweenTo({.scale = 0.1, .alpha = 0, .time = slowSlide, .easing = Easing::outBounce});
    }
}

void LobbyScreen::leaveFor(Visit scene, Transition transition) {
    if (!hasScreen(app_, scene.name)) return;
    // Must be read before onLeft_ is replaced. If a sign-out is confirmed while the screen is on
    // its way to the cash-out, only the destination and its transition change; the slide isn't
    // started twice.
    const bool isUnderWay = static_cast<bool>(onLeft_);
    onLeft_ = [this, scene = std::move(scene), transition] { app_.scenes.gotoScene(scene, transition); };
    if (isUnderWay) return;
    app_.state<Headlines>().removeHeadMessage();
    add<kavo_loading>(app_, {});  // Not loading_, which any late answer would take away.
    slideOut();
}

void LobbyScreen::openOverlay(Visit overlay) {
    // Checked first, so that a missing overlay doesn't cost the screen its headline.
    if (!hasScreen(app_, overlay.name)) return;
    app_.scenes.showOverlay(std::move(overlay), quickFade);
    overlayBegan();
}

void LobbyScreen::reportBadRequest(Visit fallback) {
    // Goes straight to the fallback scene once the message is dismissed, without the slide that
    // leaveFor() plays.
    showMessage(*this, app_, "Có lỗi xảy ra vui lòng quay trở về màn hình chính",
                [this, fallback = std::move(fallback)] { app_.scenes.gotoScene(fallback, quickFade); });
}

// The hooks hold this screen's pointer, so the ZoneEntry that gets them must not outlive the
// screen.
ZoneEntry::Hooks LobbyScreen::zoneEntryHooks(Visit fallback) {
    return {.showLoading = [this] { loading_.show(); },
            .hideLoading = [this] { loading_.hide(); },
            .onEntered = [this](const TableChooserParams& zone) { leaveFor(routes::table_chooser_cashout(zone)); },
            .onBadRequest = [this, fallback = std::move(fallback)] { reportBadRequest(fallback); }};
}

void LobbyScreen::openAnnouncements() {
    leaveFor(routes::annoucement);
}

void LobbyScreen::openMenu(std::string_view id) {
    click();
    const auto target = std::ranges::find(menuTargets, id, &MenuTarget::id);
    const Promotions& promotions = app_.state<Promotions>();
    if (target == std::end(menuTargets)) {
        showPopup(*this, app_, {.text = app_.dictionary.getString("common.coming_soon")});
    } else if (id == "dailylogin" && !(promotions.daily_login && promotions.consecutive_days_login)) {
        showMessage(app_, "Vui lòng khởi động lại game để làm mới dữ liệu");
    } else if (id != "cashout" || passesFirstRunGate()) {
        leaveFor(target->scene, target->transition);
    }
}

void LobbyScreen::openTopUp() {
    // TopBar hides its plus buttons in this case, but the area around each balance still takes
    // taps and ends up here.
    if (app_.underReview && app_.isAndroid) return;
    click();
    if (!passesFirstRunGate()) return;
    // HubScreen raises underReview abroad, so its top-ups there use the store whatever
    // usesStoreAbroad says.
    const bool usesStore = app_.underReview || (variant_.usesStoreAbroad && !app_.isInVietnam());
    openOverlay(usesStore ? routes::topup_iap : routes::topup_new);
}

void LobbyScreen::openSettings() {
    click();
    add<SettingsMenu>(app_, {.onEntry = [this] { click(); }, .onOverlay = [this] { overlayBegan(); }});
}

bool LobbyScreen::passesFirstRunGate() {
    // With the gate on, a player in Vietnam passes from a timeLogin of 2; at 1, or abroad with any
    // value, the gate stays shut.
    if (!variant_.hasFirstRunGate || (app_.isInVietnam() && app_.rememberInfo.timeLogin >= 2)) return true;
    showMessage(app_, "Vui lòng vào chơi game và quay lại sau để sử dụng chức năng");
    return false;
}

}  // namespace vemora::lobby
