#pragma once

#include <vector>

namespace vemora::slot {

inline constexpr int lineCount = 20;

/// Line numbers without repeats, in the order in which they were chosen: the server gets them so.
using Lines = std::vector<int>;

/// Every `step`-th line from `first` on.
inline Lines linesFrom(int first, int step = 1) {
    Lines lines;
    for (int line = first; line <= lineCount; line += step) lines.push_back(line);
    return lines;
}

}  // namespace vemora::slot
