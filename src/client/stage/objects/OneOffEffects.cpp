/*
 * Carries out the defence mode's bonuses: each effect is a stateless object whose Invoke changes
 * the stage at once, through the rocket, the heroes, the enemies or the items. OneOffEffectManager
 * builds one object per enum member when it is constructed, so an id drawn by
 * GetRandomOneOffEffectIds can be looked up with GetOneOffEffect and then invoked. Random choices
 * come from the stage's own generator. The rocket's effects and the star cores rely on
 * DefendedRocket, the bomb and the magnet on the player's hero; these throw when the stage lacks
 * what they need.
 */
#include "client/stage/objects/OneOffEffects.h"

#include "base/Format.h"
#include "client/foundation/CameraController.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/SoundManager.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/Stats.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/objects/items/ItemObjectPool.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace Vexel {

namespace Tweens = Engine::Tweens;

// Searches the players' alliance for characters of the rocket's type and returns the first one
// found. A stage without a rocket ends in the exception, so the effects below need no check of
// their own.
Character& DefendedRocket(Stage& stage) {
    std::vector<Character*> rockets;
    stage.FindCharactersInStage(
        AllianceType::Players, [](Character& c) { return c.Type == CharacterType::Defence_Spaceship; }, rockets);
    if (rockets.empty())
        throw LogicErrorException("This stage has no rocket to defend.");
    return *rockets.front();
}

