// A transcendent yo-yo: it flies a loop out from the hero and back into it along a curve that bows to one side,
// swelling from nothing at the start and shrinking at the end, and hits everything it passes, each at most once per
// attack period. With an upgrade it also clears the enemies' removable shots.
#pragma once

#include <string>
#include <vector>

#include "client/stage/area_effects/AreaEffectObjectBase.h"
#include "client/stage/characters/Character.h"
#include "client/stage/characters/CombatSystem.h"
#include "shared/types/DisguiseTypes.h"

namespace Vexel {

struct CircularTargetArea;
class IStageProjectile;
class PlayerCharacter;

struct BattleYoYoLoop {
    float Damage = 0;
    float AttackRadius = 0;
    float KnockBackPower = 0;
    Vec2 FirePosition;
    Vec2 FireDirection{1, 0};
    float Duration = 0;
    float AttackPeriod = 0.25f;
    bool IsClockwise = true;
    float ForwardAttackRange = 0;
    float SideAttackRange = 0;
    std::string HitSoundPrefabPath;
    bool IsRemoveMinorHazardProjectile = false;
};

class BattleYoYoTranscendentObject final : public AreaEffectObjectBase {
public:
    static constexpr float FORWARD_BEZIER_RATE = 1.33f;
    static constexpr float SIDE_BEZIER_RATE = 3.7f;
    static constexpr float YOYO_EXPEND_DURATION_RATE = 0.2f;

    void AllocateSharedResources(AreaEffectType areaEffectType);
    void Initialize(PlayerCharacter& owner, const BattleYoYoLoop& loop);

    bool IsAlive() const override;
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

    Vec2 CalculatePosition() const;
    float CalculateScaleRatio() const;
    static AreaEffectType TypeFor(Shared::DisguiseKitId kit);
    static Vec2 CubicBezier(Vec2 startPosition, Vec2 startBezierHandle, Vec2 endBezierHandle, Vec2 endPosition,
                            float t);

private:
    float Progress() const;
    void RemoveCollidingProjectile(Stage& stage, const CircularTargetArea& targetArea);

    Handle<PlayerCharacter> _owner;
    BattleYoYoLoop _use;
    float _createdAt = 0;
    Vec2 _fireBezierHandlePosition;
    Vec2 _returnBezierHandlePositionFromOwner;
    Vec2 _lastOwnerCenter;
    float _clearHittedCharactersAt = 0;
    CombatSystem::CharacterSet _hittedCharacters;
    std::vector<IStageProjectile*> _projectilesToRemove;
};

BattleYoYoTranscendentObject& CreateBattleYoYoTranscendentObject(Stage& stage, PlayerCharacter& owner,
                                                                 const BattleYoYoLoop& loop);

}  // namespace Vexel
