#include <gtest/gtest.h>

#include <functional>

#include "client/stage/area_effects/hero/attacks/BubbleGumAreaEffectObject.h"
#include "client/stage/area_effects/hero/attacks/EnchantingGlowAreaEffects.h"
#include "client/stage/area_effects/hero/attacks/StickySlimeObject.h"
#include "client/stage/area_effects/hero/kit/RopeAndKnifeStrikes.h"
#include "client/stage/area_effects/hero/kit/ShockWaveAmpAreaEffects.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/support/HeroAreaEffectsKit.h"
#include "client/stage/support/StageTest.h"
#include "engine/render/AnimatedRenderers.h"
#include "engine/render/SpriteRenderer.h"

namespace Vexel {
namespace {

using Shared::DisguiseKitId;

class HeroKitStrikesTest : public HeroAreaEffectsKit, public StageTest {};

// A skin-variant effect asked for by a hero of another kit names the skill and the kit it got.
TEST(HeroKitSkins, AForeignKitIsRefusedWithTheSkillsOwnMessage) {
    const struct {
        const char* Skill;
        std::function<void()> Choose;
        std::string Expected;
    } cases[] = {
        {"bubble gum", [] { BubbleGumAreaEffectObject::TypeFor(DisguiseKitId::Yoyo_Default); },
         "BubbleGum 스킬을 사용하는 플레이어 캐릭터의 변장 키트는 껌이어야 합니다. 현재 변장 키트: [Yoyo_Default]"},
        {"sticky slime", [] { StickySlimeObject::TypeFor(DisguiseKitId::Gum_Default, false); },
         "StickySlime를 사용하는 플레이어 캐릭터의 변장 키트는 바보도여야 합니다. 현재 변장 키트: [Gum_Default]"},
        {"transcendent sticky slime", [] { StickySlimeObject::TypeFor(DisguiseKitId::Gum_Default, true); },
         "StickySlime를 사용하는 플레이어 캐릭터의 변장 키트는 바보도여야 합니다. 현재 변장 키트: [Gum_Default]"},
        {"enchanting glow", [] { EnchantingGlowNormalAreaEffectObject::TypeFor(DisguiseKitId::Gum_Default); },
         "인챈팅 글로우를 사용하는 플레이어 캐릭터의 변장 키트는 지두브여야 합니다. 현재 변장 키트: [Gum_Default]"},
        {"dancing triangle", [] { DancingTriangleObject::TypeFor(DisguiseKitId::Gum_Default); },
         "댄싱 트라이앵글을 사용하는 플레이어 캐릭터의 변장 키트는 지두브여야 합니다. 현재 변장 키트: [Gum_Default]"},
    };
    for (const auto& c : cases) {
        try {
            c.Choose();
            ADD_FAILURE() << c.Skill << " took a foreign kit";
        } catch (const Exception& error) {
            EXPECT_EQ(error.what(), c.Expected) << c.Skill;
        }
    }
}

// Once recycled, a strike that rode on its hero hangs under no hero, so it can neither be carried about nor go with
// the hero's node.
TEST_F(HeroKitStrikesTest, AStrikeBackInThePoolBelongsToNoHero) {
    PlayerCharacter& yoyo = SpawnHero({}, Shared::HeroType::Yoyo);
    PlayerCharacter& doduz = SpawnHero({3, 0}, Shared::HeroType::Doduz);
    Step(2);
    Node& knife =
        CreateUndertakerKnifeAreaEffectObject(*TheStage, yoyo, {.Position = yoyo.CenterPos(), .Direction = {1, 0}})
            .GetNode();
    Node& rope = CreateRopeAttackAreaEffectObject(*TheStage, doduz, doduz.CenterPos(), {1, 0}, 10, 0).GetNode();
    EXPECT_EQ(knife.Parent(), &yoyo.GetNode());
    EXPECT_EQ(rope.Parent(), &doduz.GetNode());
    RunFor(3);
    EXPECT_FALSE(knife.IsActive()) << "the knife went back to its pool";
    EXPECT_NE(knife.Parent(), &yoyo.GetNode());
    EXPECT_NE(rope.Parent(), &doduz.GetNode());
}

// The rope is drawn over the strip it lashes: 8.5 ahead of where it was made and 2.125 wide, the strip's (12, 3) at
// the effect's scale of 8.5 / 12. Its picture starts behind the hero's hand, where the rope is held.
TEST_F(HeroKitStrikesTest, TheRopeIsDrawnAsFarAndAsWideAsTheStripItLashes) {
    PlayerCharacter& doduz = SpawnHero({}, Shared::HeroType::Doduz);
    Node& rope = CreateRopeAttackAreaEffectObject(*TheStage, doduz, doduz.CenterPos(), {1, 0}, 10, 0).GetNode();
    const auto* picture = rope.FindComponentInChildren<Engine::RigRenderer>();
    ASSERT_NE(picture, nullptr);
    const float scale = rope.LocalScale().X;
    const Rect body = picture->BodyBounds();
    const float held = picture->GetNode().LocalPosition().X;
    EXPECT_NEAR((held + body.XMax()) * scale, 8.5f, 1e-3f);
    EXPECT_NEAR(body.Height * scale, 2.125f, 1e-3f);
    EXPECT_NEAR(body.Center().Y, 0, 1e-3f) << "the strip is drawn along its middle line";
}

// The amplifier and its shocks sort by their depth worked out in the game's own floats, -100 y truncated (and the
// shock less its x truncated, rem 80). Worked by hand: -19.99 is stored as -19.9899998, and 100 times that rounds to
// the float 1999 exactly; so does 100 times 0.29 to -29. In doubles the two would truncate to 1998 and -28.
TEST_F(HeroKitStrikesTest, TheAmpAndItsShocksSortByTheirDepthInFloats) {
    PlayerCharacter& zavod = SpawnHero({}, Shared::HeroType::Zavod);
    const struct {
        Vec2 At;
        int Expected;
    } shocks[] = {
        {{0, -19.99f}, 1999},
        {{-85.5f, -19.99f}, 2004},  // -85 rem 80 is -5
        {{170.2f, 0.29f}, -39},     // 170 rem 80 is 10
    };
    for (const auto& c : shocks) {
        auto& shock = CreateShockWaveAmpAdditionalAreaEffectObject(*TheStage, zavod, c.At, 0.6f, 1, 0.1f);
        EXPECT_EQ(shock.GetNode().FindComponentInChildren<Engine::SpriteRenderer>()->Order, c.Expected)
            << c.At.X << ", " << c.At.Y;
    }
    // With a radius of 0 the body stands on the amplifier's own point.
    auto& amp = CreateShockWaveAmpAreaEffectObject(*TheStage, zavod,
                                                   {.Position = {0, -19.99f}, .TickPeriod = 1, .LifeTime = 1});
    EXPECT_EQ(amp.GetNode().FindComponentInChildren<Engine::RigRenderer>()->Order, 1999);
}

}  // namespace
}  // namespace Vexel
