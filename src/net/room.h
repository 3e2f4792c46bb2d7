#pragma once

#include "net/room_records.h"
#include "net/wire/game_codes.h"

namespace vemora::net {

struct RoomChatRecord {
    UserId userId = 0;
    std::string userName;
    std::string message;      ///< For an emoticon, its frame number.
    std::optional<int> type;  ///< New chat only: 1 is text, anything else an emoticon.
    std::string pack;         ///< The emoticon's sheet.

    void read(const Reader& in);
};

/// (result, users, room, freeSpin)
extern const RequestListener<ResultCode, std::vector<RoomUserRecord>, std::optional<RoomRecord>, std::optional<int>>
    onJoinRoomDone;
/// Absent when the answer could not be read, which says nothing of the room.
extern const RequestListener<std::optional<RoomInfo>> onGetRoomInfoDone;
extern const RequestListener<ResultCode> onLeaveRoomDone;
extern const RequestListener<ResultCode> onUnsubscribeRoomDone;
extern const RequestListener<ResultCode> onChangeOwnerDone;
extern const RequestListener<ResultCode> onChatRoomDone;
extern const RequestListener<ResultCode> onNewChatRoomDone;
/// The answer to every in-room action. The dice and slot headers have this name with their games' payloads.
extern const RequestListener<ResultCode, RoomAction> onUpdatePeersDone;
extern const RequestListener<std::vector<RoomUserRecord>> onGetListPlayersInRoomDone;

extern const NotificationListener<std::vector<RoomUserRecord>> onJoinedRoomDone;
extern const NotificationListener<std::vector<RoomUserRecord>> onUserSubscribeRoomDone;
extern const NotificationListener<UserId> onLeftRoomDone;
extern const NotificationListener<UserId> onUserUnsubscribeRoomDone;
extern const NotificationListener<UserId> onKickedUserDone;
extern const NotificationListener<UserId> onSetReadyDone;
extern const NotificationListener<UserId> onSetUnreadyDone;
extern const NotificationListener<UserId> onPassedOwnerDone;
extern const NotificationListener<std::vector<ChipChangeRecord>> onChipChangeDone;
extern const NotificationListener<RoomRecord> onRoomInfoChangeDone;
extern const NotificationListener<RoomChatRecord> onChatNotification;
extern const NotificationListener<RoomChatRecord> onNewChatNotification;
extern const NotificationListener<RoomRecord, RoomUserRecord> onInvitedToPlayDone;
extern const NotificationListener<RoomUserRecord> onSubscriberToPlayerDone;

}  // namespace vemora::net
