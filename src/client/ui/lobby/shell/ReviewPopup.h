// Asks an account once to rate the game with one to five hearts. Five hearts open the store's own review prompt;
// fewer are kept to ourselves.
#pragma once

#include <string_view>
#include <vector>

#include "client/ui/framework/BasePopup.h"
#include "client/ui/framework/VexelButton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Vexel {

class ReviewPopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/ReviewPopup/ReviewPopup";
    static constexpr const char* HEART_ON_IMAGE_PATH = "Lobbys/UIs/ReviewPopup/HeartOn";
    static constexpr const char* HEART_OFF_IMAGE_PATH = "Lobbys/UIs/ReviewPopup/HeartOff";
    static constexpr std::string_view HAS_REVIEWED_KEY = ".HasReviwed";
    static constexpr int HeartCount = 5;

    ReviewPopup();
    // Whether the logged-in account was already asked on this device.
    static bool HasReviewed();
    void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick);
    void Rate(int rating);
    // The store's prompt runs on without the popup, which closes at once.
    static void RequestReview();
    int Rating() const { return _rating; }

    VexelButton* _closeButton = nullptr;
    Label* _titleText = nullptr;
    Label* _requestText = nullptr;
    std::vector<VexelButton*> _ratingButtons;
    VexelButton* _summitButton = nullptr;

private:
    void Submit();

    int _rating = 0;
};

}  // namespace Vexel
