/*
 * Checks how faintly hero area effects are drawn on a stage built with the weak flag on and with
 * it off. Drawn alpha is taken as a renderer's or rig's own alpha times the enabled Opacity values
 * from its node up to the root. Helpers spawn a hero, create one effect and return its drawn
 * alphas, with -1 standing for a part that was not found. Where art may carry an alpha of its own,
 * the expectation is scaled by one read from a separately instantiated copy of the asset.
 */
#include <gtest/gtest.h>

#include "client/foundation/ResourcePool.h"
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/attacks/BubbleGumAreaEffectObject.h"
#include "client/stage/area_effects/hero/attacks/DeathTouchAreaEffectObject.h"
#include "client/stage/area_effects/hero/attacks/EnchantingGlowAreaEffects.h"
#include "client/stage/area_effects/hero/attacks/IgnitionWaveAreaEffects.h"
#include "client/stage/area_effects/hero/attacks/IronFistAreaEffects.h"
#include "client/stage/area_effects/hero/attacks/StickySlimeObject.h"
#include "client/stage/area_effects/hero/kit/GumSupportAreaEffects.h"
#include "client/stage/area_effects/hero/level_up/EnergyOrbObjects.h"
#include "client/stage/area_effects/hero/level_up/GluttonObject.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/objects/projectiles/ProjectileObject.h"
#include "client/stage/support/HeroAreaEffectsKit.h"
#include "client/stage/support/StageTest.h"
#include "engine/animation/Rig.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapeRenderers.h"
#include "engine/render/SpriteRenderer.h"

namespace Vexel {
namespace {

using Shared::DisguiseKitId;
using Shared::HeroType;

// What everything drawn below a node is multiplied by.
float OpacityAbove(const Node& node) {
    // The node's own Opacity counts as well, and a disabled one is skipped. Factors multiply, so
    // 0.5 on a node and 0.5 on its parent give 0.25, which is how a part faded twice shows up in
    // these tests.
    float opacity = 1;
    // The engine looks components up through mutable nodes only.
    for (Node* at = const_cast<Node*>(&node); at; at = at->Parent())
        if (const auto* own = at->FindComponent<Engine::Opacity>(); own && own->IsEnabled())
            opacity *= own->Value;
    return opacity;
}

// An effect can fade a rig through its alpha or through an Opacity above it; the product catches
// either route, and both being used at once.
float DrawnAlpha(const Engine::Rig& rig) {
    return rig.Alpha() * OpacityAbove(rig.GetNode());
}

float DrawnAlpha(const Engine::Renderer& renderer) {
    return renderer.Alpha() * OpacityAbove(renderer.GetNode());
}

// The alpha an asset's art is drawn at before any effect changes it.
template <class Drawn>
float ArtAlpha(const std::string& path) {
    // The copy is borrowed from the pool, so its alpha is read before it is handed back and the
    // reference is not used afterwards.
    auto& art = ResourcePool::Instance().InstantiateFromResource<Drawn>(path);
    const float alpha = art.Alpha();
    ResourcePool::Instance().PutBackInstance(path, art);
    return alpha;
}

// TEST_F builds its fixture without arguments, so the weak flag is fixed by the two small fixtures
// derived from this one.
class EffectAlphas : public HeroAreaEffectsKit, public testing::Test, public StageFixture {
protected:
    explicit EffectAlphas(bool isWeak) : StageFixture(4, StageType::Chapter, 1, false, isWeak) {}

