/*
 * Runs the page of a board game event: it lays spaces around a board, puts rewards on them, moves
 * the player's token and keeps a strip of lap rewards. The constructor builds the fixed widgets,
 * and Initialize ties them to one event, after which UpdateGameStatus takes in each new state.
 * That call refreshes counters, buttons and strip first, then either sets the token down at once
 * or starts WalkPlayer, a coroutine that steps it along by the rolled numbers. _currentSpaceIndex
 * carries the token's place from one walk to the next, and some games hide their later lap rewards
 * until a threshold of laps is reached.
 */
#include "client/ui/lobby/events/dice_board_games/DiceBoardGamePage.h"

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/display/IconPathExtensions.h"
#include "client/services/ClientSettings.h"
#include "client/services/GameClient.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/events/EventBadges.h"
#include "client/ui/lobby/events/EventPlayerData.h"
#include "client/ui/lobby/events/dice_board_games/BoardRewardFigure.h"
#include "client/ui/lobby/events/dice_board_games/OwnedWait.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "engine/platform/Preferences.h"
#include "engine/tween/Tweens.h"
#include "shared/game_logic/ItemTypeExtension.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

// Spaces are centred on a path inset by half a space on each side, which gives 940 - 124 = 816 by
// 900 - 124 = 776.
constexpr Vec2 BoardSize{940, 900};
constexpr Vec2 SpaceSize{124, 124};
// A space's reward card sits within the space with a narrow rim of it showing.
constexpr float SpaceCardSize = 112;

const Shared::DiceBoardGameStaticDataRepository& Boards() {
    return Shared::StaticDataRepository::Instance().DiceBoardGames();
}

// Where space `index` of `count` stands: evenly along the edge of the board, from the lower left corner rightwards
// and round against the clock.
Vec2 SpacePosition(int index, int count) {
    const float width = BoardSize.X - SpaceSize.X;
    const float height = BoardSize.Y - SpaceSize.Y;
    const float perimeter = 2 * (width + height);
    // The perimeter is 2 * (816 + 776) = 3184, so 20 spaces stand 159.2 apart. Index 5 lies 796
    // along, still on the lower edge; index 6 lies 955.2 along, which leaves 139.2 up the right
    // edge. The max keeps a count of 0 from dividing by zero.
    float along = perimeter * static_cast<float>(index) / static_cast<float>(std::max(count, 1));
    const Vec2 corner{-width / 2, -height / 2};
    // Each test takes one edge, and what is left after subtracting its length is the distance
    // along the next. The strict comparison puts a space exactly on a corner at the start of the
    // following edge, which is the same point.
    if (along < width)
        return corner + Vec2{along, 0};
    along -= width;
    if (along < height)
        return corner + Vec2{width, along};
    along -= height;
    if (along < width)
        return corner + Vec2{width - along, height};
    along -= width;
    return corner + Vec2{0, height - along};
}

}  // namespace

// Ten moves need at least 10 dices and the toggle off: 10 with it off gives 10, while 9, or 25
// with it on, gives 1. RefreshGameDataDisplay applies the same limit to the button's caption, so
// the two must change together.
int MovesPerPress(std::int64_t availableDices, bool isRollOneOn) {
    return availableDices > 9 && !isRollOneOn ? 10 : 1;
}

// One number walks slowly and several walk fast. WalkPlayer waits 1.5 times Begin and End, so a
// single roll of 4 takes 0.45 + 4 * 0.45 + 0.9 = 3.15 seconds, while each roll of 4 among ten
// takes 0.15 + 4 * 0.05 + 0.15 = 0.5.
BoardGameWalkDurations WalkDurationsFor(std::size_t numberCount) {
    if (numberCount <= 1)
        return {.Begin = 0.3f, .Move = 0.45f, .End = 0.6f};
    return {.Begin = 0.1f, .Move = 0.05f, .End = 0.1f};
}

// Lists the spaces entered, without the one left: from 18, 4 steps on a board of 20 give 19, 0, 1,
// 2. The list is empty when steps or spaceCount is 0 or less, which also keeps the modulo from
// dividing by zero.
std::vector<int> WalkedSpaces(int from, int steps, int spaceCount) {
    std::vector<int> spaces;
    int at = from;
    for (int step = 0; step < steps && spaceCount > 0; ++step) {
        at = (at + 1) % spaceCount;
        spaces.push_back(at);
    }
    return spaces;
}

