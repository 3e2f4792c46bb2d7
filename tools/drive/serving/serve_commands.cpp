/*
 * Reads commands line by line, runs each and writes its answer before reading the next. Whatever a
 * command left in the log is drained before its answer goes out, so errors are reported with the
 * command that caused them.
 */
#include "drive/serving/serve_commands.h"

#include <iostream>
#include <utility>

#include "app/app.h"
#include "app/config.h"
#include "drive/commands.h"
#include "drive/driver.h"
#include "engine/engine.h"
#include "net/velt_client.h"
#include "platform/headless/headless_platform.h"

namespace vemora {

void serveCommands(App& app, Driver& driver, HeadlessPlatform& system, std::istream& in, std::ostream& out,
                   std::ostream& err) {
    RecordingLog& log = system.log;
    for (std::string line; !app.engine.isExiting() && std::getline(in, line);) {
        if (line.ends_with('\r')) line.pop_back();
        Value answer = runCommand(driver, line);
        // Only an answer that carries this count is changed; the driver cannot see the client's
        // own listeners.
        if (const auto listeners = answer["listeners"].toInteger()) {
            answer.set("listeners", *listeners + app.client.listenerCount());
        }
        if (!log.errors.empty()) answer.set("errors", log.takeErrors());
        // The exchange empties the list even when nothing is printed.
        for (const auto& message : std::exchange(log.messages, {})) {
            if (app.client_config.isLog) err << message << '\n';
        }
        // Nobody here reads what was played, which would otherwise grow with every sound of a long run.
        system.audio.played.clear();
        // The flush matters: a script waits for this answer before it sends more.
        out << answer.dump() << std::endl;
        if (line == "quit") break;
    }
    app.engine.handle(SystemEvent::applicationExit);
}

}  // namespace vemora
