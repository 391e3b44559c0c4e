// Ziduv's unlucky seed: it fades in, lies on the arena and blinks ever faster in its last seconds before it fades
// away. It does nothing by itself; the hero's glow and dancing triangle set it off, and then it bursts over the
// enemies round it, stunning them, and may leave burning ground.
#pragma once

#include <vector>

#include "client/stage/area_effects/AreaEffectObjectBase.h"
#include "client/stage/characters/Character.h"
#include "client/stage/characters/TargetAreas.h"
#include "engine/tween/Tween.h"

namespace Engine {
class SpriteRenderer;
}  // namespace Engine

namespace Vexel {

class PlayerCharacter;

struct UnluckySeedPlanting {
    Vec2 Position;
    float Duration = 0;
    float BodyRadius = 0;
    float ExplosionDamage = 0;
    float ExplosionRadius = 0;
    float AdditionalDamagePerMaxHp = 0;
    float StunDuration = 0;
    bool IsCreateBurningGround = false;
    float BurningGroundRadius = 0;
    float BurningGroundLifeTime = 0;
    float BurningGroundTickPeriod = 0;
    float BurningGroundTickDamage = 0;
};

class UnluckySeedAreaEffectObject final : public AreaEffectObjectBase {
public:
    static constexpr const char* BODY_PREFAB_PATH = "Stages/AreaEffects/ZiduvUnluckySeed/UnluckySeed";
    static constexpr const char* EXPLOSION_PREFAB_PATH = "Stages/AreaEffects/ZiduvUnluckySeed/UnluckySeedExplosion";
    static constexpr const char* EXPLOSION_WEAK_PREFAB_PATH =
        "Stages/AreaEffects/ZiduvUnluckySeed/UnluckySeedExplosion_Weak";
    static constexpr float FADE_IN_DURATION = 0.3f;
    static constexpr float FADE_OUT_DURATION = 0.3f;
    static constexpr float BLINK_LEAD_TIME = 3;
    static constexpr float BLINK_HALF_DURATION = 0.2f;
    static constexpr float BLINK_MIN_ALPHA_RATIO = 0.25f;
    static constexpr float BLINK_MAX_TIME_SCALE = 2.5f;

    void AllocateSharedResources();
    void Initialize(PlayerCharacter& owner, const UnluckySeedPlanting& seed);

    bool IsAlive() const override { return !_isExploded && !_isFadeOutFinished; }
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

    // Sets it off, unless it is still fading in or has gone off already.
    void Explode(Stage& stage);
    Vec2 Center() const { return Position(); }
    float Radius() const { return _use.BodyRadius; }
    bool IsBlinking() const { return _blinkTween.IsActive(); }

private:
    void StopBlinking();
    void SetBodyAlpha(float alpha);
    void CheckAndStartBlinking();

    Handle<PlayerCharacter> _owner;
    UnluckySeedPlanting _use;
    float _createdAt = 0;
    bool _isExploded = false;
    float _maxAlpha = 1;
    bool _isFadingOut = false;
    bool _isFadeOutFinished = false;
    float _fadeOutEndAt = 0;
    Engine::Tween _blinkTween;
    Engine::Tween _speedUpTween;
    Engine::SpriteRenderer* _bodyRenderer = nullptr;
    std::vector<Character*> _targets;
};

UnluckySeedAreaEffectObject& CreateUnluckySeedAreaEffectObject(Stage& stage, PlayerCharacter& owner,
                                                               const UnluckySeedPlanting& seed);

// Sets off every seed whose body the area covers.
void SetOffUnluckySeeds(Stage& stage, const SquareTargetArea& area);
void SetOffUnluckySeeds(Stage& stage, const CircularTargetArea& area);

}  // namespace Vexel
