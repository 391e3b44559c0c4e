#include "client/ui/stage/popups/CharacterSelectorPopup.h"

#include <cmath>

#include "client/ui/stage/StageScreens.h"
#include "client/ui/support/UITesting.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIProbe.h"
#include "shared/game_logic/HeroTypeExtension.h"
#include "shared/support/SampleData.h"

namespace Vexel {
namespace {

class CharacterSelectorPopupTest : public UITest {
protected:
    CharacterSelectorPopupTest() {
        SampleData();
        RegisterStageTemplates(Resources);
    }

    CharacterSelectorCard CardOf(PlayerCharacter* character, bool isAIPC, EntryStatus entry) const {
        return {.Character = character,
                .Name = "Zavod",
                .DisguiseKitId = Shared::HeroTypeExtension::ToDefaultDisguiseKitId(Shared::HeroType::Zavod),
                .Level = 3,
                .CurrentHP = 80,
                .MaxHP = 100,
                .IsAIPC = isAIPC,
                .Entry = entry,
                .ArriveInDefenceSectorAt = 30};
    }

    // The hero, an ally still on its way and two allies in the sector.
    CharacterSelectorPopup& Open(std::function<void(PlayerCharacter&)> onClicked) {
        auto& popup =
            Root->CreateAndAddPopup<CharacterSelectorPopup>(CharacterSelectorPopup::TEMPLATE_PATH, true, false);
        const std::vector<CharacterSelectorCard> cards = {
            CardOf(&Hero, false, EntryStatus::Entered), CardOf(&Ally, true, EntryStatus::Entering),
            CardOf(&Ally, true, EntryStatus::Entered), CardOf(&Ally, true, EntryStatus::Entered)};
        popup.Initialize("title", "description", "Stages/UIs/Popups/CharacterSelectorPopup/SkillBoxStickerGroup",
                         CharacterSelectorButtonColor::Mint, 0, cards, std::move(onClicked), [this, &popup](bool skip) {
                             CloseSkipped.push_back(skip);
                             Root->CloseAndDestroyPopup(
                                 popup, [] {}, skip);
                         });
        return popup;
    }

    PlayerCharacter& Hero = Frame.ActiveScene().CreateNode<Node>("Hero").AddComponent<PlayerCharacter>();
    PlayerCharacter& Ally = Frame.ActiveScene().CreateNode<Node>("Ally").AddComponent<PlayerCharacter>();
    std::vector<bool> CloseSkipped;
};

// A tap hands the character over, when someone listens, and always closes the popup at once: a choice opened
// without a listener must not leave the run paused for good.
TEST_F(CharacterSelectorPopupTest, ATapOnTheHerosCardClosesThePopupWithOrWithoutAListener) {
    for (const bool listening : {true, false}) {
        SCOPED_TRACE(listening);
        CloseSkipped.clear();
        PlayerCharacter* chosen = nullptr;
        std::function<void(PlayerCharacter&)> onClicked;
        if (listening)
            onClicked = [&](PlayerCharacter& character) { chosen = &character; };
        CharacterSelectorPopup& popup = Open(onClicked);
        Step();
        const CharacterSelectorButton& hero = *popup.Buttons()[0];
        EXPECT_TRUE(hero.Interactable());
        EXPECT_FALSE(popup.Buttons()[1]->Interactable()) << "an ally on its way cannot be chosen";
        UIProbe::Tap(*popup.Buttons()[0]);
        Step();
        EXPECT_EQ(chosen, listening ? &Hero : nullptr);
        EXPECT_EQ(CloseSkipped, std::vector<bool>{true});
        StepSeconds(0.5f);
        EXPECT_FALSE(Root->HasAnyPopup());
    }
}

// Each card that can be chosen grows by 0.06 after its delay, out-cubic over 0.07 s, and shrinks back in 0.03 s;
// half-way up it stands at 1 + 0.06 * (1 - 0.5^3). A dimmed card stays still.
TEST_F(CharacterSelectorPopupTest, TheChoosableCardsBounceInAfterTheirDelays) {
    CharacterSelectorPopup& popup = Open([](PlayerCharacter&) {});
    const auto scaleOf = [&](int card) { return popup.Buttons()[card]->LocalScale().X; };
    // In frames of 5 ms, so that each measure falls on a frame.
    const auto run = [&](float seconds) {
        for (int frame = 0; frame < static_cast<int>(std::lround(seconds / 0.005f)); ++frame)
            Frame.Step(0.005f);
    };
    run(CharacterSelectorPopup::TWEEN_DELAYS[0] + 0.035f);
    EXPECT_NEAR(scaleOf(0), 1.0525f, 1e-4f);
    EXPECT_FLOAT_EQ(scaleOf(1), 1) << "dimmed";
    run(CharacterSelectorPopup::TWEEN_DELAYS[2] - CharacterSelectorPopup::TWEEN_DELAYS[0]);
    EXPECT_NEAR(scaleOf(2), 1.0525f, 1e-4f);
    run(0.2f);
    for (int card = 0; card < CharacterSelectorPopup::Cards; ++card)
        EXPECT_FLOAT_EQ(scaleOf(card), 1) << card;
}

}  // namespace
}  // namespace Vexel
