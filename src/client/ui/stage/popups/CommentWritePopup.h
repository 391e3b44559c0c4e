// Where a player who agreed to review the game writes the comment. Sending it, or finding one already written, leaves
// the stage for the lobby; the server's verdict on the comment is not shown.
#pragma once

#include <string>
#include <string_view>

#include "client/ui/framework/BasePopup.h"
#include "client/ui/framework/VexelButton.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"

namespace Vexel {

using namespace Engine;

class CommentWritePopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Stages/UIs/Popups/StageCommentRequestPopup/CommentWritePopup";
    // In UTF-16 code units, as the server counts them.
    static constexpr int LongestComment = 512;

    CommentWritePopup();
    void Initialize(CloseRequester closeRequester);

    // A comment of 1 to `LongestComment` units.
    static bool IsSendable(std::string_view comment);
    // Whatever the server answers, the lobby follows; the popup may be gone by then.
    static void SendCommentReview(const std::string& comment);
    static void ChangeSceneToLobby();

    InputField& CommentInputField() const { return *_commentInputField; }
    VexelButton& SendButton() const { return *_sendButton; }

private:
    void Send();

    Label* _titleText;
    Label* _sendButtonText;
    InputField* _commentInputField;
    VexelButton* _sendButton;
};

// The stage is over: the lobby, with the player's data as it stands now.
void ChangeSceneToLobby(const std::string& reason);

}  // namespace Vexel
