/*
 * Covers when the player is asked for a comment after a stage and what the writing popup accepts.
 * The offer is a plain decision from stage, result and user data, tested without opening a popup.
 * The writing popup is opened through the stage root, which allows one at a time, and its send
 * button follows the length of the text.
 */
#include "client/foundation/Localize.h"
#include "client/ui/stage/StageSceneUIRoot.h"
#include "client/ui/stage/StageScreens.h"
#include "client/ui/stage/popups/CommentWritePopup.h"
#include "client/ui/stage/popups/StageCommentRequestPopup.h"
#include "client/ui/support/UITesting.h"
#include "shared/support/SampleData.h"
#include "shared/user_data/UserGameData.h"

namespace Vexel {
namespace {

class StageCommentPopupsTest : public UITest {
protected:
    StageCommentPopupsTest() {
        Shared::SampleData();
        RegisterStageTemplates(Resources);
        StageRoot = &Frame.ActiveScene().CreateNode<StageSceneUIRoot>("@StageUIRoot");
        // Chapter 79 is the last one in the sample data, the same number the offer test uses.
        StageRoot->Initialize(SceneType::Stage, Shared::HeroType::Zavod, StageType::Chapter, 79, std::nullopt);
        Step();
    }

    StageSceneUIRoot* StageRoot = nullptr;
};

TEST_F(StageCommentPopupsTest, OnlyTheFirstClearOfTheLastChapterByAPlayerWithoutACommentAsksForOne) {
    const int last = 79;  // the highest chapter of the sheet
    // The first row meets the conditions; the later ones break one each. The highest cleared
    // chapter is the value before this clear, so last - 1 means a first clear. The earlier chapter
    // is paired with last - 2, so it too is a first clear and is refused for its number alone.
    const struct {
        const char* Case;
        StageType Type;
        int Chapter;
        StagePlayResult Result;
        int ClearedHighest;
        bool HasWritten;
        bool Offered;
    } cases[] = {
        {"first clear of the last", StageType::Chapter, last, StagePlayResult::Cleared, last - 1, false, true},
        {"cleared before", StageType::Chapter, last, StagePlayResult::Cleared, last, false, false},
        {"already written", StageType::Chapter, last, StagePlayResult::Cleared, last - 1, true, false},
        {"failed", StageType::Chapter, last, StagePlayResult::Failed, last - 1, false, false},
        {"an earlier chapter", StageType::Chapter, last - 1, StagePlayResult::Cleared, last - 2, false, false},
        {"its challenge", StageType::ChapterChallenge, last, StagePlayResult::Cleared, last - 1, false, false},
    };
    for (const auto& c : cases) {
        // Fresh data for each case, so no flag carries over.
        Shared::UserGameData data;
        data.ClearedHighestChapter = c.ClearedHighest;
        data.IsWriteReviewComment = c.HasWritten;
        EXPECT_EQ(
            StageCommentRequestPopup::IsOffered({.Type = c.Type, .ChapterNumber = c.Chapter}, c.Result, data, last),
            c.Offered)
            << c.Case;
    }
    // Ties the literal above to the loaded sheet: if the sample data gains a chapter, this fails
    // and the number has to follow.
    EXPECT_EQ(StageCommentRequestPopup::LastChapterNumber(), last);
}

// Counted in UTF-16 units as the server counts them: an emoji takes two.
TEST_F(StageCommentPopupsTest, TheSendButtonTakesTapsForOneTo512UnitsOnly) {
    StageRoot->AddStageCommentWritePopup();
    StageRoot->AddStageCommentWritePopup();  // refused: one is open
    Step(10);
    ASSERT_EQ(StageRoot->Popups().size(), 1u);
    CommentWritePopup& popup = *StageRoot->OpenStageCommentWrite();
    EXPECT_EQ(popup.FindDescendant("_titleText")->FindComponent<Label>()->Text(), Localize("UI_COMMENT_WRITE_TITLE"));
    EXPECT_EQ(popup.SendButton().ButtonText()->Text(), Localize("UI_COMMENT_SEND_BUTTON"));
    // An empty text is not sendable, from the start and again once everything is deleted.
    EXPECT_FALSE(popup.SendButton().Interactable());
    // Each syllable is one UTF-16 unit but three bytes in UTF-8, so the accepted 512 units take
    // 1536 bytes; a limit counted in bytes would refuse them. The emoji case has 512 characters
    // but 513 units, so counting characters would wrongly accept it.
    const std::string korean511 = [] {
        std::string text;
        for (int i = 0; i < 511; ++i)
            text += "좋";
        return text;
    }();
    const struct {
        std::string Text;
        bool Sendable;
    } cases[] = {
        {"a", true},
        {korean511 + "아", true},     // 512
        {korean511 + "아요", false},  // 513
        {korean511, true},
        {korean511 + "😀", false},  // 511 and two
        {"", false},               // all deleted
    };
    // One popup takes the texts in turn, so the button has to switch both ways, as from 513 units
    // back to 511.
    for (const auto& c : cases) {
        popup.CommentInputField().SetText(c.Text);
        EXPECT_EQ(popup.SendButton().Interactable(), c.Sendable) << c.Text.size() << " bytes";
    }
    // The refused second one is a fault of the result flow, and says so as an error.
    EXPECT_EQ(Logger.Errors(), Lines{"리뷰 작성 창이 있는데 또 열려고 했음. 로직 잘못됨. 수정하세요."});
    // Cleared after the comparison with the whole list, which also shows that no other error was
    // logged.
    Logger.Clear();
}

}  // namespace
}  // namespace Vexel
