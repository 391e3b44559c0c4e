// A new account's first hour, the script tests/drive/scripts/first-hour.txt played section by section on one client,
// with the account that the server keeps checked after each: through the fourth chapter and into a guild. A run of the
// fourth chapter that falls is tried again with tests/drive/scripts/first-hour-walls-again.txt.
#include <gtest/gtest.h>

#include "drive/GuidedMissions.h"
#include "drive/LobbyModes.h"
#include "drive/TestHomes.h"
#include "server/game/guild/Guilds.h"

namespace Vexel {
namespace {

class FirstHour : public testing::Test {
protected:
    void SetUp() override { std::filesystem::remove_all(Home); }

    int Play(const std::string& section) {
        std::istringstream steps(Sections.at(section));
        if (!_driver) {
            _driver = std::make_unique<Driver>(DriveOptions{.App = {.Home = Home}}, Out);
            return _driver->RunSteps(steps, section);
        }
        return _driver->Continue(steps, section);
    }

    Shared::UserGameData Stored() const {
        Server::GameDatabase database((Home / "LocalServer.sqlite").string());
        return Shared::UserGameData::FromJson(JsonValue::Parse(database.LoadAccountData(1).value()));
    }

    static const Shared::AttendanceStatus& Book(const Shared::UserGameData& data, Shared::AttendanceEventId id) {
        for (const Shared::AttendanceStatus& status : data.AttendanceStatuses)
            if (status.Id == id)
                return status;
        throw std::runtime_error("The account has no attendance book " + EnumName(id) + ".");
    }

