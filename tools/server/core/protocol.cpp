/*
 * Builds the bytes of answers and notifications, and converts between payload values and the
 * server's own types. Single members are read leniently, with a default for what is missing. A
 * list of cards is instead taken whole or refused.
 */
#include "server/core/protocol.h"

#include <algorithm>
#include <array>

#include "net/wire/frame.h"

namespace vemora::server {

Answer::Answer(ResultCode result, Value payload) : result(result), payload(std::move(payload)) {}

Answer::Answer(Value payload) : Answer(ResultCode::SUCCESS, std::move(payload)) {}

std::string Message::bytes() const {
    // The cast keeps only the low eight bits, so codes have to stay within 0 to 255.
    const auto byte = static_cast<std::uint8_t>(code);
    return isAnswer ? net::buildVeltResponse(RequestCode{byte}, result, payload) : net::buildVeltUpdate(byte, payload);
}

void echoType(RequestCode code, const Value& request, Answer& answer) {
    using enum RequestCode;
    constexpr std::array typed{UPDATE_PEERS, TAI_XIU, MINI_POKER, LUCKY_SPIN, GET_CONFIG};
    // A handler that has set `type` itself keeps its own value.
    if (std::ranges::count(typed, code) > 0 && !answer.payload.contains("type")) {
        answer.payload.set("type", request["type"]);
    }
}

Value toValue(CardValue card) {
    return Value::object({{"card", card.card}, {"face", card.face}});
}

Value toValue(const Cards& cards) {
    Value list = Value::array();
    for (const CardValue card : cards) list.push(toValue(card));
    return list;
}

std::optional<Cards> cardsFrom(const Value& list) {
    if (!list.isArray()) return std::nullopt;
    Cards cards;
    for (const Value& item : list.items()) {
        // Clamps before narrowing to int, so that an oversized number ends as 99 and cannot wrap
        // round to a small one. A missing member reads as 0, and isValid then decides.
        const auto small = [&](const char* key) { return int(std::clamp<std::int64_t>(numberOf(item, key), 0, 99)); };
        const CardValue card{small("card"), small("face")};
        // One bad or repeated card refuses the whole list, whereas an empty list gives an empty
        // hand.
        if (!card.isValid() || std::ranges::count(cards, card) > 0) return std::nullopt;
        cards.push_back(card);
    }
    return cards;
}

std::string textOf(const Value& record, std::string_view key) {
    return record[key].toString().value_or("");
}

std::int64_t numberOf(const Value& record, std::string_view key) {
    return std::clamp(record[key].toInteger().value_or(0), -maxMoney, maxMoney);
}

Value merged(Value record, const Value& more) {
    for (const auto& [key, value] : more.members()) record.set(key, value);
    return record;
}

}  // namespace vemora::server
