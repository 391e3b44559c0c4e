/*
 * Picks a Ziduv kit's looks from one table, then runs two area effects built on them. A Create
 * function takes an object of the kit's type, initializes it and only then adds it to the stage.
 * AllocateSharedResources builds the rig and Initialize resets the state of one use, so rigs must
 * exist before Initialize runs. UpdateLogic then works from absolute game times: it clears the
 * sets of characters already hit or stunned when their periods elapse and hits whoever is not in
 * them. Both effects keep a handle to the hero and stop doing harm once it yields nothing.
 */
#include "client/stage/area_effects/hero/attacks/EnchantingGlowAreaEffects.h"

#include <cmath>

#include "base/Errors.h"
#include "base/Format.h"
#include "client/foundation/ResourcePool.h"
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/HeroEffectBodies.h"
#include "client/stage/area_effects/hero/HeroEffectHits.h"
#include "client/stage/area_effects/hero/HeroViewBounce.h"
#include "client/stage/area_effects/hero/kit/UnluckySeedAreaEffectObject.h"
#include "client/stage/area_effects/monster/ground/PoisonousAreaEffectObject.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "engine/animation/Rig.h"
#include "engine/render/AnimatedRenderers.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

using Shared::DisguiseKitId;
using T = AreaEffectType;

namespace {

// One row ties a kit to its two effect types and their bodies. The table is read in two
// directions: by Kit to choose a type, and by Glow or Triangle to find the body for that type.
// Rows that share a type must therefore also share its body.
struct ZiduvLook {
    DisguiseKitId Kit;
    T Glow;
    const char* GlowBody;
    T Triangle;
    const char* TriangleBody;
};
constexpr ZiduvLook LOOKS[] = {
    {DisguiseKitId::Ziduv_Default, T::EnchantingGlow_Default, "EnchantingGlowEffect", T::DancingTriangle_Default,
     "DancingTriangle_Default"},
    {DisguiseKitId::Ziduv_Dancer, T::EnchantingGlow_Default, "EnchantingGlowEffect", T::DancingTriangle_Default,
     "DancingTriangle_Default"},
    {DisguiseKitId::Ziduv_SnowGirl, T::EnchantingGlow_SnowGirl, "EnchantingGlowEffect_SnowGirl",
     T::DancingTriangle_SnowGirl, "DancingTriangle_SnowGirl"},
    {DisguiseKitId::Ziduv_Album_Mirel, T::EnchantingGlow_AlbumMirel, "EnchantingGlowEffect_AlbumMirel",
     T::DancingTriangle_AlbumMirel, "DancingTriangle_AlbumMirel"},
    {DisguiseKitId::Ziduv_Cindergrave_Diraz, T::EnchantingGlow_Cindergrave_Diraz,
     "EnchantingGlowEffect_CindergraveDiraz", T::DancingTriangle_Cindergrave_Diraz, "DancingTriangle_CindergraveDiraz"},
};

// `effect` carries its own object particle: "인챈팅 글로우를", "댄싱 트라이앵글을".
const ZiduvLook& LookOfKit(DisguiseKitId kit, const char* effect) {
    // Several kits may give the same type, as Ziduv_Default and Ziduv_Dancer do, but each kit has
    // one row, so the first match settles it.
    for (const ZiduvLook& look : LOOKS)
        if (look.Kit == kit)
            return look;
    // A kit without a row is an error, not a fallback to the default look, so a new Ziduv kit
    // needs its row before it can use either effect.
    throw InvalidOperationException(
        Format("{0} 사용하는 플레이어 캐릭터의 변장 키트는 지두브여야 합니다. 현재 변장 키트: [{1}]", effect, kit));
}

// The rig is placed at the parent's origin and from then on inherits the parent's position, turn
// and scale. Callers set only what the body needs on top of that.
Engine::Rig& ChildRig(Node& parent, const std::string& path) {
    auto& rig = ResourcePool::Instance().InstantiateFromResource<Engine::Rig>(path);
    rig.GetNode().SetParent(&parent, Keep::Local);
    rig.GetNode().SetLocalPosition({});
    return rig;
}

// The last two arguments are the status effect's extra parameters, which are left at zero here.
// Who may be stunned, and for how long, is decided by the callers.
void Stun(Stage& stage, Character& character, float duration) {
    character.StatusEffects().AddOrUpdateStatusEffect(stage, character, StatusEffectType::Stun, duration,
                                                      GameTime::Now(), 0, 0);
}

// The puddles of ordinary monsters that the area covers with their whole radius go.
template <class Area>
void DispelPoisons(Stage& stage, const Area& area) {
    // The puddle's radius goes into the test with its centre, so a puddle that only overlaps the
    // edge of the area stays.
    stage.ForAllAliveAreaEffects([&area](IStageAreaEffect& effect) {
        if (auto* puddle = dynamic_cast<PoisonousAreaEffectObject*>(&effect))
            if (area.Contains(puddle->Position(), puddle->Radius()))
                puddle->TryDisappear();
        return true;
    });
}

}  // namespace

