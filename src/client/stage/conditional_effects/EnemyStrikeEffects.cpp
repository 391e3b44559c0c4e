// Effects that act on enemies: an extra hit on certain targets with each hit the hero lands, chances to stun or to
// kill outright, stuns of the whole field or of the enemies close by every so often, and a burst where a critical
// kill falls. An extra hit names no attacker, so it is never critical and raises none of the hero's conditions.
#include "base/Math.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/SpriteAnimations.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/characters/actions/ActionBase.h"
#include "client/stage/conditional_effects/ConditionalEffectRegistry.h"
#include "client/stage/conditional_effects/HeroEffectVisual.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

namespace {

float Now() {
    return Engine::GameTime::Now();
}

void ExtraHit(Stage& stage, Character& enemy, float damage) {
    enemy.Hitted(stage, nullptr, damage, false, Vec2{}, enemy.Pos(), "");
}

void Stun(Stage& stage, Character& enemy, float duration) {
    enemy.StatusEffects().AddOrUpdateStatusEffect(stage, enemy, StatusEffectType::Stun, duration, Now(), 0, 0);
}

enum class ExtraHitTarget { BossOrElite, Stunned, BasicMonster };

struct ExtraDamageEffectRecord {
    const char* ClassName;
    ExtraHitTarget Target;
};

const std::vector<ExtraDamageEffectRecord>& ExtraDamageRecords() {
    static const std::vector<ExtraDamageEffectRecord> records = {
        {"AdditionalDamageForBossAndElite", ExtraHitTarget::BossOrElite},
        {"AdditionalDamageForStunnedEnemy", ExtraHitTarget::Stunned},
        {"AdditionalDamageForBasicMonster", ExtraHitTarget::BasicMonster},
    };
    return records;
}

// (attackPowerPercentage): a share of the hero's attack power once more on each target of its kind that it hits.
class ExtraDamageEffect final : public ConditionalEffectBase {
public:
    ExtraDamageEffect(const ExtraDamageEffectRecord& record, const std::vector<float>& arguments)
        : ConditionalEffectBase({InstantConditionType::AttackedEnemy}), _record(record) {
        ExpectConditionalEffectArguments(record.ClassName, arguments, 1);
        _attackPowerRate = arguments[0] * 0.01f;
    }
    void AttackedEnemy(Stage& stage, PlayerCharacter& owner, Character& enemy, float) override {
        if (IsTarget(enemy))
            ExtraHit(stage, enemy, _attackPowerRate * owner.HeroStats().AttackPower.Value());
    }

private:
    bool IsTarget(const Character& enemy) const {
        switch (_record.Target) {
            case ExtraHitTarget::BossOrElite: return enemy.IsBoss() || enemy.IsElite();
            case ExtraHitTarget::Stunned: return enemy.Action().IsStunned();
            case ExtraHitTarget::BasicMonster: return !enemy.IsBoss() && !enemy.IsElite();
        }
        return false;
    }

    const ExtraDamageEffectRecord& _record;
    float _attackPowerRate = 0;
};

// (stunProbability, stunTime): a chance to stun what the hero hits; elites can be stunned, bosses never.
class StunEnemyOnAttack final : public ConditionalEffectBase {
public:
    explicit StunEnemyOnAttack(const std::vector<float>& arguments)
        : ConditionalEffectBase({InstantConditionType::AttackedEnemy}) {
        ExpectConditionalEffectArguments("StunEnemyOnAttack", arguments, 2);
        _stunProbability = arguments[0] * 0.01f;
        _stunTime = arguments[1];
    }
    void AttackedEnemy(Stage& stage, PlayerCharacter&, Character& enemy, float) override {
        if (!enemy.IsBoss() && stage.GetRandom().Value() <= _stunProbability)
            Stun(stage, enemy, _stunTime);
    }

private:
    float _stunProbability = 0;
    float _stunTime = 0;
};

// (probabilityPercent): a chance to kill a common monster outright.
class KillEnemyInstantlyOnAttack final : public ConditionalEffectBase {
public:
    explicit KillEnemyInstantlyOnAttack(const std::vector<float>& arguments)
        : ConditionalEffectBase({InstantConditionType::AttackedEnemy}) {
        ExpectConditionalEffectArguments("KillEnemyInstantlyOnAttack", arguments, 1);
        _probability = arguments[0] * 0.01f;
    }
    void AttackedEnemy(Stage& stage, PlayerCharacter&, Character& enemy, float) override {
        if (!enemy.IsBoss() && !enemy.IsElite() && stage.GetRandom().Value() < _probability)
            enemy.ForceKillSelf(stage);
    }

private:
    float _probability = 0;
};

// (timeInterval, stunTime): every so often the whole field is stunned for a while, bosses too, and held against
// knock-back; what turns up during the window is stunned for the rest of it. Only the protection it granted is
// taken away again, so a monster that stands firm by nature keeps standing firm.
class StunEnemyPerTimeInterval final : public ConditionalEffectBase {
public:
    static constexpr const char* EFFECT_PATH = "Stages/GradeEffects/StunEnemies";

