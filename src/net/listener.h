#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/money.h"
#include "net/ids.h"
#include "net/wire/codes.h"

namespace vemora {
class Value;
}

namespace vemora::net {

class Reader;

/// What a listener's name stands for. Constants of one topic share a name, however they decode it.
struct Topic {
    enum class Kind : std::uint8_t { answer, notification, gameNotification, report };

    Kind kind;
    std::uint8_t code;

    bool operator==(const Topic&) const = default;
};

/// What reaches a listener, before it becomes the listener's arguments.
struct Message {
    ResultCode result;
    const Value& payload;
    bool isReadable = true;  ///< An answer whose payload could not be decoded comes with an empty one.
};

/// Where in a message one argument of a listener comes from.
struct Source {
    enum class From { result, payload, readablePayload, field, fieldOnSuccess, player };

    From from;
    std::string_view key;
    std::string_view requiredKey;  ///< Without this field the argument is absent.
};

enum class Registry { request, notification };

/// A listener's name as a typed constant: a function of the wrong signature does not compile.
template <Registry, typename... Args>
struct Listener {
    using Handler = std::function<void(const Args&...)>;

    Topic topic;
    std::array<Source, sizeof...(Args)> sources;
    void (*deliver)(const Listener&, const Message&, const Handler&);
};

/// Hears every answer: an argument that cannot be read is empty.
template <typename... Args>
using RequestListener = Listener<Registry::request, Args...>;

/// Hears a notification only when all of its arguments, the optional ones aside, can be read.
template <typename... Args>
using NotificationListener = Listener<Registry::notification, Args...>;

}  // namespace vemora::net