// Laps at which a game's further rewards open. A game missing from this map has no hidden rewards,
// and its strip is updated in place instead of being rebuilt.
const std::map<std::string, int, std::less<>>& DiceBoardGamePage::ADDITIONAL_REWARD_OPEN_NUMBER_OF_COMPLETIONS() {
    static const std::map<std::string, int, std::less<>> thresholds{
        {"FirstYearA", 160}, {"FirstYearB", 160},   {"Ostrel2A", 180},
        {"Ostrel2B", 180},   {"CindergraveA", 180}, {"CindergraveB", 180},
    };
    return thresholds;
}

// The result points into the repository's reward data and copies nothing, so it is meant for use
// on the spot.
std::vector<const Shared::DiceBoardGameCompletionRewardStaticData*> ListedCompletionRewards(const std::string& gameName,
                                                                                            int comparedCount) {
    const auto& thresholds = DiceBoardGamePage::ADDITIONAL_REWARD_OPEN_NUMBER_OF_COMPLETIONS();
    const auto threshold = thresholds.find(gameName);
    std::vector<const Shared::DiceBoardGameCompletionRewardStaticData*> listed;
    for (const Shared::DiceBoardGameCompletionRewardStaticData& reward : Boards().GetCompletionRewards(gameName)) {
        // Below the threshold the list ends at the first reward past it, which relies on rewards
        // sorted by rising CompletionCount. For Ostrel2A, 179 laps list rewards up to and
        // including 180, and 180 laps list them all.
        if (threshold != thresholds.end() && comparedCount < threshold->second &&
            reward.CompletionCount > threshold->second)
            break;
        listed.push_back(&reward);
    }
    return listed;
}

DiceBoardGamePage::DiceBoardGamePage() {
    StretchOverParent();
    _titleText = &AddText(*this, "_titleText", "", TitleText().Tinted(Colors::Gold).OnOneLine(),
                          {.Size = {760, 100}, .Pin = {Anchor::Top, {0, -10}}, .Input = false});
    _infoButton =
        &Place(SecondaryButton(*this, "_infoButton", "?"), {.Size = {90, 90}, .Pin = {Anchor::TopRight, {-20, -14}}});
    _infoButton->SetMinSize({});
    _leftTimeLabel = &AddText(*this, "_leftTimeLabel", "", CaptionText().Tinted(Colors::TextDim).OnOneLine(),
                              {.Size = {300, 50}, .Pin = {Anchor::Top, {-160, -100}}, .Input = false});
    _leftTimeText = &AddText(*this, "_leftTimeText", "", CaptionText().OnOneLine(),
                             {.Size = {300, 50}, .Pin = {Anchor::Top, {160, -100}}, .Input = false});

    // Low enough that the token, a sculpture or a kit standing on a space of the top row stays clear of the time left.
    _board = &Place(AddImage(*this, "_board"), {.Size = BoardSize, .Pin = {Anchor::Top, {0, -260}}});
    static_cast<Image*>(_board)->SetShape(InsetShape());
    // The layer sits at the board's centre because SpacePosition measures from there. The token
    // and the reward figures live in it too, so their positions share the same coordinates.
    _spaceLayer = &Place(_board->AddChild<Widget>("_spaceLayer"), {.Size = {1, 1}, .Pin = Anchor::Center});
    Widget& middle = Place(AddColumn(*_board, "_boardMiddle"), {.Pin = Anchor::Center});
    middle.EditChildLayout()->Spacing = 10;
    Widget& counters = AddRow(middle, "_counters");
    counters.EditChildLayout()->Vertical = Align::Center;
    // The event's card or die beside the moves left, so that the bare number says what it counts; a tap names it.
    _availableDiceIcon = &Place(counters.AddChild<RewardItemCard>("_availableDiceIcon"), {.Size = {100, 100}});
    _availableDiceText = &AddText(counters, "_availableDiceText", "", HeadingText().Tinted(Colors::Gem).OnOneLine(),
                                  {.Size = {120, 70}, .Input = false});
    _completionCountLabel =
        &AddText(counters, "_completionCountLabel", "", CaptionText().Tinted(Colors::TextDim).OnOneLine(),
                 {.Size = {200, 60}, .Input = false});
    _completionCountText =
        &AddText(counters, "_completionCountText", "", HeadingText().Tinted(Colors::Gold).OnOneLine(),
                 {.Size = {100, 70}, .Input = false});
    _rollButton = &Place(PrimaryButton(middle, "_rollButton", "X 1"), {.Size = {360, ButtonHeight}});
    _rollDiceRedDotSensor = &_rollButton->AddChild<DiceBoardGameRollDiceRedDotSensor>("_rollDiceRedDotSensor");
    _rollDiceRedDotSensor->PinTo(Anchor::TopRight, {-10, -10});
    Widget& toggles = AddColumn(middle, "_toggles");
    toggles.EditChildLayout()->Spacing = 8;
    _rollOneToggle = &Place(AddToggle(toggles, "_rollOneToggle"), {.Size = {420, 80}});
    _rollOneToggleText = &_rollOneToggle->Caption();
    _cardAutoSelectToggle = &Place(AddToggle(toggles, "_cardAutoSelectToggle"), {.Size = {420, 80}});
    _cardAutoSelectToggleText = &_cardAutoSelectToggle->Caption();
    _effectToggle = &Place(AddToggle(toggles, "_effectToggle"), {.Size = {420, 80}});
    _effectToggleText = &_effectToggle->Caption();

    // The token is created before any space exists; BuildSpaces and Initialize later put the
    // siblings in order around it.
    _player = &_spaceLayer->AddChild<DiceBoardGamePlayer>("_player");
    _player->SetIgnoresLayout(true);

    _completionRewardGuideText =
        &AddText(*this, "_completionRewardGuideText", "", CaptionText().Tinted(Colors::TextDim),
                 {.Size = {960, 90}, .Pin = {Anchor::Bottom, {0, 330}}, .Input = false});
    _completionRewardsScrollRect = &AddChild<ScrollView>("_completionRewardsScrollRect", Axis::X);
    _completionRewardsScrollRect->SetShape(InsetShape());
    Place(*_completionRewardsScrollRect, {.Size = {960, 270}, .Pin = {Anchor::Bottom, {0, 50}}});
    _completionRewardsScrollRect->Content().SetChildLayout(
        {.Kind = LayoutKind::Row, .Spacing = 16, .Padding = 16, .Vertical = Align::Center});

    _diceDisplayer = &AddChild<DiceDisplayer>("_diceDisplayer");
    _cardDisplayer = &AddChild<BoardGameCardDisplayer>("_cardDisplayer");
    _cardDisplayer->SetActive(false);
}

