#include "client/scenes/LobbyScene.h"

#include <utility>

#include "client/services/StageAnalytics.h"

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/scenes/SceneInitialData.h"
#include "client/scenes/StageScene.h"
#include "client/services/AdvertisementService.h"
#include "client/services/GameClient.h"
#include "client/services/GameService.h"
#include "client/ui/lobby/avatar/AvatarPage.h"
#include "client/ui/lobby/battle/BattlePage.h"
#include "client/ui/lobby/battle_entry/ChallengePage.h"
#include "client/ui/lobby/battle_entry/RaidPopup.h"
#include "client/ui/lobby/battle_entry/StageEntry.h"
#include "client/ui/lobby/battle_entry/SurvivalRewardPopup.h"
#include "client/ui/lobby/events/EventsFeature.h"
#include "client/ui/lobby/events/attendances/AttendanceFeature.h"
#include "client/ui/lobby/evolution/EvolutionResearchPage.h"
#include "client/ui/lobby/guild/GuildOpeners.h"
#include "client/ui/lobby/kits/KitsFeature.h"
#include "client/ui/lobby/missions/MissionCenterPopup.h"
#include "client/ui/lobby/ranking/RankingOpeners.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "client/ui/lobby/shop/ShopPage.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameTime.h"
#include "shared/protocols/EquipmentOperations.h"

