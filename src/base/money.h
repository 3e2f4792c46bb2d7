#pragma once

#include <cstdint>

namespace vemora {

using Money = std::int64_t;

/// Amounts from outside are clamped to plus or minus this, so that sums and small multiples cannot overflow.
inline constexpr Money maxMoney = 1'000'000'000'000'000;

/// The two currencies: chips (`koin`) and the premium currency (`gold`).
enum class ChipType { koin = 0, gold = 1 };

}  // namespace vemora
