#pragma once

#include <iosfwd>

namespace vemora {

class App;
class Driver;
struct HeadlessPlatform;

/// Answers each line of `in` on a line of `out` until the input ends, the app exits or "quit" comes, then exits the
/// app. The log's messages go to `err` where the configuration asks for a log. Neither they nor the record of the
/// sounds played outlive the command in which they came.
void serveCommands(App& app, Driver& driver, HeadlessPlatform& system, std::istream& in, std::ostream& out,
                   std::ostream& err);

}  // namespace vemora
