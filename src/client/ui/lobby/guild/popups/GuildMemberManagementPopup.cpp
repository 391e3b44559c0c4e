/*
 * Shows a viewer the actions their role allows on one member, asks for confirmation and sends the
 * matching request. Initialize picks the actions and Offer wires each button to an Action entry; a
 * click goes through AddConfirmPopup, whose OK calls the entry's Send, which ends in the
 * SendManagement template. The panel closes once the request has been handed over, so the answer
 * is handled without it, through copied values and a handle to the lobby. _canClosePopup and
 * _pressesWhenClosable together decide in Update whether a press outside the buttons closes the
 * panel.
 */
#include "client/ui/lobby/guild/popups/GuildMemberManagementPopup.h"

#include "client/foundation/Localize.h"
#include "client/services/GameClient.h"
#include "client/ui/common/requests/RequestButtonLock.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/guild/GuildTexts.h"
#include "client/ui/lobby/guild/popups/DescriptionBubblePopup.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "engine/ui/UISystem.h"
#include "shared/game_logic/AccountLogic.h"
#include "shared/protocols/GuildOperations.h"

namespace Vexel {

using namespace ScreenKit;
using Shared::GuildMemberRole;

namespace {

// What an answer of one management request means to the player.
struct Outcome {
    // The request name goes to the handling of lost sessions and unexpected results; the other
    // three are text keys, and the success message also takes the member's nickname. The callers
    // pass string literals, so copying an Outcome into a callback copies nothing but pointers that
    // stay valid.
    const char* RequestName;
    const char* SuccessTitle;
    const char* SuccessMessage;
    const char* FailureTitle;
};

// One template serves the four requests, which have to share GuildId, TargetUserId and a Response
// with ResultCode, GuildInfo and MemberInfos. failureKey turns a refusal into a text key and
// returns null for a code it does not list, which is then reported as unexpected.
template <class Request, class FailureKey>
void SendManagement(LobbySceneUIRoot& root, VexelButton& cardButton, std::int64_t guildId,
                    const Shared::PublicGuildMemberInfo& member, GuildPopupReinitializer reinitialize, Outcome outcome,
                    FailureKey failureKey) {
    // Nickname and id are copied out because `member` refers to data of the panel, which closes
    // right after the send while the answer is still pending.
    const std::string nickname = Shared::AccountLogic::TrimNickname(member.Nickname);
    RequestButtonLock::TrySend(cardButton, [lobby = Handle<LobbySceneUIRoot>(&root), guildId, id = member.Id, nickname,
                                            reinitialize, outcome, failureKey](std::function<void()> unlock) {
        Request request;
        request.GuildId = guildId;
        request.TargetUserId = id;
        auto onCompleted = [lobby, unlock, nickname, reinitialize, outcome,
                            failureKey](typename Request::Response& response) {
            // Runs before any branch, so the card button is released after a refusal or an
            // unexpected code as well as after a success.
            unlock();
            // The lobby may have been left while the request was retried; then nothing is shown.
            LobbySceneUIRoot* root = lobby.Get();
            // The responses have different result enums, so the type is taken from the field. An
            // enum used with this template must have both Success and InvalidSession.
            if (response.ResultCode == decltype(response.ResultCode)::Success) {
                if (!root)
                    return;
                // `response` is a reference into the call, while the player may press OK much
                // later, so the answer is copied. Sharing the copy keeps the callback cheap to
                // copy, member list included.
                auto answer = std::make_shared<typename Request::Response>(response);
                root->AddCommonMessagePopup(Localize(outcome.SuccessTitle), Localize(outcome.SuccessMessage, nickname),
                                            Localize("UI_OK"), [answer, reinitialize] {
                                                // Without a guild in the answer the guild popup
                                                // keeps its present contents.
                                                if (answer->GuildInfo)
                                                    reinitialize(*answer->GuildInfo, answer->MemberInfos);
                                            });
            } else if (response.ResultCode == decltype(response.ResultCode)::InvalidSession) {
                // A lost session is dealt with even when the lobby is gone, unlike the refusals
                // below, which need a root to show their popup on.
                ReactToInvalidSession(outcome.RequestName);
            } else if (const char* key = failureKey(response.ResultCode)) {
                if (root)
                    ShowRequestFailure(*root, outcome.FailureTitle, key);
            } else {
                HandleUnexpectedResult(outcome.RequestName, EnumName(response.ResultCode));
            }
        };
        GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                         GameClient::StandardWaitBeforeRetry());
    });
}

// Null stands for any code not listed. Success and InvalidSession do not get this far, since
// SendManagement tests them first. TargetUserIsNotInGuild, for example, ends in a failure popup,
// while a code without a case here ends in HandleUnexpectedResult.
const char* ExpelFailure(Shared::ExpelGuildMemberResultCode code) {
    using Code = Shared::ExpelGuildMemberResultCode;
    switch (code) {
        case Code::InvalidGuildId: return "UI_INVALID_GUILD_ID";
        case Code::RequestedUserIsNotLeaderOrDeputy: return "UI_REQUESTED_USER_IS_NOT_LEADER_OR_DEPUTY";
        case Code::TargetUserIsNotInGuild: return "UI_TARGET_USER_IS_NOT_IN_GUILD";
        case Code::TargetUserIsLeaderOrDeputy: return "UI_TARGET_USER_IS_LEADER_OR_DEPUTY";
        default: return nullptr;
    }
}

// Refusals about roles can come back although the panel offered the button, because it was offered
// by the roles known when the panel opened, and these may have changed on the server since.
const char* AppointFailure(Shared::AppointGuildDeputyResultCode code) {
    using Code = Shared::AppointGuildDeputyResultCode;
    switch (code) {
        case Code::InvalidGuildId: return "UI_INVALID_GUILD_ID";
        case Code::GuildDeputiesFull: return "UI_GUILD_DEPUTIES_FULL";
        case Code::RequestedUserIsNotLeader: return "UI_REQUESTED_USER_IS_NOT_LEADER";
        case Code::TargetUserIsNotInGuild: return "UI_TARGET_USER_IS_NOT_IN_GUILD";
        case Code::TargetUserIsLeaderOrDeputy: return "UI_TARGET_USER_IS_LEADER_OR_DEPUTY";
        default: return nullptr;
    }
}

// A leader and a plain member as target are told apart here, where the expel and appoint requests
// have one code for leader and deputy together.
const char* DismissFailure(Shared::DismissGuildDeputyResultCode code) {
    using Code = Shared::DismissGuildDeputyResultCode;
    switch (code) {
        case Code::InvalidGuildId: return "UI_INVALID_GUILD_ID";
        case Code::RequestedUserIsNotLeader: return "UI_REQUESTED_USER_IS_NOT_LEADER";
        case Code::TargetUserIsNotInGuild: return "UI_TARGET_USER_IS_NOT_IN_GUILD";
        case Code::TargetUserIsLeader: return "UI_TARGET_USER_IS_LEADER";
        case Code::TargetUserIsNotDeputy: return "UI_TARGET_USER_IS_NOT_DEPUTY";
        default: return nullptr;
    }
}

// There is no refusal for a deputy as target, in line with Initialize, which offers a leader the
// handover to members and deputies alike.
const char* DelegateFailure(Shared::DelegateGuildLeaderResultCode code) {
    using Code = Shared::DelegateGuildLeaderResultCode;
    switch (code) {
        case Code::RequestedUserAndTargetUserAreSame: return "UI_REQUESTED_USER_AND_TARGET_USER_ARE_SAME";
        case Code::InvalidGuildId: return "UI_INVALID_GUILD_ID";
        case Code::RequestedUserIsNotLeader: return "UI_REQUESTED_USER_IS_NOT_LEADER";
        case Code::TargetUserIsNotInGuild: return "UI_TARGET_USER_IS_NOT_IN_GUILD";
        case Code::TargetUserIsLeader: return "UI_TARGET_USER_IS_LEADER";
        default: return nullptr;
    }
}

}  // namespace