// The glow.

AreaEffectType EnchantingGlowNormalAreaEffectObject::TypeFor(DisguiseKitId kit) {
    // The kit is looked up while the object is being requested, so an unsuitable kit throws before
    // any object is taken.
    return LookOfKit(kit, "인챈팅 글로우를").Glow;
}

void EnchantingGlowNormalAreaEffectObject::AllocateSharedResources(AreaEffectType areaEffectType) {
    AllocateSharedResourcesForBase(areaEffectType);
    // The search runs from type to look and does not stop at the first match. For
    // EnchantingGlow_Default the Ziduv_Dancer row wins over the Ziduv_Default one, which changes
    // nothing because both name the same body.
    const ZiduvLook* look = nullptr;
    for (const ZiduvLook& entry : LOOKS)
        if (entry.Glow == areaEffectType)
            look = &entry;
    if (!look)
        throw InvalidOperationException(Format("AreaEffectType {0}이 인챈팅 글로우가 아닙니다.", areaEffectType));
    _body = &ChildRig(GetNode(), std::string("Stages/AreaEffects/EnchantingGlow/") + look->GlowBody);
    // This scale multiplies the node's scale of Distance by Width set in Initialize. A beam 12
    // long and 2 wide gives 12 / 12 = 1 and 2 * 0.5 = 1, so the body shows at its own size.
    _body->GetNode().SetLocalScale({BODY_WIDTH, BODY_HEIGHT});
    // Clip lengths are read once here because Initialize needs them to schedule the later
    // animations.
    _beginAnimationDuration = ClipLength(*_body, "Begin");
    _endAnimationDuration = ClipLength(*_body, "End");
}

// Resets everything one use leaves behind, since the same object serves many beams. The beam's
// place and direction are fixed here: later movement of the hero does not carry it along.
void EnchantingGlowNormalAreaEffectObject::Initialize(PlayerCharacter& owner, const EnchantingGlowBeam& beam) {
    _use = beam;
    _createdAt = GameTime::Now();
    InitializeAreaObject(owner.Alliance());
    _owner = owner;
    // The node sits at the middle of the beam, pulled back by BACK_BLAST_DISTANCE. With a Distance
    // of 10 the centre lies 3.5 ahead of the hero, so the beam reaches from 1.5 behind to 8.5
    // ahead.
    GetNode().SetPosition(owner.Pos() + beam.Direction * (beam.Distance * 0.5f - BACK_BLAST_DISTANCE));
    GetNode().SetRight(beam.Direction);
    GetNode().SetLocalScale({beam.Distance, beam.Width});
    // Zero lies in the past, so the first update starts both periods.
    _clearHittedCharactersAt = 0;
    _clearStunnedCharactersAt = 0;
    _playRepeatAnimationAt = _createdAt + _beginAnimationDuration;
    // Counted back from the end of the beam's life, so that "End" finishes as the beam does. With
    // a duration of 3 and an "End" of 0.5 seconds it starts at 2.5.
    _playEndAnimationAt = _createdAt + beam.AttackDuration - _endAnimationDuration;
    _isRepeating = false;
    _hittedCharacters.clear();
    _stunnedCharacters.clear();
    if (auto* renderer = _body->GetNode().FindComponent<Engine::RigRenderer>())
        renderer->SetSorting(renderer->Layer, static_cast<int>(_createdAt));
    _body->SetAnimation(0, "Begin", false);
}

bool EnchantingGlowNormalAreaEffectObject::IsAlive() const {
    return GameTime::Now() <= _createdAt + _use.AttackDuration;
}

