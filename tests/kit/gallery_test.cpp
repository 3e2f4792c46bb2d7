/*
 * Fills the kit's popups, forms, profile dialog, full-screen pages and effects with lifelike
 * content and saves a picture of each. The fixture lists the zones and lays a backdrop first. A
 * test then builds a subject and hands it to `shoot`, which lets time pass, takes the picture and
 * removes the subject, so that the next one starts on a clear stage. The full-screen test keeps a
 * single frame instead and takes one picture for each tab. Missions, medals and statistics are
 * shared sample data, so the same content can be compared in the dialog and on the full screen.
 */
#include "app/services/zone_list.h"
#include "engine/widgets/scroll_view.h"
#include "kit/badges.h"
#include "kit/chip_rain.h"
#include "kit/column_table.h"
#include "kit/dialog_plate.h"
#include "kit/dral_notify.h"
#include "kit/dral_slider.h"
#include "kit/effects.h"
#include "kit/experience_bar.h"
#include "kit/full_screen_frame.h"
#include "kit/kavo_button.h"
#include "kit/kavo_loading.h"
#include "kit/kavo_popup.h"
#include "kit/kavo_reward.h"
#include "kit/kavo_textfield.h"
#include "kit/level_title.h"
#include "kit/profile_card.h"
#include "kit/progress_row.h"
#include "kit/rect_timer.h"
#include "kit/skins.h"
#include "kit/spare_widgets.h"
#include "kit/statistics_table.h"
#include "kit/tab_strip.h"
#include "kit/zone_icon.h"
#include "kit_fixture.h"
#include "net/statistics.h"

// Pictures for people to look at. Each also fails when a widget asks for art that is not there.
namespace vemora {
namespace {

class Gallery : public KitTest {
protected:
    Gallery() {
        // The ids are those that the sample missions refer to. The mission with zone -1 matches
        // none of them, which shows the icon for a mission that any game counts towards.
        app.state<ZoneList>().listZone = {{.id = 7, .name = "TLMNDL"},
                                          {.id = 9, .name = "PHOM"},
                                          {.id = 13, .name = "MAUBINH"},
                                          {.id = 16, .name = "SAM"},
                                          {.id = 11, .name = "BACAY"}};
        // Added first, so it lies beneath whatever a test adds later.
        addBackdrop(view, app);
    }