// Spaces are kept when the count is unchanged, so initializing again for a board of the same size
// only replaces the rewards. Any other count rebuilds them all, since every position depends on
// it.
void DiceBoardGamePage::BuildSpaces(int count) {
    if (static_cast<int>(_spaces.size()) == count)
        return;
    for (Widget* space : _spaces)
        space->Destroy();
    _spaces.clear();
    const Sprite* tile = ResourcePool::Instance().LoadResource<Sprite>(SPACE_SPRITE_PATH);
    for (int i = 0; i < count; ++i) {
        Image& space = Place(AddImage(*_spaceLayer, Format("_space{0}", i)), {.Size = SpaceSize, .Input = false});
        space.SetIgnoresLayout(true);
        space.SetSprite(tile);
        space.SetLocalPosition(SpacePosition(i, count));
        // The token is already in the layer, so the explicit index puts the spaces ahead of it and
        // lets _spaces[i] match sibling i.
        space.SetSiblingIndex(i);
        _spaces.push_back(&space);
    }
}

// Needs _spaceDatas set and BuildSpaces done, as rewards are placed by looking up their space.
// Rewards of an earlier call are removed first.
void DiceBoardGamePage::PlaceSpaceRewards() {
    for (Node* reward : _rewards)
        reward->Destroy();
    _rewards.clear();
    const auto& disguises = Shared::StaticDataRepository::Instance().Disguises();
    for (const Shared::DiceBoardGameStaticData& space : *_spaceDatas) {
        // A row whose index lies off the board, or that has no reward, leaves its space bare.
        if (space.SpaceIndex < 0 || space.SpaceIndex >= static_cast<int>(_spaces.size()) || !space.RewardItem)
            continue;
        Widget& anchor = *_spaces[static_cast<std::size_t>(space.SpaceIndex)];
        const Shared::ItemWrapperStaticData& item = *space.RewardItem;
        // One reward is shown per space, by precedence: the first disguise kit, else the first
        // sculpture, else a card for the item.
        if (!item.DisguiseKitsToAcquire.empty()) {
            const Shared::DisguiseKitId kit = item.DisguiseKitsToAcquire.front();
            auto& figure = _spaceLayer->AddChild<BoardRewardFigure>(
                std::string(EnumName(kit)), Shared::ItemTypeExtension::ToItemType(kit), 0.3f, 0.27f);
            figure.ShowKit(disguises.GetDisguiseKitImagePath(kit).SD_AnimationPath);
            figure.SetIgnoresLayout(true);
            // Figures are children of the layer, not of the space, so the space's own position has
            // to be added; the offset raises them above its centre. The card below is a child of
            // its space and needs only centring.
            figure.SetLocalPosition(anchor.LocalPosition() + Vec2{0, 45});
            figure.FaceInward();
            _rewards.push_back(&figure);
        } else if (!item.Sculptures.empty()) {
            const Shared::SculptureId sculpture = item.Sculptures.front().first;
            auto& figure = _spaceLayer->AddChild<BoardRewardFigure>(
                std::string(EnumName(sculpture)), Shared::ItemTypeExtension::ToItemType(sculpture), 1.0f, 0.9f);
            figure.ShowSculpture(IconPathExtensions::IconPath(sculpture));
            figure.SetIgnoresLayout(true);
            figure.SetLocalPosition(anchor.LocalPosition() + Vec2{0, 40});
            _rewards.push_back(&figure);
        } else {
            auto& card = Place(anchor.AddChild<RewardItemCard>("_rewardItemCard"),
                               {.Size = {SpaceCardSize, SpaceCardSize}, .Pin = Anchor::Center});
            card.InitializeForSingleItemInItemWrapperStaticData(item);
            _rewards.push_back(&card);
        }
    }
}

