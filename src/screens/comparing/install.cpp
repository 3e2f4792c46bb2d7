/*
 * Registers the four comparing games in the app's table::Plugins state, each under its own game
 * key, by which a plugin class is tied to its game.
 */
#include "screens/install.h"

#include "screens/comparing/ba_cay/ba_cay.h"
#include "screens/comparing/ba_cay/ba_cay_ga.h"
#include "screens/comparing/lieng/lieng.h"
#include "screens/comparing/mau_binh/mau_binh.h"

namespace vemora::comparing {

void install(App& app) {
    auto& plugins = app.state<table::Plugins>();
    plugins.add<BaCay>(net::GameKey::BACAY);
    plugins.add<BaCayGa>(net::GameKey::BACAY_GA);
    plugins.add<Lieng>(net::GameKey::LIENG);
    plugins.add<MauBinh>(net::GameKey::MAUBINH);
}

}  // namespace vemora::comparing
