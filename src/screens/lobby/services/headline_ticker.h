#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "app/services/lobby_services.h"
#include "base/scope.h"
#include "base/weak.h"

namespace vemora {
class App;
class Group;
}  // namespace vemora

namespace vemora::lobby {

/// The strip under the top bar in which the server's headlines scroll. Its queues last for the whole run.
class HeadlineTicker final : public Headlines {
public:
    explicit HeadlineTicker(App& app) : app_(app) {}

    void displayHeadMessage() override;
    /// Also calls off a displayAfter() that is still waiting.
    void removeHeadMessage() override;
    bool hasMessages() const override { return !globalQueueNormal_.empty(); }

    void displayAfter(Node& scene, double delay);
    /// Asks for the headlines while there are none. The answer is heard only while `scene` is live.
    void request(Node& scene);
    /// From now on, pushed headlines are queued ahead of the others.
    void hearPushedHeadlines();

private:
    std::string nextPick();

    App& app_;
    std::vector<std::string> globalQueueNormal_;
    std::deque<std::string> globalQueueHigh_;
    std::optional<int> lastIndex_;
    Weak<Group> strip_;
    Handle waiting_;
    Handle answer_;
    Subscription pushed_;
};

}  // namespace vemora::lobby
