// Delivering what the store sold: once the store has taken the player's money for a product, the game server pays
// out what the product gives.
#pragma once

#include "shared/protocols/Protocol.h"
#include "shared/user_data/AcquiredItemWrapper.h"
#include "shared/user_data/UserGameData.h"

namespace Shared {

// `Cancelled` never comes from the server: the store reports it when the player closes its sheet without buying.
VEXEL_ENUM(DeliverStorePurchaseResultCode, Success, InvalidSessionInfo, SystemError, UnknownProduct, NotOnSale,
           AlreadyPurchased, Cancelled);

struct DeliverStorePurchaseResponse {
    DeliverStorePurchaseResultCode ResultCode{};
    std::string PlatformProductId;
    // What the product paid, for the screens that show it.
    std::optional<Shared::AcquiredItemWrapper> AcquiredItemWrapper;
    // The whole account after the delivery, since a product may touch any part of it.
    std::optional<Shared::UserGameData> UserGameData;

    VEXEL_FIELDS(ResultCode, PlatformProductId, AcquiredItemWrapper, UserGameData)
};

struct DeliverStorePurchaseRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/DeliverStorePurchase/";
    using Response = DeliverStorePurchaseResponse;

    std::string PlatformProductId;

    VEXEL_FIELDS_AFTER(SessionRequestBase, PlatformProductId)
};

}  // namespace Shared
