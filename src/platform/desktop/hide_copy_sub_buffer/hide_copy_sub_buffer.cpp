// Loaded first into the client, hides GLX_MESA_copy_sub_buffer from it, so that the window can be checked on a GLX
// driver that cannot show a part of the back buffer alone:
//   LD_PRELOAD=build/release/bin/libvemora-hide-copy-sub-buffer.so build/release/bin/vemora
// It stands in only for the lookups that go through the dynamic linker's global scope; SDL's own go to the library.

#include <dlfcn.h>

#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view hidden = "GLX_MESA_copy_sub_buffer";

template <typename Function>
Function next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

std::string without(std::string_view extensions) {
    std::string kept;
    while (!extensions.empty()) {
        const std::size_t end = std::min(extensions.find(' '), extensions.size());
        const std::string_view name = extensions.substr(0, end);
        if (!name.empty() && name != hidden) kept.append(name).append(" ");
        extensions.remove_prefix(std::min(end + 1, extensions.size()));
    }
    return kept;
}

using GetProcAddress = void (*(*)(const unsigned char*))();

void (*lookUp(const char* function, const unsigned char* name))() {
    if (std::string_view(reinterpret_cast<const char*>(name)) == "glXCopySubBufferMESA") return nullptr;
    const auto real = next<GetProcAddress>(function);
    return real ? real(name) : nullptr;
}

}  // namespace

extern "C" {

const char* glXQueryExtensionsString(void* display, int screen) {
    using Query = const char* (*)(void*, int);
    const auto real = next<Query>("glXQueryExtensionsString");
    const char* extensions = real ? real(display, screen) : nullptr;
    if (!extensions) return nullptr;
    thread_local std::string kept;
    kept = without(extensions);
    return kept.c_str();
}

void (*glXGetProcAddressARB(const unsigned char* name))() {
    return lookUp("glXGetProcAddressARB", name);
}

void (*glXGetProcAddress(const unsigned char* name))() {
    return lookUp("glXGetProcAddress", name);
}

// For a program that calls it all the same: it shows nothing, so that the check sees the stale window.
void glXCopySubBufferMESA(void*, unsigned long, int, int, int, int) {}

}  // extern "C"
