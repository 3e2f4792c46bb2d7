#include "server/rewards/gift_codes.h"

#include <algorithm>

#include "server/core/server.h"

namespace vemora::server {
namespace {

struct Gift {
    std::string_view code;
    ChipType currency;
    Money amount;
};

constexpr const char* shelf = "giftCodes";
constexpr Gift gifts[] = {
    {"VEMORA", ChipType::koin, 100'000},
    {"TET", ChipType::koin, 50'000},
    {"LIXI", ChipType::gold, 8888},
};

}  // namespace

GiftCodes::GiftCodes(Server& server) : Module(server) {
    on(RequestCode::GIFT_CODE, &GiftCodes::redeem);
}

Answer GiftCodes::redeem(const Request& request) {
    const Gift* gift = std::ranges::find(gifts, request.text("code"), &Gift::code);
    if (gift == std::end(gifts)) return ResultCode::GIFT_CODE_NOT_EXITS;
    if (request.account.stored(shelf).contains(gift->code)) return ResultCode::GIFT_CODE_USED;

    request.account.state[shelf].set(gift->code, true);
    server_.credit(request.account, gift->currency, gift->amount, UpdateMoneyTypeCode::BY_GIFT_CODE);
    return {};
}

}  // namespace vemora::server
