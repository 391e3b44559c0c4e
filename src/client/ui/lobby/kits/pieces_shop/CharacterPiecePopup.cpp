/*
 * Lets the player choose an amount of pieces, previews the grade they lead to and sends the
 * purchase. UpdateCharacterPiecePopupStatus sets the baseline from the hero as it is: stars,
 * gauge, both cards and the range of the amount. ShowReachedGrade then redraws the preview for a
 * chosen amount, always counting from that baseline. A successful purchase replaces the stored
 * hero, reports to the shop button, and either sets a new baseline or closes the popup at SS. The
 * reward popup follows, with a promotion reveal if a grade was crossed.
 */
#include "client/ui/lobby/kits/pieces_shop/CharacterPiecePopup.h"

#include "base/Format.h"
#include "base/Math.h"
#include "client/foundation/Localize.h"
#include "client/services/GameClient.h"
#include "client/ui/common/cards/CharacterCardButton.h"
#include "client/ui/common/grades/CharacterGradeStarDisplayer.h"
#include "client/ui/common/grades/GradeEffectDescription.h"
#include "client/ui/common/requests/RequestButtonLock.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/avatar/DisplayCharacterPopup.h"
#include "client/ui/lobby/kits/KitRequests.h"
#include "shared/game_logic/AvatarLogic.h"
#include "shared/protocols/PiecesShopOperations.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/shops/MoonCandyShopStaticDataRepository.h"

namespace Vexel {

const char* const CharacterPiecePopup::OpensOverIt[2] = {DisplayCharacterPopup::TEMPLATE_PATH,
                                                         RewardDisplayerPopup::TEMPLATE_PATH};

using namespace ScreenKit;

namespace {

const Shared::HeroStaticDataRepository& Heroes() {
    return Shared::StaticDataRepository::Instance().Heroes();
}

// Relies on the grades being consecutive enum values, and does not stop at the highest one: for a
// hero at SS it gives the value after SS.
Grade Next(Grade grade) {
    return static_cast<Grade>(static_cast<int>(grade) + 1);
}

bool HasGradeEffect(Grade grade) {
    return std::ranges::find(Shared::GameConstants::GRADES_WITH_EFFECT, grade) !=
           Shared::GameConstants::GRADES_WITH_EFFECT.end();
}

}  // namespace

CharacterPiecePopup::CharacterPiecePopup()
    : PointPurchasePopup(
          {.Slider = "_characterPieceSlider", .LeftText = "_leftCharacterPiecesText", .BuyPriceText = "_priceText"}) {
    _characterGradeStarDisplayer =
        &Place(_preview->AddChild<CharacterGradeStarDisplayer>("_characterGradeStarDisplayer"),
               {.Size = {400, 60}, .Pin = {Anchor::Top, {0, 0}}});
    // Adds a card and, below it, the label for its figures. The label is returned through the
    // reference parameter, so each call fills a card member and a stats member together.
    const auto card = [this](const std::string& name, float x, Label*& stats) -> CharacterCardButton& {
        auto& button = Place(_preview->AddChild<CharacterCardButton>(name), {.Pin = {Anchor::Top, {x, -70}}});
        stats = &AddText(*_preview, name + "Stats", "", CaptionText(),
                         {.Size = {360, 110}, .Pin = {Anchor::Top, {x, -300}}, .Input = false});
        return button;
    };
    _previousCharacterCard = &card("_previousCharacterCard", -220, _previousStats);
    AddText(*_preview, "_arrow", "➜", TitleText().OnOneLine(), {.Size = {90, 90}, .Pin = {Anchor::Top, {0, -150}}});
    _nextCharacterCard = &card("_nextCharacterCard", 220, _nextStats);
    _gradeEffectDescription = &Place(_preview->AddChild<GradeEffectDescription>("_gradeEffectDescription"),
                                     {.Size = {900, 90}, .Pin = {Anchor::Bottom, {0, 0}}});
}

// The order matters at the end: the status update reads the daily limit, so it comes after the
// static data has been looked up. The amount left is passed in by the caller, not worked out here.
void CharacterPiecePopup::Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick,
                                     const Shared::HeroData& heroData, std::int64_t leftCharacterPieces,
                                     UpdateButton updateCharacterPieceButtonStatus) {
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    _heroData = heroData;
    _leftCharacterPieces = leftCharacterPieces;
    _updateCharacterPieceButtonStatus = std::move(updateCharacterPieceButtonStatus);
    const Shared::HeroStaticData& hero = Heroes().Get(heroData.HeroType);
    _titleText->SetText(Localize("UI_PIECES_SHOP_CHARACTER_PIECE", hero.HeroName));
    const auto& piece = *Shared::StaticDataRepository::Instance().PiecesShop().FindCharacterPieceByRarity(hero.Rarity);
    _maxPiecesPerDay = piece.MaxPiecesPerDay;
    SetBalance(KitRequests::PlayerData(*this).StarCandy, piece.StarCandiesPerPiece);
    _balanceButton->onClick().Clear();
    // The handler is replaced, not added to, so a repeated Initialize still leaves one jump to the
    // daily shop per tap.
    _balanceButton->onClick().Add([] { KitRequests::GoToDailyShop(); });
    InitializePurchase("Commons/Icon/StarCandyIcon", [this] { RequestPurchaseCharacterPiece(); });
    UpdateCharacterPiecePopupStatus(heroData, leftCharacterPieces);
}

