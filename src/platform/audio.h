#pragma once

#include <filesystem>
#include <memory>

namespace vemora {

/// A loaded effect. Destroying it stops it. Must not outlive its Audio.
class Sound {
public:
    virtual ~Sound() = default;

    /// `loops` counts repetitions; -1 repeats without end.
    virtual void play(int loops = 0) = 0;
    virtual void stop() = 0;
};

/// Without an audio device everything succeeds in silence.
class Audio {
public:
    virtual ~Audio() = default;

    /// Null for a missing or damaged file.
    virtual std::unique_ptr<Sound> load(const std::filesystem::path& file) = 0;
    virtual void stopAll() = 0;
};

}  // namespace vemora
