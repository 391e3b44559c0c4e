/*
 * Takes a typed comment, sends it to the server and moves the player on to the lobby. Each edit
 * passes through `IsSendable`, which alone decides whether the button can be pressed. `Send`
 * starts the request and closes the popup at once, so the change of scene comes from the response
 * and must not depend on the popup.
 */
#include "client/ui/stage/popups/CommentWritePopup.h"

#include "base/Text.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/foundation/scenes/SceneInitialData.h"
#include "client/services/GameClient.h"
#include "client/ui/framework/ScreenKit.h"
#include "shared/protocols/AccountOperations.h"

namespace Vexel {

using namespace ScreenKit;

CommentWritePopup::CommentWritePopup() {
    Image& panel = PopupPanel(*this, "_panel");
    _titleText = &AddTitle(panel, "_titleText", "");
    _commentInputField = &Field(panel, "_commentInputField");
    _sendButton = &Place(PrimaryButton(panel, "_sendButton"), {.Size = {420, ButtonHeight}});
    _sendButtonText = _sendButton->ButtonText();
}

void CommentWritePopup::Initialize(CloseRequester closeRequester) {
    InitializeBase(std::move(closeRequester));
    _titleText->SetText(Localize("UI_COMMENT_WRITE_TITLE"));
    _sendButtonText->SetText(Localize("UI_COMMENT_SEND_BUTTON"));
    _commentInputField->SetText("", false);
    // Listeners add up, so a popup opened a second time would otherwise send the comment twice.
    _commentInputField->OnValueChanged.Clear();
    _commentInputField->OnValueChanged.Add(
        [this](const std::string& text) { _sendButton->SetInteractable(IsSendable(text)); });
    _sendButton->onClick().Clear();
    _sendButton->onClick().Add([this] { Send(); });
    // The field was just emptied, and the button is judged again only when the text changes.
    _sendButton->SetInteractable(false);
}

bool CommentWritePopup::IsSendable(std::string_view comment) {
    // Counted in UTF-16 units, not bytes: a Hangul syllable counts as 1 though it takes 3 bytes in
    // UTF-8, and an emoji beyond the basic plane counts as 2, so 256 of those just fit. A lone
    // space is accepted.
    return !comment.empty() && Utf16Length(comment) <= LongestComment;
}

void CommentWritePopup::Send() {
    const Shared::UserGameData* data = GameClient::Instance().CS().UserGameData();
    // Without user data it can't be known whether a comment exists, so the comment is sent.
    if (data && data->IsWriteReviewComment)
        ChangeSceneToLobby();
    else
        SendCommentReview(_commentInputField->Text());
    Close(false);
}

void CommentWritePopup::SendCommentReview(const std::string& comment) {
    Shared::SendCommentReviewRequest request;
    // The text is copied into the request, as the field it comes from may vanish with the popup
    // while the call is running.
    request.CommentReview = comment;
    GameClient::Instance().CS().Call(
        std::move(request), [](Shared::SendCommentReviewResponse&) { ChangeSceneToLobby(); },
        GameClient::StandardOnError(), GameClient::StandardWaitBeforeRetry());
}

void CommentWritePopup::ChangeSceneToLobby() {
    // The qualifier is needed: inside the class the plain name finds this function, which takes no
    // arguments.
    Vexel::ChangeSceneToLobby("CommentWritePopup");
}

void ChangeSceneToLobby(const std::string& reason) {
    SceneChanger& scenes = EngineGlobal::Scenes();
    const Shared::UserGameData* data = GameClient::Instance().CS().UserGameData();
    // The lobby needs both its scene and the player's data to start from; if either is missing,
    // the restarter scene is opened instead.
    if (scenes.HasScene(SceneType::Lobby) && data)
        scenes.ChangeTo(SceneType::Lobby, std::make_shared<LobbySceneInitialData>(*data), reason);
    else
        scenes.ChangeTo(SceneType::Restarter, std::make_shared<RestarterSceneInitialData>(), reason);
}

}  // namespace Vexel
