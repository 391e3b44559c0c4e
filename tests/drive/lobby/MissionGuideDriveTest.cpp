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

TEST_F(MissionGuideDrive, ANewPlayerIsLedFromTheTutorialToTheFirstChapterThenToTheArmourAndClaimsEachStep) {
    // As the lobby greets an account whose guide has not begun, with a plain armour from the chapter's drops.
    EditPlayer([](Shared::UserGameData& data) {
        data.MissionStatusData.CompletedLifetimeMissions.erase(FirstGuidedMission());
        data.CurrentMissionGuideOrder = 0;
        const Shared::EquipmentData armour{.InstanceId = Shared::EquipmentInstanceId::CreateNew(),
                                           .EquipmentId = Shared::EquipmentId::InvaderArmor,
                                           .Grade = Grade::D,
                                           .Level = 1,
                                           .CreateAt = DriveClock::FirstMorning()};
        data.Equipments.Add(armour.InstanceId, armour);
    });
    ASSERT_EQ(FirstGuidedMission(), NormalMissionId::Lifetime_ClearMainChapter_Level1);
    const Shared::UserGameData before = StoredPlayer();

    // The talk, the raised panel, a tap on it, and the pointer on the start button, which enters the chapter.
    ASSERT_EQ(Play("tutorial"), 0) << Out.str();
    Shared::UserGameData data = StoredPlayer();
    EXPECT_EQ(Lifetime(data, AchievementId::EnterMainChapter), Lifetime(before, AchievementId::EnterMainChapter) + 1);
    EXPECT_LT(data.Stamina, before.Stamina);
    EXPECT_TRUE(data.MissionStatusData.CompletedLifetimeMissions.empty());
    EndClient();

    // Three chapters later the panel offers its gems; a double tap claims them once.
    EditPlayer([](Shared::UserGameData& player) {
        player.Achievement.LifetimeAchievements.Set(AchievementId::ClearMainChapter, 3);
    });
    const std::int64_t gems = StoredPlayer().FreeGem;
    ASSERT_EQ(Play("claim"), 0) << Out.str();
    data = StoredPlayer();
    EXPECT_TRUE(
        data.MissionStatusData.CompletedLifetimeMissions.contains(NormalMissionId::Lifetime_ClearMainChapter_Level1));
    EXPECT_EQ(data.FreeGem, gems + 30);
    EXPECT_EQ(data.CurrentMissionGuideOrder, 1);

    // The next mission is led at once: the armour is worn through the avatar page and claimed there.
    ASSERT_EQ(Play("equip"), 0) << Out.str();
    data = StoredPlayer();
    ASSERT_NE(data.EquipmentSlots.Find(Shared::EquipmentSlot::Armor), nullptr);
    EXPECT_EQ(Lifetime(data, AchievementId::EquipArmor), 1);
    EXPECT_TRUE(
        data.MissionStatusData.CompletedLifetimeMissions.contains(NormalMissionId::Lifetime_EquipArmor_OnlyOnce));
    EXPECT_EQ(data.FreeGem, gems + 60);
    EXPECT_EQ(data.CurrentMissionGuideOrder, 2);
}

}  // namespace
}  // namespace Vexel
