/*
 * Shows the result of a run and leads on to the lobby or another try. The constructor builds the
 * widgets once, Initialize fills and hides them from the setup and the cached player data, and
 * OnSaved takes the rewards and plays the reveal. The reveal is one sequence made of a smaller
 * sequence per line. The line builders run at once, while their callbacks run when playback
 * reaches them, so rewards, previous level and bonus must be in place before Play. The two buttons
 * come in last.
 */
#include "client/ui/stage/StageResultPopup.h"

#include "client/ui/stage/ChapterReentry.h"

#include <cmath>

#include "base/Format.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/scenes/SceneInitialData.h"
#include "client/services/AnalyticsClient.h"
#include "client/services/GameClient.h"
#include "client/ui/common/RewardItemCard.h"
#include "client/ui/framework/BaseSceneUIRoot.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/stage/StageHUD.h"
#include "engine/tween/Tweens.h"
#include "shared/game_logic/StaminaLogic.h"
#include "shared/protocols/ChapterOperations.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/AccountLevelStaticDataRepository.h"
#include "shared/static_data/events/DiceBoardGameStaticDataRepository.h"
#include "shared/static_data/modes/DefenceStaticDataRepository.h"
#include "shared/static_data/shops/SubscriptionRewardsStaticDataRepository.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"
#include "shared/static_data/stages/StageStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

constexpr float FadeTime = 0.2f;
// White with no alpha, the starting tint for plain text that fades in.
constexpr Color Transparent{1, 1, 1, 0};
constexpr Color Clear{0, 0, 0, 0};
// The golden tint, also at alpha 0, for the new-record caption, the bonus caption and the clear
// reward.
constexpr Color RecordTransparent{1, 0.7333333f, 0.09803922f, 0};

// Null where no client runs, as in previews.
const Shared::UserGameData* CachedUserGameData() {
    GameClient* client = ProcessWide<GameClient>::TryGet();
    return client ? client->CS().UserGameData() : nullptr;
}

// Groups the digits, so 1234567 reads 1,234,567.
std::string Grouped(std::int64_t value) {
    return ToText(value, "N0");
}

// A caption on the left of a rounded line and its value on the right.
Image& AddLine(Widget& parent, const std::string& name) {
    // A fixed height and a row layout let the caption, which fills, push the value to the right
    // edge.
    Image& line = parent.AddChild<Image>(name, PillShape(Colors::Inset.WithAlpha(0.9f)));
    line.SetHeight(84);
    line.ChildLayout = {.Kind = LayoutKind::Row, .Spacing = 16, .Padding = Insets(28, 0), .Vertical = Align::Center};
    return line;
}

Label& AddCaption(Widget& line, const std::string& name) {
    Label& caption = line.AddChild<Label>(name, "", BodyText().Aligned(TextAlign::Left).OnOneLine());
    // Filling the free width is what keeps the value at the right however short the caption is.
    caption.WidthMode = Sizing::Fill;
    return caption;
}

Label& AddValue(Widget& line, const std::string& name) {
    return line.AddChild<Label>(name, "", NumberText().Aligned(TextAlign::Right).OnOneLine());
}

// Shows the widgets in the given colour with alpha 0, so that the fades that follow bring them in.
void Reveal(const Tween& line, std::vector<std::pair<Graphic*, Color>> widgets) {
    // The change waits for playback, so a line stays hidden until its turn. The list is moved into
    // the callback because the caller's list is gone by then.
    line.AppendCallback([widgets = std::move(widgets)] {
        for (const auto& [widget, color] : widgets) {
            widget->SetActive(true);
            widget->SetColor(color.WithAlpha(0));
        }
    });
}

Tween FadeIn(Graphic& widget, float duration = FadeTime) {
    return Tweens::Fade(widget, 1, duration);
}

// Fades all of them in together after what precedes.
void AppendFadesTogether(const Tween& line, std::initializer_list<Graphic*> widgets, float duration = FadeTime) {
    bool first = true;
    for (Graphic* widget : widgets) {
        // The first fade is appended to start after what precedes, and the others join it. Joining
        // the first as well would start it alongside the previous step. An empty list adds
        // nothing.
        if (first)
            line.Append(FadeIn(*widget, duration));
        else
            line.Join(FadeIn(*widget, duration));
        first = false;
    }
}

Tween CountUp(Label& label, std::int64_t from, std::int64_t to, float duration) {
    // The setter keeps a reference to the label, so the label must outlive the tween; the callers
    // here pass labels that belong to the popup.
    return Tweens::Counter(label, from, to, duration, [&label](std::int64_t value) { label.SetText(Grouped(value)); });
}

Tween MoveSlider(HudBar& slider, float to, float duration) {
    return Tweens::Value(slider, slider.Value(), to, duration, [&slider](float value) { slider.SetValue(value); });
}

}  // namespace

std::string ObjectiveAmountText(float achievedAmount, float targetAmount, bool isAchieved) {
    // The colour follows isAchieved alone and the two amounts are not compared here: 12 of 20 with
    // false gives a red 12 followed by / 20.
    return Format("<color={0}>{1:0}</color> / {2:0}", isAchieved ? "green" : "red", achievedAmount, targetAmount);
}

std::string ResultTimeText(float seconds) {
    // Fractions are cut off and negative times count as 0. Thus 125.9 becomes 125 and reads 2:05.
    // Minutes are not folded into hours, so 3725 reads 62:05.
    const std::int64_t whole = static_cast<std::int64_t>(std::max(0.0f, seconds));
    return Format("{0:D1}:{1:D2}", whole / 60, whole % 60);
}

StageResultPopup::StageResultPopup() {
    BuildLayout();
}

