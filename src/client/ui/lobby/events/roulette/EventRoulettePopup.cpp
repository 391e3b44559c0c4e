/*
 * Runs the event roulette's popup: the wheel, the strip of point rewards, the information panel
 * and the ticket shop. The constructor creates the widgets, the Initialize with arguments binds
 * them to one roulette, and the Initialize without arguments redraws all that depends on the
 * player's data, after a spin, a claim or a shop callback as well. A spin is decided by the
 * server: its answer gives the points, and the wheel is then animated to a segment that shows
 * them. Answers hold a handle to the popup, since it may be closed before they come.
 */
#include "client/ui/lobby/events/roulette/EventRoulettePopup.h"

#include <algorithm>
#include <numeric>

#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/GameClient.h"
#include "client/ui/common/CommonWidgets.h"
#include "client/ui/common/popups/TitledPopupPanel.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/kits/KitRequests.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "shared/protocols/EventOperations.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/user_data/RewardItemData.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

// The wheel's width and height; the spokes, the labels and the centre image take their places from
// it.
constexpr float WheelSize = 620;

const Shared::EventRouletteStaticDataRepository& Roulettes() {
    return Shared::StaticDataRepository::Instance().EventRoulettes();
}

// The minimum size is cleared so that sizes as small as 110 by 80 can hold.
VexelButton& SmallButton(Widget& parent, std::string name, const std::string& text, Vec2 size, PinPoint pin) {
    VexelButton& button = Place(SecondaryButton(parent, std::move(name), text), {.Size = size, .Pin = pin});
    button.SetMinSize({});
    button.ButtonText()->SetStyle(CaptionText().OnOneLine());
    return button;
}

// A panel over the popup with a title, a text and a close button, hidden until its open button is tapped.
// A panel over the wheel, on a dimmed backdrop that keeps the taps off the wheel's buttons while it is open. The
// panel's contents go on its frame.
struct OverlayPanel {
    Widget& Holder;
    Image& Frame;
};

// Hands the title, the description and the close button back through the reference parameters, and
// the holder and the frame as the result. The holder is what gets shown and hidden, so the
// backdrop comes and goes with the panel.
OverlayPanel AddOverlayPanel(Widget& parent, std::string name, Label*& title, Label*& description, VexelButton*& close,
                             Vec2 size = {860, 760}) {
    Widget& holder = parent.AddChild<Widget>(std::move(name));
    holder.StretchOverParent();
    Image& backdrop = AddImage(holder, "_blockingBackground");
    backdrop.StretchOverParent();
    backdrop.SetShape(ScrimShape());
    backdrop.BlocksPointer = true;
    Image& panel = Place(AddImage(holder, "_frame"), {.Size = size, .Pin = Anchor::Center});
    panel.SetShape(PanelShape());
    // The title keeps off the close button in the corner, and as far off the other side, so that it stays centred.
    constexpr Vec2 closeSize{110, 110};
    constexpr float closeMargin = 20;
    // For the default width of 860 this is 860 - 2 * (110 + 20 + Theme::Spacing), or 600 less
    // twice the spacing.
    const float titleWidth = size.X - 2 * (closeSize.X + closeMargin + Theme::Spacing);
    title = &AddText(panel, "_titleText", "", HeadingText().OnOneLine(),
                     {.Size = {titleWidth, 90}, .Pin = {Anchor::Top, {0, -30}}, .Input = false});
    description = &AddText(panel, "_descriptionText", "", BodyText(),
                           {.Size = {780, 500}, .Pin = {Anchor::Center, {0, -20}}, .Input = false});
    close = &SmallButton(panel, "_closeButton", "X", closeSize, {Anchor::TopRight, {-closeMargin, -closeMargin}});
    holder.SetActive(false);
    return {holder, panel};
}

}  // namespace

