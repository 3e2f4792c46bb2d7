#include "sound/track.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vemora::art {
namespace {

constexpr double tau = 2 * std::numbers::pi;
constexpr double attackSeconds = 0.002;
constexpr double audibleDecays = 8;
constexpr double highestHertz = 14000;

std::size_t sampleAt(double seconds) {
    return static_cast<std::size_t>(seconds * Track::sampleRate);
}

void appendLittleEndian(std::string& bytes, std::size_t value, int width) {
    for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

Track::Track(double seconds) : samples_(sampleAt(seconds)) {}

void Track::play(Instrument instrument, const Note& note) {
    for (const Partial& partial : instrument) {
        const double hertz = note.hertz * partial.ratio;
        if (hertz > highestHertz) continue;
        const double decay = note.decay / partial.damping;
        const std::size_t first = sampleAt(note.at);
        const std::size_t last = std::min(samples_.size(), first + sampleAt(decay * audibleDecays));
        double phase = 0;
        for (std::size_t i = first; i < last; ++i) {
            const double t = static_cast<double>(i - first) / sampleRate;
            const double fall = std::exp(-t / decay);
            phase += tau * hertz * std::lerp(note.glide, 1.0, fall) / sampleRate;
            samples_[i] += std::sin(phase) * fall * std::min(1.0, t / attackSeconds) * partial.gain * note.gain;
        }
    }
}

void Track::play(const Hiss& hiss) {
    constexpr double bandwidth = 0.9;
    const std::size_t first = sampleAt(hiss.at);
    const std::size_t length = sampleAt(hiss.seconds);
    double low = 0;
    double band = 0;
    for (std::size_t i = 0; i < length && first + i < samples_.size(); ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(length);
        const double white = 2.0 * static_cast<double>(noise_()) / std::minstd_rand::max() - 1;
        const double tuning = 2 * std::sin(std::numbers::pi * std::lerp(hiss.fromHertz, hiss.toHertz, t) / sampleRate);
        low += tuning * band;
        band += tuning * (white - low - bandwidth * band);
        const double level = t < hiss.swell ? t / hiss.swell : (1 - t) / (1 - hiss.swell);
        samples_[first + i] += band * level * level * hiss.gain;
    }
}

void Track::reverberate(double wet) {
    constexpr double feedback = 0.55;
    const std::vector<double> dry = samples_;
    for (const double seconds : {0.031, 0.043, 0.059, 0.073}) {
        const std::size_t delay = sampleAt(seconds);
        std::vector<double> echo(dry.size());
        for (std::size_t i = delay; i < dry.size(); ++i) {
            echo[i] = dry[i - delay] + feedback * echo[i - delay];
            samples_[i] += wet * echo[i];
        }
    }
}

void Track::finish(double peak) {
    const std::size_t fade = samples_.size() / 5;
    for (std::size_t i = 0; i < fade; ++i) {
        samples_[samples_.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(fade);
    }
    const double loudest = std::abs(std::ranges::max(samples_, {}, [](double sample) { return std::abs(sample); }));
    if (loudest == 0) return;
    for (double& sample : samples_) sample *= peak / loudest;
}

std::string Track::wav() const {
    constexpr std::size_t headerRest = 36;
    const std::size_t dataBytes = samples_.size() * 2;
    std::string bytes = "RIFF";
    appendLittleEndian(bytes, headerRest + dataBytes, 4);
    bytes += "WAVEfmt ";
    appendLittleEndian(bytes, 16, 4);  // The length of this chunk.
    appendLittleEndian(bytes, 1, 2);   // PCM.
    appendLittleEndian(bytes, 1, 2);   // Channels.
    appendLittleEndian(bytes, sampleRate, 4);
    appendLittleEndian(bytes, sampleRate * 2, 4);  // Bytes a second.
    appendLittleEndian(bytes, 2, 2);               // Bytes a sample.
    appendLittleEndian(bytes, 16, 2);              // Bits a sample.
    bytes += "data";
    appendLittleEndian(bytes, dataBytes, 4);
    for (const double sample : samples_) {
        appendLittleEndian(bytes, static_cast<std::uint16_t>(std::lround(sample * INT16_MAX)), 2);
    }
    return bytes;
}

}  // namespace vemora::art