void StageResultPopup::BuildLayout() {
    // A tap anywhere while the result comes in shows all of it at once.
    Button& skip = AddChild<Button>("_skipRevealArea");
    skip.SetColor(Color::Clear);
    skip.StretchOverParent();
    // Kept out of the popup's layout so that it can cover the whole popup instead of taking a
    // place beside the panel.
    skip.IgnoresLayout = true;
    skip.SetOnClick([this] { SkipReveal(); });
    Image& panel = PopupPanel(*this, "_panel", 980);
    panel.ChildLayout.Spacing = 14;
    Widget& titles = panel.AddChild<Widget>("_titles");
    titles.SetHeight(200);
    // Both titles stretch over the same area, and TitleLine turns on just the one that fits the
    // result.
    _successTitle = &titles.AddChild<RigView>("_successTitle", SUCCESS_TITLE_PATH);
    _successTitle->StretchOverParent();
    _successTitle->AddChild<Label>("_successTitleText", Localize("UI_CLEAR"), TitleText().Sized(84).OnOneLine())
        .StretchOverParent();
    _failTitle = &titles.AddChild<Label>("_failTitle", "", TitleText().Sized(84).Tinted(Colors::Negative).OnOneLine());
    _failTitle->StretchOverParent();

    _chapterNameLabel = &panel.AddChild<Image>("_chapterNameLabel", PillShape(Colors::PanelLow));
    _chapterNameLabel->SetHeight(76);
    _chapterNameText = &_chapterNameLabel->AddChild<Label>("_chapterNameText", "", HeadingText().OnOneLine());
    _chapterNameText->StretchOverParent();

    // The time line's two captions take turns in the same place.
    Image& time = AddLine(panel, "_survivalTime");
    time.SetColor(Color::White);
    _newRecordLabelText = &AddCaption(time, "_newRecordLabelText");
    _survivalLabelText = &AddCaption(time, "_survivalLabelText");
    _survivalTimeText = &AddValue(time, "_survivalTimeText");

    _killIconLabel = &AddLine(panel, "_killIconLabel");
    _killIconImage = &_killIconLabel->AddChild<Label>("_killIconImage", "💀", HeadingText().OnOneLine());
    // An empty filler takes the place of a caption here and pushes the count to the right, away
    // from the icon.
    _killIconLabel->AddChild<Widget>("_killSpacer").WidthMode = Sizing::Fill;
    _killCountText = &AddValue(*_killIconLabel, "_killCountText");

    _bestRecordLabel = &AddLine(panel, "_bestRecordLabel");
    _bestRecordLabelText = &AddCaption(*_bestRecordLabel, "_bestRecordLabelText");
    _bestRecordTimeText = &AddValue(*_bestRecordLabel, "_bestRecordTimeText");

    _specialDefenceAssignmentLabel = &AddLine(panel, "_specialDefenceAssignmentLabel");
    _specialDefenceAssignmentDescriptionText =
        &AddCaption(*_specialDefenceAssignmentLabel, "_specialDefenceAssignmentDescriptionText");
    _specialDefenceAssignmentAmountText =
        &AddValue(*_specialDefenceAssignmentLabel, "_specialDefenceAssignmentAmountText");

    _challengeObjectiveLabel = &AddLine(panel, "_challengeObjectiveLabel");
    _challengeObjectiveDescriptionText = &AddCaption(*_challengeObjectiveLabel, "_challengeObjectiveDescriptionText");
    _challengeObjectiveAmountText = &AddValue(*_challengeObjectiveLabel, "_challengeObjectiveAmountText");

    _conquerorLabel = &AddLine(panel, "_conquerorLabel");
    _conquerorLabelText = &AddCaption(*_conquerorLabel, "_conquerorLabelText");
    _conquerorPointText = &AddValue(*_conquerorLabel, "_conquerorPointText");

    _expLabel = &AddLine(panel, "_expLabel");
    _levelText = &_expLabel->AddChild<Label>("_levelText", "", HeadingText().Tinted(Colors::Primary).OnOneLine());
    _levelText->SetWidth(150);
    _expSlider = &_expLabel->AddChild<HudBar>("_expSlider", Colors::Secondary, 30);
    _expSlider->WidthMode = Sizing::Fill;
    _currentExpText = &_expLabel->AddChild<Label>("_currentExpText", "", CaptionText().OnOneLine());
    _slashText = &_expLabel->AddChild<Label>("_slashText", "/", CaptionText().OnOneLine());
    _maxExpText = &_expLabel->AddChild<Label>("_maxExpText", "", CaptionText().OnOneLine());

    _rewardBackground = &panel.AddChild<Image>("_rewardBackground", InsetShape());
    _rewardBackground->ChildLayout = {
        .Kind = LayoutKind::Column, .Spacing = 12, .Padding = Insets(24, 20), .Horizontal = Align::Stretch};
    _rewardTitleText = &_rewardBackground->AddChild<Label>("_rewardTitleText", "", HeadingText().OnOneLine());
    // Builds a gold row and stores its zero-sized marker through the reference, so one helper
    // serves both fields. RewardLine later finds the row again through the marker's parent.
    const auto goldRow = [this](const std::string& name, Widget*& marker) -> Image& {
        Image& row = AddLine(*_rewardBackground, name);
        row.SetShape(PillShape(Colors::PanelLow));
        marker = &row.AddChild<Widget>(name + "BuffPosition");
        marker->SetSize({0, 0});
        return row;
    };
    _goldLabel = &goldRow("_goldLabel", _failGoldBuffPosition);
    _goldIconImage = &_goldLabel->AddChild<Label>("_goldIconImage", "💰", HeadingText().OnOneLine());
    // goldRow has already added the marker, so the icon has to be moved to the front to stand at
    // the left of the row.
    _goldIconImage->SetSiblingIndex(0);
    _goldLabelText = &AddCaption(*_goldLabel, "_goldLabelText");
    _goldResultText = &AddValue(*_goldLabel, "_goldResultText");
    _clearLabel = &goldRow("_clearLabel", _successGoldBuffPosition);
    _clearLabelText = &AddCaption(*_clearLabel, "_clearLabelText");
    _clearResultText = &AddValue(*_clearLabel, "_clearResultText");
    // The markers were added before the captions and values, so they are moved to the end now that
    // the rows are full. The gold row has four children by then, which gives its marker index 3.
    for (Widget* marker : {_failGoldBuffPosition, _successGoldBuffPosition})
        marker->SetSiblingIndex(static_cast<int>(marker->ParentWidget()->Children().size()) - 1);

    _goldBuffBackground = &_rewardBackground->AddChild<Image>("_goldBuffBackground", PillShape(Colors::PrimaryLip));
    // RewardLine places the badge by hand, and the column layout would otherwise give it a row of
    // its own.
    _goldBuffBackground->IgnoresLayout = true;
    _goldBuffBackground->SetSize({260, 60});
    _goldBuffBackground->ChildLayout = {
        .Kind = LayoutKind::Row, .Spacing = 8, .Horizontal = Align::Center, .Vertical = Align::Center};
    _goldBuffLabelText = &_goldBuffBackground->AddChild<Label>("_goldBuffLabelText", "", CaptionText().OnOneLine());
    _goldBuffPercentText =
        &_goldBuffBackground->AddChild<Label>("_goldBuffPercentText", "", NumberText().Sized(30).OnOneLine());

    _rewardItemBackground = &_rewardBackground->AddChild<Image>("_rewardItemBackground", InsetShape());
    _rewardItemBackground->SetHeight(RewardItemCard::GlowReferenceWidth + 30);
    _rewardItemDisplayScroll = &_rewardItemBackground->AddChild<ScrollView>("_rewardItemDisplayScroll", Axis::X);
    // The inset keeps the cards 12 units clear of the background on each side.
    _rewardItemDisplayScroll->StretchOverParent(Insets(12));
    _rewardItemDisplayScroll->Content().ChildLayout.Spacing = 12;

    Widget& buttons = AddRow(panel, "_buttons");
    buttons.ChildLayout.Horizontal = Align::Center;
    _oneMoreButton = &SecondaryButton(buttons, "_oneMoreButton");
    _oneMoreButton->SetWidth(400);
    _oneMoreButton->ChildLayout = {
        .Kind = LayoutKind::Row, .Spacing = 10, .Horizontal = Align::Center, .Vertical = Align::Center};
    // The button's own label is kept as a field because AppendButtons must fade it apart from the
    // button's background.
    _oneMoreButtonText = _oneMoreButton->ButtonText();
    _oneMoreButtonText->SetName("_oneMoreButtonText");
    _oneMoreButtonStaminaBackground =
        &_oneMoreButton->AddChild<Image>("_oneMoreButtonStaminaBackground", PillShape(Colors::Inset));
    _oneMoreButtonStaminaBackground->SetSize({130, 60});
    _oneMoreButtonStaminaBackground->ChildLayout = {
        .Kind = LayoutKind::Row, .Spacing = 4, .Horizontal = Align::Center, .Vertical = Align::Center};
    _oneMoreButtonStaminaIcon =
        &_oneMoreButtonStaminaBackground->AddChild<Label>("_oneMoreButtonStaminaIcon", "⚡", CaptionText().OnOneLine());
    _oneMoreButtonStaminaAmount = &_oneMoreButtonStaminaBackground->AddChild<Label>("_oneMoreButtonStaminaAmount", "",
                                                                                    NumberText().Sized(30).OnOneLine());
    _confirmButton = &PrimaryButton(buttons, "_confirmButton");
    _confirmButton->SetWidth(400);
}

