#pragma once

#include "app/screen.h"
#include "kit/kavo_loading.h"
#include "kit/kavo_textfield.h"
#include "net/wire/codes.h"
#include "screens/shared/money_outcome.h"

namespace vemora::rewards {

/// Redeems a code. The gift itself comes as a money update, which the lobby announces.
class GiftCode : public Screen {
public:
    using Screen::Screen;

    void create() override;
    void hide(Phase phase) override;

private:
    void submitGiftCode();
    void answered(net::ResultCode result);
    void close();
    /// Its answer did not come: the gift may have been paid.
    void tellUnknown();

    Weak<kavo_textfield> code_;
    Loading loading_{*this, app_};
    MoneyAction redeem_{app_, *this, [this] { tellUnknown(); }};
};

}  // namespace vemora::rewards
