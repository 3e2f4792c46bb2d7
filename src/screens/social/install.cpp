#include "screens/install.h"

namespace vemora::social {

void install(App&) {}

}  // namespace vemora::social