namespace {

// Raises the maximum by a modifier and then heals by the amount gained, so that the missing health
// stays the same. With 600 health left and a maximum going from 1000 to 1100, the rocket recovers
// 100 and is still 400 short.
class IncreaseRocketMaxHp final : public IOneOffEffect {
public:
    static constexpr float INCREASE_RATE = 10;
    std::string Name() const override { return Localize("UI_ONE_OFF_EFFECT_INCREASE_ROCKET_MAX_HP_NAME"); }
    std::string Description() const override {
        return Localize("UI_ONE_OFF_EFFECT_INCREASE_ROCKET_MAX_HP_DESCRIPTION", INCREASE_RATE);
    }
    const char* IconPath() const override { return "Stages/Items/Battery.png"; }
    void Invoke(Stage& stage) override {
        Character& rocket = DefendedRocket(stage);
        // Must be read before the modifier is added; afterwards MaxHP gives the raised value and
        // the difference would be zero.
        const float before = rocket.MaxHP();
        rocket.Stats().MaxHP.AddModifier(MakeModifier(INCREASE_RATE * 0.01f, StatModType::PercentAdd));
        rocket.RecoverHP(stage, rocket.MaxHP() - before);
    }
};

class RecoverRocketHp final : public IOneOffEffect {
public:
    static constexpr float RECOVER_RATE = 20;
    std::string Name() const override { return Localize("UI_ONE_OFF_EFFECT_RECOVER_ROCKET_HP_NAME"); }
    std::string Description() const override {
        return Localize("UI_ONE_OFF_EFFECT_RECOVER_ROCKET_HP_DESCRIPTION", RECOVER_RATE);
    }
    const char* IconPath() const override { return "Stages/Items/Repair.png"; }
    void Invoke(Stage& stage) override {
        Character& rocket = DefendedRocket(stage);
        // The share is taken of the maximum at the moment of use, earlier increases included: 200
        // for a maximum of 1000, 220 for 1100.
        rocket.RecoverHP(stage, RECOVER_RATE * 0.01f * rocket.MaxHP());
    }
};

// Only a companion can be brought back: the player's own hero has its own revival, which may be pending.
class ResurrectOnePlayerCharacter final : public IOneOffEffect {
public:
    std::string Name() const override { return Localize("UI_ONE_OFF_EFFECT_RESURRECT_ONE_PLAYER_CHARACTER_NAME"); }
    std::string Description() const override {
        return Localize("UI_ONE_OFF_EFFECT_RESURRECT_ONE_PLAYER_CHARACTER_DESCIPTION");
    }
    const char* IconPath() const override { return "Stages/Items/Resurrection.png"; }
    void Invoke(Stage& stage) override {
        std::vector<PlayerCharacter*> dead;
        for (PlayerCharacter* hero : stage.PlayerCharacters())
            if (hero->IsAIPC() && hero->IsDead())
                dead.push_back(hero);
        // With no companion dead nothing happens, and no index is drawn into an empty list.
        if (dead.empty())
            return;
        // The upper bound is exclusive: with three dead companions the index is 0, 1 or 2.
        PlayerCharacter& chosen =
            *dead[static_cast<std::size_t>(stage.GetRandom().Range(0, static_cast<int>(dead.size())))];
        // The health on return is a share of the chosen hero's own maximum at that hero's own
        // rate: 500 at a rate of 0.3 gives 150.
        stage.OnResurrected(chosen, chosen.MaxHP() * chosen.HeroStats().ResurrectHpRate.Value());
    }
};

class RecoverAllPlayerCharactersHp final : public IOneOffEffect {
public:
    static constexpr float RECOVER_RATE = 10;
    std::string Name() const override { return Localize("UI_ONE_OFF_EFFECT_RECOVER_ALL_PLAYER_CHARACTERS_HP_NAME"); }
    std::string Description() const override {
        return Localize("UI_ONE_OFF_EFFECT_RECOVER_ALL_PLAYER_CHARACTERS_HP_DESCRIPTION", RECOVER_RATE);
    }
    const char* IconPath() const override { return "Stages/Items/HpResorativePlus.png"; }
    void Invoke(Stage& stage) override {
        // The player's own hero and the companions are treated alike, each recovering a tenth of
        // their own maximum, such as 40 of 400. The dead are passed over; bringing one back is
        // left to ResurrectOnePlayerCharacter.
        for (PlayerCharacter* hero : stage.PlayerCharacters())
            if (!hero->IsDead())
                hero->RecoverHP(stage, 0.1f * hero->MaxHP());
    }
};

class OneOffBomb final : public IOneOffEffect {
public:
    static constexpr const char* BOMB_SCREEN_COVER_PATH = "Stages/Items/BombScreenCover";
    std::string Name() const override { return Localize("UI_ONE_OFF_EFFECT_ONE_OFF_BOMB_NAME"); }
    std::string Description() const override { return Localize("UI_ONE_OFF_EFFECT_ONE_OFF_BOMB_DESCRIPTION"); }
    const char* IconPath() const override { return "Stages/Items/bomb.png"; }
    void Invoke(Stage& stage) override {
        PlayerCharacter* hero = stage.PC();
        if (!hero)
            throw LogicErrorException("The bomb needs the player's hero.");
        // Worked out once from the hero's stats, so every enemy in range is hit with the same
        // value.
        const float damage = CombatSystem::CalculateSkillAttackDamage(hero->Stats(), 6);
        // Evaluated from left to right in floating point: a target size of 9 gives 180 / 18 = 10.
        // With brackets around 20 / 18 the integer division would give 1, and the extra ninth
        // would be lost.
        const float radius = CameraController::Current().TargetOrthographicSize() * 20 / 18;
        // The enemies are gathered into a separate list before the first hit, so whatever a hit
        // changes in the stage's characters does not disturb the loop.
        std::vector<Character*> targets;
        stage.FindAliveCharactersInArea(ToEnemyAlliance(hero->Alliance()), CircularTargetArea(hero->Pos(), radius),
                                        targets);
        for (Character* target : targets)
            target->Hitted(stage, hero, damage, false, {}, target->CenterPos(), {});
        Node& cover = ResourcePool::Instance().InstantiateFromResource(BOMB_SCREEN_COVER_PATH);
        cover.SetPosition(hero->Pos());
        auto& sprite = cover.GetComponent<Engine::SpriteRenderer>();
        // The fade in and out takes 0.3 seconds and ends after Invoke has returned. The callback's
        // reference is to the pooled node, not to a local, so it still holds then. The node goes
        // back under the path it was taken from.
        Tweens::Sequence(cover)
            .Append(Tweens::Fade(sprite, 1, 0.15f).From(0.f))
            .Append(Tweens::Fade(sprite, 0, 0.15f))
            .OnComplete([&cover] { ResourcePool::Instance().PutBackInstance(BOMB_SCREEN_COVER_PATH, cover); });
        EngineGlobal::Sounds().PlayBySoundPrefab("Sounds/SoundEffects/CommonSkills/12-Bomb_SFX", hero->Pos());
    }
};

class OneOffMagnet final : public IOneOffEffect {
public:
    std::string Name() const override { return Localize("UI_ONE_OFF_EFFECT_ONE_OFF_MAGNET_NAME"); }
    std::string Description() const override { return Localize("UI_ONE_OFF_EFFECT_ONE_OFF_MAGNET_DESCRIPTION"); }
    const char* IconPath() const override { return "Stages/Items/ExpMagnet.png"; }
    void Invoke(Stage& stage) override {
        PlayerCharacter* hero = stage.PC();
        if (!hero)
            throw LogicErrorException("The magnet needs the player's hero.");
        // The magnet grants nothing itself: each object runs its own OnAcquired with the hero as
        // the collector.
        for (IStageAcquirableItem* exp : stage.TakeAllExpObjects())
            exp->OnAcquired(*hero, stage);
    }
};

class CreateStarCores final : public IOneOffEffect {
public:
    static constexpr int MIN_VALUE = 1;
    static constexpr int MAX_VALUE = 4;
    std::string Name() const override { return Localize("UI_ONE_OFF_EFFECT_STAR_CORES_NAME"); }
    std::string Description() const override {
        return Localize("UI_ONE_OFF_EFFECT_STAR_CORES_DESCRIPTION", MIN_VALUE, MAX_VALUE);
    }
    const char* IconPath() const override { return "Stages/Items/StarCore.png"; }
    void Invoke(Stage& stage) override {
        // The cores scatter over a disc of radius 1.25 centred 6.5 below the rocket: for a rocket
        // at height 0 they appear between -7.75 and -5.25.
        const Vec2 below = DefendedRocket(stage).Pos() + Vec2{0, -6.5f};
        const int count = stage.GetRandom().Range(MIN_VALUE, MAX_VALUE);
        for (int i = 0; i < count; ++i)
            CreateStarCoreObject(stage, below + stage.GetRandom().InsideUnitCircle() * 1.25f);
    }
};

}  // namespace

