// Founding a guild: a name and a notice, each filtered as it is typed, for a fixed price in gems shown in red when the
// player cannot pay it. A founded guild opens at once in its guild popup.
#pragma once

#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "engine/ui/InputField.h"

namespace Vexel {

class CreateGuildPopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/Guilds/CreateGuildPopup";
    static constexpr LobbyPopupKind Kind{.TemplatePath = TEMPLATE_PATH};

    CreateGuildPopup();
    void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick, LobbySceneUIRoot& root);

    // The typed character, or 0 to refuse it: it is kept only while the text with it still obeys the rule.
    static char32_t OnValidateGuildNameInput(const std::string& text, int charIndex, char32_t addedChar);
    static char32_t OnValidateGuildNoticeInput(const std::string& text, int charIndex, char32_t addedChar);
    static bool IsGuildNameAndNoticeValid(const std::string& guildName, const std::string& guildNotice);
    static bool HasEnoughGems(const Shared::UserGameData* data);
    void RequestCreateGuild();

    Label* _titleText = nullptr;
    VexelButton* _closeButton = nullptr;
    InputField* _guildNameInputField = nullptr;
    InputField* _guildNoticeInputField = nullptr;
    VexelButton* _createButton = nullptr;
    Label* _priceText = nullptr;

private:
    void RefreshCreateButton();

    LobbySceneUIRoot* _root = nullptr;
};

// A field for a guild notice, filtered by the notice rule as it is typed.
InputField& AddGuildNoticeField(Widget& parent);

}  // namespace Vexel
