/*
 * Builds one podium place as a column of widgets and switches it between three states: loading,
 * vacant and held by a member. The labels are created empty, and Clear writes the two captions
 * that Initialize leaves alone, so a place has to go through Clear before Initialize fills it.
 * Empty is Clear with a few texts replaced. RankingRowKit, which picks the kit for the face, is
 * shared with the rows of the ranking table.
 */
#include "client/ui/lobby/ranking/RankingDisplayerForPodium.h"

#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/ui/framework/ScreenKit.h"
#include "shared/game_logic/DisguiseExtension.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/static_data/localization/Localizer.h"

namespace Vexel {

using namespace ScreenKit;

Shared::DisguiseKitId RankingRowKit(const Shared::PublicRankingMemberInfo& rankingMemberInfo) {
    // The kit can be missing in two ways, as an absent optional or as a present Invalid, and both
    // fall through to the hero's default. The presence test has to stay on the left, since it
    // guards the dereference.
    if (rankingMemberInfo.DisguiseKitId && *rankingMemberInfo.DisguiseKitId != Shared::DisguiseKitId::Invalid)
        return *rankingMemberInfo.DisguiseKitId;
    return Shared::DisguiseExtension::GetDefaultKitId(rankingMemberInfo.HeroType);
}

RankingDisplayerForPodium::RankingDisplayerForPodium() {
    SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 4, .Padding = 8, .Horizontal = Align::Center});
    _rankIcon = &AddChild<RankIcon>("_rankIcon");
    _characterImage = &Place(AddImage(*this, "_characterImage"), {.Size = {150, 150}, .Input = false});
    _characterGradeStarDisplayer = &AddChild<CharacterGradeStarDisplayer>("_characterGradeStarDisplayer");
    _nicknameText = &AddText(*this, "_nicknameText", "", BodyText().OnOneLine(), {.Size = {270, 54}, .Input = false});
    Widget& chapter = AddRow(*this, "_chapter");
    chapter.EditChildLayout()->Spacing = 6;
    _chapterText = &AddText(chapter, "_chapterText", "", CaptionText().Tinted(Colors::TextDim).OnOneLine(),
                            {.Size = {140, 40}, .Input = false});
    _chapterNumberText = &AddText(chapter, "_chapterNumberText", "", CaptionText().Tinted(Colors::Gold).OnOneLine(),
                                  {.Size = {70, 40}, .Input = false});
    // The team power that the hero page shows, named as it is there.
    Widget& battlePower = AddRow(*this, "_battlePower");
    battlePower.EditChildLayout()->Spacing = 6;
    _battlePowerCaptionText =
        &AddText(battlePower, "_battlePowerCaptionText", "", CaptionText().Tinted(Colors::TextDim).OnOneLine(),
                 {.Size = {140, 40}, .Input = false});
    _battlePowerText =
        &AddText(battlePower, "_battlePowerText", "", CaptionText().OnOneLine(), {.Size = {120, 40}, .Input = false});
}

void RankingDisplayerForPodium::Clear(std::int64_t rank) {
    _rankIcon->SetRank(rank);
    _chapterText->SetText(Localize("RANKING_TYPE_CHAPTER"));
    _chapterNumberText->SetPlainText("");
    _battlePowerCaptionText->SetText(Localize("UI_AVATAR_TEAM_BATTLE_POWER_TITLE"));
    _battlePowerText->SetPlainText("");
    // Hides the face through its alpha, so a portrait from an earlier member does not show while
    // the new one loads. Initialize sets the alpha back to 1 after it has changed the sprite.
    _characterImage->SetAlpha(0);
    _nicknameText->SetPlainText("LOADING...");
    _characterGradeStarDisplayer->SetActive(false);
}

void RankingDisplayerForPodium::Empty(std::int64_t rank) {
    // Clear has to run first: it sets both captions and hides the face and the stars, but it also
    // blanks the figures and writes the loading text, which would wipe out the dashes and the
    // vacant text if it came later.
    Clear(rank);
    _chapterNumberText->SetPlainText("-");
    _battlePowerText->SetPlainText("-");
    _nicknameText->SetText(Localize("UI_RANKING_PODIUM_VACANT"));
}

void RankingDisplayerForPodium::Initialize(const Shared::PublicRankingMemberInfo& rankingMemberInfo) {
    _rankIcon->SetRank(rankingMemberInfo.Rank);
    _chapterNumberText->SetPlainText(std::to_string(rankingMemberInfo.Chapter));
    _battlePowerText->SetPlainText(std::to_string(rankingMemberInfo.BattlePower));
    _nicknameText->SetPlainLine(
        LocalizerExtensions::TrimAndLocalizeNickname(Shared::Localizer::Instance(), rankingMemberInfo.Nickname));
    const auto& disguises = Shared::StaticDataRepository::Instance().Disguises();
    // The podium takes the LD face of the kit, while a table row takes the SD face of the same
    // kit.
    _characterImage->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(
        disguises.GetDisguiseKitImagePath(RankingRowKit(rankingMemberInfo)).LD_FaceImagePath));
    _characterImage->SetAlpha(1);
    _characterGradeStarDisplayer->SetActive(true);
    _characterGradeStarDisplayer->Initialize(rankingMemberInfo.HeroGrade, false);
}

}  // namespace Vexel
