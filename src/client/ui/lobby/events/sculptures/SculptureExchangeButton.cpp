/*
 * Shows one kit slot of a sculpture shop in one of three states: exchangeable through Initialize,
 * not yet open through EmptyForTavickEvent, or finished through Complete. The constructor builds
 * the children for all three, and each state method switches on those it needs and off the rest,
 * so a slot can go from one state to another. The exchange itself is left to the action the caller
 * hands in. The two free functions, for the maxed check and the illustration, work without a slot.
 */
#include "client/ui/lobby/events/sculptures/SculptureExchangeButton.h"

#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/GameClient.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/events/EventPlayerData.h"
#include "engine/scene/GameTime.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

const Shared::DisguiseStaticDataRepository& Disguises() {
    return Shared::StaticDataRepository::Instance().Disguises();
}

}  // namespace

// A kit the player does not own, or missing player data, counts as not maxed. A grade above the
// implemented maximum still counts as maxed.
bool IsDisguiseKitMaxed(Shared::DisguiseKitId kit) {
    const Shared::UserGameData* data = EventPlayerData();
    const Shared::DisguiseKitData* owned = data ? data->DisguiseKits.Find(kit) : nullptr;
    return owned && owned->Grade >= Shared::GameConstants::IMPLEMENTED_MAX_DISGUISE_GRADE;
}

void ShowKitIllustration(RigView& view, Shared::DisguiseKitId kit) {
    view.Load(Disguises().GetDisguiseKitImagePath(kit).LD_AnimationPath);
    // The loop starts at the game clock's time instead of zero, so showing the same kit again does
    // not throw the animation back to its first frame.
    view.Play("illust_idle", true).TrackTime = GameTime::Now();
}

SculptureExchangeButton::SculptureExchangeButton() {
    SetSize(SculptureExchangeButton::SlotSize);
    _background = &AddImage(*this, "_background");
    _background->SetShape(CardShape(Colors::PanelBorder));
    _background->StretchOverParent();
    _background->ReceivesInput = false;
    _frame = &AddImage(*this, "_frame");
    // The fill is fully transparent and only the border shows, so the frame can lie over the
    // background without hiding it.
    _frame->SetShape(Shape{.Top = Color{0, 0, 0, 0}, .Radius = Radius, .Border = Colors::Gold, .BorderWidth = 4});
    _frame->StretchOverParent();
    _frame->ReceivesInput = false;
    // The name stands between the illustration and the button, clear of both, with room for two lines of a kit's
    // name and its series in brackets.
    _illustration =
        &Place(AddChild<RigView>("_illustration"), {.Size = {124, 124}, .Pin = {Anchor::Top, {0, -6}}, .Input = false});
    _emptyImage =
        &Place(AddImage(*this, "_emptyImage"), {.Size = {150, 150}, .Pin = {Anchor::Top, {0, -20}}, .Input = false});
    _emptyText = &AddText(*this, "_emptyText", "", CaptionText(),
                          {.Size = {190, 90}, .Pin = {Anchor::Bottom, {0, 10}}, .Input = false});
    _completedIcon = &Place(AddImage(*this, "_completedIcon"),
                            {.Size = {100, 100}, .Pin = {Anchor::Center, {0, 40}}, .Input = false});
    _completedIcon->SetSprite(
        ResourcePool::Instance().LoadResource<Sprite>("Lobbys/UIs/Events/CompletionRewardClaimed.png"));
    _nameText = &AddText(*this, "_nameText", "", CaptionText().Sized(28).Tinted(Colors::Text),
                         {.Size = {190, 88}, .Pin = {Anchor::Bottom, {0, 88}}, .Input = false});
    _exchangeButton =
        &Place(PrimaryButton(*this, "_exchangeButton"), {.Size = {180, 72}, .Pin = {Anchor::Bottom, {0, 10}}});
    // The badge keeps inside the button's height, off the name's second line.
    _redDotSensor = &AddBadge(*_exchangeButton, {});
    _redDotSensor->PinTo(Anchor::TopRight, {18, 0});
}

// Shared by Initialize and Complete. It undoes what EmptyForTavickEvent shows, but leaves the
// completed icon and the button to the caller, because the two states differ there. The tint
// reaches the background and the frame, not the illustration.
void SculptureExchangeButton::ShowKit(Shared::DisguiseKitId kit, Color tint) {
    _nameText->SetText(Disguises().GetDisguiseKit(kit).Name);
    _emptyImage->SetActive(false);
    _emptyText->SetActive(false);
    _background->SetColor(tint);
    _frame->SetColor(tint);
    _illustration->SetActive(true);
    ShowKitIllustration(*_illustration, kit);
}

void SculptureExchangeButton::Initialize(Shared::SculptureId sculptureId, Shared::DisguiseKitId disguiseKitId,
                                         ExchangeAction exchangeButtonAction) {
    _sculptureId = sculptureId;
    _disguiseKitId = disguiseKitId;
    ShowKit(disguiseKitId, Color{1, 1, 1, 1});
    _completedIcon->SetActive(false);
    _exchangeButton->SetActive(true);
    _exchangeButton->SetInteractable(true);
    _exchangeButton->ButtonText()->SetText(Localize("UI_EXCHANGE"));
    // Drops the handler of an earlier Initialize, which would otherwise still fire with its old
    // sculpture and kit.
    _exchangeButton->onClick().Clear();
    _exchangeButton->onClick().Add(
        [sculptureId, disguiseKitId, exchangeButtonAction = std::move(exchangeButtonAction)] {
            // An empty action is allowed; the tap then does nothing.
            if (exchangeButtonAction)
                exchangeButtonAction(sculptureId, disguiseKitId);
        });
    // The sensor reads the ids from the members each time it asks, unlike the click handler, which
    // keeps the copies made in this call.
    _redDotSensor->Initialize([this] { return ShouldDisplayRedDot(); });
}

// The ids and the click handler stay as they were. That has no effect here, since the button is
// hidden along with the badge that is its child.
void SculptureExchangeButton::EmptyForTavickEvent(const std::string& emptyImagePath, int openWeek) {
    _nameText->SetText(Localize("UI_TAVICK_EXCHANGE_WHOS_NEXT"));
    _emptyImage->SetActive(true);
    _emptyImage->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(emptyImagePath));
    _emptyText->SetActive(true);
    _emptyText->SetText(Localize("UI_TAVICK_EXCHANGE_COMING_SOON_WEEK", openWeek));
    _background->SetColor(Color{1, 1, 1, 1});
    _frame->SetColor(Color{1, 1, 1, 1});
    _completedIcon->SetActive(false);
    _illustration->SetActive(false);
    _exchangeButton->SetActive(false);
}

// Half grey dims the card to mark it as finished. The sculpture id is not needed, because with the
// button hidden nothing can be exchanged.
void SculptureExchangeButton::Complete(Shared::DisguiseKitId disguiseKitId) {
    _disguiseKitId = disguiseKitId;
    ShowKit(disguiseKitId, Color{0.5f, 0.5f, 0.5f, 1});
    _completedIcon->SetActive(true);
    _exchangeButton->SetActive(false);
}

bool SculptureExchangeButton::ShouldDisplayRedDot() const {
    const Shared::UserGameData* data = EventPlayerData(this);
    const std::int64_t* held = data ? data->Sculptures.Find(_sculptureId) : nullptr;
    // An entry can exist with an amount of 0, so both the pointer and the amount are tested. Two
    // sculptures and a kit below the top grade light the dot; with the kit maxed, the same two do
    // not.
    return held && *held >= 1 && !IsDisguiseKitMaxed(_disguiseKitId);
}

}  // namespace Vexel