// What one button needs: its caption, the title and message of its question, and the request to
// send. Send is a plain function pointer, which the lambdas in Initialize can fill because they
// capture nothing; this lets the entries be constexpr.
struct GuildMemberManagementPopup::Action {
    const char* Label;
    const char* Title;
    const char* Message;
    void (*Send)(LobbySceneUIRoot&, VexelButton&, std::int64_t, const Shared::PublicGuildMemberInfo&,
                 GuildPopupReinitializer);
};

GuildMemberManagementPopup::GuildMemberManagementPopup() {
    StretchOverParent();
    _pivot = &AddChild<Widget>("_pivot");
    // A point without size that carries the panel; PopBubbleOpen and PopBubbleClosed work on it.
    _pivot->SetSize({0, 0});
    _buttonsBackground = &Place(AddImage(*_pivot, "_buttonsBackground"), {.Size = {400, 0}});
    _buttonsBackground->SetShape(PanelShape());
    // The middle of the right edge sits on the pivot point, so the panel spreads to the left of
    // the position it is opened at.
    _buttonsBackground->SetPivot({1, 0.5f});
    _buttonsBackground->BlocksPointer = true;
    // The height of 0 given above is only a start value; the real one follows from the buttons.
    _buttonsBackground->SetHeightMode(Sizing::Hug);
    _buttonsBackground->SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 12, .Padding = 20});
    // Each entry pairs the address of a member pointer with a widget name, so one loop both
    // creates the buttons and stores them in their fields.
    for (auto [field, name] : {std::pair{&_expelGuildMemberButton, "_expelGuildMemberButton"},
                               {&_appointGuildDeputyButton, "_appointGuildDeputyButton"},
                               {&_dismissGuildDeputyButton, "_dismissGuildDeputyButton"},
                               {&_delegateGuildLeaderButton, "_delegateGuildLeaderButton"}}) {
        *field = &Place(SecondaryButton(*_buttonsBackground, name), {.Size = {360, SmallButtonHeight}});
        (*field)->ButtonText()->SetStyle(CaptionText().OnOneLine());
    }
}