void StageResultPopup::Initialize(const StageResultSetup& setup, CloseRequester closeRequester) {
    // Sets up a popup that may have been shown before: the completed flag goes back to false so
    // that the next OnSaved is accepted, and the copied setup later serves OnSaved and OnOneMore.
    InitializeBase(std::move(closeRequester));
    _setup = setup;
    _isServerRequestCompleted = false;
    _stageRunningtime = setup.StageRunningtime;
    _killCount = setup.KillCount;
    _chapterName = setup.ChapterName;
    // These texts may be set before SetInitialState because ResetWidgets only hides the objective
    // and assignment labels and leaves their text alone.
    if (setup.ChallengeObjective) {
        _challengeObjectiveDescriptionText->SetText(setup.ChallengeObjective->first);
        _challengeObjectiveAmountText->SetText(setup.ChallengeObjective->second);
    }
    if (setup.SpecialDefenceAssignment) {
        _specialDefenceAssignmentDescriptionText->SetText(setup.SpecialDefenceAssignment->first);
        _specialDefenceAssignmentAmountText->SetText(setup.SpecialDefenceAssignment->second);
    }
    // Must come before the reward title is extended below: ResetWidgets, called from it, writes
    // the plain title again, so repeated use does not pile up suffixes.
    SetInitialState(setup.Chapter, setup.Defence);
    _showSpecialDefenceAssignment = setup.SpecialDefenceAssignment.has_value();
    _showChallengeObjective = setup.ChallengeObjective.has_value();
    _showConquerorPointAndExpBar = setup.Type == StageType::Chapter || setup.Type == StageType::Defence;

    const Shared::UserGameData* data = CachedUserGameData();
    // Offered only for a chapter cleared before this run; the tutorial's stage never offers it.
    _isOneMoreButtonEnable = false;
    // Both the chapter and the player's data are needed, so a defence run or a preview keeps the
    // button off.
    if (setup.Chapter && data) {
        const Shared::StageStaticData* stage = setup.Chapter->StageStaticData;
        // With chapter 7 as the highest cleared when the popup opens, chapter 7 gets the button
        // and chapter 8 does not. A chapter without stage data is judged by its number alone.
        if (!stage || stage->StageNumber != -2)
            _isOneMoreButtonEnable = data->ClearedHighestChapter >= setup.Chapter->ChapterNumber;
        // A multiplier of 1 changes nothing, so it adds no note to the title.
        if (data->MainChapterRewardMultiplier > 1)
            _rewardTitleText->SetText(_rewardTitleText->Text() +
                                      Localize("UI_TIME_ACCELERATOR_ACTIVE", data->MainChapterRewardMultiplier));
    }
}

void StageResultPopup::SetInitialState(const Shared::ChapterStaticData* chapter,
                                       const Shared::DefenceStaticData* defence) {
    const Shared::UserGameData* data = CachedUserGameData();
    if (data) {
        // Copied when the popup opens, so the bar starts from these values even if the cached data
        // changes before the reveal plays.
        _previousAccountLevel = data->AccountLevel;
        _previousAccountExp = data->AccountExp;
        // The stored best time is used only for the chapter right after the highest cleared one.
        // With 4 cleared, chapter 5 is compared with it, while chapters 4 and 6 get NoBestRecord.
        // Defence follows the same rule with its own number and time.
        if (chapter && chapter->ChapterNumber == data->ClearedHighestChapter + 1) {
            _showPreviousBestRecored = true;
            _previousBestRecordStagePlayTime = data->HighestStageTimeInSeconds;
        } else if (defence && defence->DefenceNumber == data->ClearedHighestDefenceNumber + 1) {
            _showPreviousBestRecored = true;
            _previousBestRecordStagePlayTime = data->HighestDefenceTime;
        } else {
            _showPreviousBestRecored = false;
            _previousBestRecordStagePlayTime = NoBestRecord;
        }
        // Starts from 0 because the loop adds up the bonus of each active subscription: 20 and 30
        // give 50. Without a chapter it stays 0, so defence shows no bonus.
        _mainChapterGoldBuffPercent = 0;
        if (chapter) {
            const DateTime now = GameClient::Instance().CS().UtcNow();
            const auto& rewards = Shared::StaticDataRepository::Instance().SubscriptionRewards();
            for (const auto& [id, status] : data->Subscriptions)
                if (status.IsActivated(now))
                    _mainChapterGoldBuffPercent += rewards.GetSubscriptionRewardsData(id).MultiplyMainChapterGoldReward;
        }
    } else {
        Log::I().Warn("로그인 안 된 상태에서 결과창을 요청했습니다. 더미 데이터를 사용합니다.");
        _previousBestRecordStagePlayTime = 0;
        _previousAccountLevel = 2;
        _previousAccountExp = 50;
        _mainChapterGoldBuffPercent = 0;
    }
    // Follows the sum above because it writes the bonus percentage into the badge.
    ResetWidgets();
    _confirmButton->SetActive(false);
    // Handlers are cleared first, so using the popup again does not leave two of them on one tap.
    _confirmButton->onClick().Clear();
    _confirmButton->onClick().Add([this] { OnConfirm(); });
    _confirmButton->ButtonText()->SetText(Localize("UI_OK"));
    // Passes no chapter when there is no player data, because SetOneMoreButton dereferences that
    // data without testing it.
    SetOneMoreButton(data ? chapter : nullptr);
}

