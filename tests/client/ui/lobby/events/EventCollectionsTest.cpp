/*
 * Checks the cards of the event collections: which background an id gets, whether a target is grey
 * or lit, and when the reward can be claimed. Most tests build a player's heroes and kits first
 * and then call Show, which opens a lobby, works out completion from the static data and passes
 * the result to a new displayer. The displayer takes its state when it is initialized, so a change
 * to the player's data needs another Show. The character slot is tested apart, by comparing its
 * sprites with those loaded from the expected paths.
 */
#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/display/IconPathExtensions.h"
#include "client/ui/lobby/LobbyFixture.h"
#include "client/ui/lobby/events/collaboration/CollaborationEvent.h"
#include "client/ui/lobby/events/collection/CollectionItemDisplayer.h"
#include "client/ui/lobby/events/collection/EventCollectionCharacterSlot.h"
#include "engine/ui/UIProbe.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"

namespace Vexel {
namespace {

using Shared::CollectionId;

TEST(CollectionBackground, FollowsTheIdTableAndLeavesTheUnlistedIdsPlain) {
    // The ids are plain ints, cast to CollectionId below, so the table can also try values such as
    // -1. The ids that expect nullptr lie at the edges of the coloured ranges, where an off-by-one
    // would show.
    const struct {
        int Id;
        const char* Path;
    } cases[] = {
        {50, CollectionItemDisplayer::CollectionItemBackgroundYellowPath},
        {0, CollectionItemDisplayer::CollectionItemBackgroundYellowPath},
        {56, CollectionItemDisplayer::CollectionItemBackgroundOrangePath},
        {4, CollectionItemDisplayer::CollectionItemBackgroundOrangePath},
        {62, CollectionItemDisplayer::CollectionItemBackgroundPurplePath},
        {68, CollectionItemDisplayer::CollectionItemBackgroundPurplePath},
        {44, nullptr},
        {49, nullptr},
        {69, nullptr},
        {-1, nullptr},
    };
    // std::string cannot be built from a null pointer, so a missing path becomes the word none.
    // Comparing strings also compares the contents of the paths and not their addresses.
    const auto text = [](const char* path) { return std::string(path ? path : "none"); };
    for (const auto& c : cases)
        EXPECT_EQ(text(CollectionItemDisplayer::BackgroundPath(static_cast<CollectionId>(c.Id))), text(c.Path)) << c.Id;
}

class EventCollectionsTest : public LobbyFixture {
protected:
    // The lobby must be open before the displayer is added to it. Completion and the claimed flag
    // are worked out from the data as it stands now, so callers finish editing it first. A second
    // call opens another lobby, so read the first displayer before calling again.
    CollectionItemDisplayer& Show(CollectionId id, const Shared::UserGameData& data) {
        OpenLobby(data);
        auto& displayer = Lobby->AddChild<CollectionItemDisplayer>("displayer");
        const auto& collection = Shared::StaticDataRepository::Instance().Collections().Get(id);
        const auto& collections = Shared::StaticDataRepository::Instance().Collections();
        displayer.Initialize(collection, collections.IsCompleted(id, HeroesByType(data), data.DisguiseKits),
                             data.RewardedCollections.contains(id));
        return displayer;
    }

