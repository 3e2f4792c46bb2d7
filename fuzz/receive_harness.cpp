/*
 * Runs a VeltClient on arbitrary bytes as if a server had sent them, once for each game.
 * SilentWorld takes the place of network, HTTP and log and answers nothing, so the bytes under
 * test are the only incoming data. Audience registers the listeners and counts their calls, and
 * askEnough() makes requests that the bytes may then answer. The order matters: listeners, game,
 * login and requests come before the bytes. Each round builds its own world, clock and client, so
 * these carry nothing from one game to the next.
 */
#include "receive_harness.h"

#include "base/clock.h"
#include "net/account.h"
#include "net/games/card_games.h"
#include "net/games/comparing.h"
#include "net/games/dice.h"
#include "net/games/mini_games.h"
#include "net/games/shedding.h"
#include "net/games/slot.h"
#include "net/games/tai_xiu.h"
#include "net/lobby.h"
#include "net/payment.h"
#include "net/promotion.h"
#include "net/ranking.h"
#include "net/rewards.h"
#include "net/room.h"
#include "net/session.h"
#include "net/social.h"
#include "net/statistics.h"
#include "net/untyped.h"
#include "net/velt_client.h"
#include "net/version_config.h"
#include "net/zones.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/socket.h"

namespace vemora::net {
namespace {

/// A world in which a connection stands and nothing ever comes back.
class SilentWorld final : public Network, public Http, public Log {
    // Reports a connection from the first poll, takes all bytes at once so that no rest is left to
    // send, and has nothing to read. Input reaches the client only through receivedData().
    class SilentSocket final : public Socket {
        State poll() override { return State::connected; }
        std::size_t send(std::string_view bytes) override { return bytes.size(); }
        std::string receive() override { return {}; }
    };

    // Host and port are ignored, so no name is looked up and no real connection is opened.
    std::unique_ptr<Socket> connect(const std::string&, std::uint16_t) override {
        return std::make_unique<SilentSocket>();
    }
    // The callback is dropped, so an HTTP request made by the client never completes.
    Subscription request(HttpRequest, std::function<void(const HttpResponse&)>) override { return {}; }
    void poll() override {}
    void log(std::string_view) override {}
    void error(std::string_view) override {}
};

// Its listeners capture `this` and are registered with the client, so it must stay where it was
// built and be destroyed before the client.
class Audience {
public:
    Audience(VeltClient& client, GameKey game) : client_(client) {
        // Most of these fire only if the input holds a fitting message. A listener that is left
        // out here is not called, so its path from message to arguments may go unexercised.
        hear(onLoginDone, onRegisterDone, onForgotPasswordDone, onGetUserInfoDone, onUpdateAvatarDone,
             onChangePasswordDone, onUpdateUserInfoDone, onLinkFBDone, onLinkAccDone, onFeedbackDone,
             onGetSystemMessageDone, onUserMessageCountDone, onStartedMatchDone, onEndedMatchDone, onSubmitedTurnDone,
             onPassTurnDone, onSetTurnDone, onWhiteWinDone, onUserSubmitSuiteDone, onUserSetBetDone,
             onUserBetChickenDone, onUserRaiseDone, onUserCall, onUserFold, onCalculatePotDone, onCancelSubmitSuiteDone,
             onCompareChiDone, onMiniPokerRequestDone, onLuckySpinRequestDone, onNotifyMiniRoomChanged, onDut3BichDone,
             onThoi3BichDone, onRequestTurnDone, onCancelTurnDone, onRedAlertDone, onUserGetCardDone,
             onUserTakeCardDone, onAttachCardToSuiteDone, onCardsChangeDone, onCancelKeyTurnDone, onShowHandDone,
             onSetSubmitSuiteDone, onSetKeyTurnDone, onUKDone, onTaiXiuRequestDone, onTaiXiuNotifyDone, onGetRoomsDone,
             onGlobalChatDone, onActionsInLobbyDone, onGlobalChatNotification, onUpdatedMoneyDone,
             onGeneralMessageNotificationDone, onNewHeadline, onNewClaimBonusDone, onGetSMSConfig, onCardTopupDone,
             onGetKoinExchangeDone, onIAPTopupDone, onConvertGoldToCoinDone, onTransferGoldDone, onGetConfigDone,
             onRewardListDone, onCashOutDone, onCashoutHistoryDone, onGetDealerConfigureDone,
             onGetPromotionConfigureDone, onGetTopLevelByGameDone, onGetTopGoldDone, onGetTopLevelDone,
             onClaimRewardDone, onGetCurrentDailyLoginDone, onGetDailyMissionDone, onGetDailyBonusDone,
             onGetUserAchievementDone, onGetAchievementBonusDone, onGiftCodeDone, onLevelUpDone, onDailyMissionComplete,
             onAchievementUnlock, onJoinRoomDone, onGetRoomInfoDone, onLeaveRoomDone, onUnsubscribeRoomDone,
             onChangeOwnerDone, onChatRoomDone, onNewChatRoomDone, onUpdatePeersDone, onGetListPlayersInRoomDone,
             onJoinedRoomDone, onUserSubscribeRoomDone, onLeftRoomDone, onUserUnsubscribeRoomDone, onKickedUserDone,
             onSetReadyDone, onSetUnreadyDone, onPassedOwnerDone, onChipChangeDone, onRoomInfoChangeDone,
             onChatNotification, onNewChatNotification, onInvitedToPlayDone, onSubscriberToPlayerDone, onLostConnection,
             sendTimeOutError, onSessionExpired, onReconnectDone, onSignOutDone, onGetFriendsDone, onAddFriendsDone,
             onDeleteFriendDone, onGetMessagesDone, onReadMessageDone, onDeleteMessagesDone, onSendMessageDone,
             onAddedFriendsDone, onSentMessageDone, onGetUserStatDone, onFreeChipCFGDone, onInviteFBDone,
             onRoomOwnerChangedDone, onBonusInfoDone, onGetVersionConfigureDone, onListGameDone, onListLobbiesDone,
             onSubGameDone, onUnsubGameDone, onJoinLobbyDone, onLeaveLobbyDone, onSubscribeLobbyDone);
        // The dice games have listeners of their own, some with the same names as general ones.
        // They are added to the general set, not put in its place.
        if (game == GameKey::BAUCUA || game == GameKey::XOCDIA) {
            hear(dice::onUpdatePeersDone, dice::onStartedMatchDone, dice::onEndedMatchDone,
                 dice::onRoomStateChangedDone, dice::onUserSetBetDone, dice::onUserClearBetDone);
        }
        if (game == GameKey::SLOT) hear(slot::onUpdatePeersDone);
    }

