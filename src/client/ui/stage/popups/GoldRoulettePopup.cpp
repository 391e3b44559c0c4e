/*
 * Builds the gold wheel popup and runs it from spin to payout. Initialize resets the popup and
 * hooks up the buttons. SpinRoulette then draws the sector and works out the resting angle before
 * anything moves, so the animation only plays out a settled result. When the sequence completes,
 * ShowResult snaps the wheel to that angle, pays the hero and reveals the button that closes the
 * popup. The sector index ties the steps together: it picks the angle, the icon and the
 * coefficient, and a value of -1 means that no spin has begun.
 */
#include "client/ui/stage/popups/GoldRoulettePopup.h"

#include <cmath>

#include "base/Format.h"
#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"
#include "client/ui/common/cards/RewardItemCard.h"
#include "client/ui/framework/ScreenKit.h"
#include "engine/tween/Tweens.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

constexpr float WheelSize = 760;
constexpr float SectorCardRadius = 270;
constexpr float SectorCardSize = 150;
constexpr const char* GoldCardBackground = "Commons/CardIcons/Gold_Back.png";
constexpr const char* ResultEffect = "Stages/UIs/Popups/GoldRoulettePopup/ResultEffect";

const Sprite* LoadSprite(const std::string& address) {
    return ResourcePool::Instance().LoadResource<Sprite>(address);
}

}  // namespace

GoldRoulettePopup::GoldRoulettePopup() {
    Image& panel = PopupPanel(*this, "_panel");
    _goldRouletteText = &AddTitle(panel, "_goldRouletteText", "");
    // Holder that itself never turns. The disc, the hub and the pointer are separate children of
    // it, so the disc and hub can rotate in opposite directions while the pointer stays at the
    // top.
    Widget& wheel = panel.AddChild<Widget>("_wheel");
    wheel.SetSize({WheelSize, WheelSize});
    _rouletteBack = &wheel.AddChild<Image>("_rouletteBack", Shape{.Top = Colors::PanelLow,
                                                                  .Bottom = Colors::Inset,
                                                                  .Radius = WheelSize,
                                                                  .Border = Colors::Gold,
                                                                  .BorderWidth = 12,
                                                                  .Halo = Color{1, 0.8f, 0.2f, 0.35f},
                                                                  .HaloWidth = 24});
    _rouletteBack->PinTo(Anchor::Center);
    _rouletteBack->SetSize({WheelSize, WheelSize});
    // The cards on the wheel only show the prizes: taps pass through them while it turns.
    _rouletteBack->ReceivesInput = false;
    // Sector i stands where the pointer, at the top, is after the wheel has turned (i + 1) x 45 degrees.
    for (int i = 0; i < SectorCount; ++i) {
        RewardItemCard& card = _rouletteBack->AddChild<RewardItemCard>(Format("_rewardItemCard{0}", i));
        // Angles run counter-clockwise from the right, so the top is 90. Sector 0 stands at 45
        // degrees, sector 1 at 0, and sector 7 at -270, which is the top before the wheel turns.
        const float degrees = 90.0f - static_cast<float>(i + 1) * 360.0f / SectorCount;
        const float radians = degrees * 3.14159265f / 180.0f;
        card.PinTo(Anchor::Center, {SectorCardRadius * std::cos(radians), SectorCardRadius * std::sin(radians)});
        card.SetSize({SectorCardSize, SectorCardSize});
        // Tilts the card so that it is upright when its sector reaches the pointer: sector 0 is
        // tilted by -45, which a turn of 45 cancels.
        card.SetLocalRotation(degrees - 90);
        _rewardItemCards[i] = &card;
    }
    _rouletteCenter = &wheel.AddChild<Image>("_rouletteCenter", Shape{.Top = Colors::Primary,
                                                                      .Bottom = Colors::PrimaryLow,
                                                                      .Radius = 90,
                                                                      .Border = Colors::PrimaryLip,
                                                                      .BorderWidth = 8});
    _rouletteCenter->PinTo(Anchor::Center);
    _rouletteCenter->SetSize({180, 180});
    Label& star = _rouletteCenter->AddChild<Label>("_centerStar", "⭐", TitleText().Sized(90).OnOneLine());
    star.StretchOverParent();
    Label& pointer = wheel.AddChild<Label>("_pointer", "🔻", TitleText().Sized(96).OnOneLine());
    pointer.PinTo(Anchor::Top, {0, 40});

    // Covers the wheel, and holds the effect and the result panel as children, so one SetActive on
    // it hides or shows the whole result.
    _dimmedScreen = &wheel.AddChild<Image>("_dimmedScreen", Shape{.Top = Colors::Scrim, .Radius = Radius});
    _dimmedScreen->StretchOverParent();
    _resultEffectAnimation = &_dimmedScreen->AddChild<RigView>("_resultEffectAnimation", ResultEffect);
    _resultEffectAnimation->PinTo(Anchor::Center);
    _resultEffectAnimation->SetSize({WheelSize, WheelSize});
    _resultEffectAnimation->ReceivesInput = false;
    _resultGoldBackground = &_dimmedScreen->AddChild<Image>("_resultGoldBackground", PanelShape());
    _resultGoldBackground->PinTo(Anchor::Center);
    _resultGoldBackground->SetWidth(560);
    _resultGoldBackground->SetHeightMode(Sizing::Hug);
    _resultGoldBackground->SetChildLayout({.Kind = LayoutKind::Column,
                                           .Spacing = Spacing,
                                           .Padding = Insets(Padding, Padding),
                                           .Horizontal = Align::Center});
    _resultGoldText = &AddTitle(*_resultGoldBackground, "_resultGoldText", "");
    _resultGoldIcon = &_resultGoldBackground->AddChild<Image>("_resultGoldIcon");
    _resultGoldIcon->SetSize({200, 200});
    _resultGoldDescriptionText =
        &AddText(*_resultGoldBackground, "_resultGoldDescriptionText", "", HeadingText().Tinted(Colors::Gold));

    // The three buttons share one column and take turns: spin before the draw, skip while the
    // wheel turns, continue once the result is up.
    Widget& buttons = AddColumn(panel, "_buttons");
    buttons.EditChildLayout()->Horizontal = Align::Stretch;
    _spinButton = &PrimaryButton(buttons, "_spinButton");
    _skipButton = &SecondaryButton(buttons, "_skipButton");
    _continueButton = &PrimaryButton(buttons, "_continueButton");
}

