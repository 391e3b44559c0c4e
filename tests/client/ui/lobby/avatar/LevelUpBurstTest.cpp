// The sparkle that bursts over the level when a hero levels up or a piece of equipment is reinforced: it starts on the
// server's yes, starts again on a second one, and stays away on a refusal or a plain redraw.
#include <functional>

#include "base/Clock.h"
#include "client/services/ClientSettings.h"
#include "client/services/GameClient.h"
#include "client/services/GameService.h"
#include "client/ui/lobby/LobbyFixture.h"
#include "client/ui/lobby/avatar/AvatarPage.h"
#include "client/ui/lobby/avatar/CharacterLevelInfoGroup.h"
#include "client/ui/lobby/avatar/equipment/EquipmentCardDetailPopup.h"
#include "engine/ui/UIProbe.h"
#include "network/api/Http.h"
#include "shared/protocols/EquipmentOperations.h"
#include "shared/protocols/HeroOperations.h"

namespace Vexel {
namespace {

using namespace Shared;

// Answers every level-up and reinforcement with the code it is set to, raising the level by one on a success.
struct LevelUpServer final : IHttpTransport {
    Task<HttpResponse> Send(HttpRequest request) override {
        const std::string url = request.Url.ToString();
        if (url.find("ReinforceHero") != std::string::npos) {
            ReinforceHeroResponse response{.ResultCode = static_cast<ReinforceHeroResultCode>(Code)};
            if (Code == 0) {
                ++Hero.Level;
                response.ResultHero = Hero;
                response.ResultGold = 900000;
                response.ResultHeroElements = 900;
                response.ResultSubHeroElements = 0;
                response.UpdatedAchievements = AchievementUpdates{};
            }
            co_return HttpResponse{.Body = ToJsonText(response)};
        }
        if (url.find("ReinforceEquipment") != std::string::npos) {
            ReinforceEquipmentResponse response{.ResultCode = static_cast<ReinforceEquipmentResultCode>(Code)};
            if (Code == 0) {
                ++Piece.Level;
                response.ResultEquipment = Piece;
                response.ResultGold = 900000;
                response.EquipmentSlot = EquipmentSlot::Gloves;
                response.ResultEquipmentElements = 900;
                response.UpdatedAchievements = AchievementUpdates{};
            }
            co_return HttpResponse{.Body = ToJsonText(response)};
        }
        throw HttpRequestException("offline");
    }

    int Code = 0;
    HeroData Hero;
    EquipmentData Piece;
};

class LevelUpBurstTest : public LobbyFixture {
protected:
    LevelUpBurstTest() {
        RegisterAvatarFeature(Features, Resources);
        UserGameData data = Player(5);
        data.Id = 31;
        data.Gold = 1000000;
        data.HeroElement = 1000;
        data.EquipmentElementGloves = 1000;
        Server.Hero = AddMainHero(data);
        Server.Piece = {.InstanceId = EquipmentInstanceId::CreateNew(),
                        .EquipmentId = EquipmentId::PredatorGloves,
                        .Grade = Grade::A,
                        .Level = 1,
                        .CreateAt = Services.UtcNow()};
        data.Equipments.Add(Server.Piece.InstanceId, Server.Piece);
        OpenLobby(data);
        Lobby->ChangeToPage(LobbyPageType::AvatarPage);
        Page = static_cast<AvatarPage*>(Lobby->PageOf(LobbyPageType::AvatarPage));
        Step();
        Client.Initialize({.Logger = &Logger, .Transport = &Server, .Clock = &Clock});
        Client.CS().SetSessionInfo(31, "GV_a", "token");
        Client.CS().ReplaceCache(std::make_unique<UserGameData>(data), std::nullopt, std::nullopt, 100);
    }

    CharacterLevelInfoGroup& Group() const {
        return static_cast<CharacterLevelInfoGroup&>(UIProbe::Get("_characterLevelInfoGroup"));
    }

    EquipmentCardDetailPopup& OpenDetail() {
        AddEquipmentCardDetailPopup(*Lobby, *Page, {.TargetHero = Server.Hero.InstanceId, .Equipment = Server.Piece});
        Step();
        auto* popup = Lobby->OpenPopupOfKind<EquipmentCardDetailPopup>(EquipmentCardDetailPopup::Kind);
        EXPECT_TRUE(popup);
        return *popup;
    }

