/*
 * Runs a match of mậu binh on the table's screen. The dealt cards land in a RowHand, the player
 * arranges it in the ArrangeMode overlay and submits the rows, and the server's comparisons then
 * lay the rows out beside the seats. The hand changes parents on the way: openArrangeMode moves it
 * into the overlay, and sortSubmitCard moves it out before the overlay is removed. A set bgFade_
 * means that the overlay is open. Requests only ask; the server's notices and refusals decide
 * whether the overlay closes.
 */
#include "screens/comparing/mau_binh/mau_binh.h"

#include <algorithm>

#include "kit/kavo_popup.h"
#include "kit/rect_timer.h"
#include "net/games/comparing.h"
#include "rules/card_order.h"
#include "screens/comparing/mau_binh/compared_row.h"
#include "screens/comparing/mau_binh/help_panel.h"

namespace vemora::comparing {
namespace {

using net::ResultCode;
using net::RoomAction;
using table::Seat;

constexpr int topupMultiple = 10;
constexpr double arrangeSeconds = 90;
constexpr double quickArrangeSeconds = 75;
constexpr double barReach = 100;  // The bottom bar's top edge, from the screen's bottom.

constexpr std::pair<const char*, const char*> naturalWinNames[]{
    {"sanh_rong", "Sảnh Rồng"},      {"muoiba_laden", "13 đen"},
    {"muoiba_lado", "13 đỏ"},        {"muoi2do_1den", "12 đỏ 1 đen"},
    {"muoi2den_1do", "12 đen 1 đỏ"}, {"ba_thung", "Ba Thùng"},
    {"ba_sanh", "Ba Sảnh"},          {"sau_doi", "6 đôi"}};

}  // namespace

MauBinh::MauBinh(table::Table& table)
    : CardPlugin(table, topupMultiple),
      btnXepBai(addActionButton("Xếp bài", 0, [this] { openArrangeMode(); })),
      btnXepLai(addActionButton("Xếp lại", 0, [this] { takeBack(); })),
      helpGroup_(ingame.localGroup.add<HelpPanel>(app)) {
    // Both buttons have place 0, so no more than one of them may show at a time.
    btnXepLai.isVisible = false;
    ingame.listen(net::onUserSubmitSuiteDone, [this](net::UserId id, const auto&) { onUserSubmitSuiteDone(id); });
    ingame.listen(net::onCancelSubmitSuiteDone, std::bind_front(&MauBinh::onCancelSubmitSuiteDone, this));
    ingame.listen(net::onCompareChiDone, std::bind_front(&MauBinh::onCompareChiDone, this));
}

void MauBinh::initSubInfo(const table::SubInfoRecord& info) {
    // Submitted seats go through the same handler as a live notice. For the player's own seat that
    // closes the overlay, so an overlay still open after the loop means that the server has no
    // rows of theirs.
    for (Seat* seat : ingame.seats.occupied()) {
        seat->user.isSubmitSuiteMB ? onUserSubmitSuiteDone(*seat->userID) : seat->destroyEffectGroup();
    }
    // Still arranging: rows that were sent into a broken line have not arrived.
    if (bgFade_ && hand_) hand_->canSwap = true;
    // The comparisons so far are played again from the first, so what lay on the table has to go
    // before them.
    ingame.hand.clearTable();
    const std::size_t count = std::min(info.compareChi.size(), rules::rowSizes.size());
    for (std::size_t index = 0; index < count; ++index) onCompareChiDone(info.compareChi[index]);
}

void MauBinh::setupRRT(int elapsedSeconds) {
    const Seat& mine = ingame.seats.mine();
    const double duration = mine.quickplay ? quickArrangeSeconds : arrangeSeconds;
    // The old bar goes first, so that a repeated call leaves one bar. A match joined 100 seconds
    // in starts with the bar at its full 90.
    vemora::remove(rrt_);
    rrt_ = ingame.localGroup.add<rect_timer>(app, {.time = duration,
                                                   .currentTime = std::min<double>(elapsedSeconds, duration),
                                                   .at = {mine.avatarBox().right + 10, mine.centre.y + 5}});
}

void MauBinh::onUpdatePeersDone(ResultCode result, RoomAction type) {
    const bool isAccepted = result == ResultCode::SUCCESS;
    // Accepted rows only lose the submit button here; the overlay closes in onUserSubmitSuiteDone.
    // A refusal gives back the swapping that submitSuites locked.
    if (type == RoomAction::SUBMIT_SUITE && bgFade_) {
        if (isAccepted) bgFade_->hideSubmitButton();
        if (!isAccepted && hand_) hand_->canSwap = true;
    }
    // The server keeps the rows that it has.
    if (type == RoomAction::CANCEL_SUBMIT_SUITE && !isAccepted) sortSubmitCard();
    CardPlugin::onUpdatePeersDone(result, type);
}

void MauBinh::onStartedMatchDone(const std::optional<Cards>& cards,
                                 const std::optional<net::MatchProperties>& properties) {
    // An overlay left from the last match has to go before the new hand comes, since
    // openArrangeMode refuses while bgFade_ is set.
    stopArranging();
    beginMatch();
    // A match can start without cards for this player; the timer runs all the same.
    if (cards) {
        clearEffects();
        initCard(*cards);
    }
    setupRRT(0);
    vemora::remove(naturalWinPopup_);
    if (properties) announceNaturalWin(*properties);
}

void MauBinh::announceNaturalWin(const net::MatchProperties& properties) {
    // With several flags set, the first entry of the table wins; with none of them there is no
    // popup.
    const auto win =
        std::ranges::find_if(naturalWinNames, [&](const auto& name) { return properties.flags.contains(name.first); });
    if (win == std::end(naturalWinNames)) return;
    naturalWinPopup_ = ingame.localGroup.add<kavo_popup>(
        app,
        {.text =
             std::string("Bài của bạn được Mậu Binh ") + win->second +
             ". Bạn sẽ thắng các người chơi khác mà không cần xếp bài. Vui lòng chờ người chơi khác xếp bài xong!"});
}

void MauBinh::initCard(Cards card_array) {
    // Cut and sorted before the deal, because the callback below takes its own copy of the list.
    card_array.resize(std::min(card_array.size(), RowHand::fullSize));
    rules::sortCards(card_array);
    ingame.sound.play("deal_13");
    ingame.hand.deal(card_array.size(), [this, card_array](std::size_t index) {
        // Looks hand_ up at the time of the call, since the new RowHand is made only after the
        // deal has been started.
        if (hand_) hand_->deal(card_array[index], [this] { onCardLanded(); });
    });
    hand_ = ingame.hand.cardInHandGroup().add<RowHand>(app, ingame.hand.restingLane(), waitingLane(), [this] {
        // The verdict needs the overlay; changes to the rows while it is closed mark nothing.
        if (bgFade_) bgFade_->checkCards(hand_->rows());
    });
}

Box MauBinh::waitingLane() const {
    constexpr double gap = 10;
    const double left = std::max(ingame.btnChat().right, ingame.launcherLane().right);
    // The lane starts at the screen's middle or lower: a seat in the left half whose reach ends
    // below CY pushes the top down to 10 below it.
    double top = CY;
    for (const Seat* seat : ingame.seats.others()) {
        if (seat->centre.x < CX) top = std::max(top, seat->avatarReach().bottom + gap);
    }
    return {left + gap, top, comparedRows(ingame.seats.mine()).left - gap, screen().MAXY - barReach - gap};
}

void MauBinh::onCardLanded() {
    // Runs for each card that lands but passes only once the hand is whole. If the match has left
    // the playing stage meanwhile, the buttons stay hidden.
    if (!hand_->isComplete() || ingame.currentGameStage != table::GameState::Playing) return;
    ingameBtnGroup.isVisible = btnXepBai.isVisible = true;
    btnXepLai.isVisible = false;
}

bool MauBinh::openArrangeMode() {
    // A second call while the overlay is open changes nothing and returns false, which also keeps
    // takeBack from sending a request.
    if (bgFade_ || !hand_ || !hand_->isComplete()) return false;
    btnXepBai.isVisible = btnXepLai.isVisible = false;
    bgFade_ = ingame.localGroup.add<ArrangeMode>(
        app, {.onSubmit = [this] { submitSuites(); }, .onSwapChi = [this] { hand_->swapChi(); }});
    // From here to sortSubmitCard the overlay owns the hand, so its buttons always find one.
    bgFade_->insert(*hand_);
    // The overlay was added later and lies over the timer and the help drawer, so both are raised
    // again.
    if (rrt_) rrt_->toFront();
    helpGroup_.toFront();
    hand_->canSwap = true;
    hand_->sortOrderCard();
    return true;
}

void MauBinh::submitSuites() {
    // Locked until the server answers, so that the rows on screen stay the ones that were sent.
    hand_->canSwap = false;
    const rules::Rows rows = hand_->rows();
    ingame.request().submitSuite({rows.begin(), rows.end()});
}

void MauBinh::takeBack() {
    if (openArrangeMode()) ingame.request().cancelSubmitSuite();
}

void MauBinh::sortSubmitCard() {
    btnXepBai.isVisible = false;
    btnXepLai.isVisible = true;
    if (hand_) {
        // The hand has to leave the overlay before the overlay is removed below, or it would go
        // with it.
        ingame.hand.cardInHandGroup().insert(*hand_);
        hand_->sortSubmitCard();
    }
    vemora::remove(bgFade_);
}

void MauBinh::stopArranging() {
    sortSubmitCard();
    // Comes after sortSubmitCard, which turns btnXepLai on; hiding the whole group keeps it out of
    // sight until onCardLanded shows the group for the next hand.
    ingameBtnGroup.isVisible = false;
    vemora::remove(rrt_);
}

void MauBinh::onUserSubmitSuiteDone(net::UserId userId) {
    ingame.destroyLoadingFade();
    Seat* seat = ingame.seats.of(userId);
    if (!seat) return;
    seat->initEffect("mb_done", true);
    // Other seats just get the mark; the player's own notice also closes the overlay.
    if (seat->isMine()) sortSubmitCard();
}

void MauBinh::onCancelSubmitSuiteDone(net::UserId userId) {
    ingame.destroyLoadingFade();
    if (Seat* seat = ingame.seats.of(userId)) seat->destroyEffectGroup();
}

void MauBinh::onCompareChiDone(const net::CompareChiRecord& comparison) {
    // The server counts rows from 1: index 1 becomes row 0 and 3 becomes row 2. The clamp keeps
    // other values within the three rows, so 0 gives row 0 and 7 gives row 2.
    const auto row = static_cast<std::size_t>(std::clamp(comparison.index, 1, 3) - 1);
    ingame.hand.cardInTableGroup().toFront();
    for (Seat* seat : ingame.seats.occupied()) {
        const auto result = std::ranges::find(comparison.users, *seat->userID, &net::ChiResult::userId);
        // Seats that the comparison leaves out, or lists without cards, keep what they show.
        if (result == comparison.users.end() || result->cards.empty()) continue;
        initCompareChi(*seat, *result, row);
        seat->isMine() && seat->user.isPlayer ? initSuite(*result, row) : showRow(*seat, *result, row);
    }
    // Comes after the rows are shown, because initSuite reads where the cards lie and this moves
    // the hand out of the overlay.
    stopArranging();
}

void MauBinh::initCompareChi(Seat& seat, const net::ChiResult& result, std::size_t row) {
    seat.destroyEffectGroup();
    // A fouled hand with a positive count gets no effect, just as rowText has no words for it.
    if (result.binhlung && result.numOfChiTaken <= 0) seat.initEffect("mb_0");
    if (result.maubinh && !result.binhlung) seat.initEffect("mb_white");
    seat.initChat(rowText(result, row));
}

void MauBinh::initSuite(const net::ChiResult& result, std::size_t row) {
    if (!hand_ || hand_->row(row).empty()) return;
    // The server arranges the hand of one whose time ran out; one who missed the deal holds an earlier hand.
    net::ChiResult shown = result;
    // When the hand holds the server's cards, its own order is shown, so that each card flies from
    // its own place. Otherwise the server's cards fly from the places of the cards held.
    if (hand_->gather(row, result.cards)) shown.cards = hand_->rows()[row];
    std::vector<Vec2> origins;
    for (table::Card* card : hand_->row(row)) {
        origins.push_back(card->bounds().centre());
        // The flying copy takes over from here, and the original would show the card twice.
        card->isVisible = false;
    }
    showRow(ingame.seats.mine(), shown, row, std::move(origins));
}

void MauBinh::showRow(const Seat& seat, const net::ChiResult& result, std::size_t row, std::vector<Vec2> origins) {
    // Keyed by position and row, so a comparison that comes again replaces its row instead of
    // covering it.
    Weak<Node>& shown = comparedRows_[{seat.pos, row}];
    vemora::remove(shown);
    shown = ingame.hand.cardInTableGroup().add<ComparedRow>(
        app, seat, ComparedRow::Options{result.cards, row, result.numOfChiTaken, std::move(origins)});
    // It lies higher than the row before, whose ranks have to stay in view.
    shown->toBack();
    ingame.sound.play("flip");
}

std::optional<Vec2> MauBinh::levelUpPlace() const {
    // Between the rows of the seat at the top and the player's own, which lie where the badge would stand.
    const table::Seats& seats = ingame.seats;
    const auto top = std::ranges::find(seats.listUser, 3, &Seat::pos);
    // With nobody at position 3 there are no upper rows to measure from, and the caller gets no
    // place.
    if (top == seats.listUser.end()) return std::nullopt;
    return Vec2{CX, (comparedRows(**top).bottom + comparedRows(seats.mine()).top) / 2};
}

void MauBinh::onEndedMatchDone(const net::MatchEnd& end) {
    stopArranging();
    CardPlugin::onEndedMatchDone(end);
}

void MauBinh::showBanner(Seat& seat, const net::MatchResultUser& record, const net::MatchEnd& end) {
    if (end.specialty != 0) return;
    const net::UserProperties feats = record.properties.value_or(net::UserProperties());
    // A record without properties counts as one with default feats. Each feat needs the matching
    // sign of chipChange; a flag that comes with a change of 0 falls through to showWinOrLoss.
    if (record.chipChange > 0 && feats.sap_lang) {
        seat.initEffect("saplang");
        ingame.effects.initSpecialEffect("danhsaplang", {482, 144});
    } else if (record.chipChange < 0 && feats.sap_ham) {
        seat.initEffect("sapham");
    } else {
        showWinOrLoss(seat, record.chipChange);
    }
}

void MauBinh::showCards(Seat& seat, const net::MatchResultUser& record, const net::MatchEnd& end) {
    if (record.isPlayer) CardPlugin::showCards(seat, record, end);
}

}  // namespace vemora::comparing
