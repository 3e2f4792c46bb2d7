/*
 * Ties the game notifications of the shedding card games to their typed listeners. Each constant
 * pairs a code with the sources of its arguments, in the order of the handler's parameters, and
 * the types declared in the header decide what each source is decoded into. constinit has the
 * constants ready before any dynamic initialisation runs.
 */
#include "net/games/shedding.h"

#include "net/catalogue.h"

namespace vemora::net {

using namespace catalogue;

constinit decltype(onDut3BichDone) onDut3BichDone = on(GameNotifyCode::DUT_3_BICH, player);
// The loser comes first. Both ids have the same type, so the compiler would not notice a swap.
constinit decltype(onThoi3BichDone) onThoi3BichDone =
    on(GameNotifyCode::THOI_3_BICH, field("loserId"), field("winnerId"));
constinit decltype(onRequestTurnDone) onRequestTurnDone = on(GameNotifyCode::REQUEST_TURN, player);
constinit decltype(onCancelTurnDone) onCancelTurnDone = on(GameNotifyCode::CANCEL_TURN, player);
constinit decltype(onRedAlertDone) onRedAlertDone = on(GameNotifyCode::RED_ALERT, player);
// The card is optional here, so the draw is still delivered without it; in onUserTakeCardDone a
// missing card stops the delivery.
constinit decltype(onUserGetCardDone) onUserGetCardDone = on(GameNotifyCode::USER_GET_CARD, player, field("card"));
constinit decltype(onUserTakeCardDone) onUserTakeCardDone = on(GameNotifyCode::USER_TAKE_CARD, player, field("card"));
constinit decltype(onAttachCardToSuiteDone) onAttachCardToSuiteDone =
    on(GameNotifyCode::ATTACH_CARD_TO_SUITE, player, field("cards"), field("suite"));
constinit decltype(onCardsChangeDone) onCardsChangeDone = on(GameNotifyCode::CARDS_CHANGE, field("users"));
constinit decltype(onCancelKeyTurnDone) onCancelKeyTurnDone = on(GameNotifyCode::CANCEL_KEY_TURN, player);
constinit decltype(onShowHandDone) onShowHandDone = on(GameNotifyCode::SHOW_HAND, field("user"));
constinit decltype(onSetSubmitSuiteDone) onSetSubmitSuiteDone = on(GameNotifyCode::SET_SUBMIT_SUITE, player);
constinit decltype(onSetKeyTurnDone) onSetKeyTurnDone = on(GameNotifyCode::SET_KEY_TURN, player);
constinit decltype(onUKDone) onUKDone = on(GameNotifyCode::U_K, player);

void Suite::read(const Reader& in) {
    in("userId", userId);
    in("cards", cards);
}

}  // namespace vemora::net
