/*
 * Builds a popup for buying points by slider, and keeps the amount, its price and the buy button
 * in step with a range and a balance. The constructor lays out the widgets, InitializePurchase
 * wires the clicks and the slider, and SetRange and SetBalance store the limits. Steps on the
 * minus and plus buttons and calls to SetSliderValue all end in OnSliderValueChanged, which
 * corrects or accepts the amount. Neither setter runs that rule itself, so SetSliderValue has to
 * follow them for the amount, price and button to reflect new limits.
 */
#include "client/ui/lobby/kits/pieces_shop/PointPurchasePopup.h"

#include <algorithm>

#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/common/popups/TitledPopupPanel.h"
#include "client/ui/lobby/kits/KitGauge.h"
#include "engine/tween/Tweens.h"
#include "shared/static_data/NumericText.h"

namespace Vexel {

using namespace ScreenKit;

// Creates widgets without any purchase data: texts start empty and icons have no sprite until
// later calls fill them. The caller supplies the names of the slider, the left text and the price
// text, while the other widget names are fixed here.
PointPurchasePopup::PointPurchasePopup(const Names& names) {
    const TitledPopupPanel frame = AddTitledPopupPanel(*this, "_titleText", "_closeButton", 1000);
    _titleText = &frame.Title;
    _closeButton = &frame.CloseButton;
    _balanceButton = &Place(SecondaryButton(frame.Panel, "_balanceButton"), {.Size = {320, 90}});
    _balanceButton->SetMinSize({});
    _balanceButton->SetChildLayout(
        {.Kind = LayoutKind::Row, .Spacing = 8, .Horizontal = Align::Center, .Vertical = Align::Center});
    AddImage(*_balanceButton, "_balanceIcon", {.Size = {56, 56}, .Input = false});
    _balanceText = &AddText(*_balanceButton, "_balanceText", "", NumberText().Sized(32).OnOneLine(),
                            {.Size = {200, 60}, .Input = false});
    _preview = &Place(frame.Panel.AddChild<Widget>("_preview"), {.Size = {920, 420}});
    Widget& gauge = Place(frame.Panel.AddChild<Widget>("_gradeGauge"), {.Size = {880, 100}});
    // The well stands under both bars, so a preview that reaches the next grade, which hides the hero's own bar,
    // still shows an empty bar at its start rather than nothing.
    AddImage(gauge, "_gradeGaugeWell", {.Size = {860, 40}, .Pin = {Anchor::Bottom, {0, 0}}, .Input = false})
        .SetShape(Theme::PillShape(Theme::Colors::Inset));
    _previousGradeGaugeSlider = &Place(gauge.AddChild<Slider>("_previousGradeGaugeSlider"),
                                       {.Size = {860, 40}, .Pin = {Anchor::Bottom, {0, 0}}, .Input = false});
    StyleKitGauge(*_previousGradeGaugeSlider, Theme::Colors::Primary);
    // Added after the hero's own bar and at the same place, so it lies over that bar; when Twinkle
    // fades it, the bar beneath shows through.
    _nextGradeGaugeSlider = &Place(gauge.AddChild<Slider>("_nextGradeGaugeSlider"),
                                   {.Size = {860, 40}, .Pin = {Anchor::Bottom, {0, 0}}, .Input = false});
    _nextGradeGaugeSlider->FillImage().SetShape(Theme::PillShape(Theme::Colors::Positive));
    _gradeGaugeText = &AddText(gauge, "_gradeGaugeText", "", CaptionText().OnOneLine(),
                               {.Size = {860, 50}, .Pin = {Anchor::Top, {0, 0}}, .Input = false});
    Widget& amount = Theme::AddRow(frame.Panel, "_amountRow");
    amount.EditChildLayout()->Vertical = Align::Center;
    _minusButton = &Place(SecondaryButton(amount, "_minusButton", "−"), {.Size = {110, 100}});
    _slider = &Place(amount.AddChild<Slider>(names.Slider), {.Size = {520, 50}});
    StyleKitGauge(*_slider, Theme::Colors::Secondary);
    _slider->Knob().SetSize({60, 60});
    _slider->Knob().SetShape(Theme::PillShape(Color::White));
    // Amounts are counted in whole points, and OnSliderValueChanged casts the value to an integer,
    // which would otherwise drop a fraction.
    _slider->WholeNumbers = true;
    _slider->SetInteractable(true);
    _plusButton = &Place(SecondaryButton(amount, "_plusButton", "+"), {.Size = {110, 100}});
    _minusButton->SetMinSize({});
    _plusButton->SetMinSize({});
    _sliderValueText = &AddText(frame.Panel, "_sliderValueText", "", NumberText().OnOneLine(), {.Size = {400, 70}});
    _leftText = &AddText(frame.Panel, names.LeftText, "", CaptionText().Tinted(Theme::Colors::TextDim).OnOneLine(),
                         {.Size = {880, 50}});
    _buyButton = &Place(PrimaryButton(frame.Panel, "_buyButton"), {.Size = {520, 150}});
    _buyButton->SetMinSize({});
    _buyButton->SetChildLayout({.Kind = LayoutKind::Column, .Horizontal = Align::Center, .Vertical = Align::Center});
    _buyText = &AddText(*_buyButton, "_buyText", "", ButtonText().OnOneLine(), {.Size = {480, 64}, .Input = false});
    Widget& price = Theme::AddRow(*_buyButton, "_buyPrice");
    price.ReceivesInput = false;
    price.EditChildLayout()->Vertical = Align::Center;
    AddImage(price, "_buyPriceIcon", {.Size = {52, 52}, .Input = false});
    _priceText = &AddText(price, names.BuyPriceText, "", NumberText().Sized(32).OnOneLine(), {.Size = {200, 56}});
    // Reads the button's own state, so the badge depends on the affordability decision that
    // OnSliderValueChanged makes through SetInteractable.
    AddBadge(*_buyButton, [this] { return _buyButton->IsClickable() && _buyButton->Interactable(); });
}

// Can be run again on the same popup: the buy, step and slider listeners are cleared before being
// added, as a second plus listener would move the slider two points per press.
void PointPurchasePopup::InitializePurchase(const char* balanceIcon, std::function<void()> buy) {
    const Sprite* icon = ResourcePool::Instance().LoadResource<Sprite>(balanceIcon);
    static_cast<Image*>(_balanceButton->FindChild("_balanceIcon"))->SetSprite(icon);
    // The price icon sits inside the _buyPrice row, not directly under the button, hence the
    // descendant search. Both names must match those given in the constructor.
    static_cast<Image*>(_buyButton->FindDescendant("_buyPriceIcon"))->SetSprite(icon);
    CloseOnClick(*_closeButton, false);
    _buyButton->onClick().Clear();
    _buyButton->onClick().Add(std::move(buy));
    _buyText->SetText(Localize("UI_PIECES_SHOP_BUY"));
    _minusButton->onClick().Clear();
    _minusButton->onClick().Add([this] { _slider->SetValue(_slider->Value() - 1); });
    _plusButton->onClick().Clear();
    _plusButton->onClick().Add([this] { _slider->SetValue(_slider->Value() + 1); });
    _slider->OnValueChanged.Clear();
    _slider->OnValueChanged.Add([this](float value) { OnSliderValueChanged(value); });
}

// The slider's track starts at 0 even when the minimum is higher; OnSliderValueChanged moves a
// lower value up. The track's end is separate from the maximum, so the track may extend past what
// can be chosen.
void PointPurchasePopup::SetRange(std::int64_t minimum, std::int64_t maximum, std::int64_t sliderMaximum) {
    _minimum = minimum;
    _maximum = maximum;
    _slider->SetRange(0, static_cast<float>(sliderMaximum));
}

void PointPurchasePopup::SetBalance(std::int64_t balance, std::int64_t pricePerPoint) {
    _balance = balance;
    // At least 1, so the division below never divides by zero.
    _pricePerPoint = std::max<std::int64_t>(pricePerPoint, 1);
    // Whole points the balance covers, but at least 1, so a player who can't pay still sees the
    // price of one point. A balance of 1250 at 300 a point gives 4; a balance of 200 gives 1, not
    // 0.
    _maxWithBalance = std::max<std::int64_t>(balance / _pricePerPoint, 1);
    _balanceText->SetText(Shared::NumericText::ToShortNumericText(balance));
}

// A bound that the slider already stands on still runs the rule, which the slider would not report.
void PointPurchasePopup::SetSliderValue(std::int64_t value) {
    if (_slider->Value() == static_cast<float>(value))
        OnSliderValueChanged(static_cast<float>(value));
    else
        _slider->SetValue(static_cast<float>(value));
}

// A value outside the limits is sent back through SetSliderValue, which enters this method again
// with the bound, and the outer call returns without touching the texts. With a minimum of 1, a
// maximum of 10 and 4 points affordable, dragging to 7 puts the slider on 4. The minimum must not
// exceed the upper bound, or neither value would be accepted.
void PointPurchasePopup::OnSliderValueChanged(float value) {
    const auto amount = static_cast<std::int64_t>(value);
    if (amount < _minimum) {
        SetSliderValue(_minimum);
        return;
    }
    if (const std::int64_t upper = std::min(_maximum, _maxWithBalance); amount > upper) {
        SetSliderValue(upper);
        return;
    }
    _amount = amount;
    _sliderValueText->SetText(std::to_string(_amount));
    const std::int64_t price = _amount * _pricePerPoint;
    _priceText->SetText(std::to_string(price));
    const bool affordable = _balance >= price;
    // Affordability still needs checking after the limits, because the upper bound is at least 1
    // even when the balance is short. With 200 against a price of 300, the amount stays 1, the
    // price turns red and the button is disabled. An amount of 0 also disables it but leaves the
    // price white.
    _buyButton->SetInteractable(_amount >= 1 && affordable);
    _priceText->SetColor(_amount >= 1 && !affordable ? Color{1, 0, 0, 1} : Color{1, 1, 1, 1});
    ShowReachedGrade(_amount);
}

void PointPurchasePopup::Twinkle(bool showPrevious) {
    _previousGradeGaugeSlider->SetActive(showPrevious);
    // Ends the previous loop before starting another, so two sequences don't drive the same fill's
    // alpha at once.
    _twinkle.Kill();
    Image& fill = _nextGradeGaugeSlider->FillImage();
    fill.SetColor({1, 1, 1, 1});
    // Fades the fill to 0.2 and back to full, repeating without end until killed. Unscaled time
    // keeps it running when game time is slowed or paused.
    _twinkle = Tweens::Sequence(fill)
                   .Append(Tweens::Fade(fill, 0.2f, HALF_TWINKLE_PERIOD))
                   .Append(Tweens::Fade(fill, 1, HALF_TWINKLE_PERIOD))
                   .SetLoops(-1)
                   .SetUnscaled()
                   .OnKill([&fill] {
                       // A kill can land in mid-fade, so the full colour is restored here to keep
                       // the bar from staying half transparent.
                       fill.SetColor({1, 1, 1, 1});
                   });
}

}  // namespace Vexel
