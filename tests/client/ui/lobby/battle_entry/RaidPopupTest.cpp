/*
 * Drives the raid popup through its lobby and checks what it shows: the entry count, the
 * countdown, the state of the Enter button and the four reward cards. Two plain tests call the
 * text helpers directly; the others build a player, open a lobby and put the popup on it. The
 * tests then act through SelectReward or SetLeftChances and read the popup's widgets back. The
 * raid status belongs to the test and is passed by reference, because a refill is written into it
 * as well as shown. Tests that loop over cases destroy the lobby at the end of each round.
 */
#include "client/foundation/Localize.h"
#include "client/ui/common/cards/RewardItemCard.h"
#include "client/ui/lobby/LobbyFixture.h"
#include "client/ui/lobby/battle_entry/RaidPopup.h"
#include "engine/ui/Theme.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/modes/RaidStaticDataRepository.h"

namespace Vexel {
namespace {

using Shared::RaidRewardType;

// One number covers both kinds of entry. Above zero it counts the standard entries left; from zero
// down the two gem entries are being used, so the figure shown is the number plus 2. That is why 0
// reads "2/2" again and -1 reads "1/2".
TEST(RaidPopupTexts, StandardEntriesCountFirstAndThenTheGemEntries) {
    const struct {
        int LeftChances;
        const char* Shown;
    } cases[] = {{2, "2/2"}, {1, "1/2"}, {0, "2/2"}, {-1, "1/2"}, {-2, "0/2"}};
    for (const auto& c : cases)
        EXPECT_EQ(RaidLeftChancesText(c.LeftChances), c.Shown) << c.LeftChances;
}

// Midnight itself belongs to the new day, so the text there starts again at a full 24 hours and
// does not read zero. At 09:00 the 15 hours left are written out with two digits for each part.
TEST(RaidPopupTexts, TheCountdownEndsAtTheNextUtcMidnight) {
    EXPECT_EQ(TimeToMidnightText(DateTime::Parse("2026-03-02T09:00:00Z")), "15:00:00");
    EXPECT_EQ(TimeToMidnightText(DateTime::Parse("2026-03-02T23:59:59Z")), "00:00:01");
    EXPECT_EQ(TimeToMidnightText(DateTime::Parse("2026-03-03T00:00:00Z")), "24:00:00");
}

class RaidPopupTest : public LobbyFixture {
protected:
    RaidPopupTest() { RegisterRaidEntry(Features, Resources); }

    // Returns a reference that is good only while the lobby stands, so a test must not use it
    // after DestroyLobby. The status is taken by non-const reference, since the popup may refill
    // it.
    RaidPopup& Open(const Shared::UserGameData& data, Shared::RaidStatusData& status) {
        OpenLobby(data);
        // The popup itself, past the raid's lock, which the lobby's own tests cover.
        static constexpr LobbySceneUIRoot::PopupKind Ungated{.TemplatePath = RaidPopup::TEMPLATE_PATH};
        // AddPopupOfKind fills this in, and Initialize then receives it, so the popup has to be
        // added before it is initialized.
        BasePopup::CloseRequester close;
        RaidPopup* popup = Lobby->AddPopupOfKind<RaidPopup>(Ungated, close);
        popup->Initialize(*Lobby, close, data.ClearedHighestChapter, status);
        return *popup;
    }

