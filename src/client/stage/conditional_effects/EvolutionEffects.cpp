// The evolution research's bonuses that are more than a fixed stat: extra re-rolls of a level-up offer, a share of
// the equipment's own bonus, and skill boxes from killed bosses. The plain stat ones are fixed-bonus records.
#include "base/Math.h"
#include "client/foundation/Log.h"
#include "client/stage/conditional_effects/ConditionalEffectRegistry.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/objects/items/ItemObjectPool.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {

namespace {

// (int additionalSkillRefreshCount): granted once at entry and never taken back. The tutorial chapter's entry sets
// the chances to nothing afterwards.
class SkillRefreshChanceEvolution final : public ConditionalEffectBase {
public:
    SkillRefreshChanceEvolution(const char* className, const std::vector<float>& arguments) {
        ExpectConditionalEffectArguments(className, arguments, 1);
        _additionalSkillRefreshCount = ToInt(arguments[0]);
    }
    void Initialize(Stage&, PlayerCharacter& owner) override {
        owner.IncreaseSkillRefreshChances(_additionalSkillRefreshCount);
    }

private:
    int _additionalSkillRefreshCount = 0;
};

// (equipmentStatIncrementPercentage): that share of the equipment's added attack power and max HP, once more.
class YoungLadyOutfitBest final : public ConditionalEffectBase {
public:
    explicit YoungLadyOutfitBest(const std::vector<float>& arguments) {
        ExpectConditionalEffectArguments("YoungLadyOutfitBest", arguments, 1);
        _statEmphasizingRate = arguments[0] * 0.01f;
    }
    void Initialize(Stage&, PlayerCharacter& owner) override {
        const std::vector<StatModifierRef>& equipment = owner.EquipmentStatModifiers();
        if (equipment.size() < 4) {
            Log::I().Error(
                "PlayerCharacter 객체에 EquipmentStatModifiers가 초기화되기 전에 YoungLadyOutfitBest가 처리되었습니다. "
                "올바로 동작하지 않습니다.");
            return;
        }
        // Added max HP, multiplied max HP, added attack power, multiplied attack power.
        _additionalAttackPower = MakeModifier(equipment[2]->Value() * _statEmphasizingRate, StatModType::Flat);
        _additionalHP = MakeModifier(equipment[0]->Value() * _statEmphasizingRate, StatModType::Flat);
        owner.HeroStats().AttackPower.AddModifier(_additionalAttackPower);
        owner.HeroStats().MaxHP.AddModifier(_additionalHP);
    }
    void Destroy(Stage&, PlayerCharacter& owner) override {
        if (_additionalAttackPower)
            owner.HeroStats().AttackPower.RemoveModifier(_additionalAttackPower);
        if (_additionalHP)
            owner.HeroStats().MaxHP.RemoveModifier(_additionalHP);
        _additionalAttackPower = nullptr;
        _additionalHP = nullptr;
    }

private:
    float _statEmphasizingRate = 0;
    StatModifierRef _additionalAttackPower;
    StatModifierRef _additionalHP;
};

// (dropSkillBoxPercentage): by that chance, a skill box within two units of where a boss was killed.
class JACKPOT final : public ConditionalEffectBase {
public:
    explicit JACKPOT(const std::vector<float>& arguments) : ConditionalEffectBase({InstantConditionType::KilledBoss}) {
        ExpectConditionalEffectArguments("JACKPOT", arguments, 1);
        _rateFromPercentage = arguments[0] * 0.01f;
    }
    void KilledBoss(Stage& stage, PlayerCharacter&, Character& boss) override {
        if (stage.GetRandom().Value() > _rateFromPercentage)
            return;
        const float x = stage.GetRandom().Range(-2.0f, 2.0f);
        const float y = stage.GetRandom().Range(-2.0f, 2.0f);
        CreateSkillBoxObject(stage, boss.CenterPos() + Vec2{x, y});
    }

private:
    float _rateFromPercentage = 0;
};

}  // namespace

void RegisterEvolutionEffects() {
    for (const char* name : {"OneMoreTime", "GivingGirlAChance", "HoldOnRedo"})
        RegisterConditionalEffect(name, [name](const std::vector<float>& arguments) {
            return std::make_unique<SkillRefreshChanceEvolution>(name, arguments);
        });
    RegisterConditionalEffectClass<YoungLadyOutfitBest>("YoungLadyOutfitBest");
    RegisterConditionalEffectClass<JACKPOT>("JACKPOT");
}

}  // namespace Vexel
