#pragma once

namespace vemora::server {

class Server;

// The games of pure chance that pay by data/paytables.json.

/// A test fixes the fifteen symbols, row by row, as the roll of "slot".
void addSlotGame(Server& server);
/// A test fixes the hand as the next deal.
void addMiniPoker(Server& server);
/// A test fixes the segments, from 1, as the rolls of "outerWheel" and "innerWheel".
void addLuckyWheel(Server& server);

}  // namespace vemora::server