// Multiplier on the box's base amount. SIZE_ORDER holds five small sectors, two medium and one
// large, so an even draw pays (5 x 1 + 2 x 2 + 1 x 5) / 8 = 1.75 times the base on average. A
// value without a case throws, so a new size needs a case here and in GetIconPath.
std::int64_t GoldRoulettePopup::GetGoldCoefficient(Size size) {
    switch (size) {
        case Size::Small: return 1;
        case Size::Medium: return 2;
        case Size::Large: return 5;
    }
    throw NotImplementedException(Format("골드 박스 사이즈 {0}가 구현되지 않았습니다.", ToNumber(size)));
}

const char* GoldRoulettePopup::GetIconPath(Size size) {
    switch (size) {
        case Size::Small: return "Commons/Icon/Gold_Icon.png";
        case Size::Medium: return "Stages/UIs/Popups/GoldRoulettePopup/GoldMedium.png";
        case Size::Large: return "Stages/UIs/Popups/GoldRoulettePopup/GoldLarge.png";
    }
    throw NotImplementedException(Format("골드 박스 사이즈 {0}가 구현되지 않았습니다.", ToNumber(size)));
}

// Puts back everything a former spin changed: the flags, both rotations, the dimmed result and the
// buttons. The hero and the amount are not stored in the popup; they travel by value through the
// click handler and the sequence's completion to ShowResult.
void GoldRoulettePopup::Initialize(CloseRequester closeRequester, Handle<PlayerCharacter> playerCharacter,
                                   std::int64_t defaultGoldAmount, Random& random) {
    InitializeBase(std::move(closeRequester));
    _random = &random;
    _hasResult = false;
    _sectorIndex = -1;
    _goldRouletteText->SetText(Localize("UI_GOLD_ROULETTE"));
    _rouletteBack->SetLocalRotation(0);
    _rouletteCenter->SetLocalRotation(0);
    // The cards take their icons from the same table that ShowResult reads for the payout, so the
    // sector under the pointer and the gold paid agree.
    for (int i = 0; i < SectorCount; ++i)
        _rewardItemCards[i]->InitializeForCustomItem(LoadSprite(GoldCardBackground),
                                                     LoadSprite(GetIconPath(SIZE_ORDER[i])), "", ItemType::Gold);
    _dimmedScreen->SetActive(false);

    _spinButton->SetActive(true);
    _spinButton->SetInteractable(true);
    _spinButton->ButtonText()->SetText(Localize("UI_SPIN_ROULETTE"));
    // Cleared before adding, or a second Initialize would leave the former handler in place with
    // its old hero and amount.
    _spinButton->onClick().Clear();
    _spinButton->onClick().Add(
        [this, playerCharacter, defaultGoldAmount] { SpinRoulette(playerCharacter, defaultGoldAmount); });
    _skipButton->SetActive(false);
    _skipButton->SetInteractable(true);
    _skipButton->ButtonText()->SetText("Skip >>");
    _skipButton->onClick().Clear();
    // Skip acts on the sequence and does not call ShowResult directly, as the hero and the amount
    // are held by the sequence's completion handler.
    _skipButton->onClick().Add([this] { _spinRouletteSequence.Kill(true); });
    _continueButton->SetActive(false);
    _continueButton->SetInteractable(true);
    _continueButton->ButtonText()->SetText(Localize("UI_CONTINUE"));
    CloseOnClick(*_continueButton, false);
}

