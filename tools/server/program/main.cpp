/*
 * Starts the service, runs it until it is told to stop, and saves its state. Game connections,
 * timers and the server itself run on the main thread; HTTP runs on a second thread, which posts
 * each call to the main one and waits for the answer. The state is read first, written once before
 * connections are accepted, then at intervals and at the end.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <asio/post.hpp>
#include <asio/signal_set.hpp>
#include <atomic>
#include <future>
#include <thread>

#include "server/core/server.h"
#include "server/core/state_file.h"
#include "server/program/game_port.h"
#include "server/program/web_port.h"

namespace vemora::server {
namespace {

constexpr std::chrono::milliseconds tickPeriod{20};
constexpr Millis savePeriod = 2000;

struct Arguments {
    std::uint16_t port = 7710;
    std::uint16_t httpPort = 7711;
    std::string state;
    std::uint64_t seed = SystemClock().epochMillis();
};

int fail(std::string_view why) {
    fmt::print(stderr, "vemora-server: {}\n", why);
    return EXIT_FAILURE;
}

/// Runs until SIGINT or SIGTERM. The server is only ever touched on this thread.
void serve(asio::io_context& events, asio::signal_set& signals, WebPort& web, Server& server) {
    // Declared before the thread, so that it outlives it; the thread is joined when this function
    // ends.
    std::atomic<bool> webHasEnded = false;
    const std::jthread webThread([&] {
        web.run([&](const WebCall& call) {
            // Shared with the posted handler, so that the promise still exists until set_value has
            // returned, even if the waiting thread has already moved on.
            const auto reply = std::make_shared<std::promise<WebReply>>();
            std::future<WebReply> answered = reply->get_future();
            // The call may be captured by reference, since its thread waits below until the answer
            // is there.
            asio::post(events, [&, reply] { reply->set_value(server.router.serve(call)); });
            return answered.get();
        });
        webHasEnded = true;
    });

    bool stopping = false;
    signals.async_wait([&](asio::error_code, int) { stopping = true; });
    // Events must run until the web thread has ended, not just until the signal: a call still
    // waiting for its answer would otherwise block the join for good.
    while (!webHasEnded) {
        events.run_for(tickPeriod);
        server.tick();
        if (stopping) web.stop();
    }
}

int run(const Arguments& arguments) {
    StateFile file(arguments.state);
    const std::optional<Value> saved = file.read();
    if (!saved) return fail(fmt::format("{} is not a state file; it is left as it is", arguments.state));

    asio::io_context events;
    asio::signal_set signals(events, SIGINT, SIGTERM);
    asio::ip::tcp::acceptor acceptor(events, {asio::ip::address_v4::loopback(), arguments.port});
    WebPort web(arguments.httpPort);
    if (web.port() < 0) return fail(fmt::format("port {} is not free", arguments.httpPort));

    const SystemClock clock;
    // The address takes the port from web, because the argument may be 0.
    Server server(
        clock, {.seed = arguments.seed, .webAddress = fmt::format("http://127.0.0.1:{}", web.port()), .saved = *saved});
    const auto save = [&] {
        return file.write(server.save()) ? EXIT_SUCCESS : fail("cannot write " + arguments.state);
    };
    if (save() != EXIT_SUCCESS) return EXIT_FAILURE;
    const Subscription saving = server.timers.every(savePeriod, save);

    acceptPlayers(acceptor, server);
    fmt::print("vemora-server ready: port {} http-port {}\n", acceptor.local_endpoint().port(), web.port());
    // Output to a pipe is buffered, so a program waiting for this line might not see it yet.
    std::fflush(stdout);
    serve(events, signals, web, server);
    return save();
}

}  // namespace
}  // namespace vemora::server

int main(int argc, char** argv) {
    vemora::server::Arguments arguments;
    CLI::App options("A stand-in for the game service, on loopback and with play money");
    options.add_option("--port", arguments.port, "The game port; 0 picks a free one")->capture_default_str();
    options.add_option("--http-port", arguments.httpPort, "The HTTP port; 0 picks a free one")->capture_default_str();
    options.add_option("--state", arguments.state, "The file that keeps accounts and balances");
    options.add_option("--seed", arguments.seed, "Makes deals and rolls repeat");
    try {
        options.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        constexpr int badUsage = 2;  // As the client has it, whatever the kind of mistake.
        // Asking for help also arrives as a ParseError, but with exit code 0.
        return options.exit(error) == 0 ? EXIT_SUCCESS : badUsage;
    }

    try {
        return vemora::server::run(arguments);
    } catch (const std::system_error& error) {
        // Binding the game port throws when the port is taken.
        return vemora::server::fail(fmt::format("port {}: {}", arguments.port, error.what()));
    }
}
