/*
 * Draws one row of a pass's reward list and sends the request that claims its rewards. A row keeps
 * only the pass's id and its level and looks the status up again at each redraw and tap, so it can
 * be drawn anew after any change. Cards and the marks laid over them come from the resource pool
 * and go back to it, marks first. An answer reaches the row through a callback that lets the row's
 * owner refresh the list. Beside the rows stands a small per-pass record of a premium level-one
 * claim under way, which holds back the button of row one.
 */
#include "client/ui/lobby/missions/BattlePassRewardsDisplayer.h"

#include <map>

#include "client/ui/common/requests/RequestReactions.h"

#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/AnalyticsClient.h"
#include "client/services/GameClient.h"
#include "client/ui/common/requests/RequestButtonLock.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"
#include "shared/protocols/MissionOperations.h"
#include "shared/static_data/StaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;
using Shared::BattlePassRewardType;

namespace {

bool HasAcquired(const Shared::BattlePassStatusData& status, BattlePassRewardType type, int level) {
    // A reward type with no entry yet counts as nothing acquired.
    const std::set<int>* levels = status.AcquiredRewards.Find(type);
    return levels && levels->contains(level);
}

// One map for the whole process, made on first use. It holds weak pointers, so an entry by itself
// does not keep a claim going.
std::map<Shared::BattlePassId, std::weak_ptr<const void>>& PremiumFirstLevelClaims() {
    static std::map<Shared::BattlePassId, std::weak_ptr<const void>> claims;
    return claims;
}

}  // namespace

// The caller has to hold the returned mark for as long as the claim runs: once the last copy is
// dropped, the claim counts as over even without a call to EndPremiumFirstLevelClaim. Beginning
// again for the same pass replaces the earlier mark, which then no longer counts.
std::shared_ptr<const void> BeginPremiumFirstLevelClaim(Shared::BattlePassId pass) {
    auto mark = std::make_shared<const int>(0);
    PremiumFirstLevelClaims()[pass] = mark;
    return mark;
}

// Ends the claim even while someone still holds the mark; without an entry for the pass it does
// nothing.
void EndPremiumFirstLevelClaim(Shared::BattlePassId pass) {
    PremiumFirstLevelClaims().erase(pass);
}

// True only while an entry exists and its mark is still held. An entry whose mark has gone is
// erased on the way, so asking can change the map.
bool IsClaimingPremiumFirstLevel(Shared::BattlePassId pass) {
    auto& claims = PremiumFirstLevelClaims();
    const auto claim = claims.find(pass);
    if (claim == claims.end())
        return false;
    if (!claim->second.expired())
        return true;
    claims.erase(claim);
    return false;
}

// When the pass has no status, the statuses are checked against the current time and searched once
// more. The result can still be null, so callers have to test it.
Shared::BattlePassStatusData* FindBattlePassStatus(Shared::UserGameData& data, Shared::BattlePassId pass) {
    if (Shared::BattlePassStatusData* status = data.BattlePassStatuses.Find(pass))
        return status;
    Shared::BattlePassStatusDataExtension::CheckAndClearBattlePassStatuses(data.BattlePassStatuses,
                                                                           UIServices::Current().UtcNow());
    return data.BattlePassStatuses.Find(pass);
}

// Every level reached whose reward of `type` is still to be claimed.
std::vector<int> UnclaimedBattlePassLevels(const Shared::BattlePassStatusData& status, BattlePassRewardType type) {
    // Levels come in ascending order: at pass level 4 with 1 and 3 acquired, the result is 2 and
    // 4; at level 0 it is empty. Whether the premium pass was bought is not looked at here, so a
    // caller asking for premium levels has to check that itself.
    std::vector<int> levels;
    for (int level = 1; level <= status.BattlePassLevel; ++level)
        if (!HasAcquired(status, type, level))
            levels.push_back(level);
    return levels;
}