// Draws the sector, derives the final angle from it and starts the turn. Initialize must have run
// first, since it supplies the random source.
void GoldRoulettePopup::SpinRoulette(Handle<PlayerCharacter> playerCharacter, std::int64_t defaultGoldAmount) {
    // A drawn sector marks the spin as used, so a further call neither draws again nor starts a
    // second sequence.
    if (_sectorIndex >= 0)
        return;
    _spinButton->SetActive(false);
    _skipButton->SetActive(true);
    _sectorIndex = _random->Range(0, SectorCount);
    // The sector's own angle plus whole turns, which do not change where the wheel rests. Sector 3
    // with five turns gives 4 x 45 + 5 x 360 = 1980. The 45 is 360 / SectorCount, so it has to
    // change together with the number of sectors.
    _finalAngle = static_cast<float>(_sectorIndex + 1) * 45.0f + static_cast<float>(_random->Range(5, 7) * 360);
    const float angle = _finalAngle;
    // The disc overshoots by 10 degrees, swings back to 5 short, then settles: 1990, 1975 and 1980
    // for a final angle of 1980. The hub mirrors each step with the opposite sign. The steps last
    // 5, 0.3 and 0.1 seconds, and a pause of 0.3 follows before the result.
    _spinRouletteSequence =
        Tweens::Sequence(*this)
            .Append(
                Tweens::LocalRotate(*_rouletteBack, angle + 10, 5, Tweens::RotateMode::Full).SetEase(Ease::OutCubic))
            .Join(Tweens::LocalRotate(*_rouletteCenter, -(angle + 10), 5, Tweens::RotateMode::Full)
                      .SetEase(Ease::OutCubic))
            .Append(Tweens::LocalRotate(*_rouletteBack, angle - 5, 0.3f))
            .Join(Tweens::LocalRotate(*_rouletteCenter, -(angle - 5), 0.3f))
            .Append(Tweens::LocalRotate(*_rouletteBack, angle, 0.1f))
            .Join(Tweens::LocalRotate(*_rouletteCenter, -angle, 0.1f))
            .AppendInterval(0.3f)
            .SetUnscaled()
            .OnComplete([this, playerCharacter, defaultGoldAmount] { ShowResult(playerCharacter, defaultGoldAmount); });
}

// Runs when the sequence completes. The _hasResult flag is set before anything else, so a repeated
// call cannot pay a second time.
void GoldRoulettePopup::ShowResult(Handle<PlayerCharacter> playerCharacter, std::int64_t defaultGoldAmount) {
    if (_hasResult)
        return;
    _hasResult = true;
    // Sets the exact resting angles, so that what the wheel shows does not depend on how far the
    // tweens had got.
    _rouletteBack->SetLocalRotation(_finalAngle);
    _rouletteCenter->SetLocalRotation(-_finalAngle);
    const Size size = SIZE_ORDER[_sectorIndex];
    // With a base amount of 100, sector 3 is medium and pays 2 x 100 = 200.
    const std::int64_t amount = GetGoldCoefficient(size) * defaultGoldAmount;
    _resultGoldText->SetText(Localize("UI_GOLD"));
    _resultGoldIcon->SetSprite(LoadSprite(GetIconPath(size)));
    _resultGoldDescriptionText->SetText(Localize("UI_GOLD_ROULETTE_RESULT", amount));
    _dimmedScreen->SetActive(true);
    // Starts from nothing, so the panel pops up to 1.2 and then settles at its normal size.
    _resultGoldBackground->SetLocalScale(0);
    Tweens::Sequence(*_resultGoldBackground)
        .Append(Tweens::Scale(*_resultGoldBackground, 1.2f, 0.2f))
        .Append(Tweens::Scale(*_resultGoldBackground, 1, 0.1f))
        .SetUnscaled();
    _resultEffectAnimation->Play("Begin", false);
    // The hero is looked up only now, after the spin. If the handle gives none, the result is
    // still shown and the popup can still be closed, but no gold is paid.
    if (PlayerCharacter* hero = playerCharacter.Get())
        hero->GainGold(amount);
    _skipButton->SetActive(false);
    _continueButton->SetActive(true);
}

}  // namespace Vexel
