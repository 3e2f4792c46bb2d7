#include "support/client/test_world.h"

#include "engine/engine.h"
#include "support/client/test_client.h"

namespace vemora {

void TestWorld::runFrame() {
    advanceByFrame(clock, ++frames_);
    server.tick();
    for (TestClient* client : clients_) client->app.engine.step();
    // Work beside the frame takes no game time, so a test sees its result at the next frame.
    for (TestClient* client : clients_) client->system.files.finishWorkBeside();
}

}  // namespace vemora
