/*
 * Fills the exchange tab from two inputs, the player's kits and the sculpture counts. The
 * constructor builds the widgets of both sections once; Initialize then writes the texts and
 * amounts and puts each slot into one of three states chosen by SculptureExchangeSlotOf. A tap on
 * an exchangeable slot opens the popup, whose completion callback runs Initialize again with the
 * current player data. Initialize must therefore work over slots that an earlier call has already
 * filled.
 */
#include "client/ui/lobby/events/sculptures/SculptureExchangePage.h"

#include "client/foundation/Localize.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/events/EventPlayerData.h"
#include "client/ui/lobby/events/sculptures/SculptureExchangePopup.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;
using Shared::SculptureId;

// Reads nothing of the page, only its arguments. With two target kits, slot 2 is ComingSoon, while
// slot 0 is Complete only if its kit is owned at the highest implemented grade.
SculptureExchangeSlotKind SculptureExchangeSlotOf(std::span<const Shared::DisguiseKitId> targetKits, std::size_t slot,
                                                  const Shared::DisguiseKitMap& kits) {
    // The bound must be tested before targetKits[slot] is read; an empty list makes every slot
    // ComingSoon.
    if (slot >= targetKits.size())
        return SculptureExchangeSlotKind::ComingSoon;
    const Shared::DisguiseKitData* owned = kits.Find(targetKits[slot]);
    if (owned && owned->Grade >= Shared::GameConstants::IMPLEMENTED_MAX_DISGUISE_GRADE)
        return SculptureExchangeSlotKind::Complete;
    // Reached both for a kit not owned yet and for one owned below the highest grade, which a
    // further exchange promotes.
    return SculptureExchangeSlotKind::Exchange;
}

SculptureExchangePage::SculptureExchangePage() {
    StretchOverParent();
    SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 14, .Padding = 16, .Horizontal = Align::Center});
    _titleText = &AddText(*this, "_titleText", "", TitleText().Tinted(Colors::Gold).OnOneLine(),
                          {.Size = {900, 90}, .Input = false});
    _tavick = BuildSection("_tavick");
    _beauty = BuildSection("_beauty");
}

// The returned Section holds plain pointers into the widget tree, which keeps the widgets
// themselves. The prefix keeps the names of the two sections apart: "_tavick" gives
// "_tavickSculptureExchangeButton0" for the first slot.
SculptureExchangePage::Section SculptureExchangePage::BuildSection(const std::string& prefix) {
    Section section;
    Image& panel = AddImage(*this, prefix + "Section");
    panel.SetShape(InsetShape());
    panel.SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 8, .Padding = 14, .Horizontal = Align::Center});
    Widget& heading = AddRow(panel, prefix + "Heading");
    heading.EditChildLayout()->Spacing = 20;
    heading.EditChildLayout()->Vertical = Align::Center;
    section.Title =
        &AddText(heading, prefix + "TitleText", "", HeadingText().OnOneLine(), {.Size = {620, 70}, .Input = false});
    section.Amount = &AddText(heading, prefix + "AmountText", "", HeadingText().Tinted(Colors::Gold).OnOneLine(),
                              {.Size = {200, 70}, .Input = false});
    section.Description = &AddText(panel, prefix + "DescriptionText", "", CaptionText().Tinted(Colors::TextDim),
                                   {.Size = {860, 70}, .Input = false});
    Widget& slots = AddRow(panel, prefix + "Slots");
    slots.EditChildLayout()->Spacing = 40;
    // The order of creation counts, because InitializeButtons pairs button i with target kit i.
    for (int i = 0; i < SLOT_COUNT; ++i)
        section.Buttons.push_back(
            &slots.AddChild<SculptureExchangeButton>(Format("{0}SculptureExchangeButton{1}", prefix, i)));
    return section;
}

