#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/money.h"
#include "base/weak.h"
#include "net/ids.h"
#include "net/wire/codes.h"
#include "screens/shared/money_outcome.h"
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
/// What a screen says of a claim whose answer did not come.
inline constexpr char unknownClaimText[] =
    "Chưa rõ kết quả nhận thưởng. Vui lòng kiểm tra lại số dư trước khi nhận tiếp.";

/// Nothing for a result without a text of its own.
std::optional<std::string> claimRefusalText(net::ResultCode result);

/// What to tell of a claim's answer.
std::string claimText(const Reward& reward, net::ResultCode result);

/// The claims of one list of goals, wherever it is shown. Each is followed to its answer (MoneyAction): where none
/// comes, the player is told in a popup that `show` opens, once while it is up, and no claim of the list goes again
/// without that word until the balances are known; `refresh` then asks for the list again, whose rows show what the
/// server made of the claim.
class GoalClaims {
public:
    using Show = std::function<Node&(std::string text)>;

    GoalClaims(App& app, Node& owner, Show show, std::function<void()> refresh);

    /// Sends the claim through `send`, unless an outcome is not known.
    void claim(net::ItemId id, Reward reward, const std::function<void()>& send);

    struct Answer {
        std::optional<Reward> reward;  ///< Of the claim that the answer is about, where one waited.
        /// Not where the claim was told lost before: the look-up of the balances has counted its reward.
        bool mayCredit = true;
    };
    /// In the answer's handler, first.
    Answer answered(const PaidAmounts& paid);

private:
    void tellUnknown();

    Show show_;
    Weak<Node> told_;
    SentClaims sent_;
    MoneyAction action_;
};

}  // namespace vemora
