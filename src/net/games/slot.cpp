/*
 * Decodes a slot machine's answer into a spin or a history list, and checks that the spin fits the
 * grid of three rows by five columns. The spin reads the balance and jackpot from the top of the
 * answer and the rest from "result".
 */
#include "net/games/slot.h"

#include "net/catalogue.h"

namespace vemora::net::slot {
namespace {

constexpr int rows = 3;
constexpr int columns = 5;
constexpr int symbolCount = 7;
constexpr int lineCount = 20;

}  // namespace

using namespace catalogue;

constinit decltype(onUpdatePeersDone) onUpdatePeersDone = on(RequestCode::UPDATE_PEERS, result, field("type"), payload);

void WonLine::read(const Reader& in) {
    in("line", line);
    in("matched", matched);
    // Only the cells off the grid go, not the whole line: 3, 15, 7 becomes 3, 7.
    std::erase_if(matched, [](int cell) { return !isWithin(cell, 0, rows * columns - 1); });
}

bool WonLine::isValid() const {
    return isWithin(line, 1, lineCount);
}

void SlotSpinResult::read(const Reader& in) {
    in("chips", chips);
    in("jackpot", jackpot);
    const Reader spin = in["result"];
    spin["slots"]("faces", faces);
    spin("payLines", payLines);
    spin("winChips", winChips);
    spin("betChips", betChips);
    spin("freeSpins", freeSpins);
    spin("isWinJackpot", isWinJackpot);
}

bool SlotSpinResult::isValid() const {
    return faces.size() == rows &&
           std::ranges::all_of(faces, [](const auto& row) { return areWithin(row, columns, 1, symbolCount); });
}

void SlotAnswer::read(const Reader& in) {
    in.whole(spin);
    // SlotAnswer keeps no type, since the listener passes it separately; it is looked up here only
    // to pick the list.
    const auto type = fromValue<RoomAction>(in.value()["type"]);
    if (type == RoomAction::GET_USER_HISTORY) in("slotHistory", userHistory);
    if (type == RoomAction::GET_JACKPOT_HISTORY) in("slotHistory", jackpotHistory);
}

}  // namespace vemora::net::slot
