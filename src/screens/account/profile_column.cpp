#include "screens/account/profile_column.h"

#include "app/app.h"
#include "base/amounts.h"
#include "base/utf8.h"
#include "kit/avatar.h"
#include "kit/kavo_button.h"
#include "kit/kavo_popup.h"
#include "kit/level_title.h"
#include "screens/account/overlays.h"
#include "screens/routes.h"

namespace vemora::account {
namespace {

constexpr double avatarY = 100, nameY = 206, idY = 238, starsY = 270, balancesY = 374, updateY = 468, passwordY = 552;
constexpr Size balancePlate{234, 86};
constexpr double textWidth = 216;
/// In bytes.
constexpr std::size_t longestName = 16, shortenedName = 14;

}  // namespace

ProfileColumn::ProfileColumn(App& app, Vec2 top) : Group(app.engine, top), app_(app) {
    const Player& player = app.player;
    add<Avatar>(app, Avatar::own(app, {0, avatarY}));
    add<Text>({.text = utf8::shorten(player.displayName, longestName, shortenedName),
               .font = fontStyleBold,
               .size = smallFontSize - 4,
               .at = {0, nameY},
               .fitWidth = textWidth});
    add<Text>({.text = "ID: " + std::to_string(player.userId),
               .size = 24,
               .at = {0, idY},
               .alpha = 0.8,
               .fitWidth = textWidth});
    add<LevelStars>(app, {.allLevel = player.allLevel, .at = {0, starsY}});
    addBalances();
    addButtons();
}

void ProfileColumn::addBalances() {
    add<Image>({.picture = app_.assets.frame("layout", "layout_taisan"), .size = balancePlate, .at = {0, balancesY}});
    const auto addBalance = [this](std::string_view icon, Money amount, double y) {
        add<Image>({.picture = app_.assets.getImageFromFrameAndIndex(icon), .size = {33, 33}, .at = {-70, y}});
        add<Text>(
            {.text = convert_number(amount), .size = 28, .at = {-42, y}, .anchor = anchors::left, .fitWidth = 145});
    };
    addBalance("_gold", app_.player.gold, balancesY - 20);
    addBalance("_chip", app_.player.koin, balancesY + 20);
}

void ProfileColumn::addButtons() {
    add<kavo_button>(app_, {.text = "CẬP NHẬT", .fontSize = smallFontSize - 2, .at = {0, updateY}, .onRelease = [this] {
                                openOverlay(app_, routes::update);
                            }});
    add<kavo_button>(app_, {.text = "ĐỔI MK", .fontSize = smallFontSize - 2, .at = {0, passwordY}, .onRelease = [this] {
                                changePassword();
                            }});
}

void ProfileColumn::changePassword() {
    if (app_.player.linkAcc) return openOverlay(app_, routes::change_pass);
    showMessage(app_, "Bạn chưa tạo tài khoản game. Vui lòng vào mục [THÀNH TỰU] để tạo tài khoản trước.");
}

}  // namespace vemora::account
