/*
 * Shows the guild's name, reputation and notice above a scrolling list of chat lines and a field
 * to write in. The constructor builds the widgets once; Initialize fills them, returns old lines
 * to the pool and replays the messages cached in the channel. Cached and newly handed-in messages
 * all end in Append, which keeps the list and the queue of lines in step and drops the oldest
 * beyond MaxLines. Sending does not touch the list.
 */
#include "client/ui/lobby/guild/chat/GuildChattingPopup.h"

#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/ui/common/popups/TitledPopupPanel.h"
#include "client/ui/lobby/guild/GuildOpeners.h"
#include "client/ui/lobby/guild/GuildTexts.h"
#include "engine/ui/ScrollView.h"
#include "network/chat/protocol/ChattingSystemMessageAssembler.h"

namespace Vexel {

using namespace ScreenKit;

GuildChattingPopup::GuildChattingPopup() {
    const TitledPopupPanel frame = AddTitledPopupPanel(*this, "_titleText", "_closeButton", 1000);
    _titleText = &frame.Title;
    _closeButton = &frame.CloseButton;
    Image& panel = frame.Panel;
    Widget& name = AddRow(panel, "_name");
    _guildNameText = &AddText(name, "_guildNameText", "", CaptionText().Tinted(Colors::TextDim).OnOneLine(),
                              {.Size = {200, 60}, .Input = false});
    _guildNameValueText = &AddText(name, "_guildNameValueText", "", HeadingText().OnOneLine().Aligned(TextAlign::Left),
                                   {.Size = {680, 70}, .Input = false});
    Widget& head = AddRow(panel, "_head");
    _reputationLevelText = &AddText(head, "_reputationLevelText", "", BodyText().Tinted(Colors::Gold).OnOneLine(),
                                    {.Size = {200, 60}, .Input = false});
    Widget& bar = AddColumn(head, "_reputation");
    bar.EditChildLayout()->Spacing = 0;
    _reputationPointSlider = &AddReputationSlider(bar, "_reputationPointSlider", {300, 34});
    _reputationPointText =
        &AddText(bar, "_reputationPointText", "", CaptionText().OnOneLine(), {.Size = {300, 40}, .Input = false});
    _detailsButton = &Place(SecondaryButton(head, "_detailsButton"), {.Size = {200, 90}});
    _detailsButton->ButtonText()->SetStyle(CaptionText().OnOneLine());

    _noticeBackground = &Place(AddImage(panel, "_noticeBackground"), {.Size = {920, 120}});
    _noticeBackground->SetShape(InsetShape());
    _noticeText = &AddText(*_noticeBackground, "_noticeText", "", BodyText().Sized(30).Aligned(TextAlign::Left),
                           {.Size = {700, 100}, .Pin = {Anchor::Left, {24, 0}}, .Input = false});
    // With the pivot at the left middle, ShowNotice can change the height while the left edge and
    // the vertical centre stay in place.
    _noticeText->SetPivot({0, 0.5f});
    _changeNoticeButton = &Place(SecondaryButton(*_noticeBackground, "_changeNoticeButton", "✎"),
                                 {.Size = {80, 80}, .Pin = {Anchor::Right, {-110, 0}}});
    // Clears the minimum size, which could otherwise hold the button above 80 x 80.
    _changeNoticeButton->SetMinSize({});
    _showNoticeButton = &Place(SecondaryButton(*_noticeBackground, "_showNoticeButton"),
                               {.Size = {90, 90}, .Pin = {Anchor::Right, {-16, 0}}});
    _showNoticeButton->SetMinSize({});
    _showNoticeButton->ButtonText()->SetStyle(CaptionText().OnOneLine());

    _chattingMessageDisplayersBackground = &AddList(panel, "_chattingMessageDisplayersBackground");
    _chattingMessageDisplayersBackground->SetSize({920, 860});
    _chattingMessageDisplayersBackground->Content().SetChildLayout(
        {.Kind = LayoutKind::Column, .Spacing = 6, .Padding = 8, .Horizontal = Align::Stretch});

    Widget& input = AddRow(panel, "_input");
    _messageInputField = &Field(input, "_messageInputField");
    _messageInputField->SetSize({680, FieldHeight});
    _messageInputField->CharacterLimit = MaxInputCharacters;
    // Added here, where the field is made, because the constructor runs once. In Initialize it
    // would need a Clear first, as the handlers there have, or a second call would make each
    // submit run it twice.
    _messageInputField->OnSubmit.Add([this](const std::string& text) { ReadInputFieldAndSendMessage(text); });
    _sendButton = &Place(PrimaryButton(input, "_sendButton"), {.Size = {220, FieldHeight}});
}

void GuildChattingPopup::Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick, LobbySceneUIRoot& root,
                                    const Shared::PublicGuildInfo& guildInfo) {
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    _root = &root;
    _titleText->SetText(Localize("UI_GUILD_CHAT"));
    CloseOnClick(*_closeButton, false);
    // Cleared before adding, here and for the buttons below, so that calling Initialize again on
    // the same popup does not stack a second handler on a click.
    _detailsButton->onClick().Clear();
    _detailsButton->onClick().Add([this] {
        Close(false);
        AddGuildPopupOrGuildRankingPopup(*_root);
    });
    _detailsButton->ButtonText()->SetText(Localize("UI_DETAILS"));
    // The text for an empty notice is the game's own and goes through Localize. The notice and the
    // guild's name are written by players, so they are set as plain lines.
    if (guildInfo.Notice.empty())
        _noticeText->SetText(Localize("UI_EMPTY_GUILD_NOTICE"));
    else
        _noticeText->SetPlainLine(guildInfo.Notice);
    const Shared::UserGameData* data = GameClient::CachedPlayerData();
    // Without cached player data nobody counts as the leader, and the button for changing the
    // notice stays hidden.
    const bool isLeader = data && data->Id == guildInfo.LeaderInfo.Id;
    _changeNoticeButton->onClick().Clear();
    _changeNoticeButton->SetActive(isLeader);
    _changeNoticeButton->SetInteractable(isLeader);
    if (isLeader)
        _changeNoticeButton->onClick().Add([this, id = guildInfo.Id] {
            // The callback holds a handle because it may run after this popup is gone, and then it
            // does nothing. Otherwise it puts the new notice on screen without loading the guild
            // again.
            AddChangeGuildNoticePopup(*_root, id,
                                      [popup = Handle<GuildChattingPopup>(this)](const std::string& notice) {
                                          if (GuildChattingPopup* open = popup.Get())
                                              open->_noticeText->SetPlainLine(notice);
                                      });
        });
    _showNoticeButton->SetInteractable(true);
    _showNoticeButton->onClick().Clear();
    _showNoticeButton->onClick().Add([this] { ShowNotice(!_showNotice); });
    // Folds the notice whatever state an earlier use left, and gives the button its first sprite
    // and arrow.
    ShowNotice(false);
    _guildNameText->SetText(Localize("UI_GUILD_NAME"));
    _guildNameValueText->SetPlainLine(guildInfo.Name);
    ShowReputation(ReputationOf(guildInfo.ReputationPoint), *_reputationLevelText, *_reputationPointSlider,
                   *_reputationPointText);
    _messageInputField->Placeholder = Localize("UI_TYPE_MESSAGE");
    _messageInputField->OnValueChanged.Clear();
    _messageInputField->OnValueChanged.Add(
        [this](const std::string& text) { _sendButton->SetInteractable(!text.empty()); });
    _sendButton->SetInteractable(false);
    _sendButton->onClick().Clear();
    _sendButton->onClick().Add([this] { ReadInputFieldAndSendMessage(_messageInputField->Text()); });
    _sendButton->ButtonText()->SetText(Localize("UI_SEND"));
    // Lines from an earlier use have to leave before the replay below, or the cached messages
    // would stand in the list twice. Each is taken out of the queue before it goes back, so the
    // queue keeps no line that the pool may hand out again.
    while (!_chattingMessageDisplayers.empty()) {
        IMessageDisplayer* line = _chattingMessageDisplayers.front();
        _chattingMessageDisplayers.pop_front();
        ResourcePool::Instance().PutBackInstance(line->TemplatePath(), line->Line());
    }
    ReloadCachedMessages();
    if (GameClient* client = RunningClient())
        AskGuildChatToPublishNews(*client);
}

