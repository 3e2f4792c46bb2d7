/*
 * Registers the two dice games as table plugins, each under its own key.
 */
#include "screens/install.h"

#include "screens/dice/bau_cua.h"
#include "screens/dice/xoc_dia.h"

namespace vemora::dice {

void install(App& app) {
    app.state<table::Plugins>().add<BauCua>(net::GameKey::BAUCUA);
    app.state<table::Plugins>().add<XocDia>(net::GameKey::XOCDIA);
}

}  // namespace vemora::dice