// Calls `onAnswer` only while the lobby is still there: with true after a success, with false when
// a reward had already been acquired. Any other refusal goes to ReactToAbuse alone. `name` is
// captured as a bare pointer, so it must outlive the answer, as a string literal does.
void SendAcquireBattlePassReward(LobbySceneUIRoot& root, Shared::BattlePassId pass,
                                 OrderedMap<BattlePassRewardType, std::vector<int>> levels, const char* name,
                                 BattlePassClaimMoneyLog moneyLog, std::function<void(bool succeeded)> onAnswer) {
    Shared::AcquireBattlePassRewardRequest request;
    request.TargetBattlePass = pass;
    request.BattlePassLevelsToAcquireRewards = std::move(levels);
    // Taken before the request goes out, so that the log can set the money from before the claim
    // against the user data after it.
    const std::optional<NotedMoney> noted = NotedMoney::Of(GameClient::Instance().CS().UserGameData());
    LobbySceneUIRoot* lobby = &root;
    auto onCompleted = [lobby, pass, noted, name, moneyLog, onAnswer = std::move(onAnswer),
                        alive = Handle<LobbySceneUIRoot>(&root)](Shared::AcquireBattlePassRewardResponse& response) {
        CSClient& cs = GameClient::Instance().CS();
        const bool succeeded = response.ResultCode == Shared::AcquireBattlePassRewardResultCode::Success;
        if (succeeded && moneyLog == BattlePassClaimMoneyLog::Logged)
            AnalyticsClient::CheckAndLogMoneyChanged(MoneyChangeReason::BattlePassReward, MoneyChangeCategory::IAP,
                                                     EnumName(pass), ToNumber(pass), noted, cs.UserGameData());
        // A refusal is handled even when the lobby has gone; only the rewards it would show are lost.
        if (!succeeded) {
            // A row's claim and "acquire all" crossed, each sent while the other's level still showed unclaimed: the
            // rows are drawn again from what was paid.
            if (response.ResultCode == Shared::AcquireBattlePassRewardResultCode::AlreadyAcquiredReward) {
                Log::I().Warn(Format("[{0}] 이미 받은 보상 요청으로 실패함. 목록을 새로 고칩니다.", name));
                if (alive.Get())
                    onAnswer(false);
                return;
            }
            ReactToAbuse(name);
            return;
        }
        // The money log above needs no lobby, but everything from here on does: `lobby` is a bare
        // pointer, good only while the handle still finds its object.
        if (!alive.Get())
            return;
        lobby->DisplayAcquiredItems(response.AcquiredItemWrapper.value_or(Shared::AcquiredItemWrapper{}));
        onAnswer(true);
    };
    GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                     GameClient::StandardWaitBeforeRetry());
}

BattlePassRewardsDisplayer::BattlePassRewardsDisplayer() {
    SetSize({RowWidth, LastRowHeight});
    Image& background = AddImage(*this, "_background");
    background.SetShape(InsetShape());
    background.StretchOverParent();
    // The plate under the level number, which gives way while the level can be claimed.
    _levelBackground =
        &AddImage(*this, "_levelBackground", {.Size = {90, 80}, .Pin = {Anchor::Left, {10, 0}}, .Input = false});
    _levelBackground->SetShape(PillShape(Colors::Panel));
    _levelText = &AddText(*this, "_levelText", "", HeadingText().OnOneLine(),
                          {.Size = {90, 80}, .Pin = {Anchor::Left, {10, 0}}, .Input = false});
    _freeRewardsGroup =
        &Place(AddRow(*this, "_freeRewardsGroup"), {.Size = {250, 130}, .Pin = {Anchor::Left, {FreeColumnLeft, 12}}});
    _freeRewardsStatusText =
        &AddText(*this, "_freeRewardsStatusText", "", CaptionText().OnOneLine(),
                 {.Size = {250, 40}, .Pin = {Anchor::BottomLeft, {FreeColumnLeft, 6}}, .Input = false});
    _premiumRewardsGroup = &Place(AddRow(*this, "_premiumRewardsGroup"),
                                  {.Size = {250, 130}, .Pin = {Anchor::Left, {PremiumColumnLeft, 12}}});
    _premiumRewardsStatusText =
        &AddText(*this, "_premiumRewardsStatusText", "", CaptionText().OnOneLine(),
                 {.Size = {250, 40}, .Pin = {Anchor::BottomLeft, {PremiumColumnLeft, 6}}, .Input = false});
    for (Widget* group : {_freeRewardsGroup, _premiumRewardsGroup})
        group->EditChildLayout()->Spacing = 8;
    // Darkens the whole row while its level is not reached. It takes no input, and
    // UpdateRewardsDisplayer hides the button whenever the cover shows.
    Image& cover = AddImage(*this, "_rewardsLocked", {.Input = false});
    cover.SetShape(Shape{.Top = {0, 0, 0, 0.5f}, .Radius = 24});
    cover.StretchOverParent();
    _rewardsLocked = &cover;
    _acquireButton =
        &Place(PrimaryButton(*this, "_acquireButton"), {.Size = {220, 100}, .Pin = {Anchor::Right, {-10, 0}}});
    _acquireButton->SetMinSize({});
    _redDotSensor = &AddBadge(*_acquireButton, {});
    // On the corner, clear of the caption's last letter.
    PinBadgeOnCorner(*_redDotSensor);
}

