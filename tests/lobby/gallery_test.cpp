/*
 * Walks through the lobby's screens once for each window size, checking the layout at every stop
 * and saving a picture of it. At a stop, the launcher and the chat button may not cover a text;
 * the launcher is then fanned out, checked, and folded again before the picture of the resting
 * screen. Two stops also open a full chat above the bottom menu. Each check puts back what it
 * opened, because the next stop carries on from the state it leaves.
 */
#include "engine/engine.h"
#include "engine/image.h"
#include "kit/dialog_plate.h"
#include "kit/glyphs.h"
#include "lobby_fixture.h"
#include "screens/lobby/frame/bottom_bar.h"
#include "screens/shared/chat_panel.h"

namespace vemora::lobby {
namespace {

// Pictures of the two floating buttons and of the three games in the fan. The games are found only
// while the fan is open, so one list serves both states.
constexpr const char* floatingImages[] = {"icon_minigame", "btn_chat", "icon_tx", "icon_minipoker", "icon_vongquay"};

class Gallery : public LobbyTest, public testing::WithParamInterface<Size> {
protected:
    Gallery() : LobbyTest(GetParam()) {}

    // The suffix keeps the pictures of different windows apart. Two sizes are 1200 wide, so the
    // height decides between them, and 1200 by 800 gets no suffix. A size added to the suite needs
    // a case here: 1280 by 720, for example, would fall through to the empty suffix and share its
    // file names with 1200 by 800.
    static std::string shape() {
        const Size window = GetParam();
        if (window.width == 2560) return "_21x9";
        if (window.width == 1920) return "_wide";
        if (window.width == 1600) return "_2x1";
        if (window.width == 800) return "_800x600";
        return window.height == 900 ? "_4x3" : "";
    }

    void picture(std::string_view scene, const std::string& name) {
        EXPECT_EQ(overlay().empty() ? this->scene() : overlay(), scene);
        expectFloatingWidgetsClear(name);
        shot("lobby/" + name + shape());
    }
    /// A dialog is up: the launcher lies beneath its dim, with what the dialog covers.
    void dialogPicture(std::string_view overlay, const std::string& name) {
        EXPECT_EQ(this->overlay(), overlay);
        const std::optional<Sight> launcher = findImage("icon_minigame");
        ASSERT_TRUE(launcher) << name;
        const DialogPlate* dialog = findAll<DialogPlate>().at(0);
        // The launcher has to be inside the overlay yet outside the dialog's plate: it shares the
        // dialog's layer without being a part of its card.
        EXPECT_TRUE(launcher->node->isInside(*app.scenes.overlay())) << name;
        EXPECT_FALSE(launcher->node->isInside(*dialog)) << name;
        EXPECT_LT(indexOfSight(launcher->node), indexOfSight(dialog)) << name << ": drawn after the dialog";
        shot("lobby/" + name + shape());
    }
    // The index follows the order of tree(), where what is drawn later comes later, so a smaller
    // index lies beneath. A node that is not found gets the length of the list, which is greater
    // than any real index.
    std::size_t indexOfSight(const Node* node) const {
        const std::vector<Sight> sights = tree();
        return std::ranges::find(sights, node, &Sight::node) - sights.begin();
    }

    /// Whether the node belongs to the overlay, where one is open, or else to the scene.
    bool isOnTop(const Node* node) const {
        const Node* top = app.scenes.overlay() ? app.scenes.overlay() : app.scenes.current();
        for (; node; node = node->parent()) {
            if (node == top) return true;
        }
        return false;
    }

