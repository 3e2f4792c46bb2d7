/*
 * Plays a slot machine of three rows and five reels. A spin checks the chosen lines and the price,
 * draws all fifteen symbols, lets Outcome add up what each line is worth and, unless it is a
 * trial, settles it: free spins, gold, jackpot and log. Symbols, lines and payouts come from the
 * pay table. The jackpot is read before settling, because settling changes it, and free spins are
 * kept in the account, separately for each machine.
 */
#include <algorithm>

#include "server/core/pay_tables.h"
#include "server/lobby/slot_machines.h"
#include "server/machines/machines.h"
#include "server/machines/spins.h"
#include "server/rooms/room.h"
#include "server/rooms/rooms.h"

namespace vemora::server {
namespace {

constexpr int rows = 3;
constexpr int reels = 5;
constexpr int fewestAlike = 3;

enum class HistoryCode { lost = 0, wonJackpot = 1, freeSpin = 2, won = 3 };

const Value& table() {
    return payTables()["slot"];
}

/// Nothing unless the list holds at least one line, only existing ones and none twice.
std::optional<std::vector<int>> linesFrom(const Value& list) {
    std::vector<int> lines;
    for (const Value& item : list.items()) {
        // Anything that does not read as an integer becomes 0 and is refused with the numbers
        // below 1.
        const auto line = item.toInteger().value_or(0);
        if (line < 1 || line > std::ssize(table()["lines"].items()) || std::ranges::count(lines, line) > 0)
            return std::nullopt;
        lines.push_back(static_cast<int>(line));
    }
    if (lines.empty()) return std::nullopt;
    return lines;
}

/// What the symbols on the reels are worth.
struct Outcome {
    std::vector<int> cells;  ///< The symbols, row by row.
    Value payLines = Value::array();
    Money stakesWon = 0;
    std::int64_t freeSpins = 0;
    bool isWinJackpot = false;

    // Groups the line's five cells by symbol, so alike symbols count wherever they stand on the
    // line, not just from the left.
    void addLine(int line) {
        std::map<int, std::vector<int>> cellsOfSymbol;
        for (int reel = 0; const Value& row : table()["lines"].at(line - 1).items()) {
            // The table gives a row for each reel: row 1 on reel 2 is cell 1 * 5 + 2 = 7. The reel
            // moves on here, so the next row belongs to the next reel.
            const int cell = static_cast<int>(*row.toInteger()) * reels + reel++;
            cellsOfSymbol[cells[cell]].push_back(cell);
        }
        for (const auto& [number, matched] : cellsOfSymbol) {
            if (matched.size() < fewestAlike) continue;
            // Symbols are numbered from 1, and the payouts start at three alike: a symbol found
            // four times reads entry 1 of its lists.
            const Value& symbol = table()["symbols"].at(number - 1);
            stakesWon += symbol["pays"].at(matched.size() - fewestAlike).toInteger().value_or(0);
            freeSpins += symbol["freeSpins"].at(matched.size() - fewestAlike).toInteger().value_or(0);
            // A flag, not a sum: the jackpot is paid once even when two lines win it.
            if (matched.size() == reels && symbol.contains("jackpot")) isWinJackpot = true;
            payLines.push(Value::object({{"line", line}, {"matched", matched}}));
        }
    }

    Value faces() const {
        Value faces = Value::array();
        for (auto row = cells.begin(); row != cells.end(); row += reels) faces.push(std::vector(row, row + reels));
        return faces;
    }
};

/// One player at one machine. A trial spin shows what would have been won, and changes nothing.
class SlotGame : public Game {
public:
    explicit SlotGame(Room& room)
        : Game(room),
          machines_(room.server.module<SlotMachines>()),
          machine_(*SlotMachines::withBet(room.bet)),
          log_(room.server, std::to_string(machine_.id)),
          freeSpinShelf_("freeSpins." + std::to_string(machine_.id)) {}

    void start() override {}

