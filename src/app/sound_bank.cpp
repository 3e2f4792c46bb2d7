/*
 * Loads a fixed set of MP3 effects, shares them among banks through a weak pointer in the app's
 * state, and plays them by name. The effects live while some bank holds them; once the last has
 * let go, the next loadSound reads the files anew. A bank is silent before loadSound and after it
 * is disposed.
 */
#include "app/sound_bank.h"

#include <fmt/format.h>

#include <array>
#include <map>

#include "app/app.h"
#include "app/remember_info.h"
#include "engine/engine.h"
#include "engine/timers.h"
#include "platform/audio.h"
#include "platform/files.h"

namespace vemora {
namespace {

constexpr std::array namedEffects{"click", "knock",     "close",   "ready",   "deal_13",   "flip",
                                  "pass",  "white_win", "winchip", "reverse", "slow_down", "state_cleared"};
constexpr int comboCount = 12;
constexpr double ringOutTime = 1000;

}  // namespace

struct SoundBank::SoundList {
    explicit SoundList(const Platform& platform) {
        const auto load = [&](const std::string& name) {
            effects[name] = platform.audio.load(platform.files.dataFolder() / "sounds" / (name + ".mp3"));
        };
        for (const char* name : namedEffects) load(name);
        for (int number = 1; number <= comboCount; ++number) load(fmt::format("combo_{}", number));
    }

    // The transparent comparison lets play() look up a string_view without building a string.
    std::map<std::string, std::unique_ptr<Sound>, std::less<>> effects;
};

void SoundBank::loadSound() {
    auto& shared = app_.state<std::weak_ptr<SoundList>>();
    soundList_ = shared.lock();
    if (!soundList_) shared = soundList_ = std::make_shared<SoundList>(app_.platform);
}

void SoundBank::play(std::string_view name, int loops) const {
    if (!app_.rememberInfo.isSound || !soundList_) return;
    const auto effect = soundList_->effects.find(name);
    if (effect != soundList_->effects.end() && effect->second) effect->second->play(loops);
}

void SoundBank::disposeSound() {
    app_.platform.audio.stopAll();
    soundList_.reset();
}

void SoundBank::disposeSoundLater() {
    // The copy in the timer keeps the effects alive until they have rung out, though this bank
    // lets go at once. The app's scope holds the timer, so it does not depend on the bank's owner.
    app_.scope += app_.engine.timers().after(ringOutTime, [leaving = *this]() mutable { leaving.disposeSound(); });
    soundList_.reset();
}

}  // namespace vemora
