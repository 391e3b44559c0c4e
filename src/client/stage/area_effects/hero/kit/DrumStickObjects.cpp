/*
 * Runs a drum stick that flies about inside the view, hitting what it touches, and the damaging
 * strips it can leave behind. Each update of the stick refreshes its damage, moves it, empties the
 * sets of recent victims whose period is over, and then hits, first everyone in its circle and
 * then bosses a second time. The strips take their damage from the stick and share one set of
 * victims that the stick owns and empties. A strip therefore ends with its stick and must not use
 * that set afterwards.
 */
#include "client/stage/area_effects/hero/kit/DrumStickObjects.h"

#include <algorithm>

#include "base/Errors.h"
#include "base/Math.h"
#include "client/foundation/SpriteAnimations.h"
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/HeroEffectLooks.h"
#include "client/stage/area_effects/hero/HeroViewBounce.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/characters/StatusEffectKinds.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/conditional_effects/kit/KitWeaponEffects.h"
#include "client/stage/heroes/CustomParameterManager.h"
#include "client/stage/runtime/Stage.h"
#include "engine/animation/Rig.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

namespace {

// Enemies whose maximum hit points come this close to the top current hit points count among the healthiest.
constexpr float HEALTHIEST_MARGIN = 10;
// Long enough that, in practice, the stacks do not run out by themselves.
constexpr float STACKABLE_STUN_STATUS_DURATION = 9999;
constexpr float NO_DIRECTION_LENGTH = 1e-5f;

// Directions too short to normalize become zero, which leaves the stick standing instead of
// dividing by almost nothing.
Vec2 NormalizedOrZero(Vec2 direction) {
    return direction.Magnitude() <= NO_DIRECTION_LENGTH ? Vec2{} : direction.Normalized();
}

}  // namespace

void DrumStickObject::AllocateSharedResources() {
    AllocateSharedResourcesForBase(AreaEffectType::DrumStickObject);
    _bodyAnimation = &AddHiddenClip(GetNode(), BODY_OBJECT_PATH);
}

// Called at every update, so changes to the hero's basic damage count during the flight. Without
// an owner the last values stay.
void DrumStickObject::UpdateDamage() {
    PlayerCharacter* owner = _owner.Get();
    if (!owner)
        return;
    const float basic = KitWeaponBasicDamage(
        *owner, Shared::SkillId::EnchantingGlow,
        "지두브의 기본 스킬 레벨이 0입니다. 해당 ConditionalEffect는 지두브에게만 적용 가능합니다.");
    _damage = basic * DRUM_STICK_DAMAGE_COEFFICIENT;
    _afterEffectTickDamage = basic * DRUM_STICK_AFTER_EFFECT_TICK_DAMAGE_COEFFICIENT;
}

void DrumStickObject::Initialize(PlayerCharacter& owner, float objectRadius, Vec2 movingDirection, float movingSpeed,
                                 float attackPeriod) {
    InitializeAreaObject(owner.Alliance());
    _owner = owner;
    _objectRadius = objectRadius;
    _movingDirection = NormalizedOrZero(movingDirection);
    _movingSpeed = movingSpeed;
    _attackPeriod = attackPeriod;
    GetNode().SetPosition(owner.CenterPos());
    _isAlive = true;
    // Starts the first attack period now. The first strip needs a time strictly later than this
    // one, so none is made at the same instant as the stick.
    _lastClearedHittedCharactersAt = _createAfterEffectAt = GameTime::Now();
    _hittedCharactersInAttackPeriod.clear();
    _hittedBossInAttackPeriod.clear();
    UpdateDamage();
    _bodyAnimation->GetNode().SetActive(true);
    _bodyAnimation->GetNode().SetLocalScale(objectRadius);
    _bodyAnimation->InitializeAndPlay();
}