// Fills the draw list and the map from the same enum table, so every id that can be drawn has its
// effect. An enum member without a case in CreateOneOffEffect makes this constructor throw, not a
// later draw.
OneOffEffectManager::OneOffEffectManager(Stage& stage) : _stage(stage) {
    for (const auto& member : EnumTableOf(OneOffEffectId{}).Members()) {
        const auto id = static_cast<OneOffEffectId>(member.Value);
        _oneOffEffectIds.push_back(id);
        _oneOffEffects.emplace(id, CreateOneOffEffect(id));
    }
}

std::unique_ptr<IOneOffEffect> OneOffEffectManager::CreateOneOffEffect(OneOffEffectId oneOffEffectId) {
    switch (oneOffEffectId) {
        case OneOffEffectId::IncreaseRocketMaxHp: return std::make_unique<IncreaseRocketMaxHp>();
        case OneOffEffectId::RecoverRocketHp: return std::make_unique<RecoverRocketHp>();
        case OneOffEffectId::ResurrectOnePlayerCharacter: return std::make_unique<ResurrectOnePlayerCharacter>();
        case OneOffEffectId::RecoverAllPlayerCharactersHp: return std::make_unique<RecoverAllPlayerCharactersHp>();
        case OneOffEffectId::OneOffBomb: return std::make_unique<OneOffBomb>();
        case OneOffEffectId::OneOffMagnet: return std::make_unique<OneOffMagnet>();
        case OneOffEffectId::CreateStarCores: return std::make_unique<CreateStarCores>();
        default:
            throw NotImplementedException(Format("{0} 일회성 효과가 구현되지 않았습니다.", EnumName(oneOffEffectId)));
    }
}

// Shuffles only the front of the list, as in a Fisher-Yates shuffle. With seven ids and a count of
// three, the swaps pick from places 0 to 6, then 1 to 6, then 2 to 6, so no id comes up twice. The
// list stays a full permutation, which is why the next draw can start from it as it is.
std::vector<OneOffEffectId> OneOffEffectManager::GetRandomOneOffEffectIds(int count) {
    const int n = static_cast<int>(_oneOffEffectIds.size());
    if (count > n)
        throw ArgumentOutOfRangeException(Format("Only {0} one-off effects can be drawn, not {1}.", n, count));
    for (int i = 0; i < count; ++i)
        std::swap(_oneOffEffectIds[static_cast<std::size_t>(i)],
                  _oneOffEffectIds[static_cast<std::size_t>(_stage.GetRandom().Range(i, n))]);
    return {_oneOffEffectIds.begin(), _oneOffEffectIds.begin() + count};
}

// The manager keeps ownership, so the reference is good only as long as the manager lives.
IOneOffEffect& OneOffEffectManager::GetOneOffEffect(OneOffEffectId oneOffEffectId) const {
    const auto found = _oneOffEffects.find(oneOffEffectId);
    if (found == _oneOffEffects.end())
        throw KeyNotFoundException(EnumName(oneOffEffectId) + " is no one-off effect.");
    return *found->second;
}

}  // namespace Vexel
