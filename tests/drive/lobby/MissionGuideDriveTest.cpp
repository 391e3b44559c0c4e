// The mission guide as a new player follows it, one script step at a time, each checked against the account that the
// server keeps. The steps are tests/drive/scripts/mission-guide.txt, run in sections.
#include <gtest/gtest.h>

#include "drive/LobbyModes.h"

namespace Vexel {
namespace {

using Shared::AchievementId;
using Shared::NormalMissionId;

class MissionGuideDrive : public ScriptedLobby {
protected:
    MissionGuideDrive() : ScriptedLobby("mission-guide.txt") {}

    static std::int64_t Lifetime(const Shared::UserGameData& data, AchievementId id) {
        const std::int64_t* amount = data.Achievement.LifetimeAchievements.Find(id);
        return amount ? *amount : 0;
    }
};

TEST_F(MissionGuideDrive, ANewPlayerOpensTheTutorialsBoxesIsLedToTheFirstChapterAndLaterToTheArmourClaimingEach) {
    // As the lobby greets an account whose guide has not begun, with the tutorial's five supply boxes and a plain
    // armour to wear later.
    EditPlayer([](Shared::UserGameData& data) {
        data.MissionStatusData.CompletedLifetimeMissions.erase(FirstGuidedMission());
        data.CurrentMissionGuideOrder = 0;
        data.PackageBoxKeys.Set(Shared::PackageBoxKey::NormalSupplyBox, 5);
        const Shared::EquipmentData armour{.InstanceId = Shared::EquipmentInstanceId::CreateNew(),
                                           .EquipmentId = Shared::EquipmentId::InvaderArmor,
                                           .Grade = Grade::D,
                                           .Level = 1,
                                           .CreateAt = DriveClock::FirstMorning()};
        data.Equipments.Add(armour.InstanceId, armour);
    });
    ASSERT_EQ(FirstGuidedMission(), NormalMissionId::Lifetime_ConsumeSupplyBox_Level1);
    const Shared::UserGameData before = StoredPlayer();

    // The talk, the raised panel, a tap on it, then the shop's button and the supply box's raised in turn: one tap
    // opens the five boxes.
    ASSERT_EQ(Play("tutorial"), 0) << Out.str();
    Shared::UserGameData data = StoredPlayer();
    EXPECT_EQ(Lifetime(data, AchievementId::ConsumeSupplyBox), Lifetime(before, AchievementId::ConsumeSupplyBox) + 5);
    EXPECT_EQ(data.PackageBoxKeys.GetOr(Shared::PackageBoxKey::NormalSupplyBox), 0);
    EXPECT_GT(data.Equipments.size() + data.Heroes.size(), before.Equipments.size() + before.Heroes.size());
    EXPECT_TRUE(data.MissionStatusData.CompletedLifetimeMissions.empty());

    // A double tap claims the gems once, and the next mission is led at once: the pointer on the start button, which
    // enters the chapter.
    const std::int64_t gems = data.FreeGem;
    ASSERT_EQ(Play("claim"), 0) << Out.str();
    data = StoredPlayer();
    EXPECT_TRUE(
        data.MissionStatusData.CompletedLifetimeMissions.contains(NormalMissionId::Lifetime_ConsumeSupplyBox_Level1));
    EXPECT_EQ(data.FreeGem, gems + 30);
    EXPECT_EQ(data.CurrentMissionGuideOrder, 1);
    EXPECT_EQ(Lifetime(data, AchievementId::EnterMainChapter), Lifetime(before, AchievementId::EnterMainChapter) + 1);
    EXPECT_LT(data.Stamina, before.Stamina);
    EndClient();

    // Later, with the missions before it claimed, the guide leads to the armour, worn through the avatar page and
    // claimed there.
    EditPlayer([](Shared::UserGameData& player) {
        ClaimGuidedMissionsBefore(player, NormalMissionId::Lifetime_EquipArmor_OnlyOnce);
    });
    const int armourOrder = StoredPlayer().CurrentMissionGuideOrder;
    ASSERT_EQ(Play("equip"), 0) << Out.str();
    data = StoredPlayer();
    ASSERT_NE(data.EquipmentSlots.Find(Shared::EquipmentSlot::Armor), nullptr);
    EXPECT_EQ(Lifetime(data, AchievementId::EquipArmor), 1);
    EXPECT_TRUE(
        data.MissionStatusData.CompletedLifetimeMissions.contains(NormalMissionId::Lifetime_EquipArmor_OnlyOnce));
    EXPECT_EQ(data.FreeGem, gems + 60);
    EXPECT_EQ(data.CurrentMissionGuideOrder, armourOrder + 1);
}

}  // namespace
}  // namespace Vexel
