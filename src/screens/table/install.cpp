#include "screens/install.h"

namespace vemora::table {

void install(App&) {}

}  // namespace vemora::table
