/*
 * Adds to the common shedding play the declaration between the deal and the first turn, and the
 * effects for Sâm's endings. canDeclare_ says whether the declaration is open: a deal with cards
 * sets it, and closeDeclaration clears it together with the buttons and the question. The
 * overrides for a turn, a white win, a reconnect and the end of the match close it before handing
 * over to SheddingPlugin. At the end settleSeat picks the effects of special endings and
 * showBanner those of an ordinary one.
 */
#include "screens/shedding/sam.h"

#include "app/app.h"
#include "engine/text.h"
#include "kit/dialog_plate.h"
#include "net/games/shedding.h"

namespace vemora::shedding {
namespace {

// Unscoped, so that the names compare directly with `end.specialty`; the numbers must stay those
// that arrive there.
enum Ending { ordinary = 0, whiteWin = 1, phatSam = 2, thangSam = 3, phatBao = 4, thoi2 = 5 };

constexpr std::size_t handSize = 10;
// Low enough to leave the hand above it in view.
constexpr Size panelSize{420, 146};
constexpr Size tableBannerSize{344, 144};

}  // namespace

Sam::Sam(table::Table& table)
    : SheddingPlugin(table, {.Rule_Model = rules::SAM_rule::typeOfTurn, .topupMultiple = 5}),
      baoSamGroup(ingameBtnGroup.add<Group>()) {
    // The base class has placed its buttons by now. These two take the positions of btnDanhBai and
    // btnBoLuot, so the two pairs must not show together.
    addButton(baoSamGroup, app, "Báo sâm", btnDanhBai.position(), [this] { requestTurn(); });
    addButton(baoSamGroup, app, "Huỷ báo", btnBoLuot.position(), [this] { ingame.request().cancelTurn(); });
    baoSamGroup.isVisible = false;

    ingame.listen(net::onRequestTurnDone, std::bind_front(&Sam::onRequestTurnDone, this));
    ingame.listen(net::onCancelTurnDone, std::bind_front(&Sam::onCancelTurnDone, this));
    ingame.listen(net::onRedAlertDone, std::bind_front(&Sam::onRedAlertDone, this));
    // A player who has lost her seat declares nothing.
    scope() += ingame.seats.ownSeatVacated.connect([this] { closeDeclaration(); });
}

void Sam::requestTurn() {
    // The question stands where the declaration buttons were, and gives them back if it is turned down.
    baoSamGroup.isVisible = false;
    initConfirmPopup("Bạn muốn BÁO SÂM?", [this] {
        // Checked again on the press, since the declaration may have closed while the question
        // stood.
        if (canDeclare_) ingame.request().requestTurn();
    });
}

void Sam::openDeclaration() {
    canDeclare_ = true;
    baoSamGroup.isVisible = true;
}

void Sam::closeDeclaration() {
    canDeclare_ = false;
    baoSamGroup.isVisible = false;
    vemora::remove(confirmGroup);
}

void Sam::initConfirmPopup(std::string message, std::function<void()> callback) {
    vemora::remove(confirmGroup);
    // The small dialog card, without dim or title, so that the table stays in view behind the question.
    auto& popup = ingame.localGroup.add<DialogPlate>(
        app, {.picture = app.assets.image("/layout_nho.png"),
              .size = panelSize,
              .at = {screen().MAXX - panelSize.width / 2, screen().MAXY - 5 - panelSize.height / 2},
              .dim = std::nullopt});
    confirmGroup = popup;
    popup.add<Text>({.text = std::move(message),
                     .size = smallFontSize - 8,
                     .at = {0, -34},
                     .color = colors::white,
                     .width = panelSize.width - 60,
                     .align = Align::center});

    constexpr Size button = kavo_button::standardSize;
    // Measured from the middle of the panel: the buttons' inner edges lie at -5 and 5, and their
    // lower edges at 146 / 2 - 20 = 53, which is 20 above the panel's own.
    constexpr Vec2 right{5 + button.width / 2, panelSize.height / 2 - 20 - button.height / 2};
    addButton(popup, app, "Đồng ý", right, [&popup, callback = std::move(callback)] {
        // The callback lives in this button, which goes with the popup, so it runs before the
        // removal.
        callback();
        popup.remove();
    });
    addButton(popup, app, "Bỏ qua", {-right.x, right.y}, [this, &popup] {
        baoSamGroup.isVisible = canDeclare_;
        popup.remove();
    });
}

void Sam::onUpdatePeersDone(ResultCode result, RoomAction type) {
    // Any answer closes the declaration, a refusal included, because `result` is not looked at
    // here.
    if (type == RoomAction::REQUEST_TURN || type == RoomAction::CANCEL_TURN) closeDeclaration();
    SheddingPlugin::onUpdatePeersDone(result, type);
}

void Sam::onStartedMatchDone(const std::optional<Cards>& cards, const std::optional<net::MatchProperties>& properties) {
    SheddingPlugin::onStartedMatchDone(cards, properties);
    if (cards) openDeclaration();
}

void Sam::onSetTurnDone(UserId userId, bool newTurn, int elapsedSeconds) {
    closeDeclaration();
    SheddingPlugin::onSetTurnDone(userId, newTurn, elapsedSeconds);
}

void Sam::onWhiteWinDone(const net::WhiteWin& win) {
    closeDeclaration();
    SheddingPlugin::onWhiteWinDone(win);
}

// Leaves canDeclare_ alone, so another player's declaration does not by itself end this player's
// chance. The sound plays even for a user without a seat.
void Sam::onRequestTurnDone(UserId userId) {
    ingame.sound.play("pass");
    if (Seat* seat = ingame.seats.of(userId)) {
        seat->initChat("báo sâm");
        seat->initEffect("baosam", true);
    }
}

void Sam::onCancelTurnDone(UserId userId) {
    ingame.sound.play("pass");
    if (Seat* seat = ingame.seats.of(userId)) seat->initChat("huỷ báo");
}

void Sam::onRedAlertDone(UserId userId) {
    if (Seat* seat = ingame.seats.of(userId)) {
        seat->initChat("báo 1");
        seat->initEffect("bao1", true);
    }
}

void Sam::initReconnect(const table::ReconnectRecord& match) {
    closeDeclaration();
    SheddingPlugin::initReconnect(match);
}

void Sam::onEndedMatchDone(const net::MatchEnd& end) {
    closeDeclaration();
    SheddingPlugin::onEndedMatchDone(end);
}

void Sam::settleSeat(Seat& seat, const net::MatchResultUser& record, const net::MatchEnd& end) {
    SheddingPlugin::settleSeat(seat, record, end);
    if (record.chipChange == 0) return;
    const bool hasLost = record.chipChange < 0;
    // With phatSam, a change of -50 shows "phatsam" on the seat and the table, and +50 shows
    // "thang" on the seat. thangSam turns this round: the winner gets the effect on both and the
    // loser "thua".
    if (end.specialty == phatSam) hasLost ? showOnSeatAndTable(seat, "phatsam") : seat.initEndgameEffect("thang");
    if (end.specialty == thangSam) hasLost ? seat.initEndgameEffect("thua") : showOnSeatAndTable(seat, "thangsam");
    if (end.specialty == phatBao && hasLost) seat.initEffect("phatbao");
    if (end.specialty == thoi2 && hasLost) seat.initEffect("thoi2");
}

void Sam::showBanner(Seat& seat, const net::MatchResultUser& record, const net::MatchEnd& end) {
    if (end.specialty != ordinary) return;
    // A loser who shows 10 cards, a full hand, has played none and gets "treo"; with 9 it is the
    // usual loss.
    const bool neverPlayed = record.chipChange < 0 && record.shownCards.size() == handSize;
    neverPlayed ? seat.initEffect("treo") : showWinOrLoss(seat, record.chipChange);
}

void Sam::showCards(Seat& seat, const net::MatchResultUser& record, const net::MatchEnd&) {
    layOut(seat, record.shownCards);
}

bool Sam::returnsStartButtons(const net::MatchEnd& end) const {
    return end.specialty != whiteWin;
}

// One name serves both calls, so it must exist as a seat effect and as a special effect.
void Sam::showOnSeatAndTable(Seat& seat, const std::string& name) {
    seat.initEffect(name);
    ingame.effects.initSpecialEffect(name, tableBannerSize);
}

}  // namespace vemora::shedding
