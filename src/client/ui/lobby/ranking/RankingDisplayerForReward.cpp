/*
 * Builds the reward panel once and then moves it from a neutral loading state into a normal group
 * look or a champions league look. Clear is the reset: it returns the pooled reward cards, stops
 * the animations and drops the old click handlers. Initialize and InitializeChampionsLeagueRewards
 * only add handlers and start endless pulses, so Clear has to run before either of them. Both go
 * through ShowRewards for the card strip and ShowChampionsLeagueLook for the purple look. Update
 * closes the description bubble on a later press.
 */
#include "client/ui/lobby/ranking/RankingDisplayerForReward.h"

#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/ranking/RankingOpeners.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UISystem.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/social/RankingStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

// The reward buttons' face in white and greys, so that the colour they are given, the ranking's orange or the
// league's purples, is the colour they show; the theme's blue face would turn them dark.
Shape TintedButtonFace() {
    // Starts from the shared secondary shape, so everything but these four colours stays as it is
    // on the other secondary buttons.
    Shape face = SecondaryButtonShape();
    face.Top = Color::White;
    face.Bottom = Color{0.8f, 0.8f, 0.8f};
    face.Lip = Color{0.45f, 0.45f, 0.45f};
    face.Border = Color{0.36f, 0.36f, 0.36f};
    return face;
}

}  // namespace

RankingDisplayerForReward::RankingDisplayerForReward() {
    SetSize({920, 440});
    SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 8, .Padding = 14});
    Image& back = AddImage(*this, "_background");
    // Without this the background would take a slot in the panel's column and push the rows down.
    // It covers the panel instead and takes no input.
    back.SetIgnoresLayout(true);
    back.StretchOverParent();
    back.SetShape(InsetShape());
    back.ReceivesInput = false;
    // The league's purple comes in over the plain well, behind everything else of the panel.
    _championsLeagueRewardBackground = &AddImage(*this, "_championsLeagueRewardBackground");
    _championsLeagueRewardBackground->SetIgnoresLayout(true);
    _championsLeagueRewardBackground->StretchOverParent();
    Shape league = InsetShape();
    league.Top = RankingColors::ChampionsLeague * Color::Gray;
    // The league colour is multiplied channel by channel, so the bottom edge keeps 0.3 of its
    // strength: a channel of 0.5 becomes 0.15.
    league.Bottom = RankingColors::ChampionsLeague * Color{0.3f, 0.3f, 0.3f};
    _championsLeagueRewardBackground->SetShape(league);
    _championsLeagueRewardBackground->ReceivesInput = false;
    Widget& head = AddRow(*this, "_head");
    _rankButton = &Place(SecondaryButton(head, "_rankButton"), {.Size = {110, 110}});
    _rankButton->SetMinSize({});
    _rankIcon = &_rankButton->AddChild<RankIcon>("_rankIcon");
    _rankIcon->PinTo(Anchor::Center);
    Widget& chapter = AddColumn(head, "_chapter");
    chapter.EditChildLayout()->Spacing = 0;
    _chapterText = &AddText(chapter, "_chapterText", "", CaptionText().Tinted(Colors::TextDim).OnOneLine(),
                            {.Size = {150, 40}, .Input = false});
    _chapterNumberText = &AddText(chapter, "_chapterNumberText", "", HeadingText().Tinted(Colors::Gold).OnOneLine(),
                                  {.Size = {150, 56}, .Input = false});
    // The team power that the hero page shows, named as it is there.
    Widget& battlePower = AddColumn(head, "_battlePower");
    battlePower.EditChildLayout()->Spacing = 0;
    _battlePowerCaptionText =
        &AddText(battlePower, "_battlePowerCaptionText", "", CaptionText().Tinted(Colors::TextDim).OnOneLine(),
                 {.Size = {160, 40}, .Input = false});
    _battlePowerText = &AddText(battlePower, "_battlePowerText", "", HeadingText().Tinted(Colors::Text).OnOneLine(),
                                {.Size = {160, 56}, .Input = false});
    _groupBackground = &Place(AddImage(head, "_groupBackground"), {.Size = {380, 90}});
    // White for the same reason as the button faces: the colour that Clear sets and
    // ShowChampionsLeagueLook tints should show unchanged.
    _groupBackground->SetShape(PillShape(Color::White));
    _groupText = &AddText(*_groupBackground, "_groupText", "", BodyText().OnOneLine(),
                          {.Size = {360, 80}, .Pin = Anchor::Center, .Input = false});
    Widget& rewards = AddRow(*this, "_rewards");
    _rewardsText = &AddText(rewards, "_rewardsText", "", CaptionText().Tinted(Colors::Gold), {.Size = {150, 150}});
    _rewardsScrollView = &AddList(rewards, "_rewardsScrollView", Axis::X);
    _rewardsScrollView->SetSize({690, 190});
    _rewardsScrollView->Content().SetChildLayout({.Kind = LayoutKind::Row, .Spacing = 10, .Padding = 8});
    Widget& buttons = AddRow(*this, "_buttons");
    _descriptionButton = &Place(SecondaryButton(buttons, "_descriptionButton", "?"), {.Size = {84, 84}});
    _descriptionButton->SetMinSize({});
    _descriptionButton->ButtonText()->SetStyle(HeadingText().OnOneLine());
    _seasonRewardsButton = &Place(SecondaryButton(buttons, "_seasonRewardsButton"), {.Size = {260, 90}});
    _dailyRewardsButton = &Place(SecondaryButton(buttons, "_dailyRewardsButton"), {.Size = {260, 90}});
    for (VexelButton* button : {_seasonRewardsButton, _dailyRewardsButton}) {
        button->SetShape(TintedButtonFace());
        button->ButtonText()->SetStyle(CaptionText().OnOneLine());
    }
    _seasonRewardsIcon = &AddImage(*_seasonRewardsButton, "_seasonRewardsIcon",
                                   {.Size = {56, 56}, .Pin = {Anchor::Left, {12, 6}}, .Input = false});
    _seasonRewardsIcon->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(SEASON_REWARDS_ICON_PATH));
    // Above the buttons, over the reward strip while it is open.
    _descriptionBubble = &Place(AddImage(*this, "_descriptionBubble"),
                                {.Size = {640, 130}, .Pin = {Anchor::Bottom, {-60, 110}}, .Input = false});
    // The bubble floats over the panel, so opening and closing it does not move the rows of the
    // column.
    _descriptionBubble->SetIgnoresLayout(true);
    // The field is declared as a plain Widget, which has to be cast back to set a shape. The cast
    // holds because the widget was made by AddImage just above; it has to change if the bubble is
    // ever built from another type.
    static_cast<Image*>(_descriptionBubble)->SetShape(PanelShape());
    _descriptionText = &AddText(*_descriptionBubble, "_descriptionText", "", CaptionText().Sized(26), {.Input = false});
    _descriptionText->StretchOverParent({20, 10, 20, 10});
}

