/*
 * Builds the lines of the guild chat and fits them to their text. The constructors lay the widgets
 * out once, with a member line's side fixed there, and Initialize fills in a message afterwards,
 * so a line can be reused for another message on the same side. A member's line measures its text
 * first and then sizes the text, the bubble and the whole line from that measure. Both kinds take
 * UTC and convert it to the device's time themselves.
 */
#include "client/ui/lobby/guild/chat/GuildChattingMessageDisplayer.h"

#include <algorithm>

#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/guild/GuildTexts.h"
#include "shared/game_logic/AccountLogic.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

// A short message gets a short bubble; a long one fills the widest and wraps, and the bubble and the line grow to
// hold every row of it.
constexpr float BubbleMaxWidth = 620;
constexpr float BubbleMinWidth = 120;
// The bubble's limits include this margin, so the text itself may be 120 - 40 = 80 to 620 - 40 =
// 580 wide.
constexpr float BubbleTextMargin = 40;
constexpr float OneRowTextHeight = 64;
constexpr float BubbleTextPadding = 8;
// The height of a line whose text fills one row; taller text adds just its excess over
// OneRowTextHeight.
constexpr float OneRowLineHeight = 170;

}  // namespace

GuildChattingMessageDisplayer::GuildChattingMessageDisplayer(bool isRight) : _isRight(isRight) {
    SetSize({900, OneRowLineHeight});
    SetChildLayout({.Kind = LayoutKind::Row,
                    .Spacing = 12,
                    .Padding = 6,
                    .Horizontal = isRight ? Align::End : Align::Start,
                    .Vertical = Align::Start});
    Widget& face = AddColumn(*this, "_face");
    // No gap, so the grade stars sit directly under the face.
    face.EditChildLayout()->Spacing = 0;
    _characterImage = &Place(AddImage(face, "_characterImage"), {.Size = {100, 100}, .Input = false});
    _characterGradeStarDisplayer = &face.AddChild<CharacterGradeStarDisplayer>("_characterGradeStarDisplayer");
    Widget& body = AddColumn(*this, "_body");
    body.SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 4, .Horizontal = isRight ? Align::End : Align::Start});
    const TextAlign side = isRight ? TextAlign::Right : TextAlign::Left;
    _nicknameAndRoleText =
        &AddText(body, "_nicknameAndRoleText", "", CaptionText().Tinted(Colors::Gold).OnOneLine().Aligned(side),
                 {.Size = {600, 40}, .Input = false});
    _bubble = &Place(AddImage(body, "_bubble"),
                     {.Size = {BubbleMaxWidth, OneRowTextHeight + BubbleTextPadding}, .Input = false});
    _bubble->SetShape(PillShape(isRight ? Colors::SecondaryLow : Colors::PanelLow));
    _messageText = &AddText(
        *_bubble, "_messageText", "", BodyText().Sized(30).Aligned(side),
        {.Size = {BubbleMaxWidth - BubbleTextMargin, OneRowTextHeight}, .Pin = Anchor::Center, .Input = false});
    _timeText = &AddText(*this, "_timeText", "", CaptionText().Sized(22).Tinted(Colors::TextDim),
                         {.Size = {130, 70}, .Input = false});
    // The children were added as face, body, time. For the player's own messages the two outer
    // ones trade places, which gives time, body, face and puts the face at the right edge.
    if (isRight) {
        _timeText->SetAsFirstSibling();
        face.SetAsLastSibling();
    }
}

void GuildChattingMessageDisplayer::Initialize(const std::string& nickname, const std::string& message,
                                               DisguiseKitId disguiseKitId, Grade grade, Shared::GuildMemberRole role,
                                               DateTime time) {
    // Plain members get no role text, so only the other roles stand out. Any value but Member goes
    // through RoleText, which throws on one it does not know.
    const std::string roleText = role == Shared::GuildMemberRole::Member ? std::string() : RoleText(role);
    _nicknameAndRoleText->SetPlainLine(Shared::AccountLogic::TrimNickname(nickname) + " " + roleText);
    _messageText->SetPlainLine(message);
    // Measured after the text is set, since the width depends on it. A preferred width of 50 is
    // raised to 80, 300 stays as it is, and 900 is cut to 580, so that the text wraps.
    const float textWidth = std::clamp(_messageText->PreferredWidth(), BubbleMinWidth - BubbleTextMargin,
                                       BubbleMaxWidth - BubbleTextMargin);
    // Asked for at the clamped width, because that width decides how many rows the text takes.
    const float textHeight = std::max(OneRowTextHeight, _messageText->PreferredHeight(textWidth));
    _messageText->SetSize({textWidth, textHeight});
    _bubble->SetSize({textWidth + BubbleTextMargin, textHeight + BubbleTextPadding});
    // Only the excess over one row is added: text 128 high gives 170 + 128 - 64 = 234, and a
    // single row gives 170. A reused line shrinks back this way after a long message.
    SetHeight(OneRowLineHeight + textHeight - OneRowTextHeight);
    ShowFace(*_characterImage, disguiseKitId);
    _characterGradeStarDisplayer->Initialize(grade, false);
    const DateTime local = ToDeviceLocalTime(time);
    // The date stands above the time because this column is just 130 wide; the system line has
    // room for both in one row.
    _timeText->SetPlainText(ShortDateText(local) + "\n" + ShortTimeText(local));
}

// Has fixed sizes, unlike a member's line: the news stays on one line, so nothing has to be
// measured.
GuildChattingSystemMessageDisplayer::GuildChattingSystemMessageDisplayer() {
    SetSize({900, 96});
    SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 0, .Padding = 4});
    _messageText = &AddText(*this, "_messageText", "", CaptionText().Tinted(Colors::Positive).OnOneLine(),
                            {.Size = {860, 50}, .Input = false});
    _timeText = &AddText(*this, "_timeText", "", CaptionText().Sized(22).Tinted(Colors::TextDim).OnOneLine(),
                         {.Size = {860, 34}, .Input = false});
}

void GuildChattingSystemMessageDisplayer::Initialize(const std::string& message, DateTime time) {
    _messageText->SetPlainLine(message);
    const DateTime local = ToDeviceLocalTime(time);
    _timeText->SetPlainText(ShortDateText(local) + " " + ShortTimeText(local));
}

}  // namespace Vexel
