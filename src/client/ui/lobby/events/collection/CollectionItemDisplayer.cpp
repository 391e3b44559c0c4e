/*
 * Draws one collection row and claims its gem reward. Initialize fills in what depends on the
 * collection and ends in Redraw, which sets everything that depends on the completed and rewarded
 * flags. A tap on the claim button checks the player data again, sends one request and redraws
 * from the answer. The answer may arrive after the widget is gone, so it goes through a handle.
 */
#include "client/ui/lobby/events/collection/CollectionItemDisplayer.h"

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/GameClient.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/events/EventPlayerData.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "shared/protocols/HeroOperations.h"
#include "shared/static_data/StaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

constexpr Color White{1, 1, 1, 1};
constexpr Color Gray{0.5f, 0.5f, 0.5f, 1};

// Inclusive ranges of collection ids by card colour.
struct IdRange {
    int First, Last;
};
// The three tables do not overlap, so the order in which they are tested does not matter. Ids 44
// to 49 are in none of them.
constexpr IdRange Yellow[] = {{0, 1}, {9, 12}, {25, 28}, {38, 39}, {50, 55}};
constexpr IdRange Orange[] = {{2, 4}, {13, 16}, {29, 32}, {40, 41}, {56, 61}};
constexpr IdRange Purple[] = {{5, 8}, {17, 24}, {33, 37}, {42, 43}, {62, 68}};

// Both ends count: with {9, 12}, id 12 is inside and 13 is not.
bool IsIn(std::span<const IdRange> ranges, int id) {
    return std::ranges::any_of(ranges, [id](IdRange range) { return range.First <= id && id <= range.Last; });
}

const Sprite* LoadSprite(const char* path) {
    return ResourcePool::Instance().LoadResource<Sprite>(path);
}

}  // namespace

// Id 30 misses the yellow ranges and matches {29, 32}, so it gets the orange path. Id 44 matches
// nothing and gives null, for which Initialize draws a plain card shape instead of a sprite.
const char* CollectionItemDisplayer::BackgroundPath(Shared::CollectionId id) {
    const int value = static_cast<int>(id);
    if (IsIn(Yellow, value))
        return CollectionItemBackgroundYellowPath;
    if (IsIn(Orange, value))
        return CollectionItemBackgroundOrangePath;
    if (IsIn(Purple, value))
        return CollectionItemBackgroundPurplePath;
    return nullptr;
}

CollectionItemDisplayer::CollectionItemDisplayer() {
    SetSize({900, 420});
    _background = &AddImage(*this, "_background");
    _background->StretchOverParent();
    _background->ReceivesInput = false;
    _titleText = &AddText(*this, "_titleText", "", HeadingText().OnOneLine(),
                          {.Size = {600, 64}, .Pin = {Anchor::TopLeft, {30, -16}}, .Input = false});
    _completionStatusText = &AddText(*this, "_completionStatusText", "", CaptionText().OnOneLine(),
                                     {.Size = {230, 60}, .Pin = {Anchor::TopRight, {-30, -18}}, .Input = false});
    // The cards take taps, each telling what its hero or kit is.
    Widget& cardRow = Place(AddChild<Widget>("_cardRow"), {.Size = {840, 160}, .Pin = {Anchor::Top, {0, -90}}});
    // Six cards of 130 and five gaps of 12 make 840, exactly the width of the row. More or wider
    // cards need a wider row.
    cardRow.SetChildLayout({.Kind = LayoutKind::Row, .Spacing = 12, .Horizontal = Align::Center});
    for (std::size_t i = 0; i < MAX_COLLECTION_ITEM_CARDS; ++i)
        _cards[i] = &cardRow.AddChild<CollectionItemCard>(Format("_collectionItemCard{0}", i));
    _effectTextBox = &Place(AddImage(*this, "_effectTextBox"),
                            {.Size = {500, 130}, .Pin = {Anchor::BottomLeft, {30, 24}}, .Input = false});
    _effectTextBox->SetShape(InsetShape());
    // The icon spans 24 to 80 from the left of the box and the text 96 to 486, inside its 500
    // width.
    _effectStatusIcon =
        &Place(AddImage(*_effectTextBox, "_effectStatusIcon"), {.Size = {56, 56}, .Pin = {Anchor::Left, {24, 0}}});
    _effectText = &AddText(*_effectTextBox, "_effectText", "", CaptionText(),
                           {.Size = {390, 120}, .Pin = {Anchor::Left, {96, 0}}, .Input = false});
    _claimButton = &Place(PrimaryButton(*this, "_claimButton"),
                          {.Size = {240, SmallButtonHeight}, .Pin = {Anchor::BottomRight, {-30, 40}}});
    _claimButton->SetMinSize({});
    // The price row below takes the middle of the button, so the button's own label is switched
    // off.
    _claimButton->ButtonText()->SetActive(false);
    Widget& price = AddRow(*_claimButton, "_price");
    price.PinTo(Anchor::Center);
    price.EditChildLayout()->Spacing = 6;
    _gemIcon = &AddText(price, "_gemIcon", "", BodyText().OnOneLine());
    _gemIcon->SetSize({56, 60});
    _gemIcon->SetPlainText("💎");
    _amountText = &AddText(price, "_amountText", "", BodyText().OnOneLine());
    _amountText->SetSize({110, 60});
    // The badge gets its condition later, in Redraw.
    _redDotSensor = &AddBadge(*_claimButton, {});
    // The check and the lock share one spot. Redraw shows the check only when completed and the
    // lock only when not, so they never appear together; a completed, unclaimed collection shows
    // neither.
    _claimedCheckIcon = &Place(AddImage(*this, "_claimedCheckIcon"),
                               {.Size = {70, 70}, .Pin = {Anchor::BottomRight, {-288, 54}}, .Input = false});
    _claimLockIcon = &Place(AddImage(*this, "_claimLockIcon"),
                            {.Size = {70, 70}, .Pin = {Anchor::BottomRight, {-288, 54}}, .Input = false});
}

