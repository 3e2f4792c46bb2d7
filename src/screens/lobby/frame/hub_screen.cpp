/*
 * Runs the part of a lobby that two hub screens have in common, from start-up to sign-out.
 * create() builds the frame and registers the listeners before it sends the first request;
 * entered() then starts the mini games and fetches the categories. A list takes the same path
 * whether it comes from the day cache or from the server: it is stored, then handed to the derived
 * screen through categoriesListed or zonesListed.
 */
#include "screens/lobby/frame/hub_screen.h"

#include "app/services/mini_games.h"
#include "app/services/promotions.h"
#include "kit/kavo_button.h"
#include "kit/kavo_popup.h"
#include "kit/labels.h"
#include "net/session.h"
#include "net/velt_client.h"
#include "screens/lobby/services/headline_ticker.h"
#include "screens/lobby/services/mini_game_launcher.h"
#include "screens/lobby/services/promotion_state.h"
#include "screens/shared/turning_light.h"

namespace vemora::lobby {
namespace {

using net::ResultCode;

constexpr int everyGame = -1;

}  // namespace

void HubScreen::create() {
    // This has to precede buildFrame(), because the bars read underReview while they are built to
    // decide which buttons to hide. Here the flag is only ever raised, never lowered.
    if (!app_.isInVietnam()) app_.underReview = true;
    buildFrame();
    addGiftCodeButton();
    listenAsHub();
    loading_.show();
    app_.client.getPromotionConfigure();
}

void HubScreen::listenAsHub() {
    net::VeltClient& client = app_.client;
    app_.state<ServerNotices>().startListening();
    scope() += client.addRequestListener(net::onSignOutDone, [this](ResultCode result) {
        if (result == ResultCode::SUCCESS) leaveFor(routes::login, fade(200));
    });
    scope() += client.addRequestListener(net::onGetPromotionConfigureDone, [this](const auto& record) {
        // Several requests share the one loading_ overlay, so this answer takes it down even if
        // the list of games is still on its way.
        loading_.hide();
        applyPromotionConfiguration(app_.state<Promotions>(), record, app_.clock);
    });
    scope() += client.addRequestListener(net::onListGameDone, [this](ResultCode result, const auto& games) {
        loading_.hide();
        if (result == ResultCode::SUCCESS && games) takeCategories(*games);
    });
    scope() += client.addRequestListener(net::onListLobbiesDone, [this](ResultCode result, const auto& zones) {
        if (result == ResultCode::SUCCESS && zones) takeZones(*zones);
    });
}

void HubScreen::entered() {
    app_.state<MiniGameLauncher>().initMiniGameButton();
    app_.state<MiniGames>().prepareTaiXiu();
    // LobbyScreen::show() has just put the wait overlay up. Cached categories take it down at
    // once; otherwise onListGameDone does, whether the request succeeded or not.
    fetchCategories();
}

void HubScreen::back() {
    click();
    add<kavo_popup>(app_, {.text = app_.dictionary.getString("main_game.request_logout"),
                           .popupType = kavo_popup::Card::small,
                           .type = kavo_popup::Type::confirm,
                           .callback = [this] {
                               // Signing out only sends the request. The screen leaves for the
                               // login once onSignOutDone reports success.
                               loading_.show();
                               app_.client.signOut();
                           }});
}

void HubScreen::overlayEnded() {
    LobbyScreen::overlayEnded();
    requestHeadlines();
}

void HubScreen::requestHeadlines() {
    auto& headlines = app_.state<HeadlineTicker>();
    if (!app_.underReview) headlines.hearPushedHeadlines();
    headlines.request(*this);
}

void HubScreen::fetchCategories() {
    const auto games = todaysCategories(app_);
    if (!games) return app_.client.getListGame();
    loading_.hide();
    takeCategories(*games);
}

void HubScreen::fetchZones() {
    auto zones = todaysZones(app_);
    zones ? takeZones(std::move(*zones)) : app_.client.listLobbies(everyGame);
}

void HubScreen::takeCategories(const Categories& games) {
    // Storing comes before the hand-over, so the cache is up to date when the derived screen
    // reacts. A list that came from the cache is simply stored again.
    storeCategories(app_, games);
    categoriesListed(games);
}

void HubScreen::takeZones(Zones zones) {
    // The list must be stored before the next line moves it away.
    storeZones(app_, zones);
    zonesListed(std::move(zones));
}

void HubScreen::addGiftCodeButton() {
    auto& gift = add<Group>(Vec2{screen().MAXX - 80, screen().MINY + 168});
    // Added before the button, so that the light turns behind it.
    addTurningLight(gift, app_, {160, 160}, {-4, 0});
    auto& button = addImageButton(gift, app_, app_.assets.frame("button", "gold_5"), {123, 104}, {},
                                  [this] { openOverlay(routes::gift_code); });
    // The caption sits on the box, a part of the button, clear of the zone tile that starts just below it.
    constexpr double captionY = 4;
    button.add<Rect>({.size = {108, 28},
                      .at = {0, captionY},
                      .color = app_.theme.backgroundColor,
                      .cornerRadius = 14,
                      .strokeWidth = 2,
                      .strokeColor = trimColor});
    button.add<Text>({.text = "Giftcode",
                      .font = fontStyleBold,
                      .size = 22,
                      .at = {0, captionY},
                      .color = inkOn(app_.theme.backgroundColor)});
}

}  // namespace vemora::lobby
