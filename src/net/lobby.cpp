/*
 * Ties the lobby's answers and notifications to typed listeners and decodes the records they
 * carry. Listeners with a payload source hand the whole message to a record's read method, while
 * those with a field source pick out one value.
 */
#include "net/lobby.h"

#include "net/catalogue.h"

namespace vemora::net {

using namespace catalogue;

// The rooms are taken only from a success; on a refusal the handler still runs, with an empty
// list.
constinit decltype(onGetRoomsDone) onGetRoomsDone = on(RequestCode::GET_ROOMS, result, onSuccess("rooms"));
constinit decltype(onGlobalChatDone) onGlobalChatDone = on(RequestCode::GLOBAL_CHAT, result);
constinit decltype(onActionsInLobbyDone) onActionsInLobbyDone = on(NotifyCode::ACTIONS_IN_LOBBY, payload);
constinit decltype(onGlobalChatNotification) onGlobalChatNotification = on(NotifyCode::GLOBAL_CHAT, payload);
constinit decltype(onUpdatedMoneyDone) onUpdatedMoneyDone = on(NotifyCode::UPDATE_MONEY, payload);
constinit decltype(onGeneralMessageNotificationDone) onGeneralMessageNotificationDone =
    on(NotifyCode::GENERAL_MESSAGE_NOTIFICATION, field("message"));
constinit decltype(onNewHeadline) onNewHeadline = on(NotifyCode::NOTIFY_HEADLINE_MESSAGE, field("message"));
// With no sources there is nothing to decode, so the arrival itself is the news.
constinit decltype(onNewClaimBonusDone) onNewClaimBonusDone = on(NotifyCode::CLAIM_BONUS);

void SlotRoomRecord::read(const Reader& in) {
    in("id", id);
    in("bet", bet);
    in("funds", funds);
}

void JackpotNotice::read(const Reader& in) {
    in("roomId", roomId);
    in("jackpot", jackpot);
}

void GlobalChatRecord::read(const Reader& in) {
    // The sender's id and name are nested under "user", while the text lies beside it.
    in["user"]("id", userId);
    in["user"]("displayName", displayName);
    in("message", message);
}

void MoneyUpdateRecord::read(const Reader& in) {
    in("change", change);
    in("total", total);
    in("chipType", chipType);
    in("type", type);
    in("bonus_point_total", bonus_point_total);
}

}  // namespace vemora::net