// Returns the position to use and may turn the flight. Inside the view nothing changes. Outside it
// the stick heads for one of the healthiest enemies in view, or bounces off the edge if there are
// none.
Vec2 DrumStickObject::KeepInsideView(Stage& stage, Vec2 next, float deltaTime) {
    const Rect view = HeroBodyView();
    if (view.Contains(next))
        return next;
    _inView.clear();
    stage.FindAliveCharactersInArea(ToEnemyAlliance(Alliance()), SquareTargetArea(view.Center(), view.Size(), 0),
                                    _inView);
    if (!_inView.empty()) {
        // Highest current HP first. The sort is stable, so enemies with equal HP keep the order in
        // which the stage gave them.
        std::ranges::stable_sort(
            _inView, [](const Character* a, const Character* b) { return a->CurrentHP() > b->CurrentHP(); });
        const float highest = _inView.front()->CurrentHP();
        // Finds the end of the leading group by maximum HP, though the list is sorted by current
        // HP. With current HP 100, 95 and 60 and maximum HP 100, 120 and 80, the limit is 90, the
        // third enemy ends the group and the pick is among the first two. Enemies after the first
        // one below the limit are not considered.
        const auto healthiest = std::ranges::find_if(
            _inView, [&](const Character* enemy) { return enemy->MaxHP() < highest - HEALTHIEST_MARGIN; });
        // At least one, so that the random pick always has a candidate.
        const int count = std::max(1, static_cast<int>(healthiest - _inView.begin()));
        const Character* target = _inView[stage.GetRandom().Range(0, count)];
        _movingDirection = NormalizedOrZero(target->CenterPos() - next);
        // Steps again from the point outside, now towards the target. At X 10.3 with the edge at
        // 10, a step of 0.4 to the left gives 9.9; a step of 0.1 gives 10.2, which the clamp below
        // brings back to 10.
        next += _movingDirection * _movingSpeed * deltaTime;
        _inView.clear();
        return {std::clamp(next.X, view.XMin(), view.XMax()), std::clamp(next.Y, view.YMin(), view.YMax())};
    }
    const PlayerCharacter* owner = _owner.Get();
    return KeepInView(view, next, _movingDirection, owner ? owner->MoveDir : Vec2{});
}

void DrumStickObject::UpdateLogic(Stage& stage, float deltaTime) {
    UpdateDamage();
    Node& node = GetNode();
    node.SetPosition(KeepInsideView(stage, node.Position() + _movingDirection * _movingSpeed * deltaTime, deltaTime));
    // Its up axis along the flight.
    node.SetRotation((_movingDirection * _movingSpeed).Angle() - 90);

    const float now = GameTime::Now();
    // An enemy is hit once per period, but the period is the stick's and not the enemy's. With a
    // period of 0.5, an enemy first touched at 0.45 can be hit again at 0.5. Both sets are emptied
    // together so that the boss bonus keeps pace with the normal hit.
    if (now >= _lastClearedHittedCharactersAt + _attackPeriod) {
        _hittedCharactersInAttackPeriod.clear();
        _hittedBossInAttackPeriod.clear();
        _lastClearedHittedCharactersAt = now;
    }
    // Emptied here for all the strips at once, since they share the set.
    if (now >= _lastClearedAfterEffectHittedCharactersAt + DRUM_STICK_AFTER_EFFECT_ATTACK_PERIOD) {
        _afterEffecthittedCharactersInAttackPeriod.clear();
        _lastClearedAfterEffectHittedCharactersAt = now;
    }
    PlayerCharacter* owner = _owner.Get();
    // Without its owner the stick flies on but neither hits nor leaves strips.
    if (!owner)
        return;
    // The same set collects the victims and excepts them, which is what limits each enemy to one
    // hit until it is emptied.
    CombatSystem::HitOnTargetArea(stage, CircularTargetArea(node.Position(), _objectRadius), *owner,
                                  {.Damage = _damage,
                                   .KnockBack = CombatSystem::KnockBackType::Pivot,
                                   .KnockBackPivot = node.Position(),
                                   .KnockBackPower = 0,
                                   .HittedCharacterCollector = &_hittedCharactersInAttackPeriod,
                                   .ExceptedCharacters = &_hittedCharactersInAttackPeriod,
                                   .HitSoundPrefabPath = ""});
    // Must follow the hit above, whose victims it looks through for bosses.
    HitBosses(stage, *owner);

    const CustomParameterManager& parameters = owner->CustomParameters();
    if (parameters.GetParameterValue(CustomParameterType::IsDrumStickCreateAfterEffect) != 0 &&
        now > _createAfterEffectAt) {
        // Counted from now and not from the planned time, so a long frame leaves one strip and not
        // several to catch up.
        _createAfterEffectAt = now + DRUM_STICK_AFTER_EFFECT_CREATE_PERIOD;
        CreateDrumStickAfterEffectObject(stage, *owner, _afterEffectTickDamage, DRUM_STICK_AFTER_EFFECT_RADIUS,
                                         node.Position(), _movingDirection, *this,
                                         _afterEffecthittedCharactersInAttackPeriod);
    }
}

