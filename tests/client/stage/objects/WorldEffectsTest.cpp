/*
 * Checks the short-lived effects a stage shows in its world: damage numbers and other popups,
 * particles, and animations carried by a unit. Popups and particles are managed by extensions of
 * the stage, and the installed effects object is what the stage reaches them through as its
 * visuals. Popups and carried animations are pooled, so several tests look at what happens when an
 * object is used again. Lifetimes are checked by running the stage to just before and just after
 * the expected end.
 */
#include "client/stage/objects/StageWorldEffects.h"
#include "client/stage/support/StageTest.h"
#include "engine/render/Renderer.h"
#include "engine/text/WorldText.h"

namespace Vexel {
namespace {

class WorldEffectsTest : public StageTest {
protected:
    // Looked up through the stage on every call, so no reference is kept that could outlast it.
    DamagePopupManager& Popups() { return TheStage->Extension<DamagePopupManager>(); }
    ParticleManager& Particles() { return TheStage->Extension<ParticleManager>(); }
};

TEST_F(WorldEffectsTest, KeepsSixtyPopupsOfEveryKindOnScreenAndNeverGivesOneBackTwice) {
    using Create = DamagePopupBehaviour& (*)(DamagePopupManager&);
    // Each kind is a captureless lambda, which converts to a plain function pointer. That lets one
    // table hold calls with different parameters.
    const struct {
        const char* Kind;
        Create Last;
    } cases[] = {
        {"number", [](DamagePopupManager & p) -> auto& {return p.CreateDamagePopup(nullptr, {0, 0}, 10, {}, true);
}
}  // namespace
, {"avoid", [](DamagePopupManager& p) -> auto& {return p.CreateAvoidPopup(nullptr, {0, 0}, {});
}  // namespace Vexel
}
, {"fatal", [](DamagePopupManager& p) -> auto& {return p.CreateFatalBleedingPopup({0, 0}, {});
}
}
,
}
;
for (const auto& c : cases) {
    SCOPED_TRACE(c.Kind);
    std::vector<DamagePopupBehaviour*> shown;
    // Sixty numbers fill the limit. The popup after them, of whichever kind the row names, then
    // has to push out the oldest one, so the count stays at 60 and the first is back in the pool.
    for (int i = 0; i < 60; ++i)
        shown.push_back(&Popups().CreateDamagePopup(nullptr, {0, 0}, 10, {}, true));
    shown.push_back(&c.Last(Popups()));
    EXPECT_EQ(Popups().AliveCount(), 60);
    EXPECT_TRUE(shown.front()->IsInPool());
    EXPECT_FALSE(shown.back()->IsInPool());
    // Long enough for every popup to end by itself, which also leaves the next row with none
    // alive.
    RunFor(2);
    EXPECT_EQ(Popups().AliveCount(), 0);
    // the first one's own release came after it was recycled: the pool would have logged a second return
}
}

TEST_F(WorldEffectsTest, CachesTheTextOfEachWholeValue) {
    // Fractions are cut towards zero and not rounded: 12.9 gives "12" and -5.5 gives "-5".
    // Thousands are shortened, so 1500 reads "1.5K".
    const struct {
        float Damage;
        std::string Text;
    } cases[] = {{12.9f, "12"}, {0, "0"}, {-5.5f, "-5"}, {999, "999"}, {1500, "1.5K"}};
    for (const auto& c : cases)
        EXPECT_EQ(Popups().GetDamageString(c.Damage), c.Text) << c.Damage;
    // Compares addresses and not text: both values cut to 12 and must share one cached string,
    // which the second lookup must not move.
    EXPECT_EQ(&Popups().GetDamageString(12.2f), &Popups().GetDamageString(12.9f));
}

TEST_F(WorldEffectsTest, ColoursAHitByItsShareOfTheAttackersPower) {
    TestMonster& attacker = SpawnMonster({0, 0}, {.MaxHP = 100, .AttackPower = 10});
    Step();
    // The attacker's power is 10, so the rows are shares of 1.3 and 2.6 and a little above each.
    // Both limits belong to the lower colour: 13 is still white and 26 still orange, while 26.1 is
    // red.
    const struct {
        float Damage;
        Color Expected;
    } cases[] = {{13, {1, 1, 1, 1}},
                 {13.1f, {1, 0.92156863f, 0.015686275f, 1}},
                 {26, DamagePopupBehaviour::ORANGE},
                 {26.1f, {1, 0, 0, 1}}};
    for (const auto& c : cases) {
        const auto& popup = Popups().CreateDamagePopup(&attacker, {0, 0}, c.Damage, {}, true);
        EXPECT_EQ(popup.TargetColor(), c.Expected) << c.Damage;
    }
    // With the last argument false the number is a heal: green with a white outline, whatever its
    // share of the power.
    const auto& heal = Popups().CreateDamagePopup(&attacker, {0, 0}, 5, {}, false);
    EXPECT_EQ(heal.TargetColor(), (Color{0, 1, 0, 1}));
    EXPECT_EQ(heal.TargetOutlineColor(), (Color{1, 1, 1, 1}));
    Step(3);
    EXPECT_EQ(heal.Text().GetColor(), (Color{0, 1, 0, 1}));  // applied once the first fade ended

    const auto& fatal = Popups().CreateFatalBleedingPopup({0, 0}, {});
    EXPECT_EQ(fatal.Text().Text(), "FATAL!");
    EXPECT_FLOAT_EQ(fatal.GetNode().LocalScale().X, 1.2f);
    EXPECT_EQ(fatal.TargetColor(), (Color{1, 0, 1, 1}));
}

TEST_F(WorldEffectsTest, ANumberDriftsAlongItsHitVectorAndALongOneIsShortened) {
    auto& rising = Popups().CreateDamagePopup(nullptr, {0, 0}, 10, {0, 0.05f}, true);
    // The hit vector is stretched by 2.7: 0.05 becomes 0.135.
    EXPECT_NEAR(rising.HitVector().Y, 0.135f, 1e-6f);
    const Vec2 start = rising.GetNode().Position();
    // The start is scattered by up to 0.1 each way around a point 0.2 above the given position, so
    // the drift below is measured from the actual start.
    EXPECT_LE(std::abs(start.X), 0.1f);
    EXPECT_NEAR(start.Y, 0.2f, 0.1f + 1e-5f);
    RunFor(1);
    EXPECT_NEAR(rising.GetNode().Position().Y - start.Y, 0.135f, 0.01f);
    auto& pushed = Popups().CreateDamagePopup(nullptr, {0, 0}, 10, {1, 1}, true);
    // A push of {1, 1} is already about 1.414 long and is held at 1.4.
    EXPECT_NEAR(pushed.HitVector().Magnitude(), 1.4f, 1e-5f);
}

TEST_F(WorldEffectsTest, AParticleLivesAsLongAsItsLongestSystem) {
    AddAssets(
        "Test/Pair group | A particle plus length=1 | B particle plus length=3\n"
        "Test/Loop particle plus loop\n");
    ParticleObject& pair = Particles().CreateParticle("Test/Pair", {0, 0}, {1, 1});
    // The group holds systems of 1 s and 3 s, and the longer one decides.
    EXPECT_FLOAT_EQ(pair.CalculateParticleLifeTime(), 3);
    ParticleObject& loop = Particles().CreateParticle("Test/Loop", {0, 0}, {1, 1});
    // The same looping effect, but with a lifetime of 5 s given by the caller, so it does not end
    // at once like the one above.
    ParticleObject& fixed = Particles().CreateParticle("Test/Loop", {0, 0}, 0, 5.f);
    Step();
    EXPECT_FALSE(loop.GetNode().IsActive());  // a loop that nobody removes ends at once
    // The pair is checked at about 2.8 s and 3.1 s, either side of its 3 s. The fixed one is still
    // there at 3.1 s and gone at 5.1 s.
    RunFor(2.8f);
    EXPECT_TRUE(pair.GetNode().IsActive());
    RunFor(0.3f);
    EXPECT_FALSE(pair.GetNode().IsActive());
    EXPECT_TRUE(fixed.GetNode().IsActive());
    RunFor(2);
    EXPECT_FALSE(fixed.GetNode().IsActive());
    EXPECT_EQ(Particles().AliveCount(), 0);
}

// A stage that goes without clearing for a scene change takes the particles' ticker along, so that the next frames do
// not call into what is gone.
TEST_F(WorldEffectsTest, AStageThatGoesUnclearedStopsItsParticleTicker) {
    AddAssets("Test/Spark particle plus length=1\n");
    Particles().CreateParticle("Test/Spark", {0, 0}, {1, 1});
    const Engine::Scene& scene = TheStage->RelatedScene();
    const Node* ticker = scene.FindRoot("@ParticleManager");
    ASSERT_NE(ticker, nullptr);
    Controller.reset();
    TheStage.reset();
    // Asked before the next step, while the node is only marked as destroyed. The steps after it
    // then remove it from the scene.
    EXPECT_TRUE(ticker->IsDestroyed());
    Step(2);
    EXPECT_EQ(scene.FindRoot("@ParticleManager"), nullptr);
}

TEST_F(WorldEffectsTest, TheStageShowsItsNumbersAndCarriedAnimationsThroughTheEffects) {
    StageWorldEffects& effects = StageWorldEffects::Install(*TheStage);
    EXPECT_EQ(TheStage->Visuals(), &effects);
    AddAssets("Test/Aura clip halo loop\n");
    TestMonster& monster = SpawnMonster({2, 0});
    Step();
    const int id = effects.AttachEffectAnimation("Test/Aura", monster, {0, 1}, 2, 1);
    EXPECT_EQ(effects.AttachedCount(), 1);
    effects.DetachEffectAnimation(id);
    // Detaching an id that is already gone does nothing, so callers need not keep track of it.
    effects.DetachEffectAnimation(id);
    EXPECT_EQ(effects.AttachedCount(), 0);
    effects.CreateAvoidPopup({0, 0}, {0, 0.1f});
    EXPECT_EQ(Popups().AliveCount(), 1);
}

TEST_F(WorldEffectsTest, ACarriedAnimationTakesTheAlphaOfEachUseNotOfTheUseBefore) {
    StageWorldEffects& effects = StageWorldEffects::Install(*TheStage);
    AddAssets("Test/Glow clip halo loop\n");
    TestMonster& monster = SpawnMonster({2, 0});
    Step();
    Node* first = nullptr;
    // The repeated 0.7 would show an alpha multiplied onto the last one, as 0.49. The 1 would show
    // one left over from the use before.
    const float alphas[] = {0.7f, 0.7f, 1, 0.35f};
    for (const float alpha : alphas) {
        const int id = effects.AttachEffectAnimation("Test/Glow", monster, {}, 1, alpha);
        // The animation just attached is the last child of the monster's node.
        Node& carried = *monster.GetNode().Children().back();
        if (!first)
            first = &carried;
        EXPECT_EQ(&carried, first) << "the pooled one, each time";
        const auto* opacity = carried.FindComponent<Engine::Opacity>();
        // A node without an opacity component counts as fully opaque.
        EXPECT_FLOAT_EQ(opacity ? opacity->Value : 1, alpha);
        // Has to come before the next attach: only a detached animation is back in the pool to be
        // handed out again.
        effects.DetachEffectAnimation(id);
    }
}

}  // namespace
}  // namespace Vexel
