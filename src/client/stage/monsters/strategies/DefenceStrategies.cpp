/*
 * Drives the monsters of defence stages and the rocket they attack, which is itself a monster with
 * a strategy. An attacker idles until it finds the rocket, then a factory held by the idle builds
 * its combat strategy; combat that loses its target builds an idle again. A callback hands over by
 * returning the successor, and null keeps the current strategy. The rocket's strategy stays in
 * place and works off game-time deadlines. Star cores pass from the hero's count to a list of
 * cores in flight, then to the rocket's count, which pays for skill boxes.
 */
#include "client/stage/monsters/strategies/DefenceStrategies.h"

#include <cmath>

#include "base/Format.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/SoundManager.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/characters/Stats.h"
#include "client/stage/characters/actions/ActionBase.h"
#include "client/stage/characters/actions/MonsterAttackActions.h"
#include "client/stage/events/DefenceEvents.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/monsters/MonsterAIRegistry.h"
#include "client/stage/monsters/strategies/DeathHookStrategies.h"
#include "client/stage/monsters/strategies/GenericStrategies.h"
#include "client/stage/monsters/strategies/SummonerStrategies.h"
#include "client/stage/monsters/strategies/VolleyStrategies.h"
#include "client/stage/objects/items/ItemObjectPool.h"
#include "client/stage/runtime/Stage.h"
#include "engine/platform/Platform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

