/*
 * Starts the real server as a child process and takes a VeltClient through registering, logging
 * in, losing its connection and signing out. ServerProcess reads the ports from the first line
 * that the server prints, and its destructor ends the process and checks the exit. The test drives
 * the client by polling, and its listeners store the latest result code for nextResult to return.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "base/clock.h"
#include "net/account.h"
#include "net/session.h"
#include "net/velt_client.h"
#include "platform/desktop/desktop_files.h"
#include "platform/desktop/services/curl_http.h"
#include "platform/desktop/services/tcp_network.h"
#include "platform/headless/recorders.h"

namespace vemora::net {
namespace {

/// The real vemora-server, which lies beside this program.
class ServerProcess {
public:
    ServerProcess(const std::filesystem::path& state, int wantedPort) {
        std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("vemora-server");
        // These strings own the text that arguments points into, so they must live until
        // posix_spawn returns.
        std::string options[] = {fmt::format("--port={}", wantedPort), "--http-port=0", "--state=" + state.string()};
        char* arguments[] = {program.data(), options[0].data(), options[1].data(), options[2].data(), nullptr};

        int output[2] = {};
        EXPECT_EQ(pipe(output), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        EXPECT_EQ(posix_spawn(&id_, program.c_str(), &actions, nullptr, arguments, environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        // The parent gives up its writing end, so that a server which dies before printing gives
        // end of file here instead of blocking the read forever.
        close(output[1]);

        FILE* lines = fdopen(output[0], "r");
        // Blocks until the server reports that it is ready, so a constructed ServerProcess can be
        // connected to at once.
        EXPECT_EQ(std::fscanf(lines, "vemora-server ready: port %hu http-port %hu", &port, &httpPort), 2);
        std::fclose(lines);
    }

    ~ServerProcess() {
        // With an id of 0, kill would signal the whole process group of the test itself.
        if (id_ <= 0) return;
        kill(id_, SIGTERM);
        int status = -1;
        waitpid(id_, &status, 0);
        // Zero means a normal exit with code 0. Death by the signal would give another status, so
        // the server has to handle SIGTERM.
        EXPECT_EQ(status, 0) << "the server did not end cleanly";
    }

    std::uint16_t port = 0;
    std::uint16_t httpPort = 0;

private:
    pid_t id_ = 0;
};

TEST(ServerProgram, TheClientRegistersLogsInIsCutOffRecoversAndSignsOut) {
    const TemporaryFolder folder;
    const std::filesystem::path state = folder.path() / "server.json";
    // Held in an optional for the restart: emplace destroys the old process, waiting for its exit,
    // before it starts the new one on the same port and state file.
    std::optional<ServerProcess> server(std::in_place, state, 0);
    const std::uint16_t port = server->port;
    ASSERT_NE(port, 0);

    TcpNetwork network;
    CurlHttp http;
    SystemClock clock;
    RecordingLog log;
    VeltClient client({.velt_port = port, .httpRequest = fmt::format("http://127.0.0.1:{}/api/", server->httpPort)},
                      network, http, clock, log);

    std::optional<ResultCode> result;
    // Takes whatever else a listener is given, so one function serves events with different
    // arguments.
    const auto note = [&](ResultCode code, const auto&...) { result = code; };
    Scope listeners;
    listeners += client.addRequestListener(onRegisterDone, note);
    listeners += client.addRequestListener(onLoginDone, note);
    const auto nextResult = [&] {
        // Without the reset the result of the previous request would be returned. On a timeout the
        // optional stays empty and equals no code.
        result.reset();
        for (const auto patience = clock.epochSeconds() + 120; !result && clock.epochSeconds() < patience;) {
            http.poll();
            client.Loop();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return result;
    };

    const DeviceInfo device{.clientVersion = "1.2.0", .deviceId = "desk"};
    // The password has accents, spaces and an ampersand, so it matches at login only if it
    // survives encoding on the way.
    client.registerAccount("linh", "mật khẩu & 1", "nil", device);
    ASSERT_EQ(nextResult(), ResultCode::SUCCESS);
    client.loginWithUserAndPassword("linh", "wrong", device);
    ASSERT_EQ(nextResult(), ResultCode::AUTH_ERROR);
    client.loginWithUserAndPassword("linh", "mật khẩu & 1", device);
    ASSERT_EQ(nextResult(), ResultCode::SUCCESS);

    // The cut is a restart, so the account has to come back from the state file.
    server.emplace(state, port);
    // The client is not polled between the restart and this exchange of listeners, so the
    // reconnection cannot be reported unheard. With the login listener gone, a login cannot pass
    // for it.
    listeners.clear();
    listeners += client.addRequestListener(onReconnectDone, note);
    listeners += client.addRequestListener(onSignOutDone, note);
    ASSERT_EQ(nextResult(), ResultCode::SUCCESS);
    EXPECT_EQ(client.connectionState(), VeltConnectionState::CONNECTED);

    client.signOut();
    EXPECT_EQ(nextResult(), ResultCode::SUCCESS);
    EXPECT_EQ(client.connectionState(), VeltConnectionState::DISCONNECTED);
    EXPECT_TRUE(log.errors.empty());
}

}  // namespace
}  // namespace vemora::net