    // How far into its clip the burst is, or nothing while it is stopped or hidden.
    static std::optional<float> BurstTime(const RigView& burst) {
        const TrackEntry* track = burst.GetRig().GetCurrent(0);
        if (!burst.IsActive() || !track || !track->Clip)
            return std::nullopt;
        EXPECT_EQ(track->Clip->Name, CharacterLevelInfoGroup::LEVEL_UP_PARTICLE_CLIP);
        EXPECT_FALSE(track->Loop);
        return track->TrackTime;
    }

    // A screen's level-up: its sparkle, how the player asks for the next level, how long the first burst is watched
    // and how far into its clip it is by then, and the picture it is drawn to.
    struct LevelUp {
        const RigView& Burst;
        std::function<void()> Ask;
        float Watch, AtLeast;
        const char* Picture;
    };

    // The server's yes starts the burst, a second yes while it plays starts it from its beginning, and one burst
    // later it is gone.
    void ExpectABurstThatASecondLevelUpRestarts(const LevelUp& levelUp) {
        levelUp.Ask();
        AnswerRequests(Client);
        ASSERT_NE(BurstTime(levelUp.Burst), std::nullopt);
        StepSeconds(levelUp.Watch);
        const float first = BurstTime(levelUp.Burst).value_or(0);
        EXPECT_GT(first, levelUp.AtLeast);
        if (const char* folder = std::getenv("VEXEL_PICTURES"))
            SavePicture(std::filesystem::path(folder) / levelUp.Picture);

        levelUp.Ask();
        AnswerRequests(Client);
        ASSERT_NE(BurstTime(levelUp.Burst), std::nullopt);
        EXPECT_LT(*BurstTime(levelUp.Burst), first) << "the second level-up starts the burst from its beginning";
        StepSeconds(1.2f);
        EXPECT_EQ(BurstTime(levelUp.Burst), std::nullopt);
    }

    const ClientSettings Settings;
    GameService Game{GameServiceDevice{.Settings = &Settings}};
    LevelUpServer Server;
    ManualClock Clock{DateTime(2026, 3, 4, 9, 0, 0)};
    GameClient Client;
    AvatarPage* Page = nullptr;
};

TEST_F(LevelUpBurstTest, AHeroLevelUpBurstsOverTheLevelAndASecondOneStartsItAgain) {
    CharacterLevelInfoGroup& group = Group();
    const RigView& burst = *group._levelUpEffectParticle;
    EXPECT_EQ(BurstTime(burst), std::nullopt) << "the page opens without a burst";
    ExpectABurstThatASecondLevelUpRestarts(
        {burst, [&] { group.RequestReinforceHero(Server.Hero); }, 0.4f, 0.3f, "HeroLevelUpBurst.png"});
}

// A refusal shows its message and leaves the sparkle be.
TEST_F(LevelUpBurstTest, AHeroLevelUpRefusedBurstsNothing) {
    CharacterLevelInfoGroup& group = Group();
    Server.Code = static_cast<int>(ReinforceHeroResultCode::InsufficientGold);
    group.RequestReinforceHero(Server.Hero);
    AnswerRequests(Client);
    EXPECT_EQ(BurstTime(*group._levelUpEffectParticle), std::nullopt);
}

TEST_F(LevelUpBurstTest, AReinforcedPieceBurstsOverItsLevelAndARedrawDoesNot) {
    EquipmentCardDetailPopup& popup = OpenDetail();
    const RigView& burst = *popup._levelUpEffectParticle;
    EXPECT_EQ(BurstTime(burst), std::nullopt) << "the popup opens without a burst";
    // The redraw that the popups opened from here call back with.
    popup.Refresher()(Server.Piece);
    Step();
    EXPECT_EQ(BurstTime(burst), std::nullopt);

    ExpectABurstThatASecondLevelUpRestarts(
        {burst, [&] { popup.ReinforceEquipment(Server.Piece); }, 0.3f, 0.2f, "EquipmentReinforceBurst.png"});
    if (HasFatalFailure())
        return;

    Server.Code = static_cast<int>(ReinforceEquipmentResultCode::InsufficientGold);
    popup.ReinforceEquipment(Server.Piece);
    AnswerRequests(Client);
    EXPECT_EQ(BurstTime(burst), std::nullopt);
}

}  // namespace
}  // namespace Vexel
