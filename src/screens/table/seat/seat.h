#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/group.h"
#include "engine/text.h"
#include "net/room_records.h"
#include "screens/table/seat/bet_stack.h"

namespace vemora {
class Avatar;
class rect_timer;
}  // namespace vemora

namespace vemora::table {

struct BubbleSide;
struct SpeechBubble;

/// One place at the table, in the scene's coordinates. It lives as long as the table and serves one occupant after
/// another; whatever it shows is told to it.
class Seat : public Group {
public:
    enum class State { Unready, Ready, Playing, OutofCard };

    struct Options {
        int pos = 1;
        int seatOrder = 0;
        Vec2 at;
        bool hasSideLabels = false;  ///< Positions 5 and 9 lie at the table's sides rather than below it.
        /// Nine places round one table: a result is drawn smaller, and kept clear of the labels and the neighbours.
        bool isCrowded = false;
        /// Where the chips of the stake fly at the end of a match; `root` when none.
        Group* chipLayer = nullptr;
        /// The lowest that the foot of the level badge may reach, such as the top of the buttons below the seat.
        std::optional<double> badgeFloor;
    };

    /// Bubbles and emoticons go into `root`, above the table, and so do departing chips without a `chipLayer`.
    Seat(App& app, Group& root, const Options& options);

    /// 1 is the player's own, at the bottom; 2 and 6 are on the right, 3 and 7 at the top, 4 and 8 on the left.
    const int pos;
    const int seatOrder;  ///< The server's number of this place.
    const Vec2 centre;

    bool isMine() const { return pos == 1; }
    Box avatarBox() const;
    /// How far `box` lies from the round avatar in its ring, as it shows: the corners of avatarBox() are empty.
    double distanceToAvatar(const Box& box) const;
    /// The avatar with its ring and the widest level badge.
    Box avatarReach() const;
    /// The same with the card-left counter beside it, shown or not.
    Box sideReach() const;
    /// Where the banners and the amount of a result show.
    Box resultZone() const;
    /// Where the name and the balance stand, as wide as the longest that they show, whoever sits here.
    Box labelsReach() const;
    /// The top of the name and balance where they stand above the avatar.
    std::optional<double> labelsTop() const;

    // The occupant.

    std::optional<net::UserId> userID;  ///< Absent while the seat is empty.
    /// As of the last refresh, but for `isReady` and `owner`, which the setters keep current.
    net::RoomUserRecord user;
    net::RoomRecord currRoom;
    bool quickplay = false;
    Money minBet = 0;
    Money maxBet = 0;
    State currentState = State::Unready;
    // On the player's own seat: there is news that the profile panel has not shown yet.
    bool newAch = false;
    bool newMission = false;

    void updateUser(const net::RoomUserRecord& record, const net::RoomRecord& room, ChipType chipType);
    void vacate();
    /// Takes over the stake limits and the pace.
    void setRules(const net::RoomRecord& room);
    void setReady(bool isReady);
    void setOwner(bool isOwner);
    /// The melds that the occupant has laid in Phỏm.
    std::vector<Cards> suites() const;

    Avatar& avatar() const { return avatar_; }
    Node& crown() const { return *crown_; }
    Node& notiMark() const { return *notiMark_; }

    // Money.

    Money chipValue() const { return chipValue_; }
    void setChip(Money balance);
    void updateChip(Money delta);
    /// The gain or loss in picture digits over the avatar; nothing for 0.
    void setupChipChangeUI(Money value);
    /// At a crowded table the player's own amount stands above her cards, which begin there.
    void keepAmountAbove(double top) { amountCeiling_ = top; }
    /// Hidden unless the game has stakes on the seats.
    BetStack& betGroup() const { return *betGroup_; }

    // The match.

    /// Restarts the turn's countdown with so many seconds gone.
    void setUpRRT(int elapsedSeconds = 0);
    void stopRRT();
    rect_timer* rrt() const { return rrt_.get(); }
    void setCardLeft(std::optional<int> count);
    void showCardLeft(bool isShown) { cardLeft_->isVisible = isShown; }

    /// The banner "efx_<name>", for five seconds or, with `keep`, until the next. An unknown name shows nothing.
    void initEffect(const std::string& name, bool keep = false);
    /// The banner "efx_thang" or "efx_thua", for four seconds.
    void initEndgameEffect(const std::string& name);
    /// Replaces the layer of the banners with an empty one.
    Group& initEffectGroup();
    void destroyEffectGroup();

    void initChat(const std::string& text);
    /// What the bubble takes while it shows.
    std::optional<Box> speechBox() const;
    /// What another seat's bubble must leave readable: the avatar, the name and balance, and a stake that shows.
    std::vector<Box> readableParts() const;
    /// Set by the seat layer. A bubble keeps clear of the others' bubbles and of what `speechClearOf` gives, such as
    /// the other players' names or an open panel; where it finds no place clear of both, the bubbles that it lies on
    /// give way.
    std::vector<Seat*> neighbours;
    std::function<std::vector<Box>()> speechClearOf;
    /// Set by the seat layer: called when a banner or an amount of a result appears, which stays where it is.
    std::function<void()> resultShown;
    void initEmoChat(const std::string& pack, const std::string& index);

private:
    void setupAvatar();
    void setupInfo(bool hasSideLabels);
    void setupMoneyBox();
    void setupCardLeft();
    void fitLabelPlate();
    /// Whether the balance as it is written reads at nearly its size and lies on no other seat's avatar or marks.
    bool isBalanceClear() const;
    /// The place of a child, counted from the bottom.
    std::size_t indexOf(const Node& node) const;
    Group& addBanner(const std::string& name, Vec2 at, bool keep, double lifetime);
    Vec2 bannerCentre() const;
    double bannerScale() const;
    Size bannerSize() const;
    /// Where the signed amount of that size goes.
    Box amountBox(Size amount) const;
    /// What a speech bubble points into.
    Box speechTarget() const;
    BubbleSide usualBubbleSide() const;
    /// A bubble on the usual side, or, where that has no free room, on the first other side that has.
    SpeechBubble placeBubble(const std::string& text, const Box& target, const std::vector<Box>& taken);

    App& app_;
    Group& root_;
    Avatar& avatar_;
    Weak<Node> avatarMask_;
    Weak<Node> crown_;
    Weak<Node> notiMark_;
    Weak<Node> labelPlate_;
    Weak<Text> name_;
    Weak<Text> chip_;
    Weak<BetStack> betGroup_;
    Weak<Group> cardLeft_;
    Weak<Text> cardLeftValue_;
    Weak<rect_timer> rrt_;
    Weak<Group> efxGroup_;
    Weak<Node> chipChange_;
    Weak<Node> chatGroup_;
    Box speechBox_;
    Weak<Node> emoGroup_;
    Money chipValue_ = 0;
    const bool isCrowded_;
    std::optional<double> amountCeiling_;
};

}  // namespace vemora::table