EventRoulettePopup::EventRoulettePopup() {
    auto frame = AddTitledPopupPanel(*this, "_titleText", "_closeButton", 980);
    _titleText = &frame.Title;
    _closeButton = &frame.CloseButton;
    Widget& top = Place(frame.Panel.AddChild<Widget>("_topRow"), {.Size = {900, 80}});
    // The point and the ticket beside their bare counts, so that each number says what it counts; a tap names it.
    _totalPointsIcon =
        &Place(top.AddChild<RewardItemCard>("_totalPointsIcon"), {.Size = {80, 80}, .Pin = {Anchor::Left, {}}});
    _totalPointsIcon->Initialize(Shared::RewardItemType::EventRoulettePoint, 0);
    _totalPointsText = &AddText(top, "_totalPointsText", "", HeadingText().Tinted(Colors::Gold).OnOneLine(),
                                {.Size = {200, 80}, .Pin = {Anchor::Left, {96, 0}}, .Input = false});
    _probabilityButton = &SmallButton(top, "_probabilityButton", "%", {110, 80}, {Anchor::Right, {-250, 0}});
    _informationOpenButton = &SmallButton(top, "_informationOpenButton", "?", {110, 80}, {Anchor::Right, {-125, 0}});
    _shopOpenButton = &SmallButton(top, "_shopOpenButton", "🎟", {110, 80}, {Anchor::Right, {}});
    Widget& strip = Place(frame.Panel.AddChild<Widget>("_rewardsViewport"), {.Size = {900, 240}});
    // The strip slides to the first reward still to come; the ones before it go out of sight, not over the lobby.
    strip.ClipsChildren = true;
    _rewardsStrip = &Place(Theme::AddRow(strip, "_rewardsStrip"), {.Pin = {Anchor::Left, {}}});
    Widget& wheelArea = Place(frame.Panel.AddChild<Widget>("_wheelArea"), {.Size = {WheelSize, WheelSize + 40}});
    // Pinned by its centre, which the wheel turns about.
    _rouletteBack = &Place(wheelArea.AddChild<Widget>("rouletteBack"),
                           {.Size = {WheelSize, WheelSize}, .Pin = {Anchor::Center, {0, -20}}, .Input = false});
    AddText(wheelArea, "_pointer", "▼", TitleText().Tinted(Colors::Negative),
            {.Size = {80, 80}, .Pin = {Anchor::Top, {}}, .Input = false});
    // The area is WheelSize + 40 = 660 high and the wheel is pinned 20 below its middle, so the
    // wheel's centre lies 330 - 20 = 310 above the bottom edge. This image starts at 310 - 75 =
    // 235 and is 150 high, which puts its centre at the same 310.
    _rouletteCenter = &AddImage(wheelArea, "rouletteCenter",
                                {.Size = {150, 150}, .Pin = {Anchor::Bottom, {0, WheelSize / 2 - 75}}, .Input = false});
    _rouletteCenter->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(ROULETTE_CENTER_PATH));
    Widget& bottom = Place(frame.Panel.AddChild<Widget>("_spinRow"), {.Size = {900, ButtonHeight}});
    _ticketIcon = &Place(bottom.AddChild<RewardItemCard>("_ticketIcon"), {.Size = {80, 80}, .Pin = {Anchor::Left, {}}});
    _ticketIcon->Initialize(Shared::RewardItemType::EventRouletteTicket, 0);
    _ticketText = &AddText(bottom, "_ticketText", "", HeadingText().OnOneLine(),
                           {.Size = {160, 90}, .Pin = {Anchor::Left, {90, 0}}, .Input = false});
    _spinButton = &Place(PrimaryButton(bottom, "_spinButton"), {.Size = {380, ButtonHeight}, .Pin = Anchor::Center});
    _skipButton = &SmallButton(bottom, "_skipButton", "", {200, 100}, {Anchor::Right, {}});
    _warningText =
        &AddText(frame.Panel, "_warningText", "", CaptionText().Tinted(Colors::TextDim), {.Size = {900, 80}});
    _informationPanel = &AddOverlayPanel(*this, "_informationPanel", _informationTitleText, _informationDescriptionText,
                                         _informationCloseButton)
                             .Holder;
    const OverlayPanel shop =
        AddOverlayPanel(*this, "_shopPanel", _shopTitleText, _shopDescriptionText, _shopCloseButton, {980, 1500});
    _shopPanel = &shop.Holder;
    // The shared panel centres its description; here it moves under the title to make room for the
    // products. It ends at 130 + 110 = 240 below the top, and the column of products begins at
    // 260.
    Place(*_shopDescriptionText, {.Size = {860, 110}, .Pin = {Anchor::Top, {0, -130}}, .Input = false});
    Widget& products = Place(Theme::AddColumn(shop.Frame, "_products"), {.Pin = {Anchor::Top, {0, -260}}});
    products.EditChildLayout()->Spacing = 12;
    for (std::size_t i = 0; i < _productDisplayers.size(); ++i)
        _productDisplayers[i] = &products.AddChild<EventPeriodicProductDisplayer>(Format("_productDisplayer{0}", i));
}

