/*
 * Holds a table tile, an invitation seat and a lookup of pictures over several sheets. The tile
 * creates its parts once in the constructor and afterwards only switches their visibility and the
 * stake's text, with currentNum_ as the state that adding and removing players share. The lookup
 * reads its sheets once, when it is built, and then answers by frame name.
 */
#include "kit/spare_widgets.h"

#include "app/app.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/pictures.h"
#include "engine/text.h"
#include "platform/files.h"
#include "platform/log.h"

namespace vemora {

play_table::play_table(App& app, Options options) : Group(app.engine, options.at), currentNum_(options.currentNum) {
    const Box table = add<Image>({.picture = app.assets.image("/table.png")}).bounds();
    // Position and rotation of the icons in the order in which they appear: left, right, top,
    // bottom. Each stands on its edge by its bottom anchor.
    const std::array<std::pair<Vec2, double>, 4> sides{
        {{{table.left, 0}, -90}, {{table.right, 0}, 90}, {{0, table.top}, 0}, {{0, table.bottom}, 180}}};
    for (std::size_t side = 0; side < sides.size(); ++side) {
        players_[side] = &add<Image>(
            {.picture = app.assets.image("/playerIcon.png"), .at = sides[side].first, .anchor = anchors::bottom});
        players_[side]->rotation = sides[side].second;
    }
    playIcon_ = &add<Image>({.picture = app.assets.image("/playIcon.png")});
    stake_ = &add<Text>({.size = 20, .at = {0, playIcon_->bounds().bottom}, .anchor = anchors::top});
    // The table picture was added first, so it is child 0.
    for (Node* part : children()) part->isVisible = part == &child(0);
    changeSettings(std::move(options.settings));
}

void play_table::addPlayer() {
    // A full table ignores the call, as an empty one does in removePlayer(), so the count needs no
    // check by the caller.
    if (currentNum_ >= settings_.numPlayer) return;
    ++currentNum_;
    showPlayers();
}

void play_table::removePlayer() {
    if (currentNum_ <= 0) return;
    --currentNum_;
    showPlayers();
}

void play_table::changeSettings(Settings settings) {
    settings_ = std::move(settings);
    stake_->setText(fmt::format("{}$", settings_.bet));
}

void play_table::showPlayers() {
    // Numbers run from 1: with currentNum_ at 2 the left and right icons show, and the top and
    // bottom ones hide.
    for (int number = 1; Node * player : players_) player->isVisible = number++ <= currentNum_;
    playIcon_->isVisible = stake_->isVisible = currentNum_ > 0;
}

Group& addInviteSeat(Group& parent, App& app, Vec2 at) {
    auto& seat = parent.add<Group>(at);
    for (const char* file : {"/user_invite.png", "/avatar_boy.png"})
        seat.add<Image>({.picture = app.assets.image(file)});
    return seat;
}

multipackManager::multipackManager(App& app, const std::string& folder, const std::string& base) {
    const Files& files = app.platform.files;
    for (int part = 0;; ++part) {
        const std::string stem = (std::filesystem::path(folder) / fmt::format("{}{}", base, part)).string();
        // The first number without a descriptor ends the search. With parts 0, 1 and 3 on disk,
        // part 3 is not read.
        if (!files.exists(files.dataFolder() / (stem + ".json"))) return;
        const auto sheet = app.engine.pictures().sheet(stem + ".png");
        if (!sheet) return;
        // Frames of a sheet are numbered from 1, so the last one is frameCount() itself.
        for (int number = 1; number <= sheet->frameCount(); ++number) {
            const std::string& name = sheet->frame(number)->name;
            // emplace() leaves an existing entry alone: the earlier part keeps the name, and the
            // later frame is only logged.
            if (!frames_.emplace(name, Picture{sheet, number}).second)
                app.log.error("Two parts hold the frame " + name);
        }
    }
}

Picture multipackManager::find(const std::string& name) const {
    const auto found = frames_.find(name);
    return found == frames_.end() ? Picture() : found->second;
}

}  // namespace vemora
