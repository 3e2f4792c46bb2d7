/*
 * Binds four listeners whose payloads are handed on as plain Values, with no record to read or
 * check them; the two answers pass the result first.
 */
#include "net/untyped.h"

#include "net/catalogue.h"

namespace vemora::net {

using namespace catalogue;

constinit decltype(onFreeChipCFGDone) onFreeChipCFGDone = on(RequestCode::FREE_CHIP_CFG, result, field("data"));
constinit decltype(onInviteFBDone) onInviteFBDone = on(RequestCode::INVITE_FB, result, payload);
constinit decltype(onRoomOwnerChangedDone) onRoomOwnerChangedDone = on(NotifyCode::ROOM_OWNER_CHANGED, payload);
constinit decltype(onBonusInfoDone) onBonusInfoDone = on(NotifyCode::BONUS_INFO, payload);

}  // namespace vemora::net
