/*
 * Registers the table as the scene behind the in-game route.
 */
#include "screens/install.h"

#include "engine/scenes.h"
#include "screens/table/table.h"

namespace vemora::table {

void install(App& app) {
    app.scenes.add<Table>(routes::ingame, app);
}

}  // namespace vemora::table