// Replaces the values that SetInitialState chose, so call it after Initialize, which would
// overwrite them, and before OnSaved, which builds the reveal from them.
void StageResultPopup::SetPreviousAccountForPreview(int level, std::int64_t exp, float goldBuffPercent) {
    _previousAccountLevel = level;
    _previousAccountExp = exp;
    _mainChapterGoldBuffPercent = goldBuffPercent;
    _goldBuffPercentText->SetText("+" + ToText(static_cast<std::int64_t>(goldBuffPercent), "N0") + "%");
}

void StageResultPopup::ResetWidgets() {
    // Hides the parts so that the reveal can bring each one in through Reveal or a callback. A
    // part added to the layout but not listed here would be on screen from the start. The buttons
    // are handled apart, in SetInitialState and SetOneMoreButton.
    for (Widget* widget : std::initializer_list<Widget*>{_successTitle,
                                                         _failTitle,
                                                         _chapterNameLabel,
                                                         _chapterNameText,
                                                         _newRecordLabelText,
                                                         _survivalLabelText,
                                                         _survivalTimeText,
                                                         _killIconLabel,
                                                         _killIconImage,
                                                         _killCountText,
                                                         _conquerorLabel,
                                                         _conquerorLabelText,
                                                         _conquerorPointText,
                                                         _bestRecordLabel,
                                                         _bestRecordLabelText,
                                                         _bestRecordTimeText,
                                                         _challengeObjectiveLabel,
                                                         _challengeObjectiveDescriptionText,
                                                         _challengeObjectiveAmountText,
                                                         _specialDefenceAssignmentLabel,
                                                         _specialDefenceAssignmentDescriptionText,
                                                         _specialDefenceAssignmentAmountText,
                                                         _expLabel,
                                                         _levelText,
                                                         _expSlider,
                                                         _currentExpText,
                                                         _slashText,
                                                         _maxExpText,
                                                         _rewardBackground,
                                                         _rewardItemBackground,
                                                         _rewardTitleText,
                                                         _goldIconImage,
                                                         _goldLabel,
                                                         _goldLabelText,
                                                         _goldResultText,
                                                         _clearLabel,
                                                         _clearLabelText,
                                                         _clearResultText,
                                                         _goldBuffBackground,
                                                         _goldBuffLabelText,
                                                         _goldBuffPercentText})
        widget->SetActive(false);
    // The rows of the lines stay in place while their parts are hidden, so a line shows as its parts come in.
    FindDescendant("_survivalTime")->SetActive(false);
    _failTitle->SetText(Localize("UI_STAGE_RESULT_POPUP_FAILED"));
    _newRecordLabelText->SetText(Localize("UI_STAGE_RESULT_POPUP_NEW_RECORD"));
    _survivalLabelText->SetText(Localize("UI_STAGE_RESULT_POPUP_TIME_SURVIVAL"));
    _conquerorLabelText->SetText(Localize("UI_STAGE_RESULT_POPUP_CONQUEROR_POINT"));
    _bestRecordLabelText->SetText(Localize("UI_STAGE_RESULT_POPUP_BEST_RECORD"));
    _rewardTitleText->SetText(Localize("UI_STAGE_RESULT_POPUP_REWARD"));
    _goldLabelText->SetText(Localize("UI_GOLD"));
    _clearLabelText->SetText(Localize("UI_CLEAR"));
    _goldBuffLabelText->SetText(Localize("UI_STAGERESULT_BUFF"));
    // The fraction is cut off as in AppendGoldCounters, so the badge and the amounts rest on the
    // same whole percentage.
    _goldBuffPercentText->SetText("+" + ToText(static_cast<std::int64_t>(_mainChapterGoldBuffPercent), "N0") + "%");
}

// Sets the button's price, colour and handler but leaves it hidden. Whether it comes in at all is
// decided by _isOneMoreButtonEnable and carried out in AppendButtons.
void StageResultPopup::SetOneMoreButton(const Shared::ChapterStaticData* chapter) {
    _oneMoreButton->SetActive(false);
    _oneMoreButton->onClick().Clear();
    if (!chapter)
        return;
    const Shared::UserGameData& data = *CachedUserGameData();
    const DateTime now = GameClient::Instance().CS().UtcNow();
    const int current =
        Shared::StaminaLogic::CalculateCurrentStamina(data.Stamina, data.StaminaLastUsedAt, data.Subscriptions, now);
    // An active unlimited-stamina event brings the price to 0, which the label then shows with the
    // free text instead of a number.
    const int required = data.UnlimitedStaminaEventStatusData.IsActivated(now) ? 0 : chapter->RequiredStamina;
    const bool isEnough = current >= required;
    _oneMoreButton->SetInteractable(isEnough);
    // A player who is short of stamina gets no handler as well as a disabled button: with 4 left
    // and 5 required, the 5 shows in red.
    if (isEnough)
        _oneMoreButton->onClick().Add([this] { OnOneMore(); });
    _oneMoreButtonStaminaAmount->SetStyle(
        NumberText().Sized(30).Tinted(isEnough ? Color::White : Color{1, 0, 0, 1}).OnOneLine());
    _oneMoreButtonText->SetText(Localize("UI_CHAPTER_PLAY_ONEMORE"));
    _oneMoreButtonStaminaAmount->SetText(required < 1 ? Localize("UI_SHOP_DAILYSHOP_FREE") : std::to_string(required));
}

// Rewards

