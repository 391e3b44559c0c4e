// Vavodo's attack: at the hero's attack cadence a slime ball flies at the hero's target. Where it meets an enemy or
// a box it splashes, pops and splits into a fan of small slimes that run out, turn back and carry loot home; a kill
// by the ball itself may drop gold or a gem. Every so many throws, when a conditional effect asks for it, the hero
// throws a ring of six balls instead.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Handle.h"
#include "client/stage/characters/Stats.h"
#include "client/stage/skills/SkillBase.h"
#include "shared/types/DisguiseTypes.h"

namespace Vexel {

class ProjectileObject;

class StickySlimeSkill final : public SkillBase {
public:
    static constexpr float NORMAL_SLIME_FORWARD_MOVE_SPEED = 15;
    static constexpr float NORMAL_SLIME_BACKWARD_MOVE_SPEED = 12;
    static constexpr float NORMAL_SPLIT_OBJECT_RADIUS = 0.35f;
    static constexpr float NORMAL_SPLIT_OBJECT_SPEED = 12;
    static constexpr float NORMAL_SPLIT_OBJECT_ACCELERATION = 0.1f;
    static constexpr float NORMAL_SPLIT_OBJECT_ALIVE_DISTANCE = 12;
    static constexpr float NORMAL_SPLIT_OBJECT_KNOCKBACK_POWER = 0.15f;
    static constexpr float TRANSCENDENT_SLIME_FORWARD_MOVE_SPEED = 15;
    static constexpr float TRANSCENDENT_SLIME_BACKWARD_MOVE_SPEED = 12;
    static constexpr float TRANSCENDENT_SPLIT_OBJECT_RADIUS = 0.45f;
    static constexpr float TRANSCENDENT_SPLIT_OBJECT_SPEED = 12;
    static constexpr float TRANSCENDENT_SPLIT_OBJECT_ACCELERATION = 0.1f;
    static constexpr float TRANSCENDENT_SPLIT_OBJECT_ALIVE_DISTANCE = 12;
    static constexpr float TRANSCENDENT_SPLIT_OBJECT_KNOCKBACK_POWER = 0.3f;
    static constexpr float BASIC_FINDING_RADIUS = 10;
    static constexpr float BASIC_ITEM_ACQUIRE_ADDITIONAL_RANGE = 0.6f;
    static constexpr float DROP_GOLD_CHANCE = 0.9995f;
    static constexpr int MULTIPLE_CIRCLE_FIRE_AMOUNT = 6;

    // The three looks of one kit: the thrown ball, its splash and its pop.
    struct Looks {
        std::string Ball;
        std::string Splash;
        std::string Pop;
    };

    explicit StickySlimeSkill(const SkillInputs& inputs);
    void Activate(PlayerCharacter& owner, Stage& stage, float now) override;
    void Update(PlayerCharacter& owner, Stage& stage, float now) override;
    void Deactivate(PlayerCharacter& owner, Stage& stage, float now) override;

    // Throws for a kit that is not Vavodo's.
    static Looks LooksFor(Shared::DisguiseKitId kit, bool weakEffects = false);
    // The directions of the split slimes about the ball's, in degrees.
    static std::vector<float> SplitAngles(int slimeAmount, float sectorAngle);
    float GetThrowPeriod() const;
    float GetTotalDropChance(const Stage& stage) const;
    std::int64_t DropGoldAmount() const { return _dropGoldAmount; }

private:
    void FireProjectile(PlayerCharacter& owner, Stage& stage, Vec2 firePosition, Vec2 fireDirection);
    void FireCircleShape(PlayerCharacter& owner, Stage& stage, Vec2 firePosition);
    void Split(Stage& stage, Vec2 position, Vec2 direction);
    void SplitNow(Stage& stage, Vec2 position, Vec2 direction);
    bool OnHitCharacterHandler(Stage& stage, Character& target, Vec2 hitPosition, ProjectileObject& projectile);
    static std::int64_t RewardGoldOf(const Stage& stage);

    PlayerCharacterStatCalculators& _characterStats;
    CustomParameterManager& _customParameters;
    float _attackPowerRate;
    StatModifierRef _attackSpeedIncreaser;
    int _slimeAmount;
    float _slimeSectorAngle;
    float _slimeForwardMoveDistance;
    float _slimeRadius;
    float _dropChance;
    float _itemAcquireAdditionalRangeGrade;
    float _dropTranscendentAdditionalChance;
    float _dropChancePerEliminatedMonsters;
    float _maxDropChanceByEliminatedMonsters;
    float _returningSlimeStunDuration;
    int _multipleCircleFireStickySlimeStackCount;
    float _slowDuration;
    float _slowedMoveSpeedRate;

    Handle<PlayerCharacter> _owner;
    float _throwAt = 0;
    int _multipleCircleFireStickySlimeStack = 0;
    std::int64_t _dropGoldAmount = 10;
    float _totalFixedDropChance = 0;
    Looks _looks;
    // Ends with this object; what it left flying checks it first.
    Tracked _alive;
};

}  // namespace Vexel
