/*
 * Runs the timed stone circles: a shared zone keeps the clock, its body plays one tween sequence,
 * and each kind supplies the work done while the zone is active. Allocation binds a body to its
 * template once; each later use positions and scales the zone, then restarts the body. Zone and
 * body compute their times separately from the same arrival time, duration and turn time, so a
 * change to one timeline must be made in the other. The create functions take a zone from the
 * pool, initialise it and only then hand it to the stage.
 */
#include "client/stage/area_effects/hero/kit/StoneCircleZones.h"

#include <algorithm>

#include "base/Errors.h"
#include "base/Format.h"
#include "base/Math.h"
#include "client/foundation/ResourcePool.h"
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/HeroAreaEffectFamilies.h"
#include "client/stage/area_effects/hero/HeroEffectHits.h"
#include "client/stage/characters/Character.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/runtime/Stage.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameTime.h"
#include "engine/tween/Tweens.h"

namespace Vexel {

namespace Tweens = Engine::Tweens;
using Engine::Ease;
using Engine::SpriteRenderer;
using Engine::Tween;

namespace {

// Throws when the template lacks a named part. Binding happens at allocation, so a bad template
// fails there and not in the middle of an animation.
SpriteRenderer& Part(Node& root, const std::string& name) {
    Node* child = root.FindChild(name);
    if (!child)
        throw InvalidOperationException(Format("The stone circle has no {0}.", name));
    return child->GetComponent<SpriteRenderer>();
}

}  // namespace

void StoneCircleBody::Bind(const StoneCircleLook& look) {
    _look = look;
    _area = &Part(GetNode(), "Area");
    _stones.clear();
    // Part names count from 1: a look with three stones needs Shadow1 to Shadow3, Stone1 to Stone3
    // and Light1 to Light3.
    for (int i = 1; i <= look.StoneCount; ++i) {
        Stone stone{.Shadow = &Part(GetNode(), Format("Shadow{0}", i)),
                    .Body = &Part(GetNode(), Format("Stone{0}", i)),
                    .Light = &Part(GetNode(), Format("Light{0}", i))};
        // Read once, while the stone still stands where the template put it. DropStone moves the
        // stone, so reading this again after a play would make the offsets add up.
        stone.Anchor = stone.Body->GetNode().LocalPosition();
        // As a child at the origin, the light follows the stone's fall and scaling without tweens
        // of its own.
        stone.Light->GetNode().SetParent(&stone.Body->GetNode(), Keep::Local);
        stone.Light->GetNode().SetLocalPosition({});
        _stones.push_back(stone);
    }
}

// The parts that light up and pulse: the ground circle and the lights. Stones and shadows are left
// out because DropStone brings them in and they then hold their opacity until TurnOff.
std::vector<SpriteRenderer*> StoneCircleBody::Lit() const {
    std::vector<SpriteRenderer*> lit{_area};
    for (const Stone& stone : _stones)
        lit.push_back(stone.Light);
    return lit;
}

void StoneCircleBody::SetInitialState() {
    _area->SetColor({1, 1, 1, 0});
    for (const Stone& stone : _stones) {
        for (SpriteRenderer* sprite : {stone.Shadow, stone.Body, stone.Light})
            sprite->SetColor({1, 1, 1, 0});
        // Lower stones are drawn over higher ones.
        stone.Body->GetNode().SetLocalPosition(stone.Anchor);
        // A stone at world Y 1.5 gets order -150 and its light -149; one at Y -2 gets 200 and is
        // drawn in front. The zone must already be in place and scaled when this runs.
        const int order = ToInt(-100 * stone.Body->GetNode().Position().Y);
        stone.Body->SetSorting(stone.Body->Layer, order);
        stone.Light->SetSorting(stone.Light->Layer, order + 1);
    }
}

// Falls from 2 above the anchor to 0.3, rebounds to 0.4 and rests at 0.35. The start pose is set
// at once, when the sequence is built, which does not show because SetInitialState has made the
// stone transparent. With a duration of 0.2 the whole drop takes 0.3 seconds.
Tween StoneCircleBody::DropStone(const Stone& stone, float duration) const {
    Node& node = stone.Body->GetNode();
    const Vec2 anchor = stone.Anchor;
    const auto at = [anchor](float height) { return anchor + Vec2{0, height}; };
    node.SetLocalPosition(at(2));
    node.SetLocalScale(0.8f);
    return Tweens::Sequence(node)
        .Append(Tweens::LocalMove(node, at(0.3f), duration).SetEase(Ease::InExpo))
        .Join(Tweens::Scale(node, 1.02f, duration).SetEase(Ease::InExpo))
        .Join(Tweens::Fade(*stone.Shadow, _maxOpacity, duration))
        .Join(Tweens::Fade(*stone.Body, _maxOpacity, duration))
        .AppendInterval(0.02f)
        .Append(Tweens::LocalMove(node, at(0.4f), 0.04f).SetEase(Ease::InExpo))
        .Join(Tweens::Scale(node, 0.98f, 0.04f).SetEase(Ease::InExpo))
        .AppendInterval(0.02f)
        .Append(Tweens::LocalMove(node, at(0.35f), 0.02f).SetEase(Ease::InExpo))
        .Join(Tweens::Scale(node, 1, 0.02f).SetEase(Ease::InExpo));
}

Tween StoneCircleBody::TurnOn(float duration) const {
    Tween turnOn = Tweens::Sequence(GetNode());
    for (SpriteRenderer* sprite : Lit())
        turnOn.Join(Tweens::Fade(*sprite, _maxOpacity, duration));
    return turnOn;
}

Tween StoneCircleBody::Loop(float duration) {
    // A zone too short for one whole pulse holds its light instead; a pulse count of 0 must not be looped.
    _wholePulses = duration >= 1 ? ToInt(duration) : 0;
    // Initialize passes the zone's duration less the turn time, which can be negative: a zone of
    // 0.3 seconds gives -0.1 here, held at zero.
    if (_wholePulses == 0)
        return Tweens::Sequence(GetNode()).AppendInterval(std::max(duration, 0.0f));
    // Pulses are stretched to fill the time exactly. For 4.25 seconds there are 4 pulses of 1.0625
    // seconds, each 0.53125 down to half opacity and as long back up.
    const float half = duration / static_cast<float>(_wholePulses) / 2;
    Tween pulse = Tweens::Sequence(GetNode());
    for (SpriteRenderer* sprite : Lit())
        pulse.Join(Tweens::Fade(*sprite, _maxOpacity * 0.5f, half).SetEase(Ease::InOutSine));
    Tween back = Tweens::Sequence(GetNode());
    for (SpriteRenderer* sprite : Lit())
        back.Join(Tweens::Fade(*sprite, _maxOpacity, half).SetEase(Ease::InOutSine));
    return pulse.Append(back).SetLoops(_wholePulses);
}

Tween StoneCircleBody::TurnOff(float duration) const {
    Tween turnOff = Tweens::Sequence(GetNode()).Join(Tweens::Fade(*_area, 0, duration));
    for (const Stone& stone : _stones)
        for (SpriteRenderer* sprite : {stone.Shadow, stone.Body, stone.Light})
            turnOff.Join(Tweens::Fade(*sprite, 0, duration));
    return turnOff;
}

void StoneCircleBody::Initialize(float duration) {
    // A pooled body may still have the sequence of its last use, which would fight the new one
    // over the same colours and positions.
    Stop();
    // Under the weak-effects option the stones and lights never come brighter than this; the ground circle's first
    // faint glow is the same either way.
    _maxOpacity = Stage::IsCurrentPlayerEffectWeak() ? WeakHeroZoneAlpha : 1;
    SetInitialState();
    Tween sequence = Tweens::Sequence(GetNode()).Append(Tweens::Fade(*_area, 0.2f, _look.ArriveDuration));
    for (std::size_t i = 0; i < _stones.size(); ++i)
        sequence.Insert(_look.DropInterval * static_cast<float>(i), DropStone(_stones[i], 0.2f));
    // The lights follow the circle's arrival, not the last stone's settling, which runs on a little past it; so the
    // fade-out ends as the zone does.
    const float arrive = _look.ArriveDuration;
    // With an arrival of 0.6 and a duration of 5, the lights rise from 0.6 to 1.0, pulse until 5.6
    // and fade out by 6.0, which is also when the zone's _removeAt falls.
    sequence.Insert(arrive, TurnOn(TURN_DURATION))
        .Insert(arrive + TURN_DURATION, Loop(duration - TURN_DURATION))
        .Insert(arrive + std::max(duration, 0.0f), TurnOff(TURN_DURATION));
}

void StoneCircleBody::Stop() {
    Tweens::Kill(GetNode());
}

void StoneCircleZone::PuttingBackToPool() {
    AreaEffectObjectBase::PuttingBackToPool();
    _body->Stop();
}

// Must run once before Initialize, which uses both the look and the body set here.
void StoneCircleZone::AllocateZone(AreaEffectType type, const StoneCircleLook& look) {
    AllocateSharedResourcesForBase(type);
    _look = look;
    auto& body = ResourcePool::Instance().InstantiateFromResource<StoneCircleBody>(look.TemplatePath);
    body.GetNode().SetParent(&GetNode(), Keep::Local);
    body.Bind(look);
    _body = &body;
}

void StoneCircleZone::Initialize(Character& owner, Vec2 position, float radius, float duration) {
    InitializeAreaObject(owner.Alliance());
    _radius = radius;
    const float now = GameTime::Now();
    _activateAt = now + _look.ArriveDuration;
    _deactivateAt = _activateAt + duration;
    _removeAt = now + _look.ArriveDuration + duration + StoneCircleBody::TURN_DURATION;
    // Position and scale come before the body's start, since the body sorts its stones by their
    // world height.
    GetNode().SetPosition(position);
    GetNode().SetLocalScale(radius);
    _body->Initialize(duration);
}

bool StoneCircleZone::IsAlive() const {
    return GameTime::Now() < _removeAt;
}

// Both ends of the working window count. After it the zone stays alive for the turn time, doing
// nothing while the stones fade.
void StoneCircleZone::UpdateLogic(Stage& stage, float /*deltaTime*/) {
    const float now = GameTime::Now();
    if (_activateAt <= now && now <= _deactivateAt)
        Work(stage);
}

// Has no period of its own: it runs on every update in the window, so projectiles that enter late
// are looked for too.
void ProjectileRemovalAreaEffect::Work(Stage& stage) {
    RemoveRemovableProjectiles(stage, ToEnemyAlliance(Alliance()), CircularTargetArea(GetNode().Position(), _radius),
                               _projectiles);
}

// Hides the base's Initialize, which is not virtual, so it must be called on the totem's own type.
// Through the base, _attractAt would keep its value from the previous use.
void EnemyAttractingTotem::Initialize(Character& owner, Vec2 position, float radius, float duration) {
    StoneCircleZone::Initialize(owner, position, radius, duration);
    _attractAt = _activateAt;
}

void EnemyAttractingTotem::Work(Stage& stage) {
    const float now = GameTime::Now();
    if (now < _attractAt)
        return;
    // Counted from now, not from the time that was due, so a slow frame never leads to a burst of
    // catch-up pulls. A pull due at 1.00 but made at 1.03 puts the next at 1.18.
    _attractAt = now + ATTRACTION_PERIOD;
    _enemies.clear();
    const Vec2 centre = GetNode().Position();
    stage.FindAliveCharactersInArea(ToEnemyAlliance(Alliance()), CircularTargetArea(centre, _radius), _enemies);
    // The push points from the enemy to the centre: with the centre at (1, 0), an enemy at (3, 0)
    // is pushed along (-2, 0). Elites get half the force.
    for (Character* enemy : _enemies)
        if (!enemy->IsBoss())
            enemy->KnockBack(centre - enemy->Pos(),
                             Character::KnockBackForceConversionRate * (enemy->IsElite() ? 0.5f : 1.0f));
    _enemies.clear();
}

ProjectileRemovalAreaEffect& CreateProjectileRemovalAreaEffect(Stage& stage, Character& owner, Vec2 position,
                                                               float radius, float duration) {
    auto& zone = TakeAreaEffect<ProjectileRemovalAreaEffect>(stage, AreaEffectType::ProjectileRemovalAreaEffect);
    zone.Initialize(owner, position, radius, duration);
    stage.AddAreaEffect(zone);
    return zone;
}

EnemyAttractingTotem& CreateEnemyAttractingTotem(Stage& stage, Character& owner, Vec2 position, float radius,
                                                 float duration) {
    auto& totem = TakeAreaEffect<EnemyAttractingTotem>(stage, AreaEffectType::EnemyAttractingTotem);
    totem.Initialize(owner, position, radius, duration);
    stage.AddAreaEffect(totem);
    return totem;
}

}  // namespace Vexel
