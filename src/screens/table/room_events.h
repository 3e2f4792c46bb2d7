#pragma once

namespace vemora::table {

class Table;

/// Keeps the table true to its room: the whole state on request and after a reconnect, and the notifications between.
void listenToRoom(Table& ingame);

}  // namespace vemora::table
