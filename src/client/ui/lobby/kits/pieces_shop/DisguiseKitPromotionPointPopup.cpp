/*
 * Sells promotion points of a disguise kit for moon candies and shows, before the purchase, the
 * grade that a chosen amount would reach. AddDisguiseKitPromotionPointPopup opens the popup and
 * calls Initialize, which hands the kit and the points left to
 * UpdateDisguiseKitPromotionPointPopupStatus for the gauge, the faces and the purchase range.
 * ShowReachedGrade redraws the preview for an amount without changing the kit held. A successful
 * RequestBuyPromotionPoint replaces that kit, tells the opener through its callback, and either
 * refills the popup or closes it at grade A.
 */
#include "client/ui/lobby/kits/pieces_shop/DisguiseKitPromotionPointPopup.h"

#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/GameClient.h"
#include "client/ui/common/grades/DisguiseGradeDisplayer.h"
#include "client/ui/common/requests/RequestButtonLock.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/kits/KitRequests.h"
#include "client/ui/lobby/kits/disguise/DisguiseEffectDisplayer.h"
#include "shared/protocols/PiecesShopOperations.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;
using Shared::DisguiseGrade;
using Shared::GameConstants::MOON_CANDY_SHOP_PRICE_PER_PROMOTION_POINT;

namespace {

const Shared::DisguiseStaticDataRepository& Disguises() {
    return Shared::StaticDataRepository::Instance().Disguises();
}

// Relies on the grades having consecutive values and has no upper bound: for A it gives the value
// after A, so UpdateNextGradePreview checks the result before a badge shows it.
DisguiseGrade Next(DisguiseGrade grade) {
    return static_cast<DisguiseGrade>(static_cast<int>(grade) + 1);
}

// Builds one face with its grade badge in the top left corner. The image is the return value and
// the badge comes back through the reference, so one call fills two fields. The faces stand at x
// -220 and 220, on either side of the arrow at 0.
Image& Face(Widget& preview, const std::string& name, float x, DisguiseGradeDisplayer*& grade) {
    Image& face = AddImage(preview, name, {.Size = {220, 220}, .Pin = {Anchor::Top, {x, -10}}, .Input = false});
    grade = &Place(face.AddChild<DisguiseGradeDisplayer>(name + "GradeDisplayer"),
                   {.Size = {64, 64}, .Pin = {Anchor::TopLeft, {0, 0}}});
    return face;
}

}  // namespace

DisguiseKitPromotionPointPopup::DisguiseKitPromotionPointPopup()
    : PointPurchasePopup({.Slider = "_promotionPointSlider",
                          .LeftText = "_leftPromotionPointsText",
                          .BuyPriceText = "_buyButtonPriceText"}) {
    _previousDisguiseKitFaceImage =
        &Face(*_preview, "_previousDisguiseKitFaceImage", -220, _previousDisguiseKitGradeDisplayer);
    AddText(*_preview, "_arrow", "➜", TitleText().OnOneLine(), {.Size = {90, 90}, .Pin = {Anchor::Top, {0, -80}}});
    _nextDisguiseKitFaceImage = &Face(*_preview, "_nextDisguiseKitFaceImage", 220, _nextDisguiseKitGradeDisplayer);
    _disguiseGradeDisplayer = &Place(_preview->AddChild<DisguiseGradeDisplayer>("_disguiseGradeDisplayer"),
                                     {.Size = {70, 70}, .Pin = {Anchor::Top, {0, -240}}});
    _disguiseEffectDisplayer = &Place(_preview->AddChild<DisguiseEffectDisplayer>("_disguiseEffectDisplayer"),
                                      {.Pin = {Anchor::Bottom, {0, 0}}});
}