// Builds the segments once: a wheel that already has children is left alone, so opening the popup
// again does not stack a second set of labels on the first.
void EventRoulettePopup::BuildWheel() {
    const auto* rows = Roulettes().FindEventRoulettePointsGroup(_id);
    if (!rows || _rouletteBack->ChildCount() > 0)
        return;
    Image& disc = Place(AddImage(*_rouletteBack, "_disc"), {.Input = false});
    disc.StretchOverParent();
    disc.SetSprite(ResourcePool::Instance().LoadResource<Sprite>(ROULETTE_BACK_PATH));
    // Segment k sits k segments clockwise of the pointer, so that turning the wheel by k segments brings it there.
    const float segment = 360.0f / static_cast<float>(rows->size());
    AddWheelSpokes(*_rouletteBack, static_cast<int>(rows->size()), 0, WheelSize / 2 - 20);
    for (std::size_t k = 0; k < rows->size(); ++k) {
        // With 8 segments each spans 45 degrees. Segment 2 gets -90 degrees, and the added 90,
        // which stands for the top of the circle, makes its angle 0: the label lies to the right
        // of the centre, at 620 * 0.36 = 223.2 units.
        const float degrees = -segment * static_cast<float>(k);
        const float radians = (degrees + 90) * 3.14159265f / 180;
        Label& label = AddText(
            *_rouletteBack, Format("_segment{0}", k), Format("×{0}", (*rows)[k].Points),
            HeadingText().Tinted(k % 2 ? Colors::Gold : Colors::Gem).OnOneLine(),
            {.Size = {170, 70},
             .Pin = {Anchor::Center, {std::cos(radians) * WheelSize * 0.36f, std::sin(radians) * WheelSize * 0.36f}},
             .Input = false});
        // The label is turned by the same angle as its segment, so it stands upright when the
        // wheel has brought that segment under the pointer.
        label.SetLocalRotation(degrees);
    }
}

void EventRoulettePopup::Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick,
                                    Shared::EventRouletteId id) {
    // The id is set first, because BuildWheel and the redraw at the end look up their rows and the
    // player's status by it.
    _id = id;
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    _titleText->SetText(Localize("UI_EVENT_ROULETTE_NAME_LUNAR_NEW_YEAR_2026"));
    _closeButton->SetInteractable(true);
    CloseOnClick(*_closeButton, true);
    _probabilityButton->SetInteractable(true);
    _probabilityButton->onClick().Clear();
    _probabilityButton->onClick().Add([this] { ShowProbabilities(); });
    _warningText->SetText(Localize("UI_EVENT_ROULETTE_WARNING"));
    // Replaces a button's handlers with one that shows or hides a panel, so setting the popup up
    // again leaves one handler per button.
    const auto wire = [](VexelButton& button, Widget& panel, bool show) {
        button.onClick().Clear();
        button.onClick().Add([&panel, show] { panel.SetActive(show); });
    };
    _informationPanel->SetActive(false);
    wire(*_informationOpenButton, *_informationPanel, true);
    wire(*_informationCloseButton, *_informationPanel, false);
    _informationTitleText->SetText(Localize("UI_EVENT_ROULETTE_NAME_LUNAR_NEW_YEAR_2026"));
    _informationDescriptionText->SetText(
        Localize("UI_EVENT_ROULETTE_INFORMATION_POPUP_DESCRIPTION_LUNAR_NEW_YEAR_2026"));
    _shopPanel->SetActive(false);
    wire(*_shopOpenButton, *_shopPanel, true);
    wire(*_shopCloseButton, *_shopPanel, false);
    _shopTitleText->SetText(Localize("UI_EVENT_ROULETTE_SHOP_TITLE"));
    _shopDescriptionText->SetText(Localize("UI_EVENT_ROULETTE_SHOP_DESCRIPTION"));
    BuildWheel();
    Initialize();
}