namespace Vexel {
namespace {

// A slot can still name a piece that was combined away or lost elsewhere; the lobby empties it on the server, whose
// answer brings the templates up to date in the player's data.
void UnequipMissingEquipment(const Shared::UserGameData& data) {
    if (!GameClient::CachedPlayerData())
        return;
    const auto unequipStale = [&data](const Shared::HeroTemplate& heroTemplate) {
        for (const auto& [slot, equipment] : heroTemplate.EquipmentSlots) {
            if (equipment == Shared::EquipmentInstanceId::Invalid || data.Equipments.Contains(equipment))
                continue;
            Shared::UnequipEquipmentRequest request;
            request.TargetHero = heroTemplate.SelectedHero;
            request.EquipmentSlot = slot;
            GameClient::Instance().CS().Call(
                std::move(request),
                [hero = heroTemplate.SelectedHero, slot](Shared::UnequipEquipmentResponse& response) {
                    if (response.ResultCode != Shared::UnequipEquipmentResultCode::Success)
                        Log::I().Warn(Format("Could not empty the {0} slot of hero {1} that names a missing piece: {2}",
                                             slot, hero, response.ResultCode));
                },
                GameClient::StandardOnError(), GameClient::StandardWaitBeforeRetry());
        }
    };
    unequipStale({data.SelectedHero, data.EquipmentSlots});
    for (const Shared::HeroTemplate& subHero : data.SubHeroTemplates)
        unequipStale(subHero);
}

// Keeps the loading screen on the window in the frames of the set-up, then holds the lobby's first frame until it
// leaves out no picture. A list made twice in a frame is told twice.
class ComeInBehindTheLoadingScreen final : public Renderer {
public:
    explicit ComeInBehindTheLoadingScreen(const LobbyScene& lobby) : _lobby(&lobby) {}

protected:
    Rect LocalBounds() const override { return Everywhere; }
    bool IsInWorldSpace() const override { return true; }
    void Draw(DrawList& list) const override {
        const LobbyScene* lobby = _lobby.Get();
        if (!lobby)
            return;
        if (lobby->IsStillSettingUp())
            list.MarkUnfinished();
        else if (GameTime::FrameCount() == lobby->FirstShownFrame())
            list.HoldUntilWhole();
    }

private:
    Handle<const LobbyScene> _lobby;
};

}  // namespace

void LobbyScene::Initialize(const SceneInitialDataPtr& initialData) {
    BaseScene::Initialize(initialData);
    const auto& data = DataAs<LobbySceneInitialData>(initialData);
    UnequipMissingEquipment(data.UserGameData);
    _root = &GetScene().CreateNode<LobbySceneUIRoot>(ISceneUIRoot::NodeName);
    _root->BeginSetUp(data.UserGameData,
                      {.PlayMainChapter =
                           [](int chapterNumber, bool isSpawnUserStatue) {
                               auto stage = std::make_shared<StageSceneInitialData>();
                               stage->Type = StageType::Chapter;
                               stage->ChapterNumber = chapterNumber;
                               stage->IsSpawnUserStatue = isSpawnUserStatue;
                               EngineGlobal::Scenes().ChangeTo(SceneType::Stage, stage, "메인 챕터 시작");
                           },
                       .PlayStage =
                           [](const StageEntry& entry, const char* reason) {
                               // The stage reads the hero's loadout from the cached player data.
                               auto stage = std::make_shared<StageSceneInitialData>();
                               stage->Type = entry.Type;
                               stage->ChapterNumber = entry.ChapterNumber;
                               stage->ChallengeType = entry.ChallengeType.value_or(Shared::ChapterChallengeType::Hard);
                               stage->ModeNumber = entry.ModeNumber.value_or(0);
                               stage->RaidRewardType = entry.RaidRewardType.value_or(Shared::RaidRewardType::Gold);
                               stage->QuestIds = entry.QuestIds;
                               stage->SpecialDefenceAssignmentId = entry.SpecialDefenceAssignmentId.value_or(
                                   Shared::SpecialDefenceAssignmentId::Invalid);
                               stage->SectorHeroes = entry.SectorHeroes;
                               if (entry.Type == StageType::Laboratory)
                                   stage->LentHero = entry.Hero;
                               std::vector<Shared::HeroData> heroes{entry.Hero.HeroData};
                               heroes.insert(heroes.end(), entry.SectorHeroes.begin(), entry.SectorHeroes.end());
                               StageAnalytics::LogStarted({.Type = entry.Type,
                                                           .ChapterNumber = entry.ChapterNumber,
                                                           .ChallengeType = stage->ChallengeType,
                                                           .ModeNumber = stage->ModeNumber},
                                                          heroes);
                               EngineGlobal::Scenes().ChangeTo(SceneType::Stage, stage, reason);
                           },
                       .QuitApplication = _quit});
    // The lobby is built a page a frame behind the loading screen, as a whole lobby takes longer than a frame, and is
    // first drawn in the frame after the last of them, which waits, as a stage's first frame does, for the pictures
    // that it shows, so that the lobby comes in whole.
    _root->Opacity = 0;
    _isSettingUp = true;
    GetNode().AddComponent<ComeInBehindTheLoadingScreen>(*this);
}

// The base scene hands the end of the loading screen to the root, which opens the automatic popups.
void LobbyScene::OnLoadingSceneRemoved() {
    BaseScene::OnLoadingSceneRemoved();
    // A run the player has come back to the lobby from is over, whether it was finished, given up or declined.
    GameClient::ClearCurrentStageProgress();
    EngineGlobal::Sounds().PlayBGM(Music, BGMPlayRule::SkipRePlayIfSameBGM);
    // Adverts take a while to load, so every unit is asked for as soon as the lobby shows.
    if (AdvertisementService* ads = GameService::Instance().Ads())
        ads->PreloadAndCacheAllAdUnits();
}

// A root whose set-up failed (its error logged once on the way out) stays as far as it got, shown: ticking it would
// fail again on every frame on what it never built.
void LobbyScene::UpdateScene() {
    BaseScene::UpdateScene();
    if (_root && _isSettingUp && !_root->IsCompleteInitialize()) {
        // A step that fails ends the set-up there, and what was built shows.
        _isSettingUp = false;
        _root->Opacity = 1;
        _root->SetUpNextStep();
        _isSettingUp = true;
        _root->Opacity = 0;
        return;
    }
    if (_root && std::exchange(_isSettingUp, false)) {
        _root->Opacity = 1;
        _firstShownFrame = GameTime::FrameCount();
    }
    if (_root && _root->IsCompleteInitialize())
        _root->UpdateLogic();
}

void LobbyScene::Clear() {
    if (_root)
        _root->Clear();
    _root = nullptr;
    BaseScene::Clear();
}

void RegisterLobbyScene(SceneChanger& scenes, std::function<void()> quit) {
    RegisterLobbyTemplates(ResourcePool::Instance());
    RegisterBattleEntry(LobbyFeatures::Current(), ResourcePool::Instance());
    RegisterChallengeEntry(LobbyFeatures::Current(), ResourcePool::Instance());
    RegisterRaidEntry(LobbyFeatures::Current(), ResourcePool::Instance());
    RegisterSurvivalRewardEntry(LobbyFeatures::Current(), ResourcePool::Instance());
    RegisterAvatarFeature(LobbyFeatures::Current(), ResourcePool::Instance());
    RegisterKitsFeature(LobbyFeatures::Current(), ResourcePool::Instance());
    RegisterShopFeature(LobbyFeatures::Current(), ResourcePool::Instance());
    RegisterEvolutionFeature(LobbyFeatures::Current(), ResourcePool::Instance());
    RegisterMissionsFeature(LobbyFeatures::Current(), ResourcePool::Instance());
    RegisterGuildFeature(LobbyFeatures::Current(), ResourcePool::Instance());
    RegisterEventsFeature(LobbyFeatures::Current(), ResourcePool::Instance());
    RegisterRankingFeature(LobbyFeatures::Current(), ResourcePool::Instance());
    RegisterAttendanceFeature(LobbyFeatures::Current(), ResourcePool::Instance());
    scenes.RegisterScene(SceneType::Lobby, [quit = std::move(quit)](Scene& scene) -> BaseScene& {
        return scene.CreateNode("@Scene").AddComponent<LobbyScene>(quit);
    });
}

}  // namespace Vexel
