#pragma once

#include <memory>
#include <string_view>

namespace vemora {

class App;

/// A scene's sound effects: click, knock, close, ready, deal_13, flip, pass, white_win, winchip, reverse, combo_1 to
/// combo_12, slow_down and state_cleared. Banks that live at the same time share what they load, so one is cheap.
class SoundBank {
public:
    explicit SoundBank(App& app) : app_(app) {}

    void loadSound();
    /// Silent while the player has switched sound off, and for a name that is not loaded.
    void play(std::string_view name, int loops = 0) const;
    /// Stops all audio, that of other banks too, and empties this bank.
    void disposeSound();
    /// For a scene's hide "will": empties this bank now, lets its effects ring for a second, then stops all audio.
    void disposeSoundLater();

private:
    struct SoundList;

    App& app_;
    std::shared_ptr<SoundList> soundList_;
};

}  // namespace vemora
