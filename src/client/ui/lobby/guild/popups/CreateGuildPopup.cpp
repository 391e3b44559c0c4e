/*
 * Collects a guild name and notice, checks them together with the player's gems, and asks the
 * server to found the guild. The same two validity rules serve three times: for each typed
 * character, for the state of the create button, and once more just before sending. Initialize
 * binds the handlers, each edit goes through RefreshCreateButton, and a press goes to
 * RequestCreateGuild. On success the player enters the guild's chat channel, and the callback of
 * the success message replaces the founding and ranking popups with the new guild's popup.
 */
#include "client/ui/lobby/guild/popups/CreateGuildPopup.h"

#include "base/Text.h"
#include "client/foundation/Localize.h"
#include "client/services/GameClient.h"
#include "client/ui/common/popups/TitledPopupPanel.h"
#include "client/ui/common/requests/RequestButtonLock.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/lobby/guild/GuildOpeners.h"
#include "client/ui/lobby/guild/GuildTexts.h"
#include "shared/game_logic/GuildLogic.h"
#include "shared/protocols/GuildOperations.h"
#include "shared/static_data/GameConstants.h"

namespace Vexel {

using namespace ScreenKit;
using Shared::GuildLogic::IsValidGuildName;
using Shared::GuildLogic::IsValidGuildNotice;

namespace {

// Tries the rule on the text as it would become, and returns the character or 0. The rule sees
// every intermediate text, so it has to accept unfinished input: one that demanded three
// characters would refuse the first and nothing could be typed. The character is encoded as UTF-8
// first, so it may add more than one byte.
char32_t KeepIf(bool (*rule)(std::string_view), const std::string& text, char32_t addedChar) {
    std::string with = text;
    AppendUtf8(with, addedChar);
    return rule(with) ? addedChar : U'\0';
}

}  // namespace

// The founding popup and the notice-changing popup both build their field here, which keeps its
// size and filter the same in both.
InputField& AddGuildNoticeField(Widget& parent) {
    InputField& field = Field(parent, "_guildNoticeInputField");
    field.SetSize({800, FieldHeight});
    field.OnValidateInput = &CreateGuildPopup::OnValidateGuildNoticeInput;
    field.Placeholder = Localize("UI_GUILD_NOTICE");
    return field;
}

char32_t CreateGuildPopup::OnValidateGuildNameInput(const std::string& text, int, char32_t addedChar) {
    return KeepIf(&IsValidGuildName, text, addedChar);
}

char32_t CreateGuildPopup::OnValidateGuildNoticeInput(const std::string& text, int, char32_t addedChar) {
    return KeepIf(&IsValidGuildNotice, text, addedChar);
}

bool CreateGuildPopup::IsGuildNameAndNoticeValid(const std::string& guildName, const std::string& guildNotice) {
    return IsValidGuildName(guildName) && IsValidGuildNotice(guildNotice);
}

// Missing player data counts as too few gems, and a total exactly equal to the price is enough.
bool CreateGuildPopup::HasEnoughGems(const Shared::UserGameData* data) {
    return data && data->GetTotalGemAmount() >= Shared::GameConstants::GUILD_CREATION_REQUIRED_GEMS;
}

CreateGuildPopup::CreateGuildPopup() {
    const TitledPopupPanel frame = AddTitledPopupPanel(*this, "_titleText");
    _titleText = &frame.Title;
    _closeButton = &frame.CloseButton;
    _guildNameInputField = &Field(frame.Panel, "_guildNameInputField");
    _guildNameInputField->SetSize({800, FieldHeight});
    _guildNameInputField->OnValidateInput = &CreateGuildPopup::OnValidateGuildNameInput;
    _guildNoticeInputField = &AddGuildNoticeField(frame.Panel);
    Widget& buy = AddRow(frame.Panel, "_buyRow");
    Image& gem = Place(AddImage(buy, "_gemIcon"), {.Size = {80, 80}, .Input = false});
    gem.SetSprite(ResourcePool::Instance().LoadResource<Sprite>("Lobbys/UIs/Guilds/Sprites/GemIcon.png"));
    _priceText = &AddText(buy, "_priceText", "", NumberText().OnOneLine(), {.Size = {220, 80}, .Input = false});
    _createButton = &Place(PrimaryButton(buy, "_createButton"), {.Size = {380, ButtonHeight}});
}

void CreateGuildPopup::Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick, LobbySceneUIRoot& root) {
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    _root = &root;
    _titleText->SetText(Localize("UI_CREATE_GUILD"));
    CloseOnClick(*_closeButton, false);
    _guildNameInputField->Placeholder = Localize("UI_GUILD_NAME");
    _guildNoticeInputField->Placeholder = Localize("UI_GUILD_NOTICE");
    // Both fields share one handler because the button depends on the pair: a valid name alone
    // does not enable it. Clearing first keeps a repeated Initialize from adding the handler
    // twice.
    for (InputField* field : {_guildNameInputField, _guildNoticeInputField}) {
        field->OnValueChanged.Clear();
        field->OnValueChanged.Add([this](const std::string&) { RefreshCreateButton(); });
    }
    // Disabled until the first edit, when RefreshCreateButton judges the fields and the gems for
    // the first time.
    _createButton->SetInteractable(false);
    _createButton->onClick().Clear();
    _createButton->onClick().Add([this] { RequestCreateGuild(); });
    _createButton->ButtonText()->SetText(Localize("UI_CREATE"));
    _priceText->SetPlainText(std::to_string(Shared::GameConstants::GUILD_CREATION_REQUIRED_GEMS));
    // The colour is chosen once, from the lobby's player data, while the button reads the cached
    // player data again on each edit.
    _priceText->SetColor(HasEnoughGems(&root.PlayerData()) ? Color::White : Color{1, 0, 0, 1});
}

