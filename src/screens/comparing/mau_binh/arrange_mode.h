#pragma once

#include <functional>

#include "kit/kavo_button.h"
#include "rules/mau_binh.h"

namespace vemora::comparing {

/// The dimmed screen on which the rows are arranged, with its two buttons and the verdict on the rows.
class ArrangeMode : public Group {
public:
    struct Options {
        std::function<void()> onSubmit;
        std::function<void()> onSwapChi;
    };

    ArrangeMode(App& app, Options options);

    /// Marks each row with its category, or all of them as fouled.
    void checkCards(rules::Rows rows);
    void hideSubmitButton() { btnXong_->isVisible = false; }

private:
    /// Across the foot of the row of `cards`, counted from the bottom.
    void addMark(int category, std::size_t row, std::size_t cards);

    App& app_;
    Weak<kavo_button> btnXong_;
    Weak<Group> visualGroup_;
};

}  // namespace vemora::comparing
