// Grades built around the hero's shield and the hit points it has lost: a wave that throws enemies back when the
// shield breaks, bonuses that grow with every step of hit points lost, and an opening trade of hit points for a
// shield.
#include <cmath>

#include "base/Math.h"
#include "client/stage/characters/Shield.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/conditional_effects/ConditionalEffectRegistry.h"
#include "client/stage/conditional_effects/ConstantStatEffects.h"
#include "client/stage/conditional_effects/HeroEffectVisual.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

namespace {

using enum CustomParameterType;

// (): once per loss of the shield, every enemy within the wave is pushed out to its edge; the stun and the shield
// break come from the tuning grades.
class ShockWaveOnShieldDeactivated final : public ConditionalEffectBase {
public:
    static constexpr float PUSH_BACK_DURATION = 0.2f;
    // Serves both as the search radius and as the distance a pushed enemy is sent to, so the edge
    // of the wave and the end of the push stay the same.
    static constexpr float PUSH_BACK_DISTANCE = 10;
    static constexpr const char* EFFECT_PATH = "Stages/GradeEffects/ShockwaveEffect";

    explicit ShockWaveOnShieldDeactivated(const std::vector<float>& arguments) {
        ExpectConditionalEffectArguments("ShockWaveOnShieldDeactivated", arguments, 0);
    }
    void Initialize(Stage& stage, PlayerCharacter& owner) override {
        _shockwaveEffect.Take(owner);
        _shockwaveEffect.SetAlpha(stage.EffectAlpha());
    }
    void Update(Stage& stage, PlayerCharacter& owner) override {
        // Needs a shield seen on the previous update and missing on this one. A hero that enters
        // without a shield sets nothing off, because the flag starts false, and a shield that
        // stays down bursts only once.
        if (_isReady && !owner.IsShieldActive())
            Burst(stage, owner);
        // Stored after the check, which has to compare this update with the previous one. Gaining
        // a shield again arms the next wave.
        _isReady = owner.IsShieldActive();
    }
    void Destroy(Stage&, PlayerCharacter&) override { _shockwaveEffect.PutBack(); }

private:
    void Burst(Stage& stage, PlayerCharacter& owner) {
        _targetCharacters.clear();
        stage.FindCharactersInArea(ToEnemyAlliance(owner.Alliance()),
                                   CircularTargetArea(owner.Pos(), PUSH_BACK_DISTANCE), IsHittable, _targetCharacters);
        const float now = Engine::GameTime::Now();
        for (Character* target : _targetCharacters) {
            // Bosses are spared the push and the stun but stay in the list, because the shield
            // break further down does reach them.
            if (target->IsBoss())
                continue;
            const Vec2 offset = target->Pos() - owner.Pos();
            const float angle = std::atan2(offset.Y, offset.X);
            // The nearer the enemy, the faster the push, so that all end at the same edge. From 4
            // units away it is (10 - 4) / 0.2 = 30, which covers the missing 6 units in 0.2
            // seconds; at the edge itself it is 0.
            const float speed = (PUSH_BACK_DISTANCE - Distance(owner.Pos(), target->Pos())) / PUSH_BACK_DURATION;
            target->StatusEffects().AddOrUpdateStatusEffect(stage, *target, StatusEffectType::PushedBack,
                                                            "ShockWavePushBack", PUSH_BACK_DURATION, now, angle, speed);
        }
        // Read at the moment of the burst, so the grade that writes this key may begin before or
        // after this effect. At zero no stun is added at all.
        const float stunDuration = owner.CustomParameters().GetParameterValue(ShockWaveStunDuration);
        if (stunDuration > 0)
            for (Character* target : _targetCharacters)
                if (!target->IsBoss())
                    target->StatusEffects().AddOrUpdateStatusEffect(stage, *target, StatusEffectType::Stun,
                                                                    "ShockWaveStun", stunDuration, now, 0, 0);
        // A switch held in a float: whatever is not zero turns it on. Unlike the two loops above,
        // this one takes bosses too, and passes over targets that have no shield object.
        if (owner.CustomParameters().GetParameterValue(ShockWaveRemoveShield) != 0)
            for (Character* target : _targetCharacters)
                if (Shield* shield = target->GetShield())
                    shield->ChangeShieldAmount(0);
        _shockwaveEffect.MoveTo(owner.CenterPos(), 0.9f);
        _shockwaveEffect.PlayOnceAndHide("shield_boom");
    }

