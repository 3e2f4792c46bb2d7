#pragma once

#include <deque>
#include <optional>
#include <string>

#include "base/money.h"
#include "net/wire/codes.h"

namespace vemora {

struct Player;

/// The server sends no new balance for a single claim: the client adds what its own list promised.
struct Reward {
    Money koin = 0;
    Money gold = 0;

    void creditTo(Player& player) const;
};

inline constexpr char claimSuccessText[] = "Nhận thưởng thành công. Phần thưởng là ";
inline constexpr char unknownClaimErrorText[] = "unknown error";

/// Nothing for a result without a text of its own.
std::optional<std::string> claimRefusalText(net::ResultCode result);

/// The claims of one kind that are under way. Their answers name nothing, but come in the order of the claims.
class PendingRewards {
public:
    void add(Reward reward) { rewards_.push_back(reward); }
    /// Ends the oldest claim, credits it on success and returns what to tell. Nothing when no claim was waiting.
    std::optional<std::string> settle(net::ResultCode result, Player& player);

private:
    std::deque<Reward> rewards_;
};

}  // namespace vemora