void EnchantingGlowNormalAreaEffectObject::UpdateLogic(Stage& stage, float /*deltaTime*/) {
    const float now = GameTime::Now();
    if (now >= _playRepeatAnimationAt) {
        _body->SetAnimation(0, "Repeat", true);
        _isRepeating = true;
        // The largest float marks the switch as done, so the looping clip is not restarted every
        // frame.
        _playRepeatAnimationAt = std::numeric_limits<float>::max();
    }
    // Checked after the repeat switch, so when one long frame passes both moments "End" is the
    // clip that stays.
    if (now >= _playEndAnimationAt) {
        _body->SetAnimation(0, "End", false);
        _isRepeating = false;
        _playEndAnimationAt = std::numeric_limits<float>::max();
    }
    // The set is cleared for everyone at once, not per target. With a period of 0.6, an enemy who
    // walks in at 0.5 is hit then and again at about 0.6. The next clearing counts from this
    // frame, so frame overshoot adds to the period.
    if (now >= _clearHittedCharactersAt) {
        _hittedCharacters.clear();
        _clearHittedCharactersAt = now + _use.AttackPeriod;
    }
    if (now >= _clearStunnedCharactersAt) {
        _stunnedCharacters.clear();
        _clearStunnedCharactersAt = now + _use.StunPeriod;
    }
    // Without a living handle there is no side to fight for and no one to credit, so the beam only
    // plays out its animation.
    PlayerCharacter* owner = dynamic_cast<PlayerCharacter*>(_owner.Get());
    if (!owner)
        return;
    // The hit area is rebuilt from the same centre, size and direction as the drawn beam. The
    // angle is in degrees, and a Direction of (0, 1) gives 90.
    const SquareTargetArea beam(Position(), {_use.Distance, _use.Width},
                                std::atan2(_use.Direction.Y, _use.Direction.X) * Rad2Deg);
    _foundCharacters.clear();
    stage.FindAliveCharactersInArea(ToEnemyAlliance(owner->Alliance()), beam, _foundCharacters);
    for (Character* target : _foundCharacters) {
        if (_hittedCharacters.contains(target))
            continue;
        target->Hitted(stage, owner, _use.Damage, false, {}, target->Pos(), {});
        _hittedCharacters.insert(target);
        // Stunning sits inside the hit branch, so a target is stunned only on a frame that also
        // damages it. Its own set lets the stun period be longer than the attack period.
        if (_use.StunDuration > 0 && !target->IsBoss() && !_stunnedCharacters.contains(target)) {
            // An elite keeps 0.7 of the stun: 2 seconds become 1.4.
            Stun(stage, *target, _use.StunDuration * (target->IsElite() ? ELITE_STUN_RATE : 1));
            _stunnedCharacters.insert(target);
        }
    }
    // Items, puddles and seeds are not tracked by the hit set, so these calls are made every frame
    // and not once per attack period.
    BreakItemsInside(stage, beam, *owner, _use.Damage);
    if (_use.RemovePoisons)
        DispelPoisons(stage, beam);
    // Seeds are set off only while the looping clip plays, not during "Begin" or "End".
    if (_isRepeating)
        SetOffUnluckySeeds(stage, beam);
}

// The dancing triangle.

AreaEffectType DancingTriangleObject::TypeFor(DisguiseKitId kit) {
    return LookOfKit(kit, "댄싱 트라이앵글을").Triangle;
}

void DancingTriangleObject::AllocateSharedResources(AreaEffectType areaEffectType) {
    AllocateSharedResourcesForBase(areaEffectType);
    const ZiduvLook* look = nullptr;
    for (const ZiduvLook& entry : LOOKS)
        if (entry.Triangle == areaEffectType)
            look = &entry;
    if (!look)
        throw InvalidOperationException(Format("AreaEffectType {0}이 댄싱 트라이앵글이 아닙니다.", areaEffectType));
    _skeletonAnimation = &ChildRig(GetNode(), std::string("Stages/AreaEffects/DancingTriangles/") + look->TriangleBody);
    // The clips are looked up once by name and may be absent: Initialize counts a missing "appear"
    // or "stop" as lasting 0 seconds.
    _appearAnimation = _skeletonAnimation->FindAnimation("appear");
    _repeatAnimation = _skeletonAnimation->FindAnimation("idle");
    _endAnimation = _skeletonAnimation->FindAnimation("stop");
}

// Starts a fresh flight on a reused object. The heading is copied out of the flight because it
// changes at the view's edges, while speed, radius and periods stay as given.
void DancingTriangleObject::Initialize(PlayerCharacter& owner, const DancingTriangleFlight& flight) {
    InitializeAreaObject(owner.Alliance());
    _owner = owner;
    _createdAt = GameTime::Now();
    _use = flight;
    _movingDirection = flight.MovingDirection;
    Node& body = _skeletonAnimation->GetNode();
    // Only the body is turned, and only here, so the drawing keeps its launch angle after a
    // bounce. The Cindergrave look stays upright whatever the direction.
    body.SetLocalRotation(AreaEffectObjectType == T::DancingTriangle_Cindergrave_Diraz
                              ? 0
                              : SignedAngle(Vec2{1, 0}, flight.MovingDirection));
    // The body fits a radius of 2.5, so a Radius of 5 doubles it.
    body.SetLocalScale(flight.Radius / 2.5f);
    GetNode().SetPosition(flight.StartPosition);
    _clearHittedCharactersAt = _createdAt;
    _skeletonAnimation->SetAnimation(0, _appearAnimation, false);
    _skeletonAnimation->AddAnimation(0, _repeatAnimation, true);
    const float appear = _appearAnimation ? _appearAnimation->Duration : 0;
    const float stop = _endAnimation ? _endAnimation->Duration : 0;
    // A delay counts from the start of the entry before, so the second track waits on an empty one for "stop".
    _skeletonAnimation->SetEmptyAnimation(1, 0);
    _skeletonAnimation->AddAnimation(1, _endAnimation, false, flight.Duration - appear - stop);
    _hittedCharacters.clear();
    _exceptedCharacters.clear();
    _stunedCharacters.clear();
    if (auto* renderer = body.FindComponent<Engine::RigRenderer>())
        renderer->SetSorting(renderer->Layer, static_cast<int>(_createdAt) + 100);
}