void GuildChattingPopup::ShowNotice(bool show) {
    // Background and text change together: 270 around 250 when open and 120 around 100 when
    // folded, so 20 is left over in both states. The widths are kept.
    _noticeBackground->SetSize({_noticeBackground->Size().X, show ? 270.0f : 120.0f});
    _noticeText->SetSize({_noticeText->Size().X, show ? 250.0f : 100.0f});
    // The style changes with the height, since a long notice must wrap when open but stay on one
    // line when folded.
    _noticeText->SetStyle(show ? BodyText().Sized(30).Aligned(TextAlign::Left)
                               : BodyText().Sized(30).Aligned(TextAlign::Left).OnOneLine());
    _showNoticeButton->ButtonImage().SetSprite(
        ResourcePool::Instance().LoadResource<Sprite>(show ? HIDE_NOTICE_SPRITE : SHOW_NOTICE_SPRITE));
    _showNoticeButton->ButtonText()->SetPlainText(show ? "▲" : "▼");
    // Kept for the next tap, which asks for the opposite state.
    _showNotice = show;
}

void GuildChattingPopup::ReloadCachedMessages() {
    // No client, or a client without a channel, leaves the list empty.
    const GameClient* client = RunningClient();
    if (!client)
        return;
    if (const VexelClient::ChattingChannel* channel = client->CI().ChattingChannel())
        for (const ChattingMessage& message : channel->Messages)
            AddNewMessage(message);
}

