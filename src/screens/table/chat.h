#pragma once

namespace vemora::table {

class Table;

/// Adds the room's chat panel to the table, and shows what is said both there and at the speaker's seat.
void initChatScreen(Table& ingame);

}  // namespace vemora::table
