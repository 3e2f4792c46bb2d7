#pragma once

namespace vemora {

class App;

/// Registers the scenes and services of every area that is part of this build (see cmake/Areas.cmake).
void installScreens(App& app);
/// Whether this build has the login, where every game begins: a build of a few areas may leave it out.
bool buildsTheLogin();

// clang-format off
namespace account   { void install(App& app); }
namespace lobby     { void install(App& app); }
namespace table     { void install(App& app); }
namespace shedding  { void install(App& app); }
namespace comparing { void install(App& app); }
namespace dice      { void install(App& app); }
namespace slot      { void install(App& app); }
namespace minigames { void install(App& app); }
namespace payment   { void install(App& app); }
namespace rewards   { void install(App& app); }
namespace social    { void install(App& app); }
namespace ranking   { void install(App& app); }
// clang-format on

}  // namespace vemora