    // Heroes are stored under their instance id, so a fresh one keeps two heroes from overwriting
    // each other.
    static Shared::HeroData Hero(Shared::HeroType type, Grade grade) {
        return {.InstanceId = Shared::HeroInstanceId::CreateNew(), .HeroType = type, .Grade = grade};
    }
};

// Every collection an event lists is in the data and has a card colour: the ids 44 to 49 have none.
TEST_F(EventCollectionsTest, TheEventsListOnlyCollectionsWithACardColour) {
    const auto& collections = Shared::StaticDataRepository::Instance().Collections();
    for (const CollaborationEvent& event : CollaborationEvents())
        for (const CollectionId id : event.Collections) {
            // The expectation catches the exception and the loop goes on, so one run names every
            // missing id.
            EXPECT_NO_THROW(collections.Get(id)) << event.Name << " " << EnumName(id);
            EXPECT_NE(CollectionItemDisplayer::BackgroundPath(id), nullptr) << event.Name << " " << EnumName(id);
        }
}

// A target's card says what it is when tapped, as every reward card does: here the kit that the collection lacks.
TEST_F(EventCollectionsTest, ATapOnATargetsCardOpensItsBriefPopup) {
    CollectionItemDisplayer& displayer = Show(CollectionId::PellowCollection1, Player(4));
    // The first card stands for a kit this player does not own, so the popup is shown for a target
    // still to be collected.
    UIProbe::Tap(*displayer.Cards()[0]->_rewardItemCard);
    Step(3);
    ASSERT_TRUE(Root->OpenBriefPopup());
    const auto& kit =
        Shared::StaticDataRepository::Instance().Disguises().GetDisguiseKit(Shared::DisguiseKitId::Alpha_Sugarbel);
    EXPECT_EQ(UIProbe::TextOf(UIProbe::Get("_itemName")), kit.Name);
}

TEST_F(EventCollectionsTest, AHeroOneGradeShortStaysGreyAndKeepsTheRewardLocked) {
    Shared::UserGameData data = Player(4);
    // Of the two heroes asked for, Zavod at C falls one grade short and Direraz at B is enough.
    for (const auto& hero : {Hero(Shared::HeroType::Zavod, Grade::C), Hero(Shared::HeroType::Direraz, Grade::B)})
        data.Heroes.Set(hero.InstanceId, hero);
    CollectionItemDisplayer& displayer = Show(CollectionId::FirstYearCollection1, data);
    const auto& cards = displayer.Cards();
    EXPECT_TRUE(cards[0]->IsActive() && cards[1]->IsActive());
    // This collection has two targets, so the cards after the second are spare and stay hidden.
    for (std::size_t i = 2; i < cards.size(); ++i)
        EXPECT_FALSE(cards[i]->IsActive()) << i;
    EXPECT_TRUE(cards[0]->_grayImage->IsActive()) << "Zavod is one grade short";
    EXPECT_FALSE(cards[1]->_grayImage->IsActive());
    // A target that is a hero shows the character stars; the disguise grade display is left for
    // kits.
    EXPECT_TRUE(cards[0]->_characterGradeStarDisplayer->IsActive());
    EXPECT_FALSE(cards[0]->_disguiseGradeDisplayer->IsActive());
    // One target short of two is enough to keep the whole reward locked, although the other is
    // met.
    EXPECT_FALSE(displayer.IsCompleted());
    EXPECT_FALSE(displayer._claimButton->Interactable());
    EXPECT_TRUE(displayer._claimLockIcon->IsActive());
    EXPECT_FALSE(displayer._claimedCheckIcon->IsActive());
    EXPECT_EQ(displayer._completionStatusText->DisplayedText(), Localize("UI_COLLECTION_INCOMPLETE_LABEL"));
}

TEST_F(EventCollectionsTest, ACompleteCollectionOffersItsGemsUntilClaimedThenShowsTheCheck) {
    Shared::UserGameData data = Player(4);
    // Both kits of the collection are owned at grade B, which completes it.
    for (const auto kit :
         {Shared::DisguiseKitId::Zodovevo_Cindergrave_Razu, Shared::DisguiseKitId::Ziduv_Cindergrave_Diraz})
        data.DisguiseKits.Set(kit, {.Id = kit, .Grade = Shared::DisguiseGrade::B});
    CollectionItemDisplayer& open = Show(CollectionId::CindergraveCollection1, data);
    EXPECT_TRUE(open.IsCompleted());
    EXPECT_TRUE(open._claimButton->Interactable());
    EXPECT_EQ(open._amountText->DisplayedText(), "30");
    EXPECT_FALSE(open._claimLockIcon->IsActive());
    EXPECT_TRUE(open.Cards()[0]->_disguiseGradeDisplayer->IsActive());

    // The first displayer was told that nothing had been claimed, so the changed record is shown
    // by a new one. The collection is still complete, and it is the check icon that tells a
    // claimed reward from a locked one.
    data.RewardedCollections.insert(CollectionId::CindergraveCollection1);
    CollectionItemDisplayer& claimed = Show(CollectionId::CindergraveCollection1, data);
    EXPECT_FALSE(claimed._claimButton->Interactable());
    EXPECT_TRUE(claimed._claimedCheckIcon->IsActive());
}

// A collected hero is lit in its frame, one still to collect dim; both show the kit's face and the hero's element.
TEST_F(EventCollectionsTest, ACharacterSlotShowsTheKitsFaceLitOnlyOnceCollected) {
    OpenLobby(Player(4));
    // Sprites are compared by identity, so both sides go through the same pool and the same path
    // gives the same sprite.
    const auto sprite = [](const std::string& path) { return ResourcePool::Instance().LoadResource<Sprite>(path); };
    const auto& data = Shared::StaticDataRepository::Instance();
    const auto kit = Shared::DisguiseKitId::Zodovevo_Cindergrave_Razu;
    const struct {
        bool Collected;
        const char* Background;
        const char* Frame;
    } cases[] = {
        {true, EventCollectionCharacterSlot::CollectedCharacterSlotBackgroundPath,
         EventCollectionCharacterSlot::CollectedCharacterSlotFramePath},
        {false, EventCollectionCharacterSlot::UncollectedCharacterSlotBackgroundPath,
         EventCollectionCharacterSlot::UncollectedCharacterSlotFramePath},
    };
    for (const auto& c : cases) {
        auto& slot = Lobby->AddChild<EventCollectionCharacterSlot>("slot");
        slot.Initialize(c.Collected, Shared::HeroType::Zodovevo, kit, Grade::B);
        EXPECT_EQ(slot._slotBackground->GetSprite(), sprite(c.Background)) << c.Collected;
        EXPECT_EQ(slot._slotFrame->GetSprite(), sprite(c.Frame)) << c.Collected;
        EXPECT_EQ(slot._characterIcon->GetSprite(),
                  sprite(data.Disguises().GetDisguiseKitImagePath(kit).SD_FaceImagePath));
        EXPECT_EQ(slot._elementIcon->GetSprite(),
                  sprite(IconPathExtensions::IconPath(data.Heroes().Get(Shared::HeroType::Zodovevo).ElementType)));
        // Two sprites that failed to load would also be equal, as nulls, so the equality above
        // needs this to mean anything.
        EXPECT_NE(slot._slotBackground->GetSprite(), nullptr);
    }
    // If both paths led to one picture, the lit and the dim case would pass without differing.
    EXPECT_NE(sprite(EventCollectionCharacterSlot::CollectedCharacterSlotBackgroundPath),
              sprite(EventCollectionCharacterSlot::UncollectedCharacterSlotBackgroundPath));
}

}  // namespace
}  // namespace Vexel