const Shared::EventRouletteStatusData* EventRoulettePopup::Status() const {
    return KitRequests::PlayerData(*this).EventRouletteStatusDatas.Find(_id);
}

// Redraws the points, the reward cards, the tickets, the buttons and the shop. It can be called
// any number of times: the old cards go back to the pool and the handlers are replaced.
void EventRoulettePopup::Initialize() {
    const Shared::EventRouletteStatusData empty{.Id = _id};
    // A player without a status for this roulette is drawn from the local stand-by record. Both
    // branches are const objects, so the reference binds to the real record without copying it.
    const Shared::EventRouletteStatusData& status = Status() ? *Status() : empty;
    _totalPointsText->SetText(std::to_string(status.TotalPoints));
    ResourcePool& pool = ResourcePool::Instance();
    for (EventRouletteRewardItemCard* card : _rewardCards)
        pool.PutBackInstance(EventRouletteRewardItemCard::TEMPLATE_PATH, *card);
    _rewardCards.clear();
    if (const auto* rows = Roulettes().FindEventRouletteRewardsGroup(_id)) {
        for (const auto& row : *rows) {
            auto& card =
                pool.InstantiateFromResource<EventRouletteRewardItemCard>(EventRouletteRewardItemCard::TEMPLATE_PATH);
            card.SetParent(_rewardsStrip, Keep::Local);
            card.SetLocalScale(1);
            card.SetLocalPosition({});
            // Each card gets the same callback, and the request it sends names only the roulette,
            // not the card that was tapped.
            card.Initialize(row, status.TotalPoints, status.LastRewardedPoints,
                            [this] { RequestClaimEventRouletteReward(); });
            _rewardCards.push_back(&card);
        }
        // The row must be laid out before the focus card's position is read below.
        _rewardsStrip->RebuildLayout();
        // FocusIndex needs at least one row, so an empty strip is left where it is.
        if (!_rewardCards.empty()) {
            const EventRouletteRewardItemCard& focus = *_rewardCards[FocusIndex(*rows, status.LastRewardedPoints)];
            // Shifts the strip so that the focus card's position lands at 100: a card at 450 moves
            // the strip to -350.
            _rewardsStrip->SetAnchoredPosition({100 - focus.LocalPosition().X, 0});
        }
    }
    _ticketText->SetText(Format("{0}", status.Tickets));
    _ticketText->SetColor(status.Tickets < 1 ? Color{1, 0, 0, 1} : Color{1, 1, 1, 1});
    // Two switches act on this button. Interactable follows the tickets and the turning wheel;
    // enabled, set in RequestSpinEventRoulette, follows a request that is under way.
    _spinButton->SetInteractable(status.Tickets > 0);
    _spinButton->onClick().Clear();
    _spinButton->onClick().Add([this] { RequestSpinEventRoulette(); });
    _spinButton->ButtonText()->SetText(Localize("UI_SPIN_ROULETTE"));
    _skipButton->SetInteractable(true);
    // The skip button is shown only while the wheel turns.
    _skipButton->SetActive(false);
    _skipButton->ButtonText()->SetText(Localize("UI_SKIP"));
    // The comparison is strict, so a total equal to ShopOpensAbovePoints still hides the shop
    // button.
    _shopOpenButton->SetActive(status.TotalPoints > ShopOpensAbovePoints);
    InitializeShop();
}

