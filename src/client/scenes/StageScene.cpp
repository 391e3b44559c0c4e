#include "client/scenes/StageScene.h"

#include "client/foundation/CameraController.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/GameClient.h"
#include "client/services/GameService.h"
#include "client/services/StageAnalytics.h"
#include "client/stage/characters/CharacterPool.h"
#include "client/stage/conditional_effects/ConditionalEffectRegistry.h"
#include "client/stage/events/ChallengeObjectiveChecker.h"
#include "client/stage/events/DefenceEvents.h"
#include "client/stage/events/Quests.h"
#include "client/stage/events/StageDifficulty.h"
#include "client/stage/events/StageEventController.h"
#include "client/stage/events/StageEvents.h"
#include "client/stage/heroes/HeroSetup.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/heroes/PlayerCharacterController.h"
#include "client/stage/heroes/SpeechBubble.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/monsters/MonsterAIRegistry.h"
#include "client/stage/monsters/MonsterDrops.h"
#include "client/stage/monsters/strategies/RewardGoblinStrategies.h"
#include "client/stage/objects/StageWorldEffects.h"
#include "client/ui/lobby/battle_entry/StageEntry.h"
#include "client/ui/stage/StageProgressArchive.h"
#include "client/ui/stage/StageSceneUIRoot.h"
#include "client/ui/stage/StageScreens.h"
#include "client/ui/stage/popups/DungeonStartingSkillPopup.h"
#include "client/ui/stage/popups/SkillSelectorButton.h"
#include "engine/animation/RigDefinition.h"
#include "engine/render/AnimatedRenderers.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PaintAhead.h"
#include "shared/game_logic/DisguiseExtension.h"
#include "shared/game_logic/HeroTypeExtension.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/heroes/ImagePathRepositories.h"
#include "shared/static_data/modes/DefenceStaticDataRepository.h"
#include "shared/static_data/modes/DungeonStaticDataRepository.h"
#include "shared/static_data/modes/LaboratoryStaticDataRepository.h"
#include "shared/static_data/modes/RaidStaticDataRepository.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"
#include "shared/static_data/stages/MonsterStaticDataRepository.h"
#include "shared/static_data/stages/StageStaticDataRepository.h"

