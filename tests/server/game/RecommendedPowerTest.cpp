#include <gmock/gmock.h>

#include "server/game/account/SampleAccounts.h"
#include "server/support/GameServerTesting.h"
#include "shared/game_logic/AvatarLogic.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"

namespace Server {
namespace {

struct Power {
    float AttackPower = 0;
    float MaxHp = 0;
};

// What the lobby reads off the selected hero in its pieces, before any in-stage effect.
Power PowerOf(const UserGameData& data) {
    const HeroData* hero = data.GetSelectedHeroData();
    std::vector<EquipmentData> equipped;
    for (const auto& [slot, equipment] : data.EquipmentInventory().GetEquippedEquipments())
        equipped.push_back(equipment);
    return {AvatarLogic::CalculateAttackPower(*hero, equipped, data.EvolutionData()),
            AvatarLogic::CalculateMaxHp(*hero, equipped, data.EvolutionData())};
}

UserGameData StoredData(GameWorld& world, std::int64_t accountId) {
    UserGameData stored;
    world.Game->WithTransaction([&](OperationContext& context) {
        stored = UserGameData::FromJson(JsonValue::Parse(*context.Database.LoadAccountData(accountId)));
    });
    return stored;
}

// Whether the chapter guide would stop the hero: below both of the chapter's recommendations.
bool FallsShort(const Power& power, const ChapterStaticData& chapter) {
    return power.AttackPower < chapter.RecommendedAttackPower && power.MaxHp < chapter.RecommendedHP;
}

// The recommendations follow the accounts that play the chapters: an account meets both of them in every chapter it
// plays, and falls short of both in the first chapter past those, which the next account plays.
TEST(RecommendedPower, EachAccountMeetsTheChaptersItPlaysAndFallsShortOfTheNext) {
    const struct {
        std::optional<SampleAccountStage> Stage;  // none for a new account
        int LastPlayedChapter;
    } accounts[] = {
        {std::nullopt, 3},
        {SampleAccountStage::MidGame, 7},
        {SampleAccountStage::RisingGame, 10},
        {SampleAccountStage::LateGame, 12},
        {SampleAccountStage::EndGame, 25},
        {SampleAccountStage::SeasonedGame, 39},
        {SampleAccountStage::MixedGame, 42},
        {SampleAccountStage::HardGame, 53},
        {SampleAccountStage::VeteranGame, 66},
        {SampleAccountStage::MasterGame, 79},
    };
    GameWorld world;
    world.StartGuest();
    const auto& chapters = StaticDataRepository::Instance().Chapters();
    int made = 0;
    for (const auto& account : accounts) {
        const UserGameData data =
            account.Stage
                ? StoredData(
                      world,
                      MakeSampleAccount(*world.Game, *account.Stage, Format("power{0}", ++made), "secret").AccountId)
                : *world.Client->UserGameData();
        const Power power = PowerOf(data);
        const std::string name = account.Stage ? EnumName(*account.Stage) : "new";
        for (int number = std::max(1, data.ClearedHighestChapter + 1); number <= account.LastPlayedChapter; ++number) {
            const ChapterStaticData* chapter = chapters.FindChapter(number);
            ASSERT_NE(chapter, nullptr) << number;
            EXPECT_GE(power.AttackPower, chapter->RecommendedAttackPower) << name << " in chapter " << number;
            EXPECT_GE(power.MaxHp, chapter->RecommendedHP) << name << " in chapter " << number;
        }
        if (const ChapterStaticData* next = chapters.FindChapter(account.LastPlayedChapter + 1)) {
            EXPECT_TRUE(FallsShort(power, *next)) << name << " in chapter " << next->ChapterNumber;
        }
    }
}

}  // namespace
}  // namespace Server