// Fills the product rows, or leaves them as they are when there is no player data.
void EventRoulettePopup::InitializeShop() {
    Shared::UserGameData* data = KitRequests::FindPlayerData(*this);
    if (!data)
        return;
    // Runs before the rows are filled, so that they are given a status already checked against the
    // present time.
    data->PeriodicProductStatusData.CheckAndReset(UIServices::Current().UtcNow());
    const auto& shops = Shared::StaticDataRepository::Instance().Shops();
    for (std::size_t i = 0; i < _productDisplayers.size(); ++i) {
        // Rows and ids are paired by index, so PERIODIC_PRODUCT_IDS needs an entry for each
        // displayer. A product missing from the shop data throws instead of leaving a blank row.
        const Shared::PeriodicProductStaticData* product = shops.FindPeriodicProduct(PERIODIC_PRODUCT_IDS[i]);
        if (!product)
            throw LogicErrorException(Format("The roulette's ticket product {0} is not in the shop data.",
                                             EnumName(PERIODIC_PRODUCT_IDS[i])));
        _productDisplayers[i]->Initialize(*product, data->PeriodicProductStatusData,
                                          [self = Handle<EventRoulettePopup>(this)] {
                                              if (EventRoulettePopup* popup = self.Get())
                                                  popup->Initialize();
                                          });
    }
}

// Finds the first reward above the last rewarded mark, or the last row when all have been passed.
// With rows at 100, 200 and 300, a mark of 100 gives index 1 and a mark of 300 gives index 2. The
// rows must not be empty, and must ascend by points for the first match to be the nearest.
std::size_t EventRoulettePopup::FocusIndex(const std::vector<Shared::EventRouletteRewardStaticData>& rows,
                                           std::int64_t lastRewardedPoints) {
    const auto found = std::ranges::find_if(rows, [&](const auto& row) { return row.Points > lastRewardedPoints; });
    return found == rows.end() ? rows.size() - 1 : static_cast<std::size_t>(found - rows.begin());
}

// Each chance is the row's weight over the sum of all weights. Rows worth 10 and 50 with weights 3
// and 1 give 50 first at 25.00 percent, then 10 at 75.00 percent. The sum must be above zero.
// Segments with equal points keep a line each, in the order of the table.
std::vector<std::string> EventRoulettePopup::ProbabilityLines(
    const std::vector<Shared::EventRoulettePointStaticData>& rows) {
    const int total =
        std::accumulate(rows.begin(), rows.end(), 0, [](int sum, const auto& row) { return sum + row.Weight; });
    std::vector<Shared::EventRoulettePointStaticData> ordered = rows;
    std::ranges::stable_sort(ordered, std::greater{}, &Shared::EventRoulettePointStaticData::Points);
    std::vector<std::string> lines;
    for (const auto& row : ordered)
        lines.push_back(Format("×{0}: {1: 0.00}%", row.Points,
                               static_cast<float>(row.Weight) / static_cast<float>(total) * 100.0f));
    return lines;
}

// Shows nothing when the roulette has no segments or the lobby is not the current scene.
void EventRoulettePopup::ShowProbabilities() {
    const auto* rows = Roulettes().FindEventRoulettePointsGroup(_id);
    LobbySceneUIRoot* root = CurrentLobby();
    if (!rows || rows->empty() || !root)
        return;
    std::string text;
    for (const std::string& line : ProbabilityLines(*rows))
        text += (text.empty() ? "" : "<br>") + line;
    root->AddCommonMessagePopup(Localize("UI_EVENT_ROULETTE_PROBABILITY"), text, Localize("UI_OK"), {});
}

// Shared by the spin and the claim when the server says that the roulette is not in progress. A
// null popup means that it closed before the answer came, and then only the log line is written.
// Closing comes last, so the popup is not used after it.
void EventRoulettePopup::ShowEnded(EventRoulettePopup* popup, const char* requestName) {
    Log::I().Warn(Format("[{0}] 이벤트 룰렛이 끝난 뒤의 요청. 팝업을 닫습니다.", requestName));
    if (!popup)
        return;
    if (LobbySceneUIRoot* root = CurrentLobby())
        root->AddCommonMessagePopup(Localize("UI_EVENT_ROULETTE_NAME_LUNAR_NEW_YEAR_2026"), Localize("UI_EVENT_ENDED"),
                                    Localize("UI_OK"), {});
    popup->Close(true);
}

