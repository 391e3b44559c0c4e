/*
 * Builds the popups that can come up between a tap on the start button and the chapter, and
 * decides which growth tips a player gets. GetGrowthGuideDatas turns the player's data into tips,
 * GrowthGuidePopup shows them as pooled GrowthGuideDisplayer rows, and ChapterGuidePopup offers
 * the selected chapter or the one before it. Constructors build the widgets once, while Initialize
 * fills in texts and handlers and clears old handlers first, so it can run again on the same
 * instance. RegisterChapterStartTemplates has to run before any of these popups is created from
 * its path.
 */
#include "client/ui/lobby/battle/ChapterGuidePopups.h"

#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/GameClient.h"
#include "client/ui/common/popups/TitledPopupPanel.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/battle/TimeAcceleratorPopup.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/EvolutionRepositories.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"
#include "shared/user_data/Inventories.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

// Closes the growth guide at once and goes to the page as a tap on its navigation button would.
std::function<void()> ShortcutToPage(LobbySceneUIRoot& root, VexelButton& navigationButton) {
    // The navigation button is held through a handle, because the shortcut may be tapped after
    // that button is gone; then the popup just closes. The root is held by plain reference and
    // must outlive the returned function.
    return [&root, button = Handle<VexelButton>(&navigationButton)] {
        if (auto* popup = root.OpenPopupOfKind<GrowthGuidePopup>(GrowthGuidePopup::Kind))
            popup->Close(false);
        if (VexelButton* alive = button.Get())
            alive->OnClick.Invoke();
    };
}

}  // namespace

namespace FirstGrowthGuide {

// True when the player has nothing equipped at all; a single equipped item ends the tip. Without
// player data no tip is needed.
bool IsEquipmentInstallationGuideNeeded(const Shared::UserGameData* data) {
    return data && data->EquipmentInventory().GetEquippedEquipments().empty();
}

// Looks at the evolution right after the highest one the player has; when there is none, the tip
// is not given.
bool IsEvolutionResearchGuideNeeded(const Shared::UserGameData* data) {
    if (!data)
        return false;
    const auto* next = Shared::StaticDataRepository::Instance().BasicEvolutions().FindBasicEvolutionStaticData(
        data->HighestBasicEvolutionID + 1);
    // Meant for early evolutions the player can already learn. If the next one needs level 3, an
    // account at level 2 gets no tip and one at level 3 does; if it needs level 4, no account
    // level brings the tip up.
    return next && next->learnLevel <= 3 && data->AccountLevel >= next->learnLevel;
}

// The order of the add calls is the order of the rows. Missing player data makes both checks false
// and the list empty, which the start button takes as having no guide to show.
std::vector<GrowthGuideData> GetGrowthGuideDatas(LobbySceneUIRoot& lobbySceneUIRoot) {
    const Shared::UserGameData* data = GameClient::CachedPlayerData();
    std::vector<GrowthGuideData> tips;
    // Drops a tip that is not needed or whose page has no navigation button, before its icon is
    // loaded.
    const auto add = [&](bool needed, LobbyPageType page, const char* icon, const char* text) {
        VexelButton* button = lobbySceneUIRoot.NavigationBar().ButtonOf(page);
        if (!needed || !button)
            return;
        tips.push_back({.Icon = ResourcePool::Instance().LoadResource<Sprite>(icon),
                        .Guide = Localize(text),
                        .OnShortCutButtonClicked = ShortcutToPage(lobbySceneUIRoot, *button)});
    };
    add(IsEquipmentInstallationGuideNeeded(data), LobbyPageType::AvatarPage,
        "Lobbys/UIs/GrowthGuidePopups/EquipmentInstallationIcon.png", "UI_POPUP_UPGRADE_TIPS_EQUIPMENT");
    add(IsEvolutionResearchGuideNeeded(data), LobbyPageType::EvolutionPage,
        "Lobbys/UIs/GrowthGuidePopups/EvolutionResearchIcon.png", "UI_POPUP_UPGRADE_TIPS_EVOLUTION");
    return tips;
}

}  // namespace FirstGrowthGuide

