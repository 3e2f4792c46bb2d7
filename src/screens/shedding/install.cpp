/*
 * Registers the table classes of the shedding games with the app's table plugins, each under the
 * key of its game.
 */
#include "screens/install.h"

#include "screens/shedding/phom/phom.h"
#include "screens/shedding/sam.h"
#include "screens/shedding/tien_len.h"

namespace vemora::shedding {

void install(App& app) {
    auto& plugins = app.state<table::Plugins>();
    plugins.add<TienLen>(GameKey::TLMNDL);
    plugins.add<PlainTienLen>(GameKey::TLMN);
    plugins.add<Sam>(GameKey::SAM);
    plugins.add<Phom>(GameKey::PHOM);
}

}  // namespace vemora::shedding
