// Mission, pass and harvest claims and the dungeon shop's watch creation, answered after the screen that sent them
// has gone, and a claim of all missions answered after its list was built again.
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "base/Text.h"
#include "client/services/AnalyticsClient.h"
#include "client/services/GameClient.h"
#include "client/services/support/RecordingAnalytics.h"
#include "client/ui/lobby/LobbyAnswersFixture.h"
#include "client/ui/lobby/missions/BattlePassPopup.h"
#include "client/ui/lobby/missions/HarvestPopup.h"
#include "client/ui/lobby/missions/LinearPassPopup.h"
#include "client/ui/lobby/missions/MissionCenterPopup.h"
#include "client/ui/lobby/missions/guide/MissionGuide.h"
#include "client/ui/lobby/shop/DungeonShop.h"
#include "client/ui/lobby/shop/ShopPage.h"
#include "shared/protocols/DungeonOperations.h"
#include "shared/protocols/HarvestOperations.h"
#include "shared/protocols/MissionOperations.h"
#include "shared/protocols/StoreOperations.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/support/SampleData.h"

namespace Vexel {
namespace {

using namespace Shared;

// What the player does: sends the claim, then leaves the screen that sent it.
enum class Leaves { ByClosingThePopup, WithTheLobby };
using Claim = std::function<BasePopup*(LobbySceneUIRoot&)>;

struct Refusal {
    std::string Name;
    std::string Operation, Body;
    Claim Send;
    Leaves Leaving;
    std::string Warning;  // empty for an internal error, which logs an error instead
    std::string Message;
};

void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.Name;
}

template <class T>
T* OpenUngated(LobbySceneUIRoot& root, BasePopup::CloseRequester& close) {
    static constexpr LobbyPopupKind Ungated{.TemplatePath = T::TEMPLATE_PATH};
    return root.AddPopupOfKind<T>(Ungated, close);
}

MissionCenterPopup* OpenMissionCentre(LobbySceneUIRoot& root) {
    BasePopup::CloseRequester close;
    auto* popup = OpenUngated<MissionCenterPopup>(root, close);
    UserGameData& player = root.MutablePlayerData();
    popup->Initialize(close, true, root, player.Achievement, player.MissionStatusData, player.ClearedHighestChapter);
    return popup;
}

std::vector<Refusal> Refusals() {
    const Claim oneMission = [](LobbySceneUIRoot& root) -> BasePopup* {
        MissionCenterPopup* popup = OpenMissionCentre(root);
        for (NormalMissionDisplayer* row : popup->MissionDisplayers())
            if (row->NormalMissionId() == NormalMissionId::Daily_Attend)
                row->_button->onClick().Invoke();
        return popup;
    };
    const Claim allMissions = [](LobbySceneUIRoot& root) -> BasePopup* {
        MissionCenterPopup* popup = OpenMissionCentre(root);
        popup->_acquireAllButton->onClick().Invoke();
        return popup;
    };
    const Claim harvest = [](LobbySceneUIRoot& root) -> BasePopup* {
        BasePopup::CloseRequester close;
        auto* popup = OpenUngated<HarvestPopup>(root, close);
        popup->Initialize(close, true, root, {}, root.MutablePlayerData().HarvestStatusData, 10);
        popup->HarvestRewardButton()->onClick().Invoke();
        return popup;
    };
    const Claim passReward = [](LobbySceneUIRoot& root) -> BasePopup* {
        BattlePassPopup* popup = AddBattlePassPopup(root, BattlePassId::ZodovevoFestival);
        popup->_acquireAllButton->onClick().Invoke();
        return popup;
    };
    // The pass's missions tab with the attendance mission reached, within the pass's season, which the list's reset
    // rules keep.
    const auto openPassMissions = [](LobbySceneUIRoot& root) {
        BattlePassPopup* popup = AddBattlePassPopup(root, BattlePassId::ZodovevoFestival);
        popup->_missionsButton->onClick().Invoke();
        root.MutablePlayerData()
            .Achievement.BattlePassAchievements.GetOrAdd(BattlePassId::ZodovevoFestival)
            .Set(AchievementId::Attend, 2);
        popup->OrderMissionDisplayersAndSetAcquireAllButton();
        return popup;
    };
    const Claim passMission = [openPassMissions](LobbySceneUIRoot& root) -> BasePopup* {
        BattlePassPopup* popup = openPassMissions(root);
        const auto& rows = popup->MissionDisplayers();
        const auto row = std::ranges::find_if(rows, [](auto* r) { return r->CanComplete(); });
        EXPECT_NE(row, rows.end());
        if (row != rows.end())
            (*row)->_button->onClick().Invoke();
        return popup;
    };
    const Claim passMissions = [openPassMissions](LobbySceneUIRoot& root) -> BasePopup* {
        BattlePassPopup* popup = openPassMissions(root);
        popup->_acquireAllButton->onClick().Invoke();
        return popup;
    };
    const Claim watch = [](LobbySceneUIRoot& root) -> BasePopup* {
        DungeonShopPopup* popup = AddDungeonShopPopup(root, root.PlayerData().DailyShopStatusData);
        popup->_watchCreatorGroup->_createButton->onClick().Invoke();
        return popup;
    };
    const Claim guide = [](LobbySceneUIRoot& root) -> BasePopup* {
        root.FindOverlay<MissionGuide>()->_acquireButton->onClick().Invoke();
        return nullptr;
    };
    const std::string staleSession = "세션정보가 유효하지 않음. 재시작합니다.",
                      abuse = "어뷰징 유저 적발. 재시작합니다.";
    const std::string restarting = "UI_INVALID_REQUEST_AND_RESTARTING", internal = "UI_ERROR_INTERNAL_ERROR";
    using MissionCode = CompleteNormalMissionResultCode;
    using PassCode = CompleteBattlePassMissionResultCode;
    return {
        {"OneMission", "CompleteNormalMission",
         ToJsonText(CompleteNormalMissionResponse{.ResultCode = MissionCode::InvalidSession}), oneMission,
         Leaves::ByClosingThePopup, "[RequestCompleteNormalMission] " + staleSession, restarting},
        {"AllMissions", "CompleteNormalMission",
         ToJsonText(CompleteNormalMissionResponse{.ResultCode = MissionCode::InvalidMission}), allMissions,
         Leaves::ByClosingThePopup, "[RequestCompleteAllNormalMissionRewards] " + abuse, restarting},
        {"Harvest", "AcquireHarvestReward",
         ToJsonText(AcquireHarvestRewardResponse{.ResultCode = AcquireHarvestRewardResultCode::SystemError}), harvest,
         Leaves::ByClosingThePopup, "", internal},
        {"PassRewards", "AcquireBattlePassReward",
         ToJsonText(AcquireBattlePassRewardResponse{.ResultCode = AcquireBattlePassRewardResultCode::InvalidSession}),
         passReward, Leaves::WithTheLobby, "[RequestAcquireAllBattlePassRewards] " + abuse, restarting},
        // One pass mission tells a stale session and a code this client does not know, from a newer server, from a
        // forged request; a claim of all of them meets every refusal as a forged request.
        {"PassMission", "CompleteBattlePassMission",
         ToJsonText(CompleteBattlePassMissionResponse{.ResultCode = PassCode::InvalidSession}), passMission,
         Leaves::WithTheLobby, "[RequestCompleteBattlePassMission] " + staleSession, restarting},
        {"PassMissionWithAnUnknownCode", "CompleteBattlePassMission", R"({"ResultCode":10})", passMission,
         Leaves::WithTheLobby, "", internal},
        {"PassMissions", "CompleteBattlePassMission",
         ToJsonText(CompleteBattlePassMissionResponse{.ResultCode = PassCode::InvalidSession}), passMissions,
         Leaves::WithTheLobby, "[RequestCompleteAllBattlePassMissions] " + abuse, restarting},
        {"PassMissionsWithASystemError", "CompleteBattlePassMission",
         ToJsonText(CompleteBattlePassMissionResponse{.ResultCode = PassCode::SystemError}), passMissions,
         Leaves::WithTheLobby, "[RequestCompleteAllBattlePassMissions] " + abuse, restarting},
        {"PassMissionsWithAnUnknownCode", "CompleteBattlePassMission", R"({"ResultCode":10})", passMissions,
         Leaves::WithTheLobby, "[RequestCompleteAllBattlePassMissions] " + abuse, restarting},
        {"WatchCreation", "CreateWatch",
         ToJsonText(CreateWatchResponse{.ResultCode = CreateWatchResultCode::InvalidSessionInfo}), watch,
         Leaves::ByClosingThePopup, "[CreateWatchResultCode] " + staleSession, restarting},
        {"GuideClaim", "CompleteNormalMission",
         ToJsonText(CompleteNormalMissionResponse{.ResultCode = MissionCode::InvalidSession}), guide,
         Leaves::WithTheLobby, "[RequestCompleteNormalMission] " + staleSession, restarting},
    };
}

class ClaimsTest : public LobbyAnswersFixture {
protected:
    ClaimsTest() : LobbyAnswersFixture(DateTime(2026, 3, 4, 9, 0, 0)) {
        RegisterMissionsFeature(Features, Resources);
        RegisterShopFeature(Features, Resources);
    }

