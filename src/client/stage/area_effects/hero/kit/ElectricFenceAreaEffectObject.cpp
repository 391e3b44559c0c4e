/*
 * Runs a pooled fence whose stages are all timed from one creation moment: pillars appear, lines
 * link and hurt, lines vanish, pillars play their closing clip. UpdateLogic links the pillars once
 * the appearing clip is over, taking the line ends from their bones. Linking also fills the target
 * areas that the periodic hits read, so it comes before the first hit.
 */
#include "client/stage/area_effects/hero/kit/ElectricFenceAreaEffectObject.h"

#include <algorithm>
#include <cmath>

#include "base/Math.h"
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/HeroEffectLooks.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"
#include "engine/animation/Rig.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

void ElectricFenceAreaEffectObject::AllocateSharedResources() {
    AllocateSharedResourcesForBase(AreaEffectType::ElectricFenceAreaEffectObject);
    for (int i = 0; i < PILLAR_AMOUNT; ++i) {
        _pillars[static_cast<std::size_t>(i)] = &AddLook(GetNode(), PILLAR_TEMPLATE_PATH).GetComponent<Engine::Rig>();
        Node& line = AddLook(GetNode(), LINE_TEMPLATE_PATH);
        line.SetActive(false);
        _lines[static_cast<std::size_t>(i)] = &line;
    }
    // All pillars share one template, so the first one's clip lengths stand for the others.
    _appearAnimationDuration = _pillars[0]->FindAnimation(PILLAR_APPEAR_ANIMATION_NAME)->Duration;
    _endAnimationDuration = _pillars[0]->FindAnimation(PILLAR_END_ANIMATION_NAME)->Duration;
}

Vec2 ElectricFenceAreaEffectObject::PillarPosition(int i) const {
    return _pillars[static_cast<std::size_t>(i)]->GetNode().Position();
}

void ElectricFenceAreaEffectObject::Initialize(Stage& stage, PlayerCharacter& owner, const ElectricFenceSetup& setup) {
    InitializeAreaObject(owner.Alliance());
    _owner = owner;
    _use = setup;
    GetNode().SetPosition(setup.CenterPosition);
    GetNode().SetLocalScale(1);
    // Follows the fence's own position and scale, because the sorting order is taken from each
    // pillar's resulting position.
    PlacePillar(stage);
    _hittedCharacters.clear();
    _createdAt = GameTime::Now();
    for (Engine::Rig* pillar : _pillars) {
        pillar->ClearTracks();
        pillar->SetToSetupPose();
        pillar->SetAnimation(0, PILLAR_APPEAR_ANIMATION_NAME, false);
        pillar->AddAnimation(0, PILLAR_ATTACK_ANIMATION_NAME, true);
        // The delay counts from the start of the looping clip, so the closing clip begins just as
        // UpdateLogic hides the lines.
        pillar->AddAnimation(0, PILLAR_END_ANIMATION_NAME, false, setup.LifeTime);
    }
    for (Node* line : _lines)
        line->SetActive(false);
    _connectAt = _nextHitAt = _createdAt + _appearAnimationDuration;
}

void ElectricFenceAreaEffectObject::PlacePillar(Stage& stage) {
    Random& random = stage.GetRandom();
    const float base = random.Range(0.0f, 360.0f);
    const float spread = std::clamp(_use.PillarCreateAngleSpreadRatio, 0.0f, 1.0f);
    for (int i = 0; i < PILLAR_AMOUNT; ++i) {
        const float r = random.Range(0.0f, spread);
        const float d = random.Range(_use.PillarMinCreateDistance, _use.PillarMaxCreateDistance);
        Node& pillar = _pillars[static_cast<std::size_t>(i)]->GetNode();
        // The ratio says how much of its 120 degree sector a pillar may use. With base 30 and
        // ratio 0.5, pillar 1 lands between 150 and 210 degrees; ratio 0 spaces the three
        // directions evenly.
        pillar.SetLocalPosition(Vec2::FromAngle(base + 120.0f * static_cast<float>(i) + 120 * r) * d);
        auto& renderer = pillar.GetComponent<Engine::Renderer>();
        // Lower pillars get a higher order: a Y of -2 gives 200, a Y of 3 gives -300.
        renderer.SetSorting(renderer.Layer, ToInt(-100 * pillar.Position().Y));
    }
}

