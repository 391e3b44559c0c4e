/*
 * Sends a replacement notice for one guild and shows the outcome in the lobby. The constructor
 * builds the widgets, and Initialize then sets the texts and binds the change button to one guild
 * id and one callback. A press leads to RequestChangeGuildNotice, which checks the text, takes the
 * button's lock and calls the server. The answer comes back later, so it reaches the lobby and the
 * popup through handles, and the caller's callback runs only after the success message calls back.
 */
#include "client/ui/lobby/guild/popups/ChangeGuildNoticePopup.h"

#include "client/foundation/Localize.h"
#include "client/services/GameClient.h"
#include "client/ui/common/popups/TitledPopupPanel.h"
#include "client/ui/common/requests/RequestButtonLock.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/lobby/guild/GuildTexts.h"
#include "client/ui/lobby/guild/popups/CreateGuildPopup.h"
#include "shared/game_logic/GuildLogic.h"
#include "shared/protocols/GuildOperations.h"

namespace Vexel {

using namespace ScreenKit;
using Shared::GuildLogic::IsValidGuildNotice;

ChangeGuildNoticePopup::ChangeGuildNoticePopup() {
    // The frame is a local bundle of references, so the pointers kept below lead to the widgets
    // themselves and outlive it.
    const TitledPopupPanel frame = AddTitledPopupPanel(*this, "_titleText");
    _titleText = &frame.Title;
    _closeButton = &frame.CloseButton;
    _guildNoticeInputField = &AddGuildNoticeField(frame.Panel);
    _changeButton = &Place(PrimaryButton(frame.Panel, "_changeButton"), {.Size = {420, ButtonHeight}});
}

void ChangeGuildNoticePopup::Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick,
                                        LobbySceneUIRoot& root, std::int64_t guildId,
                                        std::function<void(const std::string&)> onGuildNoticeChanged) {
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    _root = &root;
    _titleText->SetText(Localize("UI_CHANGE_GUILD_NOTICE"));
    CloseOnClick(*_closeButton, false);
    _guildNoticeInputField->Placeholder = Localize("UI_GUILD_NOTICE");
    // Cleared before adding, here and for the click below, so that a second Initialize replaces
    // the handlers instead of stacking them; a stacked click handler would still carry the earlier
    // guild id.
    _guildNoticeInputField->OnValueChanged.Clear();
    _guildNoticeInputField->OnValueChanged.Add(
        [this](const std::string& text) { _changeButton->SetInteractable(IsValidGuildNotice(text)); });
    // The button starts enabled without a look at the field, since the handler above runs only on
    // an edit. RequestChangeGuildNotice therefore checks the text again.
    _changeButton->SetInteractable(true);
    _changeButton->onClick().Clear();
    _changeButton->onClick().Add(
        [this, guildId, onGuildNoticeChanged] { RequestChangeGuildNotice(guildId, onGuildNoticeChanged); });
    _changeButton->ButtonText()->SetText(Localize("UI_CHANGE"));
}

void ChangeGuildNoticePopup::RequestChangeGuildNotice(std::int64_t guildId,
                                                      std::function<void(const std::string&)> onGuildNoticeChanged) {
    // The text is copied once, so what was checked is also what is sent, even if the field is
    // edited meanwhile.
    const std::string notice = _guildNoticeInputField->Text();
    if (!IsValidGuildNotice(notice) || !_changeButton->IsActive())
        return;
    RequestButtonLock::TrySend(*_changeButton, [this, guildId, notice,
                                                onGuildNoticeChanged](std::function<void()> unlock) {
        Shared::ChangeGuildNoticeRequest request;
        request.GuildId = guildId;
        request.GuildNotice = notice;
        // The handles are made now, while both objects exist, and are resolved when the answer
        // arrives; a captured `this` could dangle by then.
        auto onCompleted = [unlock, lobby = Handle<LobbySceneUIRoot>(_root), onGuildNoticeChanged,
                            popup = Handle<ChangeGuildNoticePopup>(this)](Shared::ChangeGuildNoticeResponse& response) {
            using Code = Shared::ChangeGuildNoticeResultCode;
            constexpr const char* Name = "ChangeGuildNoticeRequest";
            // Released before the result is looked at, so that no branch below, including the
            // early return without a lobby, can leave the button locked.
            unlock();
            // The lobby may have been left while the request was retried; then nothing is shown.
            LobbySceneUIRoot* root = lobby.Get();
            const auto fail = [root](const char* key) {
                if (root)
                    ShowRequestFailure(*root, "UI_CHANGE_GUILD_NOTICE_FAILURE", key);
            };
            switch (response.ResultCode) {
                case Code::Success: {
                    if (!root)
                        return;
                    // The response is only a reference parameter, so the text is copied for a
                    // callback that runs after this handler has returned.
                    const std::string stored = response.GuildNotice;
                    root->AddCommonMessagePopup(Localize("UI_CHANGE_GUILD_NOTICE_SUCCESS"),
                                                Localize("UI_CHANGE_GUILD_NOTICE_SUCCESS_MESSAGE"), Localize("UI_OK"),
                                                [popup, stored, onGuildNoticeChanged] {
                                                    // The popup may already be closed when the message
                                                    // calls back; the caller is told of the stored
                                                    // notice either way.
                                                    if (ChangeGuildNoticePopup* open = popup.Get())
                                                        open->Close(false);
                                                    if (onGuildNoticeChanged)
                                                        onGuildNoticeChanged(stored);
                                                });
                    return;
                }
                case Code::InvalidSession: ReactToInvalidSession(Name); return;
                case Code::InvalidGuildNotice: fail("UI_INVALID_GUILD_NOTICE"); return;
                case Code::InvalidGuildId: fail("UI_INVALID_GUILD_ID"); return;
                case Code::NotGuildLeader: fail("UI_CHANGE_GUILD_NOTICE_NOT_GUILD_LEADER"); return;
                // Result codes without a text of their own end here, with the request and code
                // names passed on.
                default: HandleUnexpectedResult(Name, EnumName(response.ResultCode)); return;
            }
        };
        GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                         GameClient::StandardWaitBeforeRetry());
    });
}

}  // namespace Vexel
