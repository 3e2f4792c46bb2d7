#pragma once

#include <string>

#include "base/money.h"

namespace vemora {

/// 1.234.567
std::string groupThousands(Money value, char separator = '.');

/// From `limit` up in whole thousands: 999.999, 2.500K.
std::string formatValue(Money value, Money limit = 1'000'000);

/// The general form of an amount: as formatValue, but with a limit below a million, millions read 2M.
std::string convert_number(Money value, Money limit = 1'000'000);

/// The compact form of the dice tables: 9,999 then 12,3K, 2,5M and 1B.
std::string format_number(Money value);

}  // namespace vemora
