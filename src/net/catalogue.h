#pragma once

#include <tuple>
#include <utility>

#include "net/listener.h"
#include "net/reader.h"
#include "net/topics.h"

/// The words in which the listener constants are defined: a topic, then the source of each argument.
namespace vemora::net::catalogue {

inline constexpr Source result{Source::From::result};
inline constexpr Source payload{Source::From::payload};
/// The payload, absent when it could not be read.
inline constexpr Source readablePayload{Source::From::readablePayload};
/// The id of the player concerned.
inline constexpr Source player{Source::From::player};

constexpr Source field(std::string_view key) {
    return {Source::From::field, key};
}
constexpr Source fieldBeside(std::string_view requiredKey, std::string_view key) {
    return {Source::From::field, key, requiredKey};
}
constexpr Source onSuccess(std::string_view key) {
    return {Source::From::fieldOnSuccess, key};
}

/// Null when the argument is absent. What the message does not hold as it stands is made in `scratch`.
const Value& pick(const Source& source, const Message& message, Value& scratch);

template <Registry registry, typename... Args>
void deliver(const Listener<registry, Args...>& listener, const Message& message,
             const typename Listener<registry, Args...>::Handler& handler) {
    std::apply(
        [&](auto&&... arguments) {
            [[maybe_unused]] Value scratch;
            [[maybe_unused]] auto source = listener.sources.begin();
            bool complete = true;
            ((complete &= convert(pick(*source++, message, scratch), arguments)), ...);
            if (complete || registry == Registry::request) handler(arguments...);
        },
        std::tuple<Args...>{});
}

/// Becomes the listener constant that it initialises, whose type says how each argument is decoded.
template <std::size_t count>
struct Entry {
    Topic topic;
    std::array<Source, count> sources;

    template <Registry registry, typename... Args>
    constexpr operator Listener<registry, Args...>() const {
        return {topic, sources, &deliver<registry, Args...>};
    }
};

template <typename Code, typename... Sources>
constexpr Entry<sizeof...(Sources)> on(Code code, Sources... sources) {
    return {topicOf(code), {sources...}};
}

}  // namespace vemora::net::catalogue
