#include "screens/install.h"

namespace vemora::minigames {

void install(App&) {}

}  // namespace vemora::minigames
