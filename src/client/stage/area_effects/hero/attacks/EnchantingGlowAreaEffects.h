// Ziduv's light: the glow, a fixed beam laid along the fire direction from just behind the hero, which for its attack
// duration damages every enemy inside once per attack period, stuns the ordinary ones once per stun period and breaks
// what breakable items it covers; and the dancing triangle, a circle that flies straight, bounces off the edges of
// the view and hits and stuns in the same way. Both may dispel the poison puddles of ordinary monsters.
#pragma once

#include <limits>
#include <vector>

#include "client/stage/area_effects/AreaEffectObjectBase.h"
#include "client/stage/characters/Character.h"
#include "client/stage/characters/CombatSystem.h"
#include "shared/types/DisguiseTypes.h"

namespace Engine {
class Rig;
struct RigClip;
}  // namespace Engine

namespace Vexel {

class PlayerCharacter;

struct EnchantingGlowBeam {
    Vec2 Direction;
    float Width = 0;
    float Distance = 0;
    float Damage = 0;
    float AttackPeriod = 0.6f;
    float AttackDuration = 0;
    float StunPeriod = 0.6f;
    // 0 or less: nobody is stunned.
    float StunDuration = 0;
    bool RemovePoisons = false;
};

class EnchantingGlowNormalAreaEffectObject final : public AreaEffectObjectBase {
public:
    static constexpr float BACK_BLAST_DISTANCE = 1.5f;
    static constexpr float BODY_WIDTH = 1.0f / 12;
    static constexpr float BODY_HEIGHT = 0.5f;
    static constexpr float ELITE_STUN_RATE = 0.7f;

    void AllocateSharedResources(AreaEffectType areaEffectType);
    void Initialize(PlayerCharacter& owner, const EnchantingGlowBeam& beam);
    bool IsAlive() const override;
    void UpdateLogic(Stage& stage, float deltaTime) override;

    static AreaEffectType TypeFor(Shared::DisguiseKitId kit);

private:
    Engine::Rig* _body = nullptr;
    float _beginAnimationDuration = 0;
    float _endAnimationDuration = 0;
    CombatSystem::CharacterSet _hittedCharacters;
    CombatSystem::CharacterSet _stunnedCharacters;
    std::vector<Character*> _foundCharacters;
    Handle<Character> _owner;
    float _createdAt = 0;
    EnchantingGlowBeam _use;
    float _clearHittedCharactersAt = 0;
    float _clearStunnedCharactersAt = 0;
    float _playRepeatAnimationAt = std::numeric_limits<float>::max();
    float _playEndAnimationAt = std::numeric_limits<float>::max();
    bool _isRepeating = false;
};

struct DancingTriangleFlight {
    Vec2 StartPosition;
    Vec2 MovingDirection;
    float Damage = 0;
    float Speed = 0;
    float Radius = 0;
    float Duration = 0;
    float AttackPeriod = 0.25f;
    float StunDuration = 0;
    float StunPeriod = 0.6f;
    bool RemovePoisons = false;
};

class DancingTriangleObject final : public AreaEffectObjectBase {
public:
    void AllocateSharedResources(AreaEffectType areaEffectType);
    void Initialize(PlayerCharacter& owner, const DancingTriangleFlight& flight);
    bool IsAlive() const override;
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;
    Vec2 MovingDirection() const { return _movingDirection; }

    static AreaEffectType TypeFor(Shared::DisguiseKitId kit);

private:
    Handle<PlayerCharacter> _owner;
    float _createdAt = 0;
    Vec2 _movingDirection;
    DancingTriangleFlight _use;
    Engine::Rig* _skeletonAnimation = nullptr;
    const Engine::RigClip* _appearAnimation = nullptr;
    const Engine::RigClip* _repeatAnimation = nullptr;
    const Engine::RigClip* _endAnimation = nullptr;
    CombatSystem::CharacterSet _hittedCharacters;
    CombatSystem::CharacterSet _exceptedCharacters;
    CombatSystem::CharacterSet _stunedCharacters;
    float _clearHittedCharactersAt = 0;
    float _clearStunedCharactersAt = 0;
};

EnchantingGlowNormalAreaEffectObject& CreateEnchantingGlowNormalAreaEffectObject(Stage& stage, PlayerCharacter& owner,
                                                                                 const EnchantingGlowBeam& beam);
DancingTriangleObject& CreateDancingTriangleObject(Stage& stage, PlayerCharacter& owner,
                                                   const DancingTriangleFlight& flight);

}  // namespace Vexel
