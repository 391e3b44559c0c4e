// A small button that buys a stamina or a gold package with gems, straight from the server, with no confirmation.
// No screen carries one yet; a template may.
#pragma once

#include "client/ui/framework/VexelButton.h"
#include "engine/scene/Component.h"
#include "shared/types/ShopTypes.h"

namespace Vexel {

using namespace Engine;

class ConsumableProductButton : public Component {
public:
    explicit ConsumableProductButton(VexelButton& button) : _button(button) {}

    // Names the package and makes a tap buy it. The button takes no second tap until the server has answered.
    void Initialize(Shared::ConsumableProductId productId);
    Shared::ConsumableProductId ProductId() const { return _productId; }

private:
    void RequestBuy();

    VexelButton& _button;
    Label* _buttonText = nullptr;
    Shared::ConsumableProductId _productId{};
};

}  // namespace Vexel
