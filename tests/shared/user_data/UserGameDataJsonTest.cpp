/*
 * Writes one densely filled account as JSON text and reads it back, checking the text itself, the
 * values that return and the input that must be refused. LateGameAccount feeds three of the tests:
 * the round trip compares values and whole texts, the wire test looks for fragments, and the
 * refusal test cuts the text in half. The test of unknown and missing members parses a short
 * document of its own. Instance ids come from CreateNew, so the expectations take them from the
 * account at hand and not from literals.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "shared/user_data/UserGameData.h"

namespace Shared {
namespace {

using testing::HasSubstr;

// A player deep into the game: every kind of member holds something, and the large counts pass 2^53.
UserGameData LateGameAccount() {
    UserGameData data;
    data.Id = 9'007'199'254'740'993;  // 2^53 + 1: a double would round it
    data.Nickname = "Ráðgjöf#0042";
    data.NicknameChangedAt = DateTime(2026, 3, 31, 23, 59, 59);
    data.AccountLevel = 87;
    data.AccountExp = std::numeric_limits<std::int64_t>::max();
    // Here and in CurrentStageNumber a negative number goes through the text.
    data.GuildId = -1;
    data.LastSeasonId = 41;
    data.LastSeasonRank = 3;
    data.WasLastSeasonChampions = true;
    data.ClearedHighestChapter = 120;
    // Chapter 12 goes in before chapter 3, and WritesTheWireForms expects 12 as the first key, so
    // writing the keys in numeric order would fail there.
    data.ClearedChapterChallenges.Add(12, ChapterChallengeType::Hell);
    data.ClearedChapterChallenges.Add(3, ChapterChallengeType::Nightmare);
    data.AcquiredConquestRewardIds = {ConquestRewardId::_1_1, ConquestRewardId::_2_3};
    data.DefenceRewardStatuses.Add(7, 2);
    data.StagePlayStatus = StagePlayStatus::InDefenceStage;
    data.CurrentStageNumber = -1;
    // One below the value of AccountExp. A double would round both to 2^63, so only exact integers
    // keep them apart.
    data.Gold = std::numeric_limits<std::int64_t>::max() - 1;
    data.PaidGem = 1'200;
    data.FreeGem = 35;
    data.EquipmentElementWatch = 17;
    data.Stamina = 145;
    data.StaminaLastUsedAt = DateTime(2026, 12, 28, 8, 15, 3);
    data.Sculptures.Add(SculptureId::CindergraveB, 4);
    data.PackageBoxKeys.Add(PackageBoxKey::RareSupplyBox, 9);

    const HeroInstanceId zavod = HeroInstanceId::CreateNew();
    const HeroInstanceId dice = HeroInstanceId::CreateNew();
    // The id stands twice, as the key and inside the value. SelectedHero must be one of these
    // keys, because the round trip looks the hero up by it.
    data.Heroes.Add(zavod, {zavod, HeroType::Zavod, Grade::SS2, 340, 150, DateTime(2025, 1, 2)});
    data.Heroes.Add(dice, {dice, HeroType::Dice, Grade::A1, 0, 42, DateTime(2025, 6, 30)});
    data.SelectedHero = zavod;
    const EquipmentInstanceId ring = EquipmentInstanceId::CreateNew();
    EquipmentData ringData{
        .InstanceId = ring, .EquipmentId = EquipmentId::TimeRulerRing, .Grade = Grade::S, .Level = 60};
    ringData.AlchemyData = AlchemyData{.Grade = AlchemyGrade::B};
    // 0.125 is a power of two, so the float has an exact, short decimal form and cannot drift
    // between two dumps.
    ringData.AlchemyData->AdditionalEffectParametersByGrade.Add(AlchemyGrade::C, 0.125f);
    data.Equipments.Add(ring, ringData);
    data.EquipmentSlots.Add(EquipmentSlot::Ring, ring);
    const EquipmentInstanceId spare = EquipmentInstanceId::CreateNew();
    data.Equipments.Add(spare, {.InstanceId = spare, .EquipmentId = EquipmentId::PredatorArmor, .Level = 1});
    data.SubHeroTemplates.push_back({.SelectedHero = dice, .EquipmentSlots = {}});
    data.EquipmentMaterialsData.SetAmount(EquipmentSlot::Gloves, Grade::A, 3);

    DisguiseKitData kit{.Id = DisguiseKitId::Gum_Spy, .Grade = DisguiseGrade::A, .AffinityLevel = 5};
    kit.DisguiseEffectSlots.Add(DisguiseGrade::C,
                                {DisguiseEffectType::ActivateGumSupportFire, DisguiseEffectTier::High});
    kit.ResetLockedSlots.insert(DisguiseGrade::C);
    // GetOrAdd supplies the inner map to add to, which puts a map inside a map, both keyed by
    // enumerations.
    kit.CrownDisguiseEffectAcquireCounts.GetOrAdd(DisguiseGrade::B).Add(DisguiseEffectTier::Medium, 6);
    data.DisguiseKits.Add(kit.Id, kit);
    data.SelectedDisguiseKits.Add(HeroType::Gum, DisguiseKitId::Gum_Spy);
    data.HiddenDisguiseKits.insert(DisguiseKitId::Ziduv_Dancer);

    data.GoldShopStatusData.ProductPurchaseCounts.Add(GoldShopProductId::LargeGold, 2);
    data.PeriodicProductStatusData.PurchaseTimes.Add(PeriodicProductId::Cindergrave_Package_Level11,
                                                     DateTime(2026, 12, 27, 0, 0, 0));
    data.Subscriptions.Add(SubscriptionId::Monthly_Gem_VVIP,
                           {SubscriptionId::Monthly_Gem_VVIP, DateTime(2027, 1, 20), DateTime(2026, 12, 28)});
    data.SpecialDefenceAssignmentStatusData.Candidates = {SpecialDefenceAssignmentId::AcquireHearts,
                                                          SpecialDefenceAssignmentId::TranscendSkillsHard};
    data.HarvestStatusData.AccumulatedEquipments = {{EquipmentId::InvaderGloves, Grade::C}};
    data.Achievement.LifetimeAchievements.Add(AchievementId::RecoveryEmail, 1);
    data.Achievement.UpdatedAchievements = {{AchievementId::ClearMainChapter, 5}};
    data.Achievement.BattlePassAchievements.GetOrAdd(BattlePassId{}).Add(AchievementId::ConsumeMoonCandy, 11);
    data.MissionStatusData.CompletedEventMissions.GetOrAdd("CindergraveA").insert(EventMissionId{});
    data.DiceBoardGameDatas.Add("CindergraveA", {.GameName = "CindergraveA", .AvailableDices = 12, .PawnPosition = 3});
    data.EventRouletteStatusDatas.Add(EventRouletteId::LunarNewYear2026,
                                      {.Id = EventRouletteId::LunarNewYear2026, .Tickets = 8});
    data.UnlimitedStaminaEventStatusData.ClientStartAt =
        LocalizedLogicTime::FromUtcTime(DateTime(2026, 12, 27, 21, 5, 9));
    // An element of a list passes 2^53 too, so exactness is needed inside arrays as well as in
    // plain members.
    data.MailListData.UnrewardedMails = {1'000'000'000'000'000'001};
    // The key is below zero, so an integer key has to keep its sign when it becomes a JSON name.
    data.PeriodicMailLastRewardedYmds.Add(-4, {2026, 12, 1});
    return data;
}

TEST(UserGameDataJson, LateGameAccountSurvivesARoundTrip) {
    const UserGameData account = LateGameAccount();
    const std::string text = account.ToJson().Dump();

    const UserGameData read = UserGameData::FromJson(JsonValue::Parse(text));

    // Equal dumps cover everything that is written, but a member that ToJson left out or rounded
    // would be missing or rounded in both texts. The checks below therefore compare with the
    // original account.
    EXPECT_EQ(read.ToJson().Dump(), text);
    // Passed through a double, this would come back as 9007199254740992.
    EXPECT_EQ(read.Id, 9'007'199'254'740'993);
    EXPECT_EQ(read.AccountExp, std::numeric_limits<std::int64_t>::max());
    // The key comes from the original account, so the lookup succeeds only if the id survives as a
    // map key.
    EXPECT_EQ(read.Heroes.At(account.SelectedHero).Grade, Grade::SS2);
    EXPECT_EQ(read.Equipments.At(account.EquipmentSlots.At(EquipmentSlot::Ring)).AlchemyGrade(), AlchemyGrade::B);
    EXPECT_EQ(read.UnlimitedStaminaEventStatusData.ClientStartAt,
              account.UnlimitedStaminaEventStatusData.ClientStartAt);
}

TEST(UserGameDataJson, WritesTheWireForms) {
    const UserGameData account = LateGameAccount();
    const std::string text = account.ToJson().Dump();

    EXPECT_THAT(text, HasSubstr("\"Id\":9007199254740993"));
    EXPECT_THAT(text, HasSubstr("\"SelectedHero\":\"" + account.SelectedHero.ToString() + "\""));
    // MatchesRegex must match the whole string: 32 lower-case hexadecimal digits, with no dashes
    // or braces.
    EXPECT_THAT(account.SelectedHero.ToString(), testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_THAT(text, HasSubstr("\"EquipmentSlots\":{\"Ring\":"));           // enumeration keys by name
    EXPECT_THAT(text, HasSubstr("\"StagePlayStatus\":4"));                   // enumeration values as numbers
    EXPECT_THAT(text, HasSubstr("\"ClearedChapterChallenges\":{\"12\":2"));  // integer keys as digits
    // A pair is written as an object with the members Item1 and Item2. ClearMainChapter appears by
    // its number, 0, and not by name, since it is a value here and not a key.
    EXPECT_THAT(text, HasSubstr("\"UpdatedAchievements\":[{\"Item1\":0,\"Item2\":5}]"));
    EXPECT_THAT(text, HasSubstr("\"NicknameChangedAt\":\"2026-03-31T23:59:59Z\""));
    EXPECT_THAT(text, HasSubstr("\"AlchemyData\":null"));  // the spare piece has none
}

TEST(UserGameDataJson, IgnoresUnknownMembersAndReadsMissingOnesAsZero) {
    // The unknown member holds an object, so a whole nested value has to be passed over.
    // HiddenDisguiseKits is present but null, which must give the same empty set as leaving it
    // out.
    const UserGameData read = UserGameData::FromJson(
        JsonValue::Parse(R"({"Gold": 12, "SomethingNewer": {"x": 1}, "HiddenDisguiseKits": null})"));

    EXPECT_EQ(read.Gold, 12);
    EXPECT_EQ(read.PaidGem, 0);
    EXPECT_TRUE(read.Heroes.empty());
    EXPECT_TRUE(read.HiddenDisguiseKits.empty());
}

TEST(UserGameDataJson, RefusesCutOrWronglyTypedText) {
    const std::string text = LateGameAccount().ToJson().Dump();
    // Message is a fragment that the exception must contain, mostly the member at fault; for a bad
    // enumeration key it is the key, Armour. The level 3000000000 lies above 2147483647, the
    // largest 32-bit signed integer, and has to be refused, not wrapped. Heroes fails in two ways:
    // with a key too short for an id, and as an array where an object belongs.
    const struct {
        std::string Text;
        std::string Message;
    } cases[] = {
        {text.substr(0, text.size() / 2), "cut short"},
        {R"({"Gold": "a lot"})", "Gold"},
        {R"({"AccountLevel": 3000000000})", "AccountLevel"},
        {R"({"Heroes": {"0123": {"HeroType": 1}}})", "Heroes"},
        {R"({"EquipmentSlots": {"Armour": "00000000000000000000000000000000"}})", "Armour"},
        {R"({"NicknameChangedAt": "yesterday"})", "NicknameChangedAt"},
        {R"({"Heroes": []})", "Heroes"},
    };
    // Parsing and reading both run inside the lambda, because the cut text already fails as JSON
    // while the other cases are well-formed and fail only in FromJson.
    for (const auto& c : cases)
        EXPECT_THAT([&] { UserGameData::FromJson(JsonValue::Parse(c.Text)); },
                    testing::ThrowsMessage<JsonException>(HasSubstr(c.Message)))
            << c.Text;
}

}  // namespace
}  // namespace Shared
