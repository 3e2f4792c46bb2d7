#include "platform/desktop/side_uploads.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <cstring>

#include "platform/desktop/ignore_leaks.h"

namespace vemora {

/// The few calls that the thread makes, as the driver gives them.
struct SideUploads::Gl {
    decltype(&glBindTexture) bindTexture = nullptr;
    decltype(&glGetIntegerv) getIntegerv = nullptr;
    decltype(&glPixelStorei) pixelStorei = nullptr;
    decltype(&glTexImage2D) texImage2D = nullptr;
    decltype(&glGetError) getError = nullptr;
    decltype(&glFinish) finish = nullptr;
    decltype(&glIsTexture) isTexture = nullptr;

    bool load() {
        const auto get = [](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(SDL_GL_GetProcAddress(name));
            return function != nullptr;
        };
        return get(bindTexture, "glBindTexture") && get(getIntegerv, "glGetIntegerv") &&
               get(pixelStorei, "glPixelStorei") && get(texImage2D, "glTexImage2D") && get(getError, "glGetError") &&
               get(finish, "glFinish") && get(isTexture, "glIsTexture");
    }
};

std::unique_ptr<SideUploads> SideUploads::start(SDL_Window* window, SDL_Renderer* renderer) {
    [[maybe_unused]] const IgnoreLeaks ofTheGraphicsDriver{};
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strcmp(info.name, "opengl") != 0) return nullptr;
    auto gl = std::make_unique<Gl>();
    SDL_GLContext renderers = SDL_GL_GetCurrentContext();
    if (!renderers || !gl->load()) return nullptr;
    // A window of its own: a window's surface may be current in one thread only.
    Owned<SDL_Window> place{SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN), SDL_DestroyWindow};
    if (!place) return nullptr;
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    SDL_GLContext own = SDL_GL_CreateContext(place.get());
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    SDL_GL_MakeCurrent(window, renderers);
    if (!own) return nullptr;
    std::unique_ptr<SideUploads> side(new SideUploads(std::move(place), own, std::move(gl)));
    if (!side->sharesTexturesOf(renderer)) return nullptr;
    return side;
}

// The thread's calls need its context to be current: without one they would do nothing, and tell of no error.
SideUploads::SideUploads(Owned<SDL_Window> place, void* context, std::unique_ptr<Gl> gl)
    : place_(std::move(place)), context_(context), gl_(std::move(gl)) {
    worker_.post([this] {
        [[maybe_unused]] const IgnoreLeaks ofTheGraphicsDriver{};
        isCurrent_ = SDL_GL_MakeCurrent(place_.get(), context_) == 0 && SDL_GL_GetCurrentContext() == context_;
    });
}

// A driver may make the context and yet share nothing: the thread must know a texture that the renderer made.
bool SideUploads::sharesTexturesOf(SDL_Renderer* renderer) {
    const Owned<SDL_Texture> probe{
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1), SDL_DestroyTexture};
    const GLuint name = probe ? nameOf(probe.get()) : 0;
    if (name == 0) return false;
    std::promise<bool> known;
    worker_.post([&] { known.set_value(isCurrent_ && gl_->isTexture(name) == GL_TRUE); });
    return known.get_future().get();
}

unsigned SideUploads::nameOf(SDL_Texture* texture) {
    GLint name = 0;
    float width = 0, height = 0;  // Of the texture coordinates' whole range: other than 1 for a texture of pixel units.
    if (SDL_GL_BindTexture(texture, &width, &height) == 0) {
        if (width == 1 && height == 1) gl_->getIntegerv(GL_TEXTURE_BINDING_2D, &name);
        SDL_GL_UnbindTexture(texture);
        // A context sees another's change to a texture only once it binds the texture again.
        gl_->bindTexture(GL_TEXTURE_2D, 0);
        // What this context did to the texture is carried out before the other context's calls: a driver may carry
        // out a context's calls on a thread of its own, where a flush only sends them on their way.
        gl_->finish();
    }
    return static_cast<GLuint>(name);
}

SideUploads::~SideUploads() {
    worker_.post([] {
        [[maybe_unused]] const IgnoreLeaks ofTheGraphicsDriver{};
        SDL_GL_MakeCurrent(nullptr, nullptr);
    });
    worker_.waitUntilIdle();
    [[maybe_unused]] const IgnoreLeaks ofTheGraphicsDriver{};
    SDL_GL_DeleteContext(context_);
}

std::future<bool> SideUploads::fill(SDL_Texture* texture, int columns, int rows, const std::uint32_t* pixels) {
    auto done = std::make_shared<std::promise<bool>>();
    auto answer = done->get_future();
    const GLuint name = nameOf(texture);
    if (name == 0) {
        done->set_value(false);
        return answer;
    }
    worker_.post([this, done, name, columns, rows, pixels] {
        [[maybe_unused]] const IgnoreLeaks ofTheGraphicsDriver{};
        if (!isCurrent_) return done->set_value(false);
        gl_->getError();
        gl_->bindTexture(GL_TEXTURE_2D, name);
        gl_->pixelStorei(GL_UNPACK_ALIGNMENT, 4);
        gl_->texImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, columns, rows, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, pixels);
        const bool isMade = gl_->getError() == GL_NO_ERROR;
        gl_->bindTexture(GL_TEXTURE_2D, 0);
        // Whole before the renderer's context draws with it.
        gl_->finish();
        done->set_value(isMade);
    });
    return answer;
}

}  // namespace vemora
