/*
 * Binds the notifications of games in which hands are compared or bets raised, and decodes the bet
 * record of Liêng. Listeners that need only the player use the player source; raises and calls
 * take the whole payload as one LiengBet, so the listener that fires tells which of the two it
 * was.
 */
#include "net/games/comparing.h"

#include "net/catalogue.h"

namespace vemora::net {

using namespace catalogue;

// Dropped at BACAY_GA tables by isIgnored(). dice::onUserSetBetDone has the same topic with other
// arguments, so adding receivers for both logs a takeover.
constinit decltype(onUserSetBetDone) onUserSetBetDone = on(GameNotifyCode::NOTIFY_USER_SET_BET, player, field("bet"));
constinit decltype(onUserBetChickenDone) onUserBetChickenDone =
    on(GameNotifyCode::NOTIFY_ON_CHICKEN_BET, field("users"), field("room"));
constinit decltype(onUserRaiseDone) onUserRaiseDone = on(GameNotifyCode::USER_RAISE, payload);
constinit decltype(onUserCall) onUserCall = on(GameNotifyCode::USER_CALL, payload);
constinit decltype(onUserFold) onUserFold = on(GameNotifyCode::USER_FOLD, player);
constinit decltype(onCalculatePotDone) onCalculatePotDone = on(GameNotifyCode::CALCULATE_POT, field("pots"));
constinit decltype(onCancelSubmitSuiteDone) onCancelSubmitSuiteDone =
    on(GameNotifyCode::NOTIFY_CANCEL_SUBMIT_SUITE, player);
constinit decltype(onCompareChiDone) onCompareChiDone = on(GameNotifyCode::NOTIFY_COMPARE_CHI, payload);

// Reads "userId" directly, unlike the turn records, which go through playerIdOf().
void LiengBet::read(const Reader& in) {
    in("userId", userId);
    in("total_chips", total_chips);
    in("bet", bet);
    in("call_chips", call_chips);
    in("properties", properties);
}

}  // namespace vemora::net