// The order matters: static data comes before spaces, spaces before rewards and the token, and the
// strip before UpdateGameStatus, which for most games only updates buttons that already exist.
void DiceBoardGamePage::Initialize(const std::string& eventName, const std::string& titleText,
                                   const Shared::DiceBoardGameData& boardGameData,
                                   std::function<void(bool)> activateParentBlockerScreen) {
    _eventName = eventName;
    // May be null; the time left then stays blank and the additional reward popup is skipped.
    _scheduleData = Boards().FindSchedule(eventName);
    _spaceDatas = &Boards().GetDiceBoardGame(eventName);
    _activateParentBlockerScreen = std::move(activateParentBlockerScreen);
    _completionCountLabel->SetText(Localize("UI_EVENT_COMPLETION_COUNT"));
    _availableDiceIcon->Initialize(Shared::GameConstants::GetBoardGameDiceRewardItemType(eventName), 0);
    if (IS_CARD_BOARD_GAME) {
        _cardDisplayer->Initialize(eventName);
        _cardDisplayer->SetActive(false);
        _diceDisplayer->SetActive(false);
    } else {
        _diceDisplayer->SetActive(true);
        _diceDisplayer->Initialize(eventName == "FirstYearA" ? "DiceA" : eventName == "FirstYearB" ? "DiceB" : "DiceC");
    }

    // Cleared so that a repeated Initialize does not leave the toggle with two handlers.
    _rollOneToggle->OnValueChanged.Clear();
    _rollOneToggle->OnValueChanged.Add([this](bool isOn) { OnRollOneToggleChanged(isOn); });
    // One move per press is preselected for up to 2 completions or with fewer than 10 dices: 2
    // completions and 50 dices start with it on, 3 completions and 50 start with it off.
    _rollOneToggle->SetIsOn(boardGameData.NumberOfCompletions <= 2 || boardGameData.AvailableDices < 10, false);
    _rollOneToggleText->SetText(Localize(IS_CARD_BOARD_GAME ? "UI_SELECT_ONE_CARD" : "UI_ROLL_ONE_DICE"));
    _effectToggle->SetIsOn(false, false);
    _effectToggleText->SetText(Localize("UI_SKIP_EFFECT"));
    _isAutoSelecting = false;
    // Sets the same pairing that OnRollOneToggleChanged keeps: ten moves force auto select on and
    // lock it, while one move leaves it to the player.
    _cardAutoSelectToggle->SetIsOn(!_rollOneToggle->IsOn(), false);
    _cardAutoSelectToggle->SetInteractable(_rollOneToggle->IsOn());
    _cardAutoSelectToggleText->SetText(Localize("UI_CARD_AUTO_SELECT"));

    _titleText->SetText(titleText);
    _completionRewardGuideText->SetText(Localize("UI_EVENT_DICE_BOARD_GAME_DESCRIPTION"));
    _leftTimeLabel->SetText(Localize("UI_EVENT_LEFT_TIME_LABEL"));
    UpdateLeftTimeText();
    _rollDiceRedDotSensor->Initialize(eventName);

    BuildSpaces(static_cast<int>(_spaceDatas->size()));
    PlaceSpaceRewards();
    _currentSpaceIndex = boardGameData.PawnPosition;
    const int count = static_cast<int>(_spaces.size());
    // Adding count after the first modulo brings a negative position into range: on 20 spaces, -1
    // becomes 19 and 21 becomes 1. The board must have at least one space.
    _player->SetLocalPosition(
        _spaces[static_cast<std::size_t>(((boardGameData.PawnPosition % count) + count) % count)]->LocalPosition());
    _player->Initialize();

    // For a game without a threshold this is where its buttons are made. A game with one gets its
    // strip rebuilt by UpdateGameStatus below, compared against the laps completed.
    RebuildCompletionRewardStrip(boardGameData, boardGameData.LastRewardedCompletionCount);

    _infoButton->onClick().Clear();
    _infoButton->onClick().Add([eventName] {
        const ClientSettings* settings = UIServices::Current().Settings;
        if (UIServices::Current().OpenURL && settings)
            UIServices::Current().OpenURL(
                settings->ServiceDataStoreAddress +
                Format(GUIDE_PAGE_FORMAT, eventName, EnumName(Localizer::Instance().CurrentLanguage())));
    });

    // With moveFast set and no numbers, the token is put down directly and _currentSpaceIndex
    // becomes the wrapped index.
    UpdateGameStatus(boardGameData, true, {}, {});
    // Reward figures joined the layer after the token, so it is moved behind them in sibling order
    // once they are all there.
    _player->SetAsLastSibling();
    CheckAndOpenAdditionalRewardPopup();
}