    /// Takes the picture once the entrance is over, and removes the subject.
    void shoot(Node& subject, const std::string& name) {
        driver.step(600);
        picture(name);
        // Removing the subject itself works wherever it was added, including popups that are made
        // from `app` without being given `view`.
        subject.remove();
    }
    // The plate belongs to `view`. A caller fills it through the reference and passes it to
    // `shoot`, after which the reference must not be used.
    DialogPlate& profilePlate(int tab) {
        auto& plate = view.add<DialogPlate>(app, {.onClose = [] {}});
        auto& tabs = plate.addTabs({"THÔNG TIN", "CHIẾN TÍCH", "THÀNH TỰU", "NHIỆM VỤ"}, {});
        tabs.select(tab);
        tabs.setMarked(3, true);
        return plate;
    }
    /// The server's daily missions, part way through a day: a count stops at its target, where it is claimed once.
    void addMissions(Group& parent, const Box& box, ProgressRow::Layout layout) {
        using enum ProgressRow::State;
        // The state is given apart from the counts because they cannot tell it: 3 of 3 is still
        // claimable here, while 5 of 5 occurs both as claimable and as done. The rows cover all
        // three states, with and without gold.
        const struct {
            int zoneId;
            const char* desc;
            int actual, target;
            Money koin, gold;
            ProgressRow::State state;
        } missions[] = {{7, "Thắng 3 ván Tiến lên", 3, 3, 20'000, 200, claimable},
                        {9, "Chơi 5 ván Phỏm", 5, 5, 15'000, 0, done},
                        {16, "Thắng 2 ván Sâm", 1, 2, 15'000, 100, underWay},
                        {13, "Chơi 3 ván Mậu binh", 0, 3, 10'000, 0, underWay},
                        {11, "Thắng 5 ván Ba cây", 5, 5, 20'000, 0, claimable},
                        {-1, "Chơi 1 ván bất kỳ", 1, 1, 5000, 0, done}};
        auto& list = parent.add<ScrollView>({.size = box.size(), .topLeft = {box.left, box.top}});
        for (int index = 0; const auto& mission : missions) {
            // A row gets no position, only its index, so the indices have to run on from 0 without
            // a gap for the rows to follow one another.
            list.content().add<ProgressRow>(app, {.index = index++,
                                                  .width = box.width(),
                                                  .layout = layout,
                                                  .icon = zoneIcon(app, mission.zoneId),
                                                  .desc = mission.desc,
                                                  .actual = mission.actual,
                                                  .target = mission.target,
                                                  .koin = mission.koin,
                                                  .gold = mission.gold,
                                                  .state = mission.state});
        }
    }

    const std::vector<net::BadgeRecord> medals{{600, 0}, {30, 4}, {500, 11}};
    /// As the server sends them: the level that the matches earn, and the counts of matches, wins and the game's feat.
    const std::vector<net::UserStatRow> statistics{
        {7, "Tiến lên", 12'345, 980, 99, {{{13'325, 3}, {12'345, 0}, {30, 4}}}},
        {9, "Phỏm", 45, 60, 9, {{{105, 3}, {45, 0}, {2, 16}}}},
        {13, "Mậu binh", 0, 1, 0, {{{1, 3}, {0, 0}, {0, 7}}}}};
};

TEST_F(Gallery, Popups) {
    std::string rules;
    // Twelve copies make the text too long for the popup, so that the picture shows it in a scroll
    // view.
    for (int i = 0; i < 12; ++i) rules += "Mỗi người được chia 13 lá bài, ai hết bài trước là người thắng. ";
    shoot(showMessage(app, "Bạn chưa tạo tài khoản game. Vui lòng vào mục [THÀNH TỰU] để tạo tài khoản trước."),
          "message");
    shoot(showConfirm(view, app, "Bạn có chắc muốn rời bàn?", {}), "confirm");
    shoot(showPopup(view, app, {.text = rules, .title = "LUẬT CHƠI", .align = Align::left, .scrollView = true}),
          "rules");
    shoot(view.add<kavo_reward>(app, {.text = "Bạn nhận được", .koin = 50'000, .gold = 200}), "reward");
    // Without a delay the indicator is already up when `shoot` takes its picture.
    shoot(view.add<kavo_loading>(app, {.delayTime = 0}), "loading");
}

TEST_F(Gallery, Form) {
    auto& plate = view.add<DialogPlate>(app, {.title = "CẬP NHẬT TT CÁ NHÂN", .onClose = [] {}});
    // Positions count from the middle of the plate, so negative ones lie to the left of it and
    // above it.
    plate.add<kavo_textfield>(app, {.at = {-260, -110}, .hintText = "Tên đăng nhập"});
    plate.add<kavo_textfield>(app, {.at = {-260, -30}, .text = "mật khẩu", .isSecure = true});
    plate.add<kavo_textfield>(app, {.defaultSrc = app.assets.frame("extra", "layout_trong"),
                                    .size = {420, 150},
                                    .at = {110, -70},
                                    .text = "Trò chơi rất hay, mong có thêm nhiều bàn Phỏm hơn nữa.",
                                    .isMultiline = true});
    // `on` is both the column and the state: the empty checkbox stands at -360 and the ticked one
    // at -280, the radio buttons at -200 and -130.
    for (const int on : {0, 1}) {
        addCheckbox(plate, app, {-360 + 80 * on, 70}, on);
        addRadio(plate, app, {-200 + 70 * on, 70}, on, {});
    }
    plate.add<dral_slider>(app, {.size = {380, 36}, .at = {120, 80}, .value = 60});
    addVerticalSlider(plate, app, {385, 40}, 40, {});
    addButton(plate, app, "Đang thực hiện", {-100, plate.buttonY()}, {});
    addMainButton(plate, app, "Cập nhật", {100, plate.buttonY()}, {});
    shoot(plate, "form");
}

TEST_F(Gallery, Profile) {
    auto& info = profilePlate(1);
    auto& card = info.add<ProfileCard>(app, {.avatar = {.avatar = "f2", .allLevel = 27},
                                             .displayName = "Nguyễn Thị Hồng Nhung",
                                             .wealth = "12.345.678 Xu",
                                             .lastLabel = "Cấp độ:",
                                             .lastValue = "27"});
    // The bar and the badges take their height from the card's last line, so they stay level with
    // it if the card's layout changes.
    const double y = card.lastValue().centre().y;
    // The 3.0 keeps the fraction, giving 33.33 percent. Whole numbers would give 33.
    card.add<ExperienceBar>(app, {.percent = 100 / 3.0, .at = {card.lastValue().right + 100, y}});
    addBadges(card, app, medals, {325, y}, 45);
    addButton(card, app, "Kết bạn", {327, ProfileCard::buttonY}, {});
    shoot(info, "profile");

    // Built only after the first plate has been shot and removed, or the two would lie over each
    // other.
    auto& records = profilePlate(2);
    // The sample rows agree with themselves: 12,345 and 980 add up to the 13,325 matches of the
    // first badge, and 45 and 60 to 105. The last row covers a player with no win and level 0.
    addStatisticsTable(records, app, statistics, dialogStatisticsBox);
    shoot(records, "profile_statistics");

    auto& missions = profilePlate(3);
    // From -417, a width of 834 ends at 417, so the list is centred on the plate.
    addMissions(missions, Box::at({-417, -170}, {834, 406}), ProgressRow::compact);
    shoot(missions, "profile_missions");
}

TEST_F(Gallery, FullScreen) {
    auto& frame = view.add<FullScreenFrame>(app, {.tabs = {"NHIỆM VỤ", "CHIẾN TÍCH", "LỊCH SỬ"}});
    const Box panel = frame.panel();
    // Taking 40 off each dimension around the same centre leaves a margin of 20 on every side.
    const Box inside = Box::around(panel.centre(), {panel.width() - 40, panel.height() - 40});
    addMissions(frame.page(1), Box::around(panel.centre(), {panel.width(), panel.height() - 20}), ProgressRow::wide);
    // The table is set against the right edge, 928 wide, which leaves the left of the page to the
    // avatar and its stars.
    addStatisticsTable(frame.page(2), app, statistics, {inside.right - 928, inside.top, inside.right, inside.bottom},
                       StatisticsStyle::userPanel);
    frame.page(2).add<Avatar>(app, {.avatar = "m1", .allLevel = 13, .at = {130, 280}});
    frame.page(2).add<LevelStars>(app, {.allLevel = 13, .at = {130, 385}});
    auto& history = frame.page(3).add<ColumnTable>(
        app, {.columns = {{"STT"}, {"Sản phẩm", 3, Align::left}, {"Ruvo", 2}, {"T/g yêu cầu", 3}},
              .box = inside,
              .headerBar = app.assets.frame("frame", "thanhct")});
    // One value for each column, in the order of the columns above.
    for (int row = 1; row < 12; ++row) history.addRow({std::to_string(row), "Thẻ 50K", "55.000", "2027-01-15 12:00"});

    // The pages are filled before the entrance starts. It runs once, so the wait after it serves
    // all three pictures.
    frame.enter();
    driver.step(600);
    // The names follow the order of the tabs: `tab` starts at 1 and moves on with each name, so a
    // new tab needs its name in the same place.
    for (int tab = 1; const char* name : {"frame_missions", "frame_statistics", "frame_table"}) {
        frame.select(tab++);
        picture(name);
    }
}

TEST_F(Gallery, Effects) {
    // Started 0, 12 and 24 seconds into 30, the bars have 100, 60 and 20 percent left, which shows
    // three stages in one picture.
    for (int i = 0; i < 3; ++i)
        view.add<rect_timer>(app, {.time = 30, .currentTime = 12.0 * i, .at = {60, 60 + 40 * i}});
    view.add<rounded_rect_timer>(app, {.time = 2, .at = {250, 40}});
    // Two players to begin with and one added make three.
    view.add<play_table>(app, {.at = {540, 110}, .settings = {.bet = 500}, .currentNum = 2}).addPlayer();
    addInviteSeat(view, app, {780, 110});
    view.add<Avatar>(app, {.avatar = "m3", .allLevel = 44, .size = 104, .at = {950, 110}});
    // Zero would give a null pointer here, so the samples are amounts other than zero.
    covertTextToPic(view, app, 12'500)->setPosition({60, 250});
    covertTextToPic(view, app, -3000)->setPosition({60, 320});
    initRewardNoti(view, app, "1.250.000").setPosition({130, 450});
    initRewardNoti(view, app, "5.000", "red").setPosition({130, 530});
    addBadges(view, app, medals, {1060, 320});
    driver.tapImage("2_3");
    view.add<ChipRain>(app, {.batches = 2});
    // Everything above shares this picture. Only the notification is removed afterwards, and the
    // rest goes with the fixture.
    shoot(initNotification(app, "Chưa đến lượt của bạn"), "effects");
}

}  // namespace
}  // namespace vemora
