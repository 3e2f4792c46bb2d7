/*
 * Binds the listener for a player's statistics, reads the rows and their badges, writes them back
 * to a Value and sorts them. read and toValue use the same field names, so a renamed field has to
 * change in both.
 */
#include "net/statistics.h"

#include "net/catalogue.h"

namespace vemora::net {

using namespace catalogue;

constinit decltype(onGetUserStatDone) onGetUserStatDone =
    on(RequestCode::GET_USER_STAT, result, field("data"), fieldBeside("data", "userid"));

void BadgeRecord::read(const Reader& in) {
    in("actual", actual);
    in("type", type);
}

void UserStatRow::read(const Reader& in) {
    in("zoneId", zoneId);
    in("zoneDesc", zoneDesc);
    in("win", win);
    in("loss", loss);
    in("level", level);
    in("archs", archs);
}

Value BadgeRecord::toValue() const {
    return Value::object({{"actual", actual}, {"type", type}});
}

// The net:: is needed: inside the class, plain toValue finds the member, which hides the free
// function. Absent archs are written as a default Value, not as an empty list.
Value UserStatRow::toValue() const {
    return Value::object({{"zoneId", zoneId},
                          {"zoneDesc", zoneDesc},
                          {"win", win},
                          {"loss", loss},
                          {"level", level},
                          {"archs", archs ? net::toValue(*archs) : Value()}});
}

// Pairs compare level first, so (5, 2) goes before (4, 90). Rows equal in both keep their order,
// as the sort is stable.
void sortStatistics(std::vector<UserStatRow>& rows) {
    std::ranges::stable_sort(rows, std::greater{},
                             [](const UserStatRow& row) { return std::pair(row.level, row.win); });
}

}  // namespace vemora::net