bool DancingTriangleObject::IsAlive() const {
    return GameTime::Now() <= _createdAt + _use.Duration;
}

void DancingTriangleObject::UpdateLogic(Stage& stage, float deltaTime) {
    const float now = GameTime::Now();
    PlayerCharacter* owner = _owner.Get();
    // The triangle keeps flying after its hero is gone; the hero's own movement then counts as
    // zero in the bounce.
    const Vec2 moveDirection = owner ? owner->MoveDir : Vec2{};
    const Vec2 next = Position() + _movingDirection * _use.Speed * deltaTime;
    // The view is shrunk by the radius, so the rim of the circle and not its centre turns at the
    // edge.
    GetNode().SetPosition(KeepInView(HeroBodyView().Expanded(-_use.Radius), next, _movingDirection, moveDirection));
    if (now > _clearHittedCharactersAt) {
        _exceptedCharacters.clear();
        _clearHittedCharactersAt = now + _use.AttackPeriod;
    }
    if (now >= _clearStunedCharactersAt) {
        _stunedCharacters.clear();
        _clearStunedCharactersAt = now + _use.StunPeriod;
    }
    if (!owner)
        return;
    const CircularTargetArea circle(Position(), _use.Radius);
    // This set holds one frame's hits, while _exceptedCharacters gathers those of the whole attack
    // period. It must be emptied first, or earlier targets would be treated as hit again below.
    _hittedCharacters.clear();
    CombatSystem::HitOnTargetArea(stage, circle, *owner,
                                  {.Damage = _use.Damage,
                                   .KnockBack = CombatSystem::KnockBackType::Direction,
                                   .KnockBackPivot = _movingDirection,
                                   .KnockBackPower = 0,
                                   .HittedCharacterCollector = &_hittedCharacters,
                                   .ExceptedCharacters = &_exceptedCharacters});
    for (Character* target : _hittedCharacters) {
        // Targets join the excluded set after the hit call has returned, so that set does not
        // change while the call reads it.
        _exceptedCharacters.insert(target);
        // Elites take the full stun here, unlike in the glow; bosses take none.
        if (_use.StunDuration > 0 && !target->IsBoss() && !_stunedCharacters.contains(target)) {
            Stun(stage, *target, _use.StunDuration);
            _stunedCharacters.insert(target);
        }
    }
    if (_use.RemovePoisons)
        DispelPoisons(stage, circle);
    // The triangle has no looping phase to wait for, so it sets off seeds during its whole life.
    SetOffUnluckySeeds(stage, circle);
}

void DancingTriangleObject::PuttingBackToPool() {
    AreaEffectObjectBase::PuttingBackToPool();
    // Both tracks are emptied, the second because "stop" may still be queued there if the flight
    // was cut short.
    _skeletonAnimation->SetEmptyAnimation(0, 0);
    _skeletonAnimation->SetEmptyAnimation(1, 0);
    _owner = nullptr;
}

// Factories.

EnchantingGlowNormalAreaEffectObject& CreateEnchantingGlowNormalAreaEffectObject(Stage& stage, PlayerCharacter& owner,
                                                                                 const EnchantingGlowBeam& beam) {
    // Initialize runs before the stage receives the glow, so the stage does not update an object
    // holding the state of an earlier use.
    auto& glow = TakeAreaEffect<EnchantingGlowNormalAreaEffectObject>(
        stage, EnchantingGlowNormalAreaEffectObject::TypeFor(owner.DisguiseKitId()));
    glow.Initialize(owner, beam);
    stage.AddAreaEffect(glow);
    return glow;
}

DancingTriangleObject& CreateDancingTriangleObject(Stage& stage, PlayerCharacter& owner,
                                                   const DancingTriangleFlight& flight) {
    auto& triangle =
        TakeAreaEffect<DancingTriangleObject>(stage, DancingTriangleObject::TypeFor(owner.DisguiseKitId()));
    triangle.Initialize(owner, flight);
    stage.AddAreaEffect(triangle);
    return triangle;
}

}  // namespace Vexel
