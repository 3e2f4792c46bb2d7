/*
 * Words the outcome of a reward claim and follows claims from sending to answer. claim() queues
 * the promised reward, sends, then has the MoneyAction watch the request; answered() takes the
 * matching reward off that queue and says whether it may still be credited. A claim whose answer
 * fails to come ends in tellUnknown().
 */
#include "screens/shared/claims.h"

#include <algorithm>

#include "app/player.h"
#include "app/style.h"
#include "base/amounts.h"
#include "engine/node.h"

namespace vemora {
namespace {

using net::ResultCode;

std::string amountsOf(const Reward& reward) {
    const std::string chips = reward.koin > 0 ? convert_number(reward.koin) + chipName : "";
    const std::string premium = reward.gold > 0 ? convert_number(reward.gold) + goldName : "";
    // The dash stands only between two amounts; one that is zero or less leaves no text.
    return chips + (chips.empty() || premium.empty() ? "" : " - ") + premium;
}

}  // namespace

void Reward::creditTo(Player& player) const {
    for (const auto& [currency, amount] : {std::pair{ChipType::koin, koin}, std::pair{ChipType::gold, gold}}) {
        player.balance(currency) = std::clamp(player.balance(currency) + amount, -maxMoney, maxMoney);
        // HeldBalances reads this total to add what was claimed after it took hold of its
        // balances.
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

std::string claimText(const Reward& reward, ResultCode result) {
    if (result != ResultCode::SUCCESS) return claimRefusalText(result).value_or(unknownClaimErrorText);
    return claimSuccessText + amountsOf(reward);
}

GoalClaims::GoalClaims(App& app, Node& owner, Show show, std::function<void()> refresh)
    : show_(std::move(show)), action_(app, owner, [this] { tellUnknown(); }) {
    action_.whenKnown(std::move(refresh));
}

void GoalClaims::claim(net::ItemId id, Reward reward, const std::function<void()>& send) {
    if (!action_.mayGoAgain()) return;
    // Queued before send(), while action_.sent() must follow it, since that looks up the request
    // sent last.
    sent_.add(id, reward);
    send();
    action_.sent();
}

GoalClaims::Answer GoalClaims::answered(const PaidAmounts& paid) {
    const bool mayCredit = action_.answered();
    // Taken off the queue even when mayCredit is false, or a later answer could be paired with
    // this claim.
    return {.reward = sent_.answered(paid), .mayCredit = mayCredit};
}

// Several claims may go at once, and a cut loses them together: one popup tells of them all.
void GoalClaims::tellUnknown() {
    if (!told_) told_ = show_(unknownClaimText);
}

}  // namespace vemora
