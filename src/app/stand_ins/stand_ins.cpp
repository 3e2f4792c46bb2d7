/*
 * Registers the desktop's substitutes for three platform services, so that a request for the
 * abstract type is served by a concrete one.
 */
#include "app/stand_ins/stand_ins.h"

#include "app/app.h"
#include "app/stand_ins/sandbox_social_network.h"
#include "app/stand_ins/sandbox_store.h"
#include "platform/log.h"
#include "platform/push.h"

namespace vemora {
namespace {

class NoPush final : public Push {
public:
    explicit NoPush(App& app) : log_(app.log) {}

    void registerForNotifications() override { log_.log("This system has no push notifications"); }

private:
    // Held by reference, so the log must outlive this object.
    Log& log_;
};

}  // namespace

void provideStandIns(App& app) {
    app.provide<Store, SandboxStore>();
    app.provide<SocialNetwork, SandboxSocialNetwork>();
    app.provide<Push, NoPush>();
}

}  // namespace vemora
