#include "screens/install.h"

namespace vemora::rewards {

void install(App&) {}

}  // namespace vemora::rewards
