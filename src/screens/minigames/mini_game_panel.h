#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/group.h"
#include "kit/count_up_text.h"
#include "kit/kavo_loading.h"
#include "net/games/mini_games.h"
#include "screens/shared/held_balances.h"
#include "screens/shared/money_outcome.h"

namespace vemora {
struct HistoryList;
}

namespace vemora::minigames {

class HistoryPopup;

/// What mini poker and the lucky wheel share: a panel above all scenes that joins a mini room, counts its jackpot,
/// asks for spins and shows histories. It stays hidden until the server has let it in.
class MiniGamePanel : public Group {
public:
    /// `callback` runs on the answer, whatever its result, and may destroy the panel.
    void unSubscribe(std::function<void()> callback);
    /// Ends the panel at once, without a word to the server. A spin under way is dropped with its display, but the
    /// balances that its answer brought are written.
    void destroy();

protected:
    explicit MiniGamePanel(App& app);

    virtual void send(net::MiniGameAction action) = 0;
    virtual HistoryList myHistory(const std::vector<net::SpinHistoryEntry>& spins) const = 0;
    virtual ChipType currency() const { return ChipType::gold; }
    /// The wait for a room is over, with an answer or without.
    virtual void showRoom() {}

    void subscribe() { request(net::MiniGameAction::SUBSCRIBE_ROOM); }
    void startMatch();
    void initHistory();
    void close();

    /// Handles an answer. True when it starts a spin, which the game then shows; `hasSpin` tells that it holds one.
    bool onRequestDone(net::ResultCode result, const net::MiniGameReply& reply, bool hasSpin);
    bool isSpin() const { return isSpin_; }
    /// For the end of a result's display: closes the panel if the player has asked for that, and then is true.
    bool closeIfAsked();
    void endSpin() { isSpin_ = false; }
    /// The balances of an accepted spin, shown when its result is, or written when the panel goes first.
    void holdBalances(net::Balances balances) { heldBalances_.hold(balances); }
    /// Writes the held balances, once, and shows them beneath the panel.
    void payOut();

    void addJackpotLabel(CountUpText::Options options);
    /// Makes the layer of the chips and the picture of a win, which fall behind what is drawn later: the jackpot's
    /// amount, which the player reads meanwhile. A game makes it once, before it draws its jackpot.
    void addCelebrationLayer() { celebrations_ = add<Group>(); }
    Group& celebrations() const { return *celebrations_; }
    static constexpr Size winPictureSize{726 * 0.7, 302 * 0.7};
    /// `frame` is the picture of a big win or of the jackpot.
    void showWinPicture(std::string_view frame, Vec2 at = {CX, CY});
    /// The banner of the latest win, which makes way for a toast.
    void keepWinBanner(Group* banner) { winBanner_ = banner; }

    App& app_;

private:
    void request(net::MiniGameAction action);
    void onSubscribed(net::ResultCode result, Money jackpot);
    bool onSpinAnswer(net::ResultCode result, bool hasSpin);
    void leave();
    void toast(std::string text);

    Loading loading_{*this, app_};
    Weak<CountUpText> jackpotValue_;
    Weak<Group> celebrations_;
    Weak<HistoryPopup> tab_popup_;
    Weak<Group> winBanner_;
    std::function<void()> unSubCallback_;
    HeldBalances heldBalances_;
    MoneyAction spin_;
    bool isSpin_ = false;
    bool autoQuit_ = false;
};

}  // namespace vemora::minigames