void StageResultPopup::DisplayRewards(const StageResultRewards& rewards) {
    // Cards from an earlier result are taken off the scroll view and hidden before they go back to
    // the pool, so the next user gets them without this popup as their parent.
    for (RewardItemCard* card : _rewardItems) {
        card->SetParent(nullptr, Keep::Local);
        card->SetActive(false);
        ResourcePool::Instance().PutBackInstance(RewardItemCard::TEMPLATE_PATH, *card);
    }
    _rewardItems.clear();
    // The flashes were created as children of the cards' backgrounds and are not pooled, so they
    // are destroyed here instead of staying on a card that goes back to use.
    for (Image* fade : _fadeImages)
        fade->Destroy();
    _fadeImages.clear();

    // Takes a card from the pool and records it at once. The order of the calls below is therefore
    // the order in which the cards are revealed, and the list is what returns them to the pool
    // next time.
    const auto add = [this]() -> RewardItemCard& {
        auto& card = ResourcePool::Instance().InstantiateFromResource<RewardItemCard>(RewardItemCard::TEMPLATE_PATH);
        _rewardItems.push_back(&card);
        return card;
    };
    // Present only when the answer carries a first-clear reward. The hero inside it is optional
    // too, and empty boxes get no card.
    if (const auto& first = rewards.FirstClearReward) {
        if (first->FirstClearRewardHeroData)
            add().InitializeForCharacter(first->FirstClearRewardHeroData->HeroType,
                                         first->FirstClearRewardHeroData->Grade, 1);
        for (const Shared::EquipmentData& equipment : first->FirstClearRewardEquipments)
            add().InitializeForEquipment(equipment.EquipmentId, equipment.Grade, 1);
        if (first->NormalSupplyBoxIncrement > 0)
            add().InitializeForPackageBoxKey(PackageBoxKey::NormalSupplyBox, first->NormalSupplyBoxIncrement);
        if (first->RareSupplyBoxIncrement > 0)
            add().InitializeForPackageBoxKey(PackageBoxKey::RareSupplyBox, first->RareSupplyBoxIncrement);
    }
    // Amounts past two thousand million stay whole.
    _incrementAccountExp = rewards.IncrementAccountExp;
    _dropGold = rewards.IncrementGold;
    _clearGold = rewards.RewardGold;

    // Zero and negative amounts are left out, so the list below can name each kind without testing
    // it.
    const auto addAmount = [&add](RewardItemType type, std::int64_t amount) {
        if (amount > 0)
            add().Initialize(type, amount);
    };
    // Gems from the run and from the first clear stay apart: 30 and 50 make two cards, not one of
    // 80.
    addAmount(RewardItemType::Gem, rewards.GainedGem);
    addAmount(RewardItemType::Gem, rewards.FirstClearRewardGem);
    addAmount(RewardItemType::SpecialDNA, rewards.FirstClearRewardSpecialDNA);
    addAmount(RewardItemType::MainCharacterTicket, rewards.MainHeroTicketResults);
    addAmount(RewardItemType::SubCharacterTicket, rewards.SubHeroTicketResults);
    addAmount(RewardItemType::TemporarySpaceCoin, rewards.TemporarySpaceCoins);
    for (const Shared::EquipmentData& equipment : rewards.RandomEquipmentResults)
        add().InitializeForEquipment(equipment.EquipmentId, equipment.Grade, 1);
    for (const auto& [slot, amount] : rewards.RandomEquipmentTicketResults)
        if (amount >= 1)
            add().InitializeForEquipmentTicket(slot, amount);
    addAmount(RewardItemType::EventRouletteTicket, rewards.EventRouletteTicketResults);
    addAmount(RewardItemType::StarCandy, rewards.FirstClearRewardStarCandy);
    addAmount(RewardItemType::EnergyCore, rewards.FirstClearRewardEnergyCore);
    const Shared::StaticDataRepository& data = Shared::StaticDataRepository::Instance();
    // A game that the static data does not know is skipped, even when the answer carries dice for
    // it.
    for (const auto& [game, amount] : rewards.GainedBoardGameDices)
        if (data.DiceBoardGames().FindDiceBoardGame(game) && amount > 0)
            add().Initialize(Shared::GameConstants::GetBoardGameDiceRewardItemType(game), amount);

    // Position and scale are set again because a pooled card may still hold those of its last use.
    // The cards stay hidden until AppendCards turns them on one by one.
    for (RewardItemCard* card : _rewardItems) {
        card->SetParent(&_rewardItemDisplayScroll->Content(), Keep::Local);
        card->SetLocalPosition({0, 0});
        card->SetLocalScale(1);
        card->SetActive(false);
    }
}

Image& StageResultPopup::CreateFadeImage(Image& target) {
    // Drawn white over the card's own picture, so that the card flashes.
    Image& fade = target.AddChild<Image>("FadeImageObj", Shape{.Top = Color::White, .Radius = 24});
    // Sharing the card's sprite gives the flash the same outline as the picture under it.
    fade.SetSprite(target.GetSprite());
    fade.IgnoresLayout = true;
    // The flash lies over the card, so it must not catch input meant for what is below.
    fade.ReceivesInput = false;
    fade.StretchOverParent();
    fade.SetLocalScale(1);
    return fade;
}

// The server's answer

void StageResultPopup::OnSaved(const StageResultRewards& rewards) {
    // A repeated answer is ignored; it would otherwise rebuild the cards and start the reveal
    // again from the title.
    if (_isServerRequestCompleted)
        return;
    // Has to precede the animation, because the lines read the amounts and walk the card list
    // while they are being built.
    DisplayRewards(rewards);
    if (_setup.PlayResult == StagePlayResult::Cleared)
        PlaySuccessAnimation();
    else
        PlayFailAnimation();
    // From here on the two button handlers go through; before this they only show the processing
    // message.
    _isServerRequestCompleted = true;
}

void StageResultPopup::PlaySuccessAnimation() {
    Play(true);
}

void StageResultPopup::PlayFailAnimation() {
    Play(false);
}

void StageResultPopup::Play(bool cleared) {
    // An earlier sequence is dropped first, so that two of them do not drive the same widgets.
    _timeline.Kill();
    _timeline = Tweens::Sequence(*this);
    _timeline.Append(TitleLine(cleared));
    _timeline.Append(ChapterNameLine());
    // A cleared run shows its kills only. A failed one also shows how long it lasted and, where a
    // previous best applies, that best after the kills.
    if (cleared) {
        _timeline.Append(KillLine());
    } else {
        _timeline.Append(TimeLine());
        _timeline.Append(KillLine());
        if (_showPreviousBestRecored)
            _timeline.Append(BestRecordLine());
    }
    if (_showSpecialDefenceAssignment)
        _timeline.Append(SpecialDefenceAssignmentLine());
    if (_showChallengeObjective)
        _timeline.Append(ChallengeObjectiveLine());
    if (_showConquerorPointAndExpBar)
        _timeline.Append(ConquerorLine(cleared));
    _timeline.Append(RewardLine(cleared));
    // Runs on unscaled time, so the stage's time scale, which the speed button or a pause changes,
    // does not slow down or stop the reveal.
    _timeline.SetUnscaled().SetAutoKill(false).Play();
}

void StageResultPopup::SkipReveal() {
    // Tested first so that a tap outside the reveal does not complete the timeline.
    if (IsRevealing())
        _timeline.Complete(true);
}

