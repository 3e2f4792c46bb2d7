#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace vemora {

/// Cuts well-formed UTF-8 into lines: at line breaks, and with a positive `maxWidth` also at blanks, or inside a
/// word that is too long by itself. The lines are views into `text`, without the break or blank that ended them.
std::vector<std::string_view> breakLines(std::string_view text, double maxWidth,
                                         const std::function<double(std::string_view)>& measure);

}  // namespace vemora
