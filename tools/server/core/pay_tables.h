#pragma once

#include "base/value.h"

namespace vemora::server {

/// data/paytables.json, which the painter reads too, so that pictures and payouts cannot disagree.
const Value& payTables();

}  // namespace vemora::server
