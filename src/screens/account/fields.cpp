/*
 * Keeps plain pointers to a form's fields in the order they were added, and treats them as one
 * group.
 */
#include "screens/account/fields.h"

#include <algorithm>

namespace vemora::account {

kavo_textfield& Fields::add(kavo_textfield& field) {
    // Return thus follows the order of the add calls; the last field's onReturn is left as it was.
    if (!fields_.empty()) fields_.back()->onReturn = [&field] { field.input().beginEditing(); };
    fields_.push_back(&field);
    return field;
}

void Fields::cover() {
    for (kavo_textfield* field : fields_) field->setCovered(true);
}

void Fields::uncover() {
    for (kavo_textfield* field : fields_) field->setCovered(false);
}

void Fields::clear() {
    for (kavo_textfield* field : fields_) field->setText("");
}

bool Fields::isAnyEmpty() const {
    return std::ranges::any_of(fields_, [](const kavo_textfield* field) { return field->text().empty(); });
}

}  // namespace vemora::account
