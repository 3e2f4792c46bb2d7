#pragma once

#include "base/value.h"

namespace vemora {
class Random;
}

namespace vemora::soak {

/// `value` with one field, at any depth and inside JSON text too, missing, mistyped, huge, negative or out of range.
Value mutated(const Value& value, Random& random);

}  // namespace vemora::soak
