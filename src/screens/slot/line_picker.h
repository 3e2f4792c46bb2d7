#pragma once

#include <array>
#include <functional>

#include "screens/shared/machine_popup.h"
#include "screens/slot/pay_lines.h"

namespace vemora::slot {

/// The popup in which the player chooses the lines to bet on. Every tap counts at once.
class LinePicker : public MachinePopup {
public:
    LinePicker(App& app, Lines selected, std::function<void(const Lines&)> onChange);

private:
    void addGroupButtons(App& app);
    void addLineButton(App& app, int line);
    void toggle(int line);
    void select(Lines lines);
    void showMarks();

    Lines selected_;
    std::function<void(const Lines&)> onChange_;
    std::array<Image*, lineCount> selectLineBG_{};
};

}  // namespace vemora::slot