    explicit StunEnemyPerTimeInterval(const std::vector<float>& arguments) {
        ExpectConditionalEffectArguments("StunEnemyPerTimeInterval", arguments, 2);
        _timeInterval = arguments[0];
        _stunTime = arguments[1];
        _stunAt = Now() + _timeInterval;
    }
    void Initialize(Stage&, PlayerCharacter& owner) override { _effect.Take(owner, {}, 2); }
    void Update(Stage& stage, PlayerCharacter& owner) override {
        const float now = Now();
        if (now > _stunAt) {
            _stunAt += _timeInterval;
            _endAt = now + _stunTime;
            _effect.PlayOnce("animation");
        }
        if (now < _endAt) {
            stage.FindCharactersInStage(ToEnemyAlliance(owner.Alliance()), IsUnstunned, _unstunnedCharacters);
            for (Character* enemy : _unstunnedCharacters) {
                if (!enemy->IsImmuneToKnockBack()) {
                    enemy->SetImmuneToKnockBack();
                    _stunnedCharacters.emplace_back(*enemy);
                }
                Stun(stage, *enemy, _endAt - now);
            }
            _unstunnedCharacters.clear();
        } else if (!_stunnedCharacters.empty()) {
            for (const CharacterHandle& stunned : _stunnedCharacters)
                if (Character* enemy = stunned.Get())
                    enemy->UnsetImmuneToKnockBack();
            _stunnedCharacters.clear();
        }
    }

    void Destroy(Stage&, PlayerCharacter&) override { _effect.PutBack(); }

private:
    static bool IsUnstunned(Character& character) { return !character.IsDead() && !character.Action().IsStunned(); }

    float _timeInterval = 0;
    float _stunTime = 0;
    float _stunAt = 0;
    float _endAt = 0;
    // The shock wave, kept on the hero and played once as each window opens.
    HeroEffectVisual _effect{EFFECT_PATH};
    // Only those whose protection from knock-back this effect granted.
    std::vector<CharacterHandle> _stunnedCharacters;
    std::vector<Character*> _unstunnedCharacters;
};

// (timeInterval, stunTime): every so often the common monsters close to the hero are stunned.
class StunEnemyNearCharacterPerTimeInterval final : public ConditionalEffectBase {
public:
    static constexpr float STUN_RADIUS = 3;

    explicit StunEnemyNearCharacterPerTimeInterval(const std::vector<float>& arguments) {
        ExpectConditionalEffectArguments("StunEnemyNearCharacterPerTimeInterval", arguments, 2);
        _timeInterval = arguments[0];
        _stunTime = arguments[1];
    }
    void Initialize(Stage&, PlayerCharacter&) override { _stunAt = Now() + _timeInterval; }
    void Update(Stage& stage, PlayerCharacter& owner) override {
        if (Now() < _stunAt)
            return;
        _stunAt += _timeInterval;
        _enemies.clear();
        stage.FindCharactersInArea(ToEnemyAlliance(owner.Alliance()), CircularTargetArea(owner.Pos(), STUN_RADIUS),
                                   IsCommonMonster, _enemies);
        for (Character* enemy : _enemies)
            Stun(stage, *enemy, _stunTime);
    }

private:
    static bool IsCommonMonster(Character& character) { return !character.IsBoss() && !character.IsElite(); }