// _maxPurchase must be set before the last call, which reads it for the range and the left text.
// Without player data the method stops after the base set-up, so no buy action is attached.
void DisguiseKitPromotionPointPopup::Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick,
                                                const Shared::DisguiseKitData& disguiseKitData,
                                                std::int64_t leftPromotionPoints,
                                                UpdateButton updatePromotionPointButtonStatus) {
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    const Shared::UserGameData* data = KitRequests::FindPlayerData(*this);
    if (!data) {
        Log::I().Error("userGameData 가 null인 상태로 DisguiseKitPromotionPointPopup을 초기화하려 합니다. 오류입니다.");
        return;
    }
    _disguiseKitData = disguiseKitData;
    _updatePromotionPointButtonStatus = std::move(updatePromotionPointButtonStatus);
    _leftPromotionPoints = leftPromotionPoints;
    _titleText->SetText(Localize("UI_MOON_CANDY_SHOP_PROMOTION_POINT_POPUP_TITLE",
                                 Disguises().GetDisguiseKit(disguiseKitData.Id).Name));
    _maxPurchase = data->MoonCandyShopStatusData.GetMaxPurchase(disguiseKitData.Id);
    SetBalance(data->MoonCandy, MOON_CANDY_SHOP_PRICE_PER_PROMOTION_POINT);
    _balanceButton->onClick().Clear();
    InitializePurchase("Commons/Icon/MoonCandyIcon", [this] { RequestBuyPromotionPoint(); });
    UpdateDisguiseKitPromotionPointPopupStatus(disguiseKitData, leftPromotionPoints);
}

// Reads the balance again on each call, so a change made elsewhere shows while the popup is open.
// Without cached data the last balance stays.
void DisguiseKitPromotionPointPopup::Update() {
    PointPurchasePopup::Update();
    if (const Shared::UserGameData* data = GameClient::CachedPlayerData())
        SetBalance(data->MoonCandy, MOON_CANDY_SHOP_PRICE_PER_PROMOTION_POINT);
}

// Sets the whole popup to a kit and the points left, at opening and again after a purchase that
// keeps it open. The kit is stored first because UpdateNextGradePreview looks up the effect pool
// by its id, and _previewGrade goes back to the kit's own grade to match the badge drawn here.
void DisguiseKitPromotionPointPopup::UpdateDisguiseKitPromotionPointPopupStatus(const Shared::DisguiseKitData& kit,
                                                                                std::int64_t left) {
    _disguiseKitData = kit;
    _leftPromotionPoints = left;
    _previewGrade = kit.Grade;
    _disguiseGradeDisplayer->Initialize(kit.Grade);
    const Sprite* face =
        ResourcePool::Instance().LoadResource<Sprite>(Disguises().GetDisguiseKitImagePath(kit.Id).SD_FaceImagePath);
    _previousDisguiseKitFaceImage->SetSprite(face);
    _nextDisguiseKitFaceImage->SetSprite(face);
    _previousDisguiseKitGradeDisplayer->Initialize(kit.Grade);
    const auto* promotion = Disguises().FindDisguiseKitPromotion(kit.Grade);
    // The gauge is a fraction of what the next grade costs: 30 points of 100 give 0.3. At the
    // highest implemented grade, or without a promotion row, there is nothing to divide by, so the
    // gauge is full.
    if (kit.Grade < Shared::GameConstants::IMPLEMENTED_MAX_DISGUISE_GRADE && promotion) {
        _previousGradeGaugeSlider->SetValue(static_cast<float>(kit.PromotionPoint) /
                                            static_cast<float>(promotion->PromotionPointsForNextGrade));
        _gradeGaugeText->SetText(Localize("UI_DISGUISE_KIT_PROMOTION_POINT_FOR_NEXT_GRADE", kit.PromotionPoint,
                                          promotion->PromotionPointsForNextGrade));
    } else {
        _previousGradeGaugeSlider->SetValue(1);
        _gradeGaugeText->SetText(Localize("UI_ACHIEVED_HIGHEST_GRADE"));
    }
    Twinkle(true);
    UpdateNextGradePreview(Next(kit.Grade));
    std::int64_t minimum = 1;
    std::int64_t maximum = left;
    // At B the range ends at what A still needs, so no points are bought beyond it: with 200 left
    // and 30 of 100 collected, the maximum is min(200, 70) = 70. With nothing left, or at A, both
    // ends are 0.
    if (left < 1 || kit.Grade >= DisguiseGrade::A)
        minimum = maximum = 0;
    else if (kit.Grade == DisguiseGrade::B && promotion)
        maximum = std::min(left, promotion->PromotionPointsForNextGrade - kit.PromotionPoint);
    SetRange(minimum, maximum, _maxPurchase);
    _leftText->SetText(Localize("UI_MOON_CANDY_SHOP_LEFT_PROMOTION_POINT", maximum, _maxPurchase));
    ResetAmount();
}

