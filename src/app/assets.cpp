#include "app/assets.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>

#include "engine/pictures.h"
#include "platform/log.h"

namespace vemora {
namespace {

struct SheetRow {
    std::string_view key;
    std::string_view texture;
};

constexpr std::array<SheetRow, 16> sheetList{{
    {"cards", "/cards/original/cards_sheet.png"},
    {"cards_full", "/cards/original/cards_full_sheet.png"},
    {"cards_full_high", "/cards/original/cards_full_high_sheet.png"},
    {"button", "/button_sheet.png"},
    {"frame", "/frame_sheet.png"},
    {"layout", "/layout_sheet.png"},
    {"extra", "/extra_sheet.png"},
    {"popo", "/emo/popo.png"},
    {"black", "/emo/black.png"},
    {"minigame", "/minigame_sheet.png"},
    {"slot_icon", "/slot/slot_icon.png"},
    {"slot_1", "/1slot.png"},
    {"slot_2", "/2slot.png"},
    {"slot_3", "/3slot.png"},
    {"highlight_efx", "/highlight_efx.png"},
    {"lucky_spin", "/lucky_spin.png"},
}};

/// The plates that screens tint. Each has its gold in "trim/<name>.png".
constexpr std::array<std::string_view, 12> trimmedPlates{
    "btn",          "btn_icon",   "btn_big",       "btn_long",  "btn_long_on", "btn_long_off",
    "layout_popup", "layout_nho", "layout_reward", "thanh_tab", "thanh_tab_1", "bgChatSample"};

/// The trims of the plates that the login, the lobby, the table chooser and the first table show.
constexpr std::array<std::string_view, 7> trimsShownFirst{"btn",          "btn_icon",  "btn_long_on", "btn_long_off",
                                                          "layout_popup", "thanh_tab", "bgChatSample"};

/// Loose images that the login, the lobby, the table chooser and the first table show. Decoding one takes up to 45 ms,
/// so they are decoded in the background from the start, ahead of their first use. A texture that is made and not asked
/// for is held for the whole run, so the pictures of later screens are decoded when first shown, or beside the frame.
constexpr std::array<std::string_view, 12> loosePictures{
    "/update/Login_Back.jpg",   "/update/Login_Front.png", "/update/Login_Card.png",  "/layout_popup.png",
    "/annouce_bkg_scroll.png",  "/bkg_game.png",           "/update/table_4.png",     "/update/icon_FreeXu.png",
    "/update/icon_xephang.png", "/update/icon_quydoi.png", "/update/icon_friend.png", "/update/icon_Thu.png"};
/// The login's wait shows it.
constexpr std::string_view spinner = "lib/widget/spinner/spinner.png";

Picture withTrim(Picture picture, Pictures& pictures, std::string_view imgPath) {
    const std::string_view name = picture.name().substr(0, picture.name().find('.'));
    if (std::ranges::count(trimmedPlates, name) > 0) {
        picture.trim = pictures.file(fmt::format("{}/trim/{}.png", imgPath, name)).sheet;
    }
    return picture;
}

/// A sheet whose frames are found by name under the key of another, which had no room for them.
struct OverflowSheet {
    std::string_view key;
    std::string_view overflow;
};
constexpr std::array<OverflowSheet, 1> overflowSheets{{{"cards_full", "cards_full_high"}}};

std::optional<std::string_view> overflowOf(std::string_view key) {
    const auto row = std::ranges::find(overflowSheets, key, &OverflowSheet::key);
    return row == overflowSheets.end() ? std::nullopt : std::optional(row->overflow);
}

}  // namespace

Assets::Assets(Pictures& pictures, Log& log, std::string imgPath)
    : pictures_(pictures), log_(log), imgPath_(std::move(imgPath)), sheets_(sheetList.size()) {}

Picture Assets::frame(std::string_view key, std::string_view name) {
    Picture picture = find(key, name);
    if (!picture) log_.error(fmt::format("The sheet \"{}\" has no frame \"{}\"", key, name));
    return picture;
}

Picture Assets::getImageFromFrameAndIndex(std::string_view name) {
    Picture picture = find(name);
    if (!picture) log_.error(fmt::format("No sheet has a frame \"{}\"", name));
    return picture;
}

Picture Assets::image(std::string_view path) {
    return file(fmt::format("{}{}{}", imgPath_, path.starts_with('/') ? "" : "/", path));
}

Picture Assets::file(std::string_view path) {
    return withTrim(pictures_.file(path), pictures_, imgPath_);
}

Picture Assets::find(std::string_view key, std::string_view name) {
    if (const auto overflow = overflowOf(key)) {
        if (Picture picture = find(*overflow, name)) return picture;
    }
    const auto found = sheet(key);
    const auto number = found ? found->getFrameIndex(name) : std::nullopt;
    return number ? withTrim({found, *number}, pictures_, imgPath_) : Picture{};
}

Picture Assets::find(std::string_view key, int frameNumber) {
    Picture picture{sheet(key), frameNumber};
    return picture ? picture : Picture{};
}

Picture Assets::find(std::string_view name) {
    // Backwards, so that of two frames with one name the wheel's beats the mini-games', and theirs the general one.
    for (auto row = sheetList.rbegin(); row != sheetList.rend(); ++row) {
        if (Picture picture = find(row->key, name)) return picture;
    }
    return {};
}

std::shared_ptr<ImageSheet> Assets::sheet(std::string_view key) {
    const auto row = std::ranges::find(sheetList, key, &SheetRow::key);
    return row == sheetList.end() ? nullptr : loaded(row - sheetList.begin());
}

// The loose pictures come first: the backdrop of the start is among them, and shows once it is decoded.
void Assets::prefetch() {
    for (const std::string_view path : loosePictures) pictures_.prefetch(imgPath_ + std::string(path));
    pictures_.prefetch(spinner);
    for (const SheetRow& row : sheetList) pictures_.prefetch(imgPath_ + std::string(row.texture));
    for (const std::string_view name : trimsShownFirst) {
        pictures_.prefetch(fmt::format("{}/trim/{}.png", imgPath_, name));
    }
}

// An overflow sheet comes with the sheet whose frames it holds, in the same step. A sheet whose texture is still being
// decoded or uploaded beside the frame is waited for by frames, not within one.
bool Assets::loadNext() {
    const auto isOverflow = [](const SheetRow& row) {
        return std::ranges::count(overflowSheets, row.key, &OverflowSheet::overflow) > 0;
    };
    const auto isOnItsWay = [this](std::string_view key) {
        const auto row = std::ranges::find(sheetList, key, &SheetRow::key);
        return pictures_.isPrefetching(imgPath_ + std::string(row->texture));
    };
    while (nextRow_ < sheetList.size() && isOverflow(sheetList[nextRow_])) ++nextRow_;
    if (nextRow_ == sheetList.size()) return false;
    const std::string_view key = sheetList[nextRow_].key;
    const auto overflow = overflowOf(key);
    if (isOnItsWay(key) || (overflow && isOnItsWay(*overflow))) return true;
    loaded(nextRow_++);
    if (overflow) sheet(*overflow);
    return true;
}

const std::shared_ptr<ImageSheet>& Assets::loaded(std::size_t row) {
    auto& sheet = sheets_[row];
    if (!sheet) sheet = pictures_.sheet(imgPath_ + std::string(sheetList[row].texture));
    return *sheet;
}

}  // namespace vemora
