// Kit effects that alternate a timed burst with a cool-down, with a gauge under the hero that fills while it cools:
// belting out (double attack speeds, more speed, enemies on screen slowed) and Alpha's explosive bullets.
#include "client/foundation/ResourcePool.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/conditional_effects/ConditionalEffectBase.h"
#include "client/stage/conditional_effects/ConditionalEffectRegistry.h"
#include "client/stage/conditional_effects/ConstantStatEffects.h"
#include "client/stage/conditional_effects/HeroEffectVisual.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"

namespace Vexel {

namespace {

using enum CustomParameterType;
using S = PlayerCharacterStatCalculators;

float Now() {
    return Engine::GameTime::Now();
}

// The bar under the hero: hidden during a burst, otherwise filling from empty to full over the cool-down.
class CoolDownGauge {
public:
    explicit CoolDownGauge(const char* path) : _path(path) {}

    void Take(PlayerCharacter& owner) {
        _slider = &ResourcePool::Instance().InstantiateFromResource<Engine::SpriteRenderer>(_path);
        _slider->GetNode().SetParent(&owner.GetNode(), Engine::Keep::Local);
        _slider->GetNode().SetLocalPosition({0, -0.63f});
        _slider->GetNode().SetLocalScale(1);
        _slider->SetFillAmount(0);
    }
    void Update(bool isBursting, float nextBurstAt, float coolDown, float now) {
        if (!_slider)
            return;
        _slider->GetNode().SetActive(!isBursting);
        if (!isBursting)
            _slider->SetFillAmount(1 - (nextBurstAt - now) / coolDown);
    }
    void PutBack() {
        if (_slider)
            ResourcePool::Instance().PutBackInstance(_path, *_slider);
        _slider = nullptr;
    }

private:
    const char* _path;
    Engine::SpriteRenderer* _slider = nullptr;
};

// (beltingOutCooldown): five seconds of doubled attack speeds and more speed from the first frame on, then the
// cool-down, shortened by its tuning from the next schedule on.
class BeltingOut final : public ConditionalEffectBase {
public:
    static constexpr const char* EFFECT_PATH_D = "Stages/GradeEffects/BeltingOut_D";
    static constexpr const char* EFFECT_PATH_U = "Stages/GradeEffects/BeltingOut_U";
    static constexpr const char* SLOW_DOWN_EFFECT_PATH = "Stages/GradeEffects/StunEnemies";
    static constexpr const char* BELTING_OUT_SLIDER_PATH = "Stages/UIs/HUDs/Aims/BeltingOutSlider";
    static constexpr float BELTING_OUT_ATTACK_SPEED_RATIO = 1.0f;
    static constexpr float BELTING_OUT_DURATION = 5;
    static constexpr float BELTING_OUT_SLOW_MOVE_DURATION = 3.5f;

    explicit BeltingOut(const std::vector<float>& arguments) {
        ExpectConditionalEffectArguments("BeltingOut", arguments, 1);
        _beltingOutCoolDown = arguments[0];
    }
    void Initialize(Stage&, PlayerCharacter& owner) override {
        _beltingOutStartAt = Now();
        _beltingOutEndAt = _beltingOutStartAt + BELTING_OUT_DURATION;
        _beltingOutAttackSpeedModifier = {{&S::SkillAttackSpeed, &S::CharacterAttackSpeed},
                                          MakeModifier(BELTING_OUT_ATTACK_SPEED_RATIO, StatModType::PercentMult)};
        _beltingOutMoveSpeedModifier = {
            {&S::MoveSpeed},
            MakeModifier(Parameter(owner, IncreaseBeltingOutMoveSpeed) * 0.01f, StatModType::PercentAdd)};
        _beltingOutEffectD.Take(owner);
        _beltingOutEffectU.Take(owner);
        for (HeroEffectVisual* burst : {&_beltingOutEffectD, &_beltingOutEffectU})
            burst->SetAlpha(Stage::CurrentEffectAlpha(0.7f));
        _effect.Take(owner, {}, 2);
        _beltingOutSlider.Take(owner);
    }
    void Update(Stage& stage, PlayerCharacter& owner) override {
        const float now = Now();
        if (now >= _beltingOutStartAt)
            ActivateBeltingOut(owner, stage);
        if (now >= _beltingOutEndAt)
            DeactivateBeltingOut(owner);
        _beltingOutSlider.Update(_isBeltingOut, _beltingOutStartAt, CoolDown(owner), now);
    }
    void Destroy(Stage&, PlayerCharacter& owner) override {
        if (_isBeltingOut)
            RemoveModifiers(owner);
        _isBeltingOut = false;
        _beltingOutEffectD.PutBack();
        _beltingOutEffectU.PutBack();
        _effect.PutBack();
        _beltingOutSlider.PutBack();
    }

private:
    static float Parameter(PlayerCharacter& owner, CustomParameterType key) {
        return owner.CustomParameters().GetParameterValue(key);
    }
    float CoolDown(PlayerCharacter& owner) const {
        return _beltingOutCoolDown - Parameter(owner, DecreaseBeltingOutCooldown);
    }
    void ActivateBeltingOut(PlayerCharacter& owner, Stage& stage) {
        _beltingOutStartAt = _beltingOutEndAt + CoolDown(owner);
        // A cool-down shortened to nothing starts the next burst while this one runs; its bonus is on already.
        if (!_isBeltingOut) {
            _beltingOutAttackSpeedModifier.AddTo(owner);
            _beltingOutMoveSpeedModifier.Modifier->ReInitializeValueForReusingStatModifier(
                Parameter(owner, IncreaseBeltingOutMoveSpeed) * 0.01f);
            _beltingOutMoveSpeedModifier.AddTo(owner);
            _beltingOutEffectD.SetShown(true);
            _beltingOutEffectU.SetShown(true);
            _isBeltingOut = true;
        }
        const float slowPercent = Parameter(owner, BeltingOutSlowPercent);
        if (slowPercent <= 0)
            return;
        _targets.clear();
        stage.FindCharactersInArea(
            ToEnemyAlliance(owner.Alliance()), CircularTargetArea(owner.Pos(), ViewRadius()),
            [](Character& character) { return IsHittable(character) && !character.IsBoss(); }, _targets);
        const float now = Now();
        for (Character* target : _targets)
            target->StatusEffects().AddOrUpdateStatusEffect(stage, *target, StatusEffectType::SlowMove,
                                                            BELTING_OUT_SLOW_MOVE_DURATION, now,
                                                            1 - slowPercent * 0.01f);
        _targets.clear();
        // Only the player sees the wave go out round the hero.
        if (!owner.IsAIPC())
            _effect.PlayOnce("animation");
    }
    void DeactivateBeltingOut(PlayerCharacter& owner) {
        _beltingOutEndAt = _beltingOutStartAt + BELTING_OUT_DURATION;
        if (_isBeltingOut)
            RemoveModifiers(owner);
        _beltingOutEffectD.SetShown(false);
        _beltingOutEffectU.SetShown(false);
        _isBeltingOut = false;
    }
    void RemoveModifiers(PlayerCharacter& owner) {
        _beltingOutAttackSpeedModifier.RemoveFrom(owner);
        _beltingOutMoveSpeedModifier.RemoveFrom(owner);
    }

