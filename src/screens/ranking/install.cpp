#include "screens/install.h"

namespace vemora::ranking {

void install(App&) {}

}  // namespace vemora::ranking
