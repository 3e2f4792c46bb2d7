#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>

#include "base/card_value.h"
#include "base/money.h"
#include "base/value.h"
#include "net/wire/game_codes.h"

namespace vemora::server {

using net::AchievementType;
using net::GameNotifyCode;
using net::GameResult;
using net::NotifyCode;
using net::RequestCode;
using net::ResultCode;
using net::RoomAction;
using net::UpdateMoneyTypeCode;

using UserId = std::int64_t;
using Millis = std::int64_t;

/// A member of any of the protocol's code tables, or its bare number.
struct Code {
    template <typename T>
    requires std::is_enum_v<T> || std::integral<T> Code(T code) : value(static_cast<int>(code)) {}

    bool operator==(const Code&) const = default;

    int value;
};

/// What a handler returns: a result code, a payload (which means SUCCESS), or both.
struct Answer {
    Answer(ResultCode result = ResultCode::SUCCESS, Value payload = Value::object());
    Answer(Value payload);

    bool succeeded() const { return result == ResultCode::SUCCESS; }

    ResultCode result;
    Value payload;
};

/// An answer or a notification on its way to a client.
struct Message {
    bool isAnswer = false;
    int code = 0;
    ResultCode result = ResultCode::SUCCESS;
    Value payload;

    bool answers(RequestCode request) const { return isAnswer && code == Code(request).value; }
    bool notifies(Code notification) const { return !isAnswer && code == notification.value; }
    std::string bytes() const;
};

/// Adds the request's `type` to the answer, for the requests whose answers the client tells apart by it.
void echoType(RequestCode code, const Value& request, Answer& answer);

Value toValue(CardValue card);
Value toValue(const Cards& cards);
/// Nothing unless `list` holds only valid cards, none of them twice.
std::optional<Cards> cardsFrom(const Value& list);

/// A member as text or as a whole number; empty or 0 when it is missing.
std::string textOf(const Value& record, std::string_view key);
std::int64_t numberOf(const Value& record, std::string_view key);

/// `record` with the members of `more` added or replaced.
Value merged(Value record, const Value& more);

}  // namespace vemora::server