void CreateGuildPopup::RefreshCreateButton() {
    _createButton->SetInteractable(
        IsGuildNameAndNoticeValid(_guildNameInputField->Text(), _guildNoticeInputField->Text()) &&
        HasEnoughGems(GameClient::CachedPlayerData()));
}

void CreateGuildPopup::RequestCreateGuild() {
    const std::string name = _guildNameInputField->Text();
    const std::string notice = _guildNoticeInputField->Text();
    // The conditions are tested again because the gems may have changed since the last edit, which
    // is when the button's state was last computed.
    if (!IsGuildNameAndNoticeValid(name, notice) || !HasEnoughGems(GameClient::CachedPlayerData()) ||
        !_createButton->IsActive())
        return;
    RequestButtonLock::TrySend(*_createButton, [this, name, notice](std::function<void()> unlock) {
        Shared::CreateGuildRequest request;
        request.GuildName = name;
        request.GuildNotice = notice;
        // The answer may come after the lobby is gone, so the lobby is held by a handle. The name
        // is captured by value for the success message.
        auto onCompleted = [unlock, lobby = Handle<LobbySceneUIRoot>(_root), name,
                            popup = Handle<CreateGuildPopup>(this)](Shared::CreateGuildResponse& response) {
            using Code = Shared::CreateGuildResultCode;
            constexpr const char* Name = "CreateGuildRequest";
            // Unlocking comes first so that every result below, success or failure, leaves the
            // button released.
            unlock();
            // The lobby may have been left while the request was retried; then nothing is shown.
            LobbySceneUIRoot* root = lobby.Get();
            const auto fail = [root](const char* key) {
                if (root)
                    ShowRequestFailure(*root, "UI_CREATE_GUILD_FAILURE", key);
            };
            switch (response.ResultCode) {
                case Code::Success: {
                    // Placed before the lobby check on purpose of order: the guild now exists on
                    // the server, so its chat channel is entered even when there is no lobby left
                    // to show anything in.
                    GameClient::Instance().CheckAndEnterGuildChattingChannel();
                    if (!root)
                        return;
                    // The callback outlives the response reference, so it needs its own copy; the
                    // shared pointer lets copies of the callback share that one.
                    auto opened = std::make_shared<Shared::CreateGuildResponse>(response);
                    root->AddCommonMessagePopup(
                        Localize("UI_CREATE_GUILD_SUCCESS"), Localize("UI_CREATE_GUILD_SUCCESS_MESSAGE", name),
                        Localize("UI_OK"), [root, opened] {
                            // The popup is closed by its kind, and the ranking popup after it,
                            // before the new guild's popup is added.
                            root->ClosePopupOfKind(CreateGuildPopup::TEMPLATE_PATH, true);
                            CloseGuildRankingPopup(*root, true);
                            // The guild info can be absent from the response; then the old popups
                            // still close and no guild popup opens.
                            if (opened->GuildInfo)
                                AddGuildPopup(*root, *opened->GuildInfo, opened->MemberInfos, opened->GuildDailyReward);
                        });
                    return;
                }
                case Code::InvalidSession: ReactToInvalidSession(Name); return;
                case Code::InvalidGuildName: fail("UI_INVALID_GUILD_NAME"); return;
                case Code::InvalidGuildNotice: fail("UI_INVALID_GUILD_NOTICE"); return;
                case Code::AlreadyInGuild: fail("UI_ALREADY_IN_GUILD"); return;
                case Code::NotEnoughGem: fail("UI_NOT_ENOUGH_GEMS_MESSAGE"); return;
                case Code::DuplicatedGuildName: fail("UI_DUPLICATED_GUILD_NAME"); return;
                // Codes without a message of their own are handed over by name instead of being
                // shown as a known failure.
                default: HandleUnexpectedResult(Name, EnumName(response.ResultCode)); return;
            }
        };
        GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                         GameClient::StandardWaitBeforeRetry());
    });
}

}  // namespace Vexel