// Keeps the player's own auto select choice in _isAutoSelecting while ten moves force the toggle
// on. If it was off, switching to ten shows it on and locked, and switching back shows it off
// again.
void DiceBoardGamePage::OnRollOneToggleChanged(bool isOn) {
    if (isOn) {
        _cardAutoSelectToggle->SetIsOn(_isAutoSelecting, false);
        _cardAutoSelectToggle->SetInteractable(true);
        _rollButton->ButtonText()->SetText("X 1");
    } else {
        _isAutoSelecting = _cardAutoSelectToggle->IsOn();
        _cardAutoSelectToggle->SetIsOn(true, false);
        _cardAutoSelectToggle->SetInteractable(false);
        _rollButton->ButtonText()->SetText("X 10");
    }
}

void DiceBoardGamePage::SetRollButtonText(const std::string& text, Color color) {
    _rollButton->ButtonText()->SetText(text);
    _rollButton->ButtonText()->SetColor(color);
}

// The counters and the strip show the new state at once, before the token starts to walk.
// onComplete belongs to the movement and is not called if a walk is cut short.
void DiceBoardGamePage::UpdateGameStatus(const Shared::DiceBoardGameData& data, bool moveFast,
                                         std::vector<int> diceNumbers, std::function<void()> onComplete) {
    RefreshGameDataDisplay(data);
    MovePlayerToSpace(data.PawnPosition, moveFast, std::move(diceNumbers), std::move(onComplete));
}

void DiceBoardGamePage::RefreshGameDataDisplay(const Shared::DiceBoardGameData& data) {
    _availableDiceText->SetText(Format("{0}", data.AvailableDices));
    _completionCountText->SetText(Format("{0}", data.NumberOfCompletions));
    // The handler is replaced on each refresh, so one press never acts on an older state as well.
    _rollButton->onClick().Clear();
    if (data.AvailableDices < 1) {
        SetRollButtonText("X 1", Color{1, 0, 0, 1});
        _rollButton->onClick().Add([this] { ShowShortage(); });
    } else {
        // The caption is fixed here, but the handler reads the toggle at the moment of the press;
        // OnRollOneToggleChanged keeps the caption in step between refreshes.
        const bool one = data.AvailableDices < 10 || _rollOneToggle->IsOn();
        SetRollButtonText(one ? "X 1" : "X 10", Color{1, 1, 1, 1});
        // Copied because the handler outlives this call, while data is only a reference.
        const std::int64_t available = data.AvailableDices;
        const std::string game = data.GameName;
        _rollButton->onClick().Add([this, available, game] {
            const int count = MovesPerPress(available, _rollOneToggle->IsOn());
            // Dice games send the count along. Card games choose a path by it: one move lets the
            // player pick a card, ten moves pick automatically.
            if (!IS_CARD_BOARD_GAME)
                RequestRollDice(game, count);
            else if (count == 1)
                RequestManualCardSelect(game);
            else
                RequestAutoCardSelect(game);
        });
    }
    UpdateCompletionRewardStatus(data);
    // With 9 or fewer left, ten moves are impossible, so the choice is forced to one and its
    // toggle hidden. It stays on when dices become plentiful again, until the player changes it.
    if (data.AvailableDices <= 9) {
        _rollOneToggle->SetIsOn(true);
        _rollOneToggle->SetActive(false);
    } else {
        _rollOneToggle->SetActive(true);
    }
    _cardAutoSelectToggle->SetActive(IS_CARD_BOARD_GAME);
    // Skipping effects is offered from the third completion on.
    _effectToggle->SetActive(data.NumberOfCompletions > 2);
}