void GuildChattingPopup::AddNewMessage(const ChattingMessage& message) {
    // Handled before the sender is looked up, since a system message must not depend on finding a
    // member. Its raw text is parsed and localised here, whereas AddNewGuildChattingSystemMessage
    // shows its text as given.
    if (message.IsSystemMessage()) {
        AddSystemMessage(ChattingSystemMessageAssembler::ParseAndMakeLocalizedSystemMessage(message.Message),
                         message.CreatedAt);
        return;
    }
    const GameClient* client = RunningClient();
    const VexelClient::ChattingChannel* channel = client ? client->CI().ChattingChannel() : nullptr;
    // Name, face and grade come from the channel's member list, as the message is matched to its
    // sender by account id alone. A message whose sender is not in that list is logged and left
    // out.
    const ChattingMemberPublicInfo* sender = channel ? channel->FindMember(message.SenderAccountId) : nullptr;
    if (!sender) {
        Log::I().Warn(Format("Sender[{0}] 정보를 찾을 수 없음. ReloadCachedMessage에서 메시지 무시합니다.",
                             message.SenderAccountId));
        return;
    }
    const Shared::UserGameData* data = GameClient::CachedPlayerData();
    // Without player data the id becomes -1, which matches no sender as long as account ids are
    // not negative, so the messages all go to the left side.
    const std::int64_t me = data ? data->Id : -1;
    AddNewChattingMessage(*sender, message.Message, message.CreatedAt, sender->AccountId == me);
}

// The caller has already found the sender and decided whose message it is, so nothing is looked up
// here, unlike in AddNewMessage. The result is true in each case.
bool GuildChattingPopup::AddNewGuildChattingMessage(const ChattingMemberPublicInfo& sender, const std::string& message,
                                                    GlobalTime createdAt, bool isMyself) {
    AddNewChattingMessage(sender, message, createdAt, isMyself);
    return true;
}

bool GuildChattingPopup::AddNewGuildChattingSystemMessage(const std::string& message, GlobalTime createdAt) {
    AddSystemMessage(message, createdAt);
    return true;
}