// Replaces the column's cards: the old ones return to the pool before the list is filled again, so
// a row can be initialized repeatedly. Each bundle adds its cards to the same list. Position,
// scale and size are set anew because a pooled card may still carry those of its last place.
void BattlePassRewardsDisplayer::AddRewardItemCards(const std::vector<const Shared::ItemWrapperStaticData*>& rewards,
                                                    Widget& group, std::vector<RewardItemCard*>& cards) {
    for (RewardItemCard* card : cards)
        ResourcePool::Instance().PutBackInstance(RewardItemCard::TEMPLATE_PATH, *card);
    cards.clear();
    for (const Shared::ItemWrapperStaticData* bundle : rewards)
        RewardItemCard::InitializeRewardItemCardsFromItemWrapperStaticData(*bundle, cards);
    for (RewardItemCard* card : cards) {
        card->SetParent(&group, Keep::Local);
        card->SetLocalPosition({});
        card->SetLocalScale(1);
        card->SetSize({120, 120});
    }
    group.RebuildLayout();
}

// Can be called again on a used row. The cards must be in place before UpdateRewardsDisplayer,
// which hangs the locks and dimming on them.
void BattlePassRewardsDisplayer::Initialize(LobbySceneUIRoot& root, Shared::BattlePassRewardGroup rewardGroup,
                                            Shared::BattlePassStatusData& battlePassStatus, int rewardLevel,
                                            std::function<void()> onRewardsAcquired) {
    _root = &root;
    // The id is kept rather than the status itself, which is searched for again at each use.
    _pass = battlePassStatus.TargetBattlePass;
    _rewardLevel = rewardLevel;
    _onRewardsAcquired = std::move(onRewardsAcquired);
    _levelText->SetPlainText(std::to_string(rewardLevel));
    _acquireButton->ButtonText()->SetText(Localize("UI_ACQUIRE"));
    const auto& passes = Shared::StaticDataRepository::Instance().BattlePasses();
    PutBackIcons();
    AddRewardItemCards(passes.FindBattlePassRewards(rewardGroup, rewardLevel, BattlePassRewardType::Free),
                       *_freeRewardsGroup, _freeRewardItemCards);
    AddRewardItemCards(passes.FindBattlePassRewards(rewardGroup, rewardLevel, BattlePassRewardType::Premium),
                       *_premiumRewardsGroup, _premiumRewardItemCards);
    UpdateRewardsDisplayer();
    _redDotSensor->Initialize([this] { return CanAcquire(); });
}

// Before the cards go back to the pool, so that no card leaves with a mark of this row on it.
void BattlePassRewardsDisplayer::PutBackIcons() {
    // Both lists are emptied after the return, so a second call in a row gives nothing back twice.
    ResourcePool& pool = ResourcePool::Instance();
    for (Node* icon : _lockIcons)
        pool.PutBackInstance(LOCK_ICON_PATH, icon);
    for (Node* icon : _dimmedIcons)
        pool.PutBackInstance(DIMMED_ICON_PATH, icon);
    _lockIcons.clear();
    _dimmedIcons.clear();
}