    float _beltingOutCoolDown = 0;
    float _beltingOutStartAt = 0;
    float _beltingOutEndAt = 0;
    bool _isBeltingOut = false;
    HeroEffectVisual _beltingOutEffectD{EFFECT_PATH_D};
    HeroEffectVisual _beltingOutEffectU{EFFECT_PATH_U};
    HeroEffectVisual _effect{SLOW_DOWN_EFFECT_PATH};
    HeroStatModifier _beltingOutAttackSpeedModifier;
    HeroStatModifier _beltingOutMoveSpeedModifier;
    CoolDownGauge _beltingOutSlider{BELTING_OUT_SLIDER_PATH};
    std::vector<Character*> _targets;
};

// (): Alpha's gatling fires exploding bullets for five seconds from the start, then every 5.4 s for five seconds
// and the tuning.
class AlphaExplosiveBullet final : public ConditionalEffectBase {
public:
    static constexpr const char* BELTING_OUT_SLIDER_PATH = "Stages/UIs/HUDs/Aims/AlphaExplosiveBulletSlider";
    static constexpr float DEFAULT_EXPLOSIVE_BULLET_FIRE_DURATION = 5;
    static constexpr float DEFAULT_EXPLOSIVE_BULLET_FIRE_COOLDOWN = 5.4f;

    explicit AlphaExplosiveBullet(const std::vector<float>& arguments) {
        ExpectConditionalEffectArguments("AlphaExplosiveBullet", arguments, 0);
    }
    void Initialize(Stage&, PlayerCharacter& owner) override {
        _fireExplosiveBulletStartAt = Now();
        _fireExplosiveBulletEndAt = _fireExplosiveBulletStartAt + DEFAULT_EXPLOSIVE_BULLET_FIRE_DURATION;
        _coolDownSlider.Take(owner);
    }
    void Update(Stage&, PlayerCharacter& owner) override {
        const float now = Now();
        if (now >= _fireExplosiveBulletStartAt) {
            _isFireExplosiveBullet = true;
            _fireExplosiveBulletStartAt = _fireExplosiveBulletEndAt + DEFAULT_EXPLOSIVE_BULLET_FIRE_COOLDOWN;
            owner.CustomParameters().ChangeParameterValue(IsFireExplosiveBullet, 1);
        }
        if (now >= _fireExplosiveBulletEndAt) {
            _isFireExplosiveBullet = false;
            _fireExplosiveBulletEndAt = _fireExplosiveBulletStartAt + DEFAULT_EXPLOSIVE_BULLET_FIRE_DURATION +
                                        owner.CustomParameters().GetParameterValue(IncreaseExplosiveBulletFireDuration);
            owner.CustomParameters().ChangeParameterValue(IsFireExplosiveBullet, 0);
        }
        _coolDownSlider.Update(_isFireExplosiveBullet, _fireExplosiveBulletStartAt,
                               DEFAULT_EXPLOSIVE_BULLET_FIRE_COOLDOWN, now);
    }
    void Destroy(Stage&, PlayerCharacter& owner) override {
        _coolDownSlider.PutBack();
        owner.CustomParameters().ChangeParameterValue(IsFireExplosiveBullet, 0);
    }

private:
    float _fireExplosiveBulletStartAt = 0;
    float _fireExplosiveBulletEndAt = 0;
    bool _isFireExplosiveBullet = false;
    CoolDownGauge _coolDownSlider{BELTING_OUT_SLIDER_PATH};
};

}  // namespace

void RegisterBurstCycleKitEffects() {
    RegisterConditionalEffectClass<BeltingOut>("BeltingOut");
    RegisterConditionalEffectClass<AlphaExplosiveBullet>("AlphaExplosiveBullet");
}

}  // namespace Vexel
