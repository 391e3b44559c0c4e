#include "client/ui/lobby/shop/ShopScreenPreviews.h"

#include "client/foundation/ScreenPreviews.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "client/ui/lobby/shop/ShopPage.h"
#include "engine/tween/Tweens.h"

namespace Vexel {
namespace {

// Four chapters in, today's first daily chances taken, the small gold bought once and one gem bonus received.
Shared::UserGameData SamplePlayer() {
    Shared::UserGameData data;
    data.Nickname = "Starfarer#4821";
    data.AccountLevel = 9;
    data.Gold = 18250;
    data.FreeGem = 120;
    data.PaidGem = 40;
    data.ClearedHighestChapter = 4;
    const DateTime now = UIServices::Current().UtcNow();
    data.DailyShopStatusData.CheckAndRefillChances(now);
    data.DailyShopStatusData.LeftChances.Set(1, 1);
    data.DailyShopStatusData.LeftChances.Set(3, 0);
    data.GoldShopStatusData.UpdatedAt = now;
    data.GoldShopStatusData.ProductPurchaseCounts.Set(Shared::GoldShopProductId::SmallGold, 1);
    data.BonusReceivedGemIAPProducts = {Shared::GemIAPProductId::gem_80};
    return data;
}

ShopPage& OpenShopPage(Scene& scene) {
    auto& root = scene.CreateNode<LobbySceneUIRoot>(ISceneUIRoot::NodeName);
    root.Initialize(SamplePlayer(), {});
    root.ChangeToPage(LobbyPageType::ShopPage);
    return static_cast<ShopPage&>(*root.PageOf(LobbyPageType::ShopPage));
}

}  // namespace

void RegisterShopScreenPreviews(ScreenPreviews& previews) {
    previews.Register(ShopPage::TEMPLATE_PATH, [](Scene& scene) { OpenShopPage(scene); });
    previews.Register(std::string(ShopPage::TEMPLATE_PATH) + "/Gem",
                      [](Scene& scene) { OpenShopPage(scene).ScrollTo(ShopPageGroup::Gem); });
    previews.Register(std::string(ShopPage::TEMPLATE_PATH) + "/Gold",
                      [](Scene& scene) { OpenShopPage(scene).ScrollTo(ShopPageGroup::Gold); });
}

}  // namespace Vexel
