// What an ended event's leftovers became: the gems, gold and moon candies the server converted them into.
#pragma once

#include <cstdint>
#include <functional>

#include "client/ui/common/cards/RewardItemCard.h"
#include "client/ui/framework/BasePopup.h"
#include "client/ui/framework/VexelButton.h"

namespace Vexel {

// The constructor creates the widgets and Initialize gives them content, so both must run before
// the popup is shown.
class ConvertRemainingDicePopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/Events/ConvertRemainingDicePopup";

    ConvertRemainingDicePopup();
    // An amount below 1 hides its card. buttonAction may be empty; if set, it runs before the
    // popup closes.
    void Initialize(CloseRequester closeRequester, const std::string& title, const std::string& message,
                    std::int64_t convertedGems, std::int64_t convertedGolds, std::int64_t convertedMoonCandies,
                    const std::string& buttonText, std::function<void()> buttonAction);

    Label* _titleText = nullptr;
    Label* _messageText = nullptr;
    // The popup's widget tree holds the cards; these pointers only refer to them.
    RewardItemCard* _convertedGemsCard = nullptr;
    RewardItemCard* _convertedGoldsCard = nullptr;
    RewardItemCard* _convertedMoonCandiesCard = nullptr;
    VexelButton* _button = nullptr;
};

}  // namespace Vexel
