#include "screens/account/message_list.h"

#include <array>
#include <cmath>
#include <utility>

#include "app/services/lobby_services.h"
#include "base/utf8.h"
#include "engine/scenes.h"
#include "engine/widgets/scroll_view.h"
#include "kit/full_screen_frame.h"
#include "kit/kavo_button.h"
#include "kit/labels.h"
#include "net/velt_client.h"
#include "screens/routes.h"

namespace vemora::account {
namespace {

constexpr std::array kindOfTab{net::SystemMessageType::PROMOTION_MESSAGE, net::SystemMessageType::ADMIN_MESSAGE,
                               net::SystemMessageType::RULES_MESSAGE};
constexpr double rowPitch = 130;
constexpr double listTop = 50;          ///< Below the plate's top edge.
constexpr double listBottomInset = 30;  ///< Above the plate's bottom edge, clear of its border.
constexpr std::size_t mostRows = 200;
constexpr std::size_t longestLine = 120;  ///< In bytes; more would be set too small to read.

}  // namespace

void MessageList::create() {
    frame_ = add<FullScreenFrame>(app_, {.tabs = {"SỰ KIỆN", "THÔNG BÁO", "LUẬT GAME"},
                                         .onSelect = [this](int tab) { ask(tab); },
                                         .onBack = [this] { goBack(); }});
    scope() += app_.client.addRequestListener(
        net::onGetSystemMessageDone,
        [this](net::ResultCode result, const auto& messages) { answered(result, messages); });
}

void MessageList::show(Phase phase) {
    if (phase != Phase::did) return;
    frame_->enter();
    ask(frame_->selected());
}

void MessageList::goBack() {
    frame_->leave([this] { app_.scenes.gotoScene(app_.scenes.previous()); });
    frame_->backButton().tweenTo({.y = screen().MINY - 100, .time = 500, .easing = Easing::outBounce});
}

void MessageList::ask(int tab) {
    loading_.show();
    app_.client.getSystemMessage(kindOfTab.at(tab - 1));
}

void MessageList::answered(net::ResultCode result, const std::optional<Messages>& messages) {
    loading_.hide();
    if (result != net::ResultCode::SUCCESS) return;
    vemora::remove(list_);
    if (!messages) return;

    const Box panel = frame_->panel();
    // Whole rows, down to the plate's border: a row is never cut at rest, and the plate has no empty stretch.
    const double rowsInView = std::floor((panel.height() - listTop - listBottomInset) / rowPitch);
    const Size size{panel.width() - 120, std::max(rowsInView, 1.0) * rowPitch};
    list_ = frame_->content().add<ScrollView>({.size = size, .topLeft = {panel.left + 60, panel.top + listTop}});
    auto& rows = list_->content().add<Group>();
    for (std::size_t i = 0; i < std::min(messages->size(), mostRows); ++i) {
        addRow(rows.add<Group>(Vec2{0, i * rowPitch}), (*messages)[i], size.width);
    }
    slideIn(rows);
}

void MessageList::addRow(Group& row, const net::SystemMessageRecord& message, double width) {
    constexpr double middle = rowPitch / 2;
    auto& button = addButton(row, app_, "Xem ngay", {0, middle}, [this, message] {
        app_.scenes.showOverlay(routes::annoucement_detail(message));
        app_.state<Headlines>().removeHeadMessage();
    });
    button.setRight(width - 20);

    const auto addLine = [&](const std::string& text, Font font, double size, double y) -> Text& {
        return row.add<Text>({.text = utf8::shorten(text, longestLine, longestLine),
                              .font = font,
                              .size = size,
                              .at = {10, y},
                              .anchor = anchors::left,
                              .fitWidth = button.bounds().left - 30});
    };
    addLine(message.title, fontStyleBold, normalFontSize - 2, message.createdDate ? middle - 22 : middle);
    if (message.createdDate) addLine(*message.createdDate, fontStyle, normalFontSize - 5, middle + 24).alpha = 0.7;
    addRule(row, {0, rowPitch - 2}, {width, 2});
}

void MessageList::slideIn(Group& rows) {
    const int before = std::exchange(shownTab_, frame_->selected());
    if (shownTab_ == before) return;
    rows.tweenFrom({.x = shownTab_ < before ? screen().MINX - screen().MAXX : screen().MAXX, .time = 100});
}

}  // namespace vemora::account
