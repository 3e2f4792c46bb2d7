#include "engine/widgets/switch.h"

#include "engine/shape.h"
#include "engine/touch_size.h"

namespace vemora {

Switch::Switch(Engine& engine, Options options)
    : Group(engine, options.at),
      options_(std::move(options)),
      image_(add<Image>({.picture = {options_.skin}, .size = options_.size})) {
    addHitArea(*this, touchSize(options_.size));
    setOn(options_.isOn);
    onTap([this] { press(); });
}

void Switch::setOn(bool isOn) {
    options_.isOn = isOn;
    image_.setPicture({options_.skin, isOn ? 2 : 1});
}

void Switch::press() {
    if (options_.style == Style::checkbox) {
        setOn(!isOn());
    } else {
        for (Node* sibling : parent()->children()) {
            auto* other = dynamic_cast<Switch*>(sibling);
            if (other && other->options_.style == Style::radio) other->setOn(other == this);
        }
    }
    if (options_.onPress) options_.onPress(isOn());
}

}  // namespace vemora
