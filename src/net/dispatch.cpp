#include <fmt/format.h>

#include <utility>

#include "base/clock.h"
#include "net/channel.h"
#include "net/topics.h"
#include "net/velt_client.h"
#include "platform/log.h"

namespace vemora::net {
namespace {

/// Ba cây owns some codes that mean nothing at its tables.
bool isIgnored(GameKey game, GameNotifyCode code) {
    if (game != GameKey::BACAY && game != GameKey::BACAY_GA) return false;
    return code == GameNotifyCode::PASS_TURN || code == GameNotifyCode::SET_TURN ||
           (code == GameNotifyCode::NOTIFY_USER_SET_BET && game == GameKey::BACAY_GA);
}

/// Never the payload, which may hold a secret.
std::string describe(const Frame& frame) {
    return fmt::format("frame type {}, code {}, result {}, content type {}, {} bytes", static_cast<int>(frame.type),
                       frame.code, static_cast<int>(frame.result), static_cast<int>(frame.contentType),
                       frame.payload.size());
}

std::optional<Value> decode(const Frame& frame, Log& log) {
    auto payload = frame.decode();
    if (!payload) log.log("Dropped a malformed " + describe(frame));
    return payload;
}

}  // namespace

Subscription VeltClient::addReceiver(Topic topic, std::function<void(const Message&)> receive) {
    if (listeners_.has(topic)) {
        log_.log(fmt::format("Listener {}/{} is taken over", static_cast<int>(topic.kind), topic.code));
    }
    return listeners_.add(topic, std::move(receive));
}

void VeltClient::receivedData(std::string_view bytes) {
    const auto [frames, lost] = channel_->split(bytes);
    dispatch(frames, lost);
}

void VeltClient::dispatch(const std::vector<Frame>& frames, bool connectionLost) {
    for (const auto& frame : frames) {
        if (config_.trace) log_.log(fmt::format("{} : {}", clock_.epochMillis(), describe(frame)));
        frame.type == VeltMessageTypeCode::RESPONSE ? onResponse(frame) : routeNotification(frame);
    }
    if (!connectionLost) return;
    closeSocket();
    // One of the frames may have ended the session, which must then stay ended.
    if (isOnline()) state_ = VeltConnectionState::RECOVERING;
}

void VeltClient::onResponse(const Frame& frame) {
    lastActivityTime_ = clock_.epochSeconds();
    const auto code = static_cast<RequestCode>(frame.code);
    Counts& counts = counts_[code];
    // Taken, it would pair every later answer of its code with the request before its own (net/ticket.h).
    if (counts.answered >= counts.sent) {
        log_.log("Dropped an answer that no request awaits: " + describe(frame));
        return;
    }
    auto payload = decode(frame, log_);
    // Its result code is readable all the same; and a login that waits must end, or keep-alives hold it up for good.
    if (!payload && code == RequestCode::AUTH) return onUnreadableAuthAnswer(frame.result);
    // A screen waits for every answer. One that cannot be read is a failure: the server's own, or else unknown, since
    // a success without its record cannot be acted on.
    const bool isReadable = payload.has_value();
    const ResultCode result =
        isReadable || frame.result != ResultCode::SUCCESS ? frame.result : ResultCode::UNKNOWN_ERROR;
    if (!payload || payload->isNull()) payload = Value::object();

    const Message answer{result, *payload, isReadable};
    // Answers come in the order of their requests, on the connection that carried them (net/ticket.h).
    const Ticket before = std::exchange(answering_, Ticket{connection_, ++counts.answered});
    moneyRequests_.answered(code, answering_);
    switch (code) {
        case RequestCode::AUTH: onAuthAnswer(answer); break;
        case RequestCode::SEND_KEEP_ALIVE: onKeepAliveAnswer(answer); break;
        case RequestCode::SIGNOUT: onSignOutAnswer(answer); break;
        case RequestCode::LINK_ACC: onLinkAnswer(answer); break;
        default: listeners_.deliver(topicOf(code), answer);
    }
    answering_ = before;
}

void VeltClient::routeNotification(const Frame& frame) {
    auto topic = topicOf(static_cast<NotifyCode>(frame.code));
    if (currentGame_ && isGameNotification(*currentGame_, frame.code)) {
        const auto code = static_cast<GameNotifyCode>(frame.code);
        if (isIgnored(*currentGame_, code)) return;
        topic = topicOf(code);
    } else {
        // A game's own notifications do not hold the keep-alive back.
        lastActivityTime_ = clock_.epochSeconds();
    }
    if (const auto payload = decode(frame, log_)) listeners_.deliver(topic, {ResultCode::SUCCESS, *payload});
}

void VeltClient::report(Report report, ResultCode result, const Value& payload) {
    listeners_.deliver(topicOf(report), {result, payload});
}

}  // namespace vemora::net