void DiceBoardGamePage::ShowShortage() {
    if (auto* root = EngineGlobal::Scenes().GetCurrentSceneUI<LobbySceneUIRoot>())
        root->AddCommonMessagePopup(
            Localize(IS_CARD_BOARD_GAME ? "UI_BOARD_GAME_EVENT_SHORT_OF_CARD_TITLE" : "UI_EVENT_SHORT_OF_DICE_TITLE"),
            Localize(IS_CARD_BOARD_GAME ? "UI_BOARD_GAME_EVENT_SHORT_OF_CARD" : "UI_EVENT_SHORT_OF_DICE"),
            Localize("UI_OK"), {});
}

void DiceBoardGamePage::DestroyCompletionRewardButtons() {
    for (CompletionRewardButton* button : _completionRewardButtons) {
        // Detached before being destroyed, so that the content no longer counts the old buttons
        // when the strip is filled and laid out again.
        button->SetParent(nullptr);
        button->Destroy();
    }
    _completionRewardButtons.clear();
}

// comparedCount only decides which rewards are listed; data decides their state and which one the
// strip scrolls to. The strip is built from nothing each time, so its scroll position is set anew
// as well.
void DiceBoardGamePage::RebuildCompletionRewardStrip(const Shared::DiceBoardGameData& data, int comparedCount) {
    DestroyCompletionRewardButtons();
    Widget& content = _completionRewardsScrollRect->Content();
    const Layout& layout = content.ChildLayout();
    // Adds up the content's width by hand: both paddings, then a width and a spacing per button.
    // With paddings of 16 and three buttons 200 wide, that is 32 + 3 * 216 = 680.
    float width = layout.Padding.Left + layout.Padding.Right;
    float offset = -1;
    for (const Shared::DiceBoardGameCompletionRewardStaticData* reward :
         ListedCompletionRewards(data.GameName, comparedCount)) {
        auto& button = ResourcePool::Instance().InstantiateFromResource<CompletionRewardButton>(
            CompletionRewardButton::TEMPLATE_PATH);
        button.SetName(Format("CompletionRewardButton{0}", reward->CompletionCount));
        button.Initialize(_eventName, *reward, data,
                          [this](const Shared::DiceBoardGameData& claimed) { RefreshGameDataDisplay(claimed); });
        _completionRewardButtons.push_back(&button);
        button.SetParent(&content, Keep::Local);
        button.SetLocalScale(1);
        // The negative start value marks that no unclaimed reward has been met, so only the first
        // one sets the offset. With rewards at 10, 20 and 30 and 10 last rewarded, it is the one
        // at 20.
        if (offset < 0 && data.LastRewardedCompletionCount < reward->CompletionCount)
            offset = width;
        width += button.Width() + layout.Spacing;
    }
    content.RebuildLayout();
    content.SetWidth(width);
    // Laid out once more because the width has just changed.
    content.RebuildLayout();
    // The first unclaimed reward stands at the strip's left edge; with every listed reward claimed the offset stays
    // -1 and the content sits one unit right of the start. The view's own spring pulls back what lies past its ends.
    content.SetAnchoredPosition({-offset, content.AnchoredPosition().Y});
}

void DiceBoardGamePage::UpdateCompletionRewardStatus(const Shared::DiceBoardGameData& data) {
    // Crossing the threshold adds buttons, which an update in place cannot do. When CindergraveA
    // goes from 179 to 180 laps, the rewards past 180 join the strip here.
    if (ADDITIONAL_REWARD_OPEN_NUMBER_OF_COMPLETIONS().contains(data.GameName)) {
        RebuildCompletionRewardStrip(data, data.NumberOfCompletions);
        return;
    }
    for (CompletionRewardButton* button : _completionRewardButtons)
        button->UpdateStatus(data);
}

// WalkPlayer turns this off for the length of a walk, so no claim starts from the strip meanwhile.
// The switch sits on the content and not on single buttons, so it also covers buttons that a
// rebuild puts in.
void DiceBoardGamePage::SetCompletionRewardButtonsInteractable(bool interactable) {
    Widget& content = _completionRewardsScrollRect->Content();
    content.ReceivesInput = interactable;
    content.BlocksPointer = !interactable;
}

