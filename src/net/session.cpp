/*
 * Binds the listeners for the connection's life: loss, recovery and renewal are reported by the
 * client itself, while expiry and sign-out come with the server's frames.
 */
#include "net/session.h"

#include "net/catalogue.h"

namespace vemora::net {

using namespace catalogue;

constinit decltype(onLostConnection) onLostConnection = on(Report::lostConnection);
constinit decltype(sendTimeOutError) sendTimeOutError = on(Report::timedOut);
constinit decltype(onSessionExpired) onSessionExpired = on(NotifyCode::NOTIFY_SESSION_EXPIRED);
constinit decltype(onReconnectDone) onReconnectDone = on(Report::reconnected, result);
// The player's record is in the desc of the AUTH answer that renewed the session.
constinit decltype(onSessionRenewed) onSessionRenewed = on(Report::renewed, field("desc"));
constinit decltype(onSignOutDone) onSignOutDone = on(RequestCode::SIGNOUT, result);

}  // namespace vemora::net
