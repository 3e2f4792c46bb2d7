#pragma once

#include <optional>

#include "net/account.h"
#include "net/listener.h"

namespace vemora::net {

/// The connection could not be opened, or a request found none. The state is already DISCONNECTED.
extern const NotificationListener<> onLostConnection;
/// A recovery has given up. The state is already DISCONNECTED.
extern const NotificationListener<> sendTimeOutError;
/// The server no longer knows the session. The listener ends it with VeltClient::markDisconnected.
extern const NotificationListener<> onSessionExpired;
/// A recovery has succeeded.
extern const RequestListener<ResultCode> onReconnectDone;
/// A recovery found its session gone and the server opened a new one, with the player's record: whatever the old one
/// held (a zone, a table, a round) is no more. The state is already CONNECTED, and onReconnectDone does not follow.
extern const RequestListener<std::optional<UserRecord>> onSessionRenewed;
/// A sign-out ends the connection only while somebody listens to this.
extern const RequestListener<ResultCode> onSignOutDone;

}  // namespace vemora::net