    // The chapter decides which reward kinds are open and the gems decide whether a gem entry can
    // be paid; the other values only make a valid account.
    static Shared::UserGameData Player(int clearedHighestChapter, std::int64_t gems) {
        Shared::UserGameData data;
        data.Nickname = "Rook#77";
        data.AccountLevel = 5;
        data.ClearedHighestChapter = clearedHighestChapter;
        data.FreeGem = gems;
        return data;
    }
};

// Used entries come back at the first look after midnight; a look within the same day changes nothing.
TEST_F(RaidPopupTest, TheEntriesRefillOnceTheDayHasTurned) {
    // Stamped with the current time, so -2 counts as used today and must survive the opening of
    // the popup.
    Shared::RaidStatusData status{.UpdatedAt = UIServices::Current().UtcNow(), .LeftChances = -2};
    RaidPopup& popup = Open(Player(3, 500), status);
    EXPECT_EQ(status.LeftChances, -2);
    EXPECT_EQ(popup._leftChancesText->Text(), "0/2");
    EXPECT_FALSE(popup._enterRaidButton->IsClickable());

    // The same -2 stamped a day earlier is refilled to 2. The refill has to reach the status
    // object itself, not only the label, so both are checked.
    Shared::RaidStatusData yesterday{.UpdatedAt = UIServices::Current().UtcNow().AddDays(-1), .LeftChances = -2};
    popup.SetLeftChances(yesterday);
    EXPECT_EQ(yesterday.LeftChances, 2);
    EXPECT_EQ(popup._leftChancesText->Text(), "2/2");
}

// With 0 chances the next entry is paid in gems, and 59 and 60 stand on either side of its price.
// No reward is chosen at the start for this player, so the test has to select gold before the gems
// alone can decide.
TEST_F(RaidPopupTest, AGemEntryNeedsAChosenRewardAndTheGemsForIt) {
    const DateTime now = UIServices::Current().UtcNow();
    for (const std::int64_t gems : {59, 60}) {
        Shared::RaidStatusData status{.UpdatedAt = now, .LeftChances = 0};
        RaidPopup& popup = Open(Player(6, gems), status);
        EXPECT_TRUE(popup._gemEnterRaidText->IsActive());
        EXPECT_FALSE(popup._standardEnterRaidText->IsActive());
        popup.SelectReward(RaidRewardType::Gold);
        EXPECT_EQ(popup._enterRaidButton->IsClickable(), gems == 60) << gems;
        // The popup was given this round's status by reference, so the lobby is taken down before
        // that status leaves scope.
        DestroyLobby();
    }
}

// A switched-off Enter must not look like one that takes a tap: it is greyed until it does, and then wears the face
// of its kind of entry.
TEST_F(RaidPopupTest, TheEnterButtonIsGreyWhileItTakesNoTap) {
    const DateTime now = UIServices::Current().UtcNow();
    // A standard entry needs no gems, a gem entry is tried with exactly enough and with one gem
    // too few, and -2 means that no entry is left however many gems there are.
    const struct {
        int LeftChances;
        std::int64_t Gems;
        std::optional<Color> Chosen;  // the face once gold is chosen, none while it stays off
    } cases[] = {
        {2, 0, Engine::Theme::Colors::Primary},
        {0, 60, Engine::Theme::Colors::Negative},
        {0, 59, std::nullopt},
        {-2, 500, std::nullopt},
    };
    for (const auto& c : cases) {
        Shared::RaidStatusData status{.UpdatedAt = now, .LeftChances = c.LeftChances};
        RaidPopup& popup = Open(Player(6, c.Gems), status);
        // If a reward were already chosen here, the grey check below would no longer be about the
        // missing choice, so the test stops at once.
        ASSERT_FALSE(popup.SelectedReward().has_value());
        EXPECT_TRUE(popup._enterRaidButton->IsGreyed()) << c.LeftChances << " " << c.Gems;
        popup.SelectReward(RaidRewardType::Gold);
        EXPECT_EQ(popup._enterRaidButton->IsGreyed(), !c.Chosen) << c.LeftChances << " " << c.Gems;
        EXPECT_EQ(popup._enterRaidButton->IsClickable(), c.Chosen.has_value());
        // The optional holds a colour only where Enter is expected to open, so it must be tested
        // before it is dereferenced.
        if (c.Chosen) {
            EXPECT_EQ(popup._enterRaidButton->GetShape()->Top, *c.Chosen) << c.LeftChances << " " << c.Gems;
        }
        DestroyLobby();
    }
}

TEST_F(RaidPopupTest, OnlyGoldIsChosenForAPlayerBelowTheOtherKinds) {
    const auto& raids = Shared::StaticDataRepository::Instance().Raids();
    // One chapter under the lowest of the three requirements locks all three kinds together.
    // Requirements of 4, 6 and 8, for example, would give 3. Taking them from the static data
    // keeps the test right when the chapters are changed.
    const int below =
        std::min({raids.MainHeroElementUnlockRequiredChapter, raids.RandomEquipmentBoxUnlockRequiredChapter,
                  raids.RandomEquipmentElementUnlockRequiredChapter}) -
        1;
    Shared::RaidStatusData status{.UpdatedAt = UIServices::Current().UtcNow(), .LeftChances = 2};
    RaidPopup& popup = Open(Player(below, 0), status);
    // With a single kind open there is nothing to decide, so the popup is expected to choose it
    // without a tap.
    EXPECT_EQ(popup.SelectedReward(), RaidRewardType::Gold);
    // A locked kind keeps the earlier choice and says, in the lobby's passing notice, which chapter opens it.
    popup.SelectReward(RaidRewardType::MainHeroElement);
    EXPECT_EQ(popup.SelectedReward(), RaidRewardType::Gold);
    const Node* toast = Lobby->FindDescendant("_contentLockedToast");
    ASSERT_NE(toast, nullptr);
    // Finding the notice does not prove that it is shown, so its active state is checked
    // separately.
    EXPECT_TRUE(toast->IsActive());
    const auto* message = dynamic_cast<const Label*>(toast->FindDescendant("_messageText"));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->Text(),
              Localize("UI_OPTION_POPUP_EFFECT_DESCRIPTION", raids.MainHeroElementUnlockRequiredChapter));
    // The refused choice must not switch Enter off: gold is still chosen and two standard entries
    // are left.
    EXPECT_TRUE(popup._enterRaidButton->IsClickable());
}

// Gold's card has a bright frame of its own, so the chosen card is told by a ring round its whole picture, which no
// card wears before a choice and only the chosen one wears after.
TEST_F(RaidPopupTest, OnlyTheChosenCardWearsARingRoundItsPicture) {
    Shared::RaidStatusData status{.UpdatedAt = UIServices::Current().UtcNow(), .LeftChances = 2};
    RaidPopup& popup = Open(Player(40, 0), status);
    // A card counts as ringed only if its check icon is active, is an image with a visible border,
    // and encloses the picture on all four sides. Touching edges are accepted.
    const auto ringed = [&](RaidRewardType kind) {
        const RaidRewardItemCard& card = popup.CardOf(kind);
        const auto* ring = dynamic_cast<const Image*>(card._checkIcon);
        if (!card._checkIcon->IsActive() || !ring || !ring->GetShape() || ring->GetShape()->BorderWidth <= 0)
            return false;
        // Both rectangles are taken in canvas space, so they can be compared although the two
        // widgets may have different parents.
        const Rect around = ring->CanvasRect();
        const Rect picture = card._rewardItemCard->CanvasRect();
        return around.Min().X <= picture.Min().X && around.Min().Y <= picture.Min().Y &&
               around.Max().X >= picture.Max().X && around.Max().Y >= picture.Max().Y;
    };
    const RaidRewardType kinds[] = {RaidRewardType::Gold, RaidRewardType::MainHeroElement,
                                    RaidRewardType::RandomEquipmentBox, RaidRewardType::RandomEquipmentElement};
    for (const RaidRewardType kind : kinds)
        EXPECT_FALSE(ringed(kind)) << EnumName(kind);
    popup.SelectReward(RaidRewardType::Gold);
    for (const RaidRewardType kind : kinds)
        EXPECT_EQ(ringed(kind), kind == RaidRewardType::Gold) << EnumName(kind);
}

// Each kind shows the item it pays: gold and the main hero's elements as items, the equipment kinds as their boxes.
TEST_F(RaidPopupTest, EachRewardCardShowsTheItemOfItsKind) {
    Shared::RaidStatusData status{.UpdatedAt = UIServices::Current().UtcNow(), .LeftChances = 2};
    RaidPopup& popup = Open(Player(40, 0), status);
    // Each case prepares a reference card through the initializer that suits its kind. Only the
    // item types are compared afterwards, so the amount of 1 does not matter.
    const struct {
        RaidRewardType Kind;
        std::function<void(RewardItemCard&)> Show;
    } cases[] = {
        {RaidRewardType::Gold, [](RewardItemCard& card) { card.Initialize(Shared::RewardItemType::Gold, 1); }},
        {RaidRewardType::MainHeroElement,
         [](RewardItemCard& card) { card.Initialize(Shared::RewardItemType::MainCharacterTicket, 1); }},
        {RaidRewardType::RandomEquipmentElement,
         [](RewardItemCard& card) {
             card.InitializeForPackageBox(Shared::PackageBoxId::EquipmentReinforceTicketBox, 1);
         }},
    };
    for (const auto& c : cases) {
        auto& expected = Lobby->AddChild<RewardItemCard>("_expected");
        c.Show(expected);
        EXPECT_EQ(popup.CardOf(c.Kind)._rewardItemCard->GetItemType(), expected.GetItemType()) << EnumName(c.Kind);
        // The reference card is removed before the next round adds another under the same name.
        expected.Destroy();
    }
}

}  // namespace
}  // namespace Vexel
