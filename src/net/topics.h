#pragma once

#include "net/listener.h"
#include "net/wire/game_codes.h"

namespace vemora::net {

/// What the client tells its listeners of its own accord or from the HTTP API, and no frame can claim to be.
enum class Report {
    reconnected,
    lostConnection,
    timedOut,
    registered,
    forgotPassword,
    versionConfig,
    dealerConfig,
    renewed
};

constexpr Topic topicOf(RequestCode code) {
    return {Topic::Kind::answer, static_cast<std::uint8_t>(code)};
}
constexpr Topic topicOf(NotifyCode code) {
    return {Topic::Kind::notification, static_cast<std::uint8_t>(code)};
}
constexpr Topic topicOf(GameNotifyCode code) {
    return {Topic::Kind::gameNotification, static_cast<std::uint8_t>(code)};
}
constexpr Topic topicOf(Report report) {
    return {Topic::Kind::report, static_cast<std::uint8_t>(report)};
}

}  // namespace vemora::net
