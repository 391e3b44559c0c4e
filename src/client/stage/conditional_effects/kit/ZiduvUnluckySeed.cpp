// Ziduv's unlucky seeds: a handful scattered round the hero every seven seconds, for the glow and the triangle to
// set off. A point beyond the arena's edge is mirrored back inside rather than piled on the edge.
#include <algorithm>

#include "client/stage/area_effects/hero/kit/UnluckySeedAreaEffectObject.h"
#include "client/stage/conditional_effects/ConditionalEffectRegistry.h"
#include "client/stage/conditional_effects/kit/KitWeaponEffects.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

namespace {

using enum CustomParameterType;

constexpr const char* MISSING_ENCHANTING_GLOW =
    "지두브 기본 스킬 레벨이 0입니다. 해당 ConditionalEffect는 지두브에게만 적용 가능합니다.";

class ZiduvUnluckySeed final : public ConditionalEffectBase {
public:
    static constexpr float UNLUCKY_SEED_CREATE_DISTANCE = 11;
    static constexpr int UNLUCKY_SEED_DEFAULT_CREATE_AMOUNT = 3;
    static constexpr float UNLUCKY_SEED_CREATE_PERIOD = 7;
    static constexpr float UNLUCKY_SEED_EXPLODE_RADIUS = 3;
    static constexpr float UNLUCKY_SEED_DURATION = 12;
    static constexpr float UNLUCKY_SEED_EXPLODE_DAMAGE_COEFFICIENT = 10;
    static constexpr float UNLUCKY_SEED_BODY_RADIUS = 0.65f;
    static constexpr float UNLUCKY_SEED_BURNING_GROUND_LIFE_TIME = 3;
    static constexpr float UNLUCKY_SEED_BURNING_GROUND_RADIUS = 2.5f;
    static constexpr float UNLUCKY_SEED_BURNING_GROUND_TICK_PERIOD = 0.5f;
    static constexpr float UNLUCKY_SEED_BURNING_GROUND_TICK_DAMAGE_COEFFICIENT = 0.2f;

    explicit ZiduvUnluckySeed(const std::vector<float>& arguments) {
        ExpectConditionalEffectArguments("ZiduvUnluckySeed", arguments, 0);
    }
    void Initialize(Stage&, PlayerCharacter&) override { _createAt = Engine::GameTime::Now(); }
    void Update(Stage& stage, PlayerCharacter& owner) override {
        const float now = Engine::GameTime::Now();
        if (now < _createAt)
            return;
        _createAt = now + UNLUCKY_SEED_CREATE_PERIOD;
        const CustomParameterManager& parameters = owner.CustomParameters();
        const int amount = UNLUCKY_SEED_DEFAULT_CREATE_AMOUNT +
                           static_cast<int>(parameters.GetParameterValue(ZiduvIncreaseUnluckySeedAmount));
        const float explosionDamage = GetDamage(owner);
        const Rect bounds = stage.FenceRect() ? *stage.FenceRect() : stage.WalkableArea();
        for (int i = 0; i < amount; ++i) {
            const Vec2 point = owner.Pos() + stage.GetRandom().InsideUnitCircle() * UNLUCKY_SEED_CREATE_DISTANCE;
            CreateUnluckySeedAreaEffectObject(
                stage, owner,
                {.Position = {ReflectAndClampIntoRange(point.X, bounds.X, bounds.X + bounds.Width),
                              ReflectAndClampIntoRange(point.Y, bounds.Y, bounds.Y + bounds.Height)},
                 .Duration = UNLUCKY_SEED_DURATION,
                 .BodyRadius = UNLUCKY_SEED_BODY_RADIUS,
                 .ExplosionDamage = explosionDamage,
                 .ExplosionRadius = UNLUCKY_SEED_EXPLODE_RADIUS,
                 .AdditionalDamagePerMaxHp = parameters.GetParameterValue(ZiduvUnluckySeedAdditionalDamagePerMaxHp),
                 .StunDuration = parameters.GetParameterValue(ZiduvUnluckySeedStunDuration),
                 .IsCreateBurningGround = false,
                 .BurningGroundRadius = UNLUCKY_SEED_BURNING_GROUND_RADIUS,
                 .BurningGroundLifeTime = UNLUCKY_SEED_BURNING_GROUND_LIFE_TIME,
                 .BurningGroundTickPeriod = UNLUCKY_SEED_BURNING_GROUND_TICK_PERIOD,
                 .BurningGroundTickDamage = GetBurningGroundTickDamage(owner)});
        }
    }

    static float ReflectAndClampIntoRange(float value, float min, float max) {
        if (value > max)
            value = 2 * max - value;
        else if (value < min)
            value = 2 * min - value;
        return std::clamp(value, min, max);
    }

private:
    static float GetDamage(PlayerCharacter& owner) {
        return KitWeaponBasicDamage(owner, Shared::SkillId::EnchantingGlow, MISSING_ENCHANTING_GLOW) *
               UNLUCKY_SEED_EXPLODE_DAMAGE_COEFFICIENT;
    }
    static float GetBurningGroundTickDamage(PlayerCharacter& owner) {
        return KitWeaponBasicDamage(owner, Shared::SkillId::EnchantingGlow, MISSING_ENCHANTING_GLOW) *
               UNLUCKY_SEED_BURNING_GROUND_TICK_DAMAGE_COEFFICIENT;
    }

    float _createAt = 0;
};

}  // namespace

void RegisterZiduvUnluckySeed() {
    RegisterConditionalEffectClass<ZiduvUnluckySeed>("ZiduvUnluckySeed");
}

}  // namespace Vexel
