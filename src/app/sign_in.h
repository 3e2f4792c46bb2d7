#pragma once

namespace vemora {

namespace net {
struct DeviceInfo;
struct UserRecord;
}  // namespace net

class App;
struct Player;

/// What every login and a registration say about this client.
net::DeviceInfo describeClient(const App& app);

/// Takes over the record of a successful login.
void fillPlayer(Player& player, const net::UserRecord& record);

}  // namespace vemora