    // The lifetime of 0.2 s is kept shorter than the 0.25 s that LookOfGum runs, so a transcendent
    // gum has burst by the time its balls are counted.
    BubbleGumAreaEffectObject& Gum(DisguiseKitId kit, bool isTranscendent) {
        PlayerCharacter& hero = SpawnHero({0, -8}, HeroType::Gum, kit);
        return CreateBubbleGumAreaEffectObject(*TheStage, hero,
                                               {.SpawnPosition = {0, 0},
                                                .DotDamagePeriod = 1,
                                                .AreaRadius = 1.5f,
                                                .Lifetime = 0.2f,
                                                .IsTranscendent = isTranscendent});
    }
    // The shown body of a gum, its art's own alpha, and the alpha of the balls its transcendent burst throws.
    struct GumLook {
        // Body and Art are compared as a ratio, while Balls is the sprite's own alpha, without
        // node opacities, and stays -1 for a gum that is not transcendent.
        float Body;
        float Art;
        float Balls;
    };
    GumLook LookOfGum(DisguiseKitId kit, bool isTranscendent, const std::string& bodyPath) {
        BubbleGumAreaEffectObject& gum = Gum(kit, isTranscendent);
        const Engine::Rig* shown = nullptr;
        // Inactive children are passed over, so a body that is present but switched off is not
        // measured. Should several active children carry a rig, the last one is taken.
        for (const auto& child : gum.GetNode().Children())
            if (child->IsActive())
                if (const auto* rig = child->FindComponent<Engine::Rig>())
                    shown = rig;
        EXPECT_NE(shown, nullptr);
        // Counted before the run so that the burst is checked as a difference of six, not as a
        // total.
        const int before = TheStage->AliveProjectileCount();
        RunFor(0.25f);
        float balls = -1;
        if (isTranscendent) {
            EXPECT_EQ(TheStage->AliveProjectileCount(), before + 6);
            std::vector<IStageProjectile*> found;
            // The circle of radius 100 around the gum is wide enough to take in balls already in
            // flight. One ball stands for the six, so balls of an earlier gum must be gone before
            // this search; the callers run the stage on between cases for that.
            TheStage->FindAliveProjectilesInArea(AllianceType::Players, CircularTargetArea({0, 0}, 100), found);
            const auto& ball = dynamic_cast<ProjectileObject&>(*found.back());
            balls = ball.ProjectileBody().Body().FindComponent<Engine::SpriteRenderer>()->Alpha();
        }
        // Braces evaluate from left to right: the gum's rig is read first, and just then is
        // another copy of the art instantiated. The rig is read after the 0.25 s run, so the
        // pointer found earlier has to outlive the gum's 0.2 s.
        return {shown ? DrawnAlpha(*shown) : -1, ArtAlpha<Engine::Rig>(bodyPath), balls};
    }
    // The alpha is read straight after creation with no step between, so it has to be in place
    // once the create call returns.
    float NarrowWaveAlpha(DisguiseKitId kit) {
        PlayerCharacter& hero = SpawnHero({0, -8}, HeroType::Direraz, kit);
        auto& wave = CreateIgnitionWaveAreaEffectObject(
            *TheStage, hero, {.FiringDirection = {0, 1}, .AttackDistance = 4, .AttackAngle = 60});
        return DrawnAlpha(wave.NarrowAnimation().GetSpriteRenderer());
    }
};

struct WeakEffectAlphas : EffectAlphas {
    WeakEffectAlphas() : EffectAlphas(true) {}
};
struct PlainEffectAlphas : EffectAlphas {
    PlainEffectAlphas() : EffectAlphas(false) {}
};

TEST_F(WeakEffectAlphas, TheWindFieldAndItsStreaksDrawAtHalfAlphaWhileTheFistDrawsFainter) {
    PlayerCharacter& hero = SpawnHero({0, -8}, HeroType::Doduz);
    auto& fist = CreateIronFistAreaEffect(*TheStage, hero,
                                          {.Position = {0, 0},
                                           .MovingDirection = {0, 1},
                                           .MovingSpeed = 2,
                                           .AttackRadius = 1,
                                           .Lifetime = 1,
                                           .HitCount = 3,
                                           .WithWindField = true});
    // The create call returns the fist but not its wind field, so the stage is stepped once and
    // then searched for it.
    Step();
    WindFieldAreaEffectObject* field = nullptr;
    TheStage->ForAllAliveAreaEffects([&field](IStageAreaEffect& effect) {
        if (auto* found = dynamic_cast<WindFieldAreaEffectObject*>(&effect))
            field = found;
        return true;
    });
    ASSERT_NE(field, nullptr);
    EXPECT_FLOAT_EQ(OpacityAbove(fist.GetNode()), 0.35f);
    EXPECT_FLOAT_EQ(OpacityAbove(field->GetNode()), 0.5f);
    // If the streaks hung below the faded field and also had a fade of their own, this would come
    // to 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(OpacityAbove(field->EffectSpriteRenderer().GetNode()), 0.5f) << "the streaks stand apart";
    // Three seconds outlast the fist's lifetime of 1 s, so the next fist is created after the
    // first has run out.
    RunFor(3);
    // Reused: the streaks are not faded a second time.
    CreateIronFistAreaEffect(*TheStage, hero,
                             {.Position = {0, 0},
                              .MovingDirection = {0, 1},
                              .MovingSpeed = 2,
                              .AttackRadius = 1,
                              .Lifetime = 1,
                              .HitCount = 3,
                              .WithWindField = true});
    // Read through the pointer from the first throw, so it tests reuse as long as the second fist
    // gets the same field back. Another fade on top of the first would give 0.25.
    EXPECT_FLOAT_EQ(OpacityAbove(field->EffectSpriteRenderer().GetNode()), 0.5f);
}

TEST_F(WeakEffectAlphas, AChewingBagStaysPlainWhileTheSupportFireBesideItFades) {
    PlayerCharacter& hero = SpawnHero({0, -8}, HeroType::Gum);
    auto& bag = CreateChewingBagAreaEffectObject(*TheStage, hero, 1, 0.5f, 2, true);
    auto& fire = CreateGumSupportFireAreaEffect(*TheStage, hero, {3, 0}, 1, 1, 1);
    // Exactly 1 means that no enabled Opacity from the bag up to the root dims it, even with the
    // flag on.
    EXPECT_FLOAT_EQ(OpacityAbove(bag.GetNode()), 1);
    EXPECT_FLOAT_EQ(OpacityAbove(fire.GetNode()), 0.5f);
}

TEST_F(WeakEffectAlphas, TheGlowTheBladeAndTheOrbEachHaveTheirOwnFaintness) {
    PlayerCharacter& hero = SpawnHero({0, -8}, HeroType::Ziduv);
    auto& glow = CreateEnchantingGlowNormalAreaEffectObject(
        *TheStage, hero, {.Direction = {0, 1}, .Width = 1, .Distance = 5, .AttackDuration = 1});
    auto& blade = CreateTurningBladeObject(
        *TheStage, hero, {.FirePosition = {0, 0}, .FireDirection = {0, 1}, .LifeTime = 1, .Radius = 1});
    auto& orb =
        CreateEnergyOrbObject(*TheStage, hero, {.FirePosition = {0, 0}, .HitChance = 1, .Radius = 1, .LifeTime = 1});
    // Three effects of one hero on one stage with three different results, so a single shared
    // factor could not pass. Nothing is stepped, which is why the blade can do without a speed.
    EXPECT_FLOAT_EQ(OpacityAbove(glow.GetNode()), 0.5f);
    EXPECT_FLOAT_EQ(OpacityAbove(blade.GetNode()), 0.75f);
    EXPECT_FLOAT_EQ(OpacityAbove(orb.GetNode()), 0.35f);
}

// What a glutton drone and its shadow are drawn at.
struct DroneLook {
    float Body;
    float Shadow;
};
// The two numbers are measured differently: the body by the opacities above it alone, the shadow
// with its sprite's own alpha included.
DroneLook LookOfDrone(Stage& stage, PlayerCharacter& hero) {
    auto& drone = CreateGluttonObject(stage, hero, {.ObjectRadius = 1, .MovingDirection = {0, 1}, .LifeTime = 1});
    Node* shadow = drone.GetNode().FindChild("Shadow");
    Node* body = drone.GetNode().FindChild("BaldeDroneBodyImage");
    EXPECT_TRUE(shadow && body);
    // EXPECT_TRUE records the failure but carries on, and ASSERT cannot be used in a function that
    // returns a value, so this return is what keeps a missing node from being dereferenced.
    if (!shadow || !body)
        return {-1, -1};
    return {OpacityAbove(*body), DrawnAlpha(shadow->GetComponent<Engine::SpriteRenderer>())};
}

TEST_F(WeakEffectAlphas, AGluttonDroneAndItsShadowFadeApart) {
    const DroneLook look = LookOfDrone(*TheStage, SpawnHero({0, -8}, HeroType::Alpha));
    EXPECT_FLOAT_EQ(look.Body, 0.35f);
    // The shadow is 0.5 without the flag, so it is halved here. Had it taken the body's factor it
    // would be 0.5 * 0.35 = 0.175.
    EXPECT_FLOAT_EQ(look.Shadow, 0.25f);
}

TEST_F(PlainEffectAlphas, AGluttonDronesShadowIsHalfSeen) {
    const DroneLook look = LookOfDrone(*TheStage, SpawnHero({0, -8}, HeroType::Alpha));
    EXPECT_FLOAT_EQ(look.Body, 1);
    EXPECT_FLOAT_EQ(look.Shadow, 0.5f);
}

// The crosshair, the two blasts and the two trails of a death-touch missile, as drawn; the trails as a share of
// their art's own alpha.
struct MissileLook {
    float Crosshair = -1;
    std::vector<float> Explosions;
    std::vector<float> Trails;
};
// Reads the missile as it stands on creation, without a step. Blasts and trails are gathered in
// child order, and a part that is missing leaves its -1 or a shorter list for the caller to
// notice.
MissileLook LookOfMissile(Stage& stage, PlayerCharacter& hero) {
    auto& missile = CreateDeathTouchEffectObject(stage, AllianceType::Players, hero,
                                                 {.CreatePosition = {0, 0}, .Destination = {0, 4}});
    MissileLook look;
    // The crosshair is looked up among the scene's roots because it is not a child of the missile;
    // an Opacity on the missile would not reach it.
    if (Node* crosshair = stage.RelatedScene().FindRoot("MissileDroneCrosshairImage"))
        look.Crosshair = DrawnAlpha(crosshair->GetComponent<Engine::Rig>());
    // The order matters: the first trail met among the children is divided by the normal art's
    // alpha and the second by the transcendent one's.
    const std::string trailPaths[] = {missile.NormalTrailEffectPath, missile.TranscendentTrailEffectPath};
    for (const auto& child : missile.GetNode().Children()) {
        if (const auto* rig = child->FindComponent<Engine::Rig>())
            look.Explosions.push_back(DrawnAlpha(*rig));
        // The size check also guards the index into the two paths, since a third trail would read
        // past the end of the array.
        if (const auto* trail = child->FindComponent<Engine::TrailRenderer>(); trail && look.Trails.size() < 2)
            look.Trails.push_back(DrawnAlpha(*trail) / ArtAlpha<Engine::TrailRenderer>(trailPaths[look.Trails.size()]));
    }
    return look;
}

TEST_F(WeakEffectAlphas, ADeathTouchMissilesCrosshairBlastsAndTrailsEachFadeToTheirOwnAlpha) {
    const MissileLook look = LookOfMissile(*TheStage, SpawnHero({0, -8}, HeroType::Alpha));
    EXPECT_FLOAT_EQ(look.Crosshair, 0.35f) << "the crosshair stands apart from the missile";
    // Comparing vectors pins the count at two as well, but it is exact, without the small
    // tolerance of EXPECT_FLOAT_EQ. An alpha reached through a rounded product could fail here.
    EXPECT_EQ(look.Explosions, (std::vector<float>{0.2f, 0.2f}));
    // Must stop the test on a mismatch, as the loop below would pass without checking anything on
    // an empty list.
    ASSERT_EQ(look.Trails.size(), 2u);
    for (const float trail : look.Trails)
        EXPECT_FLOAT_EQ(trail, 0.35f);
}

TEST_F(PlainEffectAlphas, ADeathTouchMissileDrawsAtItsArtsAlpha) {
    const MissileLook look = LookOfMissile(*TheStage, SpawnHero({0, -8}, HeroType::Alpha));
    EXPECT_FLOAT_EQ(look.Crosshair, 1);
    EXPECT_EQ(look.Explosions, (std::vector<float>{1, 1}));
    // Exact equality holds for the trails because an alpha divided by the same nonzero alpha is
    // exactly 1.
    EXPECT_EQ(look.Trails, (std::vector<float>{1, 1}));
}

// The hopping shadow of a sticky slime, as drawn.
float SlimeShadowAlpha(Stage& stage, PlayerCharacter& hero, bool isTranscendent) {
    auto& slime = isTranscendent ? CreateStickySlimeTranscendentObject(stage, hero, {})
                                 : CreateStickySlimeNormalObject(stage, hero, {});
    // A slime without a shadow yields -1, which fails the callers' comparisons without a null
    // being dereferenced.
    Node* shadow = slime.GetNode().FindChild("Shadow");
    return shadow ? DrawnAlpha(shadow->GetComponent<Engine::SpriteRenderer>()) : -1;
}

TEST_F(WeakEffectAlphas, APlainSlimesShadowHalvesWhileATranscendentOnesIsSetToHalf) {
    PlayerCharacter& hero = SpawnHero({0, -8}, HeroType::Vavodo);
    // Half of the 0.9 seen without the flag. The transcendent slime also starts from 0.9, so a
    // result of 0.5 instead of 0.45 shows its alpha being set, not multiplied.
    EXPECT_FLOAT_EQ(SlimeShadowAlpha(*TheStage, hero, false), 0.45f);
    EXPECT_FLOAT_EQ(SlimeShadowAlpha(*TheStage, hero, true), 0.5f);
}

TEST_F(PlainEffectAlphas, ASlimesShadowIsNineTenthsSeen) {
    PlayerCharacter& hero = SpawnHero({0, -8}, HeroType::Vavodo);
    EXPECT_FLOAT_EQ(SlimeShadowAlpha(*TheStage, hero, false), 0.9f);
    EXPECT_FLOAT_EQ(SlimeShadowAlpha(*TheStage, hero, true), 0.9f);
}

// Each gum kit names its faint bodies and balls instead of its plain ones.
TEST_F(WeakEffectAlphas, GumBodiesAndBallsTakeTheirKitsFaintAlphas) {
    // BodyFactor is a share of the art's own alpha, while Balls is an absolute alpha. Rows that
    // are not transcendent expect -1, the value LookOfGum leaves when there is no burst to look
    // at.
    const struct {
        DisguiseKitId Kit;
        bool IsTranscendent;
        const char* Body;
        float BodyFactor;
        float Balls;
    } cases[] = {
        {DisguiseKitId::Gum_Default, false, "Stages/AreaEffects/BubbleGum/BubbleGum", 0.2f, -1},
        {DisguiseKitId::Gum_Default, true, "Stages/AreaEffects/BubbleGum/gum_s", 0.2f, 0.175f},
        {DisguiseKitId::Gum_Spy, false, "Stages/AreaEffects/BubbleGum/BubbleGum_Spy", 0.25f, -1},
        {DisguiseKitId::Gum_Spy, true, "Stages/AreaEffects/BubbleGum/BubbleGum_Spy_S", 0.2f, 0.15f},
        {DisguiseKitId::Gum_Performer_Oriel, false, "Stages/AreaEffects/BubbleGum/BubbleGum_Perfomer_Oriel", 0.25f, -1},
        {DisguiseKitId::Gum_Explorer_Vizez, true, "Stages/AreaEffects/BubbleGum/BubbleGum_Perfomer_ExplorerVizez_S",
         0.2f, 0.175f},
    };
    for (const auto& c : cases) {
        const GumLook look = LookOfGum(c.Kit, c.IsTranscendent, c.Body);
        // The path is printed on failure because it tells which row of the table broke.
        EXPECT_FLOAT_EQ(look.Body, look.Art * c.BodyFactor) << c.Body;
        EXPECT_FLOAT_EQ(look.Balls, c.Balls) << c.Body;
        // Until the balls have flown their distance.
        RunFor(6);
    }
}

TEST_F(PlainEffectAlphas, GumBodiesAndBallsTakeTheirKitsPlainAlphas) {
    // Each case is run as transcendent, so each row has a ball alpha to check. The spy kit is
    // faint even here, at 0.45 and 0.5, against 0.2 and 0.15 for the same body with the flag on.
    const struct {
        DisguiseKitId Kit;
        const char* Body;
        float BodyFactor;
        float Balls;
    } cases[] = {
        {DisguiseKitId::Gum_Default, "Stages/AreaEffects/BubbleGum/gum_s", 1, 0.6f},
        {DisguiseKitId::Gum_Spy, "Stages/AreaEffects/BubbleGum/BubbleGum_Spy_S", 0.45f, 0.5f},
        {DisguiseKitId::Gum_Performer_Oriel, "Stages/AreaEffects/BubbleGum/BubbleGum_Perfomer_Oriel_S", 1, 1},
    };
    for (const auto& c : cases) {
        const GumLook look = LookOfGum(c.Kit, true, c.Body);
        EXPECT_FLOAT_EQ(look.Body, look.Art * c.BodyFactor) << c.Body;
        EXPECT_FLOAT_EQ(look.Balls, c.Balls) << c.Body;
        // Lets this case's balls finish their flight; left alive, they could upset the next case's
        // count of six or be picked as its sample.
        RunFor(6);
    }
}

// The explorer's waves are fainter than the others, but the option's faintness replaces that rather than adding.
TEST_F(PlainEffectAlphas, TheExplorersWavesDrawAtSixTenths) {
    // Measured on a wave of the default kit and compared with its own art at the end, which shows
    // that the 0.6 belongs to the explorer's kit and not to waves in general.
    const float plain = NarrowWaveAlpha(DisguiseKitId::Direraz_Default);
    EXPECT_FLOAT_EQ(NarrowWaveAlpha(DisguiseKitId::Direraz_Explorer_Diraz),
                    0.6f * ArtAlpha<Engine::SpriteRenderer>("Stages/AreaEffects/IgnitionWaves/Diraz_basic"));
    EXPECT_FLOAT_EQ(plain, ArtAlpha<Engine::SpriteRenderer>("Stages/AreaEffects/IgnitionWaves/IgnitionWave"));
}

TEST_F(WeakEffectAlphas, TheExplorersWavesDrawAsFaintAsAnyOther) {
    // If both factors applied, the wave would be drawn at 0.6 * 0.35 = 0.21 of its art instead of
    // 0.35.
    EXPECT_FLOAT_EQ(NarrowWaveAlpha(DisguiseKitId::Direraz_Explorer_Diraz),
                    0.35f * ArtAlpha<Engine::SpriteRenderer>("Stages/AreaEffects/IgnitionWaves/Diraz_basic"));
}

}  // namespace
}  // namespace Vexel