Tween StageResultPopup::TitleLine(bool cleared) {
    Tween line = Tweens::Sequence(*this);
    if (cleared) {
        // Plays the opening clip once and queues the looping one behind it, so the title keeps
        // moving while the other lines come in.
        line.AppendCallback([this] {
            _successTitle->SetActive(true);
            _successTitle->Play("Begin", false);
            _successTitle->GetRig().AddAnimation(0, "Repeat", true, 0);
        });
        const RigClip* begin = _successTitle->GetRig().FindAnimation("Begin");
        // Waits until FadeTime before the opening clip ends, so a clip of 1.2 s holds the next
        // line back for 1.0 s. A missing clip or one shorter than FadeTime would give a negative
        // wait, which becomes 0.
        line.AppendInterval(std::max(0.0f, (begin ? begin->Duration : 0) - FadeTime));
    } else {
        Reveal(line, {{_failTitle, Colors::Negative}});
        line.Append(Tweens::Fade(*_failTitle, 1, 0.3f));
    }
    return line;
}

Tween StageResultPopup::ChapterNameLine() {
    Tween line = Tweens::Sequence(*this);
    // The label starts from its own panel colour and the text from white, since a fade changes
    // alpha alone and the tint has to be right beforehand.
    Reveal(line, {{_chapterNameLabel, Colors::PanelLow}, {_chapterNameText, Transparent}});
    line.AppendCallback([this] { _chapterNameText->SetText(_chapterName); });
    line.Append(FadeIn(*_chapterNameLabel));
    line.Append(FadeIn(*_chapterNameText));
    return line;
}

Tween StageResultPopup::KillLine() {
    Tween line = Tweens::Sequence(*this);
    Reveal(line, {{_killIconLabel, Colors::Inset}, {_killIconImage, Transparent}, {_killCountText, Transparent}});
    // Puts a 0 in place before the fades, so text from an earlier use is not seen while the label
    // comes in.
    line.AppendCallback([this] { _killCountText->SetText("0"); });
    AppendFadesTogether(line, {_killIconLabel, _killIconImage});
    line.Append(CountUp(*_killCountText, 0, _killCount, FadeTime));
    // Joined to the count, so the number is already climbing while it appears.
    line.Join(FadeIn(*_killCountText));
    return line;
}

// A run that outlasted the best time so far shows it as a new record.
Tween StageResultPopup::TimeLine() {
    Tween line = Tweens::Sequence(*this);
    // Strictly greater, so a run that only equals the best time keeps the plain caption.
    const bool isNewRecord = _stageRunningtime > static_cast<float>(_previousBestRecordStagePlayTime);
    Label& caption = isNewRecord ? *_newRecordLabelText : *_survivalLabelText;
    // Turns on the row that holds the captions; the parts set by Reveal would stay unseen inside
    // an inactive parent.
    line.AppendCallback([this] { FindDescendant("_survivalTime")->SetActive(true); });
    // Only the chosen caption is turned on. Both fill the row's free width, so showing the two
    // together would split it between them.
    Reveal(line, {{&caption, isNewRecord ? RecordTransparent : Transparent}, {_survivalTimeText, Transparent}});
    line.AppendCallback([this] { _survivalTimeText->SetText(ResultTimeText(_stageRunningtime)); });
    line.Append(FadeIn(caption));
    line.Append(FadeIn(*_survivalTimeText));
    return line;
}

Tween StageResultPopup::BestRecordLine() {
    Tween line = Tweens::Sequence(*this);
    Reveal(
        line,
        {{_bestRecordLabel, Colors::Inset}, {_bestRecordLabelText, Transparent}, {_bestRecordTimeText, Transparent}});
    line.AppendCallback([this] {
        // Shows the longer of the two times: a best of 120 s with a run of 150 s reads 2:30, and
        // with a run of 90 s it reads 2:00.
        const bool beaten = _stageRunningtime > static_cast<float>(_previousBestRecordStagePlayTime);
        _bestRecordTimeText->SetText(
            ResultTimeText(beaten ? _stageRunningtime : static_cast<float>(_previousBestRecordStagePlayTime)));
    });
    AppendFadesTogether(line, {_bestRecordLabel, _bestRecordLabelText, _bestRecordTimeText});
    return line;
}

Tween StageResultPopup::SpecialDefenceAssignmentLine() {
    Tween line = Tweens::Sequence(*this);
    // The texts were already written in Initialize, so this line only has to bring its widgets in.
    Reveal(line, {{_specialDefenceAssignmentLabel, Colors::Inset},
                  {_specialDefenceAssignmentDescriptionText, Transparent},
                  {_specialDefenceAssignmentAmountText, Transparent}});
    AppendFadesTogether(line, {_specialDefenceAssignmentLabel, _specialDefenceAssignmentDescriptionText,
                               _specialDefenceAssignmentAmountText});
    return line;
}

Tween StageResultPopup::ChallengeObjectiveLine() {
    Tween line = Tweens::Sequence(*this);
    // Built like the assignment line: the description and amount come from the setup, and Play
    // adds the line only when the setup carried an objective.
    Reveal(line, {{_challengeObjectiveLabel, Colors::Inset},
                  {_challengeObjectiveDescriptionText, Transparent},
                  {_challengeObjectiveAmountText, Transparent}});
    AppendFadesTogether(line,
                        {_challengeObjectiveLabel, _challengeObjectiveDescriptionText, _challengeObjectiveAmountText});
    return line;
}

