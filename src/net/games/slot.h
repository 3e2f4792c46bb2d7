#pragma once

#include "net/games/spin_history.h"
#include "net/wire/game_codes.h"

namespace vemora::net::slot {

struct WonLine {
    int line = 0;              ///< 1 to 20.
    std::vector<int> matched;  ///< Cells, each 5 × row + column from 0 to 14.

    void read(const Reader& in);
    bool isValid() const;
};

struct SlotSpinResult {
    std::optional<Money> chips;  ///< The balance after the spin.
    std::optional<Money> jackpot;
    std::vector<std::vector<int>> faces;  ///< Three rows from the top, of five symbols from 1 to 7.
    std::vector<WonLine> payLines;
    Money winChips = 0;
    Money betChips = 0;
    int freeSpins = 0;
    bool isWinJackpot = false;

    void read(const Reader& in);
    bool isValid() const;
};

struct SlotAnswer {
    std::optional<SlotSpinResult> spin;  ///< START_MATCH; absent, even on SUCCESS, when the reels cannot show it.
    std::vector<SpinHistoryEntry> userHistory;  ///< GET_USER_HISTORY.
    std::vector<JackpotEntry> jackpotHistory;   ///< GET_JACKPOT_HISTORY.

    void read(const Reader& in);
};

extern const RequestListener<ResultCode, RoomAction, SlotAnswer> onUpdatePeersDone;

}  // namespace vemora::net::slot
