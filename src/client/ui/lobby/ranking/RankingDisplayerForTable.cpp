/*
 * Builds one table row and fills it for a ranked member, with extra marks when the row is the
 * player's own. Rows come from a pooled template, so Clear strips what an earlier member left and
 * writes the captions, and Initialize then supplies the figures, the face and the nickname. On the
 * player's own row Initialize may also offer a nickname change, whose callback updates the row in
 * place from the lobby's player data without reading the ranking again.
 */
#include "client/ui/lobby/ranking/RankingDisplayerForTable.h"

#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/display/IconPathExtensions.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/ranking/RankingDisplayerForPodium.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/localization/Localizer.h"

namespace Vexel {

using namespace ScreenKit;

RankingDisplayerForTable::RankingDisplayerForTable() {
    SetSize({900, 156});
    SetChildLayout({.Kind = LayoutKind::Row, .Spacing = 12, .Padding = 12, .Vertical = Align::Center});
    _background = &AddImage(*this, "_background");
    // The background lies behind the whole row and must not count as one of its parts, or it would
    // use up width that the columns need.
    _background->SetIgnoresLayout(true);
    _background->StretchOverParent();
    _background->ReceivesInput = false;
    _rankIcon = &AddChild<RankIcon>("_rankIcon");
    _rankIcon->SetSize({90, 90});
    Widget& face = AddColumn(*this, "_face");
    face.EditChildLayout()->Spacing = 0;
    _characterImage = &Place(AddImage(face, "_characterImage"), {.Size = {84, 84}, .Input = false});
    _characterGradeStarDisplayer = &face.AddChild<CharacterGradeStarDisplayer>("_characterGradeStarDisplayer");
    // The element sits on the face's corner, which leaves the nickname the width of the row's middle, and short of the
    // gap to the nickname, whose first letter the own row lifts to the corner's height.
    _elementIcon = &Place(AddImage(*_characterImage, "_elementIcon"),
                          {.Size = {40, 40}, .Pin = {Anchor::TopRight, {8, 10}}, .Input = false});
    // The row's parts fit its 900 units with four stars under the face, the widest that the face gets.
    Widget& name = AddColumn(*this, "_name");
    // The nickname, "My rank" and the button fill the row's height with a gap between each, so that the marker
    // touches neither.
    name.SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 6, .Horizontal = Align::Start});
    _nicknameText = &AddText(name, "_nicknameText", "", BodyText().OnOneLine().Aligned(TextAlign::Left),
                             {.Size = {270, 42}, .Input = false});
    _myRankText = &AddText(name, "_myRankText", "",
                           CaptionText().Sized(26).Tinted(Colors::Gold).OnOneLine().Aligned(TextAlign::Left),
                           {.Size = {270, 32}, .Input = false});
    // The heights fit exactly: 42 + 32 + 46 for the three parts and two gaps of 6 make 132, which
    // is the row's 156 less a padding of 12 at top and bottom. A taller part here needs a taller
    // row.
    _changeNicknameButton = &Place(SecondaryButton(name, "_changeNicknameButton"), {.Size = {270, 46}});
    _changeNicknameButton->SetMinSize({});
    _changeNicknameButton->ButtonText()->SetStyle(CaptionText().Sized(28).OnOneLine());
    // A caption over each figure.
    const auto figure = [this](const char* column, Label*& caption, const char* captionName, Label*& value,
                               const char* valueName, const TextStyle& style, float width) {
        // The caption and value parameters are references to the member pointers, so the helper
        // fills the fields that Clear and Initialize write to as well as building the widgets.
        Widget& box = AddColumn(*this, column);
        box.EditChildLayout()->Spacing = 0;
        caption = &AddText(box, captionName, "", CaptionText().Tinted(Colors::TextDim).OnOneLine(),
                           {.Size = {width, 36}, .Input = false});
        value = &AddText(box, valueName, "", style.OnOneLine(), {.Size = {width, 56}, .Input = false});
    };
    // The widths are tight: badge 90, name 270 and the figures 120 and 190 make 670, and with 24
    // of padding and four gaps of 12 that is 742 of 900. This leaves 158 for the face and its
    // stars, so widening either figure takes room from them.
    figure("_chapter", _chapterText, "_chapterText", _chapterNumberText, "_chapterNumberText",
           HeadingText().Tinted(Colors::Gold), 120);
    figure("_battlePower", _battlePowerCaptionText, "_battlePowerCaptionText", _battlePowerText, "_battlePowerText",
           HeadingText().Tinted(Colors::Text), 190);
}