GrowthGuideDisplayer::GrowthGuideDisplayer() {
    SetSize({840, 170});
    AddChild<Image>("_background", InsetShape()).StretchOverParent();
    SetChildLayout({.Kind = LayoutKind::Row, .Spacing = Spacing, .Padding = 16, .Vertical = Align::Center});
    _icon = &AddChild<Image>("_icon");
    _icon->SetSize({118, 118});
    _guideText = &AddText(*this, "_guideText", "", BodyText().Aligned(TextAlign::Left));
    _guideText->SetSize({360, 100});
    _shortCutButton = &PrimaryButton(*this, "_shortCutButton");
    _shortCutButton->SetWidth(220);
}

// Also called on rows that come back from the pool, so it sets everything that differs between
// tips. Clearing the click list first keeps a reused row from running the shortcut of an earlier
// tip as well.
void GrowthGuideDisplayer::Initialize(const GrowthGuideData& growthGuideData) {
    _icon->SetSprite(growthGuideData.Icon);
    _guideText->SetText(growthGuideData.Guide);
    _shortCutButton->ButtonText()->SetText(Localize("UI_GO_NOW"));
    _shortCutButton->onClick().Clear();
    _shortCutButton->onClick().Add(growthGuideData.OnShortCutButtonClicked);
}

GrowthGuidePopup::GrowthGuidePopup() {
    // The frame is a local, but its members are references to widgets inside this popup, so the
    // pointers taken from them stay good after the constructor ends.
    const TitledPopupPanel frame = AddTitledPopupPanel(*this, "_becomeStrongerText");
    Image& panel = frame.Panel;
    _becomeStrongerText = &frame.Title;
    _closeButton = &frame.CloseButton;
    _growthGuideDisplayersBackground = &AddColumn(panel, "_growthGuideDisplayersBackground");
    _ignoreButton = &SecondaryButton(panel, "_ignoreButton");
    _ignoreButton->SetWidth(520);
}

void GrowthGuidePopup::Initialize(CloseRequester closeRequester, std::function<void()> onIgnoreButtonClicked,
                                  const std::vector<GrowthGuideData>& growthGuideDatas) {
    // The false turns off closing by a tap outside: the player leaves through the close button,
    // the ignore button or a shortcut.
    InitializeBase(std::move(closeRequester), false);
    _becomeStrongerText->SetText(Localize("UI_POPUP_UPGRADE_TIPS_TITLE"));
    _ignoreButton->ButtonText()->SetText(Localize("UI_POPUP_UPGRADE_ENTER"));
    CloseOnClick(*_closeButton, true);
    _ignoreButton->onClick().Clear();
    // Ignoring the tips closes the popup and then goes on with what the caller passed. An empty
    // callback is allowed and makes this a plain close.
    _ignoreButton->onClick().Add([this, onIgnore = std::move(onIgnoreButtonClicked)] {
        Close(true);
        if (onIgnore)
            onIgnore();
    });
    AddGrowthGuideDisplayers(growthGuideDatas);
}

// Replaces the rows shown: the old ones go back to the pool, then up to MaxDisplayers new ones are
// taken out. With five tips the first three are shown and the rest dropped.
void GrowthGuidePopup::AddGrowthGuideDisplayers(const std::vector<GrowthGuideData>& growthGuideDatas) {
    // A row may have been destroyed since it was added, so its handle is asked before the row is
    // given back.
    for (const Handle<GrowthGuideDisplayer>& row : _growthGuideDisplayers)
        if (GrowthGuideDisplayer* displayer = row.Get())
            ResourcePool::Instance().PutBackInstance(GrowthGuideDisplayer::TEMPLATE_PATH, *displayer);
    // Needed before the loop below, which uses the size of this list as its count of rows and
    // would otherwise keep handles to rows now in the pool.
    _growthGuideDisplayers.clear();
    for (const GrowthGuideData& tip : growthGuideDatas) {
        if (_growthGuideDisplayers.size() >= MaxDisplayers)
            break;
        auto& row =
            ResourcePool::Instance().InstantiateFromResource<GrowthGuideDisplayer>(GrowthGuideDisplayer::TEMPLATE_PATH);
        row.SetParent(_growthGuideDisplayersBackground, Keep::Local);
        // A pooled row may still carry the scale of its last use.
        row.SetLocalScale(1);
        row.Initialize(tip);
        _growthGuideDisplayers.emplace_back(&row);
    }
}

