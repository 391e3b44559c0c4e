/*
 * Builds one row per server from a service group list and, once a confirmation is accepted, points
 * the game at the chosen server and restarts it. The popup compares each group's address with the
 * current one, so the row of the server in use offers no button. Rows come from the resource pool,
 * which is why both Initialize methods reset what an earlier use left behind. A click travels from
 * the row to the scene root's confirmation, and from there to MoveToServer.
 */
#include "client/ui/lobby/shell/options/ServerSelectorPopup.h"

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/GameService.h"
#include "client/ui/common/popups/TitledPopupPanel.h"
#include "client/ui/framework/BaseSceneUIRoot.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

// The address the game talks to now, as it was written.
std::string CurrentServerAddress() {
    // Either the services or their BaseAddress function may be unset; the result is then an empty
    // string instead of a failure.
    const UIServices* services = UIServices::TryCurrent();
    return services && services->Server.BaseAddress ? services->Server.BaseAddress().ToString() : std::string();
}

// Both the game service and the optional REST hook get the new address before the scene changes,
// so the restart already runs against the new server.
void MoveToServer(const std::string& address) {
    const Uri server(address);
    GameService::Instance().ChangeServiceByUserCommand(server);
    if (const UIServices& services = UIServices::Current(); services.Server.ChangeRestServerAddress)
        services.Server.ChangeRestServerAddress(server);
    EngineGlobal::Scenes().ChangeTo(SceneType::Restarter, std::make_shared<RestarterSceneInitialData>(), "서버 변경");
}

}  // namespace

ServerSelectorBar::ServerSelectorBar() {
    SetSize({860, ButtonHeight});
    SetChildLayout({.Kind = LayoutKind::Row, .Spacing = Spacing, .Vertical = Align::Center});
    _serverNameLabel = &AddText(*this, "_serverNameLabel", "", CaptionText().Tinted(Colors::TextDim).OnOneLine());
    _serverNameLabel->SetSize({200, 80});
    _serverNameText = &AddText(*this, "_serverNameText", "", HeadingText().OnOneLine());
    _serverNameText->SetSize({340, 90});
    _changeButton = &PrimaryButton(*this, "_changeButton");
    _changeButton->SetWidth(260);
}

// Works on a fresh row as well as a pooled one: texts, click handlers and the button's active
// state are all set again here.
void ServerSelectorBar::Initialize(const Shared::ServiceGroupInformation& serviceGroup, bool isSelectedServer) {
    _serverNameLabel->SetText(Localize("UI_SERVERSELECTOR_SERVER_LABEL"));
    _serverNameText->SetPlainText(serviceGroup.ServiceName);
    _changeButton->ButtonText()->SetText(Localize("UI_OPTION_POPUP_CHANGE_SERVER_BUTTON"));
    // Without this a reused row would keep its old handler and also offer the move to the server
    // it showed before.
    _changeButton->onClick().Clear();
    if (isSelectedServer) {
        _changeButton->SetActive(false);
        return;
    }
    _changeButton->SetActive(true);
    // A full server takes no new players by lot, but one who asks for it may still move there.
    if (serviceGroup.AllocationWeight < 1)
        _changeButton->ButtonText()->SetPlainText("FULL");
    _changeButton->SetInteractable(true);
    // The address is copied into the handler because the service group is only borrowed for this
    // call, while the click comes later.
    _changeButton->onClick().Add([this, address = serviceGroup.ServiceAddress] {
        // The root is looked up at the click, since the popup parents the row only after
        // Initialize has returned.
        auto* root = FindComponentInParents<BaseSceneUIRoot>();
        if (!root)
            return;
        root->AddOKCancelPopup(
            Localize("UI_SERVER_SELECTOR_CHANGE_CONFIRM_TITLE"), Localize("UI_SERVER_SELECTOR_CHANGE_CONFIRM_MESSAGE"),
            Localize("UI_SERVER_SELECTOR_CHANGE_CONFIRM_OK_BUTTON"), [address] { MoveToServer(address); },
            Localize("UI_SERVER_SELECTOR_CHANGE_CONFIRM_CANCEL_BUTTON"), [] {});
    });
}

ServerSelectorPopup::ServerSelectorPopup() {
    const TitledPopupPanel frame = AddTitledPopupPanel(*this, "_titleText", "_closeButton", 940);
    Image& panel = frame.Panel;
    _titleText = &frame.Title;
    _closeButton = &frame.CloseButton;
    _serverChangeWarning = &AddText(panel, "_serverChangeWarning", "", CaptionText().Tinted(Colors::Negative));
    _serverChangeWarning->SetSize({860, 110});
    _serverSelectorContainer = &AddColumn(panel, "_serverSelectorContainer");
}

void ServerSelectorPopup::Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick,
                                     const Shared::ServiceGroupList& serviceGroupList) {
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    _titleText->SetText(Localize("UI_SERVERSELECTOR_TITLE"));
    _serverChangeWarning->SetText(Localize("UI_OPTION_POPUP_CHANGE_SERVER_WARNING"));
    CloseOnClick(*_closeButton, true);

    // A handle whose row has been destroyed yields null and is skipped; the others go back to the
    // pool before the list is emptied.
    for (const Handle<ServerSelectorBar>& row : _serverSelectors)
        if (ServerSelectorBar* bar = row.Get())
            ResourcePool::Instance().PutBackInstance(ServerSelectorBar::TEMPLATE_PATH, *bar);
    _serverSelectors.clear();
    const std::string current = CurrentServerAddress();
    for (const Shared::ServiceGroupInformation& group : serviceGroupList.ServiceGroups) {
        auto& bar =
            ResourcePool::Instance().InstantiateFromResource<ServerSelectorBar>(ServerSelectorBar::TEMPLATE_PATH);
        bar.SetLocalScale(1);
        // The match is by exact text: a trailing slash on one side only would make the current
        // server look like another one.
        bar.Initialize(group, group.ServiceAddress == current);
        bar.SetParent(_serverSelectorContainer, Keep::Local);
        _serverSelectors.emplace_back(&bar);
    }
    // One rebuild after the loop places all rows at once.
    _serverSelectorContainer->RebuildLayout();
}

}  // namespace Vexel