// Takes the balance from the cached player data on every update, so star candies gained or spent
// elsewhere show up while the popup is open. With no cached data the last balance stays.
void CharacterPiecePopup::Update() {
    PointPurchasePopup::Update();
    if (const Shared::UserGameData* data = GameClient::CachedPlayerData())
        SetBalance(data->StarCandy, PricePerPoint());
}

// Adds the pieces to the points the hero has, then pays for one grade after another. With 20
// points, 45 pieces and steps of 30 and 50, the sum of 65 pays the first step, and the 35 left do
// not cover the second: the result is one grade up with 35 points. A sum that exactly meets a step
// crosses it and leaves 0. The loop ends at SS, where surplus points stay in the result.
std::pair<Grade, std::int64_t> CharacterPiecePopup::ReachedGrade(const Shared::HeroData& hero, std::int64_t pieces) {
    Grade grade = hero.Grade;
    std::int64_t points = hero.PromotionPoint + pieces;
    while (grade < Grade::SS) {
        const std::int64_t next = Heroes().GetHeroPromotionData(grade).PromotionPointsForNextGrade;
        if (points < next)
            break;
        points -= next;
        grade = Next(grade);
    }
    return {grade, points};
}

void CharacterPiecePopup::ShowCard(CharacterCardButton& card, Label& stats, const Shared::HeroData& hero) {
    // The card and the figures are both worked out from the hero passed in, so a made-up preview
    // hero goes through the same path as the owned one.
    card.Initialize(Heroes().Get(hero.HeroType), hero, false, true, false, {});
    stats.SetText(Format("{0} {1}<br>{2} {3}<br>{4} {5}", Localize("UI_AVATAR_MAX_LEVEL_TEXT"),
                         Shared::GameConstants::HeroMaxLevel(hero.Grade), Localize("UI_AVATAR_ATTACK_POWER"),
                         ToInt(Shared::AvatarLogic::CalculateHeroBasicAttackPower(hero)),
                         Localize("UI_AVATAR_MAX_HP_TEXT"), ToInt(Shared::AvatarLogic::CalculateHeroBasicMaxHp(hero))));
}

void CharacterPiecePopup::ShowGradeEffect(Grade grade) {
    // The repository is asked just for grades listed as having an effect. A grade outside the
    // list, or a null answer, hides the description so that the former grade's text does not
    // linger.
    const auto* effect = HasGradeEffect(grade) ? Heroes().GetHeroGradeEffect(_heroData.HeroType, grade) : nullptr;
    _gradeEffectDescription->SetActive(effect != nullptr);
    if (effect)
        _gradeEffectDescription->Initialize(*effect, true);
}

