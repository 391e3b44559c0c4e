/*
 * Runs the two steps that end a chapter with a request for a review. The request popup sends the
 * run's finish request as it opens, and CheckSaved holds back both of its buttons until the answer
 * sets the flag. After that, one button closes it and asks the stage's UI root for the comment
 * popup, while the other goes to the lobby. The comment popup passes its text to GameClient, whose
 * response handler changes the scene. Both constructors leave the texts empty and the buttons
 * without handlers, so Initialize has to run before a popup is of use.
 */
#include "client/ui/stage/popups/StageCommentPopups.h"

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/foundation/scenes/SceneInitialData.h"
#include "client/services/GameClient.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/stage/StageSceneUIRoot.h"
#include "client/ui/stage/StageServerRequests.h"
#include "shared/protocols/AccountOperations.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

// As the comment is counted where it is kept: a character beyond the basic plane takes two.
std::size_t Utf16Length(const std::string& text) {
    // Counts UTF-8 lead bytes, so nothing is decoded: "a한😀" is 1 + 3 + 4 bytes and gives 1 + 1 + 2
    // = 4 units. Malformed text is not detected, just counted the same way.
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Where char is signed, bytes from 0x80 up are negative, and the comparison with 0xF0
        // below would never hold without this cast.
        const auto byte = static_cast<unsigned char>(text[i]);
        // Bytes of the form 10xxxxxx continue a character that was already counted at its lead
        // byte.
        if ((byte & 0xC0) == 0x80)
            continue;
        units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

}  // namespace

CommentWritePopup::CommentWritePopup() {
    Image& panel = PopupPanel(*this, "_panel");
    _titleText = &AddTitle(panel, "_titleText", "");
    _commentInputField = &Field(panel, "_commentInputField");
    _sendButton = &PrimaryButton(panel, "_sendButton");
    _sendButtonText = _sendButton->ButtonText();
}

void CommentWritePopup::Initialize(CloseRequester closeRequester) {
    InitializeBase(std::move(closeRequester));
    _titleText->SetText(Localize("UI_COMMENT_WRITE_TITLE"));
    _sendButtonText->SetText(Localize("UI_COMMENT_SEND_BUTTON"));
    _commentInputField->SetText("", false);
    // Initialize can run again on the same popup; without clearing, the handlers of the earlier
    // run would still fire beside the new ones.
    _commentInputField->OnValueChanged.Clear();
    _commentInputField->OnValueChanged.Add([this](const std::string& text) {
        const std::size_t length = Utf16Length(text);
        // The limit is inclusive: 512 units can be sent, 513 cannot. 256 emoji of two units each
        // just fit.
        _sendButton->SetInteractable(length > 0 && length <= MaxCommentLength);
    });
    _sendButton->onClick().Clear();
    _sendButton->onClick().Add([this] {
        // The flag is read at the tap, not when the popup opens, so a player already marked as
        // having commented goes to the lobby without sending another one.
        const Shared::UserGameData* data = GameClient::Instance().CS().UserGameData();
        if (data && data->IsWriteReviewComment)
            ChangeSceneToLobby();
        else
            SendCommentReview(_commentInputField->Text());
        Close(false);
    });
    // The value handler runs on a change of text, so the state for the empty field has to be set
    // here.
    _sendButton->SetInteractable(false);
}

// Static, and its response handler captures nothing: the popup is closed right after the call is
// made, so the answer must not depend on it.
void CommentWritePopup::SendCommentReview(const std::string& comment) {
    Shared::SendCommentReviewRequest request;
    request.CommentReview = comment;
    // Whatever the answer, the lobby follows; a refused comment is not the player's concern.
    GameClient::Instance().CS().Call(
        std::move(request), [](Shared::SendCommentReviewResponse&) { ChangeSceneToLobby(); },
        GameClient::StandardOnError(), GameClient::StandardWaitBeforeRetry());
}

void CommentWritePopup::ChangeSceneToLobby() {
    const Shared::UserGameData* data = GameClient::Instance().CS().UserGameData();
    // The lobby's initial data is built from the user data, so without it the scene stays as it
    // is.
    if (!data)
        return;
    EngineGlobal::Scenes().ChangeTo(SceneType::Lobby, std::make_shared<LobbySceneInitialData>(*data),
                                    "CommentWritePopup");
}

