// Which talk a chapter opens with or ends on, by the player's highest cleared chapter.
#include <gtest/gtest.h>

#include "client/stage/runtime/Stage.h"

namespace Vexel {
namespace {

constexpr auto Cleared = StagePlayResult::Cleared;
constexpr auto Failed = StagePlayResult::Failed;

TEST(ChapterDialogs, AChapterOpensWithItsTalkUntilItIsCleared) {
    struct Case {
        StageType Type;
        int StageNumber;
        int Chapter;
        // No value means that no highest cleared chapter is known, which is different from having
        // cleared none.
        std::optional<int> ClearedHighest;
        std::optional<int> Dialog;
    };
    // Chapter 4 opens with talk 3 while the highest cleared chapter is below it, be it 3 or 1, and
    // with none once it is 4. An unknown highest gives no talk either. Talks have numbers of their
    // own: chapter 49 leads to 8 and chapter 105 to 18.
    const Case cases[] = {
        {StageType::Chapter, 4, 4, 3, 3},
        {StageType::Chapter, 4, 4, 1, 3},
        {StageType::Chapter, 4, 4, 4, std::nullopt},
        {StageType::Chapter, 4, 4, std::nullopt, std::nullopt},
        {StageType::Chapter, 49, 49, 48, 8},
        {StageType::Chapter, 105, 105, 104, 18},
        // Chapters without a talk, and the tutorial, whose stage is numbered 0.
        {StageType::Chapter, 3, 3, 2, std::nullopt},
        {StageType::Chapter, 0, 4, 3, std::nullopt},
        // Only main chapters.
        {StageType::ChapterChallenge, 4, 4, 3, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FirstVisitDialog(c.Type, c.StageNumber, c.Chapter, c.ClearedHighest), c.Dialog)
            << "chapter " << c.Chapter << ", stage " << c.StageNumber;
}

TEST(ChapterDialogs, ChapterFiftyThreeOpensWithItsCartoonUntilItIsCleared) {
    const struct {
        int Chapter;
        std::optional<int> ClearedHighest;
        bool ShowsCartoon;
    } cases[] = {{53, 52, true}, {53, 10, true}, {53, 53, false}, {53, std::nullopt, false}, {52, 51, false}};
    for (const auto& c : cases) {
        // The chapter is passed as its own stage number too, as for a main chapter. A null result
        // means there is no cartoon.
        const char* cartoon = FirstVisitCartoon(StageType::Chapter, c.Chapter, c.Chapter, c.ClearedHighest);
        EXPECT_EQ(cartoon != nullptr, c.ShowsCartoon) << "chapter " << c.Chapter;
        if (cartoon) {
            EXPECT_STREQ(cartoon, "Stages/UIs/Cartoons/ChapterCartoon1/Cartoon1Group");
        }
    }
    // The same chapter and progress that give a cartoon above give none as a challenge or with
    // stage number 0. The chapter has no opening talk, so the two never compete.
    EXPECT_EQ(FirstVisitCartoon(StageType::ChapterChallenge, 53, 53, 52), nullptr);
    EXPECT_EQ(FirstVisitCartoon(StageType::Chapter, 0, 53, 52), nullptr);
    EXPECT_EQ(FirstVisitDialog(StageType::Chapter, 53, 53, 52), std::nullopt);
}

TEST(ChapterDialogs, TheTutorialEndsOnATalkEitherWayAndAFewChaptersOnTheirFirstClear) {
    struct Case {
        StageType Type;
        int Chapter;
        std::optional<int> ClearedHighest;
        StagePlayResult Result;
        std::optional<int> Dialog;
    };
    // The tutorial is chapter 0 and ends on talk 6 when failed and 7 when cleared, even if the
    // highest cleared chapter is unknown. Other chapters need a clear that is the first: chapter 4
    // gives talk 4 with the highest at 3, but nothing with it at 4 or after a failure. Chapter 1
    // has no closing talk even on its first clear.
    const Case cases[] = {
        {StageType::Chapter, 0, -1, Failed, 6},
        {StageType::Chapter, 0, -1, Cleared, 7},
        {StageType::Chapter, 0, std::nullopt, Failed, 6},
        {StageType::Chapter, 4, 3, Cleared, 4},
        {StageType::Chapter, 4, 4, Cleared, std::nullopt},
        {StageType::Chapter, 4, 3, Failed, std::nullopt},
        {StageType::Chapter, 52, 51, Cleared, 12},
        {StageType::Chapter, 104, 103, Cleared, 17},
        {StageType::Chapter, 1, 0, Cleared, std::nullopt},
        {StageType::ChapterChallenge, 4, 3, Cleared, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChapterEndDialog(c.Type, c.Chapter, c.ClearedHighest, c.Result), c.Dialog)
            << "chapter " << c.Chapter << ", result " << static_cast<int>(c.Result);
}

}  // namespace
}  // namespace Vexel
