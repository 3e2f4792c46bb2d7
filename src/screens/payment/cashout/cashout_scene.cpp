/*
 * Shows the prizes on one tab and earlier redemptions on the other. Once on show, the scene asks
 * for the reward configuration; its version decides whether the picture pack is fetched first or
 * the prize list is asked for at once, and the list's answer builds the row of tiles. Each step
 * starts from the answer to the one before, through listeners that create() registers. The
 * progress bar, the failure notice and the prizes share one place on the page, so their methods
 * remove one another's nodes.
 */
#include "screens/payment/cashout/cashout_scene.h"

#include "engine/widgets/scroll_view.h"
#include "kit/experience_bar.h"
#include "kit/full_screen_frame.h"
#include "kit/kavo_button.h"
#include "net/account.h"
#include "net/velt_client.h"
#include "screens/payment/cashout/history.h"
#include "screens/payment/cashout/prize_tile.h"
#include "screens/payment/furniture.h"
#include "screens/payment/sums.h"
#include "screens/shared/balance_look_up.h"

namespace vemora::payment {
namespace {

// Pages count from 1, in the order of the frame's captions.
constexpr int catalogueTab = 1, historyTab = 2;
constexpr int offeredType = 0;

// Measured from the panel's top left corner. The balance plate, 60 high and centred 66 down, ends
// at 96, so the row starts below it.
constexpr Vec2 rowInset{28, 118};
constexpr double rowHeight = 460;
constexpr double tilePitch = PrizeTile::size.width + 20;

}  // namespace

void CashoutScene::create() {
    frame_ = add<FullScreenFrame>(app_, {.tabs = {"THẺ CÀO", "LỊCH SỬ"}, .onSelect = [this](int tab) {
                                             if (tab == historyTab) app_.client.getCashoutHistory();
                                         }});
    balance_ = frame_->page(catalogueTab).add<BalanceBox>(app_, Vec2{CX, frame_->panel().top + 66});

    net::VeltClient& client = app_.client;
    scope() += client.addRequestListener(net::onGetConfigDone, [this](auto, const auto& data, auto type) {
        if (data && type) onGetConfigDone(*data, *type);
    });
    scope() += client.addRequestListener(net::onRewardListDone, [this](auto result, const auto& prizes) {
        if (result != net::ResultCode::SUCCESS) return;
        // This answer brings the balance that must remain after a redemption.
        app_.client.getConfig(net::ConfigType::CASHOUT_CHANNEL);
        showCatalogue(prizes);
    });
    scope() += client.addRequestListener(net::onCashOutDone,
                                         [this](auto result, const auto& answer) { onCashOutDone(result, answer); });
    // Only the scene asks, for the player's own record.
    scope() += client.addRequestListener(net::onGetUserInfoDone, [this](auto result, const auto& user, const auto&) {
        // Ended before the result is looked at, so that a failed answer closes the look-up too.
        app_.player.endBalanceLookUp(app_.client.answering());
        if (!takeOwnBalances(app_, result, user)) return;
        balance_->setText(goldText(app_.player.gold));
    });
    scope() += client.addRequestListener(net::onCashoutHistoryDone, [this](auto, const auto& records) {
        showHistory(frame_->page(historyTab), app_, frame_->panel(), records);
    });
}

void CashoutScene::show(Phase phase) {
    if (phase != Phase::did) return;
    app_.client.getConfig(net::ConfigType::REWARD_CONFIG);
    frame_->enter();
}

void CashoutScene::onGetConfigDone(const net::ConfigData& data, net::ConfigType type) {
    // An answer without a minimum keeps the one known before.
    if (type == net::ConfigType::CASHOUT_CHANNEL && data.userMin) minimumBalance_ = *data.userMin;
    if (type != net::ConfigType::REWARD_CONFIG || !data.version) return;

    if (!pack_.isOlderThan(*data.version)) {
        vemora::remove(packFailure_);
        return app_.client.getListReward();
    }
    // An earlier download must not go on reporting to the bar beside the new one.
    download_.cancel();
    vemora::remove(packFailure_);
    const auto ended = [this](bool isUnpacked) {
        // Takes the bar away after a failure as well, since the notice goes in the same place.
        showPackProgress(1);
        isUnpacked ? app_.client.getListReward() : showPackFailure();
    };
    download_ = scope().keep(pack_.fetch(
        *data.version, data.link, [this](double done) { showPackProgress(done); }, ended));
}

void CashoutScene::showPackProgress(double done) {
    // Rounded down, so 0.999 gives 99 and only a full share reaches the 100 that removes the bar.
    const int percent = static_cast<int>(std::floor(std::clamp(done, 0.0, 1.0) * 100));
    // Progress may come far more often than the figure changes; the bar is rebuilt only for a new
    // percentage. The initial -1 lets the first 0 through.
    if (percent == std::exchange(shownPercent_, percent)) return;
    vemora::remove(packProgress_);
    // The prizes built before a missing picture stay in the bar's place while the pack comes again.
    if (percent >= 100 || catalogue_) return;

    const Box& panel = frame_->panel();
    auto& progress =
        frame_->page(catalogueTab).add<Group>(Vec2{panel.centre().x, panel.top + rowInset.y + rowHeight / 2});
    packProgress_ = progress;
    addLabel(progress, {.text = "Đang tải hình phần thưởng", .size = 30, .at = {0, -50}});
    progress.add<ExperienceBar>(app_, {.percent = static_cast<double>(percent), .size = {520, 42}, .textSize = 24});
}

void CashoutScene::showPackFailure() {
    vemora::remove(catalogue_);  // The notice takes the prizes' place.
    const Box& panel = frame_->panel();
    auto& failure =
        frame_->page(catalogueTab).add<Group>(Vec2{panel.centre().x, panel.top + rowInset.y + rowHeight / 2});
    packFailure_ = failure;
    addLabel(failure, {.text = "Tải hình phần thưởng thất bại, vui lòng thử lại.", .size = 30, .at = {0, -50}});
    // The notice stays until a download starts: an answer that does not come, or cannot be read, leaves it to be tried
    // again.
    failure.add<kavo_button>(app_, {.text = "Thử lại", .at = {0, 40}, .onRelease = [this] {
                                        // Starts from the configuration, because the version and
                                        // the link that a download needs come with it.
                                        app_.client.getConfig(net::ConfigType::REWARD_CONFIG);
                                    }});
}

void CashoutScene::showCatalogue(std::vector<net::RewardItem> prizes) {
    std::erase_if(prizes, [](const auto& prize) { return prize.type != offeredType; });
    // Cheapest first, with the id deciding between equal prices: (500, 7), (500, 9), (1000, 1).
    std::ranges::sort(prizes, {}, [](const auto& prize) { return std::pair(prize.gold, prize.id); });
    // Cut after filtering and sorting, so the cheapest of the offered prizes are the ones kept.
    if (std::ssize(prizes) > longestList) prizes.resize(longestList);

    vemora::remove(catalogue_);
    const Box& panel = frame_->panel();
    auto& row = frame_->page(catalogueTab)
                    .add<ScrollView>({.size = {panel.width() - 2 * rowInset.x, rowHeight},
                                      .topLeft = Vec2{panel.left, panel.top} + rowInset,
                                      .axis = Axis::horizontal});
    // Set before the tiles are built: if the loop leaves early, showPackProgress() must find the
    // row to know that prizes are on show.
    catalogue_ = row;
    for (int index = 0; const auto& prize : prizes) {
        const bool hasPicture = pack_.hasPicture(prize.image);
        // The first missing picture brings the whole pack again. Once the flag is set, a prize
        // whose picture is still missing gets an empty one instead, so a pack that lacks it does
        // not cause an endless round of downloads.
        if (!hasPicture && !hasFetchedAgain_) return fetchPackAgain();
        // Holds its own copy of the name, as the tile may go on asking after this list is gone.
        const auto picture = [this, hasPicture, image = prize.image]() -> std::optional<Picture> {
            return hasPicture ? pack_.picture(image) : Picture{};
        };
        auto& tile = row.content().add<PrizeTile>(app_, prize, picture, [this, prize] { askToRedeem(prize); });
        // Positions are centres: at a pitch of 310 the first tile is at 155 and the second at 465.
        tile.setPosition({(index++ + 0.5) * tilePitch, rowHeight / 2});
    }
}

void CashoutScene::fetchPackAgain() {
    // The prizes built so far stay until the pack has come again, with the catalogue that follows it.
    hasFetchedAgain_ = true;
    // Must come before the request: with no version stored, any version in the answer counts as
    // newer and starts a download.
    pack_.discard();
    app_.client.getConfig(net::ConfigType::REWARD_CONFIG);
}

}  // namespace vemora::payment
