#include "screens/install.h"

namespace vemora::comparing {

void install(App&) {}

}  // namespace vemora::comparing
