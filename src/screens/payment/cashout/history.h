#pragma once

#include <vector>

#include "engine/group.h"
#include "net/payment.h"

namespace vemora {
class App;
}

namespace vemora::payment {

/// Replaces what the page holds with the table of earlier redemptions, or with the word that there are none.
void showHistory(Group& page, App& app, const Box& panel, const std::vector<net::CashoutRecord>& records);

}  // namespace vemora::payment
