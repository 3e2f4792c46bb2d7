#include "platform/desktop/glx_window.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>
#include <dlfcn.h>

#include <bit>
#include <memory>
#include <string_view>

namespace vemora {
namespace {

using QueryExtensions = const char* (*)(Display* display, int screen);
using CurrentContext = void* (*)();
using CurrentDrawable = XID (*)();
using GetProcAddress = void (*(*)(const unsigned char* name))();
using CopySubBuffer = void (*)(Display* display, XID drawable, int x, int y, int width, int height);

/// The GLX library's own functions: SDL's loader asks EGL where SDL draws through it, and may hand out anything for a
/// glX name. Only the library that SDL loaded for GLX counts, made global so that a library loaded ahead of it may
/// stand in for it, as a check of the window does; where SDL loaded none, there is none.
bool isGlxLoaded() {
    return dlopen("libGL.so.1", RTLD_LAZY | RTLD_NOLOAD | RTLD_GLOBAL) != nullptr;
}

template <typename Function>
Function glxFunction(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

bool hasExtension(std::string_view extensions, std::string_view name) {
    for (std::size_t at = extensions.find(name); at != std::string_view::npos; at = extensions.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        if ((at == 0 || extensions[at - 1] == ' ') && (end == extensions.size() || extensions[end] == ' ')) return true;
    }
    return false;
}

}  // namespace

std::optional<GlxWindow> GlxWindow::of(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 || !isGlxLoaded()) return std::nullopt;
    // SDL may draw an X window through EGL instead, and its software renderer through a context of its own.
    const auto currentContext = glxFunction<CurrentContext>("glXGetCurrentContext");
    const auto currentDrawable = glxFunction<CurrentDrawable>("glXGetCurrentDrawable");
    SDL_GLContext sdls = SDL_GL_GetCurrentContext();
    if (!currentContext || !currentDrawable || !sdls || currentContext() != sdls ||
        currentDrawable() != info.info.x11.window) {
        return std::nullopt;
    }

    GlxWindow glx;
    glx.display_ = info.info.x11.display;
    glx.window_ = info.info.x11.window;
    Display* display = info.info.x11.display;
    const auto queryExtensions = glxFunction<QueryExtensions>("glXQueryExtensionsString");
    const char* extensions = queryExtensions ? queryExtensions(display, DefaultScreen(display)) : nullptr;
    const auto getProcAddress = glxFunction<GetProcAddress>("glXGetProcAddressARB");
    if (extensions && getProcAddress && hasExtension(extensions, "GLX_MESA_copy_sub_buffer")) {
        glx.copySubBuffer_ = reinterpret_cast<GlxWindow::CopySubBuffer>(
            getProcAddress(reinterpret_cast<const unsigned char*>("glXCopySubBufferMESA")));
    }
    return glx;
}

void GlxWindow::showParts(std::span<const Box> areas, Size window) const {
    const auto copy = reinterpret_cast<CopySubBuffer>(copySubBuffer_);
    for (const Box& area : areas) {
        const Box part = area.intersection(Box::at({}, window));
        if (part.isEmpty()) continue;
        // OpenGL counts rows from the bottom.
        copy(static_cast<Display*>(display_), window_, static_cast<int>(part.left),
             static_cast<int>(window.height - part.bottom), static_cast<int>(part.width()),
             static_cast<int>(part.height()));
    }
}

Bitmap GlxWindow::shown(Size window) const {
    auto* display = static_cast<Display*>(display_);
    XSync(display, False);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window_, &attributes) || attributes.map_state != IsViewable) return {};
    const int width = static_cast<int>(window.width), height = static_cast<int>(window.height);
    const auto destroy = [](XImage* image) { XDestroyImage(image); };
    const std::unique_ptr<XImage, decltype(destroy)> image(
        XGetImage(display, window_, 0, 0, width, height, AllPlanes, ZPixmap), destroy);
    if (!image) return {};
    Bitmap bitmap{width, height, std::vector<Rgba>(static_cast<std::size_t>(width) * height)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned long pixel = XGetPixel(image.get(), x, y);
            bitmap.pixels[static_cast<std::size_t>(y) * width + x] = {
                static_cast<std::uint8_t>((pixel & image->red_mask) >> std::countr_zero(image->red_mask)),
                static_cast<std::uint8_t>((pixel & image->green_mask) >> std::countr_zero(image->green_mask)),
                static_cast<std::uint8_t>((pixel & image->blue_mask) >> std::countr_zero(image->blue_mask)), 255};
        }
    }
    return bitmap;
}

}  // namespace vemora