// Gives bosses a second hit on top of the normal one. With a damage of 20 and a rate of 0.5 the
// extra hit is worth 10. At a rate of 0 or less it returns before the stun stacks too, so these
// depend on the rate.
void DrumStickObject::HitBosses(Stage& stage, PlayerCharacter& owner) {
    const CustomParameterManager& parameters = owner.CustomParameters();
    const float bossDamageRate = parameters.GetParameterValue(CustomParameterType::IncreaseDrumstickBossDamageRate);
    if (bossDamageRate <= 0)
        return;
    const int stunStacks =
        static_cast<int>(parameters.GetParameterValue(CustomParameterType::DrumStickStackableStunMaxStack));
    // Hitting may end a boss and change the set, so the bosses are gathered first.
    std::vector<Character*> bosses;
    // A boss stays in the period's set after its hit, so without the second test it would take the
    // bonus at every update.
    for (Character* hit : _hittedCharactersInAttackPeriod)
        if (hit->IsBoss() && !_hittedBossInAttackPeriod.contains(hit))
            bosses.push_back(hit);
    const Vec2 position = GetNode().Position();
    for (Character* boss : bosses) {
        // With a maximum of 0 stacks no stun is added, but the extra hit below still lands.
        if (stunStacks > 0)
            boss->StatusEffects().AddOrStackStatusEffect(stage, *boss, StatusEffectType::StackableStun,
                                                         StackableStun::StackStatusKey, STACKABLE_STUN_STATUS_DURATION,
                                                         GameTime::Now(), static_cast<float>(stunStacks),
                                                         STACKABLE_STUN_DURATION);
        boss->Hitted(stage, &owner, _damage * bossDamageRate, false, boss->CenterPos() - position, boss->CenterPos(),
                     "");
        _hittedBossInAttackPeriod.insert(boss);
    }
}

// Lowering the alive flag also ends any strips still lying, as they ask the stick whether it is
// alive. The clip is hidden until the next Initialize shows it.
void DrumStickObject::PuttingBackToPool() {
    AreaEffectObjectBase::PuttingBackToPool();
    _bodyAnimation->InitializeOnly();
    _bodyAnimation->GetNode().SetActive(false);
    _owner = nullptr;
    _isAlive = false;
    _hittedCharactersInAttackPeriod.clear();
    _hittedBossInAttackPeriod.clear();
    _afterEffecthittedCharactersInAttackPeriod.clear();
}

void DrumStickAfterEffectObject::AllocateSharedResources() {
    AllocateSharedResourcesForBase(AreaEffectType::DrumStickAfterEffectObject);
    Node& body = AddLook(GetNode(), BODY_OBJECT_PATH);
    _bodySkeletonAnimation = &body.GetComponent<Engine::Rig>();
    _animation = _bodySkeletonAnimation->FindAnimation("bar");
    // Checked once here because IsAlive reads the clip's duration without a test.
    if (!_animation)
        throw InvalidOperationException("The drum stick's strip has no clip bar.");
}