// Redraws the row from the current status and decides whether it can be claimed. When the pass has
// no status any more, the row stays as last drawn.
void BattlePassRewardsDisplayer::UpdateRewardsDisplayer() {
    const Shared::BattlePassStatusData* found = FindBattlePassStatus(_root->MutablePlayerData(), _pass);
    if (!found)
        return;
    const Shared::BattlePassStatusData& status = *found;
    ResourcePool& pool = ResourcePool::Instance();
    // Marks are rebuilt from nothing at each redraw; otherwise every refresh would lay another
    // lock or dimming over the same card.
    PutBackIcons();
    // Reset before the early return below, so that a level not yet reached never reports a
    // claimable reward to the red dot.
    _canAcquire = false;
    // Locks show at every level until the premium pass is bought. On a reached level the text set
    // here stays, since the premium column is then skipped further down.
    if (!status.HasPurchasedPremiumBattlePass) {
        for (RewardItemCard* card : _premiumRewardItemCards) {
            auto& lock = pool.InstantiateFromResource<Image>(LOCK_ICON_PATH);
            lock.SetParent(card, Keep::Local);
            lock.PinTo(Anchor::Center, {-45, 45});
            lock.SetSize({56, 56});
            lock.SetLocalScale(1);
            _lockIcons.push_back(&lock);
        }
        _premiumRewardsStatusText->SetText(Localize("UI_BATTLE_PASS_LOCKED"));
    }
    // Without this, each redraw would add one more click handler to those already there.
    _acquireButton->onClick().Clear();
    // At pass level 4, row 4 goes on to the columns below, while row 5 stops here, covered and
    // without its button.
    if (status.BattlePassLevel < _rewardLevel) {
        _rewardsLocked->SetActive(true);
        _freeRewardsStatusText->SetText(Localize("UI_BATTLE_PASS_LOCKED"));
        _premiumRewardsStatusText->SetText(Localize("UI_BATTLE_PASS_LOCKED"));
        _levelBackground->SetActive(true);
        _acquireButton->SetActive(false);
        return;
    }
    _rewardsLocked->SetActive(false);
    auto showColumn = [this, &pool, &status](BattlePassRewardType type, Label& statusText,
                                             std::vector<RewardItemCard*>& cards) {
        const bool acquired = HasAcquired(status, type, _rewardLevel);
        if (acquired)
            for (RewardItemCard* card : cards) {
                auto& dimmed = pool.InstantiateFromResource<Image>(DIMMED_ICON_PATH);
                dimmed.SetParent(card, Keep::Local);
                dimmed.StretchOverParent();
                dimmed.SetLocalScale(1);
                _dimmedIcons.push_back(&dimmed);
            }
        statusText.SetText(Localize(acquired ? "UI_BATTLE_PASS_ACQUIRED" : "UI_BATTLE_PASS_ACQUIRABLE"));
        // One unclaimed column is enough: with the free reward acquired and the premium one not,
        // the value is false after the first column and true after the second.
        _canAcquire = _canAcquire || !acquired;
    };
    showColumn(BattlePassRewardType::Free, *_freeRewardsStatusText, _freeRewardItemCards);
    if (status.HasPurchasedPremiumBattlePass)
        showColumn(BattlePassRewardType::Premium, *_premiumRewardsStatusText, _premiumRewardItemCards);
    _levelBackground->SetActive(!_canAcquire);
    _acquireButton->SetActive(_canAcquire);
    // While the premium level-one claim runs, the button of row one stays visible but cannot be
    // pressed.
    _acquireButton->SetInteractable(_canAcquire && !WaitsForPremiumFirstLevel());
    if (_canAcquire)
        _acquireButton->onClick().Add([this] { RequestAcquireBattlePassReward(); });
}

bool BattlePassRewardsDisplayer::WaitsForPremiumFirstLevel() const {
    return _rewardLevel == 1 && IsClaimingPremiumFirstLevel(_pass);
}

void BattlePassRewardsDisplayer::RequestAcquireBattlePassReward() {
    // Asked again at the tap, because the button's state dates from the last redraw and a claim
    // may have begun since.
    if (WaitsForPremiumFirstLevel())
        return;
    RequestButtonLock::TrySend(*_acquireButton, [this](std::function<void()> unlock) {
        const Shared::BattlePassStatusData* found = FindBattlePassStatus(_root->MutablePlayerData(), _pass);
        if (!found) {
            // No request goes out on this path, so no answer would release the button.
            unlock();
            return;
        }
        const Shared::BattlePassStatusData& status = *found;
        // Built from the status at the tap, not from what the row last drew. For row 3 with the
        // free reward acquired and the premium pass bought, only the premium type is sent, with
        // level 3.
        OrderedMap<BattlePassRewardType, std::vector<int>> levels;
        if (!HasAcquired(status, BattlePassRewardType::Free, _rewardLevel))
            levels.Set(BattlePassRewardType::Free, {_rewardLevel});
        if (status.HasPurchasedPremiumBattlePass && !HasAcquired(status, BattlePassRewardType::Premium, _rewardLevel))
            levels.Set(BattlePassRewardType::Premium, {_rewardLevel});
        SendAcquireBattlePassReward(
            *_root, status.TargetBattlePass, std::move(levels), "RequestAcquireBattlePassReward",
            BattlePassClaimMoneyLog::Logged, [unlock, self = Handle<BattlePassRewardsDisplayer>(this)](bool) {
                // Both answers end alike: the button is released, then the owner is told, if the
                // row still exists and a callback was given. The row does not redraw itself here;
                // that is left to the callback.
                unlock();
                if (BattlePassRewardsDisplayer* row = self.Get(); row && row->_onRewardsAcquired)
                    row->_onRewardsAcquired();
            });
    });
}

}  // namespace Vexel
