#pragma once

#include <optional>
#include <string>

#include "base/money.h"
#include "net/ids.h"
#include "net/wire/codes.h"
#include "screens/shared/unanswered.h"

namespace vemora {

struct Player;

/// The server sends no new balance for a single claim: the client adds what its own list promised.
struct Reward {
    Money koin = 0;
    Money gold = 0;

    void creditTo(Player& player) const;
    bool operator==(const Reward&) const = default;
};

/// What the answer to a claim says it paid, where it says so. It tells claims apart, but what the client credits is
/// its own list's reward.
struct PaidAmounts {
    std::optional<Money> koin;
    std::optional<Money> gold;

    bool fits(const Reward& reward) const {
        return (koin || gold) && koin.value_or(reward.koin) == reward.koin && gold.value_or(reward.gold) == reward.gold;
    }
};

/// The claims sent from a list of goals that wait for their answers, each with the reward that its row names. An answer
/// names no goal, and at most the amounts that it paid.
class SentClaims {
public:
    void add(net::ItemId id, Reward reward) { pending_.add({id, reward}); }
    /// The reward of the claim that the answer being heard is about: the oldest that fits what it says it paid.
    std::optional<Reward> answered(const PaidAmounts& paid) {
        const auto claim = pending_.take([&paid](const Claim& pending) { return paid.fits(pending.reward); });
        return claim ? std::optional(claim->reward) : std::nullopt;
    }

private:
    struct Claim {
        net::ItemId id;
        Reward reward;
        bool operator==(const Claim&) const = default;
    };
    Unanswered<Claim> pending_;
};

inline constexpr char claimSuccessText[] = "Nhận thưởng thành công. Phần thưởng là ";
inline constexpr char unknownClaimErrorText[] = "unknown error";

/// Nothing for a result without a text of its own.
std::optional<std::string> claimRefusalText(net::ResultCode result);

/// Credits the claim's reward on success, and returns what to tell.
std::string settleClaim(const Reward& reward, net::ResultCode result, Player& player);

}  // namespace vemora