void GuildMemberManagementPopup::Initialize(CloseRequester closeRequester, LobbySceneUIRoot& root,
                                            VexelButton& cardButton, Vec2 pivotWorldPosition, std::int64_t guildId,
                                            const Shared::PublicGuildMemberInfo& memberInfo, GuildMemberRole userRole,
                                            GuildPopupReinitializer initializeGuildPopup) {
    // The base is told not to close on an outside click, since Update applies the panel's own rule
    // for that.
    InitializeBase(std::move(closeRequester), false);
    _root = &root;
    // A handle rather than a pointer, because the card can go away while the panel or its question
    // is open.
    _cardButton = Handle<VexelButton>(&cardButton);
    _guildId = guildId;
    _memberInfo = memberInfo;
    _initializeGuildPopup = std::move(initializeGuildPopup);
    PopBubbleOpen(_scaleSequence, *this, *_pivot, pivotWorldPosition);
    _canClosePopup = true;
    _pressesWhenClosable = UISystem::Current().PressCount();

    const bool isDeputy = memberInfo.Role == GuildMemberRole::Deputy;
    bool expel = false, appoint = false, dismiss = false, delegate = false;
    switch (userRole) {
        case GuildMemberRole::Member: break;
        case GuildMemberRole::Leader:
            dismiss = isDeputy;
            // A leader who looks at a deputy gets dismiss and delegate; one who looks at a plain
            // member gets appoint, expel and delegate. Appoint and dismiss therefore never show
            // together.
            appoint = expel = !isDeputy;
            delegate = true;
            break;
        case GuildMemberRole::Deputy: expel = !isDeputy; break;
        default: ThrowUnknownRole(userRole);
    }
    // The entries have to be static: the click handlers made in Offer keep references to them long
    // after Initialize has returned, and a local Action would be gone by then.
    static constexpr Action Expel{"UI_EXPEL_GUILD_MEMBER", "UI_EXPEL_GUILD_MEMBER", "UI_EXPEL_GUILD_MEMBER_MESSAGE",
                                  [](LobbySceneUIRoot& r, VexelButton& b, std::int64_t g,
                                     const Shared::PublicGuildMemberInfo& m, GuildPopupReinitializer i) {
                                      SendManagement<Shared::ExpelGuildMemberRequest>(
                                          r, b, g, m, std::move(i),
                                          {"ExpelGuildMemberRequest", "UI_EXPEL_GUILD_MEMBER_SUCCESS",
                                           "UI_EXPEL_GUILD_MEMBER_SUCCESS_MESSAGE", "UI_EXPEL_GUILD_MEMBER_FAILURE"},
                                          &ExpelFailure);
                                  }};
    static constexpr Action Appoint{
        "UI_APPOINT_GUILD_DEPUTY", "UI_APPOINT_GUILD_DEPUTY", "UI_APPOINT_GUILD_DEPUTY_MESSAGE",
        [](LobbySceneUIRoot& r, VexelButton& b, std::int64_t g, const Shared::PublicGuildMemberInfo& m,
           GuildPopupReinitializer i) {
            SendManagement<Shared::AppointGuildDeputyRequest>(
                r, b, g, m, std::move(i),
                {"AppointGuildDeputyRequest", "UI_APPOINT_GUILD_DEPUTY_SUCCESS",
                 "UI_APPOINT_GUILD_DEPUTY_SUCCESS_MESSAGE", "UI_APPOINT_GUILD_DEPUTY_FAILURE"},
                &AppointFailure);
        }};
    static constexpr Action Dismiss{
        "UI_DISMISS_GUILD_DEPUTY", "UI_DISMISS_GUILD_DEPUTY", "UI_DISMISS_GUILD_DEPUTY_MESSAGE",
        [](LobbySceneUIRoot& r, VexelButton& b, std::int64_t g, const Shared::PublicGuildMemberInfo& m,
           GuildPopupReinitializer i) {
            SendManagement<Shared::DismissGuildDeputyRequest>(
                r, b, g, m, std::move(i),
                {"DismissGuildDeputyRequest", "UI_DISMISS_GUILD_DEPUTY_SUCCESS",
                 "UI_DISMISS_GUILD_DEPUTY_SUCCESS_MESSAGE", "UI_DISMISS_GUILD_DEPUTY_FAILURE"},
                &DismissFailure);
        }};
    static constexpr Action Delegate{
        "UI_DELEGATE_GUILD_LEADER", "UI_DELEGATE_GUILD_LEADER", "UI_DELEGATE_GUILD_LEADER_MESSAGE",
        [](LobbySceneUIRoot& r, VexelButton& b, std::int64_t g, const Shared::PublicGuildMemberInfo& m,
           GuildPopupReinitializer i) {
            SendManagement<Shared::DelegateGuildLeaderRequest>(
                r, b, g, m, std::move(i),
                {"DelegateGuildLeaderRequest", "UI_DELEGATE_GUILD_LEADER_SUCCESS",
                 "UI_DELEGATE_GUILD_LEADER_SUCCESS_MESSAGE", "UI_DELEGATE_GUILD_LEADER_FAILURE"},
                &DelegateFailure);
        }};
    Offer(*_expelGuildMemberButton, expel, Expel);
    Offer(*_appointGuildDeputyButton, appoint, Appoint);
    Offer(*_dismissGuildDeputyButton, dismiss, Dismiss);
    Offer(*_delegateGuildLeaderButton, delegate, Delegate);
}

