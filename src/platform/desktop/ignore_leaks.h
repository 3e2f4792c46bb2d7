#pragma once

// Each compiler has its own way to tell of AddressSanitizer.
#if defined(__SANITIZE_ADDRESS__)
#define VEMORA_CHECKS_LEAKS
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VEMORA_CHECKS_LEAKS
#endif
#endif

#ifdef VEMORA_CHECKS_LEAKS
#include <sanitizer/lsan_interface.h>
#endif

namespace vemora {

/// While one lives, LeakSanitizer overlooks what this thread allocates. Only for calls into libraries that leak.
#ifdef VEMORA_CHECKS_LEAKS
using IgnoreLeaks = __lsan::ScopedDisabler;
#else
struct IgnoreLeaks {};
#endif

}  // namespace vemora
