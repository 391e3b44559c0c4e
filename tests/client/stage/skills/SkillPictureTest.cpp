// Each hero's basic attack at work against a few dummies, drawn for a person to look at.
#include <optional>

#include "base/Format.h"
#include "client/foundation/CameraController.h"
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/HeroAreaEffectFamilies.h"
#include "client/stage/heroes/CustomParameterManager.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/heroes/SummonedUnits.h"
#include "client/stage/skills/SkillSet.h"
#include "client/stage/skills/SkillTestKit.h"
#include "client/stage/support/StageTest.h"
#include "engine/platform/Host.h"
#include "engine/support/Pictures.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"

namespace Vexel {
namespace {

class SkillPictureTest : public HeroSkillSetTest {};

TEST_F(SkillPictureTest, EachBasicAttackIsDrawnWhereItHits) {
    // An ordinary run skips the test, as the pictures are its whole result: nothing below is
    // checked by an assertion.
    if (!Engine::IsKeepingPictures())
        GTEST_SKIP() << "only drawn for a person to look at";
    const struct {
        Shared::HeroType Hero;
        // The run before the first picture; attacks differ in how soon they show, here from 0.1 s
        // to 2.7 s.
        float Seconds;
        int Level = 1;
        // A skill learned on top of the basic one.
        Shared::SkillId Extra = Shared::SkillId::Invalid;
        // Close enough for the shorter reaches.
        Vec2 HeroAt{0, -2};
        // A kit's effect that changes the basic attack, set to 1.
        std::optional<CustomParameterType> Parameter;
    } cases[] = {{Shared::HeroType::Alpha, 0.36f},
                 {Shared::HeroType::Zodovevo, 1.05f},
                 {Shared::HeroType::Yoyo, 0.15f},
                 {Shared::HeroType::Gum, 2.7f},
                 {Shared::HeroType::Vavodo, 0.5f},
                 {Shared::HeroType::Dice, 0.5f},
                 {Shared::HeroType::Dice, 0.4f, 6},
                 {Shared::HeroType::Zodovevo, 0.25f, 6},
                 {Shared::HeroType::Yoyo, 0.7f, 6},
                 {Shared::HeroType::Vavodo, 0.1f, 1, Shared::SkillId::BloodRipper},
                 {Shared::HeroType::Zavod, 0.15f, 1, Shared::SkillId::Invalid, {0.2f, -0.4f}},
                 {Shared::HeroType::Zavod, 0.3f, 6, Shared::SkillId::Invalid, {0.2f, -0.4f}},
                 {Shared::HeroType::Alpha, 0.75f, 6},
                 {Shared::HeroType::Gum, 2.35f, 6},
                 {Shared::HeroType::Vavodo, 0.5f, 6},
                 {Shared::HeroType::Direraz, 0.12f},
                 {Shared::HeroType::Direraz, 0.1f, 6},
                 {Shared::HeroType::Doduz, 0.15f, 3},
                 {Shared::HeroType::Doduz, 0.2f, 6},
                 {Shared::HeroType::Alpha, 0.45f, 1, Shared::SkillId::DeathTouch},
                 {Shared::HeroType::Ziduv, 0.1f},
                 {Shared::HeroType::Ziduv, 0.3f, 6},
                 {Shared::HeroType::Yoyo,
                  0.2f,
                  1,
                  Shared::SkillId::Invalid,
                  {0, -2},
                  CustomParameterType::MultipleSmallBattleYoyo}};
    for (const auto& c : cases) {
        GetOrCreateMainCamera(TheStage->RelatedScene());
        PlayerCharacter& hero = SpawnHero(c.HeroAt, c.Hero);
        if (c.Parameter) {
            // Read when the skill is made.
            hero.CustomParameters().ChangeParameterValue(*c.Parameter, 1);
            // The skill learned on entering was made before the parameter was set, so it is
            // dropped here and made again below.
            Skills.DeactivateAndClearAllSkills(hero, *TheStage);
        }
        // Level 1 without a parameter keeps the skill learned on entering. With a parameter the
        // hero has no skill left, so even level 1 must be learned here, as in the last Yoyo case.
        if (c.Level > 1 || c.Parameter)
            Skills.ForceAcquireSkill(hero.StaticData().BasicSkill, c.Level, hero, *TheStage);
        // Targets that neither die, hit back, walk nor get pushed stay in the same places in all
        // four pictures.
        for (Vec2 at : {Vec2{-1.5f, 1}, Vec2{0.5f, 1.5f}, Vec2{2, 0.5f}})
            SpawnMonster(at, {.MaxHP = 1e6f, .AttackPower = 0, .MoveSpeed = 0}).SetImmuneToKnockBack();
        if (c.Extra != Shared::SkillId::Invalid) {
            // The new monsters join the stage's lists first.
            Step(2);
            Skills.ForceAcquireSkill(c.Extra, 1, hero, *TheStage);
        }
        RunFor(c.Seconds);
        for (int frame = 0; frame < 4; ++frame) {
            Step();
            // The name holds the hero, the level, -extra or -kit and the frame. Alpha at level 1
            // occurs both plain and with an extra skill, and the two would share a name without
            // the suffix.
            Engine::KeepPicture(
                Engine::CaptureWorld({540, 960}),
                Format("skill-{0}-{1}{2}{3}-{4}", c.Hero, c.Level, c.Extra == Shared::SkillId::Invalid ? "" : "-extra",
                       c.Parameter ? "-kit" : "", frame));
        }
        TheStage->KillAllMonsterAllianceCharacters();
        // Skills go before the 2 s wait, so the hero starts no new attack while the old effects
        // run out.
        Skills.DeactivateAndClearAllSkills(hero, *TheStage);
        RunFor(2);
        // Each case spawns its own hero, so the last one is hidden to keep it out of the next
        // pictures.
        hero.GetNode().SetActive(false);
    }
    // Takes the logged errors off the stage without looking at them.
    TakeStageErrors();
}

// Alpha steered to a monster on either side in turn: the arrow, the stream and the body turn with the walk.
TEST_F(SkillPictureTest, AlphaFiresWhereThePlayerTurnsToOnEitherSide) {
    if (!Engine::IsKeepingPictures())
        GTEST_SKIP() << "only drawn for a person to look at";
    GetOrCreateMainCamera(TheStage->RelatedScene());
    PlayerCharacter& hero = SpawnHero({0, -1}, Shared::HeroType::Alpha);
    for (Vec2 at : {Vec2{-3.5f, 0}, Vec2{-3, 1.5f}, Vec2{3.5f, -0.5f}, Vec2{3, 1}})
        SpawnMonster(at, {.MaxHP = 1e6f, .AttackPower = 0, .MoveSpeed = 0}).SetImmuneToKnockBack();
    for (const float side : {-1.0f, 1.0f}) {
        // Aims from where the hero stands now, since the first turn has already moved it by the
        // second pass.
        Input.Joystick = DirectionTo(hero.CenterPos(), {3.5f * side, 0.5f});
        Step(3);
        // Letting go of the stick after three frames ends the walk; the hero then has 0.7 s to
        // fire on that side before the first picture.
        Input.Joystick = {};
        RunFor(0.7f);
        for (int frame = 0; frame < 4; ++frame) {
            // Two frames pass before each picture, so the four of them cover eight.
            Step(2);
            Engine::KeepPicture(Engine::CaptureWorld({540, 960}),
                                Format("skill-Alpha-aim-{0}-{1}", side < 0 ? "left" : "right", frame));
        }
    }
    TheStage->KillAllMonsterAllianceCharacters();
    TakeStageErrors();
}

// A flame turret between monsters on two sides: its flame on the nearer ones, then turned to those left when they
// go, and its blast.
TEST_F(SkillPictureTest, AFlameTurretsFlameTurnsToWhatItBurnsOnEitherSide) {
    if (!Engine::IsKeepingPictures())
        GTEST_SKIP() << "only drawn for a person to look at";
    GetOrCreateMainCamera(TheStage->RelatedScene());
    PlayerCharacter& hero = SpawnHero({0, -4}, Shared::HeroType::Zavod);
    // Kept so that these two can be taken out of reach later.
    std::vector<Character*> near;
    for (Vec2 at : {Vec2{2.5f, 0.5f}, Vec2{3, -0.8f}})
        near.push_back(&SpawnMonster(at, {.MaxHP = 1e6f, .AttackPower = 0, .MoveSpeed = 0}));
    for (Vec2 at : {Vec2{-3.2f, 1}, Vec2{-3.5f, -0.3f}})
        SpawnMonster(at, {.MaxHP = 1e6f, .AttackPower = 0, .MoveSpeed = 0});
    FlameTurretSetup turret;
    // Sets the timeline: the pictures at 1, 1.3 and 2 s fall within the 2.5 s of flame, and the
    // one at 3.3 s comes after its end, for the blast.
    turret.Duration = 2.5f;
    turret.WithExplosion = true;
    turret.ExplosionRadius = 3;
    hero.CreateFlameTurret(turret);
    RunFor(1);
    Engine::KeepPicture(Engine::CaptureWorld({540, 960}), "skill-FlameTurret-right");
    // Moved away, not killed: they stay alive, and a speed of 0 keeps them from walking back into
    // the flame.
    for (Character* monster : near)
        monster->GetNode().SetPosition({20, 20});
    // Short enough to catch the flame between the two sides.
    RunFor(0.3f);
    Engine::KeepPicture(Engine::CaptureWorld({540, 960}), "skill-FlameTurret-turning");
    RunFor(0.7f);
    Engine::KeepPicture(Engine::CaptureWorld({540, 960}), "skill-FlameTurret-left");
    RunFor(1.3f);
    Engine::KeepPicture(Engine::CaptureWorld({540, 960}), "skill-FlameTurret-boom");
    TheStage->KillAllMonsterAllianceCharacters();
    TakeStageErrors();
}

}  // namespace
}  // namespace Vexel