    // A player with the day's attendance and a ripe harvest to claim, the guide's first mission reached, and a watch
    // with the energy cores for another.
    LobbySceneUIRoot& Claimer() {
        UserGameData data = Player(10);
        data.Id = 31;
        data.AccountLevel = 10;
        const DateTime now = Clock.UtcNow();
        data.Achievement.DailyAchievementsUpdatedAt = data.Achievement.WeeklyAchievementsUpdatedAt = now;
        data.MissionStatusData.DailyMissionsUpdatedAt = data.MissionStatusData.WeeklyMissionsUpdatedAt = now;
        data.Achievement.DailyAchievements.Set(AchievementId::Attend, 1);
        data.Achievement.LifetimeAchievements.Set(AchievementId::ClearMainChapter, 10);
        const auto& missions = Shared::StaticDataRepository::Instance().Missions();
        const NormalMissionStaticData& first = *missions.FindNormalMission(*missions.FindMissionToGuide(0));
        data.Achievement.LifetimeAchievements.Set(first.TargetAchievement, first.TargetAmount);
        data.HarvestStatusData = {.HarvestedAt = now - TimeSpan::FromHours(2),
                                  .CalculatedAt = now - TimeSpan::FromMinutes(1),
                                  .AccumulatedGolds = 500};
        AddMainHero(data);
        data.EnergyCore = 10;
        data.Equipments.Set(EquipmentInstanceId::CreateNew(), {.EquipmentId = EquipmentId::LaserDroneWatch});
        OpenLobbyAsTheScene(data).UpdateLogic();
        SignIn(data);
        return *Lobby;
    }

