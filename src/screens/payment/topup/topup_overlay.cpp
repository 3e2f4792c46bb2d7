/*
 * Assembles the top-up overlay and routes server answers to its pages. create() decides once which
 * tabs exist and registers the listeners, and show() then asks for the SMS configuration. The
 * answer to that request builds both the card page and the SMS page, so neither has its content
 * before it arrives. The pages share one loading indicator, which the answers hide.
 */
#include "screens/payment/topup/topup_overlay.h"

#include "app/services/mini_games.h"
#include "base/clock.h"
#include "engine/scenes.h"
#include "kit/full_screen_frame.h"
#include "net/velt_client.h"
#include "screens/payment/furniture.h"
#include "screens/payment/store/purchases.h"
#include "screens/payment/topup/agents_tab.h"
#include "screens/payment/topup/card_tab.h"
#include "screens/payment/topup/exchange_tab.h"
#include "screens/payment/topup/sms_tab.h"
#include "screens/payment/topup/transfer_tab.h"
#include "screens/routes.h"

namespace vemora::payment {
namespace {

constexpr std::int64_t restrictedSeconds = 120;
// Keeps the first captions, the two pages that only add money.
constexpr std::size_t restrictedTabs = 2;
// Counts from 1, as the frame does, and has to match the place of TransferTab in the order of
// addTab calls.
constexpr int transferTab = 4;

}  // namespace

template <typename Tab, typename... Args>
Tab& TopupOverlay::addTab(Args&&... args) {
    // The next free page, counted from 1. The tab lands at index page - 1 of tabs_, which onSelect
    // and selectTab rely on, so tabs must be added in the order of their captions.
    Group& page = frame_->page(static_cast<int>(tabs_.size()) + 1);
    auto& tab = page.add<Tab>(TabHost{app_, *this, loading_, frame_->panel()}, std::forward<Args>(args)...);
    tabs_.push_back(&tab);
    return tab;
}

void TopupOverlay::create() {
    const bool hasAllTabs = !isRestricted();
    std::vector<std::string> captions{"THẺ CÀO", "SMS", "ĐẠI LÝ", "CHUYỂN RUVO", "ĐỔI XU"};
    if (!hasAllTabs) captions.resize(restrictedTabs);
    frame_ =
        add<FullScreenFrame>(app_, {.tabs = std::move(captions),
                                    .onSelect = [this](int tab) { tabs_[tab - 1]->selected(); },
                                    .onBack = [this] { frame_->leave([this] { app_.scenes.hideOverlay(fade(200)); }); },
                                    .bringsHeadlines = false});
    freeLanes.launcher = Vec2{screen().MAXX - 60, screen().MINY + 135};  // Between the tabs and the plate.
    card_ = addTab<CardTab>();
    sms_ = addTab<SmsTab>();
    if (hasAllTabs) addMovingTabs();

    auto& purchases = app_.state<Purchases>();
    purchases.openStore(Purchases::Opener::topup);
    scope() += purchases.heard.connect([this] { loading_.hide(); });
    scope() += app_.client.addRequestListener(net::onGetSMSConfig, [this](auto result, const auto& lists) {
        loading_.hide();
        if (result == net::ResultCode::SUCCESS) onGetSMSConfig(lists);
    });
}

// The agents' callback uses transfer_, which is set just after. That works because the callback
// runs on a later choice, not while the tab is built.
void TopupOverlay::addMovingTabs() {
    addTab<AgentsTab>([this](std::optional<net::UserId> agent) {
        transfer_->lookUpRecipient(agent);
        selectTab(transferTab);
    });
    transfer_ = addTab<TransferTab>();
    exchange_ = addTab<ExchangeTab>();

    scope() += app_.client.addRequestListener(net::onGetConfigDone, [this](auto result, const auto& data, auto type) {
        loading_.hide();
        if (result != net::ResultCode::SUCCESS) return;
        // A successful answer without data counts as an empty configuration, so the tabs fall back
        // on their own defaults.
        const net::ConfigData config = data.value_or(net::ConfigData{});
        if (type == net::ConfigType::TRANSFER_GOLD) transfer_->setRules(config);
        if (type == net::ConfigType::RATE_GOLD_KOIN) exchange_->setRate(config);
    });
}

// The request waits until the overlay has appeared, and the loading indicator goes up before it is
// sent.
void TopupOverlay::show(Phase phase) {
    if (phase != Phase::did) return;
    loading_.show();
    app_.client.getSMSConfig();
    frame_->enter();
}

void TopupOverlay::hide(Phase phase) {
    if (phase == Phase::will) returnToLobbyScreen(app_);
}

// The limit is inclusive: 120 seconds after the stored time the tabs are still withheld, and at
// 121 they are not. Without a stored time only the current scene counts.
bool TopupOverlay::isRestricted() const {
    const auto lastBet = app_.state<MiniGames>().globalExpire;
    return app_.scenes.isCurrent(routes::ingame) ||
           (lastBet && app_.clock.epochSeconds() - *lastBet <= restrictedSeconds);
}

// Calling selected() lets the page react as it does to a tap on its tab. The transfer page, for
// instance, asks for its rules if it has none.
void TopupOverlay::selectTab(int tab) {
    frame_->select(tab);
    tabs_[tab - 1]->selected();
}

void TopupOverlay::onGetSMSConfig(const std::map<std::string, std::vector<net::SmsTopupItem>>& lists) {
    std::vector<net::SmsTopupItem> offers;
    for (const auto& [name, list] : lists) offers.insert(offers.end(), list.begin(), list.end());
    // Merges the lists into the cheapest-first order that SmsTab expects. Offers of equal price
    // stay in the order of the map's keys: {10, 20} and {10, 30} give 10 and 10 from the first and
    // second list, then 20 and 30.
    std::ranges::stable_sort(offers, {}, &net::SmsTopupItem::money);

    card_->buildCardPage();
    sms_->buildSmsPage(std::move(offers));
    app_.client.getKoinExchange();
}

}  // namespace vemora::payment
