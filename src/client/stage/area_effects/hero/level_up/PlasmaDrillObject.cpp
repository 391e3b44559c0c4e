/*
 * Flies a pooled drill and hits what it touches, with UpdateLogic doing both on each call.
 * NextPosition comes first, since it may change _movingDirection as well as the position, and the
 * rotation and the hit then use the result. A single set, _hittedCharactersInAttackPeriod, limits
 * repeated hits. The end of life is worked out from the creation time, so no flag has to be kept
 * in step.
 */
#include "client/stage/area_effects/hero/level_up/PlasmaDrillObject.h"

#include "client/foundation/SpriteAnimations.h"
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/HeroEffectLooks.h"
#include "client/stage/area_effects/hero/HeroViewBounce.h"
#include "client/stage/characters/TargetAreas.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

void PlasmaDrillObject::AllocateSharedResources() {
    AllocateSharedResourcesForBase(AreaEffectType::PlasmaDrill);
    _normalSkillImage = &AddHiddenClip(GetNode(), NORMAL_PATH);
    _transcendSkillImage = &AddHiddenClip(GetNode(), TRANSCENDENT_PATH);
}

void PlasmaDrillObject::Initialize(Character& owner, const PlasmaDrillLaunch& launch) {
    InitializeAreaObject(owner.Alliance());
    _owner = owner;
    _use = launch;
    // Normalized so that MovingSpeed alone sets the pace: (3, 4) becomes (0.6, 0.8).
    _movingDirection = launch.MovingDirection.Normalized();
    _createdAt = GameTime::Now();
    GetNode().SetPosition(owner.CenterPos());
    _normalSkillImage->GetNode().SetActive(!launch.IsTranscend);
    _transcendSkillImage->GetNode().SetActive(launch.IsTranscend);
    (launch.IsTranscend ? _transcendSkillImage : _normalSkillImage)->InitializeAndPlay();
    // A fresh use starts with a fresh attack period, so that nothing from the last flight holds back its first hits.
    _hittedCharactersInAttackPeriod.clear();
    _lastClearedHittedCharactersAt = _createdAt;
}

Vec2 PlasmaDrillObject::NextPosition(Stage& stage, Vec2 next) {
    const Rect view = HeroBodyView();
    const Character* owner = _owner.Get();
    const Vec2 moveDirection = owner ? owner->MoveDir : Vec2{};
    if (!_use.IsTranscend)
        return KeepInView(view, next, _movingDirection, moveDirection);
    _inView.clear();
    stage.FindAliveCharactersInArea(
        ToEnemyAlliance(Alliance()),
        SquareTargetArea(view.Center(), view.Width * TARGET_VIEW_SHARE, view.Height * TARGET_VIEW_SHARE, 0), _inView);
    // With no enemy to aim at, the transcendent drill moves just like the normal one.
    if (_inView.empty())
        return KeepInView(view, next, _movingDirection, moveDirection);
    // Picked on every update with an enemy in view, though it is used only at a wall; moving this
    // line changes how many random numbers the stage hands out.
    const Vec2 target = stage.GetRandom().Pick(_inView)->Pos();
    const std::optional<ViewWall> wall = FirstWallCrossed(view, next);
    if (!wall)
        return next;
    // A negative product means flying against the wall's normal, as (1, 0) does against (-1, 0).
    // From (10, 0) a target at (4, 8) then gives the direction (-0.6, 0.8).
    if (Dot(_movingDirection, wall->Normal) < 0)
        _movingDirection = (target - next).Normalized();
    else
        _movingDirection = TurnAtWall(_movingDirection, *wall, moveDirection, {.KeepAtBottom = 0.5f});
    return wall->Clamped;
}

void PlasmaDrillObject::UpdateLogic(Stage& stage, float deltaTime) {
    Node& node = GetNode();
    node.SetPosition(NextPosition(stage, node.Position() + _movingDirection * _use.MovingSpeed * deltaTime));
    // Its up axis along the flight.
    node.SetRotation((_movingDirection * _use.MovingSpeed).Angle() - 90);
    const float now = GameTime::Now();
    // One period serves all enemies, not each its own: with a period of 0.5, an enemy first hit at
    // 0.4 can be hit again at 0.5. Clearing before the hit lets this same update strike again.
    if (now >= _lastClearedHittedCharactersAt + _use.AttackPeriod) {
        _hittedCharactersInAttackPeriod.clear();
        _lastClearedHittedCharactersAt = now;
    }
    Character* owner = _owner.Get();
    if (!owner)
        return;
    // The same set collects the characters hit and exempts them, so staying in contact costs an
    // enemy one hit per period.
    CombatSystem::HitOnTargetArea(stage, CircularTargetArea(node.Position(), _use.ObjectRadius), *owner,
                                  {.Damage = _use.Damage,
                                   .KnockBack = CombatSystem::KnockBackType::Pivot,
                                   .KnockBackPivot = node.Position(),
                                   .KnockBackPower = _use.KnockBackPower,
                                   .HittedCharacterCollector = &_hittedCharactersInAttackPeriod,
                                   .ExceptedCharacters = &_hittedCharactersInAttackPeriod,
                                   .HitSoundPrefabPath = _use.HitSoundPrefabPath});
}

bool PlasmaDrillObject::IsAlive() const {
    return GameTime::Now() <= _createdAt + _use.LifeTime;
}

void PlasmaDrillObject::PuttingBackToPool() {
    AreaEffectObjectBase::PuttingBackToPool();
    _owner = nullptr;
    _hittedCharactersInAttackPeriod.clear();
}

PlasmaDrillObject& CreatePlasmaDrillObject(Stage& stage, Character& owner, const PlasmaDrillLaunch& launch) {
    auto& drill = TakeAreaEffect<PlasmaDrillObject>(stage, AreaEffectType::PlasmaDrill);
    drill.Initialize(owner, launch);
    stage.AddAreaEffect(drill);
    return drill;
}

}  // namespace Vexel