void DisguiseKitPromotionPointPopup::UpdateNextGradePreview(DisguiseGrade nextGrade) {
    // Past A there is no grade to show, so the badge keeps what it had.
    if (nextGrade <= DisguiseGrade::A)
        _nextDisguiseKitGradeDisplayer->Initialize(nextGrade);
    const auto& slotGrades = Shared::GameConstants::DISGUISE_GRADES_WITH_EFFECT;
    const auto* pool = Disguises().FindDisguiseEffectPool(_disguiseKitData.Id);
    const auto* crown = pool ? pool->CrownDisguiseEffects.Find(nextGrade) : nullptr;
    // crown is null when the kit has no pool or the pool has no entry for the grade. Being part of
    // this test, it keeps the Initialize call below from reading crown->first through a null
    // pointer; the effect is hidden instead.
    const bool shown = std::ranges::find(slotGrades, nextGrade) != slotGrades.end() && crown;
    _disguiseEffectDisplayer->SetActive(shown);
    if (shown)
        _disguiseEffectDisplayer->Initialize(nextGrade, {crown->first, Shared::DisguiseEffectTier::High}, {});
}

// Plays the promotions through for an amount without buying. Each pass pays one grade's cost and
// carries the rest on: 30 points at C plus 60 make 90; with costs of 50 at C and 100 at B, 40
// remain at B and the gauge shows 0.4.
void DisguiseKitPromotionPointPopup::ShowReachedGrade(std::int64_t points) {
    DisguiseGrade grade = _disguiseKitData.Grade;
    std::int64_t reached = _disguiseKitData.PromotionPoint + points;
    const Shared::DisguiseKitPromotionStaticData* promotion = nullptr;
    while (true) {
        promotion = Disguises().FindDisguiseKitPromotion(grade);
        // An exact match promotes and leaves 0 points. The row is looked up at the start of each
        // pass, so on leaving the loop it belongs to the grade reached, as the gauge below needs.
        if (grade >= DisguiseGrade::A || !promotion || reached < promotion->PromotionPointsForNextGrade)
            break;
        reached -= promotion->PromotionPointsForNextGrade;
        grade = Next(grade);
    }
    if (grade != _previewGrade) {
        _previewGrade = grade;
        _disguiseGradeDisplayer->Initialize(grade);
        Twinkle(grade == _disguiseKitData.Grade);
        // With a promotion in reach the preview shows the grade reached; without one it shows the
        // grade after the kit's own.
        UpdateNextGradePreview(grade > _disguiseKitData.Grade ? grade : Next(_disguiseKitData.Grade));
    }
    if (!promotion || grade >= DisguiseGrade::A) {
        _nextGradeGaugeSlider->SetValue(1);
        _gradeGaugeText->SetText(Localize("UI_ACHIEVED_HIGHEST_GRADE"));
    } else {
        _nextGradeGaugeSlider->SetValue(static_cast<float>(reached) /
                                        static_cast<float>(promotion->PromotionPointsForNextGrade));
        _gradeGaugeText->SetText(Localize("UI_DISGUISE_KIT_PROMOTION_POINT_FOR_NEXT_GRADE", reached,
                                          promotion->PromotionPointsForNextGrade));
    }
}