// Makes the given hero the new baseline. It runs when the popup opens and again after a purchase
// that leaves the hero below SS, so whatever the preview changed has to be set back here.
void CharacterPiecePopup::UpdateCharacterPiecePopupStatus(const Shared::HeroData& hero, std::int64_t left) {
    _heroData = hero;
    _leftCharacterPieces = left;
    // ShowReachedGrade compares with this to decide whether the stars need redrawing, so it has to
    // match the grade drawn on the next line.
    _shownGrade = hero.Grade;
    _characterGradeStarDisplayer->Initialize(hero.Grade, true);
    const std::int64_t next = Heroes().GetHeroPromotionData(hero.Grade).PromotionPointsForNextGrade;
    // A step of 0 points or fewer shows a full gauge, which also keeps the division from a zero
    // divisor. Both counts are cast first, as an integer division would give 0 for 30 of 100.
    _previousGradeGaugeSlider->SetValue(next > 0 ? static_cast<float>(hero.PromotionPoint) / static_cast<float>(next)
                                                 : 1);
    _gradeGaugeText->SetText(Localize("UI_CHARACTER_DETAIL_POINT_FOR_NEXT_GRADE", hero.PromotionPoint, next));
    TwinkleNextGradeDisplayer(true);
    ShowGradeEffect(Next(hero.Grade));
    ShowCard(*_previousCharacterCard, *_previousStats, hero);
    // A hero made up for the right-hand card. It keeps the type and level of the real one and
    // takes the next grade, so the two sets of figures differ by the grade alone. It is kept as a
    // member because ShowReachedGrade changes its grade later.
    _previewHero = {.InstanceId = Shared::HeroInstanceId::CreateNew(),
                    .HeroType = hero.HeroType,
                    .Grade = Next(hero.Grade),
                    .PromotionPoint = 0,
                    .Level = hero.Level,
                    .CreatedAt = UIServices::Current().UtcNow()};
    ShowCard(*_nextCharacterCard, *_nextStats, _previewHero);
    // No piece is bought beyond SS.
    const bool closed = left < 1 || hero.Grade >= Grade::SS;
    // Below S3 one purchase may take all pieces left today, across several grades. From S3 on it
    // stops at the next grade: with 90 of 100 points and 30 pieces left, the maximum is 10.
    const std::int64_t maximum = closed                   ? 0
                                 : hero.Grade < Grade::S3 ? left
                                                          : std::min(left, next - hero.PromotionPoint);
    // The lower bound drops to 0 along with the maximum when nothing can be bought; otherwise the
    // least amount is 1.
    SetRange(closed ? 0 : 1, maximum, _maxPiecesPerDay);
    _leftText->SetText(Localize("UI_PIECES_SHOP_LEFT_CHARACTER_PIECES", maximum, _maxPiecesPerDay));
    // Comes last, once the range and the hero that the amount is measured against are in place.
    ResetAmount();
}

// The stars the purchase would add blink with the preview gauge.
void CharacterPiecePopup::TwinkleNextGradeDisplayer(bool showPrevious) {
    Twinkle(showPrevious);
    // The threshold is the hero's present grade, not the previewed one, so the stars already
    // earned stay steady.
    _characterGradeStarDisplayer->TwinkleStarsAboveThresholdGrade(_heroData.Grade, HALF_TWINKLE_PERIOD);
}

// Draws the preview for an amount. The grade is worked out anew from the stored hero each time, so
// moving the amount down undoes what moving it up showed.
void CharacterPiecePopup::ShowReachedGrade(std::int64_t pieces) {
    const auto [grade, points] = ReachedGrade(_heroData, pieces);
    // Stars and blinking are set up again only when the grade changes; an amount within the same
    // grade just moves the gauge and its text. The previous gauge is asked for again when the
    // amount falls back to the hero's own grade.
    if (grade != _shownGrade) {
        _shownGrade = grade;
        _characterGradeStarDisplayer->Initialize(grade, true);
        TwinkleNextGradeDisplayer(grade == _heroData.Grade);
    }
    // From the highest implemented grade on there is no next step to measure against, so the gauge
    // is full and the text says so in place of the counts.
    if (grade < Shared::GameConstants::IMPLEMENTED_MAX_GRADE) {
        const std::int64_t next = Heroes().GetHeroPromotionData(grade).PromotionPointsForNextGrade;
        _nextGradeGaugeSlider->SetValue(next > 0 ? static_cast<float>(points) / static_cast<float>(next) : 1);
        _gradeGaugeText->SetText(Localize("UI_CHARACTER_DETAIL_POINT_FOR_NEXT_GRADE", points, next));
    } else {
        _nextGradeGaugeSlider->SetValue(1);
        _gradeGaugeText->SetText(Localize("UI_ACHIEVED_HIGHEST_GRADE"));
    }
    // The right-hand card is always at least one grade ahead: an amount that crosses no grade
    // still previews the next one, while one that crosses two previews the second.
    const Grade preview = grade > _heroData.Grade ? grade : Next(_heroData.Grade);
    // The card and the effect are rebuilt just when the previewed grade changes, which spares them
    // on most moves of the amount.
    if (preview != _previewHero.Grade) {
        _previewHero.Grade = preview;
        ShowCard(*_nextCharacterCard, *_nextStats, _previewHero);
        ShowGradeEffect(preview);
    }
}

