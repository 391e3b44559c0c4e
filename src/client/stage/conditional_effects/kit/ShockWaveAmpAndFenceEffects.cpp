// Kit weapons set down round the hero on a fixed period: Zavod's shock-wave amplifiers, whose damage follows his
// sweep, and Doduz's electric fences, whose damage follows his iron fist.
#include "client/stage/area_effects/hero/kit/ElectricFenceAreaEffectObject.h"
#include "client/stage/area_effects/hero/kit/ShockWaveAmpAreaEffects.h"
#include "client/stage/conditional_effects/ConditionalEffectRegistry.h"
#include "client/stage/conditional_effects/kit/KitWeaponEffects.h"
#include "client/stage/heroes/HeroAbilities.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

namespace {

using enum CustomParameterType;

// The unnamed namespace keeps this helper apart from those of the same name in other kit sources.
float Parameter(PlayerCharacter& owner, CustomParameterType key) {
    return owner.CustomParameters().GetParameterValue(key);
}

// (ampStunDuration)
class CreateShockWaveAmp final : public ConditionalEffectBase {
public:
    // This and the additional attack's coefficient are shares of the sweep's basic damage, not of
    // raw attack power.
    static constexpr float AMP_DAMAGE_COEFFICIENT = 1.8f;
    static constexpr float AMP_ADDITIONAL_ATTACK_DAMAGE_COEFFICIENT = 3.0f;
    static constexpr float AMP_TICK_PERIOD = 0.75f;
    static constexpr float AMP_RADIUS = 3;
    // Half a second longer than the create period, so a new set appears while the last one still
    // stands.
    static constexpr float AMP_LIFE_TIME = 6.5f;
    static constexpr float AMP_CREATE_PERIOD = 6;
    static constexpr float AMP_CREATE_MAX_DISTANCE = 11.5f;

    explicit CreateShockWaveAmp(const std::vector<float>& arguments) {
        ExpectConditionalEffectArguments("CreateShockWaveAmp", arguments, 1);
        _ampStunDuration = arguments[0];
    }
    // The test in Update is strict, so the first set comes on the first frame whose time is past
    // this moment.
    void Initialize(Stage&, PlayerCharacter&) override { _ampCreateAt = Engine::GameTime::Now(); }
    void Update(Stage& stage, PlayerCharacter& owner) override {
        // One set at most per Update. After a gap longer than a period the missed sets follow on
        // the next frames: at time 20 with a set due at 6, three Updates in a row each place one,
        // moving the due time to 12, 18 and 24.
        if (!(Engine::GameTime::Now() > _ampCreateAt))
            return;
        // From the last time, so that a long frame does not shift the schedule.
        _ampCreateAt += AMP_CREATE_PERIOD;
        // Worked out once for the whole set, and before the amount is known: a hero without the
        // sweep logs the error each period even when no amplifier is placed.
        const float basic = KitWeaponBasicDamage(
            owner, Shared::SkillId::ZavodSweep,
            "자보드의 기본 스킬 레벨이 0입니다. 해당 ConditionalEffect는 자보드에게만 적용 가능합니다.");
        // The count comes from the parameter alone, with its fraction dropped. At zero nothing is
        // placed, but the schedule runs on.
        const int amount = static_cast<int>(Parameter(owner, ShockWaveAmpAmount));
        // Every amplifier draws its own spot in the circle of 11.5 round the hero, so two of them
        // may overlap.
        for (int i = 0; i < amount; ++i)
            CreateShockWaveAmpAreaEffectObject(
                stage, owner,
                {.Position = owner.CenterPos() + stage.GetRandom().InsideUnitCircle() * AMP_CREATE_MAX_DISTANCE,
                 .Radius = AMP_RADIUS,
                 .TickDamage = basic * AMP_DAMAGE_COEFFICIENT,
                 .TickPeriod = AMP_TICK_PERIOD,
                 .StunDuration = _ampStunDuration,
                 .LifeTime = AMP_LIFE_TIME,
                 .AdditionalAttackAmount = static_cast<int>(Parameter(owner, ShockWaveAmpAdditionalAttackAmount)),
                 .AdditionalAttackDamage = basic * AMP_ADDITIONAL_ATTACK_DAMAGE_COEFFICIENT,
                 .IsShieldBreak = static_cast<int>(Parameter(owner, IsShockWaveAmpShieldBreak)) != 0});
    }

private:
    float _ampStunDuration = 0;
    float _ampCreateAt = 0;
};

// (): a ring of fence centres round the hero every ten seconds, one more for each fence tuning.
class CreateElectricFence final : public ConditionalEffectBase {
public:
    static constexpr float ELECTRIC_FENCE_CREATE_PERIOD = 10;
    static constexpr float ELECTRIC_FENCE_DAMAGE_COEFFICIENT = 0.8f;
    static constexpr float ELECTRIC_FENCE_TRANSCENDENT_DAMAGE_COEFFICIENT = 0.6f;
    static constexpr float ELECTRIC_FENCE_DAMAGE_PERIOD = 0.22f;
    // Shorter than the create period, so each ring is gone about two seconds before the next one
    // comes.
    static constexpr float ELECTRIC_FENCE_LIFE_TIME = 8;
    static constexpr float ELECTRIC_FENCE_CENTER_MAX_CREATE_DISTANCE = 11;
    static constexpr float ELECTRIC_FENCE_CENTER_MIN_CREATE_DISTANCE = 7;
    // Share of the step between two centres by which a centre may be turned onward. At 0.5,
    // neighbours stay at least half a step apart.
    static constexpr float ELECTRIC_FENCE_CENTER_CREATE_ANGLE_SPREAD_RATIO = 0.5f;
    static constexpr float ELECTRIC_FENCE_PILLAR_MAX_CREATE_DISTANCE = 6;
    static constexpr float ELECTRIC_FENCE_PILLAR_MIN_CREATE_DISTANCE = 5;
    static constexpr float ELECTRIC_FENCE_PILLAR_CREATE_ANGLE_SPREAD_RATIO = 0.8f;
    static constexpr int TRANSCENDED_SKILL_LEVEL = 6;

