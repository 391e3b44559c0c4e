// The timeline bosses' strikes and shots hurt by the boss's attack power as each is made, so that a change during the
// skill counts; the older gods and Rongbao fix theirs as the skill begins.
#include <gtest/gtest.h>

#include <functional>

#include "client/bosses/BossArena.h"
#include "client/stage/area_effects/monster/strikes/LightningStrikes.h"
#include "client/stage/characters/Stats.h"

namespace Vexel {
namespace {

class BossAttackPowerTest : public testing::Test, public BossRowArena {};

// Keeps the hero on the lightning mark that strikes next.
void OnTheNextMark(BossAttackPowerTest& arena) {
    Vec2 mark;
    bool found = false;
    arena.TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
        if (!dynamic_cast<ZeusLightningAreaEffectObject*>(&effect))
            return true;
        mark = effect.Position();
        found = true;
        return false;
    });
    if (found)
        arena.Hero->GetNode().SetPosition(mark);
}

// Once a charge's first shots have left, the hero steps into its slash to the right; the run goes on downwards.
std::function<void(BossAttackPowerTest&, Monster&)> IntoTheSlashToTheRight() {
    return [stepped = false](BossAttackPowerTest& arena, Monster& boss) mutable {
        if (!stepped && arena.TheStage->AliveProjectileCount() > 0) {
            const Vec2 heroCentre = arena.Hero->CenterPos() - arena.Hero->Pos();
            arena.Hero->GetNode().SetPosition(boss.CenterPos() + Vec2{5, 0} - heroCentre);
            stepped = true;
        }
    };
}

TEST_F(BossAttackPowerTest, ShotsHurtByTheAttackPowerAsTheyAreMadeUnlessTheSkillFixedIt) {
    const struct {
        MonsterAIType Type;
        const char* Skill;
        // Where the hero goes each frame, to be hit by the skill's own shots and not by the boss's touch.
        std::function<void(BossAttackPowerTest&, Monster&)> Guide;
        bool FixedAtStart = false;
    } cases[] = {
        {MonsterAIType::Steampunk_QuillanAI, "QuillanLightningAction",
         [](BossAttackPowerTest& arena, Monster&) { OnTheNextMark(arena); }},
        {MonsterAIType::Steampunk_VoltmarAI, "VoltmarLightningAction",
         [](BossAttackPowerTest& arena, Monster&) { OnTheNextMark(arena); }},
        {MonsterAIType::Steampunk_LumericAI, "LumericRandomLightningAction",
         [](BossAttackPowerTest& arena, Monster&) { OnTheNextMark(arena); }},
        {MonsterAIType::IncaViracochaAI, "ViracochaLightningAction",
         [](BossAttackPowerTest& arena, Monster&) { OnTheNextMark(arena); }},
        {MonsterAIType::IncaViracochaAI, "ViracochaHomingProjectileAction", nullptr},
        {MonsterAIType::IncaWayrakAI, "WayrakProjectileAction", nullptr},
        {MonsterAIType::IncaWayrakAI, "WayrakDashProjectileAction", IntoTheSlashToTheRight()},
        // Tiehan's rings and Fengsha's side slashes along their charges; Rongbao's strategy fixes his as he begins.
        {MonsterAIType::ThreekingdomsTiehanAI, "ProjectileDashSkill", IntoTheSlashToTheRight()},
        {MonsterAIType::ThreeKingdomFengshaAI, "ProjectileDashSkill", IntoTheSlashToTheRight()},
        {MonsterAIType::ThreekingdomsRongbaoAI, "ProjectileDashSkill", IntoTheSlashToTheRight(), true},
        // The hard Kraken's beam sweeps through straight left of it, where the hero stands.
        {MonsterAIType::EraHard_Boss_KrakenAI, "EraHard_Boss_KrakenWaterLaserAction",
         [](BossAttackPowerTest& arena, Monster& boss) {
             const Vec2 heroCentre = arena.Hero->CenterPos() - arena.Hero->Pos();
             arena.Hero->GetNode().SetPosition(boss.CenterPos() + Vec2{-8, 0} - heroCentre);
         }},
        // The hard thunder warrior's hammer, thrown at the hero, hurts by his power at the throw; the Viking one's
        // is fixed as the skill begins.
        {MonsterAIType::EraHard_Boss_ThunderWarriorAI, "EraHard_Boss_ThunderWarriorLightningHammerAction", nullptr},
        {MonsterAIType::VikingThunderWarriorAI, "ThrowLightningHammer", nullptr, true},
        {MonsterAIType::TroyZeusAI, "RandomLightningSkill",
         [](BossAttackPowerTest& arena, Monster&) { OnTheNextMark(arena); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skill);
        Hero->GetNode().SetPosition({0, -8});
        Monster& boss = Spawn(c.Type);
        Start(boss, c.Skill);
        Frames(1);
        // Weakened to a fifth once the skill has begun.
        const float began = boss.SpecialAttackPower();
        boss.Stats().AttackPower.AddModifier(MakeModifier(-0.8f, StatModType::PercentMult));
        ASSERT_NEAR(boss.SpecialAttackPower(), 0.2f * began, 1e-3f * began);
        ASSERT_GT(Hero->MaxHP(), began);
        float lost = 0;
        for (int frame = 0; frame < 1000 && lost <= 0; ++frame) {
            if (c.Guide)
                c.Guide(*this, boss);
            const float before = Hero->CurrentHP();
            Step();
            lost = before - Hero->CurrentHP();
        }
        ASSERT_GT(lost, 0);
        if (c.FixedAtStart)
            EXPECT_GT(lost, 0.2f * began * 1.01f);
        else
            EXPECT_LE(lost, 0.2f * began * 1.01f);
        TheStage->KillAllMonsterAllianceCharacters();
        Hero->RecoverHP(*TheStage, Hero->MaxHP());
        Seconds(12);
    }
}

}  // namespace
}  // namespace Vexel
