#include "client/stage/events/StageEvents.h"

#include "client/stage/runtime/DelayedCalls.h"

#include "client/stage/events/DefenceEvents.h"
#include "client/stage/events/HazardEvents.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "base/Random.h"
#include "client/foundation/CameraController.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Log.h"
#include "client/foundation/scenes/SceneChanger.h"
#include "client/stage/characters/CharacterAnimationController.h"
#include "client/stage/characters/Stats.h"
#include "client/stage/characters/actions/ActionBase.h"
#include "client/stage/events/StageDifficulty.h"
#include "client/stage/heroes/HeroAbilities.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/monsters/MonsterDrops.h"
#include "client/stage/objects/StageEnterEffect.h"
#include "client/stage/objects/items/FenceBorders.h"
#include "client/stage/runtime/StageObjects.h"
#include "engine/scene/GameTime.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/modes/DungeonStaticDataRepository.h"

namespace Vexel {

using Shared::StageEventType;
using Shared::StageFormType;

namespace {

int Truncate(float value) {
    return static_cast<int>(value);
}

// The tutorial's crowd is larger and tougher on a first try.
bool IsFirstPlayBoost(const StageEventStaticData& row, const Stage& stage, float latestBegin) {
    const float highest = const_cast<Stage&>(stage).Extension<StageDifficulty>().HighestStageTimeInSeconds;
    return row.EventType != StageEventType::BossSpawn && row.StageNumber == 0 && row.BeginAt >= 90 &&
           row.BeginAt <= latestBegin && highest < 1;
}

}  // namespace

std::unique_ptr<StageEventBase> CreateStageEvent(const StageEventStaticData& row, const StageStaticData& stageData,
                                                 IStageTimerControllable& timer) {
    switch (row.EventType) {
        case StageEventType::MonsterSpawn: return std::make_unique<MonsterSpawnStageEvent>(row);
        case StageEventType::EliteSpawn: return std::make_unique<EliteSpawnStageEvent>(row);
        case StageEventType::MonsterMassSpawn: return std::make_unique<MonsterMassSpawnStageEvent>(row);
        case StageEventType::AutoRespawnMonster: return std::make_unique<AutoRespawnMonsterStageEvent>(row);
        case StageEventType::BossSpawn: return std::make_unique<BossSpawnStageEvent>(timer, row, stageData);
        case StageEventType::RushWarning:
        case StageEventType::BossWarning:
        case StageEventType::StageEffectMeteorWarning:
        case StageEventType::StageEffectIceAreaWarning:
        case StageEventType::StageEffectSandAreaWarning:
        case StageEventType::StageEffectLightningWarning: return std::make_unique<WarningStageEvent>(row);
        case StageEventType::StageEnterInit: return std::make_unique<StageEnterInitEvent>(timer, row);
        case StageEventType::MonsterSpawnToTop: return std::make_unique<MonsterFormationStageEvent>(row, true);
        case StageEventType::MonsterSpawnToBottom: return std::make_unique<MonsterFormationStageEvent>(row, false);
        case StageEventType::TEST_SpawnAllMonsters: return std::make_unique<TEST_SpawnAllMonstersStageEvent>(row);
        default:
            if (auto defence = CreateDefenceStageEvent(row, timer))
                return defence;
            return CreateHazardStageEvent(row);
    }
}

// Waves

MonsterSpawnStageEventBase::MonsterSpawnStageEventBase(const StageEventStaticData& row)
    : StageEventBase(row), _spawnMonsterType(row.MonsterType), _dropItems(row.DropItems) {}

void MonsterSpawnStageEventBase::Begin(Stage& stage) {
    StageEventBase::Begin(stage);
    const StageEventStaticData& row = Row();
    int amount = row.Amount;
    _hpWeight = row.MonsterHPWeight;
    _attackPowerWeight = row.MonsterAttackPowerWeight;
    if (IsFirstPlayBoost(row, stage, 95)) {
        amount = Truncate(static_cast<float>(row.Amount) * 1.3f);
        _hpWeight = row.MonsterHPWeight * 12;
        _attackPowerWeight = row.MonsterAttackPowerWeight * 2.2f;
    }
    const StageDifficulty& difficulty = stage.Extension<StageDifficulty>();
    _totalAmount = Truncate((difficulty.AdditionalMonsterSpawnWeight + 1) * static_cast<float>(amount));
    _remainingSpawnAmountForThisEvent = _totalAmount;
    _totalExpAmount =
        static_cast<std::int64_t>((difficulty.AdditionalExpDropWeight + 1) * static_cast<float>(row.TotalExp));
    _remainingExpToDrop = _totalExpAmount;
    _remainingItemsToDrop = _dropItems;
    _averageDropExp = _totalAmount == 0 ? 0 : _totalExpAmount / _totalAmount;
}

std::int64_t MonsterSpawnStageEventBase::TakeExpToDrop(Random& random) {
    if (_remainingSpawnAmountForThisEvent < 2) {
        const std::int64_t all = _remainingExpToDrop;
        _remainingExpToDrop = 0;
        return all;
    }
    const float r = random.Value();
    double exp = 0;
    if (r < 0.4f)
        exp = 0;
    else if (r < 0.42f)
        exp = static_cast<double>(_totalExpAmount) * 0.4 / (static_cast<double>(_totalAmount) * 0.02);
    else
        exp = random.Range(0.8f, 1.2f) * static_cast<double>(_averageDropExp);
    const std::int64_t taken = std::min(static_cast<std::int64_t>(exp), _remainingExpToDrop);
    _remainingExpToDrop -= taken;
    return taken;
}

std::vector<DropItemType> MonsterSpawnStageEventBase::TakeItemsToDrop(Random& random) {
    if (_remainingItemsToDrop.empty())
        return {};
    if (_remainingSpawnAmountForThisEvent < 2)
        return std::exchange(_remainingItemsToDrop, {});
    std::vector<DropItemType> picked;
    for (DropItemType item : _remainingItemsToDrop)
        if (random.Range(0, _remainingSpawnAmountForThisEvent) == 0)
            picked.push_back(item);
    for (DropItemType item : picked)
        _remainingItemsToDrop.erase(std::find(_remainingItemsToDrop.begin(), _remainingItemsToDrop.end(), item));
    return picked;
}

void MonsterSpawnStageEventBase::SpawnMonsters(Stage& stage, int amount) {
    for (int i = 0; i < amount; ++i)
        SpawnMonster(stage, MonsterSpawnTools::PickSpawnPoint(stage, TargetCameraOrthographicSize()));
}

void MonsterSpawnStageEventBase::SpawnMonster(Stage& stage, Vec2 spawnPoint) {
    if (_remainingSpawnAmountForThisEvent <= 0)
        return;
    const std::int64_t exp = TakeExpToDrop(stage.GetRandom());
    std::vector<DropItemType> items = TakeItemsToDrop(stage.GetRandom());
    const std::int64_t gold = stage.Extension<MonsterDrops>().TakeRaidMonsterDropGolds();
    Monster& monster =
        CreateMonster(stage, {.Type = _spawnMonsterType,
                              .Data = MonsterInstanceInitialData::CreateForStageMonster(
                                  spawnPoint, _hpWeight, _attackPowerWeight, exp, gold, std::move(items)),
                              .IsElite = IsElite()});
    --_remainingSpawnAmountForThisEvent;
    OnMonsterSpawned(stage, monster);
}

void MonsterSpawnStageEventBase::OnMonsterSpawned(Stage&, Monster& monster) {
    if (!IsElite())
        return;
    monster.AddEmphasisCircle(Color::Red);
    monster.AddMonsterNameDisplayer(Color::Red);
}

void MonsterSpawnStageEvent::Begin(Stage& stage) {
    MonsterSpawnStageEventBase::Begin(stage);
    _amountBySpawnPeriod = StageEventTickMaxNumber == 0
                               ? 0
                               : static_cast<float>(_totalAmount) / static_cast<float>(StageEventTickMaxNumber);
}

void MonsterSpawnStageEvent::Update(Stage& stage, int) {
    const float amount = _leftoverSpawnAmountFromPreviousTick + _amountBySpawnPeriod;
    const int whole = Truncate(amount);
    _leftoverSpawnAmountFromPreviousTick = amount - static_cast<float>(whole);
    SpawnMonsters(stage, whole);
}

void MonsterSpawnStageEvent::End(Stage& stage) {
    SpawnMonsters(stage, _remainingSpawnAmountForThisEvent);
}

void MonsterMassSpawnStageEvent::Begin(Stage& stage) {
    MonsterSpawnStageEventBase::Begin(stage);
    SpawnWholeWave(stage);
}

Vec2 MonsterMassSpawnStageEvent::PackCenter(Stage& stage) {
    return MonsterSpawnTools::PickSpawnPoint(stage, TargetCameraOrthographicSize());
}

void MonsterMassSpawnStageEvent::SpawnMonsters(Stage& stage, int amount) {
    const Vec2 center = PackCenter(stage);
    const float radius = amount <= 20 ? 1.0f : amount <= 50 ? 2.0f : 3.0f;
    for (int i = 0; i < amount; ++i)
        SpawnMonster(stage, center + radius * stage.GetRandom().InsideUnitCircle());
}

void MonsterFormationStageEvent::Begin(Stage& stage) {
    MonsterSpawnStageEventBase::Begin(stage);
    SpawnWholeWave(stage);
}

void MonsterFormationStageEvent::SpawnMonsters(Stage& stage, int amount) {
    const auto radius =
        MonsterSpawnTools::CalculateSpawnRadius(TargetCameraOrthographicSize(), stage.StaticData().StageFormType);
    const Rect boundary = MonsterSpawnTools::CalculateSpawnBoundary(stage, radius.Outer, radius.Outer);
    const float w = std::min(boundary.Width, MaxSapwnWidth);
    const float diameter = 2 * stage.Data().Monsters().Get(_spawnMonsterType).ColliderRadius;
    float centerX = boundary.Center().X;
    if (stage.StaticData().SpawnLogicType == Shared::SpawnLogicType::FromVerticalBoundary)
        centerX = 0;
    const int perRow = diameter > 0 ? Truncate(w / diameter) : 0;
    const int fullRows = perRow > 0 ? amount / perRow : 0;
    const int rest = amount - fullRows * perRow;
    const float direction = _toTop ? 1.0f : -1.0f;
    const float firstY = boundary.Center().Y + direction * 0.4f * boundary.Height;
    for (int row = 0; row < fullRows; ++row)
        for (int k = 1 - perRow; k <= perRow - 1; k += 2)
            SpawnMonster(stage, {centerX + w * (static_cast<float>(k) / 2) / static_cast<float>(perRow),
                                 firstY + direction * diameter * static_cast<float>(row)});
    for (int k = 1 - rest; k <= rest - 1; k += 2)
        SpawnMonster(stage, {centerX + w * (static_cast<float>(k) / 2) / static_cast<float>(amount),
                             firstY + direction * diameter * static_cast<float>(fullRows)});
}

// The auto-respawning crowd

AutoRespawnMonsterStageEvent::AutoRespawnMonsterStageEvent(const StageEventStaticData& row)
    : StageEventBase(row),
      _spawnMonsterType(row.MonsterType),
      _hpWeight(row.MonsterHPWeight),
      _attackPowerWeight(row.MonsterAttackPowerWeight),
      _targetAmountToMaintain(row.Amount),
      _totalExpAmount(row.TotalExp),
      _remainingExpToDrop(row.TotalExp),
      _phasePeriod(row.RespawnPhasePeriod),
      _maxPhases(row.RespawnPhasePeriod > 0 ? Truncate((row.EndAt - row.BeginAt) / row.RespawnPhasePeriod) : 0),
      _leftPhases(_maxPhases + 1) {
    if (!row.DropItems.empty())
        Log::I().Error(Format("AutoRespawnMonsterStageEvent는 DropItems를 지원하지 않습니다. Stage[{0}] [{1}]",
                              row.StageNumber, row.BeginAt));
}

void AutoRespawnMonsterStageEvent::NextPhase() {
    ++_currentPhase;
    _leftPhases = _maxPhases - _currentPhase;
    if (_leftPhases <= 0) {
        _currentPhase = _maxPhases - 1;
        _leftPhases = 1;
    }
    const std::int64_t share = _remainingExpToDrop > 0 ? _remainingExpToDrop / _leftPhases : 0;
    _remainingExpToDrop -= share;
    _remainingExpForCurrentPhase += share;
    _unitExpForCurrentPhase = _targetAmountToMaintain == 0 ? 0 : _remainingExpForCurrentPhase / _targetAmountToMaintain;
}

void AutoRespawnMonsterStageEvent::Begin(Stage& stage) {
    StageEventBase::Begin(stage);
    const StageEventStaticData& row = Row();
    // The first-play crowd is decided when the event starts, as the player's record is known by then.
    if (IsFirstPlayBoost(row, stage, std::numeric_limits<float>::max())) {
        _targetAmountToMaintain = Truncate(static_cast<float>(row.Amount) * 1.8f);
        _hpWeight = row.MonsterHPWeight * 11;
        _attackPowerWeight = row.MonsterAttackPowerWeight * 2.2f;
    }
    _alive.clear();
    _isActivated = true;
    NextPhase();
}

std::int64_t AutoRespawnMonsterStageEvent::TakeExp(const Stage& stage) {
    if (stage.GetStageType() == StageType::Dungeon || stage.GetStageType() == StageType::Laboratory)
        return 0;
    if (_remainingExpForCurrentPhase > 0) {
        const std::int64_t exp = std::min(_unitExpForCurrentPhase, _remainingExpForCurrentPhase);
        _remainingExpForCurrentPhase -= exp;
        return exp;
    }
    _remainingExpToDrop = std::min<std::int64_t>(_remainingExpToDrop - 3, 3);
    return 3;
}

void AutoRespawnMonsterStageEvent::CountOffRemoved() {
    std::erase_if(_alive, [](const CharacterHandle& monster) { return monster.IsDead(); });
}

void AutoRespawnMonsterStageEvent::Update(Stage& stage, int) {
    if (!_isActivated)
        return;
    if (stage.StageRunningTime() >= BeginAt + _phasePeriod * static_cast<float>(_currentPhase + 1))
        NextPhase();
    CountOffRemoved();
    const int missing = _targetAmountToMaintain - static_cast<int>(_alive.size());
    for (int i = 0; i < std::min(missing, MaxSpawnsPerTick); ++i) {
        const Vec2 point = RespawnPoint(stage);
        const std::int64_t exp = TakeExp(stage);
        const std::int64_t gold = stage.Extension<MonsterDrops>().TakeRaidMonsterDropGolds();
        Monster& monster = CreateMonster(stage, {.Type = _spawnMonsterType,
                                                 .Data = MonsterInstanceInitialData::CreateForStageMonster(
                                                     point, _hpWeight, _attackPowerWeight, exp, gold, {})});
        _alive.emplace_back(monster);
    }
}

Vec2 AutoRespawnMonsterStageEvent::RespawnPoint(Stage& stage) {
    const auto radius =
        MonsterSpawnTools::CalculateSpawnRadius(TargetCameraOrthographicSize(), stage.StaticData().StageFormType);
    const Rect boundary = MonsterSpawnTools::CalculateSpawnBoundary(stage, radius.Outer, radius.Outer);
    const Vec2 hero = stage.PC() ? stage.PC()->Pos() : boundary.Center();
    return stage.StaticData().SpawnLogicType == Shared::SpawnLogicType::FromVerticalBoundary
               ? MonsterSpawnTools::PickRandomPointFromVertical(stage.GetRandom(), boundary, radius.Inner, radius.Outer)
               : MonsterSpawnTools::PickRandomPointFromAnnulusWithinBoundary(stage.GetRandom(), boundary, radius.Inner,
                                                                             radius.Outer, hero);
}

void AutoRespawnMonsterStageEvent::End(Stage&) {
    _isActivated = false;
    if (_remainingExpToDrop > 0 || _remainingExpForCurrentPhase > 0)
        Log::I().Info(Format("AutoRespawnMonsterStageEvent Stage[{0}] [{1}] 남은 경험치 {2} / {3}", StageNumber,
                             BeginAt, _remainingExpToDrop + _remainingExpForCurrentPhase, _totalExpAmount));
    if (_remainingExpForCurrentPhase < 0)
        Log::I().Info(Format("AutoRespawnMonsterStageEvent Stage[{0}] [{1}] 페이즈 경험치가 0 미만입니다.", StageNumber,
                             BeginAt));
}

// The boss fight

BossSpawnStageEvent::BossSpawnStageEvent(IStageTimerControllable& timer, const StageEventStaticData& row,
                                         const StageStaticData& stageData)
    : StageEventBase(row),
      _timer(timer),
      _bossMonsterType(row.MonsterType),
      _stageFormType(stageData.StageFormType),
      _dropExp(row.TotalExp),
      _dropItems(row.DropItems) {}

Monster* BossSpawnStageEvent::Boss() const {
    return dynamic_cast<Monster*>(_bossMonster.Get());
}

BossSpawnStageEvent::Placement BossSpawnStageEvent::CalculateFenceAndBossPosition(const Stage& stage,
                                                                                  Shared::StageFormType form,
                                                                                  CharacterType boss) {
    using enum CharacterType;
    const Vec2 c = stage.PC() ? stage.PC()->CenterPos() : Vec2{};
    const auto is = [boss](std::initializer_list<CharacterType> types) {
        return std::find(types.begin(), types.end(), boss) != types.end();
    };
    const bool farBoss = is({IceAge_BossIceGolem, Egypt_BossSphinx, EraHard_Boss_IceGolem, EraHard_Boss_Sphinx});
    const bool kraken = is({Viking_BossKraken, EraHard_Boss_Kraken});
    switch (form) {
        case StageFormType::Infinite:
            if (farBoss)
                return {c + Vec2{0, 5}, c + Vec2{0, 18}};
            if (kraken)
                return {{0, c.Y}, {7.8f, c.Y}};
            return {c + Vec2{0, 5}, c + Vec2{0, 5}};
        case StageFormType::Vertical:
            if (farBoss)
                return {{0, c.Y + 5}, {0, c.Y + 18}};
            if (kraken)
                return {{0, c.Y}, {7.8f, c.Y}};
            if (is({Crusades_EasternEmpireShip}))
                return {{0, c.Y}, {5, c.Y}};
            return {{0, c.Y + 5}, {0, c.Y + 5}};
        case StageFormType::Rectangle:
            if (is({Viking_BossGiantOctopus, EraHard_Boss_GiantOctopus}))
                return {{}, {-10.5f, 0}};
            if (is({Dungeon_Boss_IceGolem, Dungeon_Boss_Sphinx, EraHard_Boss_IceGolem, EraHard_Boss_Sphinx}))
                return {{}, {0, 10}};
            if (is({Dungeon_Boss_Minglu, EraHard_Boss_Minglu}))
                return {{}, {}};
            if (is({Dungeon_Boss_Kraken, Dungeon_Boss_EasternEmpireShip, EraHard_Boss_Kraken}))
                return {{}, {10, 0}};
            return {{}, stage.GetStageType() == StageType::Dungeon ? Vec2{0, 5} : Vec2{}};
    }
    Log::I().Error(Format("{0} 작업 안 됨 구현해주세요", form));
    return {};
}

void BossSpawnStageEvent::SpawnFence(Stage& stage, Shared::StageFormType form, CharacterType boss, Vec2 center) {
    using enum CharacterType;
    const auto is = [boss](std::initializer_list<CharacterType> types) {
        return std::find(types.begin(), types.end(), boss) != types.end();
    };
    switch (form) {
        case StageFormType::Infinite: {
            const Vec2 size = boss == IceAge_BossDireWolfChief ? Vec2{35, 40} : Vec2{30, 30};
            if (boss == Inca_BossIllaro)
                CreateFenceObjectCircularAreaBorder(stage, center, size);
            else
                CreateFenceObjectSquareAreaBorder(stage, center, size);
            return;
        }
        case StageFormType::Rectangle: return;
        case StageFormType::Vertical:
            CreateFenceObjectSquareAreaBorder(
                stage, center,
                {stage.StaticData().Width + 4,
                 is({Viking_BossKraken, Crusades_EasternEmpireShip, Western_Boss_MiningKing, Western_Boss_Marshden,
                     WorldWar_Boss_OrlekHard, WorldWar_Boss_Grimwald, EarthGuardian_Boss_GruffinHard2,
                     EraHard_Boss_Kraken})
                     ? 36.0f
                     : 30.0f});
            return;
    }
    Log::I().Error(Format("{0} 작업 안 됨 구현해주세요", form));
}

void BossSpawnStageEvent::Begin(Stage& stage) {
    StageEventBase::Begin(stage);
    _timer.PauseStageTimer(*this);
    stage.RemoveAllMonstersOnBossSpawn();
    const Placement placement = CalculateFenceAndBossPosition(stage, _stageFormType, _bossMonsterType);
    _fenceSpawnPosition = placement.FenceCenter;
    _bossSpawnPosition = placement.BossPosition;
    SpawnFence(stage, _stageFormType, _bossMonsterType, _fenceSpawnPosition);
    _preSpawnEffectAt = GameTime::Now() + 0.3f;
    _spawningBossAt = GameTime::Now() + 1.2f;
    if (PlayerCharacter* hero = stage.PC()) {
        using enum CharacterType;
        if (_bossMonsterType == Threekingdoms_BossMinglu || _bossMonsterType == EraMix_Boss_Minglu ||
            _bossMonsterType == EraHard_Boss_Minglu)
            hero->GetNode().SetPosition({0, stage.StaticData().Height * -0.45f});
    }
    _isLastBoss = stage.StageRunningTime() >= _timer.GetLastBossSpawnTime();
    // The last boss of a stage comes with its entrance, and so does every boss of the hundredth chapter.
    const bool showBossAppearingPopup =
        _isLastBoss || (stage.GetStageType() == StageType::Chapter && stage.ChapterNumber() == 100);
    const Shared::MonsterStaticData& bossData = stage.Data().Monsters().Get(_bossMonsterType);
    stage.Host().View.OnBossStageEventBegin(bossData.MonsterName, _bossMonsterType, showBossAppearingPopup);
    if (PlayerCharacter* hero = stage.PC(); hero && hero->ConditionalEffects())
        hero->ConditionalEffects()->EnterredIntoBossStageEvent(*hero, stage, bossData);
    _spawnMarker.Show(_bossSpawnPosition, bossData.ColliderRadius);
    stage.Host().View.UpdateBossHPBar(100, 100);  // full until the boss is there
}

void BossSpawnStageEvent::SpawnBossMonster(Stage& stage) {
    Monster& boss = CreateMonster(
        stage, {.Type = _bossMonsterType,
                .Data = MonsterInstanceInitialData::CreateForStageMonster(
                    _bossSpawnPosition, Row().MonsterHPWeight, Row().MonsterAttackPowerWeight, _dropExp, 0, _dropItems),
                .IsBoss = true});
    _bossMonster = &boss;
}

void BossSpawnStageEvent::StartBossTimeAttack(Stage& stage) {
    if (stage.GetStageType() != StageType::Dungeon)
        return;
    const auto& dungeons = stage.Data().Dungeons();
    for (int number = 1; number <= dungeons.FINAL_DUNGEON_NUMBER(); ++number)
        if (const auto* dungeon = dungeons.FindDungeon(number);
            dungeon && dungeon->StageStaticData && dungeon->StageStaticData->StageNumber == stage.StageNumber() &&
            dungeon->BossTimer > 0) {
            stage.Host().View.ShowBossTimeAttackTimer();
            _bossTimeAttackTimer.Initialize({.TimeLimit = dungeon->BossTimer,
                                             .HurryTime = DungeonBossTimeAttackHurryTime,
                                             .Hero = stage.PC(),
                                             .Boss = _bossMonster.Get(),
                                             .OnBossDeath = [&stage] { stage.Host().View.HideBossTimeAttackTimer(); },
                                             .OnTimeOut = [&stage] { ForceKillPlayer(stage); }});
            _bossTimeAttackTimer.StartTimer();
            _bossTimeAttackTimer.UpdateView(stage.Host().View);
        }
}

void BossSpawnStageEvent::ForceKillPlayer(Stage& stage) {
    stage.ActivatePlayerResurrectionSkip();
    if (PlayerCharacter* hero = stage.PC())
        hero->ForceKillSelf(stage);
}

void BossSpawnStageEvent::Update(Stage& stage, int) {
    const float now = GameTime::Now();
    // The hero hears of the boss in the frame after the one it came in.
    if (!_hasBossAppearedInvoked && _bossMonster.Get()) {
        _hasBossAppearedInvoked = true;
        if (PlayerCharacter* hero = stage.PC(); hero && hero->ConditionalEffects())
            hero->ConditionalEffects()->OnBossAppeared(*hero, stage, stage.Data().Monsters().Get(_bossMonsterType));
    }
    if (!_hasPreSpawnEffectPlayed && now >= _preSpawnEffectAt) {
        _hasPreSpawnEffectPlayed = true;
        if (PlayerCharacter* hero = stage.PC(); hero && stage.GetStageType() == StageType::Dungeon) {
            hero->Body().SetActive(true);
            hero->ShowShadow(true);
            hero->SetDefaultMassAndDrag();
            hero->EnterIntoStage(stage);
            stage.Host().View.SetHeroControl(true);
        }
    }
    if (!_hasSpawned) {
        if (now < _spawningBossAt)
            return;
        _hasSpawned = true;
        SpawnBossMonster(stage);
        if (Character* boss = _bossMonster.Get())
            stage.Extension<StageDifficulty>().OnBossEnterredIntoStage(*boss);
        StartBossTimeAttack(stage);
    }
    if (_bossTimeAttackTimer.IsTimerOn()) {
        _bossTimeAttackTimer.UpdateTime(GameTime::Delta());
        _bossTimeAttackTimer.UpdateView(stage.Host().View);
    }
    const Character* boss = _bossMonster.Get();
    if (!boss || boss->IsDead()) {
        RunEnd(stage);
        return;
    }
    stage.Host().View.UpdateBossHPBar(boss->CurrentHP(), boss->MaxHP());
}

void BossSpawnStageEvent::End(Stage& stage) {
    RemoveAllFence(stage);
    _timer.ResumeStageTimer(*this);
    stage.Host().View.OnBossStageEventEnd();
    if (_isLastBoss)
        CollectLeftovers(stage);
    _spawnMarker.PutBack();
}

// Once the last boss is down nothing is left to fight for, so what lies about comes to the hero by itself.
void BossSpawnStageEvent::CollectLeftovers(Stage& stage) {
    PlayerCharacter* hero = stage.PC();
    if (!hero)
        return;
    std::vector<DropItemType> kinds = {DropItemType::RandomEquipmentElement};
    if (stage.GetStageType() == StageType::Raid)
        kinds.insert(kinds.end(), {DropItemType::Gold, DropItemType::RandomEquipmentBox});
    for (DropItemType kind : kinds)
        for (IStageAcquirableItem* item : stage.TakeAllItemObjectsOf(kind))
            item->OnAcquired(*hero, stage);
}

void WarningStageEvent::Begin(Stage& stage) {
    StageEventBase::Begin(stage);
    stage.Host().View.BeginScheduledWarning(Row().EventType);
}

void WarningStageEvent::End(Stage& stage) {
    stage.Host().View.EndWarning();
}

// The opening show

StageEnterInitEvent::StageEnterInitEvent(IStageTimerControllable& timer, const StageEventStaticData& row)
    : StageEventBase(row),
      _timer(timer),
      _monsterAmount(row.Amount),
      _totalExp(row.TotalExp),
      _spawnCharacterType(row.MonsterType) {}

void StageEnterInitEvent::StageEnterInitialize(Stage& stage) {
    if (stage.GetStageType() != StageType::Dungeon)
        CreateMonsters(stage);
    if (PlayerCharacter* hero = stage.PC()) {
        hero->GetNode().SetActive(StageNumber == 0);
        hero->SetImmuneToHit();
    }
}

void StageEnterInitEvent::CreateMonsters(Stage& stage) {
    if (_monsterAmount <= 0)
        return;
    const std::int64_t share = _totalExp / _monsterAmount;
    for (int i = 0; i < _monsterAmount; ++i) {
        const std::int64_t exp =
            i == _monsterAmount - 1 ? std::max<std::int64_t>(0, _totalExp - share * (_monsterAmount - 1)) : share;
        const Vec2 point = 10 * stage.GetRandom().InsideUnitCircle();
        try {
            Monster& monster = CreateMonster(
                stage, {.Type = _spawnCharacterType,
                        .Data = MonsterInstanceInitialData::CreateForStageMonster(point, 1, 1, exp, 0, {})});
            monster.AnimationController().UpdateBodyDirectionByMoveDirection(
                {stage.GetRandom().Range(0, 2) == 0 ? -1.0f : 1.0f, 0});
            _monsters.push_back({monster, point + stage.GetRandom().Direction() * 5});
        } catch (const std::exception& error) {
            Log::I().Error(Format("Failed to create monster. [{0}] {1}", _spawnCharacterType, error.what()));
        }
    }
}

void StageEnterInitEvent::Begin(Stage& stage) {
    StageEventBase::Begin(stage);
    _timer.PauseStageTimer(*this);
    _arrivalTimeAt = GameTime::Now();
    if (StageNumber == 0)
        return;
    PlayerCharacter* hero = stage.PC();
    if (stage.GetStageType() != StageType::Dungeon) {
        _arrivalTimeAt += ArrivalTimeDuration;
        if (hero) {
            _enterEffect.Launch(hero->Pos(), MoveSpeed * ArrivalTimeDuration);
            EngineGlobal::Sounds().PlayBySoundPrefab(StageEnterEffect::APPEAR_SOUND_PATH, hero->Pos());
        }
    } else {
        // A dungeon's hero waits out of sight, unmoved by anything, until its boss comes.
        stage.Host().View.SetHeroControl(false);
        if (hero)
            hero->SetMaxMassAndDrag();
    }
    stage.Host().View.ShowStageInfo(stage);
}

void StageEnterInitEvent::Update(Stage& stage, int) {
    const bool hasFlight = StageNumber != 0 && stage.GetStageType() != StageType::Dungeon;
    if (GameTime::Now() > _arrivalTimeAt) {
        // The landing bursts the ring into the stage's first experience.
        if (hasFlight) {
            _enterEffect.Land();
            CameraShakeController::StageEnterEffectShake();
            stage.KillAllMonsterAllianceCharacters();
        }
        _timer.ResumeStageTimer(*this);
        return;
    }
    if (const PlayerCharacter* hero = stage.PC(); hero && hasFlight)
        _enterEffect.MoveTowards(hero->Pos(), MoveSpeed * GameTime::Delta());
    for (const Walker& walker : _monsters)
        if (Character* monster = walker.Monster.Get(); monster && !monster->IsDead())
            monster->Move((walker.Target - monster->Pos()).Normalized());
}

void StageEnterInitEvent::End(Stage& stage) {
    if (StageNumber != 0) {
        if (const std::optional<int> dialog = FirstVisitDialog(stage.GetStageType(), StageNumber, stage.ChapterNumber(),
                                                               stage.ClearedHighestChapter()))
            stage.Host().View.AddDialogPopup(*dialog, {});
        else if (const char* cartoon = FirstVisitCartoon(stage.GetStageType(), StageNumber, stage.ChapterNumber(),
                                                         stage.ClearedHighestChapter()))
            stage.Host().View.AddCartoonPopup(cartoon, {});
    } else {
        stage.Host().View.ShowStageInfo(stage);
        CameraShakeController::StageEnterEffectShake();
        stage.KillAllMonsterAllianceCharacters();
    }
    _monsters.clear();
    if (PlayerCharacter* hero = stage.PC()) {
        hero->UnsetImmuneToHit();
        hero->GetNode().SetActive(true);
        // A dungeon's hero enters out of sight and waits there, drawing its starting skills, until its boss is about
        // to come.
        const bool dungeon = stage.GetStageType() == StageType::Dungeon;
        hero->Body().SetActive(!dungeon);
        hero->ShowShadow(!dungeon);
        hero->OnEnterredIntoStage(stage);
        stage.Extension<StageDifficulty>().OnPlayerEnterredIntoStage(*hero);
    }
    // The rocket starts the defence whole, whatever the opening show did to it, and at the maximum the hero's entry
    // may have raised.
    if (Character* rocket = stage.GetStageType() == StageType::Defence ? stage.Rocket() : nullptr;
        rocket && !rocket->IsDead())
        rocket->ForceAdjustCurrentHP(rocket->MaxHP() - rocket->CurrentHP());
    if (PlayerCharacter* hero = stage.PC()) {
        const float statShow = stage.Host().View.DisplayPlayerCharacterStat(stage, *hero);
        stage.Delays().At(GameTime::Now() + statShow, *hero, [hero, &stage] {
            hero->DisplaySpeechBubble(stage, Shared::HeroSpeechEventType::ChapterEnter);
        });
    }
    // The landing's burst, a frame old, plays to its end first.
    _enterEffect.PutBackUnlessBursting();
}

void StandResumedHeroIn(Stage& stage, PlayerCharacter& hero) {
    hero.GetNode().SetActive(true);
    hero.OnEnterredIntoStage(stage);
    stage.Extension<StageDifficulty>().OnPlayerEnterredIntoStage(hero);
}

// The test of every monster

TEST_SpawnAllMonstersStageEvent::TEST_SpawnAllMonstersStageEvent(const StageEventStaticData& row)
    : StageEventBase(row) {
    if (StageEventTickMaxNumber == 0)
        Log::I().Warn(
            Format("TEST_SpawnAllMonstersStageEvent는 Update 틱이 없어 몬스터를 소환하지 않습니다. "
                   "TickPeriod를 확인해주세요. Stage[{0}] [{1}]",
                   row.StageNumber, row.BeginAt));
}

bool TEST_SpawnAllMonstersStageEvent::IsSkipped(CharacterType type) {
    return type == CharacterType::None || type == CharacterType::Special_Gold_Goblin ||
           type == CharacterType::Special_Gem_Goblin || type == CharacterType::Defence_Spaceship ||
           type == CharacterType::Special_EventRuletteTicket_Goblin;
}

void TEST_SpawnAllMonstersStageEvent::Begin(Stage& stage) {
    StageEventBase::Begin(stage);
    _monsterTypes.clear();
    for (const auto& [type, row] : stage.Data().Monsters().Monsters())
        _monsterTypes.push_back(type);
    std::ranges::sort(_monsterTypes, std::greater{});
    _nextMonsterIndex = 0;
    CreateRocket(stage, 1);
    if (PlayerCharacter* hero = stage.PC())
        hero->HeroStats().DodgeRate.AddModifier(MakeModifier(1, StatModType::Flat));
    CreateFenceObjectSquareAreaBorder(stage, {0, 0}, {FenceSize, FenceSize});
    if (BaseScene* scene = EngineGlobal::Scenes().GetCurrentScene())
        scene->TimeScale().ChangeTimeScale(TestTimeScale);
}

void TEST_SpawnAllMonstersStageEvent::Update(Stage& stage, int) {
    const float now = GameTime::Now();
    if (_isFinished || now < _nextSpawnAt)
        return;
    _nextSpawnAt = now + SpawnPeriod;
    if (_nextMonsterIndex >= _monsterTypes.size()) {
        Finish(stage);
        return;
    }
    stage.KillAllMonsterAllianceCharacters();
    const std::size_t end = std::min(_nextMonsterIndex + SpawnAmountPerPeriod, _monsterTypes.size());
    for (; _nextMonsterIndex < end; ++_nextMonsterIndex) {
        const CharacterType type = _monsterTypes[_nextMonsterIndex];
        if (IsSkipped(type))
            continue;
        CreateMonster(stage, {.Type = type,
                              .Data = MonsterInstanceInitialData::CreateForStageMonster(
                                  {0, 0}, std::numeric_limits<float>::max(), AttackPowerWeight, 0, 0, {})});
    }
    Log::I().Info(Format("소환한 몬스터: {0}/{1}", _nextMonsterIndex, _monsterTypes.size()));
}

void TEST_SpawnAllMonstersStageEvent::Finish(Stage& stage) {
    _isFinished = true;
    stage.KillAllMonsterAllianceCharacters();
    if (BaseScene* scene = EngineGlobal::Scenes().GetCurrentScene())
        scene->TimeScale().PauseTimeScale();
    IStageReporter& reports = stage.Host().Reports;
    if (ISceneUIRoot* root = EngineGlobal::Scenes().GetCurrentSceneUI())
        root->AddCommonMessagePopup("Test Stage", "Success", "Good",
                                    [&reports] { reports.LeaveForLobby("Enter Test Stage 성공"); });
}

}  // namespace Vexel
