/*
 * Turns a defence stage's schedule rows into events, works out where each sector's monsters,
 * portals, guards and gold boxes stand, and runs the boarding that closes the stage. A sector
 * becomes a position in GetSpawnPositionInDefenceStage, which picks the circular or vertical
 * layout from the static data. SetUpDefenceStage registers the rocket on the stage, and the finale
 * reads it back through stage.Rocket(). Guards are created ahead of time and enter in
 * DefenceGuardPosts::Update once their arrival time has passed. The finale pauses the stage timer
 * in Begin and resumes it in Update, so its Update has to keep running while the timer stands
 * still.
 */
#include "client/stage/events/DefenceEvents.h"

#include <algorithm>

#include "base/Format.h"
#include "client/foundation/CameraController.h"
#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/stage/characters/HPBar.h"
#include "client/stage/heroes/DefenceHeroAI.h"
#include "client/stage/heroes/Hologram.h"
#include "client/stage/heroes/PCAIController.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/items/ItemObjectPool.h"
#include "client/stage/objects/items/RewardBoxes.h"
#include "client/stage/runtime/Stage.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"
#include "shared/static_data/StaticDataRepository.h"

namespace Vexel {

using Shared::DefenceStageFormType;

// Scans the defence numbers from 1 up to and including the final one and returns the first whose
// stage has this number. Numbers without a row and defences without stage data are skipped, so a
// result from here has a usable StageStaticData.
const Shared::DefenceStaticData* FindDefenceOfStage(const Shared::StaticDataRepository& data, int stageNumber) {
    const Shared::DefenceStaticDataRepository& defences = data.Defences();
    for (int number = 1; number <= defences.FINAL_DEFENCE_NUMBER(); ++number)
        if (const auto* defence = defences.FindDefence(number);
            defence && defence->StageStaticData && defence->StageStaticData->StageNumber == stageNumber)
            return defence;
    return nullptr;
}

namespace {

// The left and right sectors meet straight down; each spans what the top leaves of the half circle.
Vec2 CircularSectorPoint(Random& random, float width, float topAngle, DefenceSector sector, bool onlyOnePosition) {
    // With a top angle of 120, the top covers 60 degrees either side of straight up and each side
    // sector gets 180 - 60 = 120 degrees, measured from straight down. The three together close
    // the circle without overlap.
    const float sideAngle = 180 - topAngle / 2;
    // For a width of 100, random points lie 25 to 40 from the centre and the fixed point lies at
    // 40. The fixed point draws nothing from `random`, which callers with a throwaway generator
    // rely on.
    const float distance = onlyOnePosition ? 0.4f * width : random.Range(0.25f * width, 0.4f * width);
    switch (sector) {
        case DefenceSector::Top:
            return onlyOnePosition ? Vec2{0, 0.4f * width}
                                   : Vec2{0, distance}.Rotated(random.Range(-topAngle / 2, topAngle / 2));
        case DefenceSector::Right:
            // The fixed point sits on the middle of the sector's arc: with a side angle of 120 it
            // is 60 degrees round from straight down. The left sector mirrors it with negative
            // angles.
            return Vec2{0, -distance}.Rotated(onlyOnePosition ? sideAngle / 2 : random.Range(0.0f, sideAngle));
        case DefenceSector::Left:
            return Vec2{0, -distance}.Rotated(onlyOnePosition ? -sideAngle / 2 : random.Range(-sideAngle, 0.0f));
        default: throw NotImplementedException(Format("디펜스 영역 {0}이 구현되지 않았습니다.", sector));
    }
}

// Top is a band above the centre, while Left and Right share the band below it and even the same
// fixed point. For a height of 100 the bands run from 25 to 45 and from -45 to -25, across the
// full width, and the fixed points lie at 45 and -45 on the middle line.
Vec2 VerticalSectorPoint(Random& random, float width, float height, DefenceSector sector, bool onlyOnePosition) {
    switch (sector) {
        case DefenceSector::Top:
            return onlyOnePosition
                       ? Vec2{0, 0.45f * height}
                       : Vec2{random.Range(-width / 2, width / 2), random.Range(0.25f * height, 0.45f * height)};
        case DefenceSector::Left:
        case DefenceSector::Right:
            return onlyOnePosition
                       ? Vec2{0, -0.45f * height}
                       : Vec2{random.Range(-width / 2, width / 2), random.Range(-0.45f * height, -0.25f * height)};
        default: throw NotImplementedException(Format("디펜스 영역 {0}이 구현되지 않았습니다.", sector));
    }
}

// For code that makes sense on a defence stage alone: it throws instead of returning null, so the
// callers below use the reference without a check.
const Shared::DefenceStaticData& DefenceOf(const Stage& stage) {
    const Shared::DefenceStaticData* defence = FindDefenceOfStage(stage.Data(), stage.StageNumber());
    if (!defence)
        throw InvalidOperationException(Format("Stage {0} is no defence.", stage.StageNumber()));
    return *defence;
}

// Draws from the stage's own random generator, so a random point advances the stage's sequence and
// a fixed point leaves it as it was.
Vec2 SectorPoint(Stage& stage, DefenceSector sector, bool onlyOnePosition) {
    return GetSpawnPositionInDefenceStage(stage.GetRandom(), DefenceOf(stage), sector, onlyOnePosition);
}

}  // namespace

// Without stage data both sizes are 0 and every sector's point falls on the centre. Defences found
// through FindDefenceOfStage have stage data, so this concerns callers that pass in a defence of
// their own.
Vec2 GetSpawnPositionInDefenceStage(Random& random, const Shared::DefenceStaticData& defence, DefenceSector sector,
                                    bool onlyOnePosition) {
    const float width = defence.StageStaticData ? defence.StageStaticData->Width : 0;
    const float height = defence.StageStaticData ? defence.StageStaticData->Height : 0;
    switch (defence.StageFormType) {
        case DefenceStageFormType::Circular:
            return CircularSectorPoint(random, width, defence.TopSectorAngle, sector, onlyOnePosition);
        case DefenceStageFormType::Vertical: return VerticalSectorPoint(random, width, height, sector, onlyOnePosition);
        default:
            throw NotImplementedException(
                Format("디펜스 스테이지 형식 {0}이 구현되지 않았습니다.", defence.StageFormType));
    }
}

// The sector, and for waves the elite flag, is fixed here at creation; the event classes don't
// look at the row's type again to find it. The finish event keeps a reference to `timer`, so the
// timer must outlive that event.
std::unique_ptr<StageEventBase> CreateDefenceStageEvent(const StageEventStaticData& row,
                                                        IStageTimerControllable& timer) {
    using enum StageEventType;
    using enum DefenceSector;
    switch (row.EventType) {
        case TopSectorMonsterSpawn: return std::make_unique<DefenceMonsterSpawnStageEvent>(row, Top, false);
        case LeftSectorMonsterSpawn: return std::make_unique<DefenceMonsterSpawnStageEvent>(row, Left, false);
        case RightSectorMonsterSpawn: return std::make_unique<DefenceMonsterSpawnStageEvent>(row, Right, false);
        case TopSectorEliteSpawn: return std::make_unique<DefenceMonsterSpawnStageEvent>(row, Top, true);
        case LeftSectorEliteSpawn: return std::make_unique<DefenceMonsterSpawnStageEvent>(row, Left, true);
        case RightSectorEliteSpawn: return std::make_unique<DefenceMonsterSpawnStageEvent>(row, Right, true);
        case TopSectorAutoRespawnMonster: return std::make_unique<DefenceAutoRespawnMonsterStageEvent>(row, Top);
        case LeftSectorAutoRespawnMonster: return std::make_unique<DefenceAutoRespawnMonsterStageEvent>(row, Left);
        case RightSectorAutoRespawnMonster: return std::make_unique<DefenceAutoRespawnMonsterStageEvent>(row, Right);
        case TopSectorMonsterMassSpawn: return std::make_unique<DefenceMonsterMassSpawnStageEvent>(row, Top);
        case LeftSectorMonsterMassSpawn: return std::make_unique<DefenceMonsterMassSpawnStageEvent>(row, Left);
        case RightSectorMonsterMassSpawn: return std::make_unique<DefenceMonsterMassSpawnStageEvent>(row, Right);
        case TopSectorGoldBoxDrop: return std::make_unique<DefenceGoldBoxDropStageEvent>(row, Top);
        case LeftSectorGoldBoxDrop: return std::make_unique<DefenceGoldBoxDropStageEvent>(row, Left);
        case RightSectorGoldBoxDrop: return std::make_unique<DefenceGoldBoxDropStageEvent>(row, Right);
        case DefenceFinish: return std::make_unique<DefenceFinishStageEvent>(row, timer);
        default: return nullptr;
    }
}

// The elite flag is passed on as onlyOnePosition. A normal wave of 5 draws five separate points,
// while an elite wave of 3 asks three times for the same one.
void DefenceMonsterSpawnStageEvent::SpawnMonsters(Stage& stage, int amount) {
    for (int i = 0; i < amount; ++i)
        SpawnMonster(stage, SectorPoint(stage, _defenceSector, _isElite));
}

// The base class's handling runs first and the arrow is added on top of it, for elites alone.
void DefenceMonsterSpawnStageEvent::OnMonsterSpawned(Stage& stage, Monster& monster) {
    MonsterSpawnStageEvent::OnMonsterSpawned(stage, monster);
    if (_isElite)
        monster.AddNavigationArrow(stage, false, ELITE_NAVIGATION_ARROW_PATH, "ELITE");
}

Vec2 DefenceAutoRespawnMonsterStageEvent::RespawnPoint(Stage& stage) {
    return SectorPoint(stage, _defenceSector, false);
}

Vec2 DefenceMonsterMassSpawnStageEvent::PackCenter(Stage& stage) {
    return SectorPoint(stage, _defenceSector, false);
}

// The box is created at the sector's fixed point, and the announcement gets the event's length cut
// to a whole number. Its handle is kept so that End can find the box again.
void DefenceGoldBoxDropStageEvent::Begin(Stage& stage) {
    StageEventBase::Begin(stage);
    _goldBoxObject = CreateGoldBoxObject(stage, SectorPoint(stage, _defenceSector, true), _defaultGoldAmount);
    stage.Host().View.ShowBossNameUI(Localize("UI_GOLD_BOX_DROP_DESCRIPTION", static_cast<int>(EndAt - BeginAt)));
}

// The handle gives null when the box no longer exists, and then there is nothing to remove.
// Clearing it afterwards makes a second End harmless.
void DefenceGoldBoxDropStageEvent::End(Stage& stage) {
    if (GoldBoxObject* box = _goldBoxObject.Get())
        box->Disappear(stage);
    _goldBoxObject = nullptr;
}

Monster& CreateRocket(Stage& stage, float hpWeight) {
    MonsterInstanceInitialData data{.HpWeight = hpWeight, .IsHitOnCollision = false};
    Monster& rocket = CreateMonster(
        stage, {.Alliance = AllianceType::Players, .Type = CharacterType::Defence_Spaceship, .Data = std::move(data)});
    // Wide and well below the hull, so the bar reads at a glance among the fighters around it.
    rocket.ShowHPBar({0, -2}, {2, 2}, HPBar::PC_COLOR);
    // Registering the rocket is what makes stage.Rocket() return it, which the finale needs for
    // its camera target, its check for a fallen rocket and the departure.
    stage.SetRocket(&rocket);
    return rocket;
}

Monster& SetUpDefenceStage(Stage& stage) {
    const Shared::DefenceStaticData& defence = DefenceOf(stage);
    const auto& row = stage.Data().Monsters().Get(CharacterType::Defence_Spaceship);
    // The weight turns the monster row's hit points into the defence's: 50000 for the defence over
    // 10000 in the row gives 5. A row with no hit points falls back to a weight of 1, which avoids
    // dividing by zero.
    Monster& rocket = CreateRocket(stage, row.MaxHP > 0 ? defence.SpaceShipMaxHP / row.MaxHP : 1);
    if (PlayerCharacter* hero = stage.PC())
        hero->InitializeStarCoreDisplayer();
    stage.Extension<DefenceElitePortals>().PlacePortals(stage);
    return rocket;
}

// Pairs each sector with the hero parameter that counts its explorations, so a new sector needs an
// entry here with its own counter. Both callbacks hold the stage by reference, so the portals must
// not be used after the stage is gone.
void DefenceElitePortals::PlacePortals(Stage& stage) {
    const Shared::DefenceStaticData& defence = DefenceOf(stage);
    const std::pair<DefenceSector, CustomParameterType> sectors[] = {
        {DefenceSector::Top, CustomParameterType::TopSectorElitePortalExplorationCount},
        {DefenceSector::Left, CustomParameterType::LeftSectorElitePortalExplorationCount},
        {DefenceSector::Right, CustomParameterType::RightSectorElitePortalExplorationCount}};
    // Fixed points draw no random numbers, so the seed has no effect on where the portals stand,
    // and the stage's own sequence is left untouched.
    Random fixedPointsOnly(1);
    for (const auto& [sector, count] : sectors) {
        auto& portal = ResourcePool::Instance().InstantiateFromResource<ElitePortal>(ElitePortal::TEMPLATE_PATH);
        portal.Initialize(
            GetSpawnPositionInDefenceStage(fixedPointsOnly, defence, sector, true),
            [&stage] {
                // The hero is looked up on every call because it can be missing. A position at
                // MaxFloat then keeps it far from any portal.
                const PlayerCharacter* hero = stage.PC();
                return hero ? hero->Pos() : Vec2{MaxFloat, MaxFloat};
            },
            [&stage, count] {
                if (PlayerCharacter* hero = stage.PC())
                    hero->CustomParameters().IncreaseParameterValue(count, 1);
            });
        _portals.emplace_back(portal);
    }
}

// The list is emptied before the loop, so a repeated call returns nothing twice. Portals that are
// already gone give a null handle and are skipped; the living ones go back under the path they
// were taken from.
void DefenceElitePortals::ClearBeforeChangingScene(Engine::Scene&) {
    for (const Handle<ElitePortal>& portal : std::exchange(_portals, {}))
        if (ElitePortal* living = portal.Get())
            ResourcePool::Instance().PutBackInstance(ElitePortal::TEMPLATE_PATH, *living);
}

// On a circular stage 100 wide the top's fixed point is (0, 40), so the post's centre is (0, 20)
// and its radius 20. The result depends on static data alone, so PostGuard and Update work out the
// same post independently.
CircularTargetArea DefenceGuardPosts::PostOf(const Stage& stage, DefenceSector sector) {
    Random fixedPointsOnly(1);
    const Vec2 fixedPoint = GetSpawnPositionInDefenceStage(fixedPointsOnly, DefenceOf(stage), sector, true);
    return {fixedPoint * PostDistanceRate, stage.StaticData().Width * PostRadiusRate};
}

// Creates the guard at once and records when it is due; Update brings it in later. A sector other
// than top or left takes the right sector's arrival time.
PlayerCharacter& DefenceGuardPosts::PostGuard(Stage& stage, const HeroLoadout& loadout, DefenceSector sector) {
    const Shared::DefenceStaticData& defence = DefenceOf(stage);
    const float arrivesAt = sector == DefenceSector::Top    ? defence.TopSectorCharacterArrivalTime
                            : sector == DefenceSector::Left ? defence.LeftSectorCharacterArrivalTime
                                                            : defence.RightSectorCharacterArrivalTime;
    // A guard draws from the defence's deck unless it brings its own.
    HeroLoadout withDeck = loadout;
    // Works on a copy, so the caller's loadout stays unchanged. Counts that the loadout already
    // carries win over the defence's.
    if (!withDeck.SkillCounts)
        withDeck.SkillCounts = std::pair{defence.ActiveSkillCount, defence.PassiveSkillCount};
    PlayerCharacter& guard =
        stage.CreateAIPC(PCAIType::DefenceStage, withDeck, true, PostOf(stage, sector).Center, sector, arrivesAt);
    _guards.push_back({guard, sector, arrivesAt});
    return guard;
}

// A guard due at 30 enters on the first update whose running time is past 30, not at exactly 30.
// Guards whose hero no longer exists are skipped.
void DefenceGuardPosts::Update(Stage& stage, float stageRunningTime) {
    for (Guard& guard : _guards) {
        PlayerCharacter* hero = guard.Hero.Get();
        if (guard.HasArrived || !hero || stageRunningTime <= guard.ArrivesAt)
            continue;
        // Set before the entry so that later updates pass this guard by, and it is placed and
        // brought in just once.
        guard.HasArrived = true;
        const CircularTargetArea post = PostOf(stage, guard.Sector);
        // The position is set before the entry, so the guard enters at its post and not at the
        // place where it waited.
        hero->GetNode().SetPosition(post.Center);
        hero->EnterIntoStage(stage);
        // The area to hold is handed over on arrival. A hero whose blackboard is of another type,
        // or who has none, still enters but gets no area.
        if (auto* board = dynamic_cast<DefenceStageAIBlackboard*>(stage.PCAI().FindAttachedBlackboard(*hero)))
            board->DefencingArea = post;
    }
}

// Heroes are matched to sectors by index: two heroes fill top and left and leave the right
// unguarded, and any after the third are ignored. The leader's fields are written into a copy, so
// the list passed in is unchanged.
void InitializeDefenceStage(Stage& stage, const HeroLoadout& leader, const std::vector<HeroLoadout>& sectorHeroes) {
    static constexpr DefenceSector Sectors[] = {DefenceSector::Top, DefenceSector::Left, DefenceSector::Right};
    for (std::size_t i = 0; i < sectorHeroes.size() && i < std::size(Sectors); ++i) {
        HeroLoadout guard = sectorHeroes[i];
        guard.UserSkillDeck = leader.UserSkillDeck;
        guard.EvolutionData = leader.EvolutionData;
        guard.CompletedCollections = leader.CompletedCollections;
        guard.GuildReputationLevel = leader.GuildReputationLevel;
        guard.GuildRank = leader.GuildRank;
        stage.Extension<DefenceGuardPosts>().PostGuard(stage, guard, Sectors[i]);
    }
}

// The old AI is detached first, because a guard already has one while the player's hero may have
// none. Both then get the same walk to the rocket.
void ForcePlayerCharactersToMoveToRocket(Stage& stage) {
    for (PlayerCharacter* hero : stage.PlayerCharacters()) {
        if (stage.PCAI().IsAttached(*hero))
            stage.PCAI().DetachPCAI(stage, *hero);
        hero->SetImmuneToHit();
        stage.PCAI().AttachPCAI(stage, hero, PCAIType::MoveToRocket);
    }
}

// The timer is paused before the walk starts, and `_holdsClock` tells Update that there is a pause
// to lift. The camera follows the rocket when there is both a rocket and a camera controller; the
// boarding goes ahead without either.
void DefenceFinishStageEvent::Begin(Stage& stage) {
    StageEventBase::Begin(stage);
    _stageTimerController.PauseStageTimer(*this);
    _holdsClock = true;
    _boardingBeganAt = GameTime::Now();
    if (Character* rocket = stage.Rocket(); rocket && ProcessWide<CameraController>::TryGet())
        CameraController::Current().SetCameraFollowingTarget(rocket->GetNode(), 10);
    stage.RemoveAllMonstersOnBossSpawn();
    ForcePlayerCharactersToMoveToRocket(stage);
}

void DefenceFinishStageEvent::Update(Stage& stage, int) {
    Character* rocket = stage.Rocket();
    // A fallen rocket fails the stage; its result check ends it.
    if (!_holdsClock || (rocket && rocket->IsDead()))
        return;
    // A hero counts as still out while its node is active and it is alive, so both the boarded and
    // the fallen stop holding the rocket back.
    const auto isOut = [](const PlayerCharacter* hero) { return hero->GetNode().IsActive() && !hero->IsDead(); };
    if (std::ranges::any_of(stage.PlayerCharacters(), isOut)) {
        if (GameTime::Now() - _boardingBeganAt < BOARDING_TIME_LIMIT)
            return;
        // Iterates over a copy of the list, because taking a hero off the stage may change the
        // stage's own list during the loop. Once the limit of 10 has been reached, the rocket
        // leaves in this same update.
        for (PlayerCharacter* hero : std::vector(stage.PlayerCharacters()))
            if (isOut(hero))
                hero->DisappearFromStage(stage);
    }
    // Cleared first, so later updates return at once and the departure happens a single time. The
    // stage then forgets the rocket before it disappears, and the local pointer carries it to that
    // last call. The timer resumes last, when heroes and rocket have been dealt with.
    _holdsClock = false;
    stage.SetRocket(nullptr);
    if (auto* building = dynamic_cast<Monster*>(rocket))
        building->DisappearFromStage(stage, false);
    _stageTimerController.ResumeStageTimer(*this);
}

}  // namespace Vexel