void GuildChattingPopup::AddNewChattingMessage(const ChattingMemberPublicInfo& sender, const std::string& message,
                                               GlobalTime createdAt, bool isMyself) {
    // The path picks the side, and it has to agree with the side the line was built for:
    // TemplatePath derives the same path from _isRight when the line goes back to the pool.
    const char* path = isMyself ? GuildChattingMessageDisplayer::RIGHT_TEMPLATE_PATH
                                : GuildChattingMessageDisplayer::LEFT_TEMPLATE_PATH;
    auto& line = ResourcePool::Instance().InstantiateFromResource<GuildChattingMessageDisplayer>(path);
    // Member is passed for every sender, so no role appears beside the names in this list.
    line.Initialize(sender.Nickname, message, sender.ProfileCharacter, sender.ProfileCharacterGrade,
                    Shared::GuildMemberRole::Member, createdAt.UtcTime());
    Append(line);
}

void GuildChattingPopup::AddSystemMessage(const std::string& message, GlobalTime createdAt) {
    auto& line = ResourcePool::Instance().InstantiateFromResource<GuildChattingSystemMessageDisplayer>(
        GuildChattingSystemMessageDisplayer::TEMPLATE_PATH);
    line.Initialize(message, createdAt.UtcTime());
    Append(line);
}

void GuildChattingPopup::Append(IMessageDisplayer& line) {
    // A line from the pool may still carry the place and scale of its last use, so both are reset
    // once it has its new parent. Moving it to the end puts the newest message at the bottom, also
    // when the line is a reused one.
    line.Line().SetParent(&_chattingMessageDisplayersBackground->Content(), Keep::Local);
    line.Line().SetLocalPosition({});
    line.Line().SetLocalScale(1);
    line.Line().SetAsLastSibling();
    // The queue keeps the order of the widgets, oldest in front, and TrimMessageDisplayers relies
    // on that. A line missing from it would be neither trimmed nor returned by Initialize.
    _chattingMessageDisplayers.push_back(&line);
    TrimMessageDisplayers();
    // Comes after trimming, so the end is that of the lines that stay. It runs for each new line,
    // so a player who has scrolled up is brought back down.
    _chattingMessageDisplayersBackground->ScrollToEnd();
}

void GuildChattingPopup::TrimMessageDisplayers() {
    // Exactly MaxLines lines may stay; the queue holds one more only between the push in Append
    // and this loop.
    while (_chattingMessageDisplayers.size() > MaxLines) {
        IMessageDisplayer* oldest = _chattingMessageDisplayers.front();
        _chattingMessageDisplayers.pop_front();
        ResourcePool::Instance().PutBackInstance(oldest->TemplatePath(), oldest->Line());
    }
}

void GuildChattingPopup::ReadInputFieldAndSendMessage(const std::string& message) {
    // The send button is disabled for empty text, but a submit from the field does not go through
    // the button, so the test is repeated here.
    if (message.empty())
        return;
    _messageInputField->SetText("");
    const Shared::UserGameData* data = GameClient::CachedPlayerData();
    // Missing player data is treated like a negative guild id, as being in no guild.
    if (!data || data->GuildId < 0) {
        Log::I().Error("길드 없는데 길드채팅 보낼려고함. 무시합니다.");
        return;
    }
    GameClient& client = GameClient::Instance();
    if (client.CI().IsConnectionAvailable()) {
        // Not awaited: the chat client logs its own failures, and the line shows when the server hands it back.
        client.AsyncDispatcher().RunOrReserveAsyncJob(
            [&client, message] { return SendGuildChattingMessage(client, message); });
        return;
    }
    // The message is not queued. This only starts entering the channel, so the player has to send
    // the text again afterwards.
    client.CheckAndEnterGuildChattingChannel();
    Log::I().Info(
        Format("길드 채팅채널에 접속되지 않은 상태에서 메시지를 보내려 했습니다. 메시지 송신 무시하고, 채팅채널 "
               "접속 시도합니다. AccountId[{0}]",
               data->Id));
}

// Takes the text by value so that the coroutine owns it: the send may still be waiting when the
// caller's string is gone. The client is held by reference and must outlive the send.
Task<> SendGuildChattingMessage(GameClient& client, std::string message) {
    co_await client.CI().SendGuildChattingMessageAsync(std::move(message));
}

}  // namespace Vexel
