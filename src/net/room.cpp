/*
 * Binds the room listeners to their codes, in two groups: answers to the player's own requests,
 * and notifications, which pass no result. The parts after the code fill the listener's arguments
 * in order. The types come from the header by decltype, so a changed argument there needs a
 * matching part here.
 */
#include "net/room.h"

#include "net/catalogue.h"

namespace vemora::net {

using namespace catalogue;

// The four parts match (result, users, room, freeSpin) one to one, so their order must stay that
// of the header.
constinit decltype(onJoinRoomDone) onJoinRoomDone =
    on(RequestCode::JOIN_ROOM, result, onSuccess("users"), onSuccess("room"), onSuccess("freeSpin"));
// No result is passed on here: a listener tells a failed read by the empty optional, and a player
// without a room by a RoomInfo with no users.
constinit decltype(onGetRoomInfoDone) onGetRoomInfoDone = on(RequestCode::GET_ROOM_INFO, readablePayload);
constinit decltype(onLeaveRoomDone) onLeaveRoomDone = on(RequestCode::LEAVE_ROOM, result);
constinit decltype(onUnsubscribeRoomDone) onUnsubscribeRoomDone = on(RequestCode::UNSUBSCRIBE_ROOM, result);
constinit decltype(onChangeOwnerDone) onChangeOwnerDone = on(RequestCode::CHANGE_OWNER, result);
constinit decltype(onChatRoomDone) onChatRoomDone = on(RequestCode::CHAT, result);
constinit decltype(onNewChatRoomDone) onNewChatRoomDone = on(RequestCode::NEW_CHAT, result);
constinit decltype(onUpdatePeersDone) onUpdatePeersDone = on(RequestCode::UPDATE_PEERS, result, field("type"));
// The list comes without a result, so an empty one does not tell a listener whether the request
// was refused.
constinit decltype(onGetListPlayersInRoomDone) onGetListPlayersInRoomDone =
    on(RequestCode::GET_PLAYERS_IN_ROOM, field("users"));
constinit decltype(onJoinedRoomDone) onJoinedRoomDone = on(NotifyCode::JOIN_ROOM, field("users"));
constinit decltype(onUserSubscribeRoomDone) onUserSubscribeRoomDone =
    on(NotifyCode::USER_SUBSCRIBE_ROOM, field("users"));
// The listener gets a UserId alone, not a record, as in the five bindings below.
constinit decltype(onLeftRoomDone) onLeftRoomDone = on(NotifyCode::LEAVE_ROOM, player);
constinit decltype(onUserUnsubscribeRoomDone) onUserUnsubscribeRoomDone = on(NotifyCode::USER_UNSUBSCRIBE_ROOM, player);
constinit decltype(onKickedUserDone) onKickedUserDone = on(NotifyCode::KICK_USER, player);
constinit decltype(onSetReadyDone) onSetReadyDone = on(NotifyCode::SET_READY, player);
constinit decltype(onSetUnreadyDone) onSetUnreadyDone = on(NotifyCode::SET_UNREADY, player);
constinit decltype(onPassedOwnerDone) onPassedOwnerDone = on(NotifyCode::PASS_OWNER, player);
constinit decltype(onChipChangeDone) onChipChangeDone = on(NotifyCode::CHIP_CHANGE, field("users"));
// The payload itself is the RoomRecord, whereas the invitation below takes its room from a field.
constinit decltype(onRoomInfoChangeDone) onRoomInfoChangeDone = on(NotifyCode::ROOM_INFO_CHANGE, payload);
constinit decltype(onChatNotification) onChatNotification = on(NotifyCode::CHAT_NOTIFICATION, payload);
constinit decltype(onNewChatNotification) onNewChatNotification = on(NotifyCode::NEW_CHAT_NOTIFICATION, payload);
constinit decltype(onInvitedToPlayDone) onInvitedToPlayDone =
    on(NotifyCode::INVITE_TO_PLAY, field("room"), field("user"));
constinit decltype(onSubscriberToPlayerDone) onSubscriberToPlayerDone =
    on(NotifyCode::SUBSCRIBER_TO_PLAYER, field("user"));

// Serves both chat notifications. Because type is optional, a chat without one can be told from a
// chat whose type is 0.
void RoomChatRecord::read(const Reader& in) {
    in("userId", userId);
    in("userName", userName);
    in("message", message);
    in("type", type);
    in("pack", pack);
}

}  // namespace vemora::net
