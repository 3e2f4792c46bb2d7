/*
 * Builds a server on the caller's clock, seed and saved state, with the token hash cost, and adds
 * accounts to it directly, without a request.
 */
#include "server/in_process_server.h"

namespace vemora::server {

InProcessServer::InProcessServer(const Clock& clock, std::uint64_t seed, Value saved)
    : Server(clock, {.seed = seed, .hashCost = HashCost::token, .saved = std::move(saved)}) {}

Account& InProcessServer::makeAccount(const std::string& username, const std::string& password) {
    // Hashed at the server's own cost, like the one its options name; the username doubles as the
    // display name.
    return accounts.add(
        {.username = username, .displayName = username, .passwordHash = hashPassword(password, options.hashCost)});
}

}  // namespace vemora::server