// May run many times on one displayer, since rows are pooled, so it sets the texts, the click
// handler and the cards again each time. The flags come from the caller and are not worked out
// here.
void CollectionItemDisplayer::Initialize(const Shared::CollectionStaticData& collection, bool isCompleted,
                                         bool isRewarded) {
    _collection = &collection;
    _collectionId = collection.CollectionId;
    if (const char* path = BackgroundPath(_collectionId))
        _background->SetSprite(LoadSprite(path));
    else
        _background->SetShape(CardShape(Colors::PanelBorder));
    _titleText->SetText(collection.Name);
    // Without the clear, each further Initialize would add one more handler and a single tap would
    // run the claim several times.
    _claimButton->onClick().Clear();
    _claimButton->onClick().Add([this] { RequestReceiveCollectionCompletionReward(); });
    _amountText->SetText(Format("{0}", collection.CompletionRewardGems));
    _effectText->SetText(collection.MakeCompletionEffectDescription());
    const Shared::UserGameData* data = EventPlayerData(this);
    // Stands in when there is no player data, so the cards are still drawn, judged against a
    // player who owns nothing.
    const Shared::UserGameData none;
    for (std::size_t i = 0; i < MAX_COLLECTION_ITEM_CARDS; ++i) {
        // With 3 targets, cards 0 to 2 are filled and 3 to 5 hidden. Targets past the sixth get no
        // card.
        const bool used = i < collection.TargetItems.size();
        _cards[i]->SetActive(used);
        if (used)
            _cards[i]->Initialize(collection.TargetItems[i], data ? *data : none);
    }
    Redraw(isCompleted, isRewarded);
}

