/*
 * Holds the constant table of zones and answers lookups by id or name, and works out a zone's
 * stakes. Lookups return pointers into the table, which stay valid for the whole run, so zones can
 * be remembered and compared by address.
 */
#include "server/lobby/zones.h"

#include <algorithm>

#include "server/lobby/slot_machines.h"

namespace vemora::server {
namespace {

using enum AchievementType;
using enum Category;

/// Above nine, the client draws only the player's own seat.
constexpr int crowd = 50;

// The values follow the order of Zone's fields, and those left out take its defaults. The row with
// id 7 thus has 4 seats, needs 20 stakes and is hot, while the casino and slot rows keep DRAW as
// their feat.
constexpr Zone allZones[] = {
    {6, "TLMN", "Tiến lên nhất nhì", Card, 4, 10, PUNISH_CARD_2},
    {7, "TLMNDL", "Tiến lên", Card, 4, 20, PUNISH_CARD_2, true},
    {9, "PHOM", "Phỏm", Card, 4, 10, UH_TRON},
    {11, "BACAY", "Ba cây", Card, 9, 10, TAKE_OWNER},
    {13, "MAUBINH", "Mậu binh", Card, 4, 20, SAP_LANG},
    {15, "LIENG", "Liêng", Card, 9, 10, WIN_LIENG},
    {16, "SAM", "Sâm", Card, 4, 20, SAM_RESPONSIBILITY},
    {17, "BACAY_GA", "Ba cây gà", Card, 9, 10, TAKE_GA},
    {19, "XOCDIA", "Xóc đĩa", Casino, crowd, 1},
    {20, "BAUCUA", "Bầu cua", Casino, crowd, 1},
    {21, "SLOT", "Slot", Slot, 1, 1},
    {25, "TLMNDL_SOLO", "Tiến lên solo", Card, 2, 20, TO_WHITE},
    {26, "PHOM_SOLO", "Phỏm solo", Card, 2, 10, UH_KKK},
    {27, "SAM_SOLO", "Sâm solo", Card, 2, 20, SAM_RESPONSIBILITY},
};

// `field` is a pointer to a member, used as the projection of the search. Null if nothing matches.
const Zone* findBy(auto field, auto wanted) {
    const auto found = std::ranges::find(allZones, wanted, field);
    return found == std::end(allZones) ? nullptr : found;
}

}  // namespace

std::span<const Zone> zones() {
    return allZones;
}

const Zone* findZone(std::int64_t id) {
    return findBy(&Zone::id, id);
}

const Zone* findZone(std::string_view name) {
    return findBy(&Zone::name, name);
}

std::vector<Money> stakesOf(const Zone& zone, ChipType currency) {
    // The same single stake in both currencies.
    if (zone.category == Casino) return {1000};
    if (zone.category == Slot) {
        std::vector<Money> stakes;
        for (const SlotMachine& machine : SlotMachines::all) stakes.push_back(machine.bet);
        // The machines take gold alone, so koin gets an empty list. Lowest first holds as long as
        // SlotMachines::all is in that order.
        return currency == ChipType::gold ? stakes : std::vector<Money>{};
    }
    if (currency == ChipType::gold)
        return {100, 200, 500, 1000, 2000, 5000, 10'000, 20'000, 50'000, 100'000, 200'000, 500'000};
    return {500, 1000, 2000, 5000, 10'000, 20'000, 50'000, 100'000, 200'000, 500'000, 1'000'000, 2'000'000};
}

}  // namespace vemora::server
