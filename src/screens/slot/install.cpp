#include "screens/install.h"

namespace vemora::slot {

void install(App&) {}

}  // namespace vemora::slot
