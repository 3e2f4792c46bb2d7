/*
 * Lists the slot machines and keeps their jackpots in the server's state, under one shelf and
 * keyed by machine id as text. Reading falls back to the starting amount, and writing also tells
 * the slot zone.
 */
#include "server/lobby/slot_machines.h"

#include "server/core/server.h"
#include "server/lobby/lobby.h"

namespace vemora::server {
namespace {

constexpr const char* shelf = "jackpots";

const Zone& slotZone() {
    // Dereferenced unchecked: the zone table must keep an entry named "SLOT".
    return *findZone("SLOT");
}

}  // namespace

SlotMachines::SlotMachines(Server& server) : Module(server) {
    on(RequestCode::GET_ROOMS, &SlotMachines::list);
}

// Needs an exact match; null for any other bet.
const SlotMachine* SlotMachines::withBet(Money bet) {
    for (const SlotMachine& machine : all) {
        if (machine.bet == bet) return &machine;
    }
    return nullptr;
}

Money SlotMachines::jackpot(const SlotMachine& machine) const {
    // Until an amount is stored, the machine with bet 100 shows 100 * 5000 = 500000.
    return server_.state[shelf][std::to_string(machine.id)].toInteger().value_or(machine.lowestJackpot());
}

void SlotMachines::setJackpot(const SlotMachine& machine, Money funds) {
    // Stored first, so whoever asks again on the notification reads the new amount.
    server_.state[shelf].set(std::to_string(machine.id), funds);
    server_.module<Lobby>().notifyZone(slotZone(), NotifyCode::ACTIONS_IN_LOBBY,
                                       Value::object({{"roomId", machine.id}, {"jackpot", funds}}));
}

Answer SlotMachines::list(const Request& request) const {
    if (request.number("lobbyId") != slotZone().id) return ResultCode::BAD_REQUEST;
    Value rooms = Value::array();
    for (const SlotMachine& machine : all) {
        rooms.push(Value::object({{"id", machine.id}, {"bet", machine.bet}, {"funds", jackpot(machine)}}));
    }
    return Value::object({{"rooms", rooms.dump()}});
}

}  // namespace vemora::server