    explicit CreateElectricFence(const std::vector<float>& arguments) {
        ExpectConditionalEffectArguments("CreateElectricFence", arguments, 0);
    }
    void Initialize(Stage&, PlayerCharacter& owner) override {
        // The effect's own fence is put into the shared parameter, where tunings add theirs, so
        // Update needs to read only one count. Destroy must take back the same 1, or the extra
        // fence would outlast the effect.
        owner.CustomParameters().IncreaseParameterValue(ElectricFenceAmount, 1);
        _nextCreateAt = Engine::GameTime::Now();
    }
    void Update(Stage& stage, PlayerCharacter& owner) override {
        if (!(Engine::GameTime::Now() > _nextCreateAt))
            return;
        // Steps on from the planned time and not from now, so late frames do not add up to a
        // drift.
        _nextCreateAt += ELECTRIC_FENCE_CREATE_PERIOD;
        CreateElectricFenceRandomPosition(stage, owner);
    }
    void Destroy(Stage&, PlayerCharacter& owner) override {
        owner.CustomParameters().DecreaseParameterValue(ElectricFenceAmount, 1);
    }

private:
    void CreateElectricFenceRandomPosition(Stage& stage, PlayerCharacter& owner) {
        const int amount = static_cast<int>(Parameter(owner, ElectricFenceAmount));
        Random& random = stage.GetRandom();
        // Turns the whole ring at random, in degrees. It is drawn before the amount is checked, so
        // the stage's random sequence moves on by one even when no fence is placed; moving the
        // line would change later draws in that case.
        const float baseAngle = random.Range(0.0f, 360.0f);
        // Also keeps the division below from meeting zero.
        if (amount < 1)
            return;
        const float step = 360.0f / static_cast<float>(amount);
        // Damage and boss rate are read once, so all fences of a ring share them.
        const float tickDamage = GetTickDamage(owner);
        const float bossDamageRate = Parameter(owner, IncreaseElectricFenceBossDamageRate);
        for (int i = 0; i < amount; ++i) {
            const float jitter = random.Range(0.0f, ELECTRIC_FENCE_CENTER_CREATE_ANGLE_SPREAD_RATIO);
            const float distance =
                random.Range(ELECTRIC_FENCE_CENTER_MIN_CREATE_DISTANCE, ELECTRIC_FENCE_CENTER_MAX_CREATE_DISTANCE);
            // With three fences the step is 120. From a base angle of 30, the second centre lies
            // at 150 plus a jitter of up to half a step, so between 150 and 210.
            const float angle = baseAngle + step * static_cast<float>(i) + step * jitter;
            CreateElectricFenceAreaEffectObject(
                stage, owner,
                {.CenterPosition = owner.CenterPos() + Vec2::FromAngle(angle) * distance,
                 .PillarMinCreateDistance = ELECTRIC_FENCE_PILLAR_MIN_CREATE_DISTANCE,
                 .PillarMaxCreateDistance = ELECTRIC_FENCE_PILLAR_MAX_CREATE_DISTANCE,
                 .PillarCreateAngleSpreadRatio = ELECTRIC_FENCE_PILLAR_CREATE_ANGLE_SPREAD_RATIO,
                 .LifeTime = ELECTRIC_FENCE_LIFE_TIME,
                 .TickDamage = tickDamage,
                 .AdditionalDamageCoefficientForBoss = bossDamageRate,
                 .DamagePeriod = ELECTRIC_FENCE_DAMAGE_PERIOD});
        }
    }
    static float GetTickDamage(PlayerCharacter& owner) {
        // A hero without a skill set counts as level 0. That picks the 0.8 coefficient here, and
        // KitWeaponBasicDamage then logs the error and reckons with level 1.
        const int level = owner.Skills() ? owner.Skills()->GetSkillLevel(Shared::SkillId::IronFist) : 0;
        // From level 6 on the share is the smaller one, but it applies to the basic damage of that
        // higher level.
        const float coefficient = level < TRANSCENDED_SKILL_LEVEL ? ELECTRIC_FENCE_DAMAGE_COEFFICIENT
                                                                  : ELECTRIC_FENCE_TRANSCENDENT_DAMAGE_COEFFICIENT;
        const float basic = KitWeaponBasicDamage(
            owner, Shared::SkillId::IronFist,
            "도두즈의 기본 스킬 레벨이 0입니다. 해당 ConditionalEffect는 도두즈에게만 적용 가능합니다.");
        // At level 6, with a basic damage of 100 and a damage increase of 0.25, a tick deals 0.6 *
        // 100 * 1.25 = 75.
        return coefficient * basic * (1 + Parameter(owner, IncreaseElectricFenceDamageRate));
    }

    float _nextCreateAt = 0;
};

}  // namespace

// The only way in from outside, as both classes are local to this source.
void RegisterShockWaveAmpAndFenceEffects() {
    RegisterConditionalEffectClass<CreateShockWaveAmp>("CreateShockWaveAmp");
    RegisterConditionalEffectClass<CreateElectricFence>("CreateElectricFence");
}

}  // namespace Vexel
