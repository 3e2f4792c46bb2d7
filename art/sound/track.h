#pragma once

#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace vemora::art {

/// One sine of an instrument: its pitch as a multiple of the note, its loudness and how much faster it dies.
struct Partial {
    double ratio;
    double gain;
    double damping;
};

using Instrument = std::span<const Partial>;

struct Note {
    double at = 0;  ///< Seconds.
    double hertz = 440;
    double decay = 0.1;  ///< Seconds in which it falls to a third.
    double gain = 1;
    double glide = 1;  ///< The pitch that it slides to, as a multiple of the first.
};

/// A burst of noise through a band-pass filter whose centre sweeps.
struct Hiss {
    double at = 0;
    double seconds = 0.05;
    double fromHertz = 2000;
    double toHertz = 2000;
    double gain = 1;
    double swell = 0.05;  ///< The share of its length that it takes to rise.
};

/// A short mono recording that voices are mixed into. The same calls always give the same samples.
class Track {
public:
    static constexpr int sampleRate = 44100;

    explicit Track(double seconds);

    void play(Instrument instrument, const Note& note);
    void play(const Hiss& hiss);
    /// Adds the reflections of a small room.
    void reverberate(double wet);
    /// Fades the end out and scales the loudest sample to `peak`.
    void finish(double peak);

    /// As a 16-bit WAV file.
    std::string wav() const;

private:
    std::vector<double> samples_;
    std::minstd_rand noise_;
};

}  // namespace vemora::art
