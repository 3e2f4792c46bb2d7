#pragma once

#include "net/room_records.h"

namespace vemora::table {

class Table;

/// Keeps the table true to its room: the whole state on request and after a reconnect, and the notifications between.
void listenToRoom(Table& ingame);

/// A change of her chips writes each balance that its record names into her record, the id checked, and moves the
/// table's currency by the change where the record does not name it. Her seat then shows her record.
void takeOwnChange(Table& ingame, const net::ChipChangeRecord& change);

}  // namespace vemora::table