    Answer move(Seat& seat, RoomAction action, const Value& payload) override {
        switch (action) {
            case RoomAction::START_MATCH: return spin(seat, payload);
            case RoomAction::GET_USER_HISTORY: return Value::object({{"slotHistory", log_.spinsOf(seat.account)}});
            case RoomAction::GET_JACKPOT_HISTORY: return Value::object({{"slotHistory", log_.jackpots()}});
            default: return ResultCode::BAD_REQUEST;
        }
    }

    void describeRoom(Value& room) const override { room.set("id", machine_.id).set("funds", jackpot()); }
    void describeJoin(const Seat& newcomer, Value& answer) const override {
        answer.set("freeSpin", freeSpinsOf(newcomer));
    }

private:
    Money jackpot() const { return machines_.jackpot(machine_); }
    std::int64_t freeSpinsOf(const Seat& seat) const {
        return seat.account.stored(freeSpinShelf_).toInteger().value_or(0);
    }

    Answer spin(Seat& seat, const Value& request) {
        const auto lines = linesFrom(request["line"]);
        if (!lines) return ResultCode::BAD_REQUEST;
        const bool isTrial = numberOf(request, "deal") == 0;
        const Money stake = machine_.bet * std::ssize(*lines);
        // A trial costs nothing and uses up no free spin.
        const Money cost = isTrial || freeSpinsOf(seat) > 0 ? 0 : stake;
        if (seat.account.gold < cost) return ResultCode::INVALID_CHIP;

        Outcome outcome{drawByWeight(room_.server.dealer, "slot", table()["symbols"], rows * reels)};
        for (const int line : *lines) outcome.addLine(line);
        // Line wins are multiples of the bet on one line, not of the whole stake. The jackpot must
        // be read here, before settle puts it back to its lowest.
        const Money win = outcome.stakesWon * machine_.bet + (outcome.isWinJackpot ? jackpot() : 0);
        if (!isTrial) settle(seat, outcome, cost, win);

        const Value result = Value::object({{"slots", Value::object({{"faces", outcome.faces()}})},
                                            {"payLines", outcome.payLines},
                                            {"winChips", win},
                                            {"betChips", stake},
                                            {"freeSpins", freeSpinsOf(seat)},
                                            {"isWinJackpot", outcome.isWinJackpot}});
        return Value::object({{"chips", seat.account.gold}, {"jackpot", jackpot()}, {"result", result}});
    }

    void settle(Seat& seat, const Outcome& outcome, Money cost, Money win) {
        // Trials do not come here and at least one line is chosen, so at a positive bet a cost of
        // 0 means that a free spin is being used.
        const bool isFree = cost == 0;
        seat.account.state[freeSpinShelf_] = freeSpinsOf(seat) - (isFree ? 1 : 0) + outcome.freeSpins;
        seat.play.gain = room_.server.credit(seat.account, ChipType::gold, win - cost);
        room_.endRound(seat);
        // A free spin has a cost of 0 and so feeds nothing into the jackpot.
        machines_.setJackpot(machine_,
                             outcome.isWinJackpot ? machine_.lowestJackpot() : jackpot() + jackpotShare(cost));

        using enum HistoryCode;
        // The order decides when several hold: a free spin that wins chips is logged as freeSpin,
        // and one that hits the jackpot as wonJackpot.
        const HistoryCode code = outcome.isWinJackpot ? wonJackpot : isFree ? freeSpin : win > 0 ? won : lost;
        log_.addSpin(seat.account, Value::object({{"bet", machine_.bet}, {"sub", cost}, {"add", win}, {"code", code}}));
        if (outcome.isWinJackpot) log_.addJackpot(seat.account, machine_.bet, win);
    }

    SlotMachines& machines_;
    const SlotMachine& machine_;
    SpinLog log_;
    std::string freeSpinShelf_;
};

}  // namespace

void addSlotGame(Server& server) {
    server.module<Rooms>().addGame<SlotGame>(net::GameKey::SLOT);
}

}  // namespace vemora::server
