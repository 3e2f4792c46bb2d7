#pragma once

#include <map>

#include "base/card_value.h"
#include "net/listener.h"

namespace vemora::net {

/// The doors of a dice table are numbered from 1 to this.
inline constexpr int doorCount = 6;

enum class RoundState { DEAL = 0, BET = 1, WAIT = 2, END = 3, CALCULATE = 4 };

/// The amount on one door of a dice table.
struct DoorBet {
    int pot = 0;  ///< The door, 1 to 6.
    Money bet = 0;

    void read(const Reader& in);
    bool isValid() const;
};

struct LuckyDoor {
    int pot = 0;  ///< The door, 1 to 6.
    double rate = 1;

    void read(const Reader& in);
    bool isValid() const;
};

struct RoomRecord {
    RoomId id = 0;
    Money bet = 0;
    ChipType chipType = ChipType::koin;
    int max_player = 0;
    bool quickplay = false;
    bool started = false;
    std::string password;
    std::optional<RoundState> state;  ///< Dice tables.
    double timeCountDown = 0;         ///< Dice tables: seconds left in the state.
    std::vector<DoorBet> slots;       ///< Dice tables: everybody's bets.
    bool lucky = false;               ///< Bầu cua: the round has a lucky door.
    std::optional<LuckyDoor> luckySlot;
    int turnCount = 0;  ///< Ba cây gà.
    Money koinGA = 0;   ///< Ba cây gà: the pot.
    Money funds = 0;    ///< Slot: the jackpot.

    void read(const Reader& in);
};

/// What the games keep about a player in the running match.
struct UserProperties {
    std::optional<Money> user_bet;   ///< The whole stake so far.
    bool user_allin = false;         ///< Liêng.
    bool isShowCard = false;         ///< Ba cây.
    Cards showCards;                 ///< Ba cây.
    std::vector<Cards> suites;       ///< Phỏm: the laid melds.
    std::optional<int> suite_count;  ///< Phỏm.
    bool punished_uhhhh = false;     ///< Phỏm.
    bool sap_lang = false;           ///< Mậu binh: won against everybody.
    bool sap_ham = false;            ///< Mậu binh: lost against everybody.
    std::map<int, Money> pot_bet;    ///< Dice tables: the stake on each door that the server names.

    void read(const Reader& in);
};

struct RoomUserRecord {
    UserId id = 0;
    std::string username;
    std::string displayName;
    std::string avatar;
    std::optional<std::string> faceBookId;
    int seatOrder = -1;  ///< Any number: compare it, never index with it.
    bool isReady = false;
    bool owner = false;
    bool isPlayer = false;
    Money koin = 0;
    Money gold = 0;
    int level = 0;
    int allLevel = 0;
    int win = 0;
    int loss = 0;
    int draw = 0;
    std::optional<int> remainCardCount;
    std::optional<UserProperties> properties;
    Cards playedCards;    ///< Phỏm: the discards.
    Cards acquiredCards;  ///< Phỏm: the cards taken.
    Cards lastPlayedCards;
    bool isSubmitSuiteMB = false;  ///< Mậu binh: has handed in the rows.

    void read(const Reader& in);
};

/// A player's part in a settlement. A balance that is absent stays as it was.
struct MatchResultUser {
    UserId id = 0;
    bool isPlayer = false;
    bool owner = false;
    std::optional<int> order;
    Money chipChange = 0;
    std::optional<Money> koin;
    std::optional<Money> gold;
    Cards shownCards;  ///< The cards of the record's `extra`.
    std::optional<UserProperties> properties;

    void read(const Reader& in);
};

using ChipChangeRecord = MatchResultUser;

/// One player's row in a Mậu binh comparison.
struct ChiResult {
    UserId userId = 0;
    Cards cards;
    int numOfChiTaken = 0;
    bool binhlung = false;  ///< The arrangement is fouled.
    bool maubinh = false;   ///< A natural win.

    void read(const Reader& in);
};

struct CompareChiRecord {
    int index = 0;  ///< The row, 1 to 3.
    std::vector<ChiResult> users;

    void read(const Reader& in);
    bool isValid() const;
};

/// The opened bowl of a dice table.
struct DiceThrow {
    std::vector<int> faces;  ///< Bầu cua: three doors, or none.
    std::vector<int> face;   ///< Xóc đĩa: four discs, each 0 or 1, or none.
    int mainPot = 0;         ///< Xóc đĩa: the winning main door, 1 or 2; 0 for none.
    int smallPot = 0;        ///< Xóc đĩa: the winning small door, 3 to 6; 0 for none.

    void read(const Reader& in);
    bool isValid() const;
};

/// The whole state of the player's room.
struct RoomInfo {
    std::vector<RoomUserRecord> users;  ///< Empty when the player is in no room.
    std::optional<RoomRecord> room;
    std::optional<Cards> cards;                 ///< The player's own.
    std::optional<std::int64_t> turnStartTime;  ///< Milliseconds since the epoch.
    std::optional<UserId> currTurnUser;
    std::optional<UserId> lastTurnUser;
    bool isNewTurn = false;
    bool keyTurn = false;
    std::vector<CompareChiRecord> compareChi;
    std::vector<DiceThrow> history;  ///< Oldest first.

    void read(const Reader& in);
};

}  // namespace vemora::net
