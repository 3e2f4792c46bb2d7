#include "screens/install.h"

namespace vemora::shedding {

void install(App&) {}

}  // namespace vemora::shedding
