// The end of the last chapter's first clear for a player who has not reviewed the game: in place of the result
// screen it thanks the player and asks for a comment, while it saves the run. Its buttons wait for the save, then
// lead to the comment or straight back to the lobby.
#pragma once

#include "client/ui/framework/BasePopup.h"
#include "client/ui/framework/VexelButton.h"
#include "client/ui/stage/StageServerRequests.h"
#include "engine/ui/Label.h"

namespace Shared {
struct ChapterStaticData;
struct UserGameData;
}  // namespace Shared

namespace Vexel {

using namespace Engine;

class StageCommentRequestPopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Stages/UIs/Popups/StageCommentRequestPopup/StageCommentRequestPopup";
    static constexpr const char* SavingMessage = "스테이지 결과를 서버에 반영중입니다. 잠시 후 다시 시도해주세요.";

    StageCommentRequestPopup();
    // Saves the run with what it collected, as the result screen would have.
    void Initialize(const Shared::ChapterStaticData& chapter, const StageRunTotals& totals,
                    CloseRequester closeRequester);

    // Whether a run ends here rather than on the result screen: a cleared main chapter, the last of the list, cleared
    // for the first time by a player who has sent no comment yet.
    static bool IsOffered(const StageRun& run, StagePlayResult result, const Shared::UserGameData& data,
                          int lastChapterNumber);
    // The highest chapter number of the static data.
    static int LastChapterNumber();

    bool IsServerRequestCompleted() const { return _isServerRequestCompleted; }
    // The texts and the buttons' handlers; a preview shows them with no run to save.
    void ShowTexts();

private:
    void SaveMainChapterResultToServer(const Shared::ChapterStaticData& chapter, StageRunTotals totals);
    // Until the save has been answered, a tap only says so.
    bool TellWhileSaving();
    void WriteComment();
    void Later();

    Label* _playThankyouText;
    Label* _reviewRequestText;
    Label* _writeCommentButtonText;
    VexelButton* _writeCommentButton;
    Label* _laterButtonText;
    VexelButton* _laterButton;
    bool _isServerRequestCompleted = false;
};

}  // namespace Vexel
