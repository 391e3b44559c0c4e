// The shock-bomb skill's bomb: thrown from the hero on a jump arc to its point, it lands, plays its landing clip and
// then for its duration hits every enemy in its radius once a hit period, pushing them out, until its closing clip.
// Nothing is hit while it flies or lands.
#pragma once

#include <limits>
#include <string>

#include "client/stage/area_effects/AreaEffectObjectBase.h"
#include "client/stage/characters/Character.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/objects/ObjectShadow.h"

namespace Engine {
class Rig;
struct RigClip;
class Renderer;
}  // namespace Engine

namespace Vexel {

struct ShockBombThrow {
    Vec2 ArrivalPosition;
    float ArrivalTime = 0;
    float Damage = 0;
    float Radius = 0;
    float KnockbackPower = 0;
    float Duration = 0;
    float HitPeriod = 0;
    bool IsTranscend = false;
    std::string HitSoundPrefabPath;
};

class ShockBombAreaEffectObject final : public AreaEffectObjectBase {
public:
    static constexpr Vec2 SHADOW_OFFSET{-0.0361f, -0.5f};
    static constexpr float SHADOW_MAX_SCALE = 1.2f;
    static constexpr float SHADOW_MIN_SCALE = 0.8f;
    static constexpr float JUMP_HEIGHT = 5;
    static constexpr const char* BODY_PATH = "Stages/AreaEffects/ShockBomb/ShockBomb";
    static constexpr const char* EFFECT_PATH = "Stages/AreaEffects/ShockBomb/ShockBomb_eff";
    static constexpr const char* SHADOW_PATH = CharacterShadowSpritePath;

    void AllocateSharedResources();
    void Initialize(Character& owner, const ShockBombThrow& bomb);

    bool IsAlive() const override;
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

private:
    void UpdateAttacked(Stage& stage, float now);
    const Engine::RigClip& Animation(const Engine::Rig& rig, const char* normal, const char* transcendent) const;

    Handle<Character> _owner;
    ShockBombThrow _use;
    float _createdAt = 0;
    float _lifeTime = 0;
    Node* _body = nullptr;
    Node* _shadow = nullptr;
    Node* _effect = nullptr;
    Engine::Rig* _bodySkeletonAnimation = nullptr;
    Engine::Rig* _effectSkeletonAnimation = nullptr;
    Engine::Renderer* _bodyRenderer = nullptr;
    Engine::Renderer* _effectRenderer = nullptr;
    float _arriveAt = std::numeric_limits<float>::max();
    float _hitAt = std::numeric_limits<float>::max();
    float _hitEndAt = std::numeric_limits<float>::max();
    float _tickDamageNextAt = 0;
    CombatSystem::CharacterSet _hittedCharacters;
};

ShockBombAreaEffectObject& CreateShockBomb(Stage& stage, Character& owner, const ShockBombThrow& bomb);

}  // namespace Vexel