    // A level-10 player in the lobby whose requests go to `server`, which answers the pass's purchase and claims.
    UserGameData OpenLobbyOfAPassBuyer(IHttpTransport& server) {
        UserGameData data = Player(10);
        data.Id = 31;
        data.AccountLevel = 10;
        OpenLobbyAsTheScene(data).UpdateLogic();
        Client.Initialize({.Logger = &Logger, .Transport = &server, .Clock = &Clock});
        Client.CS().SetSessionInfo(data.Id, "GV_a", "token");
        Client.CS().ReplaceCache(std::make_unique<UserGameData>(data), std::nullopt, std::nullopt, 100);
        return data;
    }
};

class MissionAnswersTest : public ClaimsTest, public testing::WithParamInterface<Refusal> {};

// Before, each of them dropped the answer with its screen, and the player went on with a dead session or an account
// that the server had refused.
TEST_P(MissionAnswersTest, AStaleSessionOrARefusalStillRestartsAfterTheScreenWent) {
    const Refusal& c = GetParam();
    Server.Operation = c.Operation;
    Server.Body = c.Body;
    LobbySceneUIRoot& lobby = Claimer();
    BasePopup* popup = c.Send(lobby);
    if (c.Leaving == Leaves::ByClosingThePopup) {
        ASSERT_TRUE(popup);
        popup->Close(true);
        Step();
        AnswerRequests(Client);
    } else {
        DestroyLobbyAndAnswer(Client);
    }
    ExpectRestartPopup(c.Warning, c.Message);
}

INSTANTIATE_TEST_SUITE_P(Missions, MissionAnswersTest, testing::ValuesIn(Refusals()),
                         [](const auto& info) { return info.param.Name; });

// The harvest's badge follows its button: lit while the ripe harvest can be taken, dark while it is on its way, even
// though the rewards still stand in the player's data. Before, the badge looked only at whether the button showed.
TEST_F(ClaimsTest, TheHarvestBadgeGoesDarkWhileTheHarvestIsOnItsWay) {
    Server.Operation = "AcquireHarvestReward";
    LobbySceneUIRoot& lobby = Claimer();
    BasePopup::CloseRequester close;
    auto* popup = OpenUngated<HarvestPopup>(lobby, close);
    ASSERT_TRUE(popup);
    popup->Initialize(close, true, lobby, {}, lobby.MutablePlayerData().HarvestStatusData, 10);
    StepSeconds(0.4f);
    EXPECT_EQ(popup->_harvestRedDotSensor->CurrentStatus(), RedDotStatus::Updated);
    popup->HarvestRewardButton()->onClick().Invoke();
    StepSeconds(0.4f);
    ASSERT_EQ(Server.Sent, 0);
    EXPECT_FALSE(popup->HarvestRewardButton()->IsActive());
    EXPECT_EQ(popup->_harvestRedDotSensor->CurrentStatus(), RedDotStatus::None);
    ExpectOnlyOfflineNotices();
}

// A free step of a linear pass taken after the pass ended, its popup open all the while with no time left: the
// server finds the pass over. Before, the game restarted as a cheater's.
TEST_F(ClaimsTest, ALinearPassStepTakenAfterThePassEndedSaysSoAndClosesThePopup) {
    Server.Operation = "AcquireLinearPassFreeReward";
    Server.Body = ToJsonText(
        AcquireLinearPassFreeRewardResponse{.ResultCode = AcquireLinearPassFreeRewardResultCode::NotInProgress});
    LinearPassPopup* popup = AddLinearPassPopup(Claimer(), LinearPassId::Ostrel_Hyper);
    ASSERT_TRUE(popup);
    Step();
    ASSERT_FALSE(popup->Displayers().empty());
    popup->Displayers().front()->RequestAcquireLinearPassFreeReward();
    AnswerRequests(Client);
    StepSeconds(0.5f);
    EXPECT_EQ(Server.Sent, 1);
    EXPECT_FALSE(Lobby->FindPopupOfKind(LinearPassPopup::Kind));
    ASSERT_TRUE(UIProbe::Find("CommonPopup/_messageText"));
    EXPECT_EQ(UIProbe::TextOf(UIProbe::Get("CommonPopup/_messageText")), Localize("UI_EVENT_ENDED"));
    EXPECT_EQ(UIProbe::TextOf(UIProbe::Get("CommonPopup/_titleText")),
              Localize("UI_LINEARPASS_OSTREL_FAST_GROWTH_NAME"));
    ExpectOnlyOfflineNotices();
}

// Showing the tab again takes its rows back to the pool while the claim of all its missions is on its way. The
// answer used to move on the rows that had shown the claimed missions, which by then showed others, so the claimed
// chain stayed on its cleared mission.
TEST_F(ClaimsTest, ClaimingAllMovesTheClaimedChainsOnEvenAfterTheListWasRebuilt) {
    Shared::EditedSampleData edited;
    // Attending twice follows attending once in one chain.
    edited.Sheets.SetCell("NormalMissions", "TargetAchievement",
                          edited.Sheets.FindRow("NormalMissions", "Id", "Daily_EnterMainChapter"), "Attend");
    edited.Load();
    Server.Operation = "CompleteNormalMission";
    Server.Body = ToJsonText(CompleteNormalMissionResponse{.ResultCode = CompleteNormalMissionResultCode::Success,
                                                           .ResultPaidGems = 0,
                                                           .ResultFreeGems = 10,
                                                           .RewardGems = 10,
                                                           .MissionGuideOrder = 1,
                                                           .UpdatedAchievements = AchievementUpdates{}});
    LobbySceneUIRoot& lobby = Claimer();
    MissionCenterPopup* popup = OpenMissionCentre(lobby);
    const auto shows = [popup](NormalMissionId id) {
        return std::ranges::any_of(popup->MissionDisplayers(),
                                   [id](const NormalMissionDisplayer* row) { return row->NormalMissionId() == id; });
    };
    ASSERT_TRUE(shows(NormalMissionId::Daily_Attend));
    popup->_acquireAllButton->onClick().Invoke();
    popup->_dailyMissionsButton->onClick().Invoke();
    AnswerRequests(Client);
    Step();
    EXPECT_TRUE(shows(NormalMissionId::Daily_EnterMainChapter));
    EXPECT_FALSE(shows(NormalMissionId::Daily_Attend));
}

// Delivers the premium pass and grants 100 gold for every claim of a pass's rewards.
struct OutrunClaim {
    std::string Name;
    CompleteNormalMissionResultCode Answer;
    bool ByAcquireAll;
    bool AfterMidnight;
};

void PrintTo(const OutrunClaim& claim, std::ostream* out) {
    *out << claim.Name;
}

class OutrunClaimTest : public ClaimsTest, public testing::WithParamInterface<OutrunClaim> {};

// The mission centre stood open past midnight, and the server, which has begun the day's missions again, finds
// yesterday's attendance not reached; or "acquire all" took the mission just before the row's own claim. Neither
// is a forged request: the list is built again with the new day's progress, and the game goes on. The row's claim
// used to restart the game as a cheater's, and a list refused after midnight kept offering yesterday's claims.
TEST_P(OutrunClaimTest, RebuildsTheListInsteadOfRestarting) {
    const OutrunClaim& c = GetParam();
    Clock.Set(DateTime(2026, 3, 4, 23, 59, 0));
    Server.Operation = "CompleteNormalMission";
    Server.Body = ToJsonText(CompleteNormalMissionResponse{.ResultCode = c.Answer});
    LobbySceneUIRoot& lobby = Claimer();
    MissionCenterPopup* popup = OpenMissionCentre(lobby);
    const auto attendance = [popup]() -> NormalMissionDisplayer* {
        for (NormalMissionDisplayer* row : popup->MissionDisplayers())
            if (row->NormalMissionId() == NormalMissionId::Daily_Attend)
                return row;
        return nullptr;
    };
    ASSERT_TRUE(attendance());
    ASSERT_TRUE(attendance()->CanComplete());
    if (c.AfterMidnight)
        Clock.Set(DateTime(2026, 3, 5, 0, 0, 30));
    if (c.ByAcquireAll)
        popup->_acquireAllButton->onClick().Invoke();
    else
        attendance()->_button->onClick().Invoke();
    AnswerRequests(Client);
    StepSeconds(0.3f);
    EXPECT_EQ(Server.Sent, 1);
    EXPECT_FALSE(UIProbe::Find("_messageText")) << "no restart popup";
    EXPECT_FALSE(WarnedOfAbuse());
    const Lines errors = TakeErrors();
    EXPECT_EQ(errors.size(), c.ByAcquireAll ? 1u : 0u) << "acquire all logs the refusal as an error, as it always has";
    ASSERT_TRUE(attendance());
    if (c.AfterMidnight) {
        EXPECT_FALSE(attendance()->CanComplete());
        EXPECT_EQ(UIProbe::TextOf(*attendance()->_buttonText), Localize("UI_GO_NOW"));
        EXPECT_FALSE(popup->_acquireAllButton->Interactable());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Missions, OutrunClaimTest,
    testing::Values(
        OutrunClaim{"TheRowAfterMidnight", CompleteNormalMissionResultCode::NotAchievedTargetAmount, false, true},
        OutrunClaim{"TheRowAfterAcquireAllTookIt", CompleteNormalMissionResultCode::AlreadyCompletedMission, false,
                    false},
        OutrunClaim{"AcquireAllAfterMidnight", CompleteNormalMissionResultCode::NotAchievedTargetAmount, true, true}),
    [](const auto& info) { return info.param.Name; });

// A pass's row claim and its "acquire all" crossed: the second finds a mission or a level that the first has just
// paid. Both buttons were live, so the player forged nothing; the tab is drawn again from what was paid, and its
// buttons work again. Each used to restart the game as a cheater's.
struct CrossedPassClaim {
    std::string Name;
    std::string Operation, Body;
    std::function<VexelButton*(BattlePassPopup&)> Press;
};

void PrintTo(const CrossedPassClaim& claim, std::ostream* out) {
    *out << claim.Name;
}

class CrossedPassClaimTest : public ClaimsTest, public testing::WithParamInterface<CrossedPassClaim> {};

TEST_P(CrossedPassClaimTest, RedrawsTheTabInsteadOfRestarting) {
    const CrossedPassClaim& c = GetParam();
    Server.Operation = c.Operation;
    Server.Body = c.Body;
    LobbySceneUIRoot& lobby = Claimer();
    BattlePassPopup* popup = AddBattlePassPopup(lobby, BattlePassId::ZodovevoFestival);
    ASSERT_TRUE(popup);
    VexelButton* pressed = c.Press(*popup);
    ASSERT_TRUE(pressed);
    AnswerRequests(Client);
    StepSeconds(0.3f);
    EXPECT_EQ(Server.Sent, 1);
    const auto* message = UIProbe::Find("_messageText");
    EXPECT_FALSE(message && UIProbe::TextOf(*message) == Localize("UI_INVALID_REQUEST_AND_RESTARTING"));
    EXPECT_FALSE(WarnedOfAbuse());
    EXPECT_TRUE(pressed->Interactable()) << "what was not paid can be claimed again";
}

std::vector<CrossedPassClaim> CrossedPassClaims() {
    // The pass's missions tab with the attendance mission reached.
    const auto missions = [](BattlePassPopup& popup) {
        popup._missionsButton->onClick().Invoke();
        GameClient::Instance()
            .CS()
            .UserGameData()
            ->Achievement.BattlePassAchievements.GetOrAdd(BattlePassId::ZodovevoFestival)
            .Set(AchievementId::Attend, 2);
        popup.OrderMissionDisplayersAndSetAcquireAllButton();
    };
    const std::string alreadyCompleted = ToJsonText(
        CompleteBattlePassMissionResponse{.ResultCode = CompleteBattlePassMissionResultCode::AlreadyCompletedMission});
    return {
        {"RewardsAfterARowTookOne", "AcquireBattlePassReward",
         ToJsonText(
             AcquireBattlePassRewardResponse{.ResultCode = AcquireBattlePassRewardResultCode::AlreadyAcquiredReward}),
         [](BattlePassPopup& popup) {
             popup._acquireAllButton->onClick().Invoke();
             return popup._acquireAllButton;
         }},
        {"AMissionAfterAcquireAllTookIt", "CompleteBattlePassMission", alreadyCompleted,
         [missions](BattlePassPopup& popup) -> VexelButton* {
             missions(popup);
             for (BattlePassMissionDisplayer* row : popup.MissionDisplayers())
                 if (row->CanComplete()) {
                     row->_button->onClick().Invoke();
                     return row->_button;
                 }
             return nullptr;
         }},
        {"MissionsAfterARowTookOne", "CompleteBattlePassMission", alreadyCompleted,
         [missions](BattlePassPopup& popup) {
             missions(popup);
             popup._acquireAllButton->onClick().Invoke();
             return popup._acquireAllButton;
         }},
    };
}

INSTANTIATE_TEST_SUITE_P(Missions, CrossedPassClaimTest, testing::ValuesIn(CrossedPassClaims()),
                         [](const auto& info) { return info.param.Name; });

struct PassShop final : IHttpTransport {
    Task<HttpResponse> Send(HttpRequest request) override {
        const std::string url = request.Url.ToString();
        if (url.find("DeliverStorePurchase") != std::string::npos) {
            Account.BattlePassStatuses.At(BattlePassId::ZodovevoFestival).HasPurchasedPremiumBattlePass = true;
            co_return HttpResponse{
                .Body = ToJsonText(DeliverStorePurchaseResponse{.ResultCode = DeliverStorePurchaseResultCode::Success,
                                                                .PlatformProductId = "vexel.festival_pass",
                                                                .AcquiredItemWrapper = AcquiredItemWrapper{},
                                                                .UserGameData = Account})};
        }
        if (url.find("AcquireBattlePassReward") == std::string::npos)
            throw HttpRequestException("offline");
        Claims.push_back(FromJsonText<AcquireBattlePassRewardRequest>(request.Body));
        co_return HttpResponse{.Body = ToJsonText(AcquireBattlePassRewardResponse{
                                   .ResultCode = AcquireBattlePassRewardResultCode::Success,
                                   .AcquiredItemWrapper = AcquiredItemWrapper{.AcquiredGolds = 100},
                                   .UpdatedAchievements = AchievementUpdates{}})};
    }
    UserGameData Account;
    std::vector<AcquireBattlePassRewardRequest> Claims;
};

// The level-one premium reward that comes with the purchase of the pass reports no money change; a claimed row does.
TEST_F(ClaimsTest, OnlyAClaimOfRowsReportsTheGoldItBrought) {
    PassShop shop;
    const UserGameData data = OpenLobbyOfAPassBuyer(shop);
    RecordingAnalytics analytics{IPlatform::Current()};
    AnalyticsClient reports{{.AttributionEventTokens = {{"gainMoney", "g41n"}}}};
    const auto reportedClaims = [&analytics] {
        return std::ranges::count_if(analytics.Sent, [](const std::string& line) {
            return line.find("gainMoney") != std::string::npos && line.find("BattlePassReward") != std::string::npos;
        });
    };

    BattlePassPopup* popup = AddBattlePassPopup(*Lobby, BattlePassId::ZodovevoFestival);
    ASSERT_TRUE(popup);
    shop.Account = *GameClient::CachedPlayerData();
    Step();
    ASSERT_TRUE(popup->_buyButton->Interactable());
    popup->_buyButton->onClick().Invoke();
    AnswerRequests(Client);
    Step();
    ASSERT_EQ(shop.Claims.size(), 1u);
    const std::vector<int>* premium =
        shop.Claims[0].BattlePassLevelsToAcquireRewards.Find(BattlePassRewardType::Premium);
    ASSERT_TRUE(premium);
    EXPECT_EQ(*premium, (std::vector<int>{1}));
    EXPECT_EQ(GameClient::CachedPlayerData()->Gold, data.Gold + 100);
    EXPECT_EQ(reportedClaims(), 0) << Join(analytics.Sent, "\n");

    const auto& rows = popup->RewardsDisplayers();
    const auto row = std::ranges::find_if(rows, [](auto* r) { return r->CanAcquire(); });
    ASSERT_NE(row, rows.end());
    (*row)->_acquireButton->onClick().Invoke();
    AnswerRequests(Client);
    ASSERT_EQ(shop.Claims.size(), 2u);
    EXPECT_EQ(reportedClaims(), 1) << Join(analytics.Sent, "\n");
}

// The purchase's answer is the whole account, which the client takes in place of its own; the server keeps the passes'
// records in the order it first wrote them, which need not be the client's. The popup finds the bought pass's record
// afresh, so its rows open their premium rewards. It used to keep the address of the record, which then held another
// pass's record, or none once the account was read again.
TEST_F(ClaimsTest, APassBoughtShowsItsPremiumRewardsWhereverTheAnswerKeepsItsRecord) {
    PassShop shop;
    OpenLobbyOfAPassBuyer(shop);
    BattlePassPopup* popup = AddBattlePassPopup(*Lobby, BattlePassId::ZodovevoFestival);
    ASSERT_TRUE(popup);
    // The festival's record first on the client, last on the server.
    BattlePassStatusMap& cached = GameClient::CachedPlayerData()->BattlePassStatuses;
    ASSERT_GE(cached.Count(), 2) << "another pass runs beside the festival";
    const BattlePassStatusData festival = cached.At(BattlePassId::ZodovevoFestival);
    BattlePassStatusMap clientOrder{{BattlePassId::ZodovevoFestival, festival}}, serverOrder;
    for (const auto& [pass, status] : cached)
        if (pass != BattlePassId::ZodovevoFestival) {
            clientOrder.Add(pass, status);
            serverOrder.Add(pass, status);
        }
    serverOrder.Add(BattlePassId::ZodovevoFestival, festival);
    cached = clientOrder;
    shop.Account = *GameClient::CachedPlayerData();
    shop.Account.BattlePassStatuses = serverOrder;
    Step();
    ASSERT_TRUE(popup->_buyButton->Interactable());
    popup->_buyButton->onClick().Invoke();
    AnswerRequests(Client);
    Step();
    // Level one, the only level the new pass has reached, with its premium reward claimed along with the purchase.
    ASSERT_FALSE(popup->RewardsDisplayers().empty());
    const BattlePassRewardsDisplayer& first = *popup->RewardsDisplayers().front();
    ASSERT_EQ(first.RewardLevel(), 1);
    EXPECT_EQ(UIProbe::TextOf(*first._premiumRewardsStatusText), Localize("UI_BATTLE_PASS_ACQUIRED"));
}

// Holds the answer to the premium claim of level one that comes with the purchase, as a lost answer waiting to be
// retried would, until the test lets it go.
struct HeldFirstLevelClaim final : IHttpTransport {
    Task<HttpResponse> Send(HttpRequest request) override {
        const std::string url = request.Url.ToString();
        if (url.find("AcquireBattlePassReward") != std::string::npos) {
            const auto claim = FromJsonText<AcquireBattlePassRewardRequest>(request.Body);
            const std::vector<int>* premium =
                claim.BattlePassLevelsToAcquireRewards.Find(BattlePassRewardType::Premium);
            if (premium && *premium == std::vector<int>{1} && !Released)
                co_await Answer.GetTask();
        }
        co_return co_await Shop.Send(std::move(request));
    }
    void Release() {
        Released = true;
        Answer.TrySetResult();
    }
    PassShop Shop;
    TaskCompletionSource<> Answer;
    bool Released = false;
};

// Before, "acquire all" and level one's row stayed open while that claim was on its way, and sent level one again from
// the copy that did not know of it yet; the server refused the second claim and the game restarted as if the player
// had cheated. The popup waits for the answer, even when it was closed and opened again meanwhile.
class FirstLevelClaimTest : public ClaimsTest, public testing::WithParamInterface<bool> {};

TEST_P(FirstLevelClaimTest, NothingClaimsLevelOneAgainWhileItsPremiumClaimAfterThePurchaseIsOnItsWay) {
    const bool reopened = GetParam();
    HeldFirstLevelClaim server;
    OpenLobbyOfAPassBuyer(server);
    BattlePassPopup* popup = AddBattlePassPopup(*Lobby, BattlePassId::ZodovevoFestival);
    ASSERT_TRUE(popup);
    server.Shop.Account = *GameClient::CachedPlayerData();
    Step();
    popup->_buyButton->onClick().Invoke();
    AnswerRequests(Client);
    ASSERT_TRUE(IsClaimingPremiumFirstLevel(BattlePassId::ZodovevoFestival));
    if (reopened) {
        CloseBattlePassPopup(*Lobby, true);
        Step();
        popup = AddBattlePassPopup(*Lobby, BattlePassId::ZodovevoFestival);
        ASSERT_TRUE(popup);
        Step();
    }
    BattlePassRewardsDisplayer& levelOne = *popup->RewardsDisplayers().front();
    ASSERT_EQ(levelOne.RewardLevel(), 1);
    // Level one's free reward is still to be claimed, so both would claim something.
    ASSERT_TRUE(levelOne.CanAcquire());
    EXPECT_FALSE(popup->_acquireAllButton->Interactable());
    EXPECT_FALSE(levelOne._acquireButton->Interactable());
    if (const char* folder = std::getenv("VEXEL_PICTURES"); folder && !reopened) {
        StepSeconds(0.3f);
        SavePicture(std::filesystem::path(folder) / "BattlePassWaitingForLevelOne.png");
    }
    popup->_acquireAllButton->onClick().Invoke();
    popup->RequestAcquireAllBattlePassRewards();
    levelOne._acquireButton->onClick().Invoke();
    levelOne.RequestAcquireBattlePassReward();
    AnswerRequests(Client);

    server.Release();
    AnswerRequests(Client);
    ASSERT_EQ(server.Shop.Claims.size(), 1u);
    EXPECT_FALSE(IsClaimingPremiumFirstLevel(BattlePassId::ZodovevoFestival));
    EXPECT_TRUE(GameClient::CachedPlayerData()
                    ->BattlePassStatuses.At(BattlePassId::ZodovevoFestival)
                    .AcquiredRewards.At(BattlePassRewardType::Premium)
                    .contains(1));
    EXPECT_EQ(UIProbe::TextOf(*levelOne._premiumRewardsStatusText), Localize("UI_BATTLE_PASS_ACQUIRED"));
    ASSERT_TRUE(popup->_acquireAllButton->Interactable());
    EXPECT_TRUE(levelOne._acquireButton->Interactable());

    // Once answered, claiming all takes what is left: the free reward alone.
    popup->_acquireAllButton->onClick().Invoke();
    AnswerRequests(Client);
    ASSERT_EQ(server.Shop.Claims.size(), 2u);
    const auto& levels = server.Shop.Claims[1].BattlePassLevelsToAcquireRewards;
    EXPECT_EQ(*levels.Find(BattlePassRewardType::Free), (std::vector<int>{1}));
    EXPECT_EQ(*levels.Find(BattlePassRewardType::Premium), (std::vector<int>{}));
}

INSTANTIATE_TEST_SUITE_P(Missions, FirstLevelClaimTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "OpenedAgain" : "LeftOpen"; });

}  // namespace
}  // namespace Vexel
