#pragma once

#include <array>
#include <functional>

#include "engine/group.h"
#include "engine/sprite.h"
#include "net/games/slot.h"
#include "screens/slot/pay_lines.h"

namespace vemora {
class App;
class ReelBank;
class SoundBank;
}  // namespace vemora

namespace vemora::slot {

/// One of a machine's seven symbols. A machine without art of its own borrows that of the first.
Picture symbolPicture(App& app, net::RoomId machine, int symbol, bool isBlurred = false);

/// The face of the machine: the reels, the line labels on both sides, and what lights up for a won line.
class ReelWindow : public Group {
public:
    ReelWindow(App& app, net::RoomId machine, const SoundBank& sound);

    /// `faces` is three rows of five.
    void spin(const std::vector<std::vector<int>>& faces, std::function<void()> onRest);
    void showLine(const net::slot::WonLine& won);
    /// Hides the line and its highlights; the labels stay as they are.
    void hideAllLine();

    /// Where the reels show, on the screen.
    static Box reelArea();

private:
    static constexpr int cellCount = 15;

    void addHighlights(App& app);
    void addLines(App& app);
    void dimLabels();
    void lightLabel(int line);

    const SoundBank& sound_;
    Weak<ReelBank> reels_;
    std::array<Sprite*, cellCount> highlights_{};
    std::array<Image*, lineCount> listPot_{};
    std::array<Image*, lineCount> listLine_{};
    Handle chase_;
};

}  // namespace vemora::slot
