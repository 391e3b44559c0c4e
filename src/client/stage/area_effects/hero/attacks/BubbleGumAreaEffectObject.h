// Gum's bubble gum: a zone where the thrown gum landed that hurts and slows the enemies in it on a fixed tick and
// bursts at the end of its life. A transcendent one bursts into six gum balls; an ordinary one may split into a ring
// of smaller gums. A burst may leave a sticky gum area behind.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "client/stage/area_effects/AreaEffectObjectBase.h"
#include "client/stage/characters/Character.h"
#include "client/stage/characters/CombatSystem.h"
#include "shared/types/DisguiseTypes.h"

namespace Engine {
class Rig;
}

namespace Vexel {

class PlayerCharacter;
class ProjectileObject;

struct BubbleGumUse {
    Vec2 SpawnPosition;
    float DotDamage = 0;
    float DotDamagePeriod = 1;
    float ExplosionDamage = 0;
    float SubProjectileDamage = 0;
    float AreaRadius = 1;
    float Lifetime = 1;
    float MoveSpeedChangeRatio = 1;
    float MoveSpeedChangeDuration = 0;
    int MiniGumAmount = 0;
    bool IsTranscendent = false;
    float PoppingProjectileRadius = 1;
    bool IsCreateStickyGumArea = false;
    float StickyGumAreaLifeTime = 0;
    float StickyGumAreaDamagePeriod = 1;
    float StickyGumAreaTickDamage = 0;
};

class BubbleGumAreaEffectObject final : public AreaEffectObjectBase {
public:
    static constexpr const char* SLOW_STATUS_EFFECT_KEY = "BubbleGumAreaEffectObject";
    static constexpr const char* NORMAL_CREATION_SFX_PATH = "Sounds/SoundEffects/PCs/BubbleGumNormalCreation_SFX";
    static constexpr const char* TRANSCENDENT_CREATION_SFX_PATH =
        "Sounds/SoundEffects/PCs/BubbleGumTranscendentCreation_SFX";
    static constexpr const char* BOOM_SFX_PATH = "Sounds/SoundEffects/PCs/BubbleGumBoom_SFX";
    static constexpr float BODY_SCALE = 0.145f;
    static constexpr int GUM_BALL_COUNT = 6;

    void AllocateSharedResources(AreaEffectType areaEffectType);
    void Initialize(Stage& stage, PlayerCharacter& owner, const BubbleGumUse& use);

    bool IsAlive() const override;
    void UpdateLogic(Stage& stage, float deltaTime) override;
    void PuttingBackToPool() override;

    float MoveSpeedChangeRatio() const { return _moveSpeedChangeRatio; }
    float MoveSpeedChangeRatioForElite() const { return _moveSpeedChangeRatioForElite; }

    // The look of the hero's kit; throws for a kit that is not Gum's.
    static AreaEffectType TypeFor(Shared::DisguiseKitId kit);

private:
    // The slow that the zone, its burst and its gum balls give, by value so that a gum ball still flying when its
    // zone has gone back to the pool slows with the values of its own burst.
    struct Slow {
        float Ratio = 1;
        float RatioForElite = 1;
        float Duration = 0;
        void Apply(Stage& stage, Character& character) const;
    };

    void Burst(Stage& stage);
    void FireGumBalls(Stage& stage, PlayerCharacter& owner);
    void SplitIntoMiniGums(Stage& stage, PlayerCharacter& owner);
    Slow CurrentSlow() const {
        return {_moveSpeedChangeRatio, _moveSpeedChangeRatioForElite, _use.MoveSpeedChangeDuration};
    }

    std::vector<std::string> _gumPoppingProjectilePaths;
    Handle<PlayerCharacter> _owner;
    BubbleGumUse _use;
    float _moveSpeedChangeRatio = 1;
    float _moveSpeedChangeRatioForElite = 1;
    float _nextDotDamageAt = 0;
    float _explosionAt = std::numeric_limits<float>::max();
    float _aliveUntil = 0;
    float _createAnimationDuration = 0;
    float _endAnimationDuration = 0;
    CombatSystem::CharacterSet _hittedCharacters;
    CombatSystem::CharacterSet _tickCollector;
    Engine::Rig* _bubbleGumSkeletonAnimation = nullptr;
    Engine::Rig* _poppingGumSkeletonAnimation = nullptr;
    AreaEffectType _areaEffectType = AreaEffectType::BubbleGum_Default;
    float _bodyArtAlpha = 1;
    float _transcendentBodyArtAlpha = 1;
    bool _isWeak = false;
};

BubbleGumAreaEffectObject& CreateBubbleGumAreaEffectObject(Stage& stage, PlayerCharacter& owner,
                                                           const BubbleGumUse& use);

}  // namespace Vexel