StageCommentRequestPopup::StageCommentRequestPopup() {
    Image& panel = PopupPanel(*this, "_panel");
    _playThankyouText = &AddTitle(panel, "_playThankyouText", "");
    _reviewRequestText = &AddText(panel, "_reviewRequestText", "");
    Widget& buttons = AddColumn(panel, "_buttons");
    buttons.ChildLayout.Horizontal = Align::Stretch;
    _writeCommentButton = &PrimaryButton(buttons, "_writeCommentButton");
    _writeCommentButtonText = _writeCommentButton->ButtonText();
    _laterButton = &SecondaryButton(buttons, "_laterButton");
    _laterButtonText = _laterButton->ButtonText();
}

// Fills the popup, wires its buttons and sends the run in one go. The running time loses its
// fraction on the way: 83.7 seconds are sent as 83.
void StageCommentRequestPopup::Initialize(const Shared::ChapterStaticData& chapter, std::int64_t totalGold,
                                          std::int64_t gainedGems, std::int64_t totalRandomEquipmentElement,
                                          int gainedEventRouletteTicket, float stageRunningtime,
                                          std::int64_t eliminatedBosses, std::int64_t eliminatedElites,
                                          std::int64_t eliminatedMonsters, CloseRequester closeRequester) {
    // This also resets the saved flag, so it has to come before the request whose answer sets it.
    ShowTexts(std::move(closeRequester));
    _writeCommentButton->onClick().Clear();
    _writeCommentButton->onClick().Add([this] {
        if (!CheckSaved())
            return;
        Close(false);
        // The next popup belongs to the scene's UI root, not to this closed one. If the current
        // root is not a stage's, the cast gives null and no comment popup opens.
        if (auto* root = dynamic_cast<StageSceneUIRoot*>(EngineGlobal::Scenes().GetCurrentSceneUI()))
            root->AddStageCommentWritePopup();
    });
    _laterButton->onClick().Clear();
    _laterButton->onClick().Add([this] {
        if (!CheckSaved())
            return;
        Close(false);
        if (const Shared::UserGameData* data = GameClient::Instance().CS().UserGameData())
            EngineGlobal::Scenes().ChangeTo(SceneType::Lobby, std::make_shared<LobbySceneInitialData>(*data),
                                            "StageCommentRequestPopup에서 코멘트를 남기지 않음");
    });
    // The run is always kept as failed, whatever it was.
    const StageRunTotals totals{
        .Report = {.Result = StagePlayResult::Failed,
                   .Gold = totalGold,
                   .Gem = gainedGems,
                   .RandomEquipmentElements = totalRandomEquipmentElement,
                   .EliminatedMonsters = eliminatedMonsters,
                   .EliminatedElites = eliminatedElites,
                   .EliminatedBosses = eliminatedBosses,
                   .PlayedTime = static_cast<float>(static_cast<std::int64_t>(stageRunningtime))},
        .EventRouletteTickets = gainedEventRouletteTicket};
    // The answer may arrive after the popup is gone, so the callback holds a handle and leaves the
    // flag alone when Get() gives null; a captured this could dangle.
    Handle<StageCommentRequestPopup> self(*this);
    SendFinishRequest({.Type = StageType::Chapter, .ChapterNumber = chapter.ChapterNumber}, totals,
                      [self](const StageResultRewards&) {
                          if (StageCommentRequestPopup* popup = self.Get())
                              popup->_isServerRequestCompleted = true;
                      });
}

void StageCommentRequestPopup::ShowTexts(CloseRequester closeRequester) {
    InitializeBase(std::move(closeRequester));
    _isServerRequestCompleted = false;
    _playThankyouText->SetText(Localize("UI_COMMENT_THX_PLAY"));
    _reviewRequestText->SetText(Localize("UI_COMMENT_REVIEW_REQUEST"));
    _writeCommentButtonText->SetText(Localize("UI_COMMENT_WRITE_BUTTON"));
    _laterButtonText->SetText(Localize("UI_COMMENT_LATER_BUTTON"));
}

bool StageCommentRequestPopup::CheckSaved() {
    if (_isServerRequestCompleted)
        return true;
    // The message needs a scene root to show it; without one the tap is still refused, only
    // silently.
    if (BaseSceneUIRoot* root = dynamic_cast<BaseSceneUIRoot*>(EngineGlobal::Scenes().GetCurrentSceneUI()))
        root->AddCommonMessagePopup("", "스테이지 결과를 서버에 반영중입니다. 잠시 후 다시 시도해주세요.", "확인",
                                    [] {});
    return false;
}

}  // namespace Vexel
