/*
 * Decides whether a run ends with a request for a review, and shows that request while the run is
 * being saved. IsOffered and LastChapterNumber are static, so the choice can be made before a
 * popup exists. Initialize clears the saved flag, wires the buttons through ShowTexts and then
 * sends the finish request, whose answer sets the flag. WriteComment and Later both ask
 * TellWhileSaving first and go no further until then.
 */
#include "client/ui/stage/popups/StageCommentRequestPopup.h"

#include <algorithm>
#include <cmath>

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/stage/StageSceneUIRoot.h"
#include "client/ui/stage/popups/CommentWritePopup.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"
#include "shared/user_data/UserGameData.h"

namespace Vexel {

using namespace ScreenKit;

StageCommentRequestPopup::StageCommentRequestPopup() {
    Image& panel = PopupPanel(*this, "_panel");
    _playThankyouText = &AddTitle(panel, "_playThankyouText", "");
    _reviewRequestText = &AddText(panel, "_reviewRequestText", "");
    Widget& buttons = AddColumn(panel, "_buttons");
    _writeCommentButton = &PrimaryButton(buttons, "_writeCommentButton");
    _writeCommentButtonText = _writeCommentButton->ButtonText();
    _laterButton = &SecondaryButton(buttons, "_laterButton");
    _laterButtonText = _laterButton->ButtonText();
}

void StageCommentRequestPopup::Initialize(const Shared::ChapterStaticData& chapter, const StageRunTotals& totals,
                                          CloseRequester closeRequester) {
    InitializeBase(std::move(closeRequester));
    // Must precede the request below, whose answer sets the flag; a reset afterwards could wipe
    // out an answer already received.
    _isServerRequestCompleted = false;
    ShowTexts();
    // The run is saved with its own result: a clear reported as a failure would lose the chapter's clear.
    StageRunTotals saved = totals;
    // Only the copy is cut to whole seconds, 83.7 to 83; the caller's totals stay as they were.
    saved.Report.PlayedTime = std::trunc(totals.Report.PlayedTime);
    SaveMainChapterResultToServer(chapter, std::move(saved));
}

void StageCommentRequestPopup::ShowTexts() {
    _playThankyouText->SetText(Localize("UI_COMMENT_THX_PLAY"));
    _reviewRequestText->SetText(Localize("UI_COMMENT_REVIEW_REQUEST"));
    _writeCommentButtonText->SetText(Localize("UI_COMMENT_WRITE_BUTTON"));
    _laterButtonText->SetText(Localize("UI_COMMENT_LATER_BUTTON"));
    // Clearing first keeps one handler on each button however often the texts are shown; a second
    // WriteComment on one tap would ask for a second comment popup.
    _writeCommentButton->onClick().Clear();
    _writeCommentButton->onClick().Add([this] { WriteComment(); });
    _laterButton->onClick().Clear();
    _laterButton->onClick().Add([this] { Later(); });
}

bool StageCommentRequestPopup::IsOffered(const StageRun& run, StagePlayResult result, const Shared::UserGameData& data,
                                         int lastChapterNumber) {
    // The user data has to be from before this clear is counted. With 20 as the last chapter, a
    // highest clear of 19 passes, while 20 fails because 20 < 20 is false.
    return run.Type == StageType::Chapter && result == StagePlayResult::Cleared &&
           run.ChapterNumber == lastChapterNumber && data.ClearedHighestChapter < run.ChapterNumber &&
           !data.IsWriteReviewComment;
}

int StageCommentRequestPopup::LastChapterNumber() {
    // Takes the maximum rather than the last entry, so the order of the chapters does not matter;
    // with no chapters the result is 0.
    int last = 0;
    for (const auto& [number, chapter] : Shared::StaticDataRepository::Instance().Chapters().ImplementedChapters())
        last = std::max(last, number);
    return last;
}

// The finish request of a main chapter, with its analytics; only the flag is the popup's own.
void StageCommentRequestPopup::SaveMainChapterResultToServer(const Shared::ChapterStaticData& chapter,
                                                             StageRunTotals totals) {
    // The callback can outlive the popup, so it goes through a handle and does nothing once the
    // popup is gone.
    Handle<StageCommentRequestPopup> self(*this);
    SendFinishRequest({.Type = StageType::Chapter, .ChapterNumber = chapter.ChapterNumber}, totals,
                      [self](const StageResultRewards&) {
                          if (StageCommentRequestPopup* popup = self.Get())
                              popup->_isServerRequestCompleted = true;
                      });
}

// True tells the caller to drop the tap. That holds even when the current scene has no stage root
// to show the message.
bool StageCommentRequestPopup::TellWhileSaving() {
    if (_isServerRequestCompleted)
        return false;
    if (auto* root = EngineGlobal::Scenes().GetCurrentSceneUI<StageSceneUIRoot>())
        root->AddCommonMessagePopup("", SavingMessage, "확인", [] {});
    return true;
}

void StageCommentRequestPopup::WriteComment() {
    if (TellWhileSaving())
        return;
    Close(false);
    // The root is looked up from the scene manager, so opening the comment popup does not rely on
    // this one, which has just been closed.
    if (auto* root = EngineGlobal::Scenes().GetCurrentSceneUI<StageSceneUIRoot>())
        root->AddStageCommentWritePopup();
}

void StageCommentRequestPopup::Later() {
    if (TellWhileSaving())
        return;
    Close(false);
    ChangeSceneToLobby("StageCommentRequestPopup에서 코멘트를 남기지 않음");
}

}  // namespace Vexel
