// The main page's banner of the Dancer Ziduv rate-up: on offer through its sale to players far enough in, it counts
// down to the sale's end, lights while laboratory entries are left today, and takes the player to the rate-up in the
// shop and into a try of the dancer in the laboratory.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "base/Time.h"
#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/framework/VexelButton.h"
#include "client/ui/lobby/events/banners/EventBanner.h"
#include "shared/types/ShopTypes.h"
#include "shared/user_data/UserGameData.h"

namespace Shared {
struct PackageShopProductStaticData;
}

namespace Vexel {

class DancerZiduvRateUpEventBanner final : public EventBanner {
public:
    static constexpr const char* KOREAN_BANNER_TEXT_IMAGE_PATH =
        "Lobbys/UIs/EventBannerGroups/DancerZiduvRateUp/DancerZiduvBannerText_Korean.png";
    static constexpr const char* ENGLISH_BANNER_TEXT_IMAGE_PATH =
        "Lobbys/UIs/EventBannerGroups/DancerZiduvRateUp/DancerZiduvBannerText_English.png";
    static constexpr Shared::PackageShopProductId PRODUCT_ID = Shared::PackageShopProductId::DancerZiduvRateUp_02;

    DancerZiduvRateUpEventBanner();
    bool Show() const override;
    void Initialize() override;
    void Update() override;

    // Both ends of the sale are outside it.
    static bool IsShown(const Shared::UserGameData* data, int openConditionChapter, DateTime beginAt, DateTime endAt,
                        DateTime utcNow);
    // The days left past a day, then "hh:mm:ss"; nothing once the sale is over, so the text stays as it was.
    // The sale that runs or last ran at that time, for an offer that comes back.
    static std::pair<DateTime, DateTime> SaleOf(const Shared::PackageShopProductStaticData& product, DateTime utcNow);
    static std::optional<std::string> LeftTimeText(TimeSpan left);

    VexelButton* _button = nullptr;
    Label* _leftTimeText = nullptr;
    CustomFuncRedDotSensor* _redDotSensor = nullptr;
    Image* _bannerTextImage = nullptr;
    // The stand-in picture's words.
    Label* _bannerText = nullptr;

private:
    void OnClick();

    DateTime _beginAt;
    DateTime _endAt;
    int _openConditionChapter = 0;
    Tween _pulse;
};

}  // namespace Vexel