// `action` must outlive the button's handler, which stores a reference and not a copy.
void GuildMemberManagementPopup::Offer(VexelButton& button, bool allowed, const Action& action) {
    button.SetActive(allowed);
    button.SetInteractable(allowed);
    button.ButtonText()->SetText(Localize(action.Label));
    // Cleared before the early return, so that a button no longer allowed also loses the handler
    // of an earlier Initialize.
    button.onClick().Clear();
    if (!allowed)
        return;
    button.onClick().Add([this, &action] {
        const std::string nickname = Shared::AccountLogic::TrimNickname(_memberInfo.Nickname);
        AddConfirmPopup(Localize(action.Title), Localize(action.Message, nickname),
                        [this, &action] {
                            // Looked up only after the player has said OK; if the card button is
                            // gone by then, the panel closes without sending a request.
                            if (VexelButton* cardButton = _cardButton.Get())
                                action.Send(*_root, *cardButton, _guildId, _memberInfo, _initializeGuildPopup);
                        },
                        {});
    });
}

// Both answers may come without an action, as the callers' empty cancel shows. OK ends the panel,
// whereas cancel leaves it open and lets it be closed by an outside press again.
void GuildMemberManagementPopup::AddConfirmPopup(const std::string& title, const std::string& message,
                                                 std::function<void()> okButtonAction,
                                                 std::function<void()> cancelAction) {
    // Presses on the question lie outside the panel's buttons and would otherwise close the panel
    // beneath it.
    _canClosePopup = false;
    _root->AddOKCancelPopup(
        title, message, Localize("UI_OK"),
        [popup = Handle<GuildMemberManagementPopup>(this), okButtonAction] {
            // The action comes before the close because it reads the panel's members, such as the
            // guild id and the member's data.
            if (okButtonAction)
                okButtonAction();
            if (GuildMemberManagementPopup* open = popup.Get())
                open->Close(true);
        },
        Localize("UI_CANCEL"),
        [popup = Handle<GuildMemberManagementPopup>(this), cancelAction] {
            if (cancelAction)
                cancelAction();
            if (GuildMemberManagementPopup* open = popup.Get()) {
                open->_canClosePopup = true;
                open->_pressesWhenClosable = UISystem::Current().PressCount();
            }
        });
}