// The conqueror points, then the account's level and its bar, which fills through every level the run brought a
// cleared run, and through the first only for a failed one.
Tween StageResultPopup::ConquerorLine(bool cleared) {
    Tween line = Tweens::Sequence(*this);
    Reveal(line,
           {{_conquerorLabel, Colors::Inset}, {_conquerorLabelText, Transparent}, {_conquerorPointText, Transparent}});
    line.AppendCallback([this] { _conquerorPointText->SetText("0"); });
    AppendFadesTogether(line, {_conquerorLabel, _conquerorLabelText, _conquerorPointText});
    // The points shown are the account experience gained, the same amount that the bar below then
    // adds.
    line.Join(CountUp(*_conquerorPointText, 0, _incrementAccountExp, FadeTime));

    Reveal(line, {{_expLabel, Colors::Inset}, {_levelText, Colors::Primary}});
    line.AppendCallback([this] { _levelText->SetText(Format("Lv {0}", _previousAccountLevel)); });
    AppendFadesTogether(line, {_expLabel, _levelText});

    const auto& levels = Shared::StaticDataRepository::Instance().AccountLevels();
    std::int64_t required = levels.GetExpForLevelUp(_previousAccountLevel);
    // The total is measured from the start of the previous level, so it can be compared directly
    // with what that level needs.
    std::int64_t exp = _previousAccountExp + _incrementAccountExp;
    line.AppendCallback([this, required] {
        for (Widget* widget : {static_cast<Widget*>(_expSlider), static_cast<Widget*>(_currentExpText),
                               static_cast<Widget*>(_slashText), static_cast<Widget*>(_maxExpText)})
            widget->SetActive(true);
        _expSlider->SetValue(required > 0 ? static_cast<float>(_previousAccountExp / required) : 1);
        _currentExpText->SetText(Format("{0}", _previousAccountExp));
        _maxExpText->SetText(Grouped(required));
    });
    // Divides as doubles, since whole numbers would give 0 for a part-filled bar: 80 of 100 gives
    // 0.8. A level with no requirement counts as full, which also avoids dividing by 0.
    const auto ratio = [](std::int64_t exp, std::int64_t required) {
        return required > 0 ? static_cast<float>(static_cast<double>(exp) / static_cast<double>(required)) : 1.0f;
    };
    // No level is gained: 50 held plus 30 gained against 100 required takes the bar to 0.8, and
    // the line ends here.
    if (exp < required) {
        line.Append(MoveSlider(*_expSlider, ratio(exp, required), 0.4f));
        line.Join(CountUp(*_currentExpText, 0, exp, 0.4f));
        return line;
    }
    // Adds the steps for one new level. It captures the sequence by reference because it is called
    // only inside this method, while the callback within copies its numbers because it runs later,
    // during playback.
    const auto levelUp = [this, &line, &ratio](int level, std::int64_t carried, std::int64_t nextRequired,
                                               float duration) {
        line.AppendCallback([this, level, nextRequired] {
            // The new level starts large and half clear, then shrinks and fades in beside the
            // refilling bar. The bar and its count are set to 0 in the same step, so nothing of
            // the old level is left.
            _levelText->SetLocalScale(2.5f);
            _levelText->SetColor({1, 1, 1, 0.5f});
            _levelText->SetText(Format("Lv {0}", level));
            _expSlider->SetValue(0);
            _currentExpText->SetText("0");
            _maxExpText->SetText(Grouped(nextRequired));
        });
        line.Append(Tweens::Scale(*_levelText, 1, FadeTime));
        line.Join(FadeIn(*_levelText));
        line.Join(MoveSlider(*_expSlider, ratio(carried, nextRequired), duration));
        line.Join(CountUp(*_currentExpText, 0, carried, duration));
    };
    int level = _previousAccountLevel + 1;
    if (!cleared) {
        line.Append(MoveSlider(*_expSlider, 1, 0.4f));
        line.Join(CountUp(*_currentExpText, _previousAccountExp, required, 0.4f));
        const std::int64_t next = levels.GetExpForLevelUp(level);
        // What is left above the first requirement is carried into the new level: 120 in total
        // against 100 shows 20 there.
        levelUp(level, exp - required, next, 0.3f);
        return line;
    }
    // Each level's bar fills from the experience carried into it.
    std::int64_t start = _previousAccountExp;
    // With 50 held, 300 gained and needs of 100, 200 and 300, the total is 350. The first pass
    // leaves 250 and shows the next bar at its full 200; the second leaves 50 and shows 50 of 300;
    // then 300 exceeds 50 and the loop ends.
    while (required <= exp) {
        const std::int64_t next = levels.GetExpForLevelUp(level);
        line.AppendInterval(0.03f);
        line.Append(MoveSlider(*_expSlider, 1, 0.4f));
        line.Join(CountUp(*_currentExpText, start, required, 0.4f));
        // Capped at the next level's need, so a bar that will be passed again in the next turn
        // stops at full.
        levelUp(level, std::min(exp - required, next), next, 0.3f);
        exp -= required;
        required = next;
        // Only the first level starts with experience already held; later ones count from 0.
        start = 0;
        ++level;
    }
    return line;
}

Tween StageResultPopup::RewardLine(bool cleared) {
    Tween line = Tweens::Sequence(*this);
    std::vector<std::pair<Graphic*, Color>> shown = {
        {_rewardBackground, Colors::Inset},      {_rewardItemBackground, Clear},
        {_rewardTitleText, Transparent},         {_goldLabel, Colors::PanelLow},
        {_goldIconImage, Transparent},           {_goldLabelText, Transparent},
        {_goldResultText, Transparent},          {_goldBuffBackground, Colors::PrimaryLip},
        {_goldBuffLabelText, RecordTransparent}, {_goldBuffPercentText, Transparent}};
    // The clear row is listed for a cleared run only; after a failed one it keeps the hidden state
    // that ResetWidgets gave it.
    if (cleared) {
        shown.push_back({_clearLabel, Colors::PanelLow});
        shown.push_back({_clearLabelText, Transparent});
        shown.push_back({_clearResultText, RecordTransparent});
    }
    Reveal(line, std::move(shown));
    line.AppendCallback([this, cleared] {
        // The badge shows only once there is a bonus, beside the last gold row.
        _goldBuffBackground->SetActive(false);
        Widget& marker = cleared ? *_successGoldBuffPosition : *_failGoldBuffPosition;
        Widget& row = *marker.ParentWidget();
        // The rows have only now become active, so the layout is rebuilt before the position and
        // size of the row are read.
        _rewardBackground->RebuildLayout();
        // Offsets the badge from the row's position by half its width less 150, and by half its
        // height plus 4. A row 800 wide and 84 high gives offsets of 250 and 46.
        _goldBuffBackground->SetAnchoredPosition(
            {row.AnchoredPosition().X + row.Size().X / 2 - 150, row.AnchoredPosition().Y + row.Size().Y / 2 + 4});
        _confirmButton->SetActive(false);
        _goldResultText->SetText("0");
        _clearResultText->SetText("0");
    });
    AppendFadesTogether(line, {_rewardBackground, _rewardItemBackground, _rewardTitleText});
    AppendFadesTogether(line, {_goldLabel, _goldIconImage, _goldLabelText});
    AppendGoldCounters(line, cleared);
    // The cards come after the gold has finished counting, and the buttons after the last card.
    AppendCards(line);
    AppendButtons(line);
    return line;
}