namespace Vexel {

namespace {

// The player's chosen hero, or the first hero of the game before the player data has one.
Shared::HeroType ChosenHeroType() {
    if (const Shared::UserGameData* data = GameClient::Instance().CS().UserGameData())
        if (const Shared::HeroData* hero = data->GetSelectedHeroData())
            if (hero->HeroType != Shared::HeroType::Invalid)
                return hero->HeroType;
    return Shared::HeroType::Zavod;
}

std::optional<int> ClearedHighestChapter() {
    if (const Shared::UserGameData* data = GameClient::Instance().CS().UserGameData())
        return data->ClearedHighestChapter;
    return std::nullopt;
}

// The stage that the run's mode plays.
int StageNumberOf(const Shared::StaticDataRepository& data, const StageSceneInitialData& setup) {
    const Shared::StageStaticData* stage = nullptr;
    switch (setup.Type) {
        case StageType::Chapter:
            if (const auto* chapter = data.Chapters().FindChapter(setup.ChapterNumber))
                stage = chapter->StageStaticData;
            break;
        case StageType::ChapterChallenge:
            if (const auto* challenge = data.Chapters().FindChapterChallenge(setup.ChapterNumber, setup.ChallengeType))
                stage = challenge->TargetStage;
            break;
        case StageType::Raid:
            if (const auto* raid = data.Raids().FindRaid(setup.ModeNumber))
                stage = raid->StageStaticData;
            break;
        case StageType::Defence:
            if (const auto* defence = data.Defences().FindDefence(setup.ModeNumber))
                stage = defence->StageStaticData;
            break;
        case StageType::Dungeon:
            if (const auto* dungeon = data.Dungeons().FindDungeon(setup.ModeNumber))
                stage = dungeon->StageStaticData;
            break;
        case StageType::Laboratory:
            if (const auto* laboratory = data.Laboratories().FindLaboratory(setup.ModeNumber))
                stage = laboratory->StageStaticData;
            break;
        default: break;
    }
    if (!stage)
        throw LogicErrorException(
            Format("There is no stage for {0} {1}/{2}.", EnumName(setup.Type), setup.ChapterNumber, setup.ModeNumber));
    return stage->StageNumber;
}

// What an owned hero fights with: the pieces it wears, its disguise kit's effects and affinity, as its page counts
// them, and the kit it is shown in.
void AddOwnedHeroBuild(HeroLoadout& loadout, const Shared::UserGameData& userData, StageType type) {
    const Shared::HeroType heroType = loadout.HeroData.HeroType;
    for (const auto& [slot, equipment] :
         userData.CreateUserInventory().GetEquippedEquipments(loadout.HeroData.InstanceId))
        loadout.EquippedEquipments.push_back(equipment);
    loadout.DisguiseKitId = Shared::DisguiseExtension::GetDisplayedDisguiseKitId(userData.SelectedDisguiseKits,
                                                                                 userData.HiddenDisguiseKits, heroType);
    const Shared::DisguiseKitId selectedKit =
        Shared::DisguiseExtension::GetSelectedDisguiseKitId(userData.SelectedDisguiseKits, heroType);
    loadout.DisguiseEffects = Shared::DisguiseExtension::GetAllDisguiseEffects(userData.DisguiseKits, selectedKit);
    // A dungeon run counts no affinity.
    if (const Shared::DisguiseKitData* kit = userData.DisguiseKits.Find(selectedKit); kit && type != StageType::Dungeon)
        loadout.AffinityLevel = kit->AffinityLevel;
}

// The chosen hero as the player owns it, with the run's skill deck and what the account adds to it.
HeroLoadout LoadoutOf(const Shared::StaticDataRepository& data, StageType type, Shared::HeroType heroType) {
    const CSClient& cs = GameClient::Instance().CS();
    HeroLoadout loadout{.UserSkillDeck = cs.UserSkillDeck(),
                        .StaticData = &data.Heroes().Get(heroType),
                        .DisguiseKitId = Shared::HeroTypeExtension::ToDefaultDisguiseKitId(heroType),
                        .GuildReputationLevel = cs.GuildReputationLevel(),
                        .GuildRank = cs.GuildRank()};
    const Shared::UserGameData* userData = cs.UserGameData();
    if (userData)
        loadout.CompletedCollections = CompletedCollectionsOf(*userData);
    const Shared::HeroData* owned = userData ? userData->GetSelectedHeroData() : nullptr;
    if (owned && owned->HeroType == heroType) {
        loadout.HeroData = *owned;
        loadout.EvolutionData = userData->EvolutionData();
        AddOwnedHeroBuild(loadout, *userData, type);
    } else
        loadout.HeroData = {.HeroType = heroType, .Level = 1};
    return loadout;
}

// The sub heroes that a defence run deploys, each as the player owns it.
std::vector<HeroLoadout> SectorLoadoutsOf(const Shared::StaticDataRepository& data,
                                          const std::vector<Shared::HeroData>& sectorHeroes) {
    const Shared::UserGameData* userData = GameClient::Instance().CS().UserGameData();
    std::vector<HeroLoadout> loadouts;
    for (const Shared::HeroData& hero : sectorHeroes) {
        HeroLoadout& loadout = loadouts.emplace_back(
            HeroLoadout{.StaticData = &data.Heroes().Get(hero.HeroType),
                        .HeroData = hero,
                        .DisguiseKitId = Shared::HeroTypeExtension::ToDefaultDisguiseKitId(hero.HeroType)});
        if (userData)
            AddOwnedHeroBuild(loadout, *userData, StageType::Defence);
    }
    return loadouts;
}

// What the stage reads of the player's record: whether a stage was ever played, for the first run's stronger waves,
// and whether the event roulette pays out now, for the ticket goblin. The roulette is asked when a goblin is due.
void GivePlayerRecord(Stage& stage) {
    if (const Shared::UserGameData* player = GameClient::Instance().CS().UserGameData())
        stage.Extension<StageDifficulty>().HighestStageTimeInSeconds =
            static_cast<float>(player->HighestStageTimeInSeconds);
    stage.Extension<RewardGoblinSpawner>().IsEventRouletteTicketAcquirable = [] {
        const CSClient& cs = GameClient::Instance().CS();
        const Shared::UserGameData* player = cs.UserGameData();
        if (!player || player->ClearedHighestChapter < 1)
            return false;
        const Shared::EventRouletteId roulette = Shared::EventRouletteId::LunarNewYear2026;
        // A roulette that has no record yet has handed out nothing.
        const Shared::EventRouletteStatusData* status = player->EventRouletteStatusDatas.Find(roulette);
        const Shared::EventRouletteStatusData fresh{.Id = roulette, .UpdatedAt = cs.UtcNow()};
        return (status ? *status : fresh).CanAcquireTickets(cs.UtcNow());
    };
}

// Where the player has cleared the chapter before, and in challenges and raids.
bool IsAutoPlayOpen(const StageSceneInitialData& setup) {
    if (setup.Type == StageType::ChapterChallenge || setup.Type == StageType::Raid)
        return true;
    const Shared::UserGameData* data = GameClient::Instance().CS().UserGameData();
    return setup.Type == StageType::Chapter && data && setup.ChapterNumber <= data->ClearedHighestChapter;
}

ResumedHeroProgress HeroProgressOf(const PlayerStageProgress& progress) {
    ResumedHeroProgress hero{.Level = progress.CurrentLevel,
                             .Exp = progress.CurrentExp,
                             .CurrentHP = progress.CurrentHP,
                             .LeftSkillRefreshChances = progress.LeftSkillRefreshChances,
                             .LeftResurrectCount = progress.LeftResurrectCount,
                             .AccountId = GameClient::Instance().CS().CachedAccountId(),
                             .AccountName = GameClient::Instance().CS().AccountName()};
    for (const auto& [id, level] : progress.AcquiredSkills)
        hero.AcquiredSkills.push_back({id, level});
    return hero;
}

// The monsters that the schedule brings in while the hero's entry plays and just after it.
constexpr float FirstMonstersSeconds = 10;

void PaintFirstMonstersAhead(const Stage& stage) {
    const Shared::StageStaticDataRepository::Schedule* schedule =
        stage.Data().Stages().FindStageEvents(stage.StageNumber());
    if (!schedule)
        return;
    for (const Shared::StageEventStaticData& event : *schedule) {
        const Shared::MonsterStaticData* monster = stage.Data().Monsters().Find(event.MonsterType);
        if (event.BeginAt >= FirstMonstersSeconds || !monster || !monster->SkeletonDataPath.ends_with(".asset"))
            continue;
        if (const auto rig = ResourcePool::Instance().LoadResource<RigDefinition>(monster->SkeletonDataPath);
            rig && rig->Look)
            rig->Look->PaintAhead();
    }
}

}  // namespace

std::optional<std::pair<int, int>> SkillCountsOf(const Shared::StaticDataRepository& data,
                                                 const StageSceneInitialData& setup) {
    const auto ofChapter = [&](int number) -> std::optional<std::pair<int, int>> {
        if (const auto* chapter = data.Chapters().FindChapter(number))
            return std::pair{chapter->ActiveSkillCount, chapter->PassiveSkillCount};
        return std::nullopt;
    };
    switch (setup.Type) {
        case StageType::ChapterChallenge: return ofChapter(setup.ChapterNumber);
        case StageType::Raid:
            if (const auto* raid = data.Raids().FindRaid(setup.ModeNumber))
                return ofChapter(raid->RequiredChapterNumber);
            return std::nullopt;
        case StageType::Defence:
            if (const auto* defence = data.Defences().FindDefence(setup.ModeNumber))
                return std::pair{defence->ActiveSkillCount, defence->PassiveSkillCount};
            return std::nullopt;
        case StageType::Laboratory:
            if (const auto* laboratory = data.Laboratories().FindLaboratory(setup.ModeNumber))
                return std::pair{laboratory->ActiveSkillCount, laboratory->PassiveSkillCount};
            return std::nullopt;
        default: return std::nullopt;
    }
}

std::optional<Shared::SkillId> ForcedSkillOf(const Shared::StaticDataRepository& data,
                                             const StageSceneInitialData& setup) {
    if (setup.Type != StageType::ChapterChallenge)
        return std::nullopt;
    const auto* challenge = data.Chapters().FindChapterChallenge(setup.ChapterNumber, setup.ChallengeType);
    if (!challenge || challenge->ChallengeObjectiveTargetSkill == Shared::SkillId::Invalid)
        return std::nullopt;
    return challenge->ChallengeObjectiveTargetSkill;
}

// The element that the run's heroes are measured against; raids and laboratories give no bonus either way.
std::optional<Shared::ElementType> StageElementOf(const Shared::StaticDataRepository& data,
                                                  const StageSceneInitialData& setup) {
    switch (setup.Type) {
        case StageType::Chapter:
            if (const auto* chapter = data.Chapters().FindChapter(setup.ChapterNumber))
                return chapter->ElementType;
            break;
        case StageType::ChapterChallenge:
            if (const auto* challenge = data.Chapters().FindChapterChallenge(setup.ChapterNumber, setup.ChallengeType))
                return challenge->StageElement;
            break;
        case StageType::Defence:
            if (const auto* defence = data.Defences().FindDefence(setup.ModeNumber))
                return defence->StageElement;
            break;
        case StageType::Dungeon:
            if (const auto* dungeon = data.Dungeons().FindDungeon(setup.ModeNumber))
                return dungeon->StageElement;
            break;
        default: break;
    }
    return std::nullopt;
}

StageScene::StageScene() : BaseScene(SceneType::Stage) {}

StageScene::~StageScene() = default;

void StageScene::Initialize(const SceneInitialDataPtr& initialData) {
    BaseScene::Initialize(initialData);
    StageSceneInitialData setup;
    if (const auto* given = dynamic_cast<const StageSceneInitialData*>(initialData.get())) {
        setup = *given;
    } else if (std::optional<PlayerStageProgress> archived = ReadPlayerStageProgress();
               archived && archived->MainChapterKey >= 1) {
        // Started without a run: the run the device kept, which the start-up has re-entered on the server.
        setup.ChapterNumber = archived->MainChapterKey;
        _resumed = std::move(archived);
    }
    // The lobby that follows opens where this mode is entered.
    if (GameService* service = ProcessWide<GameService>::TryGet())
        service->SetLastPlayedStageType(setup.Type);
    const Shared::StaticDataRepository& data = Shared::StaticDataRepository::Instance();
    Scene& scene = GetScene();
    _root = &scene.CreateNode<StageSceneUIRoot>(ISceneUIRoot::NodeName);
    const Shared::HeroType heroType = setup.LentHero ? setup.LentHero->HeroData.HeroType : ChosenHeroType();
    _root->Initialize(SceneType::Stage, heroType, setup.Type, setup.ChapterNumber,
                      setup.Type == StageType::Defence ? std::optional<int>(setup.ModeNumber) : std::nullopt);
    _dungeonNumber = setup.ModeNumber;
    _root->Run = {.Type = setup.Type,
                  .ChapterNumber = setup.ChapterNumber,
                  .ChallengeType = setup.ChallengeType,
                  .ModeNumber = setup.ModeNumber,
                  .RaidRewardType = setup.RaidRewardType};

    _random = Random(static_cast<std::uint64_t>(GameTime::UnscaledNow() * 1000) + 1);
    _stage = std::make_unique<Stage>(
        StageSetup{.Type = setup.Type,
                   .StageNumber = StageNumberOf(data, setup),
                   .ChapterNumber = setup.ChapterNumber,
                   .Data = data,
                   .Scene = scene,
                   .Host = _root->Host(),
                   .Random = _random,
                   .IsSpawnUserStatue = setup.IsSpawnUserStatue,
                   .IsPlayerEffectWeakActivated = GameService::Instance().IsPlayerEffectWeakActivated(),
                   .SpecialDefenceAssignmentId = setup.SpecialDefenceAssignmentId,
                   .StageElement = StageElementOf(data, setup),
                   .ClearedHighestChapter = ClearedHighestChapter()});
    StageWorldEffects::Install(*_stage);
    if (setup.Type == StageType::Raid)
        _stage->Extension<MonsterDrops>().ChooseRaidReward(setup.RaidRewardType);
    GivePlayerRecord(*_stage);
    HeroLoadout loadout = setup.LentHero ? *setup.LentHero : LoadoutOf(data, setup.Type, heroType);
    loadout.SkillCounts = SkillCountsOf(data, setup);
    loadout.ForcedSkill = ForcedSkillOf(data, setup);
    PlayerCharacter& hero = _stage->CreatePlayerCharacter(loadout);
    if (_resumed)
        hero.ResumeOnEntry(HeroProgressOf(*_resumed));
    CameraController::Current().SetupMainCamera(scene, _stage->WalkableArea(), hero.GetNode());
    _controller = std::make_unique<PlayerCharacterController>(hero, *_root);
    _root->Controller = _controller.get();
    _root->PlayMainChapter = [](int chapterNumber, bool isSpawnUserStatue, const std::string& reason) {
        auto again = std::make_shared<StageSceneInitialData>();
        again->Type = StageType::Chapter;
        again->ChapterNumber = chapterNumber;
        again->IsSpawnUserStatue = isSpawnUserStatue;
        EngineGlobal::Scenes().ChangeTo(SceneType::Stage, again, reason);
    };
    // A challenge's difficulty is in place before its first monster comes.
    if (setup.Type == StageType::ChapterChallenge)
        if (const auto* challenge = data.Chapters().FindChapterChallenge(setup.ChapterNumber, setup.ChallengeType)) {
            StageDifficulty& difficulty = _stage->Extension<StageDifficulty>();
            for (const Shared::DifficultyEffectType type : challenge->DifficultyEffectTypes)
                difficulty.AddDifficultyEffect(type);
            difficulty.InitializeDifficultyEffects();
        }
    StageEventController& events = StageEventController::Start(*_stage, _resumed ? _resumed->StageRunningTime : 0);
    if (setup.Type == StageType::Defence)
        InitializeDefenceStage(*_stage, loadout, SectorLoadoutsOf(data, setup.SectorHeroes));
    _entryShowBringsHeroIn = !events.ResumedPastEntry() && setup.Type != StageType::Dungeon;
    if (!setup.QuestIds.empty()) {
        events.ScheduleQuests(*_stage, setup.QuestIds);
        events.Quests()->AffinityLevelOfOwnedKit = [](Shared::DisguiseKitId kit) -> std::int64_t {
            const Shared::UserGameData* player = GameClient::Instance().CS().UserGameData();
            const Shared::DisguiseKitData* owned = player ? player->DisguiseKits.Find(kit) : nullptr;
            return owned ? owned->AffinityLevel : 0;
        };
    }
    if (setup.Type == StageType::ChapterChallenge)
        if (const auto* challenge = data.Chapters().FindChapterChallenge(setup.ChapterNumber, setup.ChallengeType))
            _stage->Extension<ChallengeObjectiveChecker>().Start(
                *_stage, {challenge->ChallengeObjectiveType, challenge->ChallengeObjectiveTargetAmount,
                          challenge->ChallengeObjectiveTargetSkill});
    _lastRunningReportAt = _resumed ? _resumed->StageRunningTime : 0;
    // Only a main chapter's run is kept, so any other mode ends the one that was.
    if (_resumed || setup.Type != StageType::Chapter)
        GameClient::ClearCurrentStageProgress();
    if (_resumed)
        _root->IsResumedRun = true;
    _isAutoPlayOpen = IsAutoPlayOpen(setup);
    ComeInWhole(hero);
}

// The run comes in whole from behind the loading screen: its first frame waits for the pictures it shows, and what
// comes up a moment later is painted meanwhile, about in the order it comes: the HUD and the hero once it has landed,
// the hero's speech bubble, the first level-up and skill box, the monsters of the first seconds.
void StageScene::ComeInWhole(PlayerCharacter& hero) {
    GetNode().AddComponent<WholeFirstFrame>();
    PaintAheadUnder(*_root);
    PaintAheadUnder(hero.GetNode());
    const Shared::StaticDataRepository& data = _stage->Data();
    if (const Sprite* portrait = SpeechBubble::PortraitOf(data, hero.DisguiseKitId()))
        portrait->PaintAhead();
    // The level-up's title and the stickers that drift behind its cards are the hero's own.
    const auto paintAhead = [](const std::string& path) {
        if (const Sprite* sprite = ResourcePool::Instance().LoadResource<Sprite>(path))
            sprite->PaintAhead();
    };
    const Shared::CharacterImagePathStaticData& heroPictures =
        data.CharacterImagePaths().Get(hero.StaticData().HeroType);
    paintAhead(heroPictures.SkillSelectorTitleStickerGroupPath);
    for (const std::string& path : heroPictures.SkillSelectorBackParticleImagePaths)
        paintAhead(path);
    SkillSelectorButton::PaintAhead(data, hero.SkillDeck());
    PaintFirstMonstersAhead(*_stage);
}

void StageScene::UpdateScene() {
    BaseScene::UpdateScene();
    if (!_stage)
        return;
    // A decided result holds the hero where it stands; the stage still runs its wait for the result's popup. Once
    // that popup is up, however the run ended, nothing behind it moves: no kill there can raise the hero.
    if (!_root->OpenResult()) {
        if (!_stage->HasStagePlayResult())
            _controller->Update(*_stage);
        _stage->Update();
    }
    RestoreResumedHeroOnEntry();
    ShowHUDOnceEntered();
    OpenDungeonStartingSkillsOnEntry();
    ReportToAnalytics();
    _root->UpdateLogic(_stage.get());
}

void StageScene::ReportToAnalytics() {
    static constexpr float RunningReportSeconds = 60;
    const StageAnalyticsRun run{.Type = _root->Run.Type,
                                .ChapterNumber = _root->Run.ChapterNumber,
                                .ChallengeType = _root->Run.ChallengeType,
                                .ModeNumber = _root->Run.ModeNumber};
    const float running = _stage->StageRunningTime();
    if (_stage->GetStageType() != StageType::Laboratory && running - _lastRunningReportAt >= RunningReportSeconds) {
        _lastRunningReportAt = running;
        StageAnalytics::LogRunning(run, static_cast<int>(running));
    }
    const PlayerCharacter* hero = _stage->PC();
    const bool isDead = hero && hero->IsDead();
    if (isDead && !_wasHeroDead)
        StageAnalytics::LogPlayerDead(run, *_stage);
    _wasHeroDead = isDead;
}

// A resumed run's hero stands in at once. A run saved during its entry show plays the show again, which brings the hero
// in: entering it here as well would set its effects up twice. Either way the hero enters with what it held.
void StageScene::RestoreResumedHeroOnEntry() {
    PlayerCharacter* hero = _stage->PC();
    if (!_resumed || !hero)
        return;
    if (hero->GetEntryStatus() == EntryStatus::NotEntered) {
        if (_entryShowBringsHeroIn)
            return;
        StandResumedHeroIn(*_stage, *hero);
    }
    _resumed.reset();
    _root->UpdateExp(*hero);
}

// The HUD comes up once the hero has landed, and a resumed run's once its hero stands in with what it held. The hero's
// attack and life then count what its kit, pieces and account bring into the run: during the flight in they would
// read the hero without them and then jump.
void StageScene::ShowHUDOnceEntered() {
    const PlayerCharacter* hero = _stage->PC();
    if (_hasShownHUD || !hero || hero->GetEntryStatus() != EntryStatus::Entered)
        return;
    _hasShownHUD = true;
    _root->OnPlayerAppearingEnd(*hero, _isAutoPlayOpen);
}

// A dungeon's hero draws its starting skills once the entry is over, out of sight until its boss comes, and keeps
// them when it comes into sight.
void StageScene::OpenDungeonStartingSkillsOnEntry() {
    if (_stage->GetStageType() != StageType::Dungeon || _hasOpenedDungeonStartingSkills)
        return;
    PlayerCharacter* hero = _stage->PC();
    if (!hero || !hero->GetNode().IsActive())
        return;
    _hasOpenedDungeonStartingSkills = true;
    if (const auto* dungeon = _stage->Data().Dungeons().FindDungeon(_dungeonNumber))
        _root->AddDungeonStartingSkillSelectionPopup(*dungeon);
}

void StageScene::Clear() {
    if (_stage)
        _stage->ClearBeforeChangingScene(GetScene());
    _controller.reset();
    _stage.reset();
    BaseScene::Clear();
}

void RegisterStageScene(SceneChanger& scenes) {
    RegisterMonsters();
    RegisterGenericMonsterAIs();
    RegisterConditionalEffects();
    RegisterStageTemplates(ResourcePool::Instance());
    scenes.RegisterScene(SceneType::Stage, [](Scene& scene) -> BaseScene& {
        return scene.CreateNode("@Scene").AddComponent<StageScene>();
    });
}

}  // namespace Vexel
