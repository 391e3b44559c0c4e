/*
 * Turns a button into a purchase button for one consumable product. Initialize sets the label and
 * click handler, and each click goes through RequestBuy, which sends the request under a button
 * lock, then reports the result and logs the money change on success.
 */
#include "client/ui/lobby/shop/ConsumableProductButton.h"

#include "base/Errors.h"
#include "base/Format.h"
#include "client/services/AnalyticsClient.h"
#include "client/services/GameClient.h"
#include "client/ui/common/requests/RequestButtonLock.h"
#include "client/ui/framework/SceneActions.h"
#include "shared/protocols/ShopOperations.h"

namespace Vexel {

using Shared::ConsumableProductId;

void ConsumableProductButton::Initialize(ConsumableProductId productId) {
    _buttonText = _button.ButtonText();
    _productId = productId;
    // A new product needs a case here, as an unlisted id throws before the click handler is
    // replaced.
    switch (productId) {
        case ConsumableProductId::StaminaPackage: _buttonText->SetPlainText("스태미너 상자"); break;
        case ConsumableProductId::GoldPackage: _buttonText->SetPlainText("골드 상자"); break;
        default: throw NotImplementedException(Format("{0} 프로덕트 버튼 구현 안 됨.", productId));
    }
    _button.onClick().Clear();
    _button.onClick().Add([this] { RequestBuy(); });
}

void ConsumableProductButton::RequestBuy() {
    RequestButtonLock::TrySend(_button, [this](std::function<void()> unlock) {
        // The balance is noted before sending, so the callback can compare it with the cached data
        // after the purchase.
        const std::optional<NotedMoney> noted = NotedMoney::Of(GameClient::CachedPlayerData());
        Shared::BuyConsumableProductRequest request;
        request.ConsumableProductId = _productId;
        // Everything is captured by value and not through this, so the callback reads no member of
        // the button object.
        auto onCompleted = [unlock, noted, productId = _productId](Shared::BuyConsumableProductResponse& response) {
            // Unlocking first covers both the failure return and the success path.
            unlock();
            if (response.ResultCode != Shared::BuyConsumableProductResultCode::Success) {
                ShowCommonMessage("구매 실패", "구매 실패!", "확인");
                return;
            }
            AnalyticsClient::CheckAndLogMoneyChanged(
                MoneyChangeReason::BuyConsumableProduct, MoneyChangeCategory::Content, EnumName(productId),
                static_cast<int>(productId), noted, GameClient::CachedPlayerData());
            ShowCommonMessage("구매 성공", "구매 성공!", "확인");
        };
        GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                         GameClient::StandardWaitBeforeRetry());
    });
}

}  // namespace Vexel
