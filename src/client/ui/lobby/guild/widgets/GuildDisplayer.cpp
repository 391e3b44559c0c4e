/*
 * Fills a guild's card in two steps, so that a card can stand in the list before its guild is
 * known. Clear gives it a rank and an empty look; Initialize then adds the guild's data. The rank
 * and the white background are set only by Clear, so a card used for another guild must pass
 * through it first. Whether the viewer has a guild decides between the ranking score and the join
 * button.
 */
#include "client/ui/lobby/guild/widgets/GuildDisplayer.h"

#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/guild/GuildOpeners.h"
#include "client/ui/lobby/guild/GuildTexts.h"

namespace Vexel {

using namespace ScreenKit;

// The background ignores the row layout, as it would otherwise take a place beside the other parts
// instead of lying behind them.
GuildDisplayer::GuildDisplayer() {
    SetSize({900, 166});
    SetChildLayout({.Kind = LayoutKind::Row, .Spacing = 16, .Padding = 16, .Vertical = Align::Center});
    _background = &AddImage(*this, "_background");
    _background->SetIgnoresLayout(true);
    _background->StretchOverParent();
    _background->ReceivesInput = false;
    _guildRankIcon = &AddChild<GuildRankIcon>("_guildRankIcon");
    Widget& name = AddColumn(*this, "_name");
    name.SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 2, .Horizontal = Align::Start});
    _guildNameText = &AddText(name, "_guildNameText", "", BodyText().OnOneLine().Aligned(TextAlign::Left),
                              {.Size = {330, 56}, .Input = false});
    Widget& facts = AddRow(name, "_facts");
    _reputationLevelText = &AddText(facts, "_reputationLevelText", "", CaptionText().Tinted(Colors::Gold).OnOneLine(),
                                    {.Size = {110, 40}, .Input = false});
    _guildMemberCountText =
        &AddText(facts, "_guildMemberCountText", "", CaptionText().OnOneLine(), {.Size = {140, 40}, .Input = false});
    _reputationPointSlider = &AddReputationSlider(name, "_reputationPointSlider", {330, 22});
    Widget& score = AddColumn(*this, "_score");
    score.EditChildLayout()->Spacing = 0;
    _rankingScoreText = &AddText(score, "_rankingScoreText", "", CaptionText().Tinted(Colors::TextDim).OnOneLine(),
                                 {.Size = {220, 40}, .Input = false});
    _rankingScoreValueText =
        &AddText(score, "_rankingScoreValueText", "", NumberText().OnOneLine(), {.Size = {220, 60}, .Input = false});
    _joinGuildButton = &Place(PrimaryButton(*this, "_joinGuildButton"), {.Size = {220, 100}});
}

// Also drops the click listener and the joinable mark, so an empty card can neither open the guild
// it showed before nor pass for a joinable one.
void GuildDisplayer::Clear(std::int64_t rank) {
    _background->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(BACKGROUND_WHITE));
    _guildRankIcon->Initialize(rank);
    _guildNameText->SetPlainText("");
    _guildMemberCountText->SetPlainText("");
    _reputationLevelText->SetPlainText("");
    _reputationPointSlider->SetActive(false);
    _reputationPointSlider->SetValue(0, false);
    _rankingScoreValueText->SetPlainText("");
    _joinGuildButton->SetActive(false);
    _joinGuildButton->SetInteractable(false);
    _joinGuildButton->onClick().Clear();
    _isJoinable = false;
}

void GuildDisplayer::Initialize(LobbySceneUIRoot& root, const Shared::PublicGuildInfo& guildInfo,
                                std::optional<std::int64_t> userGuildId) {
    // Sets blue only for the viewer's own guild and leaves the background alone otherwise, relying
    // on the white from Clear.
    if (userGuildId && *userGuildId == guildInfo.Id)
        _background->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(BACKGROUND_BLUE));
    const ReputationProgress reputation = ReputationOf(guildInfo.ReputationPoint);
    _guildNameText->SetPlainLine(guildInfo.Name);
    _guildMemberCountText->SetPlainText(Format("{0} / {1}", guildInfo.MemberCount, reputation.MemberCap));
    _reputationLevelText->SetPlainText(Format("Lv.{0}", reputation.Level));
    _reputationPointSlider->SetActive(true);
    _reputationPointSlider->SetValue(reputation.Fill(), false);
    _rankingScoreText->SetText(Localize("UI_RANKING_SCORE"));
    _rankingScoreValueText->SetPlainText(std::to_string(guildInfo.RankingScore));
    // Without this, filling the card twice would open two popups on one click.
    _joinGuildButton->onClick().Clear();
    // A viewer with a guild cannot join another, so the card ends here with the score shown and
    // the button hidden.
    if (userGuildId) {
        _rankingScoreText->SetActive(true);
        _rankingScoreValueText->SetActive(true);
        _joinGuildButton->SetActive(false);
        _joinGuildButton->SetInteractable(false);
        _isJoinable = false;
        return;
    }
    _rankingScoreText->SetActive(false);
    _rankingScoreValueText->SetActive(false);
    _joinGuildButton->SetActive(true);
    if (guildInfo.MemberCount < reputation.MemberCap) {
        _joinGuildButton->SetInteractable(true);
        // The guild data is copied into the listener, but the lobby root is held by reference and
        // must outlive the card's clicks.
        _joinGuildButton->onClick().Add([&root, guildInfo] { AddJoinGuildPopup(root, guildInfo); });
        _joinGuildButton->ButtonText()->SetText(Localize("UI_JOIN"));
        // Stricter than the button: with 29 of 30 members and a leader who last contributed four
        // days ago, the button still works, yet the card does not count as joinable. Exactly three
        // days is already too long.
        _isJoinable = UIServices::Current().UtcNow() - guildInfo.LeaderInfo.ContributedAt < ActiveLeaderWindow;
    } else {
        _joinGuildButton->SetInteractable(false);
        _joinGuildButton->ButtonText()->SetText(Localize("UI_FULL"));
        _isJoinable = false;
    }
}

}  // namespace Vexel
