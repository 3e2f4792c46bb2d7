#pragma once

namespace vemora::table {

class Table;

// Every way out of a table ends in subscribing to its lobby, whose answer opens the table chooser.

/// Leaves, or takes back a leave that waits for the end of the match.
void backTouch(Table& ingame);
/// Leaves the room as a player or as a watcher; with `autoQuit` set, after time to see the result.
void quitGame(Table& ingame);
/// For a player who is in no room any more.
void returnToLobby(Table& ingame);

void listenToLeaving(Table& ingame);

}  // namespace vemora::table
