#pragma once

#include <cstdint>
#include <future>
#include <memory>

#include "platform/desktop/owned.h"
#include "platform/desktop/worker.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace vemora {

/// Fills textures beside the frame, on a thread of its own whose OpenGL context shares the renderer's textures: a
/// software renderer spends longer than a frame on the memory of a large texture alone. Its context has a hidden window
/// of its own, which the window's events leave out.
class SideUploads {
public:
    /// None where the renderer draws with something other than OpenGL or the driver was not seen to share its
    /// textures with another context. The renderer's context must be the current one.
    static std::unique_ptr<SideUploads> start(SDL_Window* window, SDL_Renderer* renderer);
    SideUploads(const SideUploads&) = delete;
    SideUploads& operator=(const SideUploads&) = delete;
    /// Finishes what was posted.
    ~SideUploads();

    /// Gives `texture`, which the renderer made, a new size and its pixels, in the renderer's ARGB form row by row.
    /// The future tells whether it worked, once the texture is whole; the pixels must live until then.
    std::future<bool> fill(SDL_Texture* texture, int columns, int rows, const std::uint32_t* pixels);

private:
    struct Gl;
    SideUploads(Owned<SDL_Window> place, void* context, std::unique_ptr<Gl> gl);
    bool sharesTexturesOf(SDL_Renderer* renderer);
    /// The texture's name, as the renderer's context knows it, once the driver has what that context did to it; 0
    /// where it has none that this can use.
    unsigned nameOf(SDL_Texture* texture);

    Owned<SDL_Window> place_;  ///< Hidden: what the thread's context draws on, never shown.
    void* context_;
    std::unique_ptr<Gl> gl_;
    bool isCurrent_ = false;  // Of the thread's own context, on the thread.
    Worker worker_;           // Last, so that it stops first.
};

}  // namespace vemora
