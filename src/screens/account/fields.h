#pragma once

#include <vector>

#include "kit/kavo_textfield.h"

namespace vemora::account {

/// The text fields of one form, which must live as long as this does.
class Fields {
public:
    /// The return key of the field added before moves on to this one.
    kavo_textfield& add(kavo_textfield& field);

    /// Under a popup or a wait the fields stay in view as they are, but take no typing and show no clear button.
    void cover();
    void uncover();
    void clear();
    bool isAnyEmpty() const;

private:
    std::vector<kavo_textfield*> fields_;
};

}  // namespace vemora::account
