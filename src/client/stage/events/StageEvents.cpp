/*
 * Picks the event class for a row and runs the events that fill a stage with monsters. A wave
 * fixes its number of monsters, experience and items when it begins, and SpawnMonster then draws
 * on these budgets one monster at a time; the wave kinds differ only in when and where they spawn.
 * The auto-respawning crowd instead keeps a number of monsters alive and spreads its experience
 * over phases. Warnings and a test of the monster table complete the set. Derived waves must call
 * the base Begin before they spawn, since without a budget nothing appears.
 */
#include "client/stage/events/StageEvents.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Random.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Log.h"
#include "client/foundation/scenes/SceneChanger.h"
#include "client/stage/characters/Stats.h"
#include "client/stage/events/DefenceEvents.h"
#include "client/stage/events/HazardEvents.h"
#include "client/stage/events/StageDifficulty.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/monsters/MonsterDrops.h"
#include "client/stage/objects/items/FenceBorders.h"
#include "engine/scene/GameTime.h"
#include "shared/static_data/StaticDataRepository.h"

namespace Vexel {

using Shared::StageEventType;
using Shared::StageFormType;

namespace {

int Truncate(float value) {
    return static_cast<int>(value);
}

// The tutorial's crowd is larger and tougher on a first try.
bool IsFirstPlayBoost(const StageEventStaticData& row, const Stage& stage, float latestBegin) {
    // The cast is needed because the extension is reached through a stage that is not const; the
    // value is only read.
    const float highest = const_cast<Stage&>(stage).Extension<StageDifficulty>().HighestStageTimeInSeconds;
    // Counts for stage 0 rows that begin at 90 seconds or later. Waves pass 95 as the latest
    // begin, while the auto-respawning crowd passes the largest float and so has no upper limit.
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
        // Events that hold the clock are given the timer; plain waves and warnings do without it.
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
            // Types not listed above are offered to the defence factory first. What the hazard
            // factory returns goes back as it is, and the controller skips the row if that is
            // null.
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
    // The amount is cut to a whole number: 33 monsters become 42, not 43, as 33 times 1.3 is 42.9.
    if (IsFirstPlayBoost(row, stage, 95)) {
        amount = Truncate(static_cast<float>(row.Amount) * 1.3f);
        _hpWeight = row.MonsterHPWeight * 12;
        _attackPowerWeight = row.MonsterAttackPowerWeight * 2.2f;
    }
    // The weights are read once, here, so a change during the wave has no effect on it. The spawn
    // weight works on the raised amount: 42 monsters with a weight of 0.5 become 63.
    const StageDifficulty& difficulty = stage.Extension<StageDifficulty>();
    _totalAmount = Truncate((difficulty.AdditionalMonsterSpawnWeight + 1) * static_cast<float>(amount));
    _remainingSpawnAmountForThisEvent = _totalAmount;
    _totalExpAmount =
        static_cast<std::int64_t>((difficulty.AdditionalExpDropWeight + 1) * static_cast<float>(row.TotalExp));
    _remainingExpToDrop = _totalExpAmount;
    _remainingItemsToDrop = _dropItems;
    // A wave without monsters would otherwise divide by zero. The whole-number average may lose a
    // remainder, which goes to the last monster.
    _averageDropExp = _totalAmount == 0 ? 0 : _totalExpAmount / _totalAmount;
}

std::int64_t MonsterSpawnStageEventBase::TakeExpToDrop(Random& random) {
    // The count still includes the monster being made, so 1 means it is the last and takes the
    // whole rest. This is how the wave's experience is handed out in full however the draws fell.
    if (_remainingSpawnAmountForThisEvent < 2) {
        const std::int64_t all = _remainingExpToDrop;
        _remainingExpToDrop = 0;
        return all;
    }
    // About 40% of the monsters get nothing, 2% a jackpot and the others roughly the average. With
    // 1000 experience over 100 monsters the average is 10 and the usual share 8 to 12, while the
    // jackpot is 1000 * 0.4 / (100 * 0.02) = 200. The mean is 0.02 * 200 + 0.58 * 10 = 9.8, just
    // below the average, so the budget tends to last to the end.
    const float r = random.Value();
    double exp = 0;
    if (r < 0.4f)
        exp = 0;
    else if (r < 0.42f)
        exp = static_cast<double>(_totalExpAmount) * 0.4 / (static_cast<double>(_totalAmount) * 0.02);
    else
        exp = random.Range(0.8f, 1.2f) * static_cast<double>(_averageDropExp);
    // Several jackpots can use up the budget early; later monsters then get what is left, down to
    // 0.
    const std::int64_t taken = std::min(static_cast<std::int64_t>(exp), _remainingExpToDrop);
    _remainingExpToDrop -= taken;
    return taken;
}

std::vector<DropItemType> MonsterSpawnStageEventBase::TakeItemsToDrop(Random& random) {
    if (_remainingItemsToDrop.empty())
        return {};
    // The last monster carries the items that no earlier one drew, so none is lost.
    if (_remainingSpawnAmountForThisEvent < 2)
        return std::exchange(_remainingItemsToDrop, {});
    std::vector<DropItemType> picked;
    // Each item is drawn on its own, so one monster may carry several. The chance rises as fewer
    // monsters remain.
    for (DropItemType item : _remainingItemsToDrop)
        if (random.Range(0, _remainingSpawnAmountForThisEvent) == 0)
            picked.push_back(item);
    // The same item type can be listed more than once, so one entry is removed per pick and not
    // every entry of that type.
    for (DropItemType item : picked)
        _remainingItemsToDrop.erase(std::find(_remainingItemsToDrop.begin(), _remainingItemsToDrop.end(), item));
    return picked;
}

void MonsterSpawnStageEventBase::SpawnMonsters(Stage& stage, int amount) {
    for (int i = 0; i < amount; ++i)
        SpawnMonster(stage, MonsterSpawnTools::PickSpawnPoint(stage, TargetCameraOrthographicSize()));
}

void MonsterSpawnStageEventBase::SpawnMonster(Stage& stage, Vec2 spawnPoint) {
    // Keeps the wave within its budget, whatever amount the callers ask for.
    if (_remainingSpawnAmountForThisEvent <= 0)
        return;
    // Experience and items are drawn before the count goes down, because both draws use it to
    // recognise the last monster.
    const std::int64_t exp = TakeExpToDrop(stage.GetRandom());
    std::vector<DropItemType> items = TakeItemsToDrop(stage.GetRandom());
    const std::int64_t gold = stage.Extension<MonsterDrops>().TakeRaidMonsterDropGolds();
    Monster& monster =
        CreateMonster(stage, {.Type = _spawnMonsterType,
                              .Data = MonsterInstanceInitialData::CreateForStageMonster(
                                  spawnPoint, _hpWeight, _attackPowerWeight, exp, gold, std::move(items)),
                              .IsElite = IsElite()});
    // Lowered only once the monster exists, so a creation that throws does not use up a place.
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
    // The share per tick is kept as a fraction: 25 monsters over 10 ticks make 2.5. Without ticks
    // it is 0 and the whole wave comes at the end.
    _amountBySpawnPeriod = StageEventTickMaxNumber == 0
                               ? 0
                               : static_cast<float>(_totalAmount) / static_cast<float>(StageEventTickMaxNumber);
}

void MonsterSpawnStageEvent::Update(Stage& stage, int) {
    const float amount = _leftoverSpawnAmountFromPreviousTick + _amountBySpawnPeriod;
    // Only whole monsters can spawn, so the fraction is carried to the next tick. At 2.5 per tick
    // the ticks bring 2, 3, 2, 3 and so on.
    const int whole = Truncate(amount);
    _leftoverSpawnAmountFromPreviousTick = amount - static_cast<float>(whole);
    SpawnMonsters(stage, whole);
}

void MonsterSpawnStageEvent::End(Stage& stage) {
    // Brings in what the ticks did not, such as a monster lost to float rounding, so the full
    // amount appears.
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
    // One centre is picked for the whole pack, where the base class picks a new point for each
    // monster. The radius grows with the amount: 1 up to 20 monsters, 2 up to 50 and 3 above.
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
    // The formation is no wider than the boundary, and its width is capped even on a wide one.
    const float w = std::min(boundary.Width, MaxSapwnWidth);
    const float diameter = 2 * stage.Data().Monsters().Get(_spawnMonsterType).ColliderRadius;
    float centerX = boundary.Center().X;
    // On a stage with vertical spawning the rows are centred on x = 0 instead of on the boundary.
    if (stage.StaticData().SpawnLogicType == Shared::SpawnLogicType::FromVerticalBoundary)
        centerX = 0;
    // Monsters stand one collider diameter apart at the closest: a width of 10 and a diameter of 1
    // give 10 per row, so 25 monsters fill 2 rows and leave 5. With a diameter of 0, or a width
    // below one diameter, there is no full row and the whole wave goes into the last one.
    const int perRow = diameter > 0 ? Truncate(w / diameter) : 0;
    const int fullRows = perRow > 0 ? amount / perRow : 0;
    const int rest = amount - fullRows * perRow;
    const float direction = _toTop ? 1.0f : -1.0f;
    // The first row stands 0.4 of the height from the centre, and further rows go outwards. With a
    // height of 20 and a diameter of 1 the rows to the top lie 8, 9 and 10 above the centre.
    const float firstY = boundary.Center().Y + direction * 0.4f * boundary.Height;
    // The odd steps place a row evenly about its centre: 4 per row gives k = -3, -1, 1, 3, and
    // with a width of 8 the offsets are also -3, -1, 1 and 3.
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
    // The items are only reported, not dropped; the crowd's monsters are created with an empty
    // item list.
    if (!row.DropItems.empty())
        Log::I().Error(Format("AutoRespawnMonsterStageEvent는 DropItems를 지원하지 않습니다. Stage[{0}] [{1}]",
                              row.StageNumber, row.BeginAt));
}

// Opens the next phase with an equal part of what is left. With 3 phases and 900 experience, phase
// 0 takes 900 / 3, phase 1 takes 600 / 2 and phase 2 takes 300 / 1.
void AutoRespawnMonsterStageEvent::NextPhase() {
    ++_currentPhase;
    _leftPhases = _maxPhases - _currentPhase;
    // Past the last phase, or for a row without phases, the event stays in its last phase, and
    // that phase gets the whole rest. This also keeps the division below from meeting zero.
    if (_leftPhases <= 0) {
        _currentPhase = _maxPhases - 1;
        _leftPhases = 1;
    }
    const std::int64_t share = _remainingExpToDrop > 0 ? _remainingExpToDrop / _leftPhases : 0;
    _remainingExpToDrop -= share;
    // Added and not assigned, so experience that the last phase did not spend carries over.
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
    // Has to follow the boost, because the experience per monster is worked out from the target
    // amount.
    NextPhase();
}

std::int64_t AutoRespawnMonsterStageEvent::TakeExp(const Stage& stage) {
    if (stage.GetStageType() == StageType::Dungeon || stage.GetStageType() == StageType::Laboratory)
        return 0;
    // The phase's experience is paid in equal units until it runs out: 100 for a target of 30
    // gives 33 monsters 3 each and the next one the last 1. Monsters spawned after that are worth
    // a flat 3.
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
    // Phases follow the stage clock and so stand still while it is held. A crowd that begins at 60
    // with a period of 20 leaves phase 0 at 80. One tick opens at most one phase.
    if (stage.StageRunningTime() >= BeginAt + _phasePeriod * static_cast<float>(_currentPhase + 1))
        NextPhase();
    // The dead have to be removed first, as the gap to the target is measured from the size of
    // this list.
    CountOffRemoved();
    const int missing = _targetAmountToMaintain - static_cast<int>(_alive.size());
    // The limit per tick spreads a large gap over several ticks, and a negative gap spawns
    // nothing.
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
    // Without a hero the ring is drawn about the centre of the boundary, so the crowd still has a
    // place to appear.
    const Vec2 hero = stage.PC() ? stage.PC()->Pos() : boundary.Center();
    return stage.StaticData().SpawnLogicType == Shared::SpawnLogicType::FromVerticalBoundary
               ? MonsterSpawnTools::PickRandomPointFromVertical(stage.GetRandom(), boundary, radius.Inner, radius.Outer)
               : MonsterSpawnTools::PickRandomPointFromAnnulusWithinBoundary(stage.GetRandom(), boundary, radius.Inner,
                                                                             radius.Outer, hero);
}

void AutoRespawnMonsterStageEvent::End(Stage&) {
    // Only the refilling stops; monsters that are still alive stay on the stage.
    _isActivated = false;
    if (_remainingExpToDrop > 0 || _remainingExpForCurrentPhase > 0)
        Log::I().Info(Format("AutoRespawnMonsterStageEvent Stage[{0}] [{1}] 남은 경험치 {2} / {3}", StageNumber,
                             BeginAt, _remainingExpToDrop + _remainingExpForCurrentPhase, _totalExpAmount));
    if (_remainingExpForCurrentPhase < 0)
        Log::I().Info(Format("AutoRespawnMonsterStageEvent Stage[{0}] [{1}] 페이즈 경험치가 0 미만입니다.", StageNumber,
                             BeginAt));
}

void WarningStageEvent::Begin(Stage& stage) {
    StageEventBase::Begin(stage);
    // The row's event type tells the view which warning to show, so one class serves the rush,
    // boss and hazard warnings.
    stage.Host().View.BeginScheduledWarning(Row().EventType);
}

void WarningStageEvent::End(Stage& stage) {
    stage.Host().View.EndWarning();
}

// The test of every monster

TEST_SpawnAllMonstersStageEvent::TEST_SpawnAllMonstersStageEvent(const StageEventStaticData& row)
    : StageEventBase(row) {
    // Spawning happens only in Update, so a row without a tick period would leave the test empty.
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
    // Sorting gives the test a fixed order, from the highest type value down, whatever order the
    // table is stored in.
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
    // Ticks may come faster than the spawn period; those in between do nothing.
    if (_isFinished || now < _nextSpawnAt)
        return;
    _nextSpawnAt = now + SpawnPeriod;
    // The end is checked only after a full period has passed, so the last batch gets as much time
    // as the others.
    if (_nextMonsterIndex >= _monsterTypes.size()) {
        Finish(stage);
        return;
    }
    // Clears the previous batch, so that one batch at a time is on the stage.
    stage.KillAllMonsterAllianceCharacters();
    const std::size_t end = std::min(_nextMonsterIndex + SpawnAmountPerPeriod, _monsterTypes.size());
    for (; _nextMonsterIndex < end; ++_nextMonsterIndex) {
        const CharacterType type = _monsterTypes[_nextMonsterIndex];
        // A skipped type still uses up a place in its batch, so some batches are smaller.
        if (IsSkipped(type))
            continue;
        // The hit point weight is the largest float, and experience and gold are 0, so the test
        // monsters pay the hero nothing.
        CreateMonster(stage, {.Type = type,
                              .Data = MonsterInstanceInitialData::CreateForStageMonster(
                                  {0, 0}, std::numeric_limits<float>::max(), AttackPowerWeight, 0, 0, {})});
    }
    Log::I().Info(Format("소환한 몬스터: {0}/{1}", _nextMonsterIndex, _monsterTypes.size()));
}

void TEST_SpawnAllMonstersStageEvent::Finish(Stage& stage) {
    // Ticks that are still scheduled after this return at once, so the popup is not opened again.
    _isFinished = true;
    stage.KillAllMonsterAllianceCharacters();
    if (BaseScene* scene = EngineGlobal::Scenes().GetCurrentScene())
        scene->TimeScale().PauseTimeScale();
    // The popup's callback runs later, when the player answers, so it holds only the reporter and
    // neither the event nor the stage.
    IStageReporter& reports = stage.Host().Reports;
    if (ISceneUIRoot* root = EngineGlobal::Scenes().GetCurrentSceneUI())
        root->AddCommonMessagePopup("Test Stage", "Success", "Good",
                                    [&reports] { reports.LeaveForLobby("Enter Test Stage 성공"); });
}

}  // namespace Vexel
