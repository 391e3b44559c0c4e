/*
 * Checks that the stadium messages keep their field names and values in JSON, by reading literal
 * text into the records, looking at the fields and writing the records back.
 */
#include <gtest/gtest.h>

#include "base/JsonBinding.h"
#include "shared/protocols/UnroutedOperations.h"

namespace Shared {
namespace {

TEST(StadiumRecords, ReadAndWriteTheirWireNames) {
    const std::string text =
        R"({"ResultCode":2,"LeagueId":7,"StadiumScore":1530,"Rank":12,)"
        R"("CandidateTeams":[{"AccountId":9001,"Nickname":"Rival","Fighters":{"Front":{"HeroType":3,"Level":40}}}],)"
        R"("TeamMatchedAt":"2026-03-04T09:00:00Z","RenewCount":1,"FightCountOnToday":4})";
    const auto response = FromJsonText<ReadMyStadiumStatusResponse>(text);
    EXPECT_EQ(response.ResultCode, ReadMyStadiumStatusResultCode::SystemError);
    EXPECT_EQ(response.LeagueId, 7);
    EXPECT_EQ(response.StadiumScore, 1530);
    EXPECT_EQ(response.Rank, 12);
    // Both assertions must stop the test, since front() on a missing or empty list would be
    // undefined.
    ASSERT_TRUE(response.CandidateTeams.has_value());
    ASSERT_EQ(response.CandidateTeams->size(), 1u);
    const StadiumTeamData& team = response.CandidateTeams->front();
    EXPECT_EQ(team.AccountId, 9001);
    EXPECT_EQ(team.Nickname, "Rival");
    // A fighter's fields come back as they were sent.
    ASSERT_NE(team.Fighters.Find("Front"), nullptr);
    // The fighter is kept as loose named fields and not as a typed record, so its level is looked
    // up by name.
    EXPECT_EQ(team.Fighters.Find("Front")->Fields.At("Level").AsInt(), 40);
    EXPECT_EQ(response.TeamMatchedAt, DateTime(2026, 3, 4, 9, 0, 0));
    EXPECT_EQ(response.RenewCount, 1);
    EXPECT_EQ(response.FightCountOnToday, 4);
    // Parsed values are compared, not text, so spacing does not matter, while a field lost,
    // renamed or added in writing does.
    EXPECT_EQ(JsonValue::Parse(ToJsonText(response)), JsonValue::Parse(text));
}

TEST(StadiumRecords, AnErrorAnswerLeavesItsTeamsNull) {
    const auto response = FromJsonText<ReadMyStadiumStatusResponse>(R"({"ResultCode":1,"CandidateTeams":null})");
    EXPECT_EQ(response.ResultCode, ReadMyStadiumStatusResultCode::InvalidSessionInfo);
    EXPECT_FALSE(response.CandidateTeams.has_value());
    // A missing list is written as null and not as an empty list, which would read back as a list
    // that is there.
    EXPECT_EQ(JsonValue::Parse(ToJsonText(response)).At("CandidateTeams"), JsonValue());
}

TEST(StadiumRecords, TheRequestAsksWhetherToRenewTheDefenders) {
    ReadMyStadiumStatusRequest request;
    request.RenewDefenderList = true;
    const JsonValue json = JsonValue::Parse(ToJsonText(request));
    // The name is checked in the JSON itself, because the round trip below would also pass if
    // reading and writing shared a misspelt one.
    EXPECT_TRUE(json.At("RenewDefenderList").AsBool());
    EXPECT_TRUE(FromJsonText<ReadMyStadiumStatusRequest>(ToJsonText(request)).RenewDefenderList);
}

}  // namespace
}  // namespace Shared
