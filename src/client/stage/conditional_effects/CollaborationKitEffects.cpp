// Grades that work only while the hero wears one of the two collaboration sets of kits, Ostrel's or Cindergrave's;
// in any other kit they are carried along and do nothing.
#include "base/Math.h"
#include "client/stage/characters/Shield.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/conditional_effects/ConditionalEffectRegistry.h"
#include "client/stage/conditional_effects/ConstantStatEffects.h"
#include "client/stage/conditional_effects/HeroEffectVisual.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"
#include "engine/scene/GameTime.h"
#include "shared/game_logic/DisguiseExtension.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"

namespace Vexel {

namespace {

using S = PlayerCharacterStatCalculators;

bool IsOstrel(const PlayerCharacter& owner) {
    return Shared::DisguiseKitIdExtension::IsOstrelDisguiseKit(owner.DisguiseKitId());
}

// The Cindergrave effects share no base class and remember no answer, so each one asks this again
// in every event that depends on the kit.
bool IsCindergrave(const PlayerCharacter& owner) {
    return Shared::DisguiseKitIdExtension::IsCindergraveDisguiseKit(owner.DisguiseKitId());
}

// The kit test is taken once, at entry, for Ostrel's four.
class OstrelKitEffect : public ConditionalEffectBase {
public:
    using ConditionalEffectBase::ConditionalEffectBase;
    // The event lists go to the constructor, but the kit is known only once there is an owner, so
    // the effect is subscribed in any kit and sorted out here. Subclasses put their setup in Enter
    // instead of overriding this, or the flag would stay false and silence them.
    void Initialize(Stage& stage, PlayerCharacter& owner) override {
        _isOstrelDisguiseKit = IsOstrel(owner);
        if (_isOstrelDisguiseKit)
            Enter(stage, owner);
    }
    // Uses the answer kept at entry instead of asking again, so Leave runs exactly when Enter did
    // and undoes only what was done.
    void Destroy(Stage& stage, PlayerCharacter& owner) override {
        if (_isOstrelDisguiseKit)
            Leave(stage, owner);
    }

protected:
    // Empty by default, because the effects that only react to events have nothing to set up or
    // take down.
    virtual void Enter(Stage&, PlayerCharacter&) {}
    virtual void Leave(Stage&, PlayerCharacter&) {}
    // The base guards only Enter and Leave with this. A subclass's event handlers are called in
    // any kit and must test it themselves.
    bool _isOstrelDisguiseKit = false;
};

// (hpPercent): heals that share of max HP whenever the hero breaks an item box.
class OstrelRecoverHpOnItemBoxBroken final : public OstrelKitEffect {
public:
    explicit OstrelRecoverHpOnItemBoxBroken(const std::vector<float>& arguments)
        : OstrelKitEffect({InstantConditionType::OnItemBoxBroken}) {
        ExpectConditionalEffectArguments("OstrelRecoverHpOnItemBoxBroken", arguments, 1);
        // A percentage turned into a ratio: an argument of 5 becomes 0.05, so a hero with 200 max
        // HP is healed by 10 for each box.
        _hpPercent = arguments[0] * 0.01f;
    }
    void OnItemBoxBroken(Stage& stage, PlayerCharacter& owner) override {
        if (_isOstrelDisguiseKit)
            owner.RecoverHP(stage, owner.MaxHP() * _hpPercent);
    }

private:
    float _hpPercent = 0;
};

// (attackPowerPercentage): every hit on a boss or an elite is followed by one more, of that share of the hero's
// summed attack power, which is never critical and counts no kill for the hero.
class OstrelAdditionalDamageForBossAndElite final : public OstrelKitEffect {
public:
    explicit OstrelAdditionalDamageForBossAndElite(const std::vector<float>& arguments)
        : OstrelKitEffect({InstantConditionType::AttackedEnemy}) {
        ExpectConditionalEffectArguments("OstrelAdditionalDamageForBossAndElite", arguments, 1);
        _attackPowerPercentage = arguments[0] * 0.01f;
    }
    // The unnamed float, passed in with the hit, is ignored: the extra damage depends on attack
    // power alone, so weak and strong hits are followed by the same amount. The attacker is null,
    // unlike in FullAttackOnKillElite, which passes the owner and gets its own kills back. The
    // damage reads ValueAfterSum, where the area grades read Value, so the two should not be
    // swapped casually.
    void AttackedEnemy(Stage& stage, PlayerCharacter& owner, Character& enemy, float) override {
        if (_isOstrelDisguiseKit && (enemy.IsBoss() || enemy.IsElite()))
            enemy.Hitted(stage, nullptr, _attackPowerPercentage * owner.HeroStats().AttackPower.ValueAfterSum(), false,
                         Vec2{}, enemy.Pos(), "");
    }

private:
    float _attackPowerPercentage = 0;
};

// (dodgeRateForMinorHazardProjectile): a chance to dodge the small hazard shots.
class OstrelIncreaseDodgeRateForMinorHazardProjectile final : public OstrelKitEffect {
public:
    // The modifier starts null because its value comes from the arguments, which are read only
    // after their count has been checked in the body.
    explicit OstrelIncreaseDodgeRateForMinorHazardProjectile(const std::vector<float>& arguments)
        : _addDodgeStatModifier{{&S::MinorHazardProjectileDodgeRate}, nullptr} {
        ExpectConditionalEffectArguments("OstrelIncreaseDodgeRateForMinorHazardProjectile", arguments, 1);
        // Flat, so the ratio is added to the dodge rate itself: 15 adds 0.15.
        _addDodgeStatModifier.Modifier = MakeModifier(arguments[0] * 0.01f, StatModType::Flat);
    }

protected:
    // Enter and Leave must work on the same modifier object, as it is what ties the removal to the
    // earlier addition.
    void Enter(Stage&, PlayerCharacter& owner) override { _addDodgeStatModifier.AddTo(owner); }
    void Leave(Stage&, PlayerCharacter& owner) override { _addDodgeStatModifier.RemoveFrom(owner); }

private:
    HeroStatModifier _addDodgeStatModifier;
};

// (int shieldAmount): shield points at every boss warning, adding up over the stage.
class OstrelAcquireShieldOnBossAppears final : public OstrelKitEffect {
public:
    explicit OstrelAcquireShieldOnBossAppears(const std::vector<float>& arguments)
        : OstrelKitEffect({InstantConditionType::EnterredIntoBossStageEvent}) {
        ExpectConditionalEffectArguments("OstrelAcquireShieldOnBossAppears", arguments, 1);
        _shieldAmount = ToInt(arguments[0]);
    }
    // Each warning adds the same amount whichever boss is coming: with 50, two warnings add 100 in
    // all. If the hero has no shield at that moment the points are dropped, as a shield is created
    // only in Enter.
    void EnterredIntoBossStageEvent(Stage&, PlayerCharacter& owner, const Shared::MonsterStaticData&) override {
        if (_isOstrelDisguiseKit)
            if (Shield* shield = owner.GetShield())
                shield->IncreaseShieldAmount(_shieldAmount);
    }

protected:
    // An existing shield is kept and built upon. A new one gets no points here; they come with the
    // first warning.
    void Enter(Stage&, PlayerCharacter& owner) override {
        if (!owner.GetShield())
            owner.CreateShield();
    }
    void Leave(Stage&, PlayerCharacter& owner) override {
        if (owner.GetShield())
            owner.DestroyShield();
    }

private:
    int _shieldAmount = 0;
};

// (stunDuration): when a boss appears, everything on the other side is stunned, the boss too, and the hero sends
// out a wave.
class CindergraveStunEnemiesOnBossAppear final : public ConditionalEffectBase {
public:
    static constexpr const char* STUN_EFFECT_PATH = "Stages/GradeEffects/StunEnemies";

