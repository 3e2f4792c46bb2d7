#include "screens/install.h"

#include "engine/scenes.h"
#include "screens/slot/slot_scene.h"

namespace vemora::slot {

void install(App& app) {
    app.scenes.add<SlotScene>(routes::ingame2, app);
}

}  // namespace vemora::slot