// Puts the panel into its loading state and makes it ready to be filled again. With showMyRankInfo
// false the rank button and the two figure columns are hidden, and nothing in the two fill methods
// shows them again, so this choice lasts until the next Clear.
void RankingDisplayerForReward::Clear(std::int64_t rank, bool showMyRankInfo) {
    _rankButton->SetActive(showMyRankInfo);
    // Switching the parent column hides the caption and the number together.
    _chapterText->ParentWidget()->SetActive(showMyRankInfo);
    _battlePowerText->ParentWidget()->SetActive(showMyRankInfo);
    if (showMyRankInfo) {
        _rankIcon->SetRank(rank);
        _chapterText->SetText(Localize("RANKING_TYPE_CHAPTER"));
        _chapterNumberText->SetPlainText("");
        _battlePowerCaptionText->SetText(Localize("UI_AVATAR_TEAM_BATTLE_POWER_TITLE"));
        _battlePowerText->SetPlainText("");
    }
    _rankButton->SetInteractable(false, false);
    _rankButton->onClick().Clear();
    _descriptionText->SetText(Localize("RANKING_DESCRIPTION"));
    _descriptionBubble->SetActive(false);
    // Dropping the old handler before adding the new one keeps a single handler however often
    // Clear runs.
    _descriptionButton->onClick().Clear();
    _descriptionButton->onClick().Add([this] {
        _descriptionBubble->SetActive(true);
        _pressesWhenBubbleShown = UISystem::Current().PressCount();
    });
    // The cards belong to the pool and are only borrowed here. They have to go back before the
    // list is emptied, since the list holds the pointers needed to return them.
    for (RewardItemCard* card : _rewards)
        ResourcePool::Instance().PutBackInstance(RewardItemCard::TEMPLATE_PATH, *card);
    _rewards.clear();
    // A fade started by ShowChampionsLeagueLook may still be running and would go on raising the
    // alpha after the reset, so it is stopped before the colour is set.
    Tweens::Kill(*_championsLeagueRewardBackground);
    _championsLeagueRewardBackground->SetColor(RankingColors::Transparent);
    _groupBackground->SetColor(RankingColors::Normal);
    _groupText->SetPlainText("");
    _rewardsText->SetPlainText("");
    _seasonRewardsButton->SetInteractable(false, false);
    _seasonRewardsButton->SetColor(RankingColors::Normal);
    _seasonRewardsButton->onClick().Clear();
    _seasonRewardsButton->ButtonText()->SetText(Localize("UI_SEASON_REWARD"));
    _seasonRewardsButton->SetActive(true);
    ShowSeasonRewardsIcon(true);
    _dailyRewardsButton->SetInteractable(false, false);
    _dailyRewardsButton->SetColor(RankingColors::Normal);
    _dailyRewardsButton->onClick().Clear();
    _dailyRewardsButton->ButtonText()->SetText(Localize("UI_DAILY_REWARD"));
    _dailyRewardsButton->SetActive(false);
    // The pulses loop without end, so they have to be stopped here. A pulse may be cut off in
    // mid-swell, or at the 1.2 at which the rank button rests, which is why the scale is put back
    // to 1 afterwards.
    for (VexelButton* button : {_rankButton, _seasonRewardsButton, _dailyRewardsButton}) {
        Tweens::Kill(*button);
        button->SetLocalScale(1);
    }
}

