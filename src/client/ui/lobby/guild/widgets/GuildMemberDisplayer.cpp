/*
 * Builds a member's card once and fills it from a member record on each Initialize. The
 * constructor lays out the widgets with empty captions and no click handler; Initialize supplies
 * texts, pictures and the button's state, and keeps what a later click needs. That click runs
 * OpenManagement, which passes the kept record, role and callback on to the management popup, so
 * Initialize has to come first.
 */
#include "client/ui/lobby/guild/widgets/GuildMemberDisplayer.h"

#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/guild/GuildTexts.h"
#include "client/ui/lobby/guild/popups/GuildMemberManagementPopup.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "shared/game_logic/AccountLogic.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

GuildMemberDisplayer::GuildMemberDisplayer() {
    SetSize({900, 172});
    SetChildLayout({.Kind = LayoutKind::Row, .Spacing = 14, .Padding = 14, .Vertical = Align::Center});
    _background = &AddImage(*this, "_background");
    // As a child of the row the background would otherwise take a place of its own beside the face
    // and push the other columns along.
    _background->SetIgnoresLayout(true);
    _background->StretchOverParent();
    _background->SetShape(PanelShape());
    _background->ReceivesInput = false;
    Widget& face = AddColumn(*this, "_face");
    face.EditChildLayout()->Spacing = 0;
    _characterImage = &Place(AddImage(face, "_characterImage"), {.Size = {96, 96}, .Input = false});
    _characterGradeStarDisplayer = &face.AddChild<CharacterGradeStarDisplayer>("_characterGradeStarDisplayer");
    Widget& name = AddColumn(*this, "_name");
    name.SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 2, .Horizontal = Align::Start});
    Widget& role = AddRow(name, "_role");
    _guildLeaderIcon = &Place(AddImage(role, "_guildLeaderIcon"), {.Size = {44, 44}, .Input = false});
    _guildLeaderIcon->SetSprite(
        ResourcePool::Instance().LoadResource<Sprite>("Lobbys/UIs/Guilds/Sprites/GuildLeaderIcon.png"));
    _roleText = &AddText(role, "_roleText", "", CaptionText().Tinted(Colors::Gold).Aligned(TextAlign::Left),
                         {.Size = {200, 44}, .Input = false});
    _nicknameText = &AddText(name, "_nicknameText", "", BodyText().OnOneLine().Aligned(TextAlign::Left),
                             {.Size = {270, 56}, .Input = false});
    // The four lines, 32 + 40 + 32 + 40 = 144 tall without spacing, fill exactly what the card's
    // height of 172 leaves between paddings of 14. A taller line or any spacing needs a taller
    // card.
    Widget& points = AddColumn(*this, "_points");
    points.SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 0, .Horizontal = Align::End});
    const TextStyle label = CaptionText().Tinted(Colors::TextDim).OnOneLine().Aligned(TextAlign::Right);
    const TextStyle value = BodyText().OnOneLine().Aligned(TextAlign::Right);
    _contributionPointText = &AddText(points, "_contributionPointText", "", label, {.Size = {230, 32}});
    _contributionPointValueText = &AddText(points, "_contributionPointValueText", "", value, {.Size = {230, 40}});
    _weeklyContributionPointText = &AddText(points, "_weeklyContributionPointText", "", label, {.Size = {230, 32}});
    _weeklyContributionPointValueText =
        &AddText(points, "_weeklyContributionPointValueText", "", value, {.Size = {230, 40}});
    // The button's room stays when the button is hidden, so that every card's face, name and points stand where the
    // other cards' do.
    Widget& management = Place(AddChild<Widget>("_managementSlot"), {.Size = {96, 96}});
    _managementButton =
        &Place(SecondaryButton(management, "_managementButton", "⋯"), {.Size = {96, 96}, .Pin = Anchor::Center});
    _managementButton->SetMinSize({});
    _managementButton->ButtonText()->SetStyle(BodyText().OnOneLine());
}

// Replaces everything an earlier call set, so a card can be given another member. The record is
// copied because a click reads it long after this call; root is kept as a pointer and must still
// exist at that click.
void GuildMemberDisplayer::Initialize(LobbySceneUIRoot& root, std::int64_t guildId,
                                      const Shared::PublicGuildMemberInfo& memberInfo, Shared::GuildMemberRole userRole,
                                      GuildPopupReinitializer initializeGuildPopup) {
    _root = &root;
    _guildId = guildId;
    _memberInfo = memberInfo;
    _userRole = userRole;
    _initializeGuildPopup = std::move(initializeGuildPopup);
    ShowFace(*_characterImage, memberInfo.DisguiseKitId);
    _characterGradeStarDisplayer->Initialize(memberInfo.Grade, false);
    _guildLeaderIcon->SetActive(memberInfo.Role == Shared::GuildMemberRole::Leader);
    _roleText->SetText(RoleText(memberInfo.Role));
    _nicknameText->SetPlainLine(Shared::AccountLogic::TrimNickname(memberInfo.Nickname));
    _contributionPointText->SetText(Localize("UI_CONTRIBUTION_POINT"));
    _contributionPointValueText->SetPlainText(std::to_string(memberInfo.ContributionPoint));
    _weeklyContributionPointText->SetText(Localize("UI_WEEKLY_CONTRIBUTION_POINT"));
    _weeklyContributionPointValueText->SetPlainText(std::to_string(memberInfo.WeeklyContributionPoint));
    // Strictly lower: with role numbers 1 against 2 the button shows, with 2 against 2 it does
    // not, so equals cannot manage each other.
    const bool manages = ToNumber(memberInfo.Role) < ToNumber(userRole);
    // Cleared even when no handler follows, since an earlier call may have left one; otherwise a
    // second Initialize would make one click open two panels.
    _managementButton->onClick().Clear();
    _managementButton->SetActive(manages);
    _managementButton->SetInteractable(manages);
    if (manages)
        _managementButton->onClick().Add([this] { OpenManagement(); });
}

// The panel's anchor lies 10 units left of the button at half its height, worked out in the
// button's own space and then transformed, so it fits wherever the card stands at the click.
void GuildMemberDisplayer::OpenManagement() {
    const Rect rect = _managementButton->LocalRect();
    const Vec2 anchor = _managementButton->TransformPoint({rect.X - 10, rect.Y + rect.Height / 2});
    AddGuildMemberManagementPopup(*_root, *_managementButton, anchor, _guildId, _memberInfo, _userRole,
                                  _initializeGuildPopup);
}

}  // namespace Vexel