// False as well when the game has no threshold, or when there is no player data or no record of
// the game. Reaching the threshold exactly counts as opened.
bool DiceBoardGamePage::CheckIsAdditionalRewardOpened(const std::string& gameName) {
    const auto& thresholds = ADDITIONAL_REWARD_OPEN_NUMBER_OF_COMPLETIONS();
    const auto threshold = thresholds.find(gameName);
    const Shared::UserGameData* data = EventPlayerData();
    if (threshold == thresholds.end() || !data)
        return false;
    const Shared::DiceBoardGameData* game = data->DiceBoardGameDatas.Find(gameName);
    return game && game->NumberOfCompletions >= threshold->second;
}

// Announces the opened rewards once per game and account, using a stored preference as the mark.
// Before the threshold nothing is stored, so a later Initialize checks again.
void DiceBoardGamePage::CheckAndOpenAdditionalRewardPopup() {
    if (!_scheduleData)
        return;
    const std::string& game = _scheduleData->GameName;
    const auto& thresholds = ADDITIONAL_REWARD_OPEN_NUMBER_OF_COMPLETIONS();
    const auto threshold = thresholds.find(game);
    if (threshold == thresholds.end())
        return;
    const std::string key = Format(ADDITIONAL_REWARD_KEY_FORMAT, game, GameClient::Instance().CS().CachedAccountId());
    Preferences& preferences = Preferences::Current();
    // The key's presence is what counts; its value is not read here.
    if (preferences.HasKey(key))
        return;
    const Shared::UserGameData* data = EventPlayerData(this);
    const Shared::DiceBoardGameData* record = data ? data->DiceBoardGameDatas.Find(game) : nullptr;
    if (!record || record->NumberOfCompletions < threshold->second)
        return;
    struct Keys {
        const char* Title;
        const char* Message;
        const char* Button;
    };
    // Text keys for each game that has a threshold. A game added to the thresholds needs an entry
    // here too, or its rewards open without a message.
    static const std::map<std::string, Keys, std::less<>> popups{
        {"FirstYearA",
         {"UI_FIRSTYEAR_EVENT_POPUP_COMPLETION_REWARD_OPEN_TITLE_A",
          "UI_FIRSTYEAR_EVENT_POPUP_COMPLETION_REWARD_OPEN_MESSAGE_A",
          "UI_FIRSTYEAR_EVENT_POPUP_COMPLETION_REWARD_OPEN_BUTTON"}},
        {"FirstYearB",
         {"UI_FIRSTYEAR_EVENT_POPUP_COMPLETION_REWARD_OPEN_TITLE_B",
          "UI_FIRSTYEAR_EVENT_POPUP_COMPLETION_REWARD_OPEN_MESSAGE_B",
          "UI_FIRSTYEAR_EVENT_POPUP_COMPLETION_REWARD_OPEN_BUTTON"}},
        {"Ostrel2A",
         {"UI_OSTREL2_EVENT_POPUP_COMPLETION_REWARD_OPEN_TITLE_A",
          "UI_OSTREL2_EVENT_POPUP_COMPLETION_REWARD_OPEN_MESSAGE_A",
          "UI_FIRSTYEAR_EVENT_POPUP_COMPLETION_REWARD_OPEN_BUTTON"}},
        {"Ostrel2B",
         {"UI_OSTREL2_EVENT_POPUP_COMPLETION_REWARD_OPEN_TITLE_B",
          "UI_OSTREL2_EVENT_POPUP_COMPLETION_REWARD_OPEN_MESSAGE_B",
          "UI_FIRSTYEAR_EVENT_POPUP_COMPLETION_REWARD_OPEN_BUTTON"}},
        {"CindergraveA",
         {"UI_CINDERGRAVE_EVENT_POPUP_COMPLETION_REWARD_OPEN_TITLE_A",
          "UI_CINDERGRAVE_EVENT_POPUP_COMPLETION_REWARD_OPEN_MESSAGE_A",
          "UI_BOARD_GAME_EVENT_POPUP_COMPLETION_REWARD_OPEN_BUTTON"}},
        {"CindergraveB",
         {"UI_CINDERGRAVE_EVENT_POPUP_COMPLETION_REWARD_OPEN_TITLE_B",
          "UI_CINDERGRAVE_EVENT_POPUP_COMPLETION_REWARD_OPEN_MESSAGE_B",
          "UI_BOARD_GAME_EVENT_POPUP_COMPLETION_REWARD_OPEN_BUTTON"}},
    };
    if (const auto keys = popups.find(game); keys != popups.end())
        if (auto* root = EventLobby(this))
            root->AddCommonMessagePopup(Localize(keys->second.Title), Localize(keys->second.Message),
                                        Localize(keys->second.Button), {});
    preferences.SetString(key, "True");
    // The record has passed the threshold, so this rebuild lists every reward of the game.
    UpdateCompletionRewardStatus(*record);
}

