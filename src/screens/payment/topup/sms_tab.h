#pragma once

#include <string_view>
#include <vector>

#include "net/payment.h"
#include "screens/payment/topup/topup_tab.h"

namespace vemora::payment {

/// Top-up by text message: the providers, and the three cheapest offers of the selected one.
class SmsTab : public TopupTab {
public:
    using TopupTab::TopupTab;

    /// The offers come cheapest first. The page is empty until then.
    void buildSmsPage(std::vector<net::SmsTopupItem> offers);

private:
    void buildSmsRows(std::string_view provider);
    /// A slot without an offer shows placeholders and takes no taps.
    void addSlot(double top, const net::SmsTopupItem* offer);
    void compose(const net::SmsTopupItem& offer);

    std::vector<net::SmsTopupItem> offers_;
    Weak<Group> slots_;
};

}  // namespace vemora::payment