namespace Vexel {

namespace {

// Null covers a handle whose character is gone. Immunity ends a fight just as death does.
bool CanStillBeFought(const Character* building) {
    return building && !building->IsImmuneToHit() && !building->IsDead();
}

}  // namespace

// Monsters

void DefenceIdleAIStrategy::Begin(Stage&, Monster& owner) {
    // An idle that turns on attackers leaves the owner's movement as it was.
    if (!_turnsOnAttackers)
        owner.StopMovement();
    // Lets the search run on the first update after the summoning, without waiting out a period.
    _searchTargetAt = 0;
    if (_raisesShield)
        RaiseShield(owner);
}

StrategyPtr DefenceIdleAIStrategy::Update(Stage& stage, Monster& owner) {
    const float now = GameTime::Now();
    // While the owner is being summoned the deadline stays untouched, so the search follows
    // directly afterwards.
    if (owner.Action().IsBeingSummoned() || now <= _searchTargetAt)
        return nullptr;
    // Set before the search, so a search that finds nothing also waits a full period before the
    // next.
    _searchTargetAt = now + (_turnsOnAttackers ? 1.0f : TARGET_SEARCHING_PERIOD);
    Character* rocket = FightableRocket(stage);
    return rocket ? _combat(stage, owner, *rocket) : nullptr;
}

StrategyPtr DefenceIdleAIStrategy::OnHitted(Stage& stage, Monster& owner, Character* attacker) {
    // Without an attacker there is nobody to turn on, and a monster still being summoned stays
    // idle. Otherwise the same factory that serves the rocket builds the combat against the
    // attacker.
    if (!_turnsOnAttackers || !attacker || owner.Action().IsBeingSummoned())
        return nullptr;
    return _combat(stage, owner, *attacker);
}

StrategyPtr DefenceMeleeCombatAIStrategy::Update(Stage&, Monster& owner) {
    // The handle is asked again on each update, because the building may have gone since the last
    // one.
    Character* building = _targetBuilding.Get();
    if (!CanStillBeFought(building))
        return _idle();
    // The heading is taken anew on each update. The vector is the whole gap to the building, not a
    // unit direction.
    owner.Move(building->Pos() - owner.Pos());
    return nullptr;
}

void DefenceTurretCombatAIStrategy::Begin(Stage&, Monster&) {
    // The first volley comes a full period after the fight begins, already turned by one step.
    _fireAt = GameTime::Now() + FIRE_PERIOD;
    _startAngle = ROTATE_ANGLE;
}

StrategyPtr DefenceTurretCombatAIStrategy::Update(Stage& stage, Monster& owner) {
    if (!CanStillBeFought(_targetBuilding.Get()))
        return _idle();
    const float now = GameTime::Now();
    if (now < _fireAt)
        return nullptr;
    // Whatever the turret was doing, the volley goes.
    if (MonsterAnimationController* animator = owner.Animator())
        owner.Do(stage, std::make_unique<TurretAttackAction>(owner, Vec2{0, 1}, _startAngle, owner.ProjectileBodyPath(),
                                                             *animator));
    // Counted from now and not from the missed deadline, so a long frame delays the volleys but
    // does not bunch them up.
    _fireAt = now + FIRE_PERIOD;
    _startAngle += ROTATE_ANGLE;
    // Keeps the angle below 360; one subtraction is enough while the step is under a full turn.
    // With a step of 25, 350 becomes 375 and then 15.
    if (_startAngle >= 360)
        _startAngle -= 360;
    return nullptr;
}

void IncubatorIdleAIStrategy::Begin(Stage&, Monster& owner) {
    owner.StopMovement();
    const float now = GameTime::Now();
    // Two deadlines are fixed here: the vanishing animation starts after the wait, and the
    // newcomer follows once that animation has had time to play. A wait of 3 s and an animation of
    // 0.5 s would put them at 3 and 3.5 s from now.
    _disappearAt = now + WAITING_DURATION;
    _spawnAt = now + WAITING_DURATION + owner.AnimationController().DisappearAnimationDuration();
}

StrategyPtr IncubatorIdleAIStrategy::Update(Stage& stage, Monster& owner) {
    const float now = GameTime::Now();
    // The animation needs a living hero on the stage; the spawn below goes by its own deadline
    // alone.
    if (now >= _disappearAt && stage.PC() && !stage.PC()->IsDead()) {
        // MaxFloat switches the deadline off, so the animation starts once.
        _disappearAt = MaxFloat;
        owner.AnimationController().PlayDisappear();
    }
    if (now >= _spawnAt) {
        // Switched off before the spawn, so later updates of the dying incubator bring no second
        // monster.
        _spawnAt = MaxFloat;
        // The newcomer is made before the incubator changes to its dead action, while position,
        // weights and drops can still be read from a standing owner.
        SpawnMonster(stage, owner);
        owner.Action().ChangeTo(&stage, std::make_unique<DeadAction>(Vec2{}, owner, owner.AnimationController()));
    }
    return nullptr;
}

void IncubatorIdleAIStrategy::SpawnMonster(Stage& stage, Monster& owner) {
    // The newcomer takes over the incubator's side, place, weights and drops, so what the
    // incubator was carrying passes on to it.
    CreateMonster(stage, {.Alliance = owner.Alliance(),
                          .Type = owner.StaticData.SpawnMonsterType,
                          .Data = MonsterInstanceInitialData::CreateForStageMonster(
                              owner.Pos(), owner.InitialHPWeight, owner.InitialAttackPowerWeight, owner.DropExp,
                              owner.DropGolds, owner.DropItems)});
}

// The rocket

void DefenceBuildingIdleAIStrategy::Begin(Stage& stage, Monster& owner) {
    owner.StopMovement();
    // A time in the far past: no arrow is due until a hit moves it forward. The same value in the
    // timers below has the opposite effect, making the first core and the first magnet due on the
    // first update.
    _navigationArrowDisappearsAt = -MaxFloat;
    InitializeChargeAnimation(stage, owner);
    Node& range = owner.GetNode().AddChild("StarCoreAbsorptionRange");
    auto& renderer = range.AddComponent<Engine::SpriteRenderer>(
        ResourcePool::Instance().LoadResource<Engine::Sprite>("Stages/Items/StarCoreAbsorptionRange.png"),
        SortingLayer::LowShadow);
    renderer.Order = -32768;
    range.SetLocalPosition({});
    // Scaled from the same constant that UpdateStarCoreLogic compares the hero's distance with, so
    // the drawn range follows the rule when the constant changes.
    range.SetLocalScale(STAR_CORE_ABSORPTION_RANGE_RADIUS / 5);
    _createStarCoreAt = -MaxFloat;
    _checkAbsorbedStarCoresAt = -MaxFloat;
    _absorbedStarCores = 0;
    _targetStarCores = STAR_CORE_MIN_TARGET_AMOUNT;
    // A displayer that is still alive from an earlier start is kept and only initialized again.
    if (!_starCoreDisplayer.Get())
        _starCoreDisplayer = Handle<StarCoreDisplayer>(
            ResourcePool::Instance().InstantiateFromResource<StarCoreDisplayer>(StarCoreDisplayer::TEMPLATE_PATH));
    _starCoreDisplayer.Get()->Initialize(
        {.SortingOrder = 0, .Parent = &owner.GetNode(), .LocalPosition = {0, 6}, .WithBackground = true});
    // Needs both counters and the displayer to be set up already, since it writes the two numbers
    // into it.
    UpdateStarCoreCounter();
    _createExpMagnetAt = -MaxFloat;
}

void DefenceBuildingIdleAIStrategy::UpdateStarCoreCounter() {
    if (StarCoreDisplayer* displayer = _starCoreDisplayer.Get())
        displayer->UpdateStarCoreAmountText(_absorbedStarCores, _targetStarCores);
}

void DefenceBuildingIdleAIStrategy::InitializeChargeAnimation(Stage& stage, Monster& owner) {
    _changeChargeAnimationsAts.clear();
    // Spreads the changes evenly over the stage, from 0 to its full time. With 5 animations and
    // 600 s they fall at 0, 150, 300, 450 and 600. The division needs a count of at least 2.
    for (int i = 0; i < CHARGE_ANIMATION_COUNT; ++i)
        _changeChargeAnimationsAts.push_back(stage.MaxStageTime() / (CHARGE_ANIMATION_COUNT - 1) *
                                             static_cast<float>(i));
    // The first animation is set by hand, and this also points the next index at 1.
    SetChargeAnimation(owner, 0);
}

void DefenceBuildingIdleAIStrategy::SetChargeAnimation(Monster& owner, int chargeAnimationIndex) {
    // A controller of another kind, or a rig without this clip, keeps the picture it has.
    if (auto* animator = dynamic_cast<SkeletalMonsterAnimationController*>(&owner.AnimationController()))
        if (const Engine::RigClip* clip = animator->FindAnimation(Format("charge{0}", chargeAnimationIndex)))
            animator->SetAnimation(clip, true);
    // Moves on even if no clip was found, so a missing animation is not looked up again on each
    // update.
    _nextChargeAnimationIndex = chargeAnimationIndex + 1;
}

StrategyPtr DefenceBuildingIdleAIStrategy::Update(Stage& stage, Monster& owner) {
    // On other stage types the building merely stands there. A dead rocket stops its timers too.
    if (stage.GetStageType() != StageType::Defence || owner.IsDead())
        return nullptr;
    const float now = GameTime::Now();
    UpdateNavigationArrow(stage, now);
    UpdateChargeAnimation(owner, stage.StageRunningTime());
    UpdateStarCoreLogic(stage, owner, now);
    UpdateExpMagnetLogic(stage, owner, now);
    return nullptr;
}

bool DefenceBuildingIdleAIStrategy::IsNavigationArrowShown() const {
    return _navigationArrow.has_value();
}

// The arrow stands while the rocket was hurt in the last three seconds.
void DefenceBuildingIdleAIStrategy::UpdateNavigationArrow(Stage& stage, float now) {
    // The optional remembers whether an arrow is up, so the view is called only when the state
    // changes: once to add it and once to remove it.
    const bool show = now < _navigationArrowDisappearsAt;
    if (show && !_navigationArrow && stage.Rocket())
        _navigationArrow =
            stage.Host().View.AddNavigationArrow(stage.Rocket()->GetNode(), NAVIGATION_ARROW_TEMPLATE_PATH);
    else if (!show && _navigationArrow)
        stage.Host().View.RemoveNavigationArrow(*std::exchange(_navigationArrow, std::nullopt));
}

void DefenceBuildingIdleAIStrategy::UpdateChargeAnimation(Monster& owner, float stageRunningTime) {
    // At most one step per update; after a jump in the running time the picture catches up over
    // several updates. The index check comes first and keeps the lookup inside the list.
    if (_nextChargeAnimationIndex < CHARGE_ANIMATION_COUNT &&
        stageRunningTime > _changeChargeAnimationsAts[static_cast<std::size_t>(_nextChargeAnimationIndex)])
        SetChargeAnimation(owner, _nextChargeAnimationIndex);
}

void DefenceBuildingIdleAIStrategy::UpdateStarCoreLogic(Stage& stage, Monster& owner, float now) {
    // Runs first, so that cores landing in this update already count in the reward check at the
    // end.
    LandStarCores(now);
    if (now > _createStarCoreAt) {
        const Shared::DefenceStaticData* defence = FindDefenceOfStage(stage.Data(), stage.StageNumber());
        // A stage without a defence row is treated as circular, both here and in CreateStarCore.
        const auto form = defence ? defence->StageFormType : Shared::DefenceStageFormType::Circular;
        if (form != Shared::DefenceStageFormType::Circular && form != Shared::DefenceStageFormType::Vertical)
            throw NotImplementedException(Format("디펜스 스테이지 형식 {0}이 구현되지 않았습니다.", form));
        // A circular stage gets a core every 6 seconds, a vertical one every 5. The deadline
        // counts from now, so a long frame brings one core and not several.
        _createStarCoreAt = now + (form == Shared::DefenceStageFormType::Circular ? 6.0f : 5.0f);
        CreateStarCore(stage, owner);
    }
    PlayerCharacter* hero = stage.PC();
    // The count check keeps the absorbing and its sound from running on each update that an
    // empty-handed hero spends inside the range.
    if (hero && hero->AcquiredStarCores > 0 && Distance(owner.Pos(), hero->Pos()) < STAR_CORE_ABSORPTION_RANGE_RADIUS)
        AbsorbStarCores(stage, *hero, hero->CenterPos(), owner.CenterPos(), now);
    // Two conditions: the waiting time, which AbsorbStarCores pushes past the last landing, and
    // enough cores for the current target.
    if (now > _checkAbsorbedStarCoresAt && _absorbedStarCores >= _targetStarCores) {
        // Surplus cores may pay for further rewards, but these follow at least half a second
        // apart.
        _checkAbsorbedStarCoresAt = now + 0.5f;
        GiveStarCoreReward(stage);
    }
}

void DefenceBuildingIdleAIStrategy::CreateStarCore(Stage& stage, const Monster& owner) {
    Random& random = stage.GetRandom();
    const Shared::DefenceStaticData* defence = FindDefenceOfStage(stage.Data(), stage.StageNumber());
    if (defence && defence->StageFormType == Shared::DefenceStageFormType::Vertical) {
        const float width = stage.StaticData().Width;
        // Vertical stages take x over the full width around zero and place the core above or below
        // the middle. The distance is measured from the stage's origin, not from the rocket.
        const float x = random.Range(-width / 2, width / 2);
        const float sign = random.Range(-1.0f, 1.0f);
        const float d = random.Range(STAR_CORE_CREATION_MIN_DISTANCE, STAR_CORE_CREATION_MAX_DISTANCE);
        // Of `sign` only the side matters: 0.2 puts the core at +d, -0.7 at -d.
        CreateStarCoreObject(stage, {x, sign >= 0 ? d : -d});
        return;
    }
    // Distance and angle are drawn evenly, so cores lie closer together near the inner edge of the
    // ring than near the outer one.
    const float d = random.Range(STAR_CORE_CREATION_MIN_DISTANCE, STAR_CORE_CREATION_MAX_DISTANCE);
    const float a = random.Range(0.0f, 2 * Pi);
    CreateStarCoreObject(stage, owner.Pos() + d * Vec2{std::cos(a), std::sin(a)});
}

// The cores fly into the rocket; each counts as it lands, and no reward comes before the last has landed.
void DefenceBuildingIdleAIStrategy::AbsorbStarCores(Stage& stage, PlayerCharacter& hero, Vec2 startPos, Vec2 endPos,
                                                    float now) {
    // Read before the clearing, which in turn keeps the next update from absorbing the same cores
    // again.
    const int cores = hero.AcquiredStarCores;
    hero.ClearAcquiredStarCores();
    Random& random = stage.GetRandom();
    for (int i = 0; i < cores; ++i) {
        // A random offset at both ends keeps the cores from flying on one line.
        const Vec2 from = startPos + random.InsideUnitCircle();
        const Vec2 to = endPos + random.InsideUnitCircle();
        const float flight = random.Range(0.5f, 1.0f);
        // The picture and the record below share one flight time, so the counter changes as the
        // body arrives. The picture itself counts nothing.
        FlyStarCoreBody(from, to, random.Range(-2.0f, 2.0f), flight);
        // Holds the latest landing plus half a second. Flights of 0.6 and 0.9 s begun at 10 give
        // 11.1 and 11.4, so the reward waits until 11.4. A second batch can push it further back
        // but not bring it forward.
        _checkAbsorbedStarCoresAt = std::max(_checkAbsorbedStarCoresAt, now + flight + 0.5f);
        _flyingStarCores.push_back({now + flight, hero});
    }
    EngineGlobal::Sounds().PlayBySoundPrefab(BRING_STAR_CORE_SOUND_PATH, hero.Pos());
}

// It hops into the rocket, swelling over the first half of its flight and shrinking away over the second.
void DefenceBuildingIdleAIStrategy::FlyStarCoreBody(Vec2 from, Vec2 to, float jumpPower, float flight) {
    Node& body = ResourcePool::Instance().InstantiateFromResource(STAR_CORE_BODY_TEMPLATE_PATH);
    body.SetPosition(from);
    // Starts invisible, as the first scale tween grows it from zero.
    body.SetLocalScale(0);
    if (auto* renderer = body.FindComponent<Engine::Renderer>())
        renderer->Layer = SortingLayer::HighParticle;
    // The jump and both scale tweens run side by side; the delay holds the shrinking back until
    // the swelling ends. A flight of 0.8 s grows the body to full size by 0.4 and shrinks it to
    // nothing by 0.8.
    Tweens::Sequence(body)
        .Append(Tweens::Jump(body, to, jumpPower, 1, flight).SetEase(Ease::InCirc))
        .Join(Tweens::Scale(body, 1, flight / 2).SetEase(Ease::OutCirc))
        .Join(Tweens::Scale(body, 0, flight / 2).SetEase(Ease::InCirc).SetDelay(flight / 2))
        .OnComplete([&body] { ResourcePool::Instance().PutBackInstance(STAR_CORE_BODY_TEMPLATE_PATH, body); });
}

void DefenceBuildingIdleAIStrategy::LandStarCores(float now) {
    // The test does the counting as well: returning true removes the record, so a core counts
    // once, and one still in flight stays for a later update.
    std::erase_if(_flyingStarCores, [this, now](const FlyingStarCore& core) {
        if (now < core.LandsAt)
            return false;
        ++_absorbedStarCores;
        // The hero may be gone by the time the core lands. The rocket still gets it; just the
        // hero's own tally is skipped.
        if (PlayerCharacter* bringer = core.Bringer.Get())
            bringer->CustomParameters().IncreaseParameterValue(CustomParameterType::BroughtStarCores, 1);
        UpdateStarCoreCounter();
        return true;
    });
}

void DefenceBuildingIdleAIStrategy::GiveStarCoreReward(Stage& stage) {
    // The caller has checked that there are enough, so this cannot fall below zero. With 12 cores
    // and a target of 5, 7 remain and the target becomes 6; the next reward leaves 1 and a target
    // of 7, as long as the maximum allows it.
    _absorbedStarCores -= _targetStarCores;
    if (_targetStarCores < STAR_CORE_MAX_TARGET_AMOUNT)
        ++_targetStarCores;
    UpdateStarCoreCounter();
    const float r = stage.GetRandom().Value();
    // A draw of 0.25 gives 1 skill, 0.5 gives 3 and 0.9 gives 5.
    const int skills = r <= 0.3f ? 1 : r <= 0.8f ? 3 : 5;
    // The cores are spent and the target raised even if there is no hero to receive the box.
    if (PlayerCharacter* hero = stage.PC())
        stage.EnqueueSkillBoxReward(*hero, skills, true);
}

void DefenceBuildingIdleAIStrategy::UpdateExpMagnetLogic(Stage& stage, const Monster& owner, float now) {
    if (now <= _createExpMagnetAt)
        return;
    _createExpMagnetAt = now + EXP_MAGNET_CREATION_PERIOD;
    const PlayerCharacter* hero = stage.PC();
    // The magnet appears on the hero's side of the rocket, at a fixed distance. A hero at (3, 4)
    // from the rocket gives the direction (0.6, 0.8). Without a hero the direction is zero and the
    // magnet lies at the rocket itself.
    const Vec2 direction = hero ? (hero->Pos() - owner.Pos()).Normalized() : Vec2{};
    CreateExpMagnetObject(stage, owner.Pos() + direction * EXP_MAGNET_CREATION_RADIUS);
}

StrategyPtr DefenceBuildingIdleAIStrategy::OnHitted(Stage&, Monster& owner, Character*) {
    // A hit that leaves the rocket at full health raises no alarm.
    if (owner.CurrentHP() >= owner.MaxHP())
        return nullptr;
    // Each damaging hit starts the three seconds afresh; the arrow itself is added in the next
    // Update.
    _navigationArrowDisappearsAt = GameTime::Now() + 3;
    if (EngineGlobal::Sounds().IsVibrationActivated())
        if (auto* platform = ProcessWide<Engine::IPlatform>::TryGet())
            platform->Device().PlayLightImpactHaptic();
    return nullptr;
}

StrategyPtr DefenceBuildingIdleAIStrategy::OnDead(Stage& stage, Monster&) {
    // Update returns early for a dead rocket, so the arrow would stay on screen if it were not
    // removed here.
    if (_navigationArrow)
        stage.Host().View.RemoveNavigationArrow(*std::exchange(_navigationArrow, std::nullopt));
    return nullptr;
}

// The records

namespace {

using CombatOnRocket = std::function<StrategyPtr(Stage&, Monster&, Character& rocket)>;

// Every defence family hands back to its plain idle, also one that began with a shield.
StrategyPtr DefenceIdle(const CombatOnRocket& combat, bool raisesShield = false) {
    return std::make_unique<DefenceIdleAIStrategy>(combat, raisesShield);
}

// Declared ahead because the melee idle and the melee combat build each other.
StrategyPtr DefenceMeleeIdle(bool raisesShield);

StrategyPtr DefenceMeleeCombat(Stage&, Monster&, Character& rocket) {
    // The later idle is built without the shield, so a monster raises it in its first idle and not
    // after each lost target.
    return std::make_unique<DefenceMeleeCombatAIStrategy>(rocket, [] { return DefenceMeleeIdle(false); });
}

StrategyPtr DefenceMeleeIdle(bool raisesShield) {
    return DefenceIdle(DefenceMeleeCombat, raisesShield);
}

// Ranged monsters shoot at the first chance, and stand for a while before they first walk.
constexpr VolleyRecord DefenceSingleShot{.Delay = VolleyDelay::RandomShort,
                                         .Scatters = true,
                                         .AtRocket = true,
                                         .FirstAtOnce = true,
                                         .WaitsBeforeWalking = true};
// Unlike the single shot, this one sets neither FirstAtOnce nor WaitsBeforeWalking.
constexpr VolleyRecord DefenceMultiShot{.Scatters = true, .AtRocket = true};
constexpr VolleyRecord DefenceEliteMultiShot{.AtRocket = true, .FirstAtOnce = true};
// The summon-on-death elite shoots back at whoever hits it until its next look for the rocket.
constexpr VolleyRecord DefenceSummonOnDieMultiShot{.AtRocket = true, .TurnsOnAttackers = true};

StrategyPtr DefenceSummonOnDieIdle() {
    return std::make_unique<DefenceIdleAIStrategy>(
        [](Stage& stage, Monster&, Character& target) -> StrategyPtr {
            // The target is the rocket when the idle's search found it, or the attacker when a hit
            // started the fight. The function passes itself on as the way back to idling.
            return std::make_unique<VolleyCombatAIStrategy>(DefenceSummonOnDieMultiShot, stage.GetRandom(), target,
                                                            FanFromRow(false, false), DefenceSummonOnDieIdle);
        },
        false, true);
}

StrategyPtr DefenceVolleyIdle(const VolleyRecord& record, VolleyFire fire, bool raisesShield = false) {
    // The record is held by reference through each later idle and combat, so it must outlive the
    // monsters. The constants above do; a temporary would not. `fire` is copied.
    return DefenceIdle(
        [&record, fire](Stage& stage, Monster&, Character& rocket) -> StrategyPtr {
            return std::make_unique<VolleyCombatAIStrategy>(
                record, stage.GetRandom(), rocket, fire, [&record, fire] { return DefenceVolleyIdle(record, fire); });
        },
        raisesShield);
}

// Shared by both summoner types, which differ only in the amount passed below.
constexpr SummonerRecord DefenceSummoner{.SummonsAtOnce = true, .AtRocket = true};

StrategyPtr DefenceSummonerIdle(int amount) {
    return DefenceIdle([amount](Stage&, Monster&, Character& rocket) -> StrategyPtr {
        // The amount travels along into the next idle, so a summoner keeps its number after losing
        // the rocket.
        return std::make_unique<SummonerCombatAIStrategy>(DefenceSummoner, &rocket, SummonFromRow(amount),
                                                          [amount] { return DefenceSummonerIdle(amount); });
    });
}

// The way back leads to the ranged idle, so a turret that finds the rocket again fights with
// single shots and no longer with its turning volley.
StrategyPtr DefenceTurretIdle() {
    return DefenceIdle([](Stage&, Monster&, Character& rocket) -> StrategyPtr {
        // A turret that lost the rocket waits as the ranged monsters do.
        return std::make_unique<DefenceTurretCombatAIStrategy>(
            rocket, [] { return DefenceVolleyIdle(DefenceSingleShot, FireShot); });
    });
}

template <class Make>
MonsterAIFactory Plain(Make make) {
    // Builds a new strategy on each call, so monsters of one type share no timers or targets. The
    // blackboard passed in is not used and is released when the call ends.
    return [make](Monster&, std::unique_ptr<MonsterAIBlackboardBase>) { return make(); };
}

}  // namespace

void RegisterDefenceMonsterAIs() {
    // The rocket is registered like an ordinary monster, which is how its strategy receives the
    // updates, hits and death it works from.
    RegisterMonsterAI(MonsterAIType::Defence_BuildingAI,
                      Plain([]() -> StrategyPtr { return std::make_unique<DefenceBuildingIdleAIStrategy>(); }));
    RegisterMonsterAI(MonsterAIType::IncubatorAI,
                      Plain([]() -> StrategyPtr { return std::make_unique<IncubatorIdleAIStrategy>(); }));
    RegisterMonsterAI(MonsterAIType::Defence_MeleeAttackAI, Plain([] { return DefenceMeleeIdle(false); }));
    RegisterMonsterAI(MonsterAIType::Defence_ShieldMeleeAI, Plain([] { return DefenceMeleeIdle(true); }));
    RegisterMonsterAI(MonsterAIType::Defence_RangeAttackAI,
                      Plain([] { return DefenceVolleyIdle(DefenceSingleShot, FireShot); }));
    RegisterMonsterAI(MonsterAIType::Defence_ShieldRangeAttackAI,
                      Plain([] { return DefenceVolleyIdle(DefenceSingleShot, FireShot, true); }));
    RegisterMonsterAI(MonsterAIType::Defence_MultipleHorizontalRangeAttackAI,
                      Plain([] { return DefenceVolleyIdle(DefenceMultiShot, FanFromRow(true, false)); }));
    RegisterMonsterAI(MonsterAIType::Defence_MultipleVerticalRangeAttackAI,
                      Plain([] { return DefenceVolleyIdle(DefenceMultiShot, SeriesFromRow(true, false)); }));
    RegisterMonsterAI(MonsterAIType::Defence_MultipleHorizontalEliteRangeAttackAI,
                      Plain([] { return DefenceVolleyIdle(DefenceEliteMultiShot, FanFromRow(false, true)); }));
    RegisterMonsterAI(MonsterAIType::Defence_MultipleVerticalEliteRangeAttackAI,
                      Plain([] { return DefenceVolleyIdle(DefenceEliteMultiShot, SeriesFromRow(false, true)); }));
    RegisterMonsterAI(MonsterAIType::Defence_MultipleHorizontalEliteRangeAttackSummonOnDieAI, Plain([] {
                          // Wrapping the first idle is enough: the hook wraps each successor too,
                          // so the newcomers come whether the monster dies idling or fighting.
                          return WithDeathHook(
                              DefenceSummonOnDieIdle(),
                              {.OnDead = [](Stage& stage, Monster& owner, bool) { SummonOnDie(stage, owner); }});
                      }));
    // The elite differs from the plain summoner only in passing 2 to SummonFromRow where the plain
    // one passes 1.
    RegisterMonsterAI(MonsterAIType::Defence_SummonerAI, Plain([] { return DefenceSummonerIdle(1); }));
    RegisterMonsterAI(MonsterAIType::Defence_EliteSummonAI, Plain([] { return DefenceSummonerIdle(2); }));
    RegisterMonsterAI(MonsterAIType::Defence_TurretAttackAI, Plain(DefenceTurretIdle));
}

}  // namespace Vexel