void ElectricFenceAreaEffectObject::ConnectLineAndSetTargetArea() {
    for (int i = 0; i < PILLAR_AMOUNT; ++i) {
        const std::size_t here = static_cast<std::size_t>(i);
        const std::size_t next = static_cast<std::size_t>((i + 1) % PILLAR_AMOUNT);
        Engine::RigBone* start = _pillars[here]->FindBone(PILLAR_START_BONE_NAME);
        Engine::RigBone* nextStart = _pillars[next]->FindBone(PILLAR_START_BONE_NAME);
        const Vec2 p = start ? start->WorldPosition() : PillarPosition(i);
        const Vec2 q = nextStart ? nextStart->WorldPosition() : PillarPosition(static_cast<int>(next));
        const float length = Distance(p, q);
        const Vec2 u = length > 1e-5f ? (q - p) / length : Vec2{};
        // The angle is measured counterclockwise from straight up, the axis the target area's
        // length runs along. A link pointing right, u = (1, 0), gives -90 and so 270; the bone and
        // the drawn line extend along X, so they add 90 and get 360, right again.
        float angle = std::atan2(-u.X, u.Y) * Rad2Deg;
        if (angle < 0)
            angle += 360;
        if (start)
            start->Rotation = angle + 90;
        if (Engine::RigBone* end = _pillars[here]->FindBone(PILLAR_END_BONE_NAME))
            end->LocalPosition = {length, 0};
        const float raise = LINE_RAISE * _pillars[here]->GetNode().LocalScale().Y;
        const Vec2 middle = (p + q) / 2 + Vec2{0, raise};
        _targetAreas[here] = SquareTargetArea(middle, LINE_THICKNESS, length, angle);
        Node& line = *_lines[here];
        line.SetActive(true);
        line.SetPosition(middle);
        line.SetRotation(angle + 90);
        line.SetLocalScale({length, 1});
    }
}

void ElectricFenceAreaEffectObject::UpdateLogic(Stage& stage, float /*deltaTime*/) {
    const float now = GameTime::Now();
    if (now > _connectAt) {
        _connectAt = std::numeric_limits<float>::max();
        ConnectLineAndSetTargetArea();
    }
    const float linesEndAt = _createdAt + _appearAnimationDuration + _use.LifeTime;
    if (now > _nextHitAt && now < linesEndAt) {
        // Adding to the due time rather than to now keeps the rhythm through late frames: with a
        // period of 0.5, a hit due at 10.5 but made at 10.53 is still followed by one due at 11.
        _nextHitAt += _use.DamagePeriod;
        HitOnTargetArea(stage);
    }
    if (now >= linesEndAt)
        for (Node* line : _lines)
            line->SetActive(false);
}

void ElectricFenceAreaEffectObject::HitOnTargetArea(Stage& stage) {
    PlayerCharacter* owner = _owner.Get();
    // Without its owner the fence deals no damage but still plays out its time.
    if (!owner)
        return;
    // Emptied each tick so that enemies can be hit again, then used as both collector and
    // exception list: an enemy where two lines meet is hit by the first and skipped by the second.
    _hittedCharacters.clear();
    for (const SquareTargetArea& line : _targetAreas)
        CombatSystem::HitOnTargetArea(stage, line, *owner,
                                      {.Damage = _use.TickDamage,
                                       .KnockBack = CombatSystem::KnockBackType::Pivot,
                                       .KnockBackPivot = owner->CenterPos(),
                                       .KnockBackPower = 0,
                                       .HittedCharacterCollector = &_hittedCharacters,
                                       .ExceptedCharacters = &_hittedCharacters});
    // A boss takes a second, separate hit: tick damage 10 with coefficient 0.5 makes 10 and then
    // 5.
    for (Character* hit : _hittedCharacters)
        if (hit->IsBoss())
            hit->Hitted(stage, owner, _use.TickDamage * _use.AdditionalDamageCoefficientForBoss, false, {}, hit->Pos(),
                        "");
}

bool ElectricFenceAreaEffectObject::IsAlive() const {
    // With 0.5 seconds of appearing, a lifetime of 5 and 0.7 of closing, the lines go at 5.5 and
    // the fence at 6.2.
    return GameTime::Now() <= _createdAt + _appearAnimationDuration + _use.LifeTime + _endAnimationDuration;
}

ElectricFenceAreaEffectObject& CreateElectricFenceAreaEffectObject(Stage& stage, PlayerCharacter& owner,
                                                                   const ElectricFenceSetup& setup) {
    auto& fence = TakeAreaEffect<ElectricFenceAreaEffectObject>(stage, AreaEffectType::ElectricFenceAreaEffectObject);
    fence.Initialize(stage, owner, setup);
    stage.AddAreaEffect(fence);
    return fence;
}

}  // namespace Vexel
