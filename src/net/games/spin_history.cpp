/*
 * Reads the rows of the history lists; one row layout serves several games, so sub and code are
 * optional to tell absent from zero.
 */
#include "net/games/spin_history.h"

#include "net/reader.h"

namespace vemora::net {

void SpinHistoryEntry::read(const Reader& in) {
    in("id", id);
    in("time", time);
    in("bet", bet);
    in("sub", sub);
    in("add", add);
    in("code", code);
    in("gold", gold);
    in("koin", koin);
}

void JackpotEntry::read(const Reader& in) {
    in("displayName", displayName);
    in("time", time);
    in("bet", bet);
    in("win", win);
}

}  // namespace vemora::net
