#pragma once

#include "server/core/server.h"
#include "server/transport/in_process_http.h"
#include "server/transport/in_process_network.h"

namespace vemora::server {

/// The server for tests: hand `network` and `http` to any number of clients, and call tick() as the clock moves.
class InProcessServer : public Server {
public:
    static constexpr const char* defaultPassword = "secret123";

    /// `saved` is what save() gave, for a server that starts again.
    explicit InProcessServer(const Clock& clock, std::uint64_t seed = 1, Value saved = {});

    /// A registered account with the usual balances; its fields may be changed freely.
    Account& makeAccount(const std::string& username, const std::string& password = defaultPassword);

    InProcessNetwork network{*this};
    InProcessHttp http{*this};
};

}  // namespace vemora::server
