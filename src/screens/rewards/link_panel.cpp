#include "screens/rewards/link_panel.h"

#include <fmt/format.h>

#include "app/app.h"
#include "app/services/lobby_services.h"
#include "kit/dialog_plate.h"
#include "kit/kavo_button.h"
#include "kit/kavo_textfield.h"

namespace vemora::rewards {
namespace {

constexpr double labelLeft = -330;
constexpr double fieldCentre = 100;
constexpr Size fieldSize{460, 66};
constexpr double buttonOffset = 105;

}  // namespace

LinkPanel::LinkPanel(App& app, OnSubmit onSubmit) : Group(app.engine), app_(app) {
    app.state<Launcher>().setVisible(false);
    auto& plate = add<DialogPlate>(app, {.title = "THÔNG BÁO", .onClose = [this] { decline(); }});
    plate.add<Text>({.text = fmt::format("Cập nhật tài khoản{} và nhận ngay 100.000{}!!!", gameName, chipName),
                     .size = 40,
                     .at = {0, -100},
                     .color = app.theme.mainTextColor,
                     .width = 640,
                     .align = Align::center});
    auto& username = addField(plate, "Tài khoản:", 8, false);
    auto& password = addField(plate, "Mật khẩu:", 94, true);

    addButton(plate, app, "Bỏ qua", {-buttonOffset, plate.buttonY()}, [this] { decline(); });
    addMainButton(plate, app, "Cập nhật", {buttonOffset, plate.buttonY()},
                  [this, &username, &password, onSubmit = std::move(onSubmit)] {
                      onSubmit(username.text(), password.text());
                      close();
                  });
}

kavo_textfield& LinkPanel::addField(Group& plate, const char* label, double y, bool isSecure) {
    plate.add<Text>({.text = label,
                     .font = fontStyleBold,
                     .at = {labelLeft, y},
                     .anchor = anchors::left,
                     .color = app_.theme.mainTextColor});
    return plate.add<kavo_textfield>(app_, {.size = fieldSize,
                                            .at = {fieldCentre, y},
                                            .hintText = label,
                                            .hintColor = Color::rgb(170, 150, 150),
                                            .isSecure = isSecure,
                                            .hasClearButton = false});
}

void LinkPanel::decline() {
    app_.player.linkAcc = true;  // Hides the offer until the next login.
    close();
}

void LinkPanel::close() {
    remove();
    app_.state<Launcher>().setVisible(true);
}

}  // namespace vemora::rewards
