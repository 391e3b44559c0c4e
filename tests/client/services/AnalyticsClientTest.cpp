#include "client/foundation/support/FoundationTest.h"
#include "client/services/AnalyticsClient.h"
#include "client/services/support/PlatformWith.h"

namespace Vexel {
namespace {

struct RecordingAnalytics final : PlatformWith, IAnalytics {
    using PlatformWith::PlatformWith;

    IAnalytics& Analytics() override { return *this; }

    void Start(AnalyticsSink sink, const std::string&) override { Sent.push_back(EnumName(sink) + " started"); }
    void SetUserId(AnalyticsSink sink, const std::string& userId) override {
        Sent.push_back(EnumName(sink) + " user " + userId);
    }
    void Record(AnalyticsSink sink, const std::string& event, const JsonValue::Object& parameters) override {
        Sent.push_back(EnumName(sink) + " " + event + " " + JsonValue(parameters).Dump());
    }

    std::vector<std::string> Sent;
};

class AnalyticsClientTest : public FoundationTest {
protected:
    RecordingAnalytics Services{*Platform};
    AnalyticsClient Analytics{{.AttributionEventTokens = {{"raidStarted", "r41d5t"}, {"chapterStarted", "ch4pst"}}}};
};

TEST_F(AnalyticsClientTest, SendsEachEventToTheThreeServicesInTheirOwnForms) {
    Analytics.LogAnalyticsEvent(AnalyticsEvent::RaidStarted, {{"raidNumber", 4}, {"note", JsonValue()}});
    EXPECT_EQ(Services.Sent,
              (Lines{"Online raidStarted {\"raidNumber\":4}", "Telemetry level_start {\"level_name\":\"Unknown\"}"}));
    EXPECT_EQ(TakeErrors(), Lines{"The attribution event raidStarted was not sent.\nThe parameter note has no value."});

    Services.Sent.clear();
    Analytics.LogAnalyticsEvent(AnalyticsEvent::LoadingEnd, {{"accountKey", "Guest"}});
    EXPECT_EQ(Services.Sent, Lines{"Online loadingEnd {\"accountKey\":\"Guest\"}"});
    EXPECT_EQ(TakeErrors().size(), 1u);  // it has no attribution token
    EXPECT_EQ(Analytics.LastEvent(), AnalyticsEvent::LoadingEnd);

    AnalyticsClient::OnAccountIdChanged(-7);
    EXPECT_EQ(Services.Sent.back(), "Telemetry user -7");
}

TEST_F(AnalyticsClientTest, CountsTheStartsOfAChapter) {
    const EquipmentMap equipments;
    const EquipmentSlotMap slots;
    Analytics.LogChapterStarted(3, 2, HeroType::Zavod, 5, Grade::B, {equipments, slots});
    EXPECT_EQ(Prefs.GetInt(AnalyticsClient::CHAPTER_RETRY_COUNT_KEY("Guest", 3)), 1);
    EXPECT_NE(Services.Sent.front().find("\"retryCount\":0,\"armorLevel\":0,\"armorGrade\":\"D\""), std::string::npos)
        << Services.Sent.front();
    EXPECT_EQ(Services.Sent.back(), "Telemetry level_start {\"level_name\":\"3\"}");
    Analytics.LogChapterStarted(3, 2, HeroType::Zavod, 5, Grade::B, {equipments, slots});
    EXPECT_EQ(Prefs.GetInt("Guest.CHAPTER_RETRIED_COUNT_3"), 2);
}

TEST_F(AnalyticsClientTest, AChapterEndTellsTheStartsSoFarTheEquipmentAndEverySkillInOrder) {
    const EquipmentMap equipments;
    const EquipmentSlotMap slots;
    Analytics.LogChapterStarted(3, 2, HeroType::Zavod, 5, Grade::B, {equipments, slots});
    Services.Sent.clear();
    Analytics.LogChapterEnded(3, 2, 125, "Failed", {{Shared::SkillId::SpinBlade, 4}, {Shared::SkillId::Glutton, 1}},
                              HeroType::Zavod, 5, Grade::B, {equipments, slots});
    const std::string& online = Services.Sent.front();
    EXPECT_NE(online.find("\"chapterPlayedTime\":125,\"stagePlayResult\":\"Failed\""), std::string::npos) << online;
    // Read, not counted: the one start so far.
    EXPECT_NE(online.find("\"retryCount\":1,\"armorLevel\":0"), std::string::npos) << online;
    EXPECT_NE(online.find("\"ringGrade\":\"D\",\"skillType1\":\"SpinBlade\",\"skillLevel1\":4,"
                          "\"skillType2\":\"Glutton\",\"skillLevel2\":1}"),
              std::string::npos)
        << online;
    EXPECT_EQ(Prefs.GetInt(AnalyticsClient::CHAPTER_RETRY_COUNT_KEY("Guest", 3)), 1);
    EXPECT_EQ(TakeErrors().size(), 1u);  // this client has no attribution token for it
}

}  // namespace
}  // namespace Vexel