    // Counts over one round; read after the last Loop().
    int calls = 0;

private:
    // The fold calls add() once for each argument, and overloading picks the request or the
    // notification form, so both kinds can be mixed in one list.
    template <typename... Listeners>
    void hear(const Listeners&... listeners) {
        (add(listeners), ...);
    }

    template <typename... Args>
    void add(const RequestListener<Args...>& listener) {
        // The generic lambda takes any arguments, so one body fits every listener's signature. The
        // scope keeps the registration.
        scope_ += client_.addRequestListener(listener, [this](const auto&...) { ++calls; });
    }
    template <typename... Args>
    void add(const NotificationListener<Args...>& listener) {
        scope_ += client_.addNotificationListener(listener, [this](const auto&...) { ++calls; });
    }

    VeltClient& client_;
    Scope scope_;
};

/// Only an answer to a request that waits reaches a listener: these are the codes that the corpus answers.
void askEnough(VeltClient& client) {
    // Several rounds leave more than one request of a kind, so an input can answer the same code
    // repeatedly. Fifteen calls in four rounds make 60.
    for (int asked = 0; asked < 4; ++asked) {
        client.signOut();
        client.getConfig(ConfigType::REWARD_CONFIG);
        client.subscribeLobby(1);
        client.listLobbies(6);
        client.joinRoom(1000, ChipType::gold);
        client.takeCard();
        client.getCurrentRoomInfo(1);
        client.getSMSConfig();
        client.getDailyMission();
        client.getCurrentDailyLogin();
        client.getPromotionConfigure();
        client.getTopGold();
        client.luckySpinRequest(MiniGameAction::START_MATCH);
        client.miniPokerRequest({.type = MiniGameAction::START_MATCH});
        client.enterGiftCode("X");
    }
}

}  // namespace

int receiveInEveryGame(std::string_view bytes) {
    int calls = 0;
    // Relies on the keys running from 0 without gaps and on XOCDIA being the last; a key added
    // after it would not be visited.
    for (int index = 0; index <= static_cast<int>(GameKey::XOCDIA); ++index) {
        const auto game = static_cast<GameKey>(index);
        // Locals are destroyed in reverse order: the audience lets go of the client first, and the
        // client goes before the clock and the world that it was given.
        SilentWorld world;
        const ManualClock clock;
        VeltClient client({.trace = true}, world, world, clock, world);
        const Audience audience(client, game);
        client.setCurrentGame(game);
        client.quickLogin({});
        // Gives the client a turn on the connected socket after the login is asked for and before
        // the other requests.
        client.Loop();
        askEnough(client);

        // Each game gets the bytes cut at another place.
        const auto cut = bytes.size() * index / 12;
        // With 24 bytes and index 5 the cut is 24 * 5 / 12 = 10: ten bytes come first, then
        // fourteen. Index 0 makes the first piece empty. The cut must not pass the end, where
        // substr() throws, and it does not for indexes up to 12.
        client.receivedData(bytes.substr(0, cut));
        // A message may lie across the cut, so the client has to join it from two calls.
        client.receivedData(bytes.substr(cut));
        // Runs before the count is read, so that listeners called from the loop are counted too.
        client.Loop();
        calls += audience.calls;
    }
    return calls;
}

}  // namespace vemora::net