// Stores the flags and derives every state-dependent look from them, so a change of state has to
// go through here to keep button, icons, colours and badge in step.
void CollectionItemDisplayer::Redraw(bool isCompleted, bool isRewarded) {
    _isCompleted = isCompleted;
    _isRewarded = isRewarded;
    // The lambda holds copies of the two flags, so the badge needs a new one on each redraw or it
    // would go on answering for the old state.
    _redDotSensor->Initialize([isCompleted, isRewarded] { return isCompleted && !isRewarded; });
    _completionStatusText->SetText(
        Localize(isCompleted ? "UI_COLLECTION_COMPLETE_LABEL" : "UI_COLLECTION_INCOMPLETE_LABEL"));
    _completionStatusText->SetColor(isCompleted ? White : Gray);
    _effectTextBox->SetColor(isCompleted ? White : Gray);
    // A claim under way keeps the button off even if the row is redrawn meanwhile. The price
    // colours below leave _isClaiming out, so the price stays lit while waiting.
    const bool claimable = isCompleted && !isRewarded && !_isClaiming;
    _claimButton->SetInteractable(claimable);
    _amountText->SetColor(isCompleted && !isRewarded ? White : Gray);
    _gemIcon->SetColor(isCompleted && !isRewarded ? White : Gray);
    _claimedCheckIcon->SetActive(isCompleted && isRewarded);
    _claimLockIcon->SetActive(!isCompleted);
    if (isCompleted && isRewarded)
        _claimedCheckIcon->SetSprite(LoadSprite(CheckIconPath));
    if (!isCompleted)
        _claimLockIcon->SetSprite(LoadSprite(LockIconPath));
    _effectStatusIcon->SetSprite(LoadSprite(isCompleted ? CheckIconPath : LockIconPath));
}

// Judges completion and reward from the current player data instead of the flags last drawn. If
// the row turns out to be out of date, it is redrawn and nothing is sent.
void CollectionItemDisplayer::RequestReceiveCollectionCompletionReward() {
    const Shared::UserGameData* data = EventPlayerData(this);
    if (!data || _isClaiming)
        return;
    const auto& collections = Shared::StaticDataRepository::Instance().Collections();
    const bool completed = collections.IsCompleted(_collectionId, HeroesByType(*data), data->DisguiseKits);
    const bool rewarded = data->RewardedCollections.contains(_collectionId);
    if (completed && rewarded) {
        Log::I().Warn("이미 수령한 보상을 또 수령요청함. 이러면 안됩니다.");
        Redraw(true, true);
        return;
    }
    if (!completed) {
        Log::I().Warn("완료되지 않은 컬렉션에서 보상수령 요청 버튼이 눌려짐. 이러면 안됩니다.");
        Redraw(false, false);
        return;
    }
    // A second tap before the answer would ask for the reward again.
    _isClaiming = true;
    // Set directly, because no Redraw runs between sending the request and its answer.
    _claimButton->SetInteractable(false);
    Shared::ReceiveCollectionCompletionRewardRequest request;
    request.TargetCollection = _collectionId;
    // Captures a handle instead of this, and tests the pointer from Get() before each use, because
    // the displayer may be gone by the time the answer comes.
    auto onAnswer = [self = Handle<CollectionItemDisplayer>(this)](
                        Shared::ReceiveCollectionCompletionRewardResponse& response) {
        using Code = Shared::ReceiveCollectionCompletionRewardResultCode;
        constexpr const char* Name = "ReceiveCollectionCompletionRewardRequest";
        CollectionItemDisplayer* displayer = self.Get();
        // Done ahead of the switch because every case returns; this way the mark is cleared
        // whatever the result code.
        if (displayer)
            displayer->_isClaiming = false;
        switch (response.ResultCode) {
            case Code::Success:
                // The popup hangs on the lobby root, not on this row, so the reward is shown even
                // if the row is gone. It is skipped when the current scene has no lobby root. An
                // answer without a gem count shows 0.
                if (auto* root = EngineGlobal::Scenes().GetCurrentSceneUI<LobbySceneUIRoot>())
                    root->AddRewardDisplayerPopup(
                        {Shared::RewardItemData::Create(Shared::RewardItemType::Gem, response.RewardGems.value_or(0))});
                if (displayer)
                    displayer->Redraw(true, true);
                return;
            case Code::InvalidSessionInfo: ReactToInvalidSession(Name); return;
            // The answer overrules the local check: the row goes back to incomplete here, and to
            // claimed without a popup for AlreadyReceived.
            case Code::NotCompletedCollection:
                if (displayer)
                    displayer->Redraw(false, false);
                return;
            case Code::AlreadyReceived:
                if (displayer)
                    displayer->Redraw(true, true);
                return;
            default: ReactToSystemError(Name); return;
        }
    };
    GameClient::Instance().CS().Call(std::move(request), std::move(onAnswer), GameClient::StandardOnError(),
                                     GameClient::StandardWaitBeforeRetry());
}

}  // namespace Vexel