// Closes the panel on a press outside its buttons, but only on one newer than the moment it became
// closable. If the count was 7 then, the press that makes it 8 is the first that can close it.
void GuildMemberManagementPopup::Update() {
    const UISystem& ui = UISystem::Current();
    if (!_canClosePopup || !ui.WasPointerPressed() || ui.PressCount() <= _pressesWhenClosable ||
        _buttonsBackground->CanvasRect().Contains(ui.PointerPressPosition()))
        return;
    // Keeps a further press from starting the closing animation a second time.
    _canClosePopup = false;
    PopBubbleClosed(_scaleSequence, *this, *_pivot);
}

void AddGuildMemberManagementPopup(LobbySceneUIRoot& root, VexelButton& cardButton, Vec2 pivotWorldPosition,
                                   std::int64_t guildId, const Shared::PublicGuildMemberInfo& memberInfo,
                                   GuildMemberRole userRole, GuildPopupReinitializer initializeGuildPopup) {
    auto& panel = root.CreateAndAddPopup<GuildMemberManagementPopup>(GuildMemberManagementPopup::TEMPLATE_PATH, true,
                                                                     true, false);
    // The close requester reaches the popup through a handle, so a close asked for after its
    // destruction does nothing.
    panel.Initialize(
        [&root, popup = Handle<GuildMemberManagementPopup>(&panel)](bool skipAnimation) {
            if (GuildMemberManagementPopup* open = popup.Get())
                root.CloseAndDestroyPopup(*open, {}, skipAnimation);
        },
        root, cardButton, pivotWorldPosition, guildId, memberInfo, userRole, std::move(initializeGuildPopup));
}

}  // namespace Vexel
