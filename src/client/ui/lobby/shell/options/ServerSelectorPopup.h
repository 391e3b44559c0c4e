// The list of the game's servers inside the option popup: one row per server, and a move to another one restarts the
// game there, with that server's stored login or a new guest.
#pragma once

#include "client/ui/framework/BasePopup.h"
#include "client/ui/framework/VexelButton.h"
#include "shared/protocols/ServiceDocuments.h"

namespace Vexel {

class ServerSelectorBar final : public Widget {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/Option/ServerSelectorBar";

    ServerSelectorBar();
    void Initialize(const Shared::ServiceGroupInformation& serviceGroup, bool isSelectedServer);

    Label* _serverNameLabel = nullptr;
    Label* _serverNameText = nullptr;
    VexelButton* _changeButton = nullptr;
};

class ServerSelectorPopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/Option/ServerSelectorPopup";

    ServerSelectorPopup();
    // May run again on the same popup: the rows of the last run go back to the pool.
    void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick,
                    const Shared::ServiceGroupList& serviceGroupList);
    const std::vector<Handle<ServerSelectorBar>>& Rows() const { return _serverSelectors; }

    Label* _titleText = nullptr;
    VexelButton* _closeButton = nullptr;
    Label* _serverChangeWarning = nullptr;
    Widget* _serverSelectorContainer = nullptr;

private:
    std::vector<Handle<ServerSelectorBar>> _serverSelectors;
};

}  // namespace Vexel
