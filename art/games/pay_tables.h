#pragma once

#include "art/press/catalogue.h"
#include "base/value.h"

namespace vemora::art {

/// One game's section of the pay tables. Throws if the file or the section is missing.
Value payTable(const Catalogue& catalogue, std::string_view game);

/// A number of the pay tables; 0 when absent.
int whole(const Value& number);
/// "500", "5K", "100K".
std::string shortAmount(int amount);

}  // namespace vemora::art