ChapterGuidePopup::ChapterGuidePopup() {
    const TitledPopupPanel frame = AddTitledPopupPanel(*this, "_chapterGuideTitleText");
    Image& panel = frame.Panel;
    _chapterGuideTitleText = &frame.Title;
    _closeButton = &frame.CloseButton;
    _chapterGuideMessageText = &AddText(panel, "_chapterGuideMessageText", "", BodyText());
    _chapterGuideMessageText->SetSize({840, 200});
    _vvipGroup = &AddColumn(panel, "_vvipGroup");
    Widget& buttons = AddRow(panel, "_buttons");
    _prevChapterButton = &SecondaryButton(buttons, "_prevChapterButton");
    _prevChapterButton->SetWidth(400);
    _prevChapterButtonVVIPEffectGroup =
        &_prevChapterButton->AddChild<Image>("_prevChapterButtonVVIPEffectGroup", PillShape(Colors::Gold));
    _prevChapterButtonVVIPEffectGroup->SetSize({34, 34});
    _prevChapterButtonVVIPEffectGroup->PinTo(Anchor::TopRight, {-10, -10});
    _continueButton = &PrimaryButton(buttons, "_continueButton");
    _continueButton->SetWidth(400);
}

// Both buttons call the same enterChapter, with different numbers: for selected chapter 5 the
// previous button asks for 4 and the continue button for 5. Each handler keeps its own copy of the
// callback and of the number.
void ChapterGuidePopup::Initialize(std::function<void(int chapterNumber)> enterChapter, int selectedChapterNumber,
                                   CloseRequester closeRequester, bool isCloseOnOutsideClick) {
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    _chapterGuideTitleText->SetText(Localize("UI_CHAPTER_GUIDE_TITLE"));
    _chapterGuideMessageText->SetText(Localize("UI_CHAPTER_GUIDE_DESCRIPTION"));
    _continueButton->ButtonText()->SetText(Localize("UI_CHAPTER_GUIDE_START_NOW_BUTTON"));
    _prevChapterButton->ButtonText()->SetText(Localize("UI_CHAPTER_GUIDE_START_PREVIOUS_VVIP_BUTTON"));
    _vvipGroup->SetActive(false);
    _prevChapterButtonVVIPEffectGroup->SetActive(true);
    // The first chapter of the strip has no chapter before it to fall back to.
    const bool hasPrevious =
        Shared::StaticDataRepository::Instance().Chapters().FindChapter(selectedChapterNumber - 1) != nullptr;
    _prevChapterButton->SetActive(hasPrevious);
    _prevChapterButton->onClick().Clear();
    _prevChapterButton->onClick().Add([this, enterChapter, selectedChapterNumber] {
        _prevChapterButton->SetInteractable(false);
        enterChapter(selectedChapterNumber - 1);
    });
    _continueButton->onClick().Clear();
    _continueButton->onClick().Add([this, enterChapter, selectedChapterNumber] {
        _continueButton->SetInteractable(false);
        enterChapter(selectedChapterNumber);
    });
    CloseOnClick(*_closeButton, false);
}

// Registers the TimeAcceleratorPopup too, as the start button opens it in the same way as the two
// guides.
void RegisterChapterStartTemplates(ResourcePool& pool) {
    pool.RegisterTemplate<GrowthGuideDisplayer>(GrowthGuideDisplayer::TEMPLATE_PATH);
    pool.RegisterTemplate<GrowthGuidePopup>(GrowthGuidePopup::TEMPLATE_PATH);
    pool.RegisterTemplate<ChapterGuidePopup>(ChapterGuidePopup::TEMPLATE_PATH);
    pool.RegisterTemplate<TimeAcceleratorPopup>(TimeAcceleratorPopup::TEMPLATE_PATH);
}

}  // namespace Vexel