// The button is disabled from here until the answer, and the check at the top turns away a second
// tap in between, so that two taps do not send two requests.
void EventRoulettePopup::RequestSpinEventRoulette() {
    if (!_spinButton->IsEnabled())
        return;
    _spinButton->SetEnabled(false);
    Shared::SpinEventRouletteRequest request;
    request.EventRouletteId = _id;
    auto onAnswer = [handle = Handle<EventRoulettePopup>(this)](Shared::SpinEventRouletteResponse& response) {
        using Code = Shared::SpinEventRouletteResultCode;
        constexpr const char* Name = "SpinEventRouletteRequest";
        EventRoulettePopup* popup = handle.Get();
        // Enabled again before the result is looked at, so that every kind of answer releases the
        // button.
        if (popup)
            popup->_spinButton->SetEnabled(true);
        switch (response.ResultCode) {
            case Code::Success:
                if (popup)
                    popup->SpinRouletteWheel(response.RewardPoints.value_or(0));
                return;
            case Code::NotInProgress: ShowEnded(popup, Name); return;
            case Code::InvalidEventRouletteId:
            case Code::NotEnoughTickets: ReactToAbuse(Name); return;
            case Code::InvalidSession: ReactToInvalidSession(Name); return;
            default: ReactToSystemError(Name); return;
        }
    };
    GameClient::Instance().CS().Call(std::move(request), std::move(onAnswer), GameClient::StandardOnError(),
                                     GameClient::StandardWaitBeforeRetry());
}

// Animates the wheel to a result that is already settled; chance here decides only the look,
// namely which of several equal segments is hit, how many turns are made and from which side the
// wheel settles.
void EventRoulettePopup::SpinRouletteWheel(std::int64_t rewardPoints) {
    const auto* rows = Roulettes().FindEventRoulettePointsGroup(_id);
    std::vector<std::size_t> landings;
    // Gathers each segment that shows the drawn points: for 10, 50, 10, 100 and a draw of 10 these
    // are 0 and 2. Missing rows leave the list empty, so past the next check rows is known not to
    // be null.
    for (std::size_t k = 0; rows && k < rows->size(); ++k)
        if ((*rows)[k].Points == rewardPoints)
            landings.push_back(k);
    // A value that no segment shows leaves the wheel where it is and only redraws the points.
    if (landings.empty()) {
        Log::I().Error(Format("The roulette drew {0} points, which no segment shows.", rewardPoints));
        Initialize();
        return;
    }
    Random* draw = UIServices::Current().Draw;
    // Declared outside the choice below, since the reference may bind to it and is used until the
    // end of the method.
    Random fallback;
    Random& random = draw ? *draw : fallback;
    const float segment = 360.0f / static_cast<float>(rows->size());
    const std::size_t k = landings[static_cast<std::size_t>(random.Range(0, static_cast<int>(landings.size())))];
    // The upper bound of Range is exclusive, hence the + 1 here and the plain size of the list
    // above.
    const int turns = random.Range(LeastExtraTurns, MostExtraTurns + 1);
    // Segment k lies k segments clockwise, so a positive turn of that many segments brings it to
    // the pointer. With 8 segments, k = 2 and 4 turns, this is 90 + 1440 = 1530 degrees.
    const float target = segment * static_cast<float>(k) + 360.0f * static_cast<float>(turns);
    const bool early = random.Range(0, 2) == 0;
    _spinButton->SetInteractable(false);
    // Tweens still running on either widget would pull against the new ones.
    Tweens::Kill(*_rouletteBack);
    Tweens::Kill(*_rouletteCenter);
    // The long leg ends half a segment off the target, on the border of the segment. The wheel
    // then swings a tenth of a segment past the target and settles. For the target 1530 and an
    // early stop, the angles are 1507.5, 1534.5 and 1530. The legs and pauses last 5.7 together.
    _wheelSequence = Tweens::Sequence(*_rouletteBack)
                         .Append(Tweens::LocalRotate(*_rouletteBack, target + segment * (early ? -0.5f : 0.5f), 5,
                                                     Tweens::RotateMode::Full))
                         .AppendInterval(0.1f)
                         .Append(Tweens::LocalRotate(*_rouletteBack, target + segment * (early ? 0.1f : -0.1f), 0.2f))
                         .Append(Tweens::LocalRotate(*_rouletteBack, target, 0.1f))
                         .AppendInterval(0.3f)
                         .OnComplete([this, target, rewardPoints] {
                             // Initialize below sets this again from the ticket count, so a player
                             // without tickets ends with the button off.
                             _spinButton->SetInteractable(true);
                             _rouletteBack->SetLocalRotation(target);
                             _skipButton->SetActive(false);
                             if (LobbySceneUIRoot* root = CurrentLobby())
                                 root->AddRewardDisplayerPopup({Shared::RewardItemData::Create(
                                     Shared::RewardItemType::EventRoulettePoint, rewardPoints)});
                             // The redraw waits for the end of the animation, so that the total
                             // does not give the result away while the wheel turns.
                             Initialize();
                         });
    _centerSequence = Tweens::Sequence(*_rouletteCenter);
    // The pulses shrink from a scale of 1.5 at n = 25 to 1.02 at n = 1. Each takes 0.2, so 25 of
    // them fill the 5 of the wheel's long leg.
    for (int n = 25; n >= 1; --n)
        _centerSequence.Append(Tweens::Scale(*_rouletteCenter, 1 + 0.02f * static_cast<float>(n), 0.1f))
            .Append(Tweens::Scale(*_rouletteCenter, 1.0f, 0.1f));
    _centerSequence.OnComplete([this] { _rouletteCenter->SetLocalScale(1); });
    _skipButton->SetActive(true);
    // Handlers from an earlier spin are dropped before the new one is added.
    _skipButton->onClick().Clear();
    _skipButton->onClick().Add([this] {
        _skipButton->SetActive(false);
        // Both sequences are ended together, since the centre would otherwise go on pulsing beside
        // a wheel at rest.
        _wheelSequence.Complete(true);
        _centerSequence.Complete(true);
    });
}

