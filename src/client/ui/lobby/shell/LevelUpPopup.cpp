/*
 * Shows a reached account level with a flash and its rewards, everything timed from a single
 * opening moment on the unscaled clock. `Initialize` fills the texts, fetches the reward cards and
 * records that moment; `Animate` then derives the flash and the visible cards from the elapsed
 * time alone, so it can be called at any moment. A tap either freezes the reveal where it stands
 * or closes the popup, which gives the cards back to the pool and then calls the completion
 * action.
 */
#include "client/ui/lobby/shell/LevelUpPopup.h"

#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/ui/common/cards/RewardItemCard.h"
#include "engine/scene/GameTime.h"
#include "engine/ui/Theme.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/AccountLevelStaticDataRepository.h"

namespace Vexel {

LevelUpPopup::LevelUpPopup() {
    StretchOverParent();
    auto& shade = AddChild<Image>("Shade", Theme::BackdropShape());
    shade.StretchOverParent();
    shade.SetAlpha(0.9f);
    _backGroundButton = &AddChild<VexelButton>("_backGroundButton");
    _backGroundButton->SetShape(Theme::ScrimShape());
    _backGroundButton->StretchOverParent();
    _backGroundButton->SetButtonScale({1, 1});
    _levelText = &Theme::AddText(*this, "_levelText", "", Theme::TitleText().Sized(260).Tinted(Theme::Colors::Gold));
    _levelText->SetSize({900, 320});
    _levelText->PinTo(Anchor::Center, {0, 420});
    _meesage = &Theme::AddText(*this, "_meesage", "", Theme::TitleText());
    _meesage->SetSize({960, 160});
    _meesage->PinTo(Anchor::Center, {0, 180});
    _rewardGroup = &Theme::AddRow(*this, "_rewardGroup");
    _rewardGroup->PinTo(Anchor::Center, {0, -120});
    _tapMeesage = &Theme::AddText(*this, "_tapMeesage", "", Theme::BodyText().Tinted(Theme::Colors::TextDim));
    _tapMeesage->SetSize({900, 80});
    _tapMeesage->PinTo(Anchor::Bottom, {0, 300});
    _fadeImage = &AddChild<Image>("_fadeImage");
    _fadeImage->SetColor(Color::White);
    _fadeImage->StretchOverParent();
}

void LevelUpPopup::Initialize(int accountUpLevel, std::function<void()> onCompleteAction) {
    _meesage->SetText(Localize("UI_LEVEL_UP_POPUP_MESSAGE", accountUpLevel));
    _tapMeesage->SetText(Localize("UI_TAP_CLOSE"));
    _levelText->SetText(Format("{0}", accountUpLevel));
    _onCompleteAction = std::move(onCompleteAction);
    _backGroundButton->onClick().Clear();
    _backGroundButton->onClick().Add([this] { OnTap(); });
    _openedAt = GameTime::UnscaledNow();
    _isSkipped = false;
    const auto& level = Shared::StaticDataRepository::Instance().AccountLevels().Get(accountUpLevel);
    // A level without rewards leaves the list empty, and then any tap closes the popup.
    if (level.AccountLevelUpRewards)
        RewardItemCard::InitializeRewardItemCardsFromItemWrapperStaticData(*level.AccountLevelUpRewards,
                                                                           _levelUpRewards);
    for (RewardItemCard* card : _levelUpRewards) {
        // Scale and size are set anew after the move to the row, so a card does not depend on what
        // it had before. It stays hidden until `Animate` finds it due.
        card->SetParent(_rewardGroup, Keep::Local);
        card->SetLocalScale(1);
        card->SetSize(_rewardIconSize);
        card->SetActive(false);
    }
    _revealLimit = _levelUpRewards.size();
    Animate();
}

int LevelUpPopup::RevealedCount() const {
    const float since = GameTime::UnscaledNow() - _openedAt;
    // The first card is due at 0.2 s, not at once. The small addition absorbs rounding: at 0.4 s a
    // quotient of 1.99999 still counts as 2. The lower bound of 0 keeps a negative value out of
    // the unsigned cast.
    const auto due = static_cast<std::size_t>(std::max(0.0f, since / RevealInterval + 1e-4f));
    return static_cast<int>(std::min({due, _revealLimit, _levelUpRewards.size()}));
}

void LevelUpPopup::Animate() {
    const float since = GameTime::UnscaledNow() - _openedAt;
    // The flash rises in 0.15 s and falls in 0.15 s.
    const float flash = since < FlashSeconds ? since / FlashSeconds : 1 - (since - FlashSeconds) / FlashSeconds;
    // From 0.3 s on the value is 0 or less, and the white image is switched off instead of lying
    // transparent over the popup.
    _fadeImage->SetActive(flash > 0);
    _fadeImage->SetAlpha(std::clamp(flash, 0.0f, 1.0f));
    const int revealed = RevealedCount();
    for (std::size_t index = 0; index < _levelUpRewards.size(); ++index)
        _levelUpRewards[index]->SetActive(static_cast<int>(index) < revealed);
}

void LevelUpPopup::OnTap() {
    const float since = GameTime::UnscaledNow() - _openedAt;
    const int revealed = RevealedCount();
    // Card k begins at 0.2 k s and fades in for 0.3 s; a tap meanwhile finishes the reveals begun.
    const bool isRevealing = revealed > 0 && !_isSkipped && since < revealed * RevealInterval + RevealSeconds;
    // With five cards, a tap at 0.5 s finds 2 revealed and 0.5 below 2 * 0.2 + 0.3 = 0.7, so the
    // limit becomes 2 and the other three stay hidden. The next tap closes. A tap before 0.2 s
    // finds none revealed and closes at once.
    if (isRevealing) {
        _isSkipped = true;
        _revealLimit = static_cast<std::size_t>(revealed);
        Animate();
        return;
    }
    Close();
}

// The cards go back to the pool before `Destroy`, which would otherwise take them along as
// children. The action is moved to a local first, since members must not be touched after that,
// and it runs last so that it may open another popup.
void LevelUpPopup::Close() {
    for (RewardItemCard* card : _levelUpRewards)
        ResourcePool::Instance().PutBackInstance(RewardItemCard::TEMPLATE_PATH, *card);
    _levelUpRewards.clear();
    auto onComplete = std::move(_onCompleteAction);
    Destroy();
    if (onComplete)
        onComplete();
}

}  // namespace Vexel
