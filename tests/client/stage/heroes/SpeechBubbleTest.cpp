/*
 * Shows lines of three lengths in one speech bubble beside a spawned hero and measures the layout
 * after each. The background's width must fall in the case's range, the font must shrink only for
 * the longest line, and portrait, text and right edge must keep their order. The same bubble
 * serves the cases in turn, so each one also has to replace the line and size left by the one
 * before.
 */
#include "client/stage/heroes/SpeechBubble.h"

#include "client/stage/support/StageTest.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/text/WorldText.h"

namespace Vexel {
namespace {

class SpeechBubbleTest : public StageTest {};

// However long the line, it stands right of the portrait and inside the bubble: a long one widens the bubble, and one
// too long for the widest bubble is written smaller.
TEST_F(SpeechBubbleTest, TheLineStandsBetweenThePortraitAndTheBubblesEdge) {
    PlayerCharacter& hero = SpawnHero();
    Step();
    SpeechBubble& bubble = SpeechBubble::Create(hero.GetNode());
    Node& node = bubble.GetNode();
    const auto& background = node.FindChild("Background")->GetComponent<SpriteRenderer>();
    Node& portrait = *node.FindChild("_profileImage");
    Node& speech = *node.FindChild("_speechText");
    const auto& text = speech.GetComponent<WorldText>();
    const struct {
        std::string Line;
        float MinWidth, MaxWidth;
        bool Shrunk;
    } cases[] = {
        {"Hi.", 4.4f, 4.4f, false},
        {"Thank you, you were a lovely crowd!", 4.5f, 8.5f, false},
        {std::string(120, 'W'), 8.5f, 8.5f, true},
    };
    for (const auto& c : cases) {
        bubble.DisplaySpeechBubble(TheStage->Data(), hero.DisguiseKitId(), c.Line);
        RunFor(0.6f);  // typed out
        // The sizes measured below belong to this line only once all of it is shown, so a partial
        // text ends the test here.
        ASSERT_EQ(text.Text(), c.Line);
        const float width = background.Size().X;
        EXPECT_GE(width, c.MinWidth) << c.Line;
        EXPECT_LE(width, c.MaxWidth) << c.Line;
        EXPECT_EQ(text.FontSize() < 0.38f, c.Shrunk) << c.Line;
        // Positions are taken as centres, so half a size either way gives an edge; the bubble's
        // own edges lie at plus and minus width / 2, which is 4.25 for the widest, 8.5.
        const float portraitRight = portrait.LocalPosition().X + portrait.GetComponent<SpriteRenderer>().Size().X / 2;
        const float textLeft = speech.LocalPosition().X - text.TextSize().X / 2;
        const float textRight = speech.LocalPosition().X + text.TextSize().X / 2;
        EXPECT_GT(textLeft, portraitRight) << c.Line;
        EXPECT_LT(textRight, width / 2) << c.Line;
        EXPECT_GT(portrait.LocalPosition().X - 0.55f, -width / 2) << c.Line;
    }
}

}  // namespace
}  // namespace Vexel