    float _timeInterval = 0;
    float _stunTime = 0;
    float _stunAt = 0;
    std::vector<Character*> _enemies;
};

// (attackDamagePercentarge, attackRadius): an enemy killed by a critical hit bursts. The burst is the hero's own
// hit, so a critical kill inside it bursts again; the nesting ends as the field empties.
class BurstOnKillEnemyByCritical final : public ConditionalEffectBase {
public:
    explicit BurstOnKillEnemyByCritical(const std::vector<float>& arguments)
        : ConditionalEffectBase({InstantConditionType::KilledEnemy}) {
        ExpectConditionalEffectArguments("BurstOnKillEnemyByCritical", arguments, 2);
        _attackDamageRatio = arguments[0] * 0.01f;
        _attackRadius = arguments[1];
    }
    void KilledEnemy(Stage& stage, PlayerCharacter& owner, Character& enemy) override {
        if (!enemy.IsLastHittedCritical())
            return;
        const float damage = CombatSystem::CalculateCharacterBasicAttackDamage(owner.Stats(), 0) * _attackDamageRatio;
        const Vec2 center = enemy.CenterPos();
        CombatSystem::HitOnTargetArea(stage, CircularTargetArea(center, _attackRadius), owner,
                                      {.Damage = damage,
                                       .KnockBack = CombatSystem::KnockBackType::Pivot,
                                       .KnockBackPivot = {},
                                       .KnockBackPower = 0});
        const Vec2 turn = stage.GetRandom().InsideUnitCircle();
        EngineGlobal::SpriteAnimations().CreateAndPlaySpriteAnimation(
            stage.IsPlayerEffectWeakActivated() ? "Stages/GradeEffects/Blue_boom_Alpha"
                                                : "Stages/GradeEffects/Blue_boom",
            {.Position = center, .RightVector = turn, .Scale = Vec2::One * (_attackRadius / 1.2f)});
    }

private:
    float _attackDamageRatio = 0;
    float _attackRadius = 0;
};

// (hpPercent, additionalAttackDamagePercentage): while the hero is low, each hit lands again for a share of itself.
class BelowHPExtraHit final : public ConditionalEffectBase {
public:
    explicit BelowHPExtraHit(const std::vector<float>& arguments)
        : ConditionalEffectBase({InstantConditionType::AttackedEnemy}) {
        ExpectConditionalEffectArguments("BelowHPExtraHit", arguments, 2);
        _hpPercent = HitPointShare(arguments[0]);
        _additionalAttackDamagePercentRate = arguments[1] * 0.01f;
    }
    void AttackedEnemy(Stage& stage, PlayerCharacter& owner, Character& enemy, float damage) override {
        if (owner.CurrentHP() / owner.MaxHP() < _hpPercent)
            ExtraHit(stage, enemy, _additionalAttackDamagePercentRate * damage);
    }

private:
    float _hpPercent = 0;
    float _additionalAttackDamagePercentRate = 0;
};

// (hpPercent, instantDeathPercentage): while the hero is low, a chance to kill what it hits, bosses aside.
class BelowHPInstantDeath final : public ConditionalEffectBase {
public:
    explicit BelowHPInstantDeath(const std::vector<float>& arguments)
        : ConditionalEffectBase({InstantConditionType::AttackedEnemy}) {
        ExpectConditionalEffectArguments("BelowHPInstantDeath", arguments, 2);
        _hpPercent = HitPointShare(arguments[0]);
        _instantDeathPercentRate = arguments[1] * 0.01f;
    }
    void AttackedEnemy(Stage& stage, PlayerCharacter& owner, Character& enemy, float) override {
        if (!enemy.IsBoss() && owner.CurrentHP() / owner.MaxHP() <= _hpPercent &&
            stage.GetRandom().Value() <= _instantDeathPercentRate)
            enemy.ForceKillSelf(stage);
    }

private:
    float _hpPercent = 0;
    float _instantDeathPercentRate = 0;
};

// (hpThresholdRate, attackPowerPercentage): an enemy that was still high before the hit takes a share of the hero's
// attack power once more.
class AdditionalDamageForHighHpEnemy final : public ConditionalEffectBase {
public:
    explicit AdditionalDamageForHighHpEnemy(const std::vector<float>& arguments)
        : ConditionalEffectBase({InstantConditionType::AttackedEnemy}) {
        ExpectConditionalEffectArguments("AdditionalDamageForHighHpEnemy", arguments, 2);
        _hpThresholdRate = HitPointShare(arguments[0]);
        _attackPowerPercentage = arguments[1] * 0.01f;
    }
    void AttackedEnemy(Stage& stage, PlayerCharacter& owner, Character& enemy, float damage) override {
        if (enemy.CurrentHP() + damage >= _hpThresholdRate * enemy.MaxHP())
            ExtraHit(stage, enemy, _attackPowerPercentage * owner.HeroStats().AttackPower.Value());
    }

private:
    float _hpThresholdRate = 0;
    float _attackPowerPercentage = 0;
};

}  // namespace

void RegisterEnemyStrikeEffects() {
    RegisterConditionalEffectClass<BelowHPExtraHit>("BelowHPExtraHit");
    RegisterConditionalEffectClass<BelowHPInstantDeath>("BelowHPInstantDeath");
    RegisterConditionalEffectClass<AdditionalDamageForHighHpEnemy>("AdditionalDamageForHighHpEnemy");
    RegisterConditionalEffectRecords<ExtraDamageEffect>(ExtraDamageRecords());
    RegisterConditionalEffectClass<StunEnemyOnAttack>("StunEnemyOnAttack");
    RegisterConditionalEffectClass<KillEnemyInstantlyOnAttack>("KillEnemyInstantlyOnAttack");
    RegisterConditionalEffectClass<StunEnemyPerTimeInterval>("StunEnemyPerTimeInterval");
    RegisterConditionalEffectClass<StunEnemyNearCharacterPerTimeInterval>("StunEnemyNearCharacterPerTimeInterval");
    RegisterConditionalEffectClass<BurstOnKillEnemyByCritical>("BurstOnKillEnemyByCritical");
}

}  // namespace Vexel
