#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/money.h"
#include "net/ticket.h"

namespace vemora {

/// The signed-in player: filled at login, refreshed by the screens that hear of a change.
struct Player {
    static constexpr int female = 0, male = 1;

    std::int64_t userId = 0;
    std::string userName;
    std::string password;  ///< As typed in the register form, until the login that follows has been answered.
    std::string displayName;
    std::string email;
    std::string address;
    std::string mobile;
    std::string passport;
    std::optional<int> gender;
    std::string avatar;  ///< A frame name from the server: look it up with Assets::find.
    int allLevel = 0;
    int vip_level = 0;
    std::int64_t bonus_point = 0;

    Money koin = 0;
    Money gold = 0;

    bool isFirstPurchase = false;
    bool isFirstLoginToday = false;
    bool linkAcc = false;  ///< The account has a user name and a password.
    bool linkFB = false;   ///< The account is linked to the social network.

    std::string fID;  ///< The social-network id of the account, or empty.
    std::string userFBId;
    std::string fbAccessToken;
    bool avaDownloaded = false;  ///< The profile picture of `fID` is on the device.

    /// Look-ups of her own record, asked only for the balances after a payment whose outcome is not known, that wait
    /// for their answers, by the tickets of their requests. A screen that hears such an answer takes the balances and
    /// does nothing else with it. A new session starts without any.
    std::vector<net::Ticket> balanceLookUps;
    /// Whether `answer`, the ticket of the answer being heard, is that of one of them, which then waits no more. Those
    /// of the connections before its own wait in vain, and are forgotten.
    bool endBalanceLookUp(const net::Ticket& answer) {
        if (answer.connection == 0) return false;
        std::erase_if(balanceLookUps, [&](const net::Ticket& lookUp) { return lookUp.connection < answer.connection; });
        return std::erase(balanceLookUps, answer) > 0;
    }

    Money& balance(ChipType type) { return type == ChipType::gold ? gold : koin; }
    Money balance(ChipType type) const { return type == ChipType::gold ? gold : koin; }

    /// Takes the balances that the server sent; one that it left out stays as it was. Each is newer than every balance
    /// that a machine still turning holds from its spin's answer, which is then not written over it (HeldBalances).
    void takeBalances(std::optional<Money> newGold, std::optional<Money> newKoin) {
        if (newGold) takeBalance(ChipType::gold, *newGold);
        if (newKoin) takeBalance(ChipType::koin, *newKoin);
    }
    void takeBalance(ChipType type, Money value) {
        balance(type) = value;
        answerOf(type) = ++balanceAnswers;
    }

    /// Counts the answers that brought balances, those taken above and those that the machines hold, in the order in
    /// which they came.
    std::uint64_t balanceAnswers = 0;
    std::uint64_t goldAnswer = 0;  ///< The answer whose Ruvo balance was written last.
    std::uint64_t koinAnswer = 0;
    std::uint64_t& answerOf(ChipType type) { return type == ChipType::gold ? goldAnswer : koinAnswer; }

    /// What the client has added on its own, for claims whose answers bring no balance, since the start. A balance that
    /// an earlier answer brought and that is written later takes what was added in between (HeldBalances).
    Money creditedKoin = 0;
    Money creditedGold = 0;
    Money& creditedOf(ChipType type) { return type == ChipType::gold ? creditedGold : creditedKoin; }
};

}  // namespace vemora
