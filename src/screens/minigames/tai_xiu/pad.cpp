/*
 * Draws one side of the bet: a surface, its label and three numbers. The owner writes the totals
 * into the pad's fields and then calls changeText, without which the old numbers stay. A win swaps
 * the plain label for a highlighted one until rest() restores it.
 */
#include "screens/minigames/tai_xiu/pad.h"

#include "app/app.h"
#include "base/amounts.h"
#include "kit/kavo_display_transition.h"

namespace vemora::minigames {
namespace {

constexpr double innerEdge = 180;

Sprite& addSurface(Group& pad, App& app, const std::string& name) {
    std::vector<Picture> frames;
    for (const char* frame : {"layout_text", "layout_text_1", "layout_text_2"}) {
        frames.push_back(app.assets.frame("minigame", frame));
    }
    return pad.add<Sprite>({.sequences = {{.name = name, .frames = frames, .time = 400}}});
}

Text& addNumber(Group& pad, double y, double fitWidth) {
    return pad.add<Text>({.text = "0", .size = 25, .at = {0, y}, .fitWidth = fitWidth});
}

}  // namespace

// The surface and the label both read name_, so the class must declare app_ and name_ ahead of
// them: members are initialised in order of declaration.
TaiXiuPad::TaiXiuPad(App& app, Side side)
    : Group(app.engine),
      app_(app),
      name_(side == Side::tai ? "tai" : "xiu"),
      surface_(addSurface(*this, app, name_)),
      label_(addLabel("_1")),
      allText_(addNumber(*this, -80, 155)),
      myText_(addNumber(*this, 120, 220)),
      usersText_(addNumber(*this, 80, 85)) {
    // Keeps the inner edge 180 from the centre whatever the picture's width: at 200 wide the
    // offset is 280, and 280 - 100 = 180.
    const double offset = innerEdge + surface_.width() / 2;
    setPosition({side == Side::tai ? CX - offset : CX + offset, CY - 20});
}

void TaiXiuPad::changeText() {
    allText_.setText(convert_number(allBet));
    myText_.setText(convert_number(myBet));
    usersText_.setText(std::to_string(users));
}

void TaiXiuPad::celebrate() {
    // Drops the winner's label of an earlier celebration, so that repeated calls do not stack
    // labels.
    rest();
    surface_.play();
    label_.isVisible = false;
    winnerLabel_ = addLabel("_2");
    drawAttention(*winnerLabel_, app_, kavo_display_transition::Type::highlight);
}

void TaiXiuPad::rest() {
    surface_.setFrame(1);
    label_.isVisible = true;
    vemora::remove(winnerLabel_);
}

Image& TaiXiuPad::addLabel(const char* suffix) {
    return add<Image>(
        {.picture = app_.assets.frame("minigame", "text_" + name_ + suffix), .size = {174, 84}, .at = {0, 5}});
}

}  // namespace vemora::minigames
