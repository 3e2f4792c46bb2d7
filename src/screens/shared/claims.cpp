#include "screens/shared/claims.h"

#include <algorithm>

#include "app/player.h"
#include "app/style.h"
#include "base/amounts.h"

namespace vemora {
namespace {

using net::ResultCode;

std::string amountsOf(const Reward& reward) {
    const std::string chips = reward.koin > 0 ? convert_number(reward.koin) + chipName : "";
    const std::string premium = reward.gold > 0 ? convert_number(reward.gold) + goldName : "";
    return chips + (chips.empty() || premium.empty() ? "" : " - ") + premium;
}

}  // namespace

void Reward::creditTo(Player& player) const {
    for (const auto& [currency, amount] : {std::pair{ChipType::koin, koin}, std::pair{ChipType::gold, gold}}) {
        player.balance(currency) = std::clamp(player.balance(currency) + amount, -maxMoney, maxMoney);
        player.creditedOf(currency) = std::clamp(player.creditedOf(currency) + amount, -maxMoney, maxMoney);
    }
}

std::optional<std::string> claimRefusalText(ResultCode result) {
    switch (result) {
        case ResultCode::INVALID_CLAIM_VALUE: return "Nhận thưởng thất bại";
        case ResultCode::ALREADY_CLAIMED: return "Bạn đã nhận thưởng";
        default: return std::nullopt;
    }
}

std::string settleClaim(const Reward& reward, ResultCode result, Player& player) {
    if (result != ResultCode::SUCCESS) return claimRefusalText(result).value_or(unknownClaimErrorText);

    reward.creditTo(player);
    return claimSuccessText + amountsOf(reward);
}

}  // namespace vemora