// With a subscription's bonus the amounts first count to what they would be without it, then the badge comes and
// they count again to what the player got.
void StageResultPopup::AppendGoldCounters(const Tween& line, bool cleared) {
    // The fraction is dropped, so a bonus below 1 percent counts as none and brings no badge.
    const std::int64_t percent = static_cast<std::int64_t>(_mainChapterGoldBuffPercent);
    const std::int64_t base = 100 + percent;
    // Works back from the amount that already holds the bonus: 1250 at 25 percent is 1250 * 100 /
    // 125 = 1000. Multiplying first keeps the precision, and the division rounds down, so 1000 at
    // 30 percent gives 769.
    const std::int64_t dropBase = _dropGold * 100 / base;
    const std::int64_t clearBase = _clearGold * 100 / base;
    line.Append(FadeIn(*_goldResultText));
    line.Join(CountUp(*_goldResultText, 0, percent == 0 ? _dropGold : dropBase, FadeTime));
    if (cleared) {
        AppendFadesTogether(line, {_clearLabel, _clearLabelText});
        line.Append(FadeIn(*_clearResultText));
        line.Join(CountUp(*_clearResultText, 0, percent == 0 ? _clearGold : clearBase, FadeTime));
    }
    // Without a bonus the first count has already reached the full amounts, and the badge stays
    // hidden.
    if (percent == 0)
        return;
    line.AppendInterval(FadeTime);
    line.AppendCallback([this] { _goldBuffBackground->SetActive(true); });
    AppendFadesTogether(line, {_goldBuffBackground, _goldBuffLabelText, _goldBuffPercentText});
    line.AppendInterval(FadeTime);
    line.AppendCallback([this, cleared] {
        // The plain amounts disappear at once, so the second count fades in afresh rather than
        // jumping back to 0 in full view.
        _goldResultText->SetAlpha(0);
        if (cleared)
            _clearResultText->SetAlpha(0);
    });
    line.Append(FadeIn(*_goldResultText, 0.1f));
    line.Join(CountUp(*_goldResultText, 0, _dropGold, 0.3f));
    // Both rows count again side by side, since the badge applies to the clear reward as well as
    // to the gold picked up.
    if (cleared) {
        line.Join(FadeIn(*_clearResultText, 0.1f));
        line.Join(CountUp(*_clearResultText, 0, _clearGold, 0.3f));
    }
}

// Each card comes in as a white flash that fades off it.
void StageResultPopup::AppendCards(const Tween& line) {
    for (RewardItemCard* card : _rewardItems) {
        // The flash is created now, while the sequence is built, and stays inactive until its
        // turn. Keeping it in _fadeImages lets DisplayRewards destroy it later.
        Image& fade = CreateFadeImage(card->BackGround());
        fade.SetActive(false);
        _fadeImages.push_back(&fade);
        line.AppendCallback([this, card, &fade] {
            card->SetActive(true);
            fade.SetActive(true);
            fade.SetColor({1, 1, 1, 1});
            // Each card that turns active takes up room in the scroll view, so the row is laid out
            // again before the flash is seen.
            _rewardItemDisplayScroll->Content().RebuildLayout();
        });
        // Appended and not joined, so the cards come one after another, half a second each: six
        // cards take three seconds.
        line.Append(Tweens::Fade(fade, 0, 0.5f));
    }
}

void StageResultPopup::AppendButtons(const Tween& line) {
    // Without a second try, the confirm button comes in alone and the other one stays inactive, as
    // SetOneMoreButton left it.
    if (!_isOneMoreButtonEnable) {
        line.AppendCallback([this] {
            // Active from the start of its fade, so OnConfirm already accepts a tap while the
            // button is still faint.
            _confirmButton->SetActive(true);
            _confirmButton->SetAlpha(0);
            _confirmButton->ButtonText()->SetAlpha(0);
        });
        AppendFadesTogether(line, {_confirmButton, _confirmButton->ButtonText()});
        return;
    }
    line.AppendCallback([this] {
        _oneMoreButton->SetActive(true);
        _confirmButton->SetActive(true);
        // Captions, icon and background are graphics of their own with their own alpha, so each is
        // cleared here and must also be named in the fade below, or it would stay invisible.
        for (Graphic* graphic : std::initializer_list<Graphic*>{
                 _confirmButton, _confirmButton->ButtonText(), _oneMoreButton, _oneMoreButtonText,
                 _oneMoreButtonStaminaAmount, _oneMoreButtonStaminaBackground, _oneMoreButtonStaminaIcon})
            graphic->SetAlpha(0);
    });
    AppendFadesTogether(line,
                        {_confirmButton, _confirmButton->ButtonText(), _oneMoreButton, _oneMoreButtonText,
                         _oneMoreButtonStaminaAmount, _oneMoreButtonStaminaBackground, _oneMoreButtonStaminaIcon});
}

// Next steps

void StageResultPopup::ShowProcessingMessage() {
    // Shows nothing when the current scene's UI is of another kind, because the cast then gives
    // null.
    if (auto* root = dynamic_cast<BaseSceneUIRoot*>(EngineGlobal::Scenes().GetCurrentSceneUI()))
        root->AddCommonMessagePopup("Processing the result.", "Please try again later.", "OK", [] {});
}

void StageResultPopup::OnConfirm() {
    // Leaving waits for the server's answer: until OnSaved has run, a tap brings up the message
    // and the popup stays.
    if (!_isServerRequestCompleted) {
        ShowProcessingMessage();
        return;
    }
    // Ignores a call that arrives before the reveal has reached the button.
    if (!_confirmButton->IsActive())
        return;
    Close(false);
    SceneChanger& scenes = EngineGlobal::Scenes();
    const Shared::UserGameData* data = CachedUserGameData();
    // The lobby needs both its scene and the player's data to start from; without either one,
    // control goes to the restarter scene.
    if (scenes.HasScene(SceneType::Lobby) && data)
        scenes.ChangeTo(SceneType::Lobby, std::make_shared<LobbySceneInitialData>(*data), "스테이지 종료");
    else
        scenes.ChangeTo(SceneType::Restarter, std::make_shared<RestarterSceneInitialData>(), "스테이지 종료");
}

void StageResultPopup::OnOneMore() {
    if (!_isServerRequestCompleted) {
        ShowProcessingMessage();
        return;
    }
    // The chapter is tested as well because the next step dereferences it, and a setup for another
    // stage type may hold none.
    if (!_oneMoreButton->IsActive() || !_setup.Chapter)
        return;
    const Shared::ChapterStaticData& chapter = *_setup.Chapter;
    Close(false);
    StartCurrentChapterOneMoreTime(chapter);
}

void StageResultPopup::Close(bool skipAnimation) {
    BasePopup::Close(skipAnimation);
    // Both buttons go dead whichever one was tapped, so a second tap during the closing animation
    // cannot start another scene change.
    _confirmButton->SetInteractable(false, false);
    _oneMoreButton->SetInteractable(false, false);
}

void StageResultPopup::StartCurrentChapterOneMoreTime(const Shared::ChapterStaticData& chapter) {
    // The qualifier is needed: without it the name would find this member function instead of the
    // free one. Only the chapter's number is handed on, together with the function that starts the
    // chapter.
    Vexel::StartCurrentChapterOneMoreTime(chapter.ChapterNumber, PlayMainChapter);
}

}  // namespace Vexel
