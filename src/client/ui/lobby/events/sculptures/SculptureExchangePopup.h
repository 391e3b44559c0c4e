// The confirmation of one sculpture exchange: the kit, what it costs, the sculptures held, and the exchange itself.
// A kit already owned is promoted instead, until it stands at the highest grade.
#pragma once

#include <functional>

#include "client/ui/framework/BasePopup.h"
#include "client/ui/framework/VexelButton.h"
#include "engine/ui/RigView.h"
#include "shared/types/DisguiseTypes.h"
#include "shared/types/EventTypes.h"
#include "shared/types/ItemType.h"

namespace Vexel {

class SculptureExchangePopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/Events/SculptureExchangePopup";

    SculptureExchangePopup();
    void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick, Shared::SculptureId sculptureId,
                    Shared::DisguiseKitId targetDisguiseKitId, std::function<void()> onCompleted);
    void Update() override;

    Label* _titleText = nullptr;
    RigView* _illustration = nullptr;
    Label* _descriptionText = nullptr;
    VexelButton* _exchangeButton = nullptr;
    Label* _exchangeButtonText = nullptr;
    Image* _costIcon = nullptr;
    Label* _costText = nullptr;
    Image* _heldIcon = nullptr;
    Label* _heldText = nullptr;
    VexelButton* _closeButton = nullptr;
    VexelButton* _previewButton = nullptr;

private:
    void RequestExchange();

    Shared::SculptureId _sculptureId{};
    Shared::DisguiseKitId _targetDisguiseKitId{};
    std::function<void()> _onCompleted;
    // From the tap until the answer: the button stays off whatever the count held, so one tap spends one sculpture.
    bool _isExchanging = false;
};

// Opens the exchange of `sculpture` for `kit` over the lobby, one at a time; `onCompleted` runs after a trade.
void OpenSculptureExchange(Shared::SculptureId sculpture, Shared::DisguiseKitId kit, std::function<void()> onCompleted);

}  // namespace Vexel
