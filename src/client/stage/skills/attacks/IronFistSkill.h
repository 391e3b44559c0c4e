// Doduz's basic attack: at the hero's attack cadence rocket fists fly at the target, one at the first levels and two
// side by side from the third. The hero's tuning may drag wind fields behind them, or make them explosive and thrown
// in several volleys a quarter second apart.
#pragma once

#include "client/stage/skills/FasterAttackSkill.h"

namespace Vexel {

// What a volley of the skill throws; a later volley keeps its own copy, so it may outlive the skill.
struct IronFistVolley {
    float AttackPowerRate = 0;
    int HitCount = 0;
    float Radius = 0;
    float MovingSpeed = 0;
    float Lifetime = 0;
    bool IsTranscendent = false;
    bool IsTwin = false;
    bool WithWindField = false;
    bool RemovePoisons = false;
    bool IsExplosive = false;
    float AdditionalExplosionDamagePercent = 0;
    float AdditionalExplosionRangePercent = 0;
    float DecreasingFistSizePercent = 0;
    std::string SkillSFXPath;
};

class IronFistSkill final : public FasterAttackSkill {
public:
    static constexpr float FINDING_RADIUS = 10;
    static constexpr float KNOCKBACK_POWER = 0.65f;
    static constexpr float ADDITIONAL_FIRE_DELAY = 0.25f;

    explicit IronFistSkill(const SkillInputs& inputs);
    void Update(PlayerCharacter& owner, Stage& stage, float now) override;
    const IronFistVolley& Volley() const { return _volley; }

    static bool TryFindTargetPosition(PlayerCharacter& owner, Stage& stage, Vec2& targetPos);
    static void FireIronFist(PlayerCharacter& owner, Stage& stage, Vec2 targetPos, const IronFistVolley& volley);

private:
    IronFistVolley _volley;
    int _explosiveIronFistCount;
    float _attackAt = 0;
};

}  // namespace Vexel
