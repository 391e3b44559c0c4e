#include "client/ui/lobby/LobbyFixture.h"
#include "client/ui/lobby/avatar/AvatarPage.h"
#include "client/ui/lobby/battle/BattlePage.h"
#include "client/ui/lobby/battle_entry/ChallengePage.h"
#include "client/ui/lobby/battle_entry/RaidPopup.h"
#include "client/ui/lobby/evolution/EvolutionResearchPage.h"
#include "client/ui/lobby/guild/GuildOpeners.h"
#include "client/ui/lobby/kits/KitsFeature.h"
#include "client/ui/lobby/missions/MissionCenterPopup.h"
#include "client/ui/lobby/shell/ContentLocker.h"
#include "client/ui/lobby/shop/ShopPage.h"
#include "client/ui/lobby/shop/Subscriptions.h"
#include "client/ui/support/UITesting.h"
#include "engine/ui/RigView.h"
#include "engine/ui/UIProbe.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/ContentRepositories.h"
#include "shared/static_data/heroes/SkillStaticDataRepository.h"
#include "shared/support/SampleData.h"

namespace Vexel {
namespace {

using Shared::ContentType;

TEST(ContentLockTable, HoldsEveryContentOfTheGameAndEveryRowOfTheData) {
    SampleData();
    EXPECT_EQ(ContentLockTable().size(), 24u);
    for (const auto& [type, row] : Shared::StaticDataRepository::Instance().ContentLocks().ContentLockStaticDatas())
        EXPECT_EQ(ContentLockRecordOf(type).Type, type);
    EXPECT_EQ(Shared::StaticDataRepository::Instance().ContentLocks().ContentLockStaticDatas().Count(), 24);
}

// The unlock popup flies a content's icon to where the content is; a content with nowhere to fly does not ask for it.
TEST(ContentLockTable, ContentsWithoutAnIconAreNotAnnounced) {
    for (const ContentType type :
         {ContentType::ShopLevelUpPackage, ContentType::ShopLegendaryPackage, ContentType::BattlePass,
          ContentType::Attendance, ContentType::ShopRateUpPackage, ContentType::DailyShop, ContentType::MailBox,
          ContentType::Disguise, ContentType::DisguiseEffectSlotReset, ContentType::DisguiseAffinity,
          ContentType::ChapterBookmark})
        EXPECT_FALSE(SampleData().ContentLocks().Get(type)->DisplayContentOpenPopup) << EnumName(type);
}

// Every condition needs the account level first; kits also open after chapter 3, a guild also opens by membership.
TEST(ContentLockTable, ConditionsReadTheRowAndThePlayer) {
    const Shared::ContentLockStaticData row{.OpenConditionAccountLevel = 3, .OpenConditionValue = 2};
    const auto player = [](int level, int chapter, int kits, std::int64_t guild) {
        Shared::UserGameData data;
        data.AccountLevel = level;
        data.ClearedHighestChapter = chapter;
        for (int kit = 0; kit < kits; ++kit)
            data.DisguiseKits.Set(static_cast<Shared::DisguiseKitId>(1000 + kit), {});
        data.GuildId = guild;
        return data;
    };
    const struct {
        ContentLockCondition Condition;
        Shared::UserGameData Player;
        bool Open;
    } cases[] = {
        {ContentLockCondition::None, player(3, -1, 0, -1), true},
        {ContentLockCondition::None, player(2, 10, 5, 1), false},
        {ContentLockCondition::Chapter, player(3, 1, 0, -1), false},
        {ContentLockCondition::Chapter, player(3, 2, 0, -1), true},
        {ContentLockCondition::Kits, player(3, 0, 2, -1), true},
        {ContentLockCondition::Kits, player(3, 2, 1, -1), false},
        {ContentLockCondition::Kits, player(3, 3, 0, -1), true},
        {ContentLockCondition::Guild, player(3, 0, 0, 0), true},
        {ContentLockCondition::Guild, player(3, 1, 0, -1), false},
        {ContentLockCondition::Guild, player(3, 2, 0, -1), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsContentLockConditionMet(row, c.Condition, c.Player), c.Open)
            << static_cast<int>(c.Condition) << " level " << c.Player.AccountLevel << " chapter "
            << c.Player.ClearedHighestChapter;
}

class UnlockContentPopupTest : public UITest {
protected:
    UnlockContentPopupTest() {
        SampleData();
        Popup = &Root->AddChild<UnlockContentPopup>("UnlockContentPopup");
        Target = &Root->AddChild<Widget>("_raidButton");
        Target->SetSize({200, 136});
        Target->PinTo(Anchor::Center, {300, -500});
        Target->SetLocalScale(0.9f);
        Step();
    }

    bool IsLockShown() const { return Popup->_lockerIconSkeletonGraphic->Alpha() > 0; }

    UnlockContentPopup* Popup = nullptr;
    Widget* Target = nullptr;
    int Completed = 0;
};

// The lock shakes for its clip's length; the message and the glow come as it breaks.
TEST_F(UnlockContentPopupTest, TheLockBreaksAtTheEndOfItsClipAndTheMessageFollows) {
    Popup->InitializeForContent("Raids", "Lobbys/UIs/Raids/RaidButtonIcon", Target, [this] { ++Completed; });
    StepSeconds(0.2f);
    EXPECT_TRUE(IsLockShown());
    EXPECT_FALSE(Popup->_messageText->IsActive());
    EXPECT_FALSE(Popup->_unlockGlow->IsActive());
    StepSeconds(UnlockContentPopup::LockAnimationLength);
    EXPECT_FALSE(IsLockShown());
    EXPECT_TRUE(Popup->_messageText->IsActive());
    EXPECT_TRUE(Popup->_unlockGlow->IsActive());
    EXPECT_EQ(UIProbe::TextOf(*Popup->_messageText), "Raids unlocked!");
    EXPECT_EQ(Completed, 0);
}

// A tap before the lock breaks: the lock goes, glow and message appear at once, and the icon flies 0.5 s later to the
// button, taking its scale.
TEST_F(UnlockContentPopupTest, AnEarlyTapShowsTheMessageAtOnceAndSendsTheIconToItsButton) {
    Popup->InitializeForContent("Raids", "Lobbys/UIs/Raids/RaidButtonIcon", Target, [this] { ++Completed; });
    StepSeconds(0.2f);
    UIProbe::Tap(*Popup->_backgroundButton);
    Step();
    EXPECT_FALSE(IsLockShown());
    EXPECT_TRUE(Popup->_messageText->IsActive());
    EXPECT_TRUE(Popup->_unlockGlow->IsActive());
    StepSeconds(0.4f);
    EXPECT_NEAR(Popup->_iconImage->AnchoredPosition().X, 0, 1);
    StepSeconds(0.4f);
    EXPECT_FALSE(Popup->_messageText->IsActive());
    EXPECT_NEAR(Popup->_iconImage->AnchoredPosition().X, 300, 1);
    EXPECT_NEAR(Popup->_iconImage->AnchoredPosition().Y, -500, 1);
    EXPECT_NEAR(Popup->_iconImage->LocalScale().X, 0.9f, 1e-3f);
    EXPECT_EQ(Completed, 0);
    StepSeconds(0.5f);
    EXPECT_EQ(Completed, 1);
    EXPECT_FALSE(Popup->IsActive());
}

// The raid's button is wide and its picture is not: the picture takes the button's height and keeps its shape.
TEST_F(UnlockContentPopupTest, TheIconKeepsThePicturesShapeInsideAWideButton) {
    Target->SetSize({620, 136});
    Popup->InitializeForContent("Raids", "Lobbys/UIs/Raids/RaidButtonIcon", Target, [] {});
    const Vec2 picture = Popup->_iconImage->GetSprite()->Size();
    const Vec2 shown = Popup->_iconImage->Size();
    EXPECT_NEAR(shown.Y, 136, 1e-3f);
    EXPECT_NEAR(shown.X / shown.Y, picture.X / picture.Y, 1e-3f);
    EXPECT_NEAR(Popup->_lockerBackground->Size().X, shown.X, 1e-3f);
}

TEST_F(UnlockContentPopupTest, ASkillIconShrinksToNothingWhereItStands) {
    const auto& locks = Shared::StaticDataRepository::Instance().Skills().SkillLockStaticDatas();
    ASSERT_GT(locks.Count(), 0);
    Popup->InitializeForSkill(locks.begin()->second, [this] { ++Completed; });
    StepSeconds(1.2f);
    UIProbe::Tap(*Popup->_backgroundButton);
    StepSeconds(0.8f);
    EXPECT_NEAR(Popup->_iconImage->AnchoredPosition().X, 0, 1e-3f);
    EXPECT_NEAR(Popup->_iconImage->LocalScale().X, 0, 1e-3f);
    StepSeconds(0.5f);
    EXPECT_EQ(Completed, 1);
}

class ContentLockerTest : public LobbyFixture {};

// No feature shows the evolution page here, yet its row asks for an announcement: the pass announces it and stops,
// and the challenge, due as well, waits for the announcement's end.
TEST_F(ContentLockerTest, ARowThatAsksForAnAnnouncementIsAnnouncedAndEndsThePass) {
    OpenLobby(Player(1));
    ASSERT_FALSE(Features.FindContentLook(ContentType::Evolution));
    EXPECT_TRUE(Lobby->CheckAndOpenContentUnlockPopup());
    EXPECT_TRUE(Lobby->Locker().IsUnlocked(ContentType::Shop));
    EXPECT_TRUE(Lobby->Locker().IsUnlocked(ContentType::Evolution));
    EXPECT_FALSE(Lobby->Locker().IsUnlocked(ContentType::Challenge));
    UnlockContentPopup* popup = Lobby->Locker().OpenPopup();
    ASSERT_TRUE(popup);
    StepSeconds(UnlockContentPopup::LockAnimationLength + 0.2f);
    EXPECT_EQ(UIProbe::TextOf(*popup->_messageText), "Evolution unlocked!");
    UIProbe::Tap(*popup->_backgroundButton);
    StepSeconds(1.5f);
    EXPECT_TRUE(Lobby->Locker().IsUnlocked(ContentType::Challenge));
    EXPECT_FALSE(Lobby->Locker().IsUnlocked(ContentType::Raid));
}

// Every feature that gives its entry point a look, on a lobby of a level-1 player who has cleared nothing.
class ContentLookTest : public LobbyFixture {
protected:
    ContentLookTest() {
        RegisterBattleEntry(Features, Resources);
        RegisterShopFeature(Features, Resources);
        RegisterAvatarFeature(Features, Resources);
        RegisterEvolutionFeature(Features, Resources);
        RegisterChallengeEntry(Features, Resources);
        RegisterRaidEntry(Features, Resources);
        RegisterMissionsFeature(Features, Resources);
        RegisterKitsFeature(Features, Resources);
        RegisterGuildFeature(Features, Resources);
        Shared::UserGameData data = Player(0);
        data.AccountLevel = 1;
        OpenLobby(data);
    }

    // What a player sees of an entry point: whether it shows and takes taps, its lock, and what is darkened.
    struct EntryLook {
        bool Shown = true;
        bool Interactable = true;
        bool Lock = false;
        bool ButtonDark = false;
        bool IconDark = false;
        bool operator==(const EntryLook&) const = default;
    };

    EntryLook LookOf(const std::string& entryName, const char* buttonName) const {
        auto* entry = dynamic_cast<Widget*>(Lobby->FindDescendant(entryName));
        EXPECT_TRUE(entry) << entryName;
        if (!entry)
            return {};
        auto* button = dynamic_cast<VexelButton*>(buttonName ? entry->FindDescendant(buttonName) : entry);
        EXPECT_TRUE(button) << entryName;
        if (!button)
            return {};
        const auto* lock = dynamic_cast<const Widget*>(button->FindDescendant("_lockerIcon"));
        const auto* icon = dynamic_cast<const RigView*>(button->FindDescendant("_iconAnimation"));
        return {.Shown = entry->IsActive(),
                .Interactable = button->Interactable(),
                .Lock = lock && lock->IsActive(),
                .ButtonDark = button->GetColor() == LOCKED_COLOR,
                .IconDark = icon && icon->GetColor() == LOCKED_COLOR};
    }
};

// A navigation page and the harvest darken only their moving icon; the raid and the pieces shop their whole button;
// the others are hidden while locked. Each look undoes itself when the content opens.
TEST_F(ContentLookTest, EachEntryPointWearsItsContentsLockedAndUnlockedLook) {
    const EntryLook open;
    const EntryLook navigationLocked{.Lock = true, .IconDark = true};
    const EntryLook buttonLocked{.Lock = true, .ButtonDark = true};
    const EntryLook hidden{.Shown = false, .Interactable = false};
    const struct {
        ContentType Type;
        std::string Entry;
        const char* Button;
        EntryLook Locked;
    } cases[] = {
        {ContentType::Shop, "_goToShopPageButton", nullptr, navigationLocked},
        {ContentType::Avatar, "_goToAvatarPageButton", nullptr, navigationLocked},
        {ContentType::Evolution, "_goToEvolutionPageButton", nullptr, navigationLocked},
        {ContentType::Challenge, "_goToChallengePageButton", nullptr, navigationLocked},
        {ContentType::Harvest, "_harvestButton", nullptr, navigationLocked},
        {ContentType::Raid, "_raidButton", nullptr, buttonLocked},
        {ContentType::PiecesShop, "_piecesShopButton", nullptr, buttonLocked},
        {ContentType::MonthlySubscription, "_monthlySubscriptionProduct", "_button", hidden},
        {ContentType::MissionCenter, "_missionCenterButton", nullptr, hidden},
        {ContentType::DailyRoulette, "_dailyRouletteButton", nullptr, hidden},
    };
    for (const auto& c : cases) {
        const ContentLook* look = Features.FindContentLook(c.Type);
        ASSERT_TRUE(look) << EnumName(c.Type);
        // As the lobby is built, as a check opens it, and as a rebuilt page is locked again.
        for (const bool unlocked : {false, true, false}) {
            (*look)(*Lobby, unlocked);
            EXPECT_EQ(LookOf(c.Entry, c.Button), unlocked ? open : c.Locked)
                << EnumName(c.Type) << (unlocked ? " unlocked" : " locked");
        }
    }
}

// A look that shows or locks a side button leaves the side columns as their refresh would: columns left stale by
// hand are brought back by the look itself, so a second refresh changes nothing.
TEST_F(ContentLookTest, ASideButtonsLookRefreshesTheSideColumns) {
    MainLobbyPage& page = Lobby->MainPage();
    auto& left = dynamic_cast<Widget&>(*page.FindDescendant("_leftSideButtonGroup"));
    auto& right = dynamic_cast<Widget&>(*page.FindDescendant("_rightSideButtonGroup"));
    for (const ContentType type : {ContentType::Raid, ContentType::PiecesShop, ContentType::DailyRoulette,
                                   ContentType::MonthlySubscription, ContentType::BattlePass, ContentType::Guild}) {
        const ContentLook* look = Features.FindContentLook(type);
        ASSERT_TRUE(look) << EnumName(type);
        for (const bool unlocked : {true, false}) {
            left.SetActive(false);
            right.SetActive(false);
            (*look)(*Lobby, unlocked);
            const std::pair<bool, bool> afterLook{left.IsActive(), right.IsActive()};
            page.UpdateSideButtonGroups();
            EXPECT_EQ(afterLook, std::make_pair(left.IsActive(), right.IsActive()))
                << EnumName(type) << (unlocked ? " unlocked" : " locked");
        }
    }
}

// The unlock popup flies an opened page's icon to its button on the navigation bar, and the subscription's to its
// picture.
TEST_F(ContentLookTest, AnOpenedContentsIconFliesToItsEntryPoint) {
    const NavigationBarGroup& bar = Lobby->NavigationBar();
    const struct {
        ContentType Type;
        const Widget* Target;
    } cases[] = {
        {ContentType::Shop, bar.IconTargetOf(LobbyPageType::ShopPage)},
        {ContentType::Avatar, bar.IconTargetOf(LobbyPageType::AvatarPage)},
        {ContentType::Evolution, bar.IconTargetOf(LobbyPageType::EvolutionPage)},
        {ContentType::Challenge, bar.IconTargetOf(LobbyPageType::ChallengePage)},
        {ContentType::MonthlySubscription,
         dynamic_cast<MonthlySubscriptionProduct&>(*Lobby->FindDescendant("_monthlySubscriptionProduct"))._icon},
    };
    for (const auto& c : cases) {
        const ContentIcon* icon = Features.FindContentIcon(c.Type);
        ASSERT_TRUE(icon && icon->Target) << EnumName(c.Type);
        ASSERT_NE(c.Target, nullptr) << EnumName(c.Type);
        EXPECT_EQ(icon->Target(*Lobby), c.Target) << EnumName(c.Type);
        EXPECT_NO_THROW(Resources.LoadResource<Sprite>(icon->Picture)) << EnumName(c.Type);
    }
}

// A level-1 player sees the evolution page locked until the account reaches level 2; then the main page's check opens
// it with its announcement.
TEST_F(ContentLookTest, TheEvolutionPageStaysLockedUntilTheCheckOpensIt) {
    EXPECT_EQ(LookOf("_goToEvolutionPageButton", nullptr), (EntryLook{.Lock = true, .IconDark = true}));
    EXPECT_TRUE(LookOf("_goToShopPageButton", nullptr).Lock);
    EXPECT_FALSE(LookOf("_missionCenterButton", nullptr).Shown);
    // What opens at level 1 opens silently.
    EXPECT_FALSE(Lobby->CheckAndOpenContentUnlockPopup());
    EXPECT_TRUE(LookOf("_goToEvolutionPageButton", nullptr).Lock);
    EXPECT_FALSE(LookOf("_goToShopPageButton", nullptr).Lock);
    EXPECT_FALSE(LookOf("_missionCenterButton", nullptr).Lock);
    EXPECT_TRUE(LookOf("_missionCenterButton", nullptr).Shown);

    Lobby->MutablePlayerData().AccountLevel = 2;
    ASSERT_TRUE(Lobby->CheckAndOpenContentUnlockPopup());
    EXPECT_TRUE(Lobby->Locker().IsUnlocked(ContentType::Evolution));
    EXPECT_EQ(LookOf("_goToEvolutionPageButton", nullptr), EntryLook{});
}

}  // namespace
}  // namespace Vexel