    const std::filesystem::path Home = FreshHome("first-hour");
    const std::map<std::string, std::string> Sections = [] {
        std::map<std::string, std::string> sections = DriveScriptSections("first-hour.txt");
        sections.merge(DriveScriptSections("first-hour-walls-again.txt"));
        return sections;
    }();
    std::ostringstream Out;

private:
    std::unique_ptr<Driver> _driver;
};

TEST_F(FirstHour, ANewAccountPlaysItsFirstHourWithEveryStepKeptOnTheServer) {
    ASSERT_EQ(Play("intro"), 0) << Out.str();
    ASSERT_EQ(Play("tutorial"), 0) << Out.str();
    Shared::UserGameData data = Stored();
    EXPECT_LT(data.ClearedHighestChapter, 1);
    EXPECT_EQ(data.AccountLevel, 1);

    // The tutorial's chapter brought the five supply boxes that the guide's first mission opens.
    EXPECT_EQ(data.PackageBoxKeys.GetOr(Shared::PackageBoxKey::NormalSupplyBox), 5);
    const std::int64_t tutorialGems = data.GetTotalGemAmount();
    ASSERT_EQ(Play("guide"), 0) << Out.str();
    data = Stored();
    ASSERT_EQ(FirstGuidedMission(), Shared::NormalMissionId::Lifetime_ConsumeSupplyBox_Level1);
    EXPECT_TRUE(data.MissionStatusData.CompletedLifetimeMissions.contains(FirstGuidedMission()));
    EXPECT_EQ(data.CurrentMissionGuideOrder, 1);
    EXPECT_EQ(data.PackageBoxKeys.GetOr(Shared::PackageBoxKey::NormalSupplyBox), 0);
    EXPECT_EQ(data.GetTotalGemAmount(), tutorialGems + 30);

    ASSERT_EQ(Play("chapter 1"), 0) << Out.str();
    data = Stored();
    EXPECT_EQ(data.ClearedHighestChapter, 1);
    EXPECT_EQ(data.AccountLevel, 2);
    EXPECT_EQ(data.Heroes.size(), 2U) << "the chapter's new hero";

    ASSERT_EQ(Play("attendance"), 0) << Out.str();
    data = Stored();
    EXPECT_EQ(Book(data, Shared::AttendanceEventId::Basic).RewardedCount, 1);
    EXPECT_EQ(Book(data, Shared::AttendanceEventId::Beginner).RewardedCount, 1);

    const Shared::UserGameData beforeShop = Stored();
    ASSERT_EQ(Play("shop"), 0) << Out.str();
    data = Stored();
    EXPECT_EQ(data.Gold, beforeShop.Gold - 5000) << "the hero potions";
    EXPECT_EQ(data.HeroElement, beforeShop.HeroElement + 5);
    EXPECT_EQ(data.GetTotalGemAmount(), beforeShop.GetTotalGemAmount() - 120) << "the rare ring box";
    EXPECT_EQ(data.Equipments.size(), beforeShop.Equipments.size() + 1);

    ASSERT_EQ(Play("hero"), 0) << Out.str();
    data = Stored();
    EXPECT_EQ(data.Heroes.At(data.SelectedHero).Level, 2);
    EXPECT_LT(data.HeroElement, beforeShop.HeroElement + 5);
    EXPECT_TRUE(data.EquipmentSlots.Contains(Shared::EquipmentSlot::Ring));

    ASSERT_EQ(Play("missions"), 0) << Out.str();
    data = Stored();
    EXPECT_FALSE(data.MissionStatusData.CompletedDailyMissions.empty());

    ASSERT_EQ(Play("pass"), 0) << Out.str();
    data = Stored();
    EXPECT_FALSE(data.LinearPassLastAcquiredRewardOrders.empty());

    ASSERT_EQ(Play("chapter 2"), 0) << Out.str();
    data = Stored();
    EXPECT_EQ(data.ClearedHighestChapter, 2);
    EXPECT_EQ(data.AccountLevel, 3);

    const Shared::UserGameData beforePass = data;
    ASSERT_EQ(Play("festival pass"), 0) << Out.str();
    data = Stored();
    EXPECT_GT(data.Gold, beforePass.Gold) << "the pass's first free reward";

    ASSERT_EQ(Play("chapter 3"), 0) << Out.str();
    data = Stored();
    EXPECT_EQ(data.ClearedHighestChapter, 3);

    const std::int64_t gems = data.GetTotalGemAmount();
    ASSERT_EQ(Play("guide claim"), 0) << Out.str();
    data = Stored();
    for (const Shared::NormalMissionId id : {Shared::NormalMissionId::Lifetime_ClearMainChapter_Level1,
                                             Shared::NormalMissionId::Lifetime_ReinforceHero_OnlyOnce,
                                             Shared::NormalMissionId::Lifetime_ClearedHighestMainChapter_Level1})
        EXPECT_TRUE(data.MissionStatusData.CompletedLifetimeMissions.contains(id)) << EnumName(id);
    EXPECT_EQ(data.CurrentMissionGuideOrder, 4);
    EXPECT_EQ(data.GetTotalGemAmount(), gems + 30 + 30 + 30);

    ASSERT_EQ(Play("event"), 0) << Out.str();

    // What the first chapters brought, spent on the hero: the potions on two levels, the elements on the pieces, the
    // gold left on the six evolutions that the account's level opens.
    const Shared::UserGameData beforeGrowth = Stored();
    ASSERT_EQ(Play("growth"), 0) << Out.str();
    data = Stored();
    EXPECT_EQ(data.Heroes.At(data.SelectedHero).Level, 4);
    EXPECT_EQ(data.HeroElement, beforeGrowth.HeroElement - 4);
    EXPECT_EQ(data.HighestBasicEvolutionID, 6);
    EXPECT_LT(data.Gold, beforeGrowth.Gold - 950 - 1400 - 3 * 550 - 3 * 760);
    ASSERT_TRUE(data.EquipmentSlots.Contains(Shared::EquipmentSlot::Gloves));
    for (const Shared::EquipmentSlot slot : {Shared::EquipmentSlot::Ring, Shared::EquipmentSlot::Gloves})
        EXPECT_EQ(data.Equipments.At(data.EquipmentSlots.At(slot)).Level, 2) << EnumName(slot);

    // A run of the walls may still fall to one of the generals; the player tries again, twice at most, and the walls
    // must then be cleared.
    ASSERT_EQ(Play("chapter 4"), 0) << Out.str();
    for (int again = 0; again < 2 && Stored().ClearedHighestChapter < 4; ++again)
        ASSERT_EQ(Play("chapter 4 again"), 0) << Out.str();
    ASSERT_EQ(Play("walls cleared"), 0) << Out.str();
    data = Stored();
    EXPECT_EQ(data.ClearedHighestChapter, 4);
    EXPECT_EQ(data.GuildId, -1);

    // The ranking's first guild takes the player in, and both sides know it.
    ASSERT_EQ(Play("guild"), 0) << Out.str();
    data = Stored();
    ASSERT_GE(data.GuildId, 0);
    Server::GameDatabase database((Home / "LocalServer.sqlite").string());
    const auto guild = FromJsonText<Server::KeptGuild>(database.LoadGuild(data.GuildId).value());
    const Server::KeptGuildMember* member = guild.FindMember(data.Id);
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->Role, Shared::GuildMemberRole::Member);
    EXPECT_EQ(guild.Members.size(), 3U);
}

}  // namespace
}  // namespace Vexel
