/*
 * Declares what the lobby can hear and the records that reach its handlers. Request listeners
 * start with a result code and run on refusals too, whereas notification listeners run only when
 * their required arguments can be read.
 */
#pragma once

#include "net/listener.h"
#include "net/zones.h"

namespace vemora::net {

struct SlotRoomRecord {
    RoomId id = 0;
    Money bet = 0;
    Money funds = 0;  ///< The jackpot.

    void read(const Reader& in);
};

/// A slot machine's new jackpot.
struct JackpotNotice {
    RoomId roomId = 0;
    Money jackpot = 0;

    void read(const Reader& in);
};

struct GlobalChatRecord {
    // Differs from 0, the value userId has before anything is read.
    static constexpr UserId systemId = -1;

    UserId userId = 0;
    std::string displayName;
    std::string message;

    void read(const Reader& in);
};

struct MoneyUpdateRecord {
    Money change = 0;
    std::optional<Money> total;  ///< The new balance.
    // Stays koin unless the message names another currency.
    ChipType chipType = ChipType::koin;
    std::optional<UpdateMoneyTypeCode> type;
    std::optional<std::int64_t> bonus_point_total;

    void read(const Reader& in);
};

extern const RequestListener<ResultCode, std::vector<SlotRoomRecord>> onGetRoomsDone;
// Carries the result alone; chat text comes through onGlobalChatNotification.
extern const RequestListener<ResultCode> onGlobalChatDone;

extern const NotificationListener<JackpotNotice> onActionsInLobbyDone;
extern const NotificationListener<GlobalChatRecord> onGlobalChatNotification;
extern const NotificationListener<MoneyUpdateRecord> onUpdatedMoneyDone;
/// (message): one without a message is not delivered.
extern const NotificationListener<std::string> onGeneralMessageNotificationDone;
// Has the same shape as onGeneralMessageNotificationDone but its own code, so the two are heard
// separately.
extern const NotificationListener<std::string> onNewHeadline;
extern const NotificationListener<> onNewClaimBonusDone;

}  // namespace vemora::net
