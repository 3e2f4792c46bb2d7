/*
 * Gives a test a platform that refuses every connection, and turns the errors left in its log into
 * test failures at the end.
 */
#include "support/test_platform.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/socket.h"

namespace vemora {
namespace {

class RefusedSocket final : public Socket {
public:
    State poll() override { return State::closed; }
    std::size_t send(std::string_view) override { return 0; }
    std::string receive() override { return {}; }
};

class OfflineNetwork final : public Network {
public:
    std::unique_ptr<Socket> connect(const std::string&, std::uint16_t) override {
        return std::make_unique<RefusedSocket>();
    }
};

}  // namespace

// The temporary folder is the first base class, so its path exists before HeadlessPlatform is
// built on it.
TestPlatform::TestPlatform(Size pixels)
    : HeadlessPlatform(pixels, Folders::under(TemporaryFolder::path())), offline_(std::make_unique<OfflineNetwork>()) {}

TestPlatform::~TestPlatform() {
    // The set reports an error that was logged many times only once.
    for (const auto& error : std::set(log.errors.begin(), log.errors.end())) ADD_FAILURE() << "Logged error: " << error;
}

Platform TestPlatform::platform() {
    return with(*offline_, http, clock);
}

}  // namespace vemora
