// The guild chat: the guild's notice (collapsible, editable by the leader), name and reputation, the messages of the
// channel with the guild's news among them, and a line to type into. What the player sends shows when the chat server
// hands it back, like everyone else's.
#pragma once

#include <deque>

#include "client/services/GameClient.h"
#include "client/ui/lobby/guild/chat/GuildChattingMessageDisplayer.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "engine/ui/InputField.h"

namespace Engine {
class ScrollView;
}

namespace Vexel {

class GuildChattingPopup final : public BasePopup, public IGuildChatView {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/Guilds/GuildChattingPopup";
    static constexpr LobbyPopupKind Kind{.TemplatePath = TEMPLATE_PATH};
    static constexpr const char* HIDE_NOTICE_SPRITE =
        "Lobbys/UIs/Guilds/Sprites/GuildChattingPopup/HideGuildNoticeButton.png";
    static constexpr const char* SHOW_NOTICE_SPRITE =
        "Lobbys/UIs/Guilds/Sprites/GuildChattingPopup/ShowGuildNoticeButton.png";
    static constexpr std::size_t MaxLines = 256;
    static constexpr int MaxInputCharacters = 128;

    GuildChattingPopup();
    void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick, LobbySceneUIRoot& root,
                    const Shared::PublicGuildInfo& guildInfo);

    bool AddNewGuildChattingMessage(const ChattingMemberPublicInfo& sender, const std::string& message,
                                    GlobalTime createdAt, bool isMyself) override;
    bool AddNewGuildChattingSystemMessage(const std::string& message, GlobalTime createdAt) override;
    bool CountsUnreadMessages() const override { return true; }
    void AddNewChattingMessage(const ChattingMemberPublicInfo& sender, const std::string& message, GlobalTime createdAt,
                               bool isMyself);
    void AddSystemMessage(const std::string& message, GlobalTime createdAt);
    void ShowNotice(bool show);
    void ReloadCachedMessages();
    void ReadInputFieldAndSendMessage(const std::string& message);
    void AddNewMessage(const ChattingMessage& message);
    void TrimMessageDisplayers();
    const std::deque<IMessageDisplayer*>& Lines() const { return _chattingMessageDisplayers; }

    Label* _titleText = nullptr;
    VexelButton* _closeButton = nullptr;
    VexelButton* _detailsButton = nullptr;
    VexelButton* _changeNoticeButton = nullptr;
    VexelButton* _showNoticeButton = nullptr;
    VexelButton* _sendButton = nullptr;
    Image* _noticeBackground = nullptr;
    Label* _noticeText = nullptr;
    Label* _guildNameText = nullptr;
    Label* _guildNameValueText = nullptr;
    Label* _reputationLevelText = nullptr;
    Slider* _reputationPointSlider = nullptr;
    Label* _reputationPointText = nullptr;
    InputField* _messageInputField = nullptr;
    Engine::ScrollView* _chattingMessageDisplayersBackground = nullptr;

private:
    void Append(IMessageDisplayer& line);

    LobbySceneUIRoot* _root = nullptr;
    std::deque<IMessageDisplayer*> _chattingMessageDisplayers;
    bool _showNotice = false;
};

// Sends one line to the guild's channel; the chat client cuts it to its length and logs a refusal.
Task<> SendGuildChattingMessage(GameClient& client, std::string message);

}  // namespace Vexel
