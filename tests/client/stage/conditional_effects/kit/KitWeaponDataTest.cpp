#include <gtest/gtest.h>

#include "client/foundation/CameraController.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/conditional_effects/kit/KitWeaponTest.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "engine/platform/Host.h"
#include "engine/scene/GameTime.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"

namespace Vexel {
namespace {

using Shared::DisguiseEffectType;
using Shared::HeroType;

struct WornWeapon {
    DisguiseEffectType Weapon;
    HeroType Hero;
};

// Each kit weapon and the hero whose skills it draws on.
constexpr WornWeapon WEAPONS[] = {
    {DisguiseEffectType::ShoreCrabBomb, HeroType::Alpha},
    {DisguiseEffectType::FireFullSalvo, HeroType::Alpha},
    {DisguiseEffectType::FireSliceLaser, HeroType::Alpha},
    {DisguiseEffectType::AlphaExplosiveBullet, HeroType::Alpha},
    {DisguiseEffectType::DrumStick, HeroType::Ziduv},
    {DisguiseEffectType::BpmRush, HeroType::Ziduv},
    {DisguiseEffectType::ZiduvUnluckySeed, HeroType::Ziduv},
    {DisguiseEffectType::DirerazIgnitionLightning, HeroType::Direraz},
    {DisguiseEffectType::CreateShockWaveAmp, HeroType::Zavod},
    {DisguiseEffectType::OminousAttackOnZavodSweep, HeroType::Zavod},
    {DisguiseEffectType::CreateElectricFence, HeroType::Doduz},
    {DisguiseEffectType::DoduzRopeAndDaggerAttack, HeroType::Doduz},
    {DisguiseEffectType::YoyoUndertakerKnifeAttack, HeroType::Yoyo},
    {DisguiseEffectType::GumParalysisGrenade, HeroType::Gum},
    {DisguiseEffectType::ZodovevoAuraOfConquest, HeroType::Zodovevo},
    {DisguiseEffectType::ZodovevoSphereOfConquest, HeroType::Zodovevo},
    {DisguiseEffectType::CreateGym, HeroType::Dice},
    {DisguiseEffectType::BeltingOut, HeroType::Dice},
};

// The hero's own kits that carry the weapon, fixed or in their pools.
std::vector<Shared::DisguiseKitId> KitsWearing(const WornWeapon& worn) {
    const auto& disguises = Shared::SampleData().Disguises();
    std::vector<Shared::DisguiseKitId> kits;
    for (const auto& [id, kit] : disguises.DisguiseKits()) {
        if (kit.TargetHero != worn.Hero)
            continue;
        bool wears = kit.BaseEffectType == worn.Weapon;
        if (const auto* pool = disguises.FindDisguiseEffectPool(id))
            for (const auto& [grade, effects] : pool->DisguiseEffectPools)
                for (const auto& [type, weight] : effects)
                    wears = wears || (type == worn.Weapon && weight > 0);
        if (wears)
            kits.push_back(id);
    }
    return kits;
}

TEST(KitWeaponData, EveryKitWeaponIsWornByAKitOfItsOwnHero) {
    for (const WornWeapon& worn : WEAPONS)
        EXPECT_FALSE(KitsWearing(worn).empty()) << EnumName(worn.Weapon) << " on " << EnumName(worn.Hero);
}

// The kits that fix a weapon of their own hero.
std::vector<std::pair<Shared::DisguiseKitId, HeroType>> KitsFixingAWeapon() {
    std::vector<std::pair<Shared::DisguiseKitId, HeroType>> kits;
    for (const WornWeapon& worn : WEAPONS)
        for (const Shared::DisguiseKitId kit : KitsWearing(worn))
            if (const auto base = Shared::SampleData().Disguises().FindBaseEffect(kit);
                base && base->Type == worn.Weapon)
                kits.emplace_back(kit, worn.Hero);
    return kits;
}

class KitWeaponInPlayTest : public KitWeaponTest,
                            public testing::WithParamInterface<std::pair<Shared::DisguiseKitId, HeroType>> {
protected:
    KitWeaponInPlayTest() { GetOrCreateMainCamera(TheStage->RelatedScene()); }
};

// The kit's weapon, with its row, on its hero: within twelve seconds it hurts an enemy or puts bodies of its own on
// the arena, or, for those that work through the hero's skills, doubles the attack speed, turns the gatling's
// bullets explosive or arms the sweep's ominous tentacles.
TEST_P(KitWeaponInPlayTest, TheKitsFixedWeaponPlaysOnItsHero) {
    const auto [kit, heroType] = GetParam();
    const auto& disguises = Shared::SampleData().Disguises();
    const auto base = disguises.FindBaseEffect(kit);
    const auto& row = disguises.GetDisguiseEffect(base->Type).ParametersByTier.At(base->Tier);
    Effects.AddConditionalEffectByDisguiseEffect(base->Type, row.first, row.second);
    PlayerCharacter& hero = SpawnHero({}, heroType, kit);
    // Burning without harm, for the lightning that looks for burning enemies.
    std::vector<TestMonster*> enemies;
    for (int i = 0; i < 10; ++i) {
        TestMonster& enemy = SpawnMonster(Vec2::FromAngle(90 + 36.0f * static_cast<float>(i)) * 3,
                                          {.MaxHP = 1e6f, .AttackPower = 0, .MoveSpeed = 0});
        enemy.StatusEffects().AddOrUpdateStatusEffect(*TheStage, enemy, StatusEffectType::Burn, 60, GameTime::Now(), 0);
        enemies.push_back(&enemy);
    }
    const CustomParameterManager& keys = hero.CustomParameters();
    const auto isDoubled = [](const StatModifierRef& modifier) { return modifier->Type == StatModType::PercentMult; };
    bool plays = false;
    for (int frame = 0; frame < 600 && !plays; ++frame) {
        Step();
        plays = TheStage->AliveAreaEffectCount() + TheStage->AliveProjectileCount() > 0 ||
                std::ranges::any_of(enemies, [](TestMonster* enemy) { return enemy->CurrentHP() < 1e6f; }) ||
                std::ranges::any_of(hero.HeroStats().SkillAttackSpeed.StatModifiers(), isDoubled) ||
                keys.GetParameterValue(CustomParameterType::IsFireExplosiveBullet) != 0 ||
                keys.GetParameterValue(CustomParameterType::ZavodOminousAttackAmount) != 0;
    }
    EXPECT_TRUE(plays);
    // The weapons take their damage from the hero's skills, which the heroes of these tests lack.
    std::vector<std::string> errors = TakeStageErrors();
    std::erase_if(errors, [](const std::string& error) { return error.ends_with(" 가능합니다."); });
    EXPECT_EQ(errors, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Kits, KitWeaponInPlayTest, testing::ValuesIn(KitsFixingAWeapon()),
                         [](const auto& info) { return std::string(EnumName(info.param.first)); });

}  // namespace
}  // namespace Vexel
