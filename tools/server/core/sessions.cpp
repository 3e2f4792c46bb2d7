/*
 * Ties each connection to an account and carries its requests to the router. A login creates a
 * session or recovers one, a lost connection leaves it without a peer until a timer ends it, and
 * `end` is the one place that removes it. Notifications raised while a request is being handled
 * wait in `afterAnswer_`, so that the client sees its answer first.
 */
#include "server/core/sessions.h"

#include <utility>

#include "net/wire/frame.h"
#include "server/account/credentials.h"
#include "server/account/records.h"
#include "server/core/server.h"

namespace vemora::server {

void Sessions::receive(Peer& peer, const net::Frame& frame) {
    const std::optional<Value> payload = frame.decode();
    answering_ = true;
    Answer answer = payload ? handle(peer, frame, *payload) : ResultCode::BAD_REQUEST;
    answering_ = false;

    if (payload) echoType(RequestCode{frame.code}, *payload, answer);
    peer.send({true, frame.code, answer.result, std::move(answer.payload)});
    // Empties the queue before sending, so that nothing is left over for the next request.
    for (const auto& [receiver, message] : std::exchange(afterAnswer_, {})) receiver->send(message);
}

Answer Sessions::handle(Peer& peer, const net::Frame& frame, const Value& payload) {
    const RequestCode code{frame.code};
    // A login has to come before the account lookup, as its connection may have no account yet.
    if (code == RequestCode::AUTH) return authenticate(peer, frame.sessionId, payload);

    // The connection says who asks: the id in the header lags behind during a login and during a recovery.
    Account* account = accountOn(peer);
    // Before a login, a keep-alive passes only with id 0; any other id names a session this
    // connection does not have.
    if (code == RequestCode::SEND_KEEP_ALIVE && (account || frame.sessionId == 0)) return {};
    if (!account) return ResultCode::INVALID_SESSION;
    if (code != RequestCode::SIGNOUT) return server_.router.dispatch({*account, code, payload});
    end(*account);
    return {};
}

Answer Sessions::authenticate(Peer& peer, std::uint32_t formerId, const Value& login) {
    Account* account = identify(server_.accounts, login);
    if (!account) return ResultCode::AUTH_ERROR;
    if (account->isLocked) return ResultCode::USER_IS_LOCK;

    const std::string device = textOf(login, "device_uuid");
    const auto former = sessions_.find(account->id);
    const bool hasSession = former != sessions_.end();
    // Recovery needs both the id and the device to match. If session 7 belongs to device A, a
    // login from A with id 7 resumes it, and one from A with id 0 starts a new session.
    const bool isRecovery = hasSession && former->second.id == formerId && former->second.device == device;
    // Another device is refused only while the player is connected; after a disconnection it may
    // take over.
    if (hasSession && former->second.peer && former->second.device != device) return ResultCode::USER_LOGGED;

    // A new login to the same account on the same connection also ends the old session here, so
    // expire finds none and the client is not told that its session expired.
    if (Account* previous = accountOn(peer); previous && !(isRecovery && previous == account)) end(*previous);
    if (!isRecovery) expire(*account);

    Session& session = sessions_[account->id];
    // Overwriting the whole record also drops the `expiry` that disconnect may have set.
    session = {.id = isRecovery ? formerId : ++lastId_, .device = device, .peer = &peer};
    Answer answer = welcome(*account, isRecovery);
    answer.payload.set("sessionid", session.id);
    // AUTH does not pass through Router::dispatch, so its amendments are applied here.
    server_.router.applyAmendments({*account, RequestCode::AUTH, login}, answer);
    return answer;
}

Answer Sessions::welcome(Account& account, bool isRecovery) {
    bool isFirstToday = false;
    if (!isRecovery) {
        // Stores today and compares the day that was there before: 100 against 101 is a first
        // login, 101 against 101 is not.
        isFirstToday = std::exchange(account.lastLoginDay, server_.today()) != server_.today();
        loggedIn.emit(account);
    }
    return Value::object({{"desc", ownRecord(account).set("isFirstLoginToday", isFirstToday).dump()}});
}

void Sessions::disconnect(const Peer& peer) {
    Account* account = accountOn(peer);
    if (!account) return;
    Session& session = sessions_[account->id];
    session.peer = nullptr;
    session.expiry = server_.timers.after(recoveryTime, [this, account] { end(*account); });
    disconnected.emit(*account);
}

void Sessions::expire(Account& account) {
    notify(account, NotifyCode::NOTIFY_SESSION_EXPIRED, Value::object());
    end(account);
}

void Sessions::end(Account& account) {
    // Listeners hear of it only if there was a session, and find the player already offline.
    if (sessions_.erase(account.id) > 0) loggedOut.emit(account);
}

void Sessions::notify(const Account& account, Code code, Value payload) {
    if (!isOnline(account)) return;
    Peer* peer = sessions_[account.id].peer;
    Message message{.code = code.value, .payload = std::move(payload)};
    if (answering_) {
        // Keeps the peer rather than the account, because the session may be gone when the message
        // goes out, as after expire.
        afterAnswer_.emplace_back(peer, std::move(message));
    } else {
        peer->send(message);
    }
}

void Sessions::notifyAll(Code code, const Value& payload) {
    for (const auto& [id, session] : sessions_) notify(*server_.accounts.find(id), code, payload);
}

bool Sessions::isOnline(const Account& account) const {
    const auto found = sessions_.find(account.id);
    return found != sessions_.end() && found->second.peer;
}

Account* Sessions::accountOn(const Peer& peer) const {
    for (const auto& [id, session] : sessions_) {
        if (session.peer == &peer) return server_.accounts.find(id);
    }
    return nullptr;
}

}  // namespace vemora::server
