#include "screens/install.h"

namespace vemora::dice {

void install(App&) {}

}  // namespace vemora::dice