void DisguiseKitPromotionPointPopup::RequestBuyPromotionPoint() {
    // Taken before sending, so the amount subtracted and shown as a reward is the one requested,
    // even if the slider moves before the answer.
    const std::int64_t points = Amount();
    RequestButtonLock::TrySend(*_buyButton, [&](std::function<void()> unlock) {
        Shared::BuyDisguiseKitPromotionPointRequest request;
        request.TargetDisguiseKitId = _disguiseKitData.Id;
        request.Amount = static_cast<int>(points);
        GameClient::Instance().CS().Call(
            std::move(request),
            [this, handle = Handle<DisguiseKitPromotionPointPopup>(this), points,
             unlock](Shared::BuyDisguiseKitPromotionPointResponse& response) {
                using Code = Shared::BuyDisguiseKitPromotionPointResultCode;
                // Comes before the result is looked at, so failures free the button as well.
                unlock();
                switch (response.ResultCode) {
                    case Code::Success: break;
                    case Code::CatalogueNotRefreshedYet:
                        KitRequests::ShowNewDayAndClosePiecesShop([handle] {
                            if (auto* popup = handle.Get())
                                popup->Close(true);
                        });
                        return;
                    case Code::InvalidSession: ReactToInvalidSession("RequestBuyPromotionPoint"); return;
                    case Code::SystemError: ReactToSystemError("RequestBuyPromotionPoint"); return;
                    case Code::InvalidPurchaseAmount:
                    case Code::DisguiseKitNotInCatalogue:
                    case Code::NotOwnedDisguiseKit:
                    case Code::ExceedsPurchaseLimit:
                    case Code::InsufficientMoonCandy:
                        KitRequests::WarnAndHandleAbusingUser("RequestBuyPromotionPoint", response.ResultCode);
                        return;
                    // A code of a newer server: the purchase did not go through, and the popup stays as it was.
                    default: return;
                }
                if (!response.TargetDisguiseKit)
                    return;
                const Shared::DisguiseKitData kit = *response.TargetDisguiseKit;
                // The popup may be gone by the time the answer comes, so its members are touched
                // only while the handle still finds it. The reward below does not depend on that,
                // because the purchase has gone through.
                if (handle.Get()) {
                    _disguiseKitData = kit;
                    _leftPromotionPoints -= points;
                    if (_updatePromotionPointButtonStatus)
                        _updatePromotionPointButtonStatus(kit, _leftPromotionPoints);
                    // Below A more can be bought, so the popup refills itself; at A it closes.
                    if (kit.Grade < DisguiseGrade::A) {
                        SetBalance(response.RemainingMoonCandy.value_or(0), MOON_CANDY_SHOP_PRICE_PER_PROMOTION_POINT);
                        UpdateDisguiseKitPromotionPointPopupStatus(kit, _leftPromotionPoints);
                    } else {
                        Close(true);
                    }
                }
                if (LobbySceneUIRoot* root = CurrentLobby())
                    root->AddRewardDisplayerPopup(
                        {Shared::RewardItemData::CreateForDisguiseKitPromotionPoint(kit.Id, points)});
            },
            GameClient::StandardOnError(), GameClient::StandardWaitBeforeRetry());
    });
}

void AddDisguiseKitPromotionPointPopup(const Shared::DisguiseKitData& disguiseKitData, std::int64_t leftPromotionPoints,
                                       DisguiseKitPromotionPointPopup::UpdateButton update) {
    LobbySceneUIRoot* root = CurrentLobby();
    if (!root)
        return;
    BasePopup::CloseRequester close;
    if (auto* popup = root->AddPopupOfKind<DisguiseKitPromotionPointPopup>(DisguiseKitPromotionPointPopup::Kind, close))
        popup->Initialize(close, true, disguiseKitData, leftPromotionPoints, std::move(update));
}

}  // namespace Vexel
