#include "screens/install.h"

namespace vemora::lobby {

void install(App&) {}

}  // namespace vemora::lobby