void SculptureExchangePage::Initialize(const Shared::DisguiseKitMap& disguiseKits, const SculptureCounts& sculptures) {
    _titleText->SetText(Localize("UI_TAVICK_EVENT_UI_TITLE_EXCHANGE"));
    InitializeTavickSculptureExchangeButtons(disguiseKits, sculptures);
    InitializeBeautySculptureExchangeButtons(disguiseKits, sculptures);
}

void SculptureExchangePage::InitializeTavickSculptureExchangeButtons(const Shared::DisguiseKitMap& disguiseKits,
                                                                     const SculptureCounts& sculptures) {
    _tavick.Title->SetText(Localize("UI_TAVICK_EXCHANGE_TITLE_TEXT_1"));
    _tavick.Amount->SetText(Format("{0}", sculptures.GetOr(SculptureId::Tavick)));
    _tavick.Description->SetText(Localize("UI_TAVICK_EXCHANGE_DESCRIPTION_TEXT_1"));
    InitializeButtons(_tavick, SculptureId::Tavick, EMPTY_TAVICK_IMAGE_PATH, disguiseKits);
}

void SculptureExchangePage::InitializeBeautySculptureExchangeButtons(const Shared::DisguiseKitMap& disguiseKits,
                                                                     const SculptureCounts& sculptures) {
    _beauty.Title->SetText(Localize("UI_TAVICK_EXCHANGE_TITLE_TEXT_2"));
    _beauty.Amount->SetText(Format("{0}", sculptures.GetOr(SculptureId::Beauty)));
    _beauty.Description->SetText(Localize("UI_TAVICK_EXCHANGE_DESCRIPTION_TEXT_2"));
    InitializeButtons(_beauty, SculptureId::Beauty, EMPTY_BEAUTY_IMAGE_PATH, disguiseKits);
}

// Goes over every button on each call, so a slot can move from Exchange to Complete after a trade.
void SculptureExchangePage::InitializeButtons(Section& section, SculptureId sculpture, const char* emptyImagePath,
                                              const Shared::DisguiseKitMap& disguiseKits) {
    const Shared::SculptureStaticData* data =
        Shared::StaticDataRepository::Instance().Disguises().FindSculpture(sculpture);
    // This empty list must live as long as the reference below, which may bind to it. A sculpture
    // without static data then shows all its slots as still to come.
    const std::vector<Shared::DisguiseKitId> none;
    const std::vector<Shared::DisguiseKitId>& kits = data ? data->TargetDisguiseKits : none;
    for (std::size_t i = 0; i < section.Buttons.size(); ++i) {
        SculptureExchangeButton& button = *section.Buttons[i];
        switch (SculptureExchangeSlotOf(kits, i, disguiseKits)) {
            case SculptureExchangeSlotKind::ComingSoon:
                // The image number counts from 0 and the week from 1: the third slot loads image 2
                // and names week 3.
                button.EmptyForTavickEvent(Format(emptyImagePath, i), static_cast<int>(i) + 1);
                break;
            case SculptureExchangeSlotKind::Complete: button.Complete(kits[i]); break;
            case SculptureExchangeSlotKind::Exchange:
                // The kit comes back through the callback's arguments, so the lambda needs to hold
                // nothing but the page.
                button.Initialize(sculpture, kits[i], [this](SculptureId id, Shared::DisguiseKitId kit) {
                    OpenSculptureExchangePopup(id, kit);
                });
                break;
        }
    }
}

// The popup and its request can outlast the page, so the callback holds a Handle and does nothing
// when the page is gone or there is no player data.
void SculptureExchangePage::OpenSculptureExchangePopup(SculptureId sculpture, Shared::DisguiseKitId kit) {
    OpenSculptureExchange(sculpture, kit, [self = Handle<SculptureExchangePage>(this)] {
        // Built again from the live player data, so the traded sculpture and the new kit show at once.
        if (SculptureExchangePage* page = self.Get())
            if (const Shared::UserGameData* data = EventPlayerData(page))
                page->Initialize(data->DisguiseKits, data->Sculptures);
    });
}

}  // namespace Vexel
