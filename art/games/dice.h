#pragma once

#include "art/brush/vocabulary.h"

namespace vemora::art {

/// An ivory die seen from above and a little in front, 62 units wide, with its pips.
void pipDie(Canvas& c, int pips);

}  // namespace vemora::art
