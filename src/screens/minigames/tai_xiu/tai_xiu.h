#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "kit/chip_tray.h"
#include "kit/dice_bowl.h"
#include "kit/kavo_loading.h"
#include "net/games/tai_xiu.h"
#include "screens/minigames/tai_xiu/pad.h"
#include "screens/minigames/tai_xiu/standing_stakes.h"
#include "screens/shared/money_outcome.h"

namespace vemora::minigames {

/// What the window says of a bet or a cancel whose answer did not come.
inline constexpr char unknownBetText[] = "Chưa rõ kết quả đặt cược. Vui lòng kiểm tra lại số dư trước khi cược tiếp.";

/// The tài xỉu window, for the stage. It starts hidden and is shown by the answer to subscribe(). Closing it tells the
/// server nothing: hidden, it draws nothing but goes on following the rounds and the player's balance.
class TaiXiu : public Group {
public:
    explicit TaiXiu(App& app);

    void subscribe();
    bool isOpen() const { return gui_.isVisible; }
    /// Before the window goes: see StandingStakes::handOver.
    void handOverStakes() { stakes_.handOver(); }

private:
    using Side = TaiXiuPad::Side;

    struct Pots {
        Money xiu = 0;
        Money tai = 0;
    };

    // The window and the player's requests: tai_xiu.cpp.
    void setupGUI();
    void setupBowl();
    void transition();
    void close();
    void moneyTouch();
    void addBet(Side side);
    void request(net::TaiXiuAction action, Money bet = 0, Side side = Side::xiu);
    void onTaiXiuRequestDone(net::ResultCode result, const net::TaiXiuReply& reply);
    void betAnswered(net::ResultCode result, const net::TaiXiuReply& reply);
    void showOwnRounds(const std::vector<net::TaiXiuHistoryEntry>& rounds);
    void changeText();
    void toast(std::string text);
    TaiXiuPad& pad(Side side) const { return side == Side::tai ? *tai_ : *xiu_; }

    // What the server drives: tai_xiu_rounds.cpp.
    void subscribed(const net::TaiXiuReply& reply);
    void onTaiXiuNotifyDone(const net::TaiXiuPush& push);
    void takeTotals(const net::TaiXiuRoom& room);
    void takeCachedPots();
    void startMatch();
    /// The empty plate under its cover, at once. A shake ends without its callback.
    void coverPlate();
    void shakeEnd();
    bool isShaking() const { return shakeTimer_.isActive(); }
    void roundEnded(const net::TaiXiuPush& push);
    void endMatch(const net::TaiXiuResult* result, double liftTime);
    void payBack(Side side, Money amount);
    void restPads();
    bool takesBets() const;
    /// Her stakes in `currency` belong to a round that has ended unseen.
    void forgetStakes(ChipType currency);

    App& app_;
    Group& gui_;
    Loading loading_;
    Weak<ChipTray> tray_;
    Weak<TaiXiuPad> tai_;
    Weak<TaiXiuPad> xiu_;
    Weak<DiceBowl> bowl_;
    Weak<Group> sideTimer_;  ///< Stands in for the lifted cover.
    Weak<Image> moneyIcon_;
    Weak<Group> dice_;
    Handle shakeTimer_;
    Weak<Group> road_;
    Weak<Node> ownRounds_;
    Weak<Group> notifyGroup_;

    ChipType chipType_ = ChipType::gold;
    std::optional<int> state_;
    std::vector<net::TaiXiuResult> history_;  ///< Oldest first.
    std::map<ChipType, Pots> potCache_;
    StandingStakes stakes_;
    /// Her bets and cancels, each followed to its answer.
    MoneyAction betting_{app_, *this, [this] { toast(unknownBetText); }};
};

}  // namespace vemora::minigames