// Returns the row to a loading state that belongs to nobody. Everything that marks an own row is
// undone here, since the same row may be used for another member next.
void RankingDisplayerForTable::Clear(std::int64_t rank) {
    _rankIcon->SetRank(rank);
    _chapterText->SetText(Localize("RANKING_TYPE_CHAPTER"));
    _chapterNumberText->SetPlainText("");
    // The figure is the team power that the hero page shows, and is named as it is there.
    _battlePowerCaptionText->SetText(Localize("UI_AVATAR_TEAM_BATTLE_POWER_TITLE"));
    _battlePowerText->SetPlainText("");
    _isMyRankInfo = false;
    _background->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(BACKGROUND_FOR_OTHERS));
    _characterImage->SetAlpha(0);
    _elementIcon->SetAlpha(0);
    _nicknameText->SetPlainText("LOADING...");
    _myRankText->SetActive(false);
    _myRankText->SetPlainText("");
    _changeNicknameButton->SetActive(false);
    // The handler holds this row and the lobby root, and it must not survive into the row's next
    // use.
    _changeNicknameButton->onClick().Clear();
    _changeNicknameButton->ButtonText()->SetText(Localize("UI_OPTION_POPUP_CHANGE_NICKNAME"));
    _characterGradeStarDisplayer->SetActive(false);
}

// Fills the row for one member and can be called again on the same row: the own-row marks are set
// from isMyRankInfo in both directions, not just switched on.
void RankingDisplayerForTable::Initialize(LobbySceneUIRoot& root,
                                          const Shared::PublicRankingMemberInfo& rankingMemberInfo, bool isMyRankInfo) {
    _rankIcon->SetRank(rankingMemberInfo.Rank);
    _chapterNumberText->SetPlainText(std::to_string(rankingMemberInfo.Chapter));
    _battlePowerText->SetPlainText(std::to_string(rankingMemberInfo.BattlePower));
    _nicknameText->SetPlainLine(
        LocalizerExtensions::TrimAndLocalizeNickname(Shared::Localizer::Instance(), rankingMemberInfo.Nickname));
    _isMyRankInfo = isMyRankInfo;
    _background->SetSprite(
        ResourcePool::Instance().LoadResource<Sprite>(isMyRankInfo ? BACKGROUND_FOR_ME : BACKGROUND_FOR_OTHERS));
    _myRankText->SetActive(isMyRankInfo);
    _myRankText->SetText(isMyRankInfo ? Localize("RANKING_MY_RANK") : std::string());
    const auto& data = Shared::StaticDataRepository::Instance();
    _characterImage->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(
        data.Disguises().GetDisguiseKitImagePath(RankingRowKit(rankingMemberInfo)).SD_FaceImagePath));
    _characterImage->SetAlpha(1);
    // The element comes from the hero's static data, not from the kit, so a disguise changes the
    // face and leaves the element as it is.
    _elementIcon->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(
        IconPathExtensions::IconPath(data.Heroes().Get(rankingMemberInfo.HeroType).ElementType)));
    _elementIcon->SetAlpha(1);
    _characterGradeStarDisplayer->SetActive(true);
    _characterGradeStarDisplayer->Initialize(rankingMemberInfo.HeroGrade, false);
    // Only a nickname never changed may be changed from here, once.
    const Shared::UserGameData& player = root.PlayerData();
    // PlayerData describes the local player whatever row this is, so the date says something only
    // together with isMyRankInfo. Without that test every row would offer the button to a player
    // who has not changed their nickname.
    const bool offersChange = isMyRankInfo && player.NicknameChangedAt == DateTime::MinValue();
    _changeNicknameButton->SetActive(offersChange);
    // Cleared before the early return, so a row filled again without the offer keeps no old
    // handler, and one filled again with it does not open the popup twice.
    _changeNicknameButton->onClick().Clear();
    if (!offersChange)
        return;
    _changeNicknameButton->onClick().Add([this, &root] {
        root.AddOptionPopup(
            OptionPopup::InitialState::ChangeNickname, [row = Handle<RankingDisplayerForTable>(this), &root] {
                // The callback runs after the option popup has been used, by which time the row
                // may be gone. The handle then gives null, where a captured this would dangle.
                RankingDisplayerForTable* open = row.Get();
                const Shared::UserGameData& data = root.PlayerData();
                // A date still at its minimum means that no change was made, so the button stays
                // for another try.
                if (!open || data.NicknameChangedAt == DateTime::MinValue())
                    return;
                open->_changeNicknameButton->SetActive(false);
                // The new nickname is read from the player data, because the member info that
                // filled the row still has the old one. It goes through the same trimming as in
                // Initialize, so the row looks as if it had been filled with the new name.
                open->_nicknameText->SetPlainLine(
                    LocalizerExtensions::TrimAndLocalizeNickname(Shared::Localizer::Instance(), data.Nickname));
            });
    });
}

}  // namespace Vexel