    explicit CindergraveStunEnemiesOnBossAppear(const std::vector<float>& arguments)
        : ConditionalEffectBase({InstantConditionType::OnBossAppeared}) {
        ExpectConditionalEffectArguments("CindergraveStunEnemiesOnBossAppear", arguments, 1);
        _stunDuration = arguments[0];
    }
    // The picture is taken only in the right kit, while Destroy puts it back without asking, so
    // PutBack has to accept a picture that was never taken.
    void Initialize(Stage&, PlayerCharacter& owner) override {
        if (IsCindergrave(owner))
            _effect.Take(owner, {}, 2);
    }
    // The stun applies for any hero in the kit; only the animation is left out for an AIPC one.
    void OnBossAppeared(Stage& stage, PlayerCharacter& owner, const Shared::MonsterStaticData&) override {
        if (!IsCindergrave(owner))
            return;
        _targets.clear();
        // The search has no radius, so distance from the hero does not matter. The dead are
        // filtered out here, before any status is added.
        stage.FindCharactersInStage(
            ToEnemyAlliance(owner.Alliance()), [](Character& character) { return !character.IsDead(); }, _targets);
        // Read once, so that all the targets are stunned from the same moment.
        const float now = Engine::GameTime::Now();
        for (Character* target : _targets)
            target->StatusEffects().AddOrUpdateStatusEffect(stage, *target, StatusEffectType::Stun, _stunDuration, now,
                                                            0, 0);
        // Drops the raw pointers at once, so none is held until the next boss, when those
        // characters may be gone.
        _targets.clear();
        // It stays on the hero, shown, until the effect leaves.
        if (!owner.IsAIPC())
            _effect.PlayOnce("animation");
    }
    void Destroy(Stage&, PlayerCharacter&) override { _effect.PutBack(); }

private:
    float _stunDuration = 0;
    std::vector<Character*> _targets;
    HeroEffectVisual _effect{STUN_EFFECT_PATH};
};

// (int increaseLevel): the hero's basic skill starts that many levels higher.
class CindergraveIncreaseBasicSkillLevel final : public ConditionalEffectBase {
public:
    explicit CindergraveIncreaseBasicSkillLevel(const std::vector<float>& arguments)
        : ConditionalEffectBase({InstantConditionType::OnSkillSetInitialized}) {
        ExpectConditionalEffectArguments("CindergraveIncreaseBasicSkillLevel", arguments, 1);
        _increaseLevel = ToInt(arguments[0]);
    }
    // The levels are added on this event and not in Initialize, so that there is a skill set to
    // raise. A zero or negative argument changes nothing.
    void OnSkillSetInitialized(Stage& stage, PlayerCharacter& owner) override {
        if (!IsCindergrave(owner) || _increaseLevel <= 0)
            return;
        // One call raises one step, so an argument of 2 makes two calls.
        for (int level = 0; level < _increaseLevel; ++level)
            owner.AcquireOrUpgradeSkill(owner.StaticData().BasicSkill, stage);
    }

private:
    int _increaseLevel = 0;
};

// (attackPowerIncrementPercentage): attack power that grows with every elite killed, for the rest of the stage.
class CindergraveMultiplyAttackPowerOnKillElite final : public ConditionalEffectBase {
public:
    // Starts at 0 percent, which leaves attack power unchanged until the first elite falls.
    explicit CindergraveMultiplyAttackPowerOnKillElite(const std::vector<float>& arguments)
        : ConditionalEffectBase({InstantConditionType::KilledEnemy}),
          _multiplyAttackPower{{&S::AttackPower}, MakeModifier(0, StatModType::PercentAdd)} {
        ExpectConditionalEffectArguments("CindergraveMultiplyAttackPowerOnKillElite", arguments, 1);
        _attackPowerIncrementRatio = arguments[0] * 0.01f;
    }
    // Added in any kit without a test, since a value of 0 has no effect. That lets Destroy remove
    // it without a test too.
    void Initialize(Stage&, PlayerCharacter& owner) override { _multiplyAttackPower.AddTo(owner); }
    // Increments add up and do not compound: with an argument of 5, three elites give 0.05 + 0.05
    // + 0.05 = 0.15. There is no upper limit here.
    void KilledEnemy(Stage&, PlayerCharacter& owner, Character& enemy) override {
        if (IsCindergrave(owner) && enemy.IsElite())
            _multiplyAttackPower.ChangeValue(owner, _multiplyAttackPower.Value() + _attackPowerIncrementRatio);
    }
    void Destroy(Stage&, PlayerCharacter& owner) override { _multiplyAttackPower.RemoveFrom(owner); }

private:
    float _attackPowerIncrementRatio = 0;
    // Holds the running total itself; there is no separate kill counter to keep in step.
    HeroStatModifier _multiplyAttackPower;
};

// (increaseExpPercentage): more experience from every pickup.
class CindergraveIncreaseExpRate final : public ConditionalEffectBase {
public:
    explicit CindergraveIncreaseExpRate(const std::vector<float>& arguments)
        : _increaseExpRateModifier{{&S::ExpIncreaseRate}, nullptr} {
        ExpectConditionalEffectArguments("CindergraveIncreaseExpRate", arguments, 1);
        // Flat, so 20 adds 0.2 to the experience rate.
        _increaseExpRateModifier.Modifier = MakeModifier(arguments[0] * 0.01f, StatModType::Flat);
    }
    void Initialize(Stage&, PlayerCharacter& owner) override {
        if (IsCindergrave(owner))
            _increaseExpRateModifier.AddTo(owner);
    }
    // The kit is asked again here, so adding and removing pair up only if the owner's disguise kit
    // id is the same as at entry.
    void Destroy(Stage&, PlayerCharacter& owner) override {
        if (IsCindergrave(owner))
            _increaseExpRateModifier.RemoveFrom(owner);
    }

private:
    HeroStatModifier _increaseExpRateModifier;
};

}  // namespace

// The classes are local to this unit, so this call is how the registry learns of them. Each string
// matches the name its constructor gives to the argument check; keep the two alike when renaming.
void RegisterCollaborationKitEffects() {
    RegisterConditionalEffectClass<OstrelRecoverHpOnItemBoxBroken>("OstrelRecoverHpOnItemBoxBroken");
    RegisterConditionalEffectClass<OstrelAdditionalDamageForBossAndElite>("OstrelAdditionalDamageForBossAndElite");
    RegisterConditionalEffectClass<OstrelIncreaseDodgeRateForMinorHazardProjectile>(
        "OstrelIncreaseDodgeRateForMinorHazardProjectile");
    RegisterConditionalEffectClass<OstrelAcquireShieldOnBossAppears>("OstrelAcquireShieldOnBossAppears");
    RegisterConditionalEffectClass<CindergraveStunEnemiesOnBossAppear>("CindergraveStunEnemiesOnBossAppear");
    RegisterConditionalEffectClass<CindergraveIncreaseBasicSkillLevel>("CindergraveIncreaseBasicSkillLevel");
    RegisterConditionalEffectClass<CindergraveMultiplyAttackPowerOnKillElite>(
        "CindergraveMultiplyAttackPowerOnKillElite");
    RegisterConditionalEffectClass<CindergraveIncreaseExpRate>("CindergraveIncreaseExpRate");
}

}  // namespace Vexel