void CharacterPiecePopup::RequestPurchaseCharacterPiece() {
    // The amount is fixed here and captured by the callback, since the player may move the slider
    // before the answer comes. The same number is later taken off the pieces left and shown as the
    // reward.
    const std::int64_t pieces = Amount();
    RequestButtonLock::TrySend(*_buyButton, [&](std::function<void()> unlock) {
        Shared::PurchaseCharacterPieceRequest request;
        request.TargetHero = _heroData.HeroType;
        request.PiecesToPurchase = pieces;
        GameClient::Instance().CS().Call(
            std::move(request),
            [this, handle = Handle<CharacterPiecePopup>(this), pieces,
             unlock](Shared::PurchaseCharacterPieceResponse& response) {
                using Code = Shared::PurchaseCharacterPieceResultCode;
                // Released before the switch, because most of its branches return early and would
                // otherwise leave the button locked.
                unlock();
                switch (response.ResultCode) {
                    case Code::Success: break;
                    case Code::InvalidSession: ReactToInvalidSession("RequestPurchaseCharacterPiece"); return;
                    case Code::SystemError: ReactToSystemError("RequestPurchaseCharacterPiece"); return;
                    // The shop stood open past midnight, and today's heroes are others.
                    case Code::NotSaleDayForTargetHero:
                        KitRequests::ShowNewDayAndClosePiecesShop([handle] {
                            if (auto* popup = handle.Get())
                                popup->Close(true);
                        });
                        return;
                    case Code::ExceededMaxPiecesPerDay:
                    case Code::NotEnoughStarCandies:
                    case Code::NotOwnedTargetHero:
                    case Code::InvalidCharacterPiece:
                    case Code::ExceededMaxGrade:
                        KitRequests::WarnAndHandleAbusingUser("RequestPurchaseCharacterPiece", response.ResultCode);
                        return;
                    // A code of a newer server: the purchase did not go through, and the popup stays as it was.
                    default: return;
                }
                const HeroType heroType = response.ResultHeroData ? response.ResultHeroData->HeroType : HeroType{};
                // The members are touched only while the popup still exists. The reward below
                // needs no popup and is shown even if it was closed in the meantime.
                if (handle.Get() && response.ResultHeroData) {
                    _heroData = *response.ResultHeroData;
                    // The response's hero replaces the stored one, but the pieces left are counted
                    // down here: 10 left and 4 bought leave 6, and the shop button is told the
                    // same number.
                    _leftCharacterPieces -= pieces;
                    if (_updateCharacterPieceButtonStatus)
                        _updateCharacterPieceButtonStatus(_heroData, _leftCharacterPieces);
                    // At SS nothing more can be bought, so the popup closes and skips the redraw.
                    if (_heroData.Grade < Grade::SS) {
                        SetBalance(response.ResultStarCandies.value_or(0), PricePerPoint());
                        UpdateCharacterPiecePopupStatus(_heroData, _leftCharacterPieces);
                    } else {
                        Close(true);
                    }
                }
                // The handle is asked again because Close may have run just above. Without a
                // popup, or without a lobby over it, the current lobby takes the reward.
                LobbySceneUIRoot* root = handle.Get() ? LobbyAbove(*this) : nullptr;
                if (!root)
                    root = CurrentLobby();
                if (!root)
                    return;
                // Fewer points left than were bought means the purchase crossed a grade, which the reveal shows.
                std::function<void()> showPromotion;
                // Buying 15 at 90 of 100 leaves 5, fewer than 15, so the reveal is set. Buying 10
                // at 20 of 100 leaves 30, and the function stays empty.
                if (response.ResultHeroData && response.ResultHeroData->PromotionPoint < pieces)
                    showPromotion = [lobby = Handle<LobbySceneUIRoot>(root), hero = *response.ResultHeroData, pieces] {
                        if (LobbySceneUIRoot* open = lobby.Get())
                            AddPromotedCharacterPopup(*open, hero, pieces);
                    };
                // The reveal is handed to the reward popup instead of being opened here. It holds
                // copies of the hero and the amount and a handle to the lobby, so it does not
                // depend on this popup.
                root->AddRewardDisplayerPopup(
                    {Shared::RewardItemData::CreateForCharacterPromotionPoint(heroType, pieces)},
                    std::move(showPromotion));
            },
            GameClient::StandardOnError(), GameClient::StandardWaitBeforeRetry());
    });
}

// Opens the popup over the current lobby and does nothing when there is none. The close requester
// starts empty and goes through AddPopupOfKind first, so Initialize has to come after that call.
void AddCharacterPiecePopup(const Shared::HeroData& heroData, std::int64_t leftCharacterPieces,
                            CharacterPiecePopup::UpdateButton update) {
    LobbySceneUIRoot* root = CurrentLobby();
    if (!root)
        return;
    BasePopup::CloseRequester close;
    if (auto* popup = root->AddPopupOfKind<CharacterPiecePopup>(CharacterPiecePopup::Kind, close))
        popup->Initialize(close, true, heroData, leftCharacterPieces, std::move(update));
}

}  // namespace Vexel
