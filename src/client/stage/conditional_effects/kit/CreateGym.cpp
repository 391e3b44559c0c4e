// Dice's gyms: waves of them dropped near the hero, and protein juice once the space coin is transcended. The gyms
// and juices decide the rest themselves and live on after the effect.
#include "base/Math.h"
#include "client/stage/area_effects/hero/kit/GymAreaEffectObject.h"
#include "client/stage/conditional_effects/ConditionalEffectRegistry.h"
#include "client/stage/heroes/HeroAbilities.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/objects/items/ItemObjectPool.h"
#include "client/stage/runtime/Stage.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

namespace {

using enum CustomParameterType;

// The transcended level of a skill.
constexpr int TRANSCENDED_SKILL_LEVEL = 6;

// Each axis is limited separately. With an area starting at X = -10 and 20 wide, 13 becomes 10 and
// -4 stays, so points drawn outside end up on the border.
Vec2 ClampIntoRect(Vec2 position, const Rect& area) {
    return {Clamp(position.X, area.X, area.X + area.Width), Clamp(position.Y, area.Y, area.Y + area.Height)};
}

// (increaseGymAreaCreateAmount, spaceCoinAdditionalMinMaxAmountInGym)
class CreateGym final : public ConditionalEffectBase {
public:
    static constexpr float GYM_MAX_CREATE_DISTANCE = 11;
    static constexpr float GYM_CREATE_COOL_DOWN = 8;
    static constexpr float GYM_RADIUS = 2.8f;
    // One second longer than the cool-down, so the gyms of one wave are still there when the next
    // wave drops.
    static constexpr float GYM_LIFE_TIME = 9;
    static constexpr float GYM_TICK_PERIOD = 0.25f;
    static constexpr float PROTEIN_JUICE_CREATE_DISTANCE = 8;
    static constexpr float PROTEIN_JUICE_BULK_UP_DURATION = 6.5f;
    static constexpr float PROTEIN_JUICE_CREATE_PERIOD = 5;
    // Twice the creation period, so about two juices can lie on the stage at once if they last
    // their full time.
    static constexpr float PROTEIN_JUICE_LIFE_TIME = 10;

    explicit CreateGym(const std::vector<float>& arguments) {
        ExpectConditionalEffectArguments("CreateGym", arguments, 2);
        // Both amounts are kept as given, because Destroy must take away exactly what Initialize
        // added.
        _increaseGymAreaCreateAmount = arguments[0];
        _spaceCoinAdditionalMinMaxAmountInGym = arguments[1];
    }
    // The amounts go into the hero's parameters and not straight into the waves, so they add up
    // with whatever else raises the same parameters.
    void Initialize(Stage&, PlayerCharacter& owner) override {
        CustomParameterManager& parameters = owner.CustomParameters();
        parameters.IncreaseParameterValue(IncreaseSpaceCoinMinMaxAmountInGym, _spaceCoinAdditionalMinMaxAmountInGym);
        parameters.IncreaseParameterValue(IncreaseGymCreateAmount, _increaseGymAreaCreateAmount);
        // Both clocks start at the current time. The gym check accepts the exact moment, so the
        // first wave comes with the first Update.
        _nextCreateGymAreaAt = Engine::GameTime::Now();
        _nextCreateProteinJuiceAt = _nextCreateGymAreaAt;
    }
    void Update(Stage& stage, PlayerCharacter& owner) override {
        // The time is read once so that both checks work from the same moment.
        const float now = Engine::GameTime::Now();
        CheckAndCreateGymAreaEffectObject(stage, owner, now);
        CheckAndCreateProteinJuiceObject(stage, owner, now);
    }
    // Mirrors Initialize and must be run once for each run of it, or the hero's parameters drift.
    void Destroy(Stage&, PlayerCharacter& owner) override {
        CustomParameterManager& parameters = owner.CustomParameters();
        parameters.DecreaseParameterValue(IncreaseSpaceCoinMinMaxAmountInGym, _spaceCoinAdditionalMinMaxAmountInGym);
        parameters.DecreaseParameterValue(IncreaseGymCreateAmount, _increaseGymAreaCreateAmount);
    }

private:
    void CheckAndCreateGymAreaEffectObject(Stage& stage, PlayerCharacter& owner, float now) {
        if (now < _nextCreateGymAreaAt)
            return;
        // The cool-down restarts before the gyms are counted, so a wave of zero gyms uses it up as
        // well. The count is compared as a float: 2.5 lets i be 0, 1 and 2 and gives three gyms.
        _nextCreateGymAreaAt = now + GYM_CREATE_COOL_DOWN;
        const Rect area = stage.WalkableArea();
        // The count is read again before every gym.
        for (int i = 0; static_cast<float>(i) < owner.CustomParameters().GetParameterValue(IncreaseGymCreateAmount);
             ++i) {
            // The random point lies within 11 units of the hero before it is pulled into the area.
            // A hero at X = 5 with an offset of 11 and a right edge at 12 gives 16, cut to 12.
            const Vec2 position =
                ClampIntoRect(owner.Pos() + stage.GetRandom().InsideUnitCircle() * GYM_MAX_CREATE_DISTANCE, area);
            CreateGymAreaEffectObject(stage, {.Position = position,
                                              .Side = owner.Alliance(),
                                              .ObjectRadius = GYM_RADIUS,
                                              .LifeTime = GYM_LIFE_TIME,
                                              .TickPeriod = GYM_TICK_PERIOD});
        }
    }
    // The clock is tested last and moved only when a juice is made. While the other conditions
    // fail it stays in the past, so the first juice appears as soon as they hold.
    void CheckAndCreateProteinJuiceObject(Stage& stage, PlayerCharacter& owner, float now) {
        const CustomParameterManager& parameters = owner.CustomParameters();
        // A hero without a skill set counts as level 0 and gets no juice.
        const int spaceCoinLevel = owner.Skills() ? owner.Skills()->GetSkillLevel(Shared::SkillId::SpaceCoin) : 0;
        if (spaceCoinLevel != TRANSCENDED_SKILL_LEVEL)
            return;
        // Either parameter is enough. The second is cut to a whole number first, so 0.9 counts as
        // 0 and fails while 1.5 counts as 1 and passes.
        if (!(parameters.GetParameterValue(IncreaseSpaceCoinBulkedUpJackpotRate) > 0 ||
              static_cast<int>(parameters.GetParameterValue(AdditionalSpaceCoinJackpotFireCountByProteinJuice)) >= 1))
            return;
        // Unlike the gym check, the exact due moment is still too early here.
        if (!(now > _nextCreateProteinJuiceAt))
            return;
        _nextCreateProteinJuiceAt = now + PROTEIN_JUICE_CREATE_PERIOD;
        const Vec2 position = ClampIntoRect(
            owner.Pos() + stage.GetRandom().InsideUnitCircle() * PROTEIN_JUICE_CREATE_DISTANCE, stage.WalkableArea());
        CreateProteinJuiceObject(stage, position, PROTEIN_JUICE_LIFE_TIME, PROTEIN_JUICE_BULK_UP_DURATION);
    }

    float _increaseGymAreaCreateAmount = 0;
    float _spaceCoinAdditionalMinMaxAmountInGym = 0;
    float _nextCreateGymAreaAt = 0;
    float _nextCreateProteinJuiceAt = 0;
};

}  // namespace

// Makes the effect available under this name; the class itself is local to this file.
void RegisterCreateGym() {
    RegisterConditionalEffectClass<CreateGym>("CreateGym");
}

}  // namespace Vexel
