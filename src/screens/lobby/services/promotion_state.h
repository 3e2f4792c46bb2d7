#pragma once

namespace vemora {
class Clock;
struct Promotions;
namespace net {
struct PromotionConfigRecord;
}
}  // namespace vemora

namespace vemora::lobby {

/// Works out which top-up promotions run now, and keeps the daily reward tables.
void applyPromotionConfiguration(Promotions& state, const net::PromotionConfigRecord& record, const Clock& clock);

}  // namespace vemora::lobby
