#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "app/services/lobby_services.h"
#include "base/money.h"
#include "base/scope.h"
#include "base/weak.h"

namespace vemora {
class App;
class kavo_popup;
}  // namespace vemora

namespace vemora::lobby {

struct Wording;

/// Tells the player, in whatever scene, of a changed balance and of the server's free messages. However many the
/// server sends, the popups are few: a change folds into the open popup that tells one of its kind, and a message
/// waits until the one on show is closed.
class NoticePopups final : public ServerNotices, public Trackable {
public:
    /// Messages that wait beyond these are dropped, the oldest first.
    static constexpr std::size_t mostWaitingMessages = 20;
    /// A message longer than this, which no card could show, is cut short.
    static constexpr std::size_t mostMessageBytes = 4096;

    explicit NoticePopups(App& app) : app_(app) {}

    void startListening() override;
    void stopListening() override;

private:
    /// The currency, and the wording that the reason chose: a deduction's is never a credit's.
    using Kind = std::pair<ChipType, const Wording*>;
    struct Told {
        Weak<kavo_popup> popup;
        Money amount = 0;
    };

    void tell(const Kind& kind, Money amount);
    void announce(std::string_view told);
    void showNextMessage();

    App& app_;
    Scope listeners_;
    std::map<Kind, Told> told_;
    Weak<kavo_popup> message_;
    std::deque<std::string> waiting_;
};

}  // namespace vemora::lobby