void RankingDisplayerForReward::Initialize(LobbySceneUIRoot& root, std::function<void()> scrollToMyRankInfo,
                                           std::int64_t rankingSeasonId, std::int64_t rankingGroupId,
                                           const Shared::PublicRankingMemberInfo& myRankInfo, DateTime seasonEndAt,
                                           bool isChampionsLeague) {
    // Fills the panel for a player who has a rank of their own. The captions over the figures and
    // the visibility of the rank button come from the preceding Clear.
    _rankIcon->SetRank(myRankInfo.Rank);
    _chapterNumberText->SetPlainText(std::to_string(myRankInfo.Chapter));
    _battlePowerText->SetPlainText(std::to_string(myRankInfo.BattlePower));
    _rankButton->SetInteractable(true);
    _rankButton->onClick().Add(std::move(scrollToMyRankInfo));
    // The rank is copied out because the click handlers below outlive this call, while myRankInfo
    // is only a reference. The lobby root is captured by reference and so has to outlive the
    // buttons.
    const std::int64_t rank = myRankInfo.Rank;
    _seasonRewardsButton->SetInteractable(true);
    _seasonRewardsButton->onClick().Add([&root, rankingSeasonId, rankingGroupId, rank, seasonEndAt, isChampionsLeague] {
        // The last value of the choice separates the two buttons: false asks for the season
        // rewards, true for the daily ones.
        AddRankingRewardsPopup(root, {rankingSeasonId, rankingGroupId, rank, seasonEndAt, isChampionsLeague, false});
    });
    // Outside the league the daily button also stays hidden, as Clear left it;
    // ShowChampionsLeagueLook is what makes it visible.
    _dailyRewardsButton->SetInteractable(isChampionsLeague);
    _dailyRewardsButton->onClick().Add([&root, rankingSeasonId, rankingGroupId, rank, seasonEndAt, isChampionsLeague] {
        AddRankingRewardsPopup(root, {rankingSeasonId, rankingGroupId, rank, seasonEndAt, isChampionsLeague, true});
    });
    ShowRewards(rankingSeasonId, isChampionsLeague, rank);
    // ShowChampionsLeagueLook writes the group text itself, so only the other branch has to name
    // the group.
    if (isChampionsLeague) {
        ShowChampionsLeagueLook();
        _rewardsText->SetText(Localize("UI_MY_CHAMPIONS_LEAGUE_REWARD"));
    } else {
        _groupText->SetText(Localize("RANKING_GROUP", rankingGroupId));
        _rewardsText->SetText(Localize("RANKING_MY_REWARDS"));
    }
    // The rank button swells further than the others and rests enlarged: its 110 units grow to 165
    // at the peak of 1.5 and settle at 132 for 1.2. The two reward buttons return to their own
    // size.
    Pulse(*_rankButton, 1.5f, 1.2f);
    Pulse(*_seasonRewardsButton, 1.1f, 1.0f);
    Pulse(*_dailyRewardsButton, 1.1f, 1.0f);
}

void RankingDisplayerForReward::InitializeChampionsLeagueRewards(LobbySceneUIRoot& root, std::int64_t rankingSeasonId,
                                                                 DateTime seasonEndAt) {
    // Fills the panel for the league without a rank of the player's. Both buttons are enabled
    // here, and the -1 values pass on that there is no group and no own rank to point out. The
    // rank button is left as Clear set it.
    for (auto [button, daily] : {std::pair{_seasonRewardsButton, false}, {_dailyRewardsButton, true}}) {
        button->SetInteractable(true);
        button->onClick().Add([&root, rankingSeasonId, seasonEndAt, daily = daily] {
            AddRankingRewardsPopup(root, {rankingSeasonId, -1, -1, seasonEndAt, true, daily});
        });
    }
    // Ranks count from 0, so this shows the reward of the first place.
    ShowRewards(rankingSeasonId, true, 0);
    ShowChampionsLeagueLook();
    _rewardsText->SetText(
        Localize(_rankButton->IsActive() ? "UI_MY_CHAMPIONS_LEAGUE_REWARD" : "UI_CHAMPIONS_LEAGUE_FIRST_REWARD"));
    Pulse(*_seasonRewardsButton, 1.1f, 1.0f);
    Pulse(*_dailyRewardsButton, 1.1f, 1.0f);
}

