#pragma once

#include "base/value.h"
#include "net/listener.h"

namespace vemora::net {

// Nothing reads these payloads yet, so their fields are not known. Give one a record when a screen needs it.
extern const RequestListener<ResultCode, Value> onFreeChipCFGDone;
extern const RequestListener<ResultCode, Value> onInviteFBDone;
extern const NotificationListener<Value> onRoomOwnerChangedDone;
extern const NotificationListener<Value> onBonusInfoDone;

}  // namespace vemora::net
