// What the two purchase popups of the pieces shop share: a whole-number slider with minus and plus, clamped to what may
// be bought, to what is left today and to what the balance pays for (never below one, so that one unaffordable point
// stays selectable at a red price), the price, the buy button, and the grade gauge before and after the purchase with
// the after gauge blinking.
#pragma once

#include <cstdint>
#include <string>

#include "client/ui/framework/BasePopup.h"
#include "client/ui/framework/VexelButton.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Slider.h"

namespace Vexel {

class PointPurchasePopup : public BasePopup {
public:
    static constexpr float HALF_TWINKLE_PERIOD = 0.5f;

    struct Names {
        std::string Slider;
        std::string LeftText;
        std::string BuyPriceText;
    };
    explicit PointPurchasePopup(const Names& names);

    VexelButton& BuyButton() const { return *_buyButton; }
    // The slider rule: clamps first, then shows the amount, the price and the grade it reaches.
    void OnSliderValueChanged(float value);

    Label* _titleText = nullptr;
    Label* _balanceText = nullptr;
    VexelButton* _balanceButton = nullptr;
    VexelButton* _closeButton = nullptr;
    Widget* _preview = nullptr;
    Slider* _previousGradeGaugeSlider = nullptr;
    Slider* _nextGradeGaugeSlider = nullptr;
    Label* _gradeGaugeText = nullptr;
    VexelButton* _minusButton = nullptr;
    VexelButton* _plusButton = nullptr;
    Slider* _slider = nullptr;
    Label* _sliderValueText = nullptr;
    Label* _leftText = nullptr;
    VexelButton* _buyButton = nullptr;
    Label* _buyText = nullptr;
    Label* _priceText = nullptr;

protected:
    // Buttons and slider wired to the rule; the balance's icon.
    void InitializePurchase(const char* balanceIcon, std::function<void()> buy);
    // The slider's own range is 0 to `sliderMaximum`; the rule keeps it within `minimum` to `maximum`.
    void SetRange(std::int64_t minimum, std::int64_t maximum, std::int64_t sliderMaximum);
    // Set to 0, so that the rule raises it to the minimum.
    void ResetAmount() { SetSliderValue(0); }
    void SetSliderValue(std::int64_t value);
    void SetBalance(std::int64_t balance, std::int64_t pricePerPoint);
    // The gauge before the purchase shows only with `showPrevious`; the one after blinks until stopped.
    void Twinkle(bool showPrevious);
    std::int64_t Amount() const { return _amount; }
    std::int64_t PricePerPoint() const { return _pricePerPoint; }
    // The grade that the chosen points reach, its gauge and its preview.
    virtual void ShowReachedGrade(std::int64_t amount) = 0;

private:
    std::int64_t _amount = 0;
    std::int64_t _minimum = 0;
    std::int64_t _maximum = 0;
    std::int64_t _balance = 0;
    std::int64_t _pricePerPoint = 1;
    std::int64_t _maxWithBalance = 1;
    Tween _twinkle;
};

}  // namespace Vexel
