/*
 * Keeps a short queue of chat lines and copies it into a fixed column of labels. Initialize needs
 * a chat channel, places the window by the stored choice and replays the channel's messages; later
 * messages enter through the two Add methods. Both paths end in AddLine, which trims the queue and
 * marks it dirty, and LateUpdate then rewrites the labels.
 */
#include "client/ui/stage/hud/StageChattingWindow.h"

#include "base/Format.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/GameClient.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Theme.h"
#include "network/chat/CIClient.h"
#include "network/chat/protocol/ChattingSystemMessageAssembler.h"
#include "shared/game_logic/AccountLogic.h"

namespace Vexel {

using namespace Engine::Theme;

namespace {

constexpr Color PlayerColor{1, 1, 1, 1};
constexpr Color SystemColor{1, 0.92156863f, 0.015686275f, 1};

// The account id is part of the key, so accounts sharing a device keep separate choices. Both
// reading and writing the position go through here and need a GameClient instance.
std::string PositionKey() {
    return Format("StageChattingWindowPosition_{0}", GameClient::Instance().CS().CachedAccountId());
}

TextStyle LineStyle(Color color) {
    return CaptionText().Sized(26).Tinted(color).Aligned(TextAlign::Left).OnOneLine();
}

}  // namespace

StageChattingWindow::StageChattingWindow() {
    SetSize({620, 230});
    _verticalLayoutGroup = &AddChild<Widget>("_verticalLayoutGroup");
    _verticalLayoutGroup->StretchOverParent();
    _verticalLayoutGroup->SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 2, .Horizontal = Align::Stretch});
    for (int i = 0; i < LineCount; ++i)
        _messageTexts[i] =
            &_verticalLayoutGroup->AddChild<Label>(Format("_messageText{0}", i), "", LineStyle(PlayerColor));
    ReceivesInput = false;
}

StageChattingWindowPosition StageChattingWindow::Position() {
    const std::string stored = Preferences::Current().GetString(PositionKey());
    const auto parsed = EnumTableOf(StageChattingWindowPosition{}).TryParse(stored);
    // Only a name is accepted: a stored "2" gives Left, not Right, whatever the table makes of
    // digits. This matches SetPosition, which writes names.
    return parsed && !stored.empty() && (stored[0] < '0' || stored[0] > '9')
               ? static_cast<StageChattingWindowPosition>(*parsed)
               : StageChattingWindowPosition::Left;
}

void StageChattingWindow::SetPosition(StageChattingWindowPosition position) {
    Preferences::Current().SetString(PositionKey(), EnumName(position));
}

void StageChattingWindow::Initialize() {
    // A screen shown without the game client, as a preview, has no guild to chat with.
    const GameClient* client = ProcessWide<GameClient>::TryGet();
    const VexelClient::ChattingChannel* channel = client ? client->CI().ChattingChannel() : nullptr;
    if (!channel) {
        SetActive(false);
        return;
    }
    ApplyPosition(Position());
    // ApplyPosition comes first because it empties the queue, which would wipe replayed messages.
    // With Hide it leaves the window inactive, and the replay is skipped.
    if (IsActive())
        ReloadCachedMessages();
}

// Hide returns before the queue is touched, so the lines held so far stay. A value outside the
// enum throws before anything changes.
void StageChattingWindow::ApplyPosition(StageChattingWindowPosition position) {
    const bool left = position == StageChattingWindowPosition::Left;
    switch (position) {
        case StageChattingWindowPosition::Hide: SetActive(false); return;
        case StageChattingWindowPosition::Left:
        case StageChattingWindowPosition::Right: break;
        default:
            throw NotImplementedException(
                Format("스테이지 채팅창 위치 {0}에 대한 처리가 구현되지 않았습니다.", ToNumber(position)));
    }
    SetActive(true);
    const Vec2 corner = left ? Anchor::BottomLeft : Anchor::BottomRight;
    // Pivot and anchors share one corner, so the offset below is a plain margin of 20 units whose
    // horizontal sign flips with the side.
    SetPivot(corner);
    SetAnchors(corner, corner);
    SetAnchoredPosition({left ? 20.0f : -20.0f, 20});
    SetSprite(ResourcePool::Instance().LoadResource<Sprite>(left ? BackgroundLeftPath : BackgroundRightPath));
    _verticalLayoutGroup->EditChildLayout()->Vertical = Align::End;
    // The lines run on past the background's inner edge, towards the middle of the screen.
    _verticalLayoutGroup->EditChildLayout()->Padding = left ? Insets(30, 12, -100, 12) : Insets(-100, 12, 30, 12);
    _messagesAndColors.clear();
    // One blank per label gives LateUpdate an entry for each of them, so old text is overwritten.
    // Real lines then push the blanks out from the top: after two messages the queue holds three
    // blanks, then the older message, then the newer.
    for (int i = 0; i < LineCount; ++i)
        AddLine({"", PlayerColor, true});
}

void StageChattingWindow::ReloadCachedMessages() {
    const VexelClient::ChattingChannel* channel = GameClient::Instance().CI().ChattingChannel();
    if (!channel)
        return;
    for (const Shared::ChattingMessage& message : channel->Messages) {
        // System messages are handled before the member lookup, since their text is assembled from
        // the message alone and needs no sender.
        if (message.IsSystemMessage()) {
            AddNewSystemMessage(
                Shared::ChattingSystemMessageAssembler::ParseAndMakeLocalizedSystemMessage(message.Message));
            continue;
        }
        const Shared::ChattingMemberPublicInfo* sender = channel->FindMember(message.SenderAccountId);
        if (!sender) {
            Log::I().Warn(Format("Sender[{0}] 정보를 찾을 수 없음. ReloadCachedMessage에서 메시지 무시합니다.",
                                 message.SenderAccountId));
            continue;
        }
        AddNewChattingMessage(sender->Nickname, message.Message);
    }
}

void StageChattingWindow::AddNewChattingMessage(const std::string& nickname, const std::string& message) {
    AddLine({Shared::AccountLogic::TrimNickname(nickname) + ": " + message, PlayerColor, true});
}

void StageChattingWindow::AddNewSystemMessage(const std::string& message) {
    // Not plain, unlike a player's line: the assembled text goes through SetText, so markup in it
    // can take effect.
    AddLine({message, SystemColor, false});
}

void StageChattingWindow::AddLine(Line line) {
    _messagesAndColors.push_back(std::move(line));
    // A sixth line drops the oldest, which keeps queue index and label index the same, top to
    // bottom.
    while (_messagesAndColors.size() > static_cast<std::size_t>(LineCount))
        _messagesAndColors.pop_front();
    _isDirty = true;
}

// Several lines added in one frame cost a single rewrite, and a frame without new lines costs
// none.
void StageChattingWindow::LateUpdate() {
    if (!_isDirty)
        return;
    _isDirty = false;
    for (std::size_t i = 0; i < _messagesAndColors.size() && i < _messageTexts.size(); ++i) {
        const Line& line = _messagesAndColors[i];
        Label& label = *_messageTexts[i];
        // A label belongs to a row, not to a message. When lines move up, a row may change from a
        // player's line to a system line, so the colour is set again along with the text.
        label.SetStyle(LineStyle(line.Tint));
        if (line.IsPlain)
            label.SetPlainLine(line.Text);
        else
            label.SetText(line.Text);
    }
}

}  // namespace Vexel
