/*
 * Draws the machine's face and plays a spin on it. The constructor adds the reels first, then the
 * highlights inside the reel bank, then the line labels and overlays. A spin runs a light along
 * the labels while the bank turns the reels, and the bank gets the caller's onRest. Won lines are
 * lit by showLine and stay until hideAllLine. Labels and overlays are stored by line number minus
 * one, highlights by cell.
 */
#include "screens/slot/reel_window.h"

#include <fmt/format.h>

#include "app/app.h"
#include "app/sound_bank.h"
#include "screens/shared/reel_bank.h"

namespace vemora::slot {
namespace {

constexpr net::RoomId firstMachine = 793;

constexpr Vec2 windowCentre{CX, CY - 22};
constexpr Size windowSize{988, 488};
constexpr Vec2 firstCell{-401, -159};
constexpr Size cellSpacing{200, 160};

constexpr Size labelSize{70, 54};
constexpr double dimmed = 0.5;
constexpr double chaseInterval = 150;
/// From top to bottom, each label at the height where its line begins: the left column, then the right one.
constexpr std::array<int, lineCount> lineLabelOrder{6,  2,  8,  5,  1,  4,  10, 7,  3,  9,
                                                    16, 12, 19, 14, 13, 17, 18, 15, 11, 20};
constexpr int labelsPerSide = lineCount / 2;

struct LineOverlay {
    double height;
    double rise;  ///< 1 rises from its label, -1 descends from it, 0 is centred on it.
};
constexpr double overlayWidth = 954;
// The picture starts 65 from the screen's edge, 5 short of the label's inner side, so that no gap
// shows between them.
constexpr double overlayOverlap = 5;
// Indexed by line number minus one, not by the order of the labels.
constexpr std::array<LineOverlay, lineCount> lineOverlayTable{{
    {26, 0},     {26, 0},   {26, 0},     {188, 1},   {266, -1}, {264, -1},   {188, 1},
    {356, -0.9}, {398, 1},  {350, 0.35}, {355, 1},   {355, -1}, {348, -0.1}, {348, -0.5},
    {172, 0.8},  {230, -1}, {190, -0.7}, {294, 0.9}, {334, -1}, {424, 1},
}};

/// There are twelve rising notes; the lines beyond them alternate between the last two.
std::string comboSound(int line) {
    constexpr int notes = 12;
    return fmt::format("combo_{}", line <= notes ? line : notes - line % 2);
}

}  // namespace

Picture symbolPicture(App& app, net::RoomId machine, int symbol, bool isBlurred) {
    // Symbol 3 of machine 793 is named "793_3", and "793_3_blur" while blurred.
    const auto nameFor = [&](net::RoomId id) { return fmt::format("{}_{}{}", id, symbol, isBlurred ? "_blur" : ""); };
    // The lookup is done for each picture by itself, so a machine that lacks just one picture
    // borrows just that one.
    const Picture own = app.assets.find("slot_icon", nameFor(machine));
    return own ? own : app.assets.frame("slot_icon", nameFor(firstMachine));
}

Box ReelWindow::reelArea() {
    return Box::around(windowCentre, windowSize);
}

ReelWindow::ReelWindow(App& app, net::RoomId machine, const SoundBank& sound) : Group(app.engine), sound_(sound) {
    add<Image>(
        {.picture = app.assets.getImageFromFrameAndIndex("slot_mainBg"), .size = {1004, 504}, .at = windowCentre});
    // Faces that are passing by take the blurred picture. The machine number is captured by value,
    // because the bank keeps using this function after the constructor has returned.
    const auto pictureOf = [&app, machine](const rules::Reel::Place& place) {
        return symbolPicture(app, machine, place.face, place.isPassing);
    };
    reels_ = add<ReelBank>(app, {.reel = rules::symbolReel,
                                 .at = windowCentre,
                                 .window = windowSize,
                                 .firstReel = firstCell,
                                 .reelSpacing = cellSpacing.width,
                                 .faceSize = {160, 160},
                                 .pictureOf = pictureOf});
    addHighlights(app);
    addLines(app);
    // Sets the resting state. This and hideAllLine need the arrays that the two calls before them
    // fill.
    dimLabels();
    hideAllLine();
}

void ReelWindow::addHighlights(App& app) {
    Sprite::Sequence efx{.name = "efx", .time = 400};
    for (int frame = 1; frame <= 4; ++frame) {
        efx.frames.push_back(app.assets.frame("highlight_efx", fmt::format("slot_efx_slot_{}", frame)));
    }
    // Cells count row by row. With five reels, cell 7 is row 1, column 2, at x = -401 + 400 = -1
    // and y = -159 + 160 + 5 = 6.
    for (int cell = 0; cell < cellCount; ++cell) {
        const int row = cell / ReelBank::reelCount;
        const int column = cell % ReelBank::reelCount;
        const Vec2 at = firstCell + Vec2{cellSpacing.width * column, cellSpacing.height * row + 5};
        // Added to the bank rather than to this group, because the position counts from the bank's
        // centre, as firstCell does.
        highlights_[cell] = &reels_->add<Sprite>({.sequences = {efx}, .size = {166, 166}, .at = at});
    }
}

void ReelWindow::addLines(App& app) {
    // Separate groups keep the layering of labels and overlays independent of the order in which
    // the loop creates them.
    auto& potGroup = add<Group>();
    auto& lineGroup = add<Group>();
    for (int place = 0; const int line : lineLabelOrder) {
        const bool isLeft = place < labelsPerSide;
        const double y = windowCentre.y - windowSize.height / 2 + labelSize.height * (place++ % labelsPerSide);
        const double edge = isLeft ? 0 : designSize.width;
        const double inwards = isLeft ? 1 : -1;
        const Vec2 anchor = isLeft ? anchors::left : anchors::right;
        const auto [height, rise] = lineOverlayTable[line - 1];

        listPot_[line - 1] =
            &potGroup.add<Image>({.picture = app.assets.getImageFromFrameAndIndex(fmt::format("slot_number_{}", line)),
                                  .size = labelSize,
                                  .at = {edge, y},
                                  .anchor = anchor});
        listLine_[line - 1] =
            &lineGroup.add<Image>({.picture = app.assets.getImageFromFrameAndIndex(fmt::format("slot_line_{}", line)),
                                   .size = {overlayWidth, height},
                                   .at = {edge + inwards * (labelSize.width - overlayOverlap), y - height * rise / 2},
                                   .anchor = anchor});
    }
}

// Starts the chase of lights and the reels together. Overlays and highlights of earlier wins are
// not touched here; hideAllLine removes them.
void ReelWindow::spin(const std::vector<std::vector<int>>& faces, std::function<void()> onRest) {
    sound_.play("reverse");
    dimLabels();
    chase_.cancel();
    // The count of ticks serves as the line number, so the labels light up in the order of their
    // numbers and not from top to bottom. Twenty ticks of 150 take 3000 in all.
    chase_ = every(
        chaseInterval, [this](Timer& timer) { lightLabel(timer.count); }, lineCount);

    ReelBank::Spin spin{.onAllRunning = [this] { sound_.play("slow_down"); }, .onRest = std::move(onRest)};
    for (const auto& row : faces) {
        // Turns rows into columns, since the bank wants the faces of each reel from top to bottom.
        // Every row must hold at least reelCount faces.
        for (int column = 0; column < ReelBank::reelCount; ++column) spin.faces[column].push_back(row[column]);
    }
    reels_->spin(std::move(spin));
}

void ReelWindow::showLine(const net::slot::WonLine& won) {
    // The matched numbers index highlights_ directly, so they must lie between 0 and 14.
    // Highlights from an earlier call stay on unless hideAllLine runs in between.
    for (const int cell : won.matched) {
        highlights_[cell]->isVisible = true;
        highlights_[cell]->play();
    }
    // Dimming all labels first leaves only this line's label bright.
    dimLabels();
    lightLabel(won.line);
    listLine_[won.line - 1]->isVisible = true;
}

void ReelWindow::hideAllLine() {
    for (Node* highlight : highlights_) highlight->isVisible = false;
    for (Node* overlay : listLine_) overlay->isVisible = false;
}

void ReelWindow::dimLabels() {
    for (Node* label : listPot_) label->alpha = dimmed;
}

void ReelWindow::lightLabel(int line) {
    listPot_[line - 1]->alpha = 1;
    sound_.play(comboSound(line));
}

}  // namespace vemora::slot