// Keeps a pointer to the stick's set, not a copy, so that a hit by one strip counts for all of
// them. The handle to the stick tells whether that pointer may still be used.
void DrumStickAfterEffectObject::Initialize(Character& owner, float tickDamage, float radius, Vec2 position,
                                            Vec2 direction, DrumStickObject& baseDrumStickObject,
                                            CombatSystem::CharacterSet& hittedCollection) {
    InitializeAreaObject(owner.Alliance());
    _owner = owner;
    _tickDamage = tickDamage;
    _radius = radius;
    Node& node = GetNode();
    node.SetPosition(position);
    node.SetLocalScale(radius);
    node.SetRotation(direction.Angle());
    _baseDrumStickObject = baseDrumStickObject;
    _hittedCharacters = &hittedCollection;
    _createdAt = GameTime::Now();
    _bodySkeletonAnimation->SetAnimation(0, _animation, false);
    auto& renderer = _bodySkeletonAnimation->GetNode().GetComponent<Engine::Renderer>();
    // Later strips get a higher order and so lie over earlier ones: one created at 12.345 gets
    // about 12345.
    renderer.SetSorting(renderer.Layer, ToInt(_createdAt * 1000));
}

// Ends when the clip is over or the stick is no longer alive, whichever comes first.
bool DrumStickAfterEffectObject::IsAlive() const {
    const DrumStickObject* stick = _baseDrumStickObject.Get();
    return GameTime::Now() <= _createdAt + _animation->Duration && stick && stick->IsAlive();
}

void DrumStickAfterEffectObject::UpdateLogic(Stage& stage, float /*deltaTime*/) {
    Character* owner = _owner.Get();
    // The set belongs to the stick: it is only touched while the stick is still in play.
    if (!owner || !_baseDrumStickObject.Get())
        return;
    // Tried at every update, but the shared set lets an enemy lying on three overlapping strips
    // take one tick per period, not three.
    CombatSystem::HitOnTargetArea(stage, CircularTargetArea(GetNode().Position(), _radius), *owner,
                                  {.Damage = _tickDamage,
                                   .KnockBack = CombatSystem::KnockBackType::Pivot,
                                   .KnockBackPivot = {},
                                   .KnockBackPower = 0,
                                   .HittedCharacterCollector = _hittedCharacters,
                                   .ExceptedCharacters = _hittedCharacters,
                                   .HitSoundPrefabPath = ""});
}

// Dropping the stick and its set keeps a strip in the pool from reaching into a stick that has
// since been reused.
void DrumStickAfterEffectObject::PuttingBackToPool() {
    AreaEffectObjectBase::PuttingBackToPool();
    _bodySkeletonAnimation->ClearTracks();
    _bodySkeletonAnimation->SetToSetupPose();
    _owner = nullptr;
    _baseDrumStickObject = nullptr;
    _hittedCharacters = nullptr;
}

DrumStickObject& CreateDrumStickObject(Stage& stage, PlayerCharacter& owner, float objectRadius, Vec2 movingDirection,
                                       float movingSpeed, float attackPeriod) {
    auto& stick = TakeAreaEffect<DrumStickObject>(stage, AreaEffectType::DrumStickObject);
    // Places the stick at the hero's centre and computes its damage, both needed before the stage
    // first updates it.
    stick.Initialize(owner, objectRadius, movingDirection, movingSpeed, attackPeriod);
    stage.AddAreaEffect(stick);
    return stick;
}

DrumStickAfterEffectObject& CreateDrumStickAfterEffectObject(Stage& stage, Character& owner, float tickDamage,
                                                             float radius, Vec2 position, Vec2 direction,
                                                             DrumStickObject& baseDrumStickObject,
                                                             CombatSystem::CharacterSet& hittedCollection) {
    auto& strip = TakeAreaEffect<DrumStickAfterEffectObject>(stage, AreaEffectType::DrumStickAfterEffectObject);
    // The set passed here must be the one owned by the given stick, because the strip judges by
    // that stick whether the set may be touched.
    strip.Initialize(owner, tickDamage, radius, position, direction, baseDrumStickObject, hittedCollection);
    stage.AddAreaEffect(strip);
    return strip;
}

}  // namespace Vexel
