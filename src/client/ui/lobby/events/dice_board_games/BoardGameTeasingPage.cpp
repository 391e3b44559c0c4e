/*
 * Shows an event title and a countdown in days, worked out again from the current UTC time on each
 * Update, so the number drops while the page stays open.
 */
#include "client/ui/lobby/events/dice_board_games/BoardGameTeasingPage.h"

#include "client/foundation/Localize.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"

namespace Vexel {

using namespace ScreenKit;

BoardGameTeasingPage::BoardGameTeasingPage() {
    StretchOverParent();
    _titleText = &AddText(*this, "_titleText", "", TitleText().Tinted(Colors::Gold),
                          {.Size = {960, 120}, .Pin = {Anchor::Center, {0, 200}}, .Input = false});
    _teasingDescriptionText = &AddText(*this, "_teasingDescriptionText", "", HeadingText(),
                                       {.Size = {960, 300}, .Pin = {Anchor::Center, {0, -40}}, .Input = false});
}

int BoardGameTeasingPage::DaysUntilOpening(DateTime openDateTime, DateTime utcNow) {
    // With 2 days and 5 hours left this gives 2 + 1 = 3, and with 3 hours left it gives 1.
    return (openDateTime - utcNow).Days() + 1;
}

void BoardGameTeasingPage::Initialize(const std::string& titleText, DateTime openDateTime) {
    _titleText->SetText(titleText);
    _openDateTime = openDateTime;
    // Fills in the countdown right away; it reads _openDateTime, so that has to be stored first.
    Update();
}

void BoardGameTeasingPage::Update() {
    _teasingDescriptionText->SetText(Localize("UI_EVENT_BOARD_GAME_TEASING_DESCRIPTION",
                                              DaysUntilOpening(_openDateTime, UIServices::Current().UtcNow())));
}

}  // namespace Vexel
