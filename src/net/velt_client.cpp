#include "net/velt_client.h"

#include <limits>
#include <utility>

#include "base/clock.h"
#include "net/account.h"
#include "net/channel.h"
#include "net/reader.h"
#include "net/topics.h"
#include "net/wire/money_moves.h"

namespace vemora::net {
namespace {

using enum VeltConnectionState;

// Whole seconds; each must be exceeded.
constexpr int connectTimeout = 15;
constexpr int silenceLimit = 4;
constexpr int recoverySilenceLimit = 2;

/// A session id is a positive number of 32 bits: 0 names none.
std::optional<std::uint32_t> sessionIdOf(const Value& payload) {
    const auto id = payload["sessionid"].toInteger();
    if (!id || *id <= 0 || *id > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    return static_cast<std::uint32_t>(*id);
}

/// The record of the player whom a login's answer has logged in, JSON text read a second time.
bool bringsUserRecord(const Value& payload) {
    UserRecord record;
    return convert(payload["desc"], record);
}

}  // namespace

VeltClient::VeltClient(VeltConfig config, Network& network, Http& http, const Clock& clock, Log& log)
    : config_(std::move(config)), http_(http), clock_(clock), log_(log), channel_(std::make_unique<Channel>(network)) {}

VeltClient::~VeltClient() = default;

void VeltClient::initialize(std::string apiKey, std::string secretKey, std::optional<std::string> host) {
    config_.apiKey = std::move(apiKey);
    config_.secretKey = std::move(secretKey);
    if (host) config_.velt_host = std::move(*host);
}

void VeltClient::loginWithUserAndPassword(const std::string& username, const std::string& password,
                                          const DeviceInfo& device) {
    login(LoginType::USER_PASS, Value::object({{"username", username}, {"password", password}}), device);
}

void VeltClient::loginWithFacebook(const std::optional<std::string>& fbId, const std::string& fbToken,
                                   const DeviceInfo& device) {
    login(LoginType::FACEBOOK, Value::object({{"fbId", fbId}, {"fbToken", fbToken}}), device);
}

void VeltClient::quickLogin(const DeviceInfo& device) {
    login(LoginType::QUICK_LOGIN, Value::object(), device);
}

void VeltClient::login(LoginType type, Value credentials, const DeviceInfo& device) {
    storedLogin_ = credentials.set("loginType", type)
                       .set("client_version", device.clientVersion)
                       .set("platform", device.platform)
                       .set("os_version", device.osVersion)
                       .set("model", device.model)
                       .set("device_uuid", device.deviceId)
                       .set("provider_code", device.providerCode)
                       .set("refcode", device.refCode);

    // An answer does not name its session, but its connection does: a socket kept from a session that has ended may
    // still bring that session's answers, so every login starts on a new one.
    closeSocket();
    sessionId_ = 0;
    pendingKeepAlives_ = 0;
    recoveryAttempts_ = 0;
    firstTimeConnect_.reset();
    loginSentTime_.reset();
    linkedLogin_.reset();
    state_ = CONNECTING;
    startConnection();
}

void VeltClient::startConnection() {
    ++connection_;
    counts_.clear();
}

bool VeltClient::isSessionOpen() const {
    return state_ == CONNECTED && sessionId_ != 0;
}

void VeltClient::replaceStoredPassword(const std::string& password) {
    if (storedLogin_["loginType"] == Value(LoginType::USER_PASS)) storedLogin_.set("password", password);
}

std::vector<std::string> VeltClient::secretsHeld() const {
    std::vector<std::string> secrets{config_.apiKey, config_.secretKey, config_.apiSecret, apiToken_.value_or("")};
    for (const char* credential : {"password", "fbToken"}) {
        secrets.push_back(storedLogin_[credential].toString().value_or(""));
    }
    if (linkedLogin_) secrets.push_back((*linkedLogin_)["password"].toString().value_or(""));
    return secrets;
}

void VeltClient::markDisconnected() {
    state_ = DISCONNECTED;
    isConnected_ = false;
    sessionId_ = 0;
}

void VeltClient::Loop() {
    channel_->flush();
    if (state_ == CONNECTING) {
        const auto now = clock_.epochSeconds();
        if (!firstTimeConnect_) firstTimeConnect_ = now;
        if (connectAndAuthenticate()) {
            state_ = CONNECTED;
        } else if (now - *firstTimeConnect_ > connectTimeout) {
            giveUp(Report::lostConnection);
        }
    }
    if (isConnected_ && isOnline()) {
        const auto [frames, lost] = channel_->receive();
        dispatch(frames, lost);
    }
    if (isLoginOverdue()) giveUp(Report::timedOut);
    if (isKeepAliveDue()) keepAlive();
}

bool VeltClient::connectAndAuthenticate() {
    isConnected_ = channel_->connect(config_.velt_host, config_.velt_port, clock_.epochSeconds());
    if (!isConnected_) return false;
    // A login has counted its connection already; a recovery's socket is a new one.
    if (state_ == RECOVERING) {
        startConnection();
        pendingKeepAlives_ = 0;
    }
    send(RequestCode::AUTH, storedLogin_.set("apiKey", config_.apiKey));
    if (sessionId_ == 0) loginSentTime_ = clock_.epochSeconds();
    return true;
}

bool VeltClient::isLoginOverdue() const {
    // A server that answers the keep-alives but never the AUTH would leave the login waiting for ever.
    return loginSentTime_ && state_ == CONNECTED && sessionId_ == 0 &&
           clock_.epochSeconds() - *loginSentTime_ > connectTimeout;
}

bool VeltClient::isOnline() const {
    return state_ == CONNECTED || state_ == RECOVERING;
}

bool VeltClient::isKeepAliveDue() const {
    const auto silence = clock_.epochSeconds() - lastActivityTime_;
    // A clock that was set back must not hold the keep-alives until it has caught up.
    return isOnline() && (silence < 0 || silence > (state_ == RECOVERING ? recoverySilenceLimit : silenceLimit));
}

void VeltClient::keepAlive() {
    if (state_ == RECOVERING && !isConnected_) connectAndAuthenticate();
    send(RequestCode::SEND_KEEP_ALIVE);
    lastActivityTime_ = clock_.epochSeconds();

    if (state_ == RECOVERING) {
        // A recovery connection that was accepted may still carry nothing, as through a middlebox that has stopped
        // forwarding: past the same limit as a live line, the next attempt opens another.
        if (isConnected_ && ++pendingKeepAlives_ > config_.pendingKeepAliveIntervalsLimit) {
            pendingKeepAlives_ = 0;
            closeSocket();
        }
        if (++recoveryAttempts_ > config_.recoveryInterval) giveUp(Report::timedOut);
    } else if (++pendingKeepAlives_ > config_.pendingKeepAliveIntervalsLimit) {
        pendingKeepAlives_ = 0;
        recoveryAttempts_ = 0;
        closeSocket();
        state_ = RECOVERING;
    }
}

Ticket VeltClient::lastAnswered(RequestCode code) const {
    const auto counts = counts_.find(code);
    return {connection_, counts == counts_.end() ? 0 : counts->second.answered};
}

void VeltClient::sendFrame(RequestCode code, const Value& fields, const std::string& frame) {
    const bool isSent = channel_->hasSocket() && channel_->send(frame);
    lastTicket_ = isSent ? Ticket{connection_, ++counts_[code].sent} : Ticket{};
    moneyRequests_.sent(code, lastTicket_, movesMoney(code, fields));
    if (isSent && code == RequestCode::LINK_ACC) noteLink(fields);
    if (!channel_->hasSocket() && state_ != RECOVERING) giveUp(Report::lostConnection);
}

void VeltClient::closeSocket() {
    channel_->close();
    isConnected_ = false;
    // No answer comes on a connection once its socket is gone.
    moneyRequests_.connectionEnded(connection_);
}

void VeltClient::giveUp(Report why) {
    // The listener may send a request, which finds no socket either.
    if (std::exchange(givingUp_, true)) return;
    state_ = DISCONNECTED;
    isConnected_ = false;
    kickedOut_ = true;
    storedLogin_ = Value();
    report(why);
    closeSocket();
    givingUp_ = false;
}

void VeltClient::onAuthAnswer(const Message& answer) {
    loginSentTime_.reset();
    const bool refused = answer.result != ResultCode::SUCCESS;
    const auto newId = refused ? std::nullopt : sessionIdOf(answer.payload);
    if (!refused && !newId) return onUnreadableAuthAnswer(answer.result);
    const bool isLogin = !refused && sessionId_ == 0 && state_ == CONNECTED;
    // Nor is one whose player cannot be told: what waits to be sent for the player before would go out in her session.
    if (isLogin && !bringsUserRecord(answer.payload)) return onUnreadableAuthAnswer(answer.result);
    // No login screen waits for a refusal that comes in mid-session; unreported, it would leave the client deaf.
    const bool sessionLost = refused && (state_ == RECOVERING || sessionId_ != 0);
    if (sessionLost && linkedLogin_) return recoverWithLinkedLogin();
    // The server gives the id that it was asked for only to a session that it still holds.
    const bool isRenewed = !refused && sessionId_ != 0 && newId != sessionId_;
    if (refused) {
        isConnected_ = false;
        state_ = DISCONNECTED;
    } else {
        sessionId_ = *newId;
    }
    listeners_.deliver(topicOf(RequestCode::AUTH), answer);
    if (sessionLost && state_ == DISCONNECTED) giveUp(Report::lostConnection);
    if (isRenewed) renewSession(answer);
    if (isLogin && isSessionOpen()) sessionOpened.emit();
}

void VeltClient::renewSession(const Message& answer) {
    // There is nothing left to recover, and a keep-alive answer must not report the old session as recovered.
    pendingKeepAlives_ = 0;
    recoveryAttempts_ = 0;
    if (isOnline()) state_ = CONNECTED;
    report(Report::renewed, answer.result, answer.payload);
    if (isSessionOpen()) sessionOpened.emit();
}

void VeltClient::onUnreadableAuthAnswer(ResultCode result) {
    loginSentTime_.reset();
    if (result != ResultCode::SUCCESS) return onAuthAnswer({result, Value::object()});
    // A session that was not told is no login. Once there is one, its own keep-alives tell whether it still holds.
    if (state_ != CONNECTED || sessionId_ != 0) return;
    closeSocket();  // The server may hold a session on it that nobody can name.
    state_ = DISCONNECTED;
    listeners_.deliver(topicOf(RequestCode::AUTH), {result, Value::object()});
}

void VeltClient::onKeepAliveAnswer(const Message& answer) {
    pendingKeepAlives_ = 0;
    recoveryAttempts_ = 0;
    const auto expiry = topicOf(NotifyCode::NOTIFY_SESSION_EXPIRED);
    if (answer.result == ResultCode::INVALID_SESSION && listeners_.has(expiry)) {
        listeners_.deliver(expiry, answer);
    } else if (state_ == RECOVERING) {
        state_ = CONNECTED;
        report(Report::reconnected, answer.result);
        if (isSessionOpen()) sessionOpened.emit();
    }
}

void VeltClient::onSignOutAnswer(const Message& answer) {
    const auto topic = topicOf(RequestCode::SIGNOUT);
    if (!listeners_.has(topic)) return;
    listeners_.deliver(topic, answer);
    sessionId_ = 0;
    pendingKeepAlives_ = 0;
    if (answer.result != ResultCode::SUCCESS) return;
    kickedOut_ = false;
    state_ = DISCONNECTED;
    closeSocket();
}

void VeltClient::noteLink(const Value& fields) {
    if (storedLogin_["loginType"] != Value(LoginType::USER_PASS)) return;
    Value linked = storedLogin_;
    linked.set("username", fields["username"]).set("password", fields["password"]);
    linkedLogin_ = std::move(linked);
}

void VeltClient::onLinkAnswer(const Message& answer) {
    if (linkedLogin_ && answer.result == ResultCode::SUCCESS) storedLogin_ = *linkedLogin_;
    linkedLogin_.reset();
    listeners_.deliver(topicOf(RequestCode::LINK_ACC), answer);
}

// The link's answer was lost and the old name refused: the link has replaced it. Tried once; a refusal then gives up as
// any other, to the login screen.
void VeltClient::recoverWithLinkedLogin() {
    storedLogin_ = *std::exchange(linkedLogin_, std::nullopt);
    closeSocket();
    // The answers that came with the refusal, the keep-alive's among them, are of a connection that nobody awaits.
    startConnection();
    state_ = RECOVERING;
}

}  // namespace vemora::net
