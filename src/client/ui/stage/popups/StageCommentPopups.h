// The end of a main chapter that asks for a review instead of showing the result: it thanks the player and saves the
// run, and the player may write a comment, which is sent before the lobby follows.
#pragma once

#include <cstdint>

#include "client/ui/framework/BasePopup.h"
#include "client/ui/framework/VexelButton.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"

namespace Shared {
struct ChapterStaticData;
}

namespace Vexel {

using namespace Engine;

class CommentWritePopup : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Stages/UIs/Popups/StageCommentRequestPopup/CommentWritePopup";
    static constexpr std::size_t MaxCommentLength = 512;

    CommentWritePopup();

    void Initialize(CloseRequester closeRequester);
    static void SendCommentReview(const std::string& comment);
    static void ChangeSceneToLobby();

private:
    Label* _titleText;
    Label* _sendButtonText;
    InputField* _commentInputField;
    VexelButton* _sendButton;
};

class StageCommentRequestPopup : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Stages/UIs/Popups/StageCommentRequestPopup/StageCommentRequestPopup";

    StageCommentRequestPopup();

    void Initialize(const Shared::ChapterStaticData& chapter, std::int64_t totalGold, std::int64_t gainedGems,
                    std::int64_t totalRandomEquipmentElement, int gainedEventRouletteTicket, float stageRunningtime,
                    std::int64_t eliminatedBosses, std::int64_t eliminatedElites, std::int64_t eliminatedMonsters,
                    CloseRequester closeRequester);
    bool IsServerRequestCompleted() const { return _isServerRequestCompleted; }
    // The popup as a run leaves it, without saving one: for the screen previews, which have no account.
    void ShowForPreview() { ShowTexts({}); }

private:
    // Asks the player to wait while the run is being saved; true once it has been.
    bool CheckSaved();
    void ShowTexts(CloseRequester closeRequester);

    Label* _playThankyouText;
    Label* _reviewRequestText;
    Label* _writeCommentButtonText;
    VexelButton* _writeCommentButton;
    Label* _laterButtonText;
    VexelButton* _laterButton;
    bool _isServerRequestCompleted = false;
};

}  // namespace Vexel
