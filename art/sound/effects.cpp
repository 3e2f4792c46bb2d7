#include "sound/effects.h"

#include <cmath>

namespace vemora::art {
namespace {

constexpr Partial wood[] = {{1, 1, 1}, {2.3, 0.45, 1.8}, {4.1, 0.2, 3}};
constexpr Partial marimba[] = {{1, 1, 1}, {4, 0.25, 4}, {10, 0.05, 8}};
constexpr Partial chime[] = {{1, 1, 1}, {2, 0.3, 1.5}, {3, 0.12, 2.5}, {5.4, 0.07, 5}};
constexpr Partial zither[] = {{1, 1, 1}, {2, 0.6, 1.4}, {3, 0.4, 2}, {4, 0.22, 2.8}, {5, 0.14, 3.6}, {7, 0.06, 5}};
constexpr Partial coin[] = {{1, 1, 1}, {1.51, 0.6, 1.3}, {2.32, 0.4, 1.8}, {3.1, 0.2, 2.4}};
constexpr Partial gong[] = {{1, 1, 1}, {1.48, 0.5, 1.2}, {2.02, 0.45, 1.3}, {2.76, 0.3, 1.8}, {4.1, 0.15, 2.5}};

constexpr double soft = 0.3;
constexpr double medium = 0.45;
constexpr double festive = 0.6;
constexpr int comboCount = 12;

/// A degree of the pentatonic scale above middle C. All tunes keep to it, so that effects which overlap agree.
double pitch(int degree) {
    constexpr int semitones[] = {0, 2, 4, 7, 9};
    const int octave = degree / 5;
    return 261.63 * std::exp2(octave + semitones[degree % 5] / 12.0);
}

void tune(Track& track, Instrument instrument, std::initializer_list<int> degrees, double beat, Note note) {
    for (const int degree : degrees) {
        note.hertz = pitch(degree);
        track.play(instrument, note);
        note.at += beat;
    }
}

void cardSnap(Track& track, double at, double hertz) {
    track.play(Hiss{.at = at, .seconds = 0.06, .fromHertz = hertz * 1.5, .toHertz = hertz, .swell = 0.35});
    track.play(wood, {.at = at + 0.025, .hertz = hertz / 12, .decay = 0.012, .gain = 0.35});
}

Track finished(Track track, double peak, double wet = 0) {
    track.reverberate(wet);
    track.finish(peak);
    return track;
}

Track click() {
    Track track(0.1);
    track.play(wood, {.hertz = 1050, .decay = 0.012, .glide = 0.8});
    track.play(Hiss{.seconds = 0.008, .fromHertz = 4000, .toHertz = 3000, .gain = 0.4});
    return finished(track, soft);
}

Track knock() {
    Track track(0.45);
    for (const double at : {0.0, 0.15}) {
        track.play(wood, {.at = at, .hertz = 250 + at * 100, .decay = 0.028, .glide = 0.85});
        track.play(Hiss{.at = at, .seconds = 0.02, .fromHertz = 1400, .toHertz = 700});
    }
    return finished(track, medium, 0.06);
}

Track doorClose() {
    Track track(0.5);
    track.play(Hiss{.seconds = 0.2, .fromHertz = 1200, .toHertz = 400, .gain = 0.6, .swell = 0.7});
    track.play(wood, {.at = 0.17, .hertz = 170, .decay = 0.05, .glide = 0.7});
    track.play(wood, {.at = 0.23, .hertz = 900, .decay = 0.008, .gain = 0.3});
    return finished(track, medium, 0.06);
}

Track ready() {
    Track track(0.6);
    tune(track, chime, {8, 10}, 0.1, {.decay = 0.12});
    return finished(track, medium, 0.1);
}

Track deal() {
    constexpr int cards = 13;
    Track track(1.3);
    for (int card = 0; card < cards; ++card) cardSnap(track, card * 0.08, 2400 + card * 5 % 7 * 130);
    return finished(track, medium);
}

Track flip() {
    Track track(0.16);
    cardSnap(track, 0, 2100);
    return finished(track, medium);
}

Track pass() {
    Track track(0.45);
    tune(track, marimba, {3, 1}, 0.11, {.decay = 0.07});
    return finished(track, medium, 0.05);
}

Track whiteWin() {
    Track track(2.4);
    tune(track, zither, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 0.045, {.decay = 0.2, .gain = 0.4});
    track.play(gong, {.at = 0.5, .hertz = pitch(0) / 2, .decay = 0.7, .gain = 0.8});
    tune(track, chime, {10, 8, 10, 12}, 0.16, {.at = 0.5, .decay = 0.25, .gain = 0.6});
    tune(track, zither, {5, 7, 8, 10}, 0.015, {.at = 0.98, .decay = 0.45, .gain = 0.4});
    return finished(track, festive, 0.12);
}

Track winChips() {
    constexpr int coins = 18;
    Track track(1.3);
    for (int i = 0; i < coins; ++i) {
        track.play(coin, {.at = i * 0.048 + i * 7 % 5 * 0.007,
                          .hertz = 2100.0 + i * 11 % 8 * 140,
                          .decay = 0.045,
                          .gain = 1 - 0.04 * i});
    }
    tune(track, chime, {5, 8, 10}, 0.09, {.decay = 0.2, .gain = 0.7});
    return finished(track, medium, 0.08);
}

/// A lever pulled, then a ratchet that gathers speed.
Track reelsStart() {
    constexpr int teeth = 18;
    Track track(1.2);
    track.play(wood, {.hertz = 190, .decay = 0.04, .glide = 0.7});
    track.play(Hiss{.seconds = 1.1, .fromHertz = 300, .toHertz = 2200, .gain = 0.35, .swell = 0.7});
    for (int i = 0; i < teeth; ++i) {
        track.play(
            wood,
            {.at = 0.1 + 0.9 * std::pow(1.0 * i / teeth, 0.7), .hertz = 520.0 + 24 * i, .decay = 0.009, .gain = 0.5});
    }
    return finished(track, medium);
}

/// The ratchet runs down for as long as the five reels take to stop.
Track reelsSlow() {
    constexpr int teeth = 26;
    Track track(2.8);
    for (int i = 0; i < teeth; ++i) {
        const double t = 1.0 * i / teeth;
        track.play(wood, {.at = t + 1.6 * t * t, .hertz = 950 - 450 * t, .decay = 0.009, .gain = 0.5});
    }
    for (int reel = 1; reel <= 5; ++reel) track.play(wood, {.at = reel * 0.5, .hertz = 200, .decay = 0.035});
    return finished(track, medium);
}

Track settled() {
    Track track(1.0);
    tune(track, marimba, {5, 7, 8}, 0.07, {.decay = 0.1});
    tune(track, chime, {10, 13}, 0.02, {.at = 0.21, .decay = 0.2, .gain = 0.6});
    return finished(track, medium, 0.12);
}

Track combo(int step) {
    Track track(0.45);
    track.play(marimba, {.hertz = pitch(step + 1), .decay = 0.09});
    track.play(chime, {.hertz = pitch(step + 6), .decay = 0.06, .gain = 0.2});
    return finished(track, soft, 0.08);
}

}  // namespace

std::map<std::string, Track> composeEffects() {
    std::map<std::string, Track> effects{
        {"click", click()},      {"knock", knock()},        {"close", doorClose()},     {"ready", ready()},
        {"deal_13", deal()},     {"flip", flip()},          {"pass", pass()},           {"white_win", whiteWin()},
        {"winchip", winChips()}, {"reverse", reelsStart()}, {"slow_down", reelsSlow()}, {"state_cleared", settled()},
    };
    for (int step = 1; step <= comboCount; ++step) effects.emplace("combo_" + std::to_string(step), combo(step));
    return effects;
}

}  // namespace vemora::art