void RankingDisplayerForReward::ShowRewards(std::int64_t rankingSeasonId, bool isChampionsLeague, std::int64_t rank) {
    // Cards of an earlier fill go back to the pool first, so a second call without a Clear between
    // replaces the strip and does not add to it.
    for (RewardItemCard* card : _rewards)
        ResourcePool::Instance().PutBackInstance(RewardItemCard::TEMPLATE_PATH, *card);
    _rewards.clear();
    const auto& reward = Shared::StaticDataRepository::Instance().Rankings().GetSeasonRewardForRank(
        rankingSeasonId, isChampionsLeague, rank);
    RewardItemCard::InitializeRewardItemCardsFromItemWrapperStaticData(*reward.Rewards, _rewards);
    for (RewardItemCard* card : _rewards) {
        // A pooled card can still carry the placement of its last use, so parent, position, scale
        // and size are all set anew.
        card->SetParent(&_rewardsScrollView->Content(), Keep::Local);
        card->SetLocalPosition({});
        card->SetLocalScale(1);
        card->SetSize({150, 150});
    }
    Widget& content = _rewardsScrollView->Content();
    // The layout is rebuilt before its preferred width is read, so that the width counts the new
    // cards. The content is at least as wide as the view: four cards need 4 * 150 + 3 * 10 + 2 * 8
    // = 646 units and get the view's 690, while five need 806 and make the strip scroll.
    content.RebuildLayout();
    content.SetWidth(std::max(_rewardsScrollView->Size().X, content.PreferredSize().X));
}

// Moves the panel from the neutral colours set by Clear to the league's over one shared duration,
// swaps the season icon for a wider caption and reveals the daily button.
void RankingDisplayerForReward::ShowChampionsLeagueLook() {
    constexpr float Duration = RankingColors::ChampionsLeagueChangeDuration;
    _groupText->SetText(Localize("UI_CHAMPIONS_LEAGUE"));
    // The purple is already in the background's shape, so raising the alpha is enough to bring it
    // in.
    Tweens::Fade(*_championsLeagueRewardBackground, 1, Duration);
    Tweens::Tint(*_groupBackground, RankingColors::ChampionsLeague, Duration);
    Tweens::Tint(*_seasonRewardsButton, RankingColors::ChampionsLeague, Duration);
    Tweens::Tint(*_dailyRewardsButton, RankingColors::ChampionsLeagueLight, Duration);
    ShowSeasonRewardsIcon(false);
    _dailyRewardsButton->SetActive(true);
}

// The caption keeps clear of the icon while it is shown, and takes the whole face when it is not.
void RankingDisplayerForReward::ShowSeasonRewardsIcon(bool show) {
    _seasonRewardsIcon->SetActive(show);
    // The first inset drops from 66 to 12 when the icon goes, which gives the caption 54 more
    // units of width.
    _seasonRewardsButton->ButtonText()->StretchOverParent(Insets(show ? 66 : 12, 0, 12, 12));
}

// Any touch closes the open description, wherever it lands.
void RankingDisplayerForReward::Update() {
    Widget::Update();
    const UISystem& ui = UISystem::Current();
    // Comparing the counts keeps the opening press from closing the bubble: if the count was 7
    // when it opened, the bubble stays while the count is 7 and closes on the press that makes it
    // 8.
    if (_descriptionBubble->IsActive() && ui.WasPointerPressed() && ui.PressCount() > _pressesWhenBubbleShown)
        _descriptionBubble->SetActive(false);
}

// A swell of the button that draws the eye, every few seconds.
void RankingDisplayerForReward::Pulse(VexelButton& button, float high, float low) {
    // Two quick beats followed by a rest; the steps add up to about 3.2 seconds a round. The
    // button rests at low and not at its starting scale, and the loop count of -1 repeats the
    // sequence until Clear kills it.
    Tweens::Sequence(button)
        .AppendInterval(0.66f)
        .Append(Tweens::Scale(button, high, 0.099f))
        .AppendInterval(0.033f)
        .Append(Tweens::Scale(button, low, 0.133f))
        .AppendInterval(0.099f)
        .Append(Tweens::Scale(button, high, 0.066f))
        .AppendInterval(0.033f)
        .Append(Tweens::Scale(button, low, 0.133f))
        .AppendInterval(1.95f)
        .SetLoops(-1);
}

}  // namespace Vexel
