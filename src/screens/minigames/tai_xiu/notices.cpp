/*
 * Builds the transient and secondary views of the window as free functions that keep no state
 * between calls. Callers pass the node to draw into: the road is cleared and redrawn from the
 * whole history, while the banner and the history popup are new groups that remove themselves, one
 * after its animation, the other when closed. The banner and the toast lanes share chipChangeY, so
 * the first lane lies where the banner stands.
 */
#include "screens/minigames/tai_xiu/notices.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/app.h"
#include "base/amounts.h"
#include "engine/shape.h"
#include "kit/column_table.h"
#include "kit/dialog_plate.h"
#include "kit/kavo_display_transition.h"
#include "kit/kavo_popup.h"
#include "screens/minigames/tai_xiu/pad.h"
#include "screens/shared/framed_screen.h"

namespace vemora::minigames {
namespace {

constexpr Vec2 firstDot{CX - 366, CY - 150};
constexpr double dotPitch = 33;

/// The two blanks take the names of the currencies.
constexpr const char* rules =
    "Bước 1: Chọn loại tiền cần đặt (Chạm vào icon{0}/{1} phía trên bên trái chiếc bát\n"
    "Bước 2: Chọn số{0}/{1} đặt cược\n"
    "Bước 3: Chọn nút dự đoán Tài hoặc Xỉu \n"
    "Bước 4: Theo dõi kết quả để biết thắng hay thua\n"
    "\n"
    "(*) Tài >= 11 điểm; Xỉu <= 10 điểm\n"
    "() Cách chơi game:\n"
    "   +Tham gia dự đoán phiên chơi về Tài hoặc Xỉu.\n"
    "   +Người chơi dự đoán tối thiểu là 500 và tối đa là số dư tài khoản (sẽ nhỏ hơn nếu người chơi đang chơi game "
    "khác)\n"
    "(*) Trả thưởng khi có kết quả:\n"
    " +Người chơi sẽ nhận được 95% tiền đặt cược khi dự đoán đúng kết quả\n"
    " +Hệ thống sẽ tính phí 5% dựa trên tiền thắng";

}  // namespace

// Expects the newest result last. Dots run rightwards without wrapping, so the caller limits their
// number: the 23rd stands at CX - 366 + 22 * 33 = CX + 360. An empty history leaves the road
// empty.
void drawRoad(Group& road, App& app, const std::vector<net::TaiXiuResult>& history) {
    road.clear();
    Vec2 at = firstDot;
    for (const net::TaiXiuResult& result : history) {
        const char* frame = sideOf(result.point) == TaiXiuPad::Side::tai ? "vi_tai" : "vi_xiu";
        auto& dot = road.add<Image>({.picture = app.assets.frame("minigame", frame), .size = {30, 30}, .at = at});
        // Compares addresses, not values, so an earlier result with the same points does not jump
        // too. The loop variable must stay a reference for this to work.
        if (&result == &history.back()) drawAttention(dot, app, kavo_display_transition::Type::jumping);
        at.x += dotPitch;
    }
}

void showChipChange(Group& parent, App& app, Money change, ChipType currency) {
    constexpr double gap = 5;
    auto& banner = parent.add<Group>(Vec2{CX, chipChangeY});
    banner.add<Image>({.picture = app.assets.frame("layout", "layout_taisan"), .size = chipChangeSize});
    auto& icon = banner.add<Image>(
        {.picture = app.assets.frame("extra", currency == ChipType::koin ? "_chip" : "_gold"), .size = {68, 66}});
    auto& amount = banner.add<Text>({.text = formatValue(change, 100'000), .fitWidth = 460});
    // Centres icon and amount as one piece, which needs the text's fitted width. For an amount 200
    // wide the whole is 68 + 5 + 200 = 273, so the icon starts at -136.5 and the amount at -63.5.
    icon.setLeft(-(icon.width() + gap + amount.width()) / 2);
    amount.setLeft(icon.bounds().right + gap);

    // The parts animate in and the banner as a whole animates out, so the two fades act on
    // different nodes. The entrance takes 400 ms, well before the exit starts at 1900.
    for (Node* part : banner.children()) {
        part->tweenFrom({.scale = 1.2, .alpha = 0, .time = 400, .easing = Easing::outCubic});
    }
    banner.tweenAndRemove({.y = banner.y - 60, .alpha = 0, .delay = 1900, .easing = Easing::inCubic});
}

// Lanes are counted by their middles, with half a pitch kept free at the bottom. With 200 units
// below chipChangeY, (200 - 32) / 64 rounds down to 2, giving 3 lanes. On a screen too short for
// that, one lane remains.
ToastLanes toastLanes(const ScreenArea& screen) {
    constexpr double pitch = 64;
    // Each lane's toast ends within the screen.
    const int count = 1 + static_cast<int>(std::floor((screen.MAXY - pitch / 2 - chipChangeY) / pitch));
    return {.y = chipChangeY, .step = pitch, .count = std::max(count, 1)};
}

void showTaiXiuRules(Node& owner, App& app) {
    showPopup(owner, app,
              {.text = fmt::format(rules, goldName, chipName),
               .title = "LUẬT GAME",
               .align = Align::left,
               .scrollView = true});
}

// The returned popup goes away when the player closes it, so a caller must not rely on the
// reference after that.
Node& showTaiXiuHistory(Group& parent, App& app, const std::vector<net::TaiXiuHistoryEntry>& rounds) {
    auto& popup = parent.add<Group>();
    auto& plate = popup.add<DialogPlate>(app, {.title = "LỊCH SỬ",
                                               .size = {1044, 556},
                                               .stripWidth = 884,
                                               .dim = 0.8,
                                               .onClose = [&popup] { popup.remove(); },
                                               .closesOnDim = true});
    plate.add<Rect>(
        {.size = {920, 350}, .at = {-442, -105}, .anchor = anchors::topLeft, .color = colors::black, .alpha = 0.8});
    // The column widths add up to 940, the width of the box; a change to one needs a change to
    // another.
    auto& table = plate.add<ColumnTable>(
        app,
        {.columns =
             {{"ID", 100}, {"Thời gian", 220}, {"Cửa tài", 140}, {"Cửa xỉu", 160}, {"Kết quả", 140}, {"Nhận", 180}},
         .box = Box::at({-452, -153}, {940, 398}),
         .headerHeight = 55,
         .captionFont = fontStyleBold,
         .captionSize = smallFontSize,
         .rowHeight = 29,
         .cellSize = smallFontSize - 12});
    for (const net::TaiXiuHistoryEntry& round : drawnPart(rounds)) {
        // Cells follow the order of the captions: betMax stands under "Cửa tài" and betMin under
        // "Cửa xỉu".
        table.addRow({round.id, round.time, convert_number(round.betMax), convert_number(round.betMin), round.result,
                      convert_number(round.win)});
    }
    return popup;
}

}  // namespace vemora::minigames
