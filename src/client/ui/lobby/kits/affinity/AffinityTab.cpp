/*
 * Chooses between three views of the focused kit: the not-released note, nothing at all, or the
 * filled status group. Each path sets the active state of both children, so the tab can be
 * initialized again for another kit without traces of the last one. Release is tested before
 * ownership, so the note also appears for kits the player lacks.
 */
#include "client/ui/lobby/kits/affinity/AffinityTab.h"

#include "client/foundation/Localize.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/kits/affinity/AffinityStatusGroup.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/AffinityStaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

AffinityTab::AffinityTab() {
    SetSize({1080, 820});
    _affinityStatusGroup =
        &Place(AddChild<AffinityStatusGroup>("_affinityStatusGroup"), {.Pin = {Anchor::Top, {0, 0}}});
    _affinityNotReleasedLabel = &Place(AddChild<Widget>("_affinityNotReleasedLabel"),
                                       {.Size = {960, 200}, .Pin = {Anchor::Center, {}}, .Input = false});
    _affinityNotReleasedText = &AddText(*_affinityNotReleasedLabel, "_affinityNotReleasedText", "",
                                        HeadingText().Tinted(Theme::Colors::TextDim));
    _affinityNotReleasedText->StretchOverParent();
}

void AffinityTab::Initialize(Shared::DisguiseKitId focusedDisguiseKitId, const Shared::DisguiseKitMap& disguiseKits,
                             Shared::DisguiseAffinityMissionStatusData& missionStatus, bool isDisguiseKitOwned,
                             const ReinitializePopup& reinitializePopup) {
    // Changes the caller's status object. It runs ahead of the early returns, so the reset does
    // not depend on the kit, and ahead of the status group, which would otherwise show outdated
    // counts.
    missionStatus.CheckAndResetDaily(UIServices::Current().UtcNow());
    const auto& data = Shared::StaticDataRepository::Instance();
    if (!data.Affinities().FindAffinityEffects(focusedDisguiseKitId)) {
        _affinityStatusGroup->SetActive(false);
        _affinityNotReleasedLabel->SetActive(true);
        _affinityNotReleasedText->SetText(Localize("UI_AFFINITY_NOT_RELEASED"));
        return;
    }
    _affinityNotReleasedLabel->SetActive(false);
    if (!isDisguiseKitOwned) {
        // A released kit that is not owned leaves the tab blank, as the note is already hidden.
        _affinityStatusGroup->SetActive(false);
        return;
    }
    const Shared::DisguiseKitData* owned = disguiseKits.Find(focusedDisguiseKitId);
    // Declared outside the branch because owned may point to it until the status group has been
    // filled.
    Shared::DisguiseKitData fresh;
    if (!owned) {
        fresh =
            Shared::DisguiseKitData::CreateDefaultKit(data.Disguises().GetDisguiseKit(focusedDisguiseKitId).TargetHero);
        owned = &fresh;
    }
    _affinityStatusGroup->SetActive(true);
    _affinityStatusGroup->Initialize(*owned, missionStatus, reinitializePopup);
}

}  // namespace Vexel
