#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "client/foundation/ResourcePool.h"
#include "client/ui/common/cards/CharacterSelectionBar.h"
#include "client/ui/lobby/avatar/AvatarPage.h"
#include "client/ui/lobby/shell/LobbyBars.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "drive/LobbyModes.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/user_data/EquipmentData.h"
#include "shared/user_data/UserGameData.h"

namespace Vexel {
namespace {

TEST_F(LobbyModes, AChapterChallengeOpensFromItsBarAndEntersTheChallengeStage) {
    EditPlayer([](Shared::UserGameData& data) {
        data.ClearedHighestChapter = 3;
        data.ClearedChapterChallenges.Set(1, Shared::ChapterChallengeType::Hell);
    });
    EXPECT_EQ(RunFromTheMainPage(R"(
tap _goToChallengePageButton
wait _chapterChallengeButton
tap _chapterChallengeButton/_button
run 1
expect ChapterChallengeBar1/_challengeCompleted All challenges cleared
tap ChapterChallengeBar2/_challengeButton
wait ChapterChallengeDetailPopup/_startButton
expect ChapterChallengeDetailPopup/_titleText Chapter 2 challenge
key Escape
run 1
tap ChapterChallengeBar2/_challengeButton
wait ChapterChallengeDetailPopup/_startButton
tap ChapterChallengeDetailPopup/_startButton
tap ChapterChallengeDetailPopup/_startButton
wait _pauseButton
)"),
              0)
        << Out.str();
    // One entry, of the chapter's first difficulty, is open on the server.
    Shared::UserGameData data = StoredPlayer();
    EXPECT_EQ(data.StagePlayStatus, Shared::StagePlayStatus::InChapterChallengeStage);
    EXPECT_GE(data.CurrentStageNumber, 0);
}

// With both standard entries used the raid costs gems; a double tap on the enter button pays once.
TEST_F(LobbyModes, ARaidEntryPaidWithGemsIsPaidOnceForADoubleTap) {
    EditPlayer([this](Shared::UserGameData& data) {
        data.ClearedHighestChapter = 3;
        data.FreeGem = 200;
        data.RaidStatusData = {.UpdatedAt = Now(), .LeftChances = 0};
    });
    const DateTime updatedAt = StoredPlayer().RaidStatusData.UpdatedAt;
    EXPECT_EQ(RunFromTheMainPage(R"(
tap _raidButton
wait RaidPopup/_enterRaidButton
expect RaidPopup/_leftChancesText 2/2
expect RaidPopup/_gemEnterRaidText Enter
tap _GoldRewardItemCard/_button
tap RaidPopup/_enterRaidButton
tap RaidPopup/_enterRaidButton
wait _pauseButton
)"),
              0)
        << Out.str();
    const Shared::UserGameData data = StoredPlayer();
    EXPECT_EQ(data.FreeGem + data.PaidGem, 200 - 60);
    EXPECT_EQ(data.RaidStatusData.LeftChances, -1);
    EXPECT_EQ(data.RaidStatusData.UpdatedAt, updatedAt);
    EXPECT_EQ(data.StagePlayStatus, Shared::StagePlayStatus::InRaidStage);
}

// Without a disc the dungeon's enter button leads to the disc shop; the disc bought there pays for the entry.
// The dungeon's ranking puts those who cleared a dungeon on its podium, leaves the empty places vacant and marks the
// player's own row.
TEST_F(LobbyModes, TheDungeonRankingShowsThePodiumAndThePlayersOwnRow) {
    EditPlayer([](Shared::UserGameData& data) {
        data.ClearedHighestChapter = 10;
        data.ClearedHighestDungeonNumber = 3;
    });
    EXPECT_EQ(RunFromTheMainPage(R"(
tap _goToChallengePageButton
wait _dungeonButton
tap _dungeonButton/_button
run 1
tap _dungeonRankingButton
wait UserInfoDisplayerForLeaderboard/_myRankText
expect UnifiedRankingPopup/_titleText Dungeon ranking
expect _userInfoDisplayerForPodium0/_valueText No. 3
expect _userInfoDisplayerForPodium1/_nicknameText Vacant
expect UserInfoDisplayerForLeaderboard/_myRankText My rank
tap UnifiedRankingPopup/_closeButton
until !UnifiedRankingPopup
)"),
              0)
        << Out.str();
}

TEST_F(LobbyModes, ADiscBoughtInTheShopPaysForTheDungeon) {
    EditPlayer([this](Shared::UserGameData& data) {
        data.ClearedHighestChapter = 10;
        data.FreeGem = 100;
        data.HologramDiscData = {.HologramDiscs = 0, .LeftDailyGemPurchaseCount = 3, .LastRefilledAt = Now()};
    });
    EXPECT_EQ(RunFromTheMainPage(R"(
tap _goToChallengePageButton
wait _dungeonButton
tap _dungeonButton/_button
run 1
expect _dungeonNumberText Dungeon 1
expect _hologramDiscsText 0
tap _dungeonGroup/_enterButton
wait InsufficientItemPopup/_goToContentDisplayer1/_goToContentButton
expect InsufficientItemPopup/_goToContentDisplayer1 Hologram disc shop
tap InsufficientItemPopup/_goToContentDisplayer1/_goToContentButton
wait HologramDiscShopPopup/_buyHologramDiscButton
expect _remainingChancesToRefillText 3 purchases left
tap HologramDiscShopPopup/_buyHologramDiscButton
tap HologramDiscShopPopup/_buyHologramDiscButton
wait RewardDisplayerPopup/_blackBackgroundTouchScreen
run 1
tap RewardDisplayerPopup/_blackBackgroundTouchScreen
run 0.5
expect _remainingChancesToRefillText 2 purchases left
tap HologramDiscShopPopup/_buyHologramDiscButton
wait InsufficientItemPopup/_closeButton
expect InsufficientItemPopup/_titleText Not enough gems
until !HologramDiscShopPopup
tap InsufficientItemPopup/_closeButton
until !InsufficientItemPopup
run 1
expect _hologramDiscsText 1
tap _dungeonGroup/_enterButton
tap _dungeonGroup/_enterButton
wait _pauseButton
)"),
              0)
        << Out.str();
    const Shared::UserGameData data = StoredPlayer();
    EXPECT_EQ(data.FreeGem + data.PaidGem, 100 - 60);
    EXPECT_EQ(data.HologramDiscData.HologramDiscs, 0);
    EXPECT_EQ(data.StagePlayStatus, Shared::StagePlayStatus::InDungeonStage);
}

// The first time reward of the next defence is taken once its time is reached; three sub heroes deployed by the
// automatic deployment enter the defence for one rocket fuel.
TEST_F(LobbyModes, ADefenceRewardIsTakenAndTheDeployedHeroesEnterTheDefence) {
    EditPlayer([this](Shared::UserGameData& data) {
        data.ClearedHighestChapter = 10;
        data.HighestDefenceTime = 100000;
        data.RocketFuelData = {.RocketFuels = 2, .RemainingChancesToRefuel = 1, .UpdatedAt = Now()};
        GiveSubHeroes(data);
    });
    EXPECT_EQ(RunFromTheMainPage(R"(
tap _goToChallengePageButton
wait _spaceDefenceButton
tap _spaceDefenceButton/_button
run 1
expect _defenceNumberText Defence 1
tap _defenceReward0/_vexelButton
wait RewardDisplayerPopup
run 2
tap RewardDisplayerPopup/_blackBackgroundTouchScreen
run 1
tap _deployCharactersButton
wait DeployCharactersPopup/_autoDeployButton
expect DeployCharactersPopup/_descriptionText sector 1
tap DeployCharactersPopup/_autoDeployButton
expect DeployCharactersPopup/_descriptionText Every sector
tap DeployCharactersPopup/_enterDefenceStageButton
tap DeployCharactersPopup/_enterDefenceStageButton
)"),
              0)
        << Out.str();
    const Shared::UserGameData data = StoredPlayer();
    EXPECT_EQ(data.DefenceRewardStatuses.GetOr(1, 0), 1);
    EXPECT_EQ(data.RocketFuelData.RocketFuels, 1);
    EXPECT_EQ(data.StagePlayStatus, Shared::StagePlayStatus::InDefenceStage);
}

// A player past chapter 10 with 20 temporary and 100 permanent space coins, whose exchange shop has not been reset
// since long before the period that runs now.
void InANewExchangeShopPeriod(Shared::UserGameData& data) {
    data.ClearedHighestChapter = 10;
    data.TemporarySpaceCoin = 20;
    data.PermanentSpaceCoin = 100;
    data.SpaceCoinExchangeShopStatusData.UpdatedAt = DateTime(2020, 1, 1);
}

// From the main page to space defence, where the reset converts the temporary coins, and on into the exchange shop.
constexpr std::string_view IntoTheExchangeShopAfterItsReset = R"(
tap _goToChallengePageButton
wait _spaceDefenceButton
tap _spaceDefenceButton/_button
wait ConvertTemporarySpaceCoinPopup/_acquireButton
expect ConvertTemporarySpaceCoinPopup/_titleText Temporary coins converted
tap ConvertTemporarySpaceCoinPopup/_acquireButton
wait RewardDisplayerPopup
run 1
tap RewardDisplayerPopup/_blackBackgroundTouchScreen
run 1
tap _spaceCoinExchangeShopButton
wait SpaceCoinExchangeShopPopup/_closeButton
)";

// The first slide to space defence in a new shop period resets the exchange shop; an exchange then pays its coins
// and is counted against the product's allowance.
TEST_F(LobbyModes, TheExchangeShopResetsForANewPeriodAndExchangesCoins) {
    EditPlayer(&InANewExchangeShopPeriod);
    EXPECT_EQ(RunFromTheMainPage(std::string(IntoTheExchangeShopAfterItsReset) + R"(
expect _permanentSpaceCoinText 120
tap _descriptionButton
wait _descriptionPopup/_temporarySpaceCoinNameText
expect _temporarySpaceCoinNameText Temporary space coins
tap _descriptionPopup/_panel
until !_descriptionPopup
tap ExchangeShopRow0/ExchangeShopProductGold/_button
wait ConfirmPurchasePopup/_purchaseButton
run 0.5
expect ConfirmPurchasePopup/_currencyAmountText 120
tap ConfirmPurchasePopup/_purchaseButton
wait RewardDisplayerPopup
run 1
tap RewardDisplayerPopup/_blackBackgroundTouchScreen
run 1
expect ExchangeShopProductGold/_chancesText 4/5
expect _permanentSpaceCoinText 90
)"),
              0)
        << Out.str();
    const Shared::UserGameData data = StoredPlayer();
    EXPECT_EQ(data.TemporarySpaceCoin, 0);
    EXPECT_EQ(data.PermanentSpaceCoin, 90);
    EXPECT_EQ(data.SpaceCoinExchangeShopStatusData.ProductPurchaseCount.GetOr(
                  Shared::SpaceCoinExchangeShopProductId::Gold, 0),
              1);
}

// A space-coin package bought on the store's sheet pays its coins and opens its box of equipment elements into the
// account, and then leaves the shop for the period.
TEST_F(LobbyModes, ABoughtSpaceCoinPackageOpensItsBoxOfEquipmentElements) {
    EditPlayer(&InANewExchangeShopPeriod);
    const auto elements = [](const Shared::UserGameData& data) {
        std::int64_t total = 0;
        for (const Shared::EquipmentSlot slot : Shared::EquipmentMaterialsData::VALID_EQUIPMENT_SLOTS)
            total += data.GetEquipmentElementAmount(slot);
        return total;
    };
    const std::int64_t elementsBefore = elements(StoredPlayer());
    EXPECT_EQ(RunFromTheMainPage(std::string(IntoTheExchangeShopAfterItsReset) + R"(
run 1
reveal SpaceCoinPackageIAPProduct[0]/_purchaseButton
ready SpaceCoinPackageIAPProduct[0]/_purchaseButton
expect SpaceCoinPackageIAPProduct[0]/_nameText Space Coin Pack 1
expect SpaceCoinPackageIAPProduct[0]/SpaceCoinPackageItem[1]/_amountText X 1
tap SpaceCoinPackageIAPProduct[0]/_purchaseButton
ready StorePurchaseSheet/_buyButton
tap StorePurchaseSheet/_buyButton
until !StorePurchaseSheet
run 2
expect _permanentSpaceCoinText 220
expect SpaceCoinPackageIAPProduct[0]/_nameText Space Coin Pack 2
)"),
              0)
        << Out.str();
    const Shared::UserGameData data = StoredPlayer();
    EXPECT_EQ(data.SpaceCoinExchangeShopStatusData.PurchasedSpaceCoinPackages,
              std::vector{Shared::SpaceCoinPackageIAPProductId::SpaceCoinPackage_Level1});
    EXPECT_EQ(data.PermanentSpaceCoin, 220);
    // One box: a handful of 5 elements or a stack of 20, of one slot.
    const std::int64_t gained = elements(data) - elementsBefore;
    EXPECT_TRUE(gained == 5 || gained == 20) << gained;
}

using QuickHeroSelection = ScriptedLobby;

// A challenge that needs another owned hero offers to make that hero the main hero; once it is, the bar's face and
// the avatar page show it at once, and the challenge can be started.
TEST_F(QuickHeroSelection, AChallengeForAnotherHeroMakesItTheMainHeroFirst) {
    EditPlayer([this](Shared::UserGameData& data) {
        data.ClearedHighestChapter = 10;
        data.ClearedChapterChallenges.Set(6, Shared::ChapterChallengeType::Nightmare);
        const Shared::HeroData alpha{.InstanceId = Shared::HeroInstanceId::CreateNew(),
                                     .HeroType = HeroType::Alpha,
                                     .Grade = Grade::A,
                                     .Level = 1,
                                     .CreatedAt = Now()};
        data.Heroes.Set(alpha.InstanceId, alpha);
    });
    ASSERT_EQ(Continue(std::string(PastTheUnlocks) + R"(
tap _goToChallengePageButton
wait _chapterChallengeButton
tap _chapterChallengeButton/_button
run 1
tap ChapterChallengeBar6/_challengeButton
wait ChapterChallengeDetailPopup/_characterQuickSelectButton
expect ChapterChallengeDetailPopup/_titleText Chapter 6 challenge
)"),
              0)
        << Out.str();
    LobbySceneUIRoot* lobby = CurrentLobby();
    ASSERT_NE(lobby, nullptr);
    const auto* avatar = dynamic_cast<const AvatarPage*>(lobby->PageOf(LobbyPageType::AvatarPage));
    ASSERT_NE(avatar, nullptr);
    const Image& face = *lobby->UserInfoGroup()._profileImage;
    const auto faceOf = [&](HeroType hero) {
        const auto& disguises = Shared::StaticDataRepository::Instance().Disguises();
        const std::string& path = disguises.GetDisguiseKitImagePath(disguises.GetDefaultKitId(hero)).LD_FaceImagePath;
        return ResourcePool::Instance().LoadResource<Sprite>(path);
    };
    const HeroType before = lobby->PlayerData().GetSelectedHeroData()->HeroType;
    ASSERT_NE(before, HeroType::Alpha);
    EXPECT_EQ(face.GetSprite(), faceOf(before));
    const auto mainCardOf = [&] {
        const CharacterSelectionButton* card = avatar->_characterSelectionBar->FindMainCharacterCard();
        return card ? card->HeroData.HeroType : HeroType::Invalid;
    };
    EXPECT_EQ(mainCardOf(), before);

    ASSERT_EQ(Continue(R"(
tap ChapterChallengeDetailPopup/_characterQuickSelectButton
wait ChapterChallengeCharacterQuickSelectPopup/_yesButton
tap ChapterChallengeCharacterQuickSelectPopup/_yesButton
until !ChapterChallengeCharacterQuickSelectPopup
run 0.5
until !ChapterChallengeDetailPopup/_characterQuickSelectButton
)"),
              0)
        << Out.str();
    EXPECT_EQ(face.GetSprite(), faceOf(HeroType::Alpha));
    EXPECT_NE(faceOf(HeroType::Alpha), faceOf(before));
    EXPECT_EQ(mainCardOf(), HeroType::Alpha);

    ASSERT_EQ(Continue(R"(
tap ChapterChallengeDetailPopup/_startButton
wait _pauseButton
)"),
              0)
        << Out.str();
    const Shared::UserGameData data = StoredPlayer();
    EXPECT_EQ(data.GetSelectedHeroData()->HeroType, HeroType::Alpha);
    EXPECT_EQ(data.StagePlayStatus, Shared::StagePlayStatus::InChapterChallengeStage);
}

// A survival reward reached in the chapter being played is claimed once for a double tap, and the popup stays for
// the next one.
TEST_F(LobbyModes, ASurvivalRewardIsClaimedOnce) {
    EditPlayer([](Shared::UserGameData& data) { data.HighestStageTimeInSeconds = 150; });
    EXPECT_EQ(RunFromTheMainPage(R"(
tap _conquestRewardButton
wait SurvivalRewardPopup/_acquireButton
tap SurvivalRewardPopup/_acquireButton
tap SurvivalRewardPopup/_acquireButton
wait RewardDisplayerPopup
run 1
tap RewardDisplayerPopup/_blackBackgroundTouchScreen
run 1
wait SurvivalRewardPopup/_cancleButton
)"),
              0)
        << Out.str();
    EXPECT_EQ(StoredPlayer().AcquiredConquestRewardIds.size(), 1u);
}

// A quick escape through an advert asks first, plays the advert once, pays once, and the back key then closes the
// popups from the latest down; the account level the escape brought is shown before the back key asks to quit.
TEST_F(LobbyModes, AQuickEscapeByAdvertPaysOnceAndTheBackKeyClosesThePopupsInTurn) {
    EditPlayer([](Shared::UserGameData& data) {
        data.ClearedHighestChapter = 10;
        data.ClearedHighestDefenceNumber = 1;
        data.TemporarySpaceCoin = 0;
    });
    EXPECT_EQ(RunFromTheMainPage(R"(
tap _goToChallengePageButton
wait _spaceDefenceButton
tap _spaceDefenceButton/_button
run 1
tap _quickEscapeButton
wait QuickEscapePopup/_vvipButton
run 1
tap QuickEscapePopup/_vvipButton
wait WatchAdPopup/_watchAdButton
run 1
expect WatchAdPopup/_watchAdMessageText Watch an advert to collect a quick escape.
tap WatchAdPopup/_watchAdButton
wait RewardDisplayerPopup
run 1
tap RewardDisplayerPopup/_blackBackgroundTouchScreen
run 1
expect QuickEscapePopup/_remainingChancesText 2 left today
key Escape
run 1
expect _quickEscapeButton Quick escape
run 3
until !AccountLevelup AccountLevelup/_backGroundButton
key Escape
wait CommonPopup/_rightButton
expect CommonPopup/_titleText Quit the game
tap CommonPopup/_rightButton
run 1
)"),
              0)
        << Out.str();
    const Shared::UserGameData data = StoredPlayer();
    EXPECT_EQ(data.QuickEscapeStatusData.RemainingChancesByWatchingAd, 0);
    EXPECT_GT(data.TemporarySpaceCoin, 0);
}

}  // namespace
}  // namespace Vexel
