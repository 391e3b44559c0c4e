// Dice's attack: while active a die floats over the hero. At the hero's attack cadence, whenever something is in
// range, the die is rolled, and a moment later the hero throws a volley of chips that grows with the face. At the
// transcendent level a seventh face, the jackpot, throws five times the largest volley. Conditional effects add a
// pair of dice, a single-target volley, bonus chips, guaranteed jackpots and more.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <optional>

#include "base/Random.h"
#include "client/stage/characters/Character.h"
#include "client/stage/characters/Stats.h"
#include "client/stage/skills/SkillBase.h"
#include "shared/types/DisguiseTypes.h"

namespace Engine {
class Rig;
}

namespace Vexel {

class SpaceCoinSkill final : public SkillBase {
public:
    static constexpr int JACKPOT_FIRE_RATIO = 5;
    static constexpr int JACKPOT_FACE = 7;
    static constexpr float PROJECTILE_MOVE_SPEED = 32;
    static constexpr float PROJECTILE_ALIVE_DISTANCE = 20;
    static constexpr float COLLIDING_RADIUS = 0.45f;
    static constexpr float THROW_DICE_PERIOD = 1;
    static constexpr float KNOCKBACK_POWER = 0.1f;
    static constexpr float CHIP_DELAY = 0.2f;
    static constexpr const char* DICE_ROLL_SFX_PATH = "Sounds/SoundEffects/PCs/11-SpaceCoin_normal_dice_roll_SFX";
    static constexpr const char* DICE_CHIP_SFX_PATH = "Sounds/SoundEffects/PCs/11-SpaceCoin_normal_dice_stop_SFX";
    static constexpr const char* DICE_JACKPOT_SFX_PATH = "Sounds/SoundEffects/PCs/12-SpaceCoin_ultimate_SFX";

    // What a kit gives the skill: the die, how high it floats, and the six chips by face.
    struct KitLook {
        std::string Die;
        float Height = 0;
        std::array<std::string, 6> Chips;
    };

    explicit SpaceCoinSkill(const SkillInputs& inputs);
    void Activate(PlayerCharacter& owner, Stage& stage, float now) override;
    void Update(PlayerCharacter& owner, Stage& stage, float now) override;
    void Deactivate(PlayerCharacter& owner, Stage& stage, float now) override;
    void OnPlayerCharacterDead(PlayerCharacter& owner, Stage& stage, float now) override;
    void OnPlayerCharacterResurrected(PlayerCharacter& owner, Stage& stage, float now) override;

    // Throws for a kit that is not Dice's.
    static KitLook LookFor(Shared::DisguiseKitId kit, bool weakEffects = false);
    // 1 to 6, with the chances 50, 10, 8, 8, 9 and 15 %.
    static int GetRandomNumberFromDice(Random& random);
    // The chips of one roll: faces 1 to 6 of the single die or of the pair, or the jackpot.
    static int ChipsFor(int minValue, int maxValue, bool isDoubleDice, int face, int firstFace, int secondFace);

    int FireAmount() const { return _fireAmount; }
    int RandomIndex() const { return _randomIndex; }
    bool HasDice() const { return _diceObject != nullptr; }

private:
    void ThrowDice(PlayerCharacter& owner, Stage& stage);
    void ThrowChips(Stage& stage, PlayerCharacter& owner);
    void AnimateRoll(bool jackpot);
    void TakeDice(PlayerCharacter& owner);
    void PutBackDice();
    void ShowIdleDice();
    static void Play(Engine::Rig* die, const char* clip);

    PlayerCharacterStatCalculators& _characterStats;
    CustomParameterManager& _customParameters;
    float _attackPowerRate;
    StatModifierRef _attackSpeedIncreaser;
    int _fireMinValue;
    int _fireMaxValue;
    float _attackRange;
    float _jackpotRatio;
    float _gradeEffect_Dice777_ActivePercent;
    float _gradeEffect_Dice777_Duration;
    float _gradeEffect_Dice777_AddChipAmount;
    float _increaseHitChancePercent;
    int _additionalJackpotFireCount;
    bool _isSingleTargetIntensiveAttackActivated;
    bool _isDoubleDice;
    bool _isGuaranteedJackpotOnSameDoubleDice;

    // Found at the roll, aimed at by the volley a moment later.
    std::vector<CharacterHandle> _targets;
    std::optional<Vec2> _targetItem;
    std::array<std::string, 6> _projectilePaths;
    std::string _diceObjectPath;
    float _diceThrowAt = 0;
    float _fireAt = 0;
    int _fireAmount = 0;
    int _randomIndex = 1;
    int _firstDoubleDiceRandomIndex = 1;
    int _secondDoubleDiceRandomIndex = 1;
    std::int64_t _throwActionCount = 0;
    bool _isPlayerDead = false;
    float _gradeEffectDice777ActiveAt = 0;
    float _addChipAmount = 0;
    Engine::Rig* _diceObject = nullptr;
    Engine::Rig* _firstDoubleDiceObject = nullptr;
    Engine::Rig* _secondDoubleDiceObject = nullptr;
};

}  // namespace Vexel