float EventRoulettePopup::WheelAngle() const {
    return _rouletteBack->LocalRotation();
}

// The cards share this one request, so a flag rather than a button's state blocks a second claim
// while the first is unanswered.
void EventRoulettePopup::RequestClaimEventRouletteReward() {
    if (_isClaiming)
        return;
    _isClaiming = true;
    Shared::ClaimEventRouletteRewardRequest request;
    request.EventRouletteId = _id;
    auto onAnswer = [handle = Handle<EventRoulettePopup>(this)](Shared::ClaimEventRouletteRewardResponse& response) {
        using Code = Shared::ClaimEventRouletteRewardResultCode;
        constexpr const char* Name = "ClaimEventRouletteRewardRequest";
        EventRoulettePopup* popup = handle.Get();
        if (popup)
            popup->_isClaiming = false;
        switch (response.ResultCode) {
            case Code::Success:
                // The items are shown only if the lobby is current and the answer carries them;
                // the popup is redrawn either way, so the cards and the strip's position follow
                // the new mark.
                if (LobbySceneUIRoot* root = CurrentLobby(); root && response.AcquiredItemWrapper)
                    root->DisplayAcquiredItems(*response.AcquiredItemWrapper);
                if (popup)
                    popup->Initialize();
                return;
            case Code::NotInProgress: ShowEnded(popup, Name); return;
            case Code::InvalidEventRouletteId: ReactToAbuse(Name); return;
            case Code::InvalidSession: ReactToInvalidSession(Name); return;
            default: ReactToSystemError(Name); return;
        }
    };
    GameClient::Instance().CS().Call(std::move(request), std::move(onAnswer), GameClient::StandardOnError(),
                                     GameClient::StandardWaitBeforeRetry());
}

void AddEventRoulettePopup(LobbySceneUIRoot& root, Shared::EventRouletteId id) {
    // Called for its effect on the player's data, as the result is not used. It comes before the
    // popup is opened because Initialize reads the status of this roulette.
    Shared::EventRouletteStatusDataExtension::Get(root.MutablePlayerData().EventRouletteStatusDatas, id,
                                                  UIServices::Current().UtcNow());
    // Passed to AddPopupOfKind first and then on to Initialize, so the popup is set up only after
    // that call. The false argument keeps a tap outside the popup from closing it.
    BasePopup::CloseRequester close;
    if (auto* popup = root.AddPopupOfKind<EventRoulettePopup>(EventRoulettePopup::Kind, close))
        popup->Initialize(close, false, id);
}

}  // namespace Vexel