    /// The launcher and the chat button leave every text of the screen readable, and the fan stays on the screen.
    void expectFloatingWidgetsClear(const std::string& name) {
        // Reads the tree anew at each call, so the same check serves the folded and the fanned
        // state. A text under two widgets is listed twice, which does no harm to either
        // expectation.
        const auto covered = [this] {
            std::vector<Box> widgets;
            std::vector<std::string> texts;
            const std::vector<Sight> sights = tree();
            for (const Sight& sight : sights) {
                if (std::ranges::any_of(floatingImages, [&](const char* image) { return sight.isImage(image); })) {
                    widgets.push_back(sight.shown);
                }
            }
            for (const Sight& sight : sights) {
                // Texts that are empty or clipped away entirely cannot be covered, and the next
                // line drops those beneath an open overlay.
                if (sight.kind != Sight::Kind::text || sight.name.empty() || sight.shown.isEmpty()) continue;
                if (!isOnTop(sight.node)) continue;
                for (const Box& widget : widgets) {
                    if (!widget.intersection(sight.shown).isEmpty()) texts.push_back(sight.name);
                }
            }
            return texts;
        };
        EXPECT_THAT(covered(), testing::IsEmpty()) << name << ", folded";
        ASSERT_TRUE(hasImage("icon_minigame")) << name;
        // Remembered before the fan opens, so that the second tap lands on the same spot and folds
        // it.
        const Vec2 launcher = placeOf("icon_minigame");
        tap(launcher);
        step(300);
        // Fanned out, it holds every touch as a dialog would; still, it leaves the gift code's caption readable.
        EXPECT_THAT(covered(), testing::Not(testing::Contains("Giftcode"))) << name << ", fanned out";
        for (const char* image : {"icon_tx", "icon_minipoker", "icon_vongquay"}) {
            const std::optional<Sight> button = findImage(image);
            ASSERT_TRUE(button) << name << ": " << image;
            // The intersection equals the button's box only if the whole button is on the screen.
            EXPECT_EQ(app.engine.screen().box().intersection(button->box), button->box) << name << ": " << image;
        }
        shot("lobby/" + name + "_fanned" + shape());
        tap(launcher);
        step(300);
    }
    /// The chat at its busiest: the room's most lines, long ones that wrap, in both languages of the client.
    void fillChat() {
        constexpr const char* lines[] = {
            "Chúc cả phòng một năm mới an khang, thịnh vượng, vạn sự như ý và thật nhiều may mắn!",
            "សួស្តីឆ្នាំថ្មី សូមឱ្យមានសំណាងល្អ និងសុខភាពល្អគ្រប់ៗគ្នា",
            "Ai vào Phỏm bàn 10K không?",
        };
        for (int line = 0; line < 49; ++line) {
            const Value user = Value::object({{"id", line % 7 ? 99 : -1}, {"displayName", "Bác Sáu"}});
            push(NotifyCode::GLOBAL_CHAT, Value::object({{"user", user}, {"message", lines[line % 3]}}));
        }
    }
    /// Open, the chat's panel and its button leave every button of the screen's menu whole, by the pixels that show.
    void expectOpenChatClear(const std::string& name) {
        fillChat();
        tapImage("btn_chat");
        step(600);
        const ChatPanel& chat = *findAll<ChatPanel>().at(0);
        ASSERT_TRUE(chat.isOpen()) << name;
        const Box parts[] = {chat.openBox(), findImage("btn_chat").value().shown};
        const Node& menu = *findAll<BottomBar>().at(0);
        for (const Sight& sight : tree()) {
            const auto* image = dynamic_cast<const Image*>(sight.node);
            // Only pictures inside the bottom menu count, and bg_sample_2 is left out, so the chat
            // may lie on that one.
            if (!image || !sight.node->isInside(menu) || sight.isImage("bg_sample_2")) continue;
            // The box is narrowed twice, to the part of the picture that keepsPart leaves and then
            // to what is not clipped, so an empty margin may touch the chat.
            const Box shown = keptPart(image->picture(), sight.box).intersection(sight.shown);
            for (const Box& part : parts) {
                EXPECT_TRUE(shown.intersection(part).isEmpty()) << name << ": the chat lies on " << sight.name;
            }
        }
        shot("lobby/" + name + "_chat" + shape());
        tapImage("btn_chat");
        step(600);
    }
};

TEST_P(Gallery, ShowsEveryScreen) {
    app.player.allLevel = 25;
    arriveFromLogin(true);
    dialogPicture(routes::lobby_annoucement.name, "announcement");
    tapText(glyphs::close);
    // The forced count is fetched when the notice below arrives, so the pictures that follow show
    // a mail badge of 3.
    server.network.force(RequestCode::GET_USER_MESSAGE_COUNT, Value::object({{"countMsg", 3}}));
    push(NotifyCode::CLAIM_BONUS, Value::object());
    step(6000);
    picture(routes::main_game.name, "live_lobby");
    expectOpenChatClear("live_lobby");

    tapZone(7);
    picture(routes::main_game_bak.name, "sub_lobby");
    tapZone(25);
    picture(routes::table_chooser_cashout.name, "stakes");
    // Both zones open the same scene as the stakes before them, so they need picture names of
    // their own. Going back comes first, because the zone icons are on the lobby's grid.
    for (const auto& [zoneId, name] : {std::pair(20, "dice_rooms"), std::pair(21, "slot_rooms")}) {
        tapAndSettle(glyphs::back);
        tapZone(zoneId);
        picture(routes::table_chooser_cashout.name, name);
    }

    visit(routes::list_game);
    picture(routes::list_game.name, "category_lobby");
    expectOpenChatClear("category_lobby");
}

INSTANTIATE_TEST_SUITE_P(Lobby, Gallery,
                         testing::Values(Size{1200, 800}, Size{1200, 900}, Size{1600, 800}, Size{1920, 1080},
                                         Size{2560, 1080}, Size{800, 600}));

}  // namespace
}  // namespace vemora::lobby
