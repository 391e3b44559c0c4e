// Zavod's basic attack: at the hero's attack cadence tentacles sweep in a fan towards the target, and with more than
// three sweeps behind the hero as well. The hero's tuning may add an HP-absorbing tentacle on a clock of its own,
// bursts of tentacles rising under nearby enemies, and ominous strikes on random enemies after each sweep.
#pragma once

#include <vector>

#include "client/stage/area_effects/hero/attacks/ZavodSweepAreaEffects.h"
#include "client/stage/skills/FasterAttackSkill.h"

namespace Vexel {

class ZavodSweepSkill final : public FasterAttackSkill {
public:
    static constexpr float OMINOUS_ATTACK_DETECTION_RANGE = 11;
    static constexpr float OMINOUS_ATTACK_DAMAGE_COEFFICIENT = 1.7f;
    static constexpr float OMINOUS_ATTACK_RADIUS = 1;
    static constexpr float GRADE_EFFECT_ATTACK_RANGE = 8;
    static constexpr float SPAWN_TENTACLE_RANGE = 5;
    static constexpr float SPAWN_TENTACLE_INTERVAL = 0.2f;
    static constexpr float SPAWN_TENTACLE_BURST_PAUSE = 4;

    explicit ZavodSweepSkill(const SkillInputs& inputs);
    void Update(PlayerCharacter& owner, Stage& stage, float now) override;

    float GetMaxAttackDistance(PlayerCharacter& owner) const;
    float GetDefaultAttackDamage(PlayerCharacter& owner) const;
    float GetDefaultAreaRatio(PlayerCharacter& owner, bool isTranscendent) const;
    const std::vector<SweepDirection>& AttackDirections() const { return _attackDirections; }

private:
    void UpdateBasicAttack(PlayerCharacter& owner, Stage& stage, float now);
    void UpdateGradeEffectAttack(PlayerCharacter& owner, Stage& stage, float now);
    void UpdateSpawnTentacle(PlayerCharacter& owner, Stage& stage, float now);
    void CreateOminousAttacks(PlayerCharacter& owner, Stage& stage, float damage, float knockBackPower);

    float _attackPowerRate;
    int _zavodSweepCount;
    float _knockBackPower;
    float _attackEffectiveRange;
    float _increaseZavodSweepAttackRangeRatio;
    float _increaseZavodSweepDamagePercent;
    float _decreaseZavodSweepSizePercent;
    float _gradeEffectAttackDamagePercent;
    float _gradeEffectAttackHPDrainPercent;
    float _gradeEffectAttackPeriod;
    int _spawnTentacleAmount;
    float _spawnTentacleDamagePercent;
    int _ominousAttackAmount;
    float _increaseOminousAttackRadiusRate;
    float _increaseOminousAttackDamageRate;

    float _lastAttackedAt = 0;
    std::vector<SweepDirection> _attackDirections;
    std::vector<Character*> _gradeEffectAttackTargets;
    float _gradeEffectAttackLastAttackedAt = 0;
    std::vector<Handle<Character>> _spawnTentacleHittedCharacters;
    int _spawnTentacleCurrentCount = 0;
    float _spawnTentacleAt = 0;
    std::vector<Character*> _detectedOminousAttackCharacters;
    std::vector<Vec2> _ominousAttackTargetPositions;
};

}  // namespace Vexel