void DiceBoardGamePage::UpdateLeftTimeText() {
    if (!_scheduleData) {
        _leftTimeText->SetText("");
        return;
    }
    const DateTime now = UIServices::Current().UtcNow();
    // Held at zero once the season is over, so the text never shows a negative time.
    const TimeSpan left = std::max(TimeSpan{}, _scheduleData->SeasonEndAt(now) - now);
    _leftTimeText->SetText(Format(LEFT_TIME_FORMAT, left.Days(), left.Hours(), left.Minutes(), left.Seconds()));
}

void DiceBoardGamePage::Update() {
    // Worked out afresh from the clock instead of counted down, so it cannot drift.
    UpdateLeftTimeText();
}

void DiceBoardGamePage::MovePlayerToSpace(int spaceIndex, bool moveFast, std::vector<int> diceNumbers,
                                          std::function<void()> onComplete) {
    // Without numbers there is no path to follow, so the token jumps to spaceIndex and onComplete
    // runs before this returns. With numbers, spaceIndex is not used: the walk ends where the
    // numbers lead.
    if (moveFast || diceNumbers.empty()) {
        const int count = static_cast<int>(_spaces.size());
        const int index = ((spaceIndex % count) + count) % count;
        _player->SetLocalPosition(_spaces[static_cast<std::size_t>(index)]->LocalPosition());
        _currentSpaceIndex = index;
        _player->EndMove(0.3f);
        if (onComplete)
            onComplete();
        return;
    }
    // Both are moved into the coroutine, which goes on after this call has returned and so must
    // own them.
    WalkPlayer(std::move(diceNumbers), std::move(onComplete));
}

// The walk goes from the space the page last showed, not from the answer's pawn, and stops without the callback once
// the host hides the page.
Task<> DiceBoardGamePage::WalkPlayer(std::vector<int> diceNumbers, std::function<void()> onComplete) {
    // The page can be destroyed while the coroutine waits, so after each wait it is checked
    // through this handle before any member is touched.
    const Handle<DiceBoardGamePage> self(this);
    // A hidden page does not walk at all: the token and _currentSpaceIndex stay as they were and
    // onComplete is not called.
    if (!IsActiveInHierarchy())
        co_return;
    SetCompletionRewardButtonsInteractable(false);
    _isWalking = true;
    // Its destructor ends the walking state on every way out, including the early returns below,
    // and does nothing if the page is gone. It runs after onComplete, so the callback still sees
    // the page as walking.
    struct Release {
        Handle<DiceBoardGamePage> Page;
        ~Release() {
            if (DiceBoardGamePage* page = Page.Get()) {
                page->_isWalking = false;
                page->SetCompletionRewardButtonsInteractable(true);
            }
        }
    } release{self};
    const BoardGameWalkDurations durations = WalkDurationsFor(diceNumbers.size());
    const auto stillShown = [&self] { return IsHere(self) && self.Get()->IsActiveInHierarchy(); };
    for (const int number : diceNumbers) {
        _player->BeginMove(durations.Begin);
        co_await WaitUnscaled(*this, durations.Begin * 1.5f);
        if (!stillShown())
            co_return;
        const int count = static_cast<int>(_spaces.size());
        // The path is computed once from the starting index, so changing _currentSpaceIndex inside
        // the loop does not alter it.
        for (const int to : WalkedSpaces(_currentSpaceIndex, number, count)) {
            const Widget& from = *_spaces[static_cast<std::size_t>(_currentSpaceIndex % count)];
            const Widget& target = *_spaces[static_cast<std::size_t>(to)];
            // Set before the token arrives, so a walk cut short during the wait leaves the index
            // at the space being entered, and the next walk starts from there.
            _currentSpaceIndex = to;
            _player->FlipX(from.LocalPosition().X <= target.LocalPosition().X);
            // The move and the wait both run on unscaled time, so they stay equally long whatever
            // the game's time scale.
            Tweens::LocalMove(*_player, target.LocalPosition(), durations.Move).SetUnscaled();
            co_await WaitUnscaled(*this, durations.Move);
            if (!stillShown())
                co_return;
        }
        _player->EndMove(durations.End);
        co_await WaitUnscaled(*this, durations.End * 1.5f);
        if (!stillShown())
            co_return;
    }
    // Reached only when all numbers have been walked with the page still shown.
    if (onComplete)
        onComplete();
}

}  // namespace Vexel
