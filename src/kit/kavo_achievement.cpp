#include "kit/kavo_achievement.h"

#include <array>
#include <span>

#include "app/app.h"
#include "engine/engine.h"
#include "engine/shape.h"
#include "engine/text.h"

namespace vemora {
namespace {

constexpr std::array kindNames{
    "số trận thắng",  "số trận thua",   "số trận hòa", "số trận tham gia", "Chặt 2",      "Ăn gà",
    "Số thắng liêng", "Sập làng",       "Ù K",         "Thắng báo sâm",    "Cướp chương", "Tới trắng",
    "Đút 3 bích",     "Thắng 10 Át cụ", "Thắng sáp",   "Sám chi cuối",     "Ù tròn"};
constexpr std::array rankNames{"Chưa xếp hạng", "Lính mới", "Nghiệp dư", "Chuyên nghiệp", "Cao thủ", "Đại cao thủ"};

constexpr double panelHeight = 85;
constexpr double fontSize = 25;

std::string nameOf(std::span<const char* const> names, int number, int firstNumber) {
    const bool isKnown = number >= firstNumber && number < firstNumber + std::ssize(names);
    return isKnown ? names[number - firstNumber] : "";
}

}  // namespace

kavo_achievement::kavo_achievement(App& app, const Options& options) : Group(app.engine) {
    addDim(*this, 0).onTouch = [this](const Touch& touch) {
        if (touch.phase == TouchPhase::ended) remove();
        return true;
    };

    auto& panel = add<Group>();
    auto& kind = panel.add<Text>({.text = "Cao thủ " + nameOf(kindNames, options.type, 0),
                                  .size = fontSize,
                                  .at = {10, 10 - panelHeight / 2},
                                  .anchor = anchors::topLeft});
    auto& rank = panel.add<Text>({.text = "Cấp độ \"" + nameOf(rankNames, options.level, 1) + "\"",
                                  .size = fontSize,
                                  .at = {10, kind.bounds().bottom + 5},
                                  .anchor = anchors::topLeft});
    const double width = std::max(kind.width(), rank.width()) + 15;
    panel
        .add<Rect>(
            {.size = {width, panelHeight}, .anchor = anchors::left, .color = Color::rgb(69, 69, 69), .alpha = 0.95})
        .toBack();
    panel.setPosition({options.medal.centre().x - width, options.medal.top});
}

}  // namespace vemora
