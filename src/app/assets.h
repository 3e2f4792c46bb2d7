#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/picture.h"

namespace vemora {

class Log;
class Pictures;

/// The registry of sprite sheets, by their keys: cards, cards_full, cards_full_high, button, frame, layout, extra,
/// popo, black, minigame, slot_icon, slot_1, slot_2, slot_3, highlight_efx and lucky_spin. cards_full holds the large
/// faces from ace to nine and the back; its ranks 10 to K, found by name, lie in cards_full_high.
/// What is missing gives an empty picture, which draws nothing.
class Assets {
public:
    Assets(Pictures& pictures, Log& log, std::string imgPath);

    /// `frame("button", "btn")`. A missing frame is logged as an error.
    Picture frame(std::string_view key, std::string_view name);
    /// The frame of that name in whichever sheet has it. A missing frame is logged as an error.
    Picture getImageFromFrameAndIndex(std::string_view name);
    /// A loose image of the image folder: `image("/update/table_4.png")`. A missing file is logged as an error.
    Picture image(std::string_view path);
    /// A loose image outside the image folder: `file("lib/widget/spinner/spinner.png")`.
    Picture file(std::string_view path);

    // For names and numbers that come from the server: these log nothing.
    Picture find(std::string_view key, std::string_view name);
    Picture find(std::string_view key, int frameNumber);
    Picture find(std::string_view name);

    /// Null for an unknown key.
    std::shared_ptr<ImageSheet> sheet(std::string_view key);
    const std::string& imgPath() const { return imgPath_; }

    /// Has the sheets and the loose images of the first screens decoded in the background, so that loading them takes
    /// little of a frame.
    void prefetch();
    /// Loads one more sheet ahead of its first use, or waits a frame for the next one's texture. False when none was
    /// left.
    bool loadNext();

private:
    const std::shared_ptr<ImageSheet>& loaded(std::size_t row);

    Pictures& pictures_;
    Log& log_;
    std::string imgPath_;
    std::vector<std::optional<std::shared_ptr<ImageSheet>>> sheets_;  // By row; null where loading failed.
    std::size_t nextRow_ = 0;
};

}  // namespace vemora
