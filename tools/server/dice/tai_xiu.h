#pragma once

#include <map>

#include "server/core/module.h"
#include "server/dice/tai_xiu_table.h"

namespace vemora::server {

/// Passes each tài xỉu request to the table of its currency. A table starts its rounds when it is first asked for.
class TaiXiu : public Module {
public:
    explicit TaiXiu(Server& server);

private:
    TaiXiuTable& tableFor(const Request& request);
    void unsubscribe(const Account& account);
    Answer clearBet(const Request& request);

    std::map<ChipType, TaiXiuTable> tables_;
};

}  // namespace vemora::server
