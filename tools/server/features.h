#pragma once

namespace vemora::server {

class Server;

/// Adds every module and every game.
void addFeatures(Server& server);

}  // namespace vemora::server
