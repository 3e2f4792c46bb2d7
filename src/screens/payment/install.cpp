#include "screens/install.h"

namespace vemora::payment {

void install(App&) {}

}  // namespace vemora::payment
