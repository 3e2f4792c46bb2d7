#include "screens/rewards/mission_list.h"

#include "net/velt_client.h"

namespace vemora::rewards {

MissionList::MissionList(App& app, FramedScreen& host, GoToGame& goToGame, Edition edition)
    : GoalList(app, host, goToGame, edition) {
    scope() += app.client.addRequestListener(net::onGetDailyMissionDone, [this](auto result, const auto& missions) {
        host_.hideLoading();
        if (result != net::ResultCode::SUCCESS) return;
        isLoaded_ = true;
        buildMissionRows(missions);
    });
    scope() += app.client.addRequestListener(net::onGetDailyBonusDone,
                                             [this](auto result, auto koin) { claimAnswered(result, {.koin = koin}); });
}

void MissionList::fetch() {
    app_.client.getDailyMission();
}

void MissionList::sendClaim(net::ItemId id) {
    app_.client.claimDailyQuestBonus(id);
}

void MissionList::buildMissionRows(const std::vector<net::MissionItem>& missions) {
    clearRows();
    for (const net::MissionItem& mission : drawnPart(missions)) {
        ProgressRow::Options row = rowOf(mission);
        row.koin = mission.value.value_or(mission.koin);
        if (mission.status == net::MissionStatus::claimed) row.state = ProgressRow::State::done;
        addRow(std::move(row));
    }
}

}  // namespace vemora::rewards