    std::vector<Character*> _targetCharacters;
    bool _isReady = false;
    HeroEffectVisual _shockwaveEffect{EFFECT_PATH};
};

struct LostHpBonusRecord {
    const char* ClassName;
    // Pointer to a member of the hero's stat calculators, which lets one class raise a different
    // stat for each record.
    HeroStat Stat;
    // A fraction, while the effect's own arguments are percentages: 0.2 caps the bonus at 20
    // percent.
    float MaxIncreaseRate;
};

// Each effect keeps a reference to its record, so the table is a static local that is built on the
// first call and not changed afterwards.
const std::vector<LostHpBonusRecord>& LostHpBonusRecords() {
    static const std::vector<LostHpBonusRecord> records = {
        {"LoseHpAndIncreaseAttackSpeed", &PlayerCharacterStatCalculators::CharacterAttackSpeed, 1.0f},
        {"LoseHpAndIncreaseAttackPower", &PlayerCharacterStatCalculators::AttackPower, 0.2f},
    };
    return records;
}

// (unitHpLostPercent, unitIncreasePercent): a step of bonus for every whole unit of hit points lost, up to a cap;
// healing takes the steps back.
class LostHpBonus final : public ConditionalEffectBase {
public:
    // The modifier starts at 0, so adding it to the hero changes nothing until an update finds a
    // whole step lost.
    LostHpBonus(const LostHpBonusRecord& record, const std::vector<float>& arguments)
        : _record(record), _increaser{{record.Stat}, MakeModifier(0, StatModType::PercentAdd)} {
        ExpectConditionalEffectArguments(record.ClassName, arguments, 2);
        _unitHpLostRate = arguments[0] * 0.01f;
        _unitIncreaseRate = arguments[1] * 0.01f;
    }
    void Initialize(Stage&, PlayerCharacter& owner) override { _increaser.AddTo(owner); }
    void Update(Stage&, PlayerCharacter& owner) override {
        const float lost = (owner.MaxHP() - owner.CurrentHP()) / owner.MaxHP();
        // Only whole steps count. With arguments 10 and 5, a hero missing 35 percent has
        // floor(3.5) = 3 steps, a bonus of 0.15. Missing 55 percent gives 5 steps and 0.25, which
        // the attack power record cuts to 0.2.
        const float value = std::min(_unitIncreaseRate * std::floor(lost / _unitHpLostRate), _record.MaxIncreaseRate);
        // The same step gives exactly the same float, so the stat is touched only when a step is
        // gained or lost, not on every update.
        if (value != _increaser.Value())
            _increaser.ChangeValue(owner, value);
    }
    void Destroy(Stage&, PlayerCharacter& owner) override { _increaser.RemoveFrom(owner); }

private:
    const LostHpBonusRecord& _record;
    float _unitHpLostRate = 0;
    float _unitIncreaseRate = 0;
    HeroStatModifier _increaser;
};

// (skillId, hpLostPercent, int shieldAmount): the skill at the start and, on a fresh start, a share of hit points
// paid for a shield. A red glow grows on the hero as it weakens, and a mark shows once it is down by that share.
class LoseHpAndAcquireShieldOnStart final : public ConditionalEffectBase {
public:
    static constexpr const char* EFFECT_PATH = "Stages/GradeEffects/KetchupShortageEffect";
    static constexpr const char* ICON_PATH = "Stages/GradeEffects/KetchupShortageIcon";

    explicit LoseHpAndAcquireShieldOnStart(const std::vector<float>& arguments)
        : ConditionalEffectBase({InstantConditionType::OnSkillSetInitialized}) {
        ExpectConditionalEffectArguments("LoseHpAndAcquireShieldOnStart", arguments, 3);
        _skillId = static_cast<Shared::SkillId>(ToInt(arguments[0]));
        _hpLostRate = arguments[1] * 0.01f;
        _shieldAmount = ToInt(arguments[2]);
    }
    void Initialize(Stage&, PlayerCharacter& owner) override {
        // A shield that the hero already has is kept and reused; the grant at the start needs one
        // to exist.
        if (!owner.GetShield())
            owner.CreateShield();
        _effect.Take(owner);
        _effect.SetShown(true);
        _icon.Take(owner, {-1.2f, -0.3f}, 0.07f, true);
    }
    void OnSkillSetInitialized(Stage& stage, PlayerCharacter& owner) override {
        owner.AcquireOrUpgradeSkill(_skillId, stage);
        // Past the first second this is no fresh start: the skill is still given, but the hero
        // does not pay again and gets no second shield amount.
        if (stage.StageRunningTime() > 1)
            return;
        // The price is a share of the maximum, not of what is left: at 30 percent and a maximum of
        // 200, the hero loses 60.
        owner.ForceAdjustCurrentHP(-_hpLostRate * owner.MaxHP());
        if (Shield* shield = owner.GetShield())
            shield->IncreaseShieldAmount(_shieldAmount);
    }
    void Update(Stage& stage, PlayerCharacter& owner) override {
        const float maxHp = owner.MaxHP();
        // Rises from 0 at 90 percent of hit points to 1 at 50 percent and is clamped outside that
        // span. At 70 percent it is (0.7 - 0.9) / (0.5 - 0.9) = 0.5, then scaled by the stage's
        // effect opacity.
        _effect.SetAlpha(stage.EffectAlpha() *
                         Clamp01((owner.CurrentHP() - 0.9f * maxHp) / (0.5f * maxHp - 0.9f * maxHp)));
        // Follows the current hit points, whatever took them: with a share of 30 percent the mark
        // shows at 70 percent or less and goes again on healing above it.
        _icon.SetShown(owner.CurrentHP() / maxHp <= 1 - _hpLostRate);
    }
    void Destroy(Stage&, PlayerCharacter& owner) override {
        if (owner.GetShield())
            owner.DestroyShield();
        _effect.PutBack();
        _icon.PutBack();
    }

private:
    Shared::SkillId _skillId{};
    float _hpLostRate = 0;
    int _shieldAmount = 0;
    HeroEffectVisual _effect{EFFECT_PATH};
    HeroEffectVisual _icon{ICON_PATH};
};

}  // namespace

void RegisterShieldAndLostHpEffects() {
    RegisterConditionalEffectClass<ShockWaveOnShieldDeactivated>("ShockWaveOnShieldDeactivated");
    RegisterConditionalEffectRecords<LostHpBonus>(LostHpBonusRecords());
    RegisterConditionalEffectClass<LoseHpAndAcquireShieldOnStart>("LoseHpAndAcquireShieldOnStart");
}

}  // namespace Vexel
