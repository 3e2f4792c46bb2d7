#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/money.h"

namespace vemora::payment {

/// `amount` × `factor`, rounded down. The factor counts as the decimal that it was written as: 100 × 0.29 is 29.
Money scaled(Money amount, double factor);

/// A factor as the decimal that it was written as, with a decimal comma: 0,29 or 1.500,5. A whole one is written as
/// convert_number writes an amount.
std::string factorText(double factor);

/// The share that a transfer at this rate loses, in whole percent, rounded down.
int feePercent(double rate);

/// Nothing unless the text is all digits. A number that is too large to hold gives `maxMoney`.
std::optional<Money> readAmount(std::string_view text);

/// 12.000 Ruvo
std::string goldText(Money amount);
/// 12.000 Xu
std::string chipText(Money amount);

}  // namespace vemora::payment
