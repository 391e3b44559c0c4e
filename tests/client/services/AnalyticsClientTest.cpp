/*
 * Checks what the analytics client sends to the online, telemetry and attribution services for
 * each kind of event. RecordingAnalytics notes each sent event as one line of text, and the tests
 * compare these lines whole or in part, so field names and their order count. Start counts live in
 * the preferences under the account key, which is "Guest" here, and carry over from one call to
 * the next. Events without an attribution token leave errors behind, which the tests take away at
 * the end.
 */
#include "client/foundation/support/FoundationTest.h"
#include "client/services/AnalyticsClient.h"
#include "client/services/support/RecordingAnalytics.h"

namespace Vexel {
namespace {

class AnalyticsClientTest : public FoundationTest {
protected:
    // Declared before the client, so the recording services are in place when the client is built
    // and are destroyed after it.
    RecordingAnalytics Services{*Platform};
    AnalyticsClient Analytics{{.AttributionEventTokens = {{"raidStarted", "r41d5t"}, {"chapterStarted", "ch4pst"}}}};
};

TEST_F(AnalyticsClientTest, SendsEachEventToTheThreeServicesInTheirOwnForms) {
    // A parameter without a value is left out of the online event, but it stops the attribution
    // event and logs an error, although raidStarted has a token. Telemetry gets no raid number and
    // names the level "Unknown".
    Analytics.LogAnalyticsEvent(AnalyticsEvent::RaidStarted, {{"raidNumber", 4}, {"note", JsonValue()}});
    EXPECT_EQ(Services.Sent,
              (Lines{"Online raidStarted {\"raidNumber\":4}", "Telemetry level_start {\"level_name\":\"Unknown\"}"}));
    EXPECT_EQ(TakeErrors(), Lines{"The attribution event raidStarted was not sent.\nThe parameter note has no value."});

    Services.Sent.clear();
    Analytics.LogAnalyticsEvent(AnalyticsEvent::LoadingEnd, {{"accountKey", "Guest"}});
    EXPECT_EQ(Services.Sent, Lines{"Online loadingEnd {\"accountKey\":\"Guest\"}"});
    EXPECT_EQ(TakeErrors().size(), 1u);  // it has no attribution token
    EXPECT_EQ(Analytics.LastEvent(), AnalyticsEvent::LoadingEnd);

    // Negative ids are passed on unchanged, sign included.
    AnalyticsClient::OnAccountIdChanged(-7);
    EXPECT_EQ(Services.Sent.back(), "Telemetry user -7");
}

TEST_F(AnalyticsClientTest, CountsTheStartsOfAChapter) {
    const EquipmentMap equipments;
    const EquipmentSlotMap slots;
    Analytics.LogChapterStarted(3, 2, HeroType::Zavod, 5, Grade::B, {equipments, slots});
    // The event carries the count from before this start and the stored count is raised by one:
    // the first start sends retryCount 0 and leaves 1 behind.
    EXPECT_EQ(Prefs.GetInt(AnalyticsClient::CHAPTER_RETRY_COUNT_KEY("Guest", 3)), 1);
    // With empty equipment maps an empty slot is reported as level 0 and grade "D".
    EXPECT_NE(Services.Sent.front().find("\"retryCount\":0,\"armorLevel\":0,\"armorGrade\":\"D\""), std::string::npos)
        << Services.Sent.front();
    EXPECT_EQ(Services.Sent.back(), "Telemetry level_start {\"level_name\":\"3\"}");
    Analytics.LogChapterStarted(3, 2, HeroType::Zavod, 5, Grade::B, {equipments, slots});
    // Spelling the key out pins its stored form. If the format changed, counts already saved on a
    // device would no longer be found.
    EXPECT_EQ(Prefs.GetInt("Guest.CHAPTER_RETRIED_COUNT_3"), 2);
}

TEST_F(AnalyticsClientTest, AChapterEndTellsTheStartsSoFarTheEquipmentAndEverySkillInOrder) {
    const EquipmentMap equipments;
    const EquipmentSlotMap slots;
    Analytics.LogChapterStarted(3, 2, HeroType::Zavod, 5, Grade::B, {equipments, slots});
    // Drops the lines of the start, so that front() below is the online line of the chapter's end.
    Services.Sent.clear();
    Analytics.LogChapterEnded(3, 2, 125, "Failed", {{Shared::SkillId::SpinBlade, 4}, {Shared::SkillId::Glutton, 1}},
                              HeroType::Zavod, 5, Grade::B, {equipments, slots});
    const std::string& online = Services.Sent.front();
    EXPECT_NE(online.find("\"chapterPlayedTime\":125,\"stagePlayResult\":\"Failed\""), std::string::npos) << online;
    // Read, not counted: the one start so far.
    EXPECT_NE(online.find("\"retryCount\":1,\"armorLevel\":0"), std::string::npos) << online;
    // Skills are numbered from 1 in the order they were passed, and the closing brace shows that
    // nothing follows the last one.
    EXPECT_NE(online.find("\"ringGrade\":\"D\",\"skillType1\":\"SpinBlade\",\"skillLevel1\":4,"
                          "\"skillType2\":\"Glutton\",\"skillLevel2\":1}"),
              std::string::npos)
        << online;
    EXPECT_EQ(Prefs.GetInt(AnalyticsClient::CHAPTER_RETRY_COUNT_KEY("Guest", 3)), 1);
    EXPECT_EQ(TakeErrors().size(), 1u);  // this client has no attribution token for it
}

// The online service's parameters of the last event sent there.
std::string LastOnline(const std::vector<std::string>& sent) {
    // Searches from the back, because a telemetry line may follow the online one.
    for (auto line = sent.rbegin(); line != sent.rend(); ++line)
        if (line->starts_with("Online "))
            return *line;
    // An empty text means that nothing went to the online service; the money test relies on this
    // for an unchanged amount.
    return {};
}

TEST_F(AnalyticsClientTest, AChallengeCountsItsStartsAndItsDeathNamesTheChallenge) {
    const EquipmentMap equipments;
    const EquipmentSlotMap slots;
    Analytics.LogChapterChallengeStarted(4, ChapterChallengeType::Hell, 6, HeroType::Gum, 3, Grade::A,
                                         {equipments, slots});
    // Challenges are counted per chapter and type, apart from the chapter's own starts, so chapter
    // 4 on Hell has a key of its own.
    EXPECT_EQ(Prefs.GetInt("Guest.CHAPTER_CHALLENGE_RETRIED_COUNT_4_Hell"), 1);
    Analytics.LogPlayerDeadFromChapterChallenge(4, ChapterChallengeType::Hell, 75, 9, true, false, 12,
                                                {{SkillId::SpinBlade, 2}, {SkillId::Glutton, 1}});
    // A death in a challenge has no chapter number of its own: the field holds -1 and
    // chapterChallengeId joins chapter and type to "4_Hell".
    EXPECT_EQ(LastOnline(Services.Sent),
              "Online playerDead {\"accountKey\":\"Guest\",\"chapterNumber\":-1,\"chapterChallengeId\":\"4_Hell\","
              "\"chapterPlayedTime\":75,\"playerLevel\":9,\"isBoss\":true,\"isEliteMonster\":false,"
              "\"numberOfMonsters\":12,\"skillType1\":\"SpinBlade\",\"skillLevel1\":2,\"skillType2\":\"Glutton\","
              "\"skillLevel2\":1}");
    TakeErrors();  // the fixture has no attribution tokens for these
}

TEST_F(AnalyticsClientTest, ADefenceNamesItsFourHeroesInOrderAndAGiveUpWhereTheRunStood) {
    std::array<Shared::HeroData, 4> heroes;
    const HeroType types[] = {HeroType::Zavod, HeroType::Gum, HeroType::Dice, HeroType::Yoyo};
    // Gives each hero a different type and level, 10 to 13, and the first a grade of its own, so
    // two heroes in the wrong order would change the text.
    for (std::size_t i = 0; i < heroes.size(); ++i) {
        heroes[i].HeroType = types[i];
        heroes[i].Grade = i == 0 ? Grade::A : Grade::C;
        heroes[i].Level = static_cast<int>(i) + 10;
    }
    Analytics.LogDefenceStarted(2, 1, 5, heroes[0], heroes[1], heroes[2], heroes[3]);
    // Shared by the start and the end event, which take the heroes as four arguments and as an
    // array but must write them alike. It holds the closing brace, so the heroes have to be the
    // last fields.
    const std::string heroFields =
        "\"mainHero_Type\":\"Zavod\",\"mainHero_Grade\":\"A\",\"mainHero_Level\":10,"
        "\"subHero1_Type\":\"Gum\",\"subHero1_Grade\":\"C\",\"subHero1_Level\":11,"
        "\"subHero2_Type\":\"Dice\",\"subHero2_Grade\":\"C\",\"subHero2_Level\":12,"
        "\"subHero3_Type\":\"Yoyo\",\"subHero3_Grade\":\"C\",\"subHero3_Level\":13}";
    EXPECT_EQ(LastOnline(Services.Sent),
              "Online defenceStarted {\"accountKey\":\"Guest\",\"defenceNumber\":2,"
              "\"highestDefenceNumber\":1,\"retryCount\":0,\"highestChapterNumber\":5," +
                  heroFields);
    // The end event carries no retryCount, but adds the played time and the result ahead of the
    // heroes.
    Analytics.LogDefenceEnded(2, 1, 5, 301, "Cleared", heroes);
    EXPECT_EQ(LastOnline(Services.Sent),
              "Online defenceEnded {\"accountKey\":\"Guest\",\"defenceNumber\":2,"
              "\"highestDefenceNumber\":1,\"highestChapterNumber\":5,"
              "\"chapterPlayedTime\":301,\"stagePlayResult\":\"Cleared\"," +
                  heroFields);

    // A give-up tells where the run stood, as its running events do; a dungeon's names no highest dungeon.
    Analytics.LogDefenceGivenUp(2, 1, 5, 40);
    EXPECT_EQ(LastOnline(Services.Sent),
              "Online defenceGivenUp {\"accountKey\":\"Guest\",\"defenceNumber\":2,"
              "\"highestDefenceNumber\":1,\"highestChapterNumber\":5,"
              "\"chapterPlayedTime\":40}");
    Analytics.LogChapterChallengeGivenUp(4, ChapterChallengeType::Hell, 6, 41);
    EXPECT_EQ(LastOnline(Services.Sent),
              "Online chapterChallengeGivenUp {\"accountKey\":\"Guest\",\"chapterNumber\":4,"
              "\"challengeType\":\"Hell\",\"highestChapterNumber\":6,"
              "\"chapterPlayedTime\":41}");
    Analytics.LogDungeonGivenUp(3, 6, 42);
    EXPECT_EQ(LastOnline(Services.Sent),
              "Online dungeonGivenUp {\"accountKey\":\"Guest\",\"dungeonNumber\":3,"
              "\"highestChapterNumber\":6,\"chapterPlayedTime\":42}");
    TakeErrors();  // the fixture has no attribution tokens for these
}

TEST_F(AnalyticsClientTest, SendsAMoneyChangeByItsDirectionAndNothingWhenItStayed) {
    // The amount is the size of the change and the event name gives its direction: 100 to 40
    // consumes 60, and 40 to 41 gains 1. An empty Sent means that no event is expected.
    const struct {
        std::int64_t Previous, Result;
        std::string Sent;
    } cases[] = {
        {100, 100, ""},
        {100, 40,
         "Online consumeMoney {\"accountKey\":\"Guest\",\"moneyType\":\"Gold\",\"amount\":60,"
         "\"resultAmount\":40,\"source\":\"Resurrect\",\"sourceCategory\":\"Content\",\"productName\":"
         "\"p\",\"accountLevel\":7,\"highestChapterNumber\":3,\"additionalData\":0}"},
        {40, 41,
         "Online gainMoney {\"accountKey\":\"Guest\",\"moneyType\":\"Gold\",\"amount\":1,"
         "\"resultAmount\":41,\"source\":\"Resurrect\",\"sourceCategory\":\"Content\",\"productName\":"
         "\"p\",\"accountLevel\":7,\"highestChapterNumber\":3,\"additionalData\":0}"},
    };
    for (const auto& c : cases) {
        // Without this, a case that sends nothing would find the line of the case before it.
        Services.Sent.clear();
        Analytics.LogMoneyChanged(MoneyType::Gold, c.Previous, c.Result, MoneyChangeReason::Resurrect,
                                  MoneyChangeCategory::Content, "p", 7, 3, 0);
        EXPECT_EQ(LastOnline(Services.Sent), c.Sent) << c.Previous << " to " << c.Result;
    }
    // A negative amount given directly is still sent as it is, and an error naming the amount and
    // the source is logged beside it.
    Analytics.LogConsumeMoney(MoneyType::Gem, -5, 10, MoneyChangeReason::Cheat, MoneyChangeCategory::IAA, "", 1, 0, 0);
    EXPECT_NE(LastOnline(Services.Sent).find("\"amount\":-5"), std::string::npos);
    const Lines errors = TakeErrors();
    // Searched for and not compared as a whole, because the list may also hold errors from the
    // money events before it.
    EXPECT_NE(std::ranges::find(
                  errors, "LogConsumeMoney 에 입력된 amount 가 음의 값입니다. 뭔가 잘못됨. Amount[-5] Source[Cheat]"),
              errors.end());
}

TEST_F(AnalyticsClientTest, AQuitNamesTheEventBeforeItAndOnlyTheStandingItWasGiven) {
    // A level or chapter that is not given is left out of the event altogether, whereas a missing
    // previous event is written as the text "null".
    Analytics.LogApplicationQuit(std::nullopt, std::nullopt);
    EXPECT_EQ(LastOnline(Services.Sent),
              "Online applicationQuit {\"accountKey\":\"Guest\",\"previousEvent\":\"null\"}");
    // Makes raidStarted the last event, which the next quit has to name. That quit is given a
    // level but no chapter, so accountLevel appears alone.
    Analytics.LogRaidStarted(2, 5);
    Analytics.LogApplicationQuit(12, std::nullopt);
    EXPECT_EQ(
        LastOnline(Services.Sent),
        "Online applicationQuit {\"accountKey\":\"Guest\",\"previousEvent\":\"raidStarted\",\"accountLevel\":12}");
    TakeErrors();
}

}  // namespace
}  // namespace Vexel
