#pragma once

#include "net/wire/codes.h"
#include "screens/account/form_overlay.h"

namespace vemora::account {

/// Sends a free text of one of four kinds to the operators.
class FeedbackOverlay : public FormOverlay {
public:
    explicit FeedbackOverlay(App& app);

    void create() override;

private:
    void addTextBox();
    void addKinds();
    void submit();

    Weak<kavo_textfield> text_;
    net::FeedbackType kind_ = net::FeedbackType::OTHER;
};

}  // namespace vemora::account
