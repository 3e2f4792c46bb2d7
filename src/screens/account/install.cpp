#include "screens/install.h"

namespace vemora::account {

void install(App&) {}

}  // namespace vemora::account
