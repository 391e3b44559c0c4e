// The previews of the collaboration events: the lobby's event banners, each tab of an event's popup, a card draw, a
// roll of the dice, a sculpture exchange and the conversion of an ended event's leftovers.
#pragma once

namespace Vexel {

class ScreenPreviews;

void RegisterEventScreenPreviews(ScreenPreviews& previews);

}  // namespace Vexel
