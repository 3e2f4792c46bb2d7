/*
 * Plays sounds through SDL_mixer, whose channels all sounds share. Where no audio device opens,
 * the mixer is opened again on SDL's dummy driver, so that loading and playing take the same path
 * without a device.
 */
#include "platform/desktop/services/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/desktop/owned.h"

namespace vemora {
namespace {

constexpr int sampleRate = 44100, stereo = 2, bufferSamples = 1024;
constexpr int voices = 32;

class MixerSound final : public Sound {
public:
    explicit MixerSound(Mix_Chunk* chunk) : chunk_(chunk, Mix_FreeChunk) {}

    // Channel -1 takes any free one; with all 32 busy the sound is not played. `loops` counts
    // repeats: 0 plays once, 2 three times.
    void play(int loops) override { Mix_PlayChannel(-1, chunk_.get(), loops); }
    void stop() override {
        for (int voice = 0; voice < voices; ++voice) {
            // One sound may be playing on several channels at once, so all are searched.
            if (Mix_GetChunk(voice) == chunk_.get()) Mix_HaltChannel(voice);
        }
    }

private:
    Owned<Mix_Chunk> chunk_;
};

bool openMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, stereo, bufferSamples) != 0) {
        // Undoes the initialisation above, so that a second attempt starts the subsystem afresh
        // and reads the driver hint.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(voices);
    return true;
}

}  // namespace

SdlAudio::SdlAudio() : isOpen_(openMixer()) {
    if (isOpen_) return;
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);  // Plays into the void.
    isOpen_ = openMixer();
}

SdlAudio::~SdlAudio() {
    if (!isOpen_) return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<Sound> SdlAudio::load(const std::filesystem::path& file) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    return chunk ? std::make_unique<MixerSound>(chunk) : nullptr;
}

void SdlAudio::stopAll() {
    if (isOpen_) Mix_HaltChannel(-1);
}

}  // namespace vemora
