#pragma once

#include <vector>

#include "kit/kavo_textfield.h"

namespace vemora::account {

/// The text fields of one form, which must live as long as this does.
class Fields {
public:
    /// The return key of the field added before moves on to this one.
    kavo_textfield& add(kavo_textfield& field);

    /// Hidden fields keep their frames and their texts, but show no text and no clear button, and take no typing.
    void hide();
    void show();
    void clear();
    bool isAnyEmpty() const;

private:
    std::vector<kavo_textfield*> fields_;
};

}  // namespace vemora::account
