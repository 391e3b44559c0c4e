// The leader's replacement of the guild notice; the caller hears the notice as the server stored it.
#pragma once

#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "engine/ui/InputField.h"

namespace Vexel {

class ChangeGuildNoticePopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/Guilds/ChangeGuildNoticePopup";
    static constexpr LobbyPopupKind Kind{.TemplatePath = TEMPLATE_PATH};

    ChangeGuildNoticePopup();
    void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick, LobbySceneUIRoot& root,
                    std::int64_t guildId, std::function<void(const std::string&)> onGuildNoticeChanged);
    void RequestChangeGuildNotice(std::int64_t guildId, std::function<void(const std::string&)> onGuildNoticeChanged);

    Label* _titleText = nullptr;
    VexelButton* _closeButton = nullptr;
    InputField* _guildNoticeInputField = nullptr;
    VexelButton* _changeButton = nullptr;

private:
    LobbySceneUIRoot* _root = nullptr;
};

}  // namespace Vexel
