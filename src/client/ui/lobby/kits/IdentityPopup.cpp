/*
 * Draws a hero's kits from an IdentityContent and draws them again when the kit or hero changes.
 * Initialize passes on to InitializeContent, which fills the header, the kit buttons and the click
 * handlers and ends in SwitchTab, which fills the chosen tab alone. Child widgets report back
 * through callbacks from MakeReinitializer, which lead into InitializeContent again. The popup
 * keeps no content as a member: the handlers and callbacks hold copies, and only the active tab is
 * remembered between redraws.
 */
#include "client/ui/lobby/kits/IdentityPopup.h"

#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/ui/common/badges/DisguiseBadges.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/avatar/AvatarPage.h"
#include "client/ui/lobby/kits/KitRequests.h"
#include "client/ui/lobby/kits/affinity/AffinityTab.h"
#include "client/ui/lobby/kits/disguise/DisguiseKitButtonGroup.h"
#include "client/ui/lobby/kits/disguise/DisguiseTab.h"
#include "client/ui/lobby/kits/talk/TalkScreen.h"
#include "client/ui/lobby/kits/talk/TalkTab.h"
#include "engine/render/Viewport.h"
#include "engine/scene/GameTime.h"
#include "shared/game_logic/DisguiseExtension.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

constexpr float HeaderHeight = 560;

// Returns the strip and, through text, its label, because SetOverlay switches the one and words
// the other.
Widget& Overlay(Widget& parent, const std::string& name, Label*& text) {
    Image& overlay = AddImage(parent, name, {.Size = {760, 100}, .Pin = {Anchor::Top, {0, -330}}, .Input = false});
    overlay.SetShape(Theme::PillShape(Theme::Colors::Scrim));
    text = &AddText(overlay, name + "Text", "", HeadingText().OnOneLine());
    text->StretchOverParent({20, 0, 20, 0});
    return overlay;
}

void SetOverlay(Widget& overlay, Label& text, bool show, const char* key) {
    overlay.SetActive(show);
    text.SetText(Localize(key));
}

// The tab content's panel stands this far in from either edge, and the row of the three tabs spans the panel.
constexpr float PanelInset = 20;
constexpr float TabWidth = (CanvasWidth - 2 * PanelInset - 2 * Theme::Spacing) / 3;

// The button has neither words nor picture yet: InitializeTabButtons sets the words and SwitchTab
// the sprite.
VexelButton& TabButton(Widget& row, const std::string& name) {
    VexelButton& button = Place(SecondaryButton(row, name), {.Size = {TabWidth, 110}});
    button.SetMinSize({});
    // The tab's picture is its whole face.
    button.SetShape(std::nullopt);
    return button;
}

}  // namespace

IdentityPopup::IdentityPopup() {
    StretchOverParent();
    Image& backdrop = Theme::AddBackdrop(*this, "_backgroundImage");
    backdrop.StretchOverParent();
    backdrop.BlocksPointer = true;
    Widget& header = Place(AddChild<Widget>("_header"), {.Size = {1080, HeaderHeight}, .Pin = {Anchor::Top, {0, -40}}});
    _disguiseKitAnimation = &Place(header.AddChild<RigView>("_disguiseKitAnimation"),
                                   {.Size = {480, 440}, .Pin = {Anchor::Top, {0, -10}}, .Input = false});
    Widget& name = Place(Theme::AddRow(header, "_nameRow"), {.Pin = {Anchor::Bottom, {0, 50}}});
    name.EditChildLayout()->Vertical = Align::Center;
    _disguiseKitIcon = &AddText(name, "_disguiseKitIcon", "✨", HeadingText().OnOneLine(), {.Size = {70, 70}});
    _disguiseKitNameText = &AddText(name, "_disguiseKitNameText", "", TitleText().OnOneLine(), {.Size = {700, 90}});
    _alienNotOwned = &Overlay(header, "_alienNotOwned", _alienNotOwnedText);
    _disguiseKitNotOwned = &Overlay(header, "_disguiseKitNotOwned", _disguiseKitNotOwnedText);
    // Overlay pins every strip at -330. This one moves 110 up, more than the strip's height of
    // 100, so both can be read when neither the hero nor the kit is owned.
    _disguiseKitNotOwned->PinTo(Anchor::Top, {0, -220});
    _previousButton =
        &Place(SecondaryButton(header, "_previousButton", "◀"), {.Size = {110, 130}, .Pin = {Anchor::Left, {90, 40}}});
    _nextButton =
        &Place(SecondaryButton(header, "_nextButton", "▶"), {.Size = {110, 130}, .Pin = {Anchor::Right, {-90, 40}}});
    _closeButton = &Place(SecondaryButton(*this, "_closeButton", "X"),
                          {.Size = {110, 110}, .Pin = {Anchor::TopRight, {-40, -40}}});
    for (VexelButton* button : {_previousButton, _nextButton, _closeButton})
        button->SetMinSize({});

    // On a canvas 1920 high the body is 1920 - 560 - 40 = 1320 tall, so its top meets the lower
    // end of the header, which hangs 40 below the top edge.
    Widget& body =
        Place(AddChild<Widget>("_body"), {.Size = {1080, 1920 - HeaderHeight - 40}, .Pin = {Anchor::Bottom, {0, 0}}});
    body.SetChildLayout(
        {.Kind = LayoutKind::Column, .Spacing = 12, .Horizontal = Align::Center, .Vertical = Align::Start});
    _disguiseKitButtonGroup = &body.AddChild<DisguiseKitButtonGroup>("_disguiseKitButtonGroup");
    Widget& tabs = Theme::AddRow(body, "_tabButtons");
    _disguiseTabButton = &TabButton(tabs, "_disguiseTabButton");
    _affinityTabButton = &TabButton(tabs, "_affinityTabButton");
    _affinityTabButtonRedDotSensor =
        &Place(_affinityTabButton->AddChild<AffinityTabButtonRedDotSensor>("_affinityTabButtonRedDotSensor"),
               {.Pin = {Anchor::TopRight, {-10, -10}}});
    _talkTabButton = &TabButton(tabs, "_talkTabButton");
    _talkTabButtonRedDotSensor =
        &Place(_talkTabButton->AddChild<TalkTabButtonRedDotSensor>("_talkTabButtonRedDotSensor"),
               {.Pin = {Anchor::TopRight, {-10, -10}}});
    // The panel and all three tabs share this one area; SwitchTab keeps a single tab active in it.
    Widget& content = Place(body.AddChild<Widget>("_tabContent"), {.Size = {1080, 820}});
    _bottomScreen = &AddImage(content, "_bottomScreen", {.Input = false});
    _bottomScreen->SetShape(Theme::PanelShape());
    _bottomScreen->StretchOverParent({PanelInset, 0, PanelInset, 0});
    _disguiseTab = &Place(content.AddChild<DisguiseTab>("_disguiseTab"), {.Pin = {Anchor::Top, {0, -10}}});
    _affinityTab = &Place(content.AddChild<AffinityTab>("_affinityTab"), {.Pin = {Anchor::Top, {0, -10}}});
    _talkTab = &Place(content.AddChild<TalkTab>("_talkTab"), {.Pin = {Anchor::Top, {0, -10}}});
    // A child of the popup itself, not of the tab content, so hiding the talk tab does not hide
    // it.
    _talkScreen = &AddChild<TalkScreen>("_talkScreen");
}

void IdentityPopup::Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick, IdentityContent content) {
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    // SwitchTab puts these two sprites on the tab buttons, so they have to be loaded before
    // InitializeContent below gets there.
    _activeTabButtonSprite = ResourcePool::Instance().LoadResource<Sprite>(ACTIVE_TAB_BUTTON_PATH);
    _inactiveTabButtonSprite = ResourcePool::Instance().LoadResource<Sprite>(INACTIVE_TAB_BUTTON_PATH);
    _closeButton->SetInteractable(true);
    CloseOnClick(*_closeButton, true);
    _talkScreen->Initialize();
    _talkScreen->SetActive(false);
    InitializeContent(_activeTabType, std::move(content));
}

// The callback may run after the popup has gone, for instance when an answer comes late, so it
// holds a handle and does nothing once that is empty. Its copy of the content fixes the hero, but
// the collections in it are pointers and show their state at the time of the call. Without
// onDisguiseTab the tab is likewise the one active at the call, not the one active when the
// callback was made.
ReinitializePopup IdentityPopup::MakeReinitializer(const IdentityContent& content, bool onDisguiseTab) {
    return [handle = Handle<IdentityPopup>(this), content, onDisguiseTab](Shared::DisguiseKitId kit) {
        IdentityPopup* popup = handle.Get();
        if (!popup)
            return;
        IdentityContent next = content;
        next.FocusedDisguiseKitId = kit;
        popup->InitializeContent(onDisguiseTab ? IdentityTabType::Disguise : popup->_activeTabType, std::move(next));
    };
}

// The three kit collections in the content must not be null, as they are dereferenced whatever the
// tab; the mission status is needed as soon as the affinity or talk tab is shown.
void IdentityPopup::InitializeContent(IdentityTabType displayTabType, IdentityContent content) {
    const auto& disguises = Shared::StaticDataRepository::Instance().Disguises();
    const Shared::DisguiseKitId focused = content.FocusedDisguiseKitId;
    // A kit the player has hidden is pictured as the hero's default kit, while the name, the
    // ownership and the red dots below still follow the focused kit.
    const Shared::DisguiseKitId displayed =
        content.HiddenDisguiseKits->contains(focused) ? disguises.GetDefaultKitId(content.TargetHero) : focused;
    _disguiseKitAnimation->Load(disguises.GetDisguiseKitImagePath(displayed).LD_AnimationPath);
    // Starting the loop at the game clock's time instead of zero lets a redraw carry on in the
    // motion rather than jump back to its first frame.
    _disguiseKitAnimation->Play("illust_idle", true).TrackTime = GameTime::Now();
    const Shared::DisguiseKitStaticData& kit = disguises.GetDisguiseKit(focused);
    _disguiseKitIcon->SetActive(!kit.IsDefault);
    _disguiseKitNameText->SetText(kit.Name);
    // Null when the player has no entry for the kit. A default kit counts as owned without one, so
    // the kit's strip is kept for the others.
    const Shared::DisguiseKitData* owned = content.DisguiseKits->Find(focused);
    SetOverlay(*_alienNotOwned, *_alienNotOwnedText, !content.IsTargetHeroOwned, "UI_CHARACTER_NOT_OWNED");
    SetOverlay(*_disguiseKitNotOwned, *_disguiseKitNotOwnedText, !kit.IsDefault && !owned, "UI_DISGUISE_KIT_NOT_OWNED");

    // Choosing a kit here always leads to the disguise tab, whichever tab was open.
    _disguiseKitButtonGroup->Initialize(content.TargetHero, content.IsTargetHeroOwned, focused, *content.DisguiseKits,
                                        *content.SelectedDisguiseKits, MakeReinitializer(content, true));
    _disguiseKitButtonGroup->ScrollToFocusedDisguiseKitButton();
    _affinityTabButtonRedDotSensor->Initialize(focused, owned ? owned->AffinityLevel : 0);
    _talkTabButtonRedDotSensor->Initialize(focused);
    // Stricter than the kit's strip above: the default kit of a hero the player lacks shows no kit
    // strip, yet counts as not owned here.
    const TabState state{.Focused = focused,
                         .Displayed = displayed,
                         .IsDisguiseKitOwned = content.IsTargetHeroOwned && (kit.IsDefault || owned)};
    InitializeTabButtons(content, state);
    InitializeHeroNavigationButtons(content);
    SwitchTab(displayTabType, content, state);
}

void IdentityPopup::InitializeTabButtons(const IdentityContent& content, const TabState& state) {
    const struct {
        VexelButton* Button;
        const char* Key;
        IdentityTabType Type;
    } tabs[] = {{_disguiseTabButton, "UI_IDENTITY_PAGE_DISGUISE_TAB", IdentityTabType::Disguise},
                {_affinityTabButton, "UI_IDENTITY_PAGE_AFFINITY_TAB", IdentityTabType::Affinity},
                {_talkTabButton, "UI_IDENTITY_PAGE_TALK_TAB", IdentityTabType::Talk}};
    for (const auto& tab : tabs) {
        tab.Button->SetInteractable(true);
        tab.Button->ButtonText()->SetText(Localize(tab.Key));
        // Every redraw comes through here, so without clearing, a click would also run the
        // handlers of earlier redraws with their old content.
        tab.Button->onClick().Clear();
        // Content, state and type are captured by value, since the click comes after this call and
        // its locals have ended. A click redraws the tab alone, not the header.
        tab.Button->onClick().Add([this, type = tab.Type, content, state] { SwitchTab(type, content, state); });
    }
}

void IdentityPopup::InitializeHeroNavigationButtons(const IdentityContent& content) {
    const auto step = [this, content](int direction) {
        const auto& heroes = content.OrderedHeroes;
        // A hero missing from the row leaves the buttons without effect. This also covers an empty
        // row, so count below is never zero.
        const auto found = std::ranges::find(heroes, content.TargetHero, &Shared::HeroData::HeroType);
        if (found == heroes.end())
            return;
        const auto index = static_cast<std::ptrdiff_t>(found - heroes.begin());
        const auto count = static_cast<std::ptrdiff_t>(heroes.size());
        // Adding count keeps the remainder from going negative. With 5 heroes, a step back from
        // index 0 gives (0 - 1 + 5) % 5 = 4, and a step on from 4 gives 10 % 5 = 0.
        const Shared::HeroData& hero = heroes[static_cast<std::size_t>((index + direction + count) % count)];
        IdentityContent next = content;
        next.TargetHero = hero.HeroType;
        // The row may hold heroes the player does not own; an invalid instance id marks them.
        next.IsTargetHeroOwned = hero.InstanceId != Shared::HeroInstanceId::Invalid;
        next.FocusedDisguiseKitId =
            Shared::DisguiseExtension::GetSelectedDisguiseKitId(*content.SelectedDisguiseKits, hero.HeroType);
        InitializeContent(_activeTabType, std::move(next));
        if (LobbySceneUIRoot* root = CurrentLobby())
            if (auto* page = dynamic_cast<AvatarPage*>(root->PageOf(LobbyPageType::AvatarPage)))
                page->DisplayCharacter(hero);
    };
    for (auto [button, direction] : {std::pair{_previousButton, -1}, std::pair{_nextButton, 1}}) {
        button->SetInteractable(true);
        button->onClick().Clear();
        button->onClick().Add([step, direction] { step(direction); });
    }
}

void IdentityPopup::SwitchTab(IdentityTabType tabType, const IdentityContent& content, const TabState& state) {
    // Remembered first, because callbacks made with onDisguiseTab false and the hero buttons read
    // it to stay on this tab.
    _activeTabType = tabType;
    const std::pair<VexelButton*, IdentityTabType> buttons[] = {{_disguiseTabButton, IdentityTabType::Disguise},
                                                                {_affinityTabButton, IdentityTabType::Affinity},
                                                                {_talkTabButton, IdentityTabType::Talk}};
    for (const auto& [button, type] : buttons)
        button->SetSprite(type == tabType ? _activeTabButtonSprite : _inactiveTabButtonSprite);
    _disguiseTab->SetActive(tabType == IdentityTabType::Disguise);
    _affinityTab->SetActive(tabType == IdentityTabType::Affinity);
    _talkTab->SetActive(tabType == IdentityTabType::Talk);
    const ReinitializePopup reinitialize = MakeReinitializer(content, false);
    // Only the shown tab is filled. The hidden ones keep what they last had until a switch
    // initialises them again, so each switch reads the live collections anew.
    switch (tabType) {
        case IdentityTabType::Disguise:
            _bottomScreen->SetEnabled(true);
            _disguiseTab->Initialize(state.Focused, state.Displayed, *content.DisguiseKits, reinitialize);
            break;
        case IdentityTabType::Affinity:
            _bottomScreen->SetEnabled(true);
            _affinityTab->Initialize(state.Focused, *content.DisguiseKits, *content.MissionStatus,
                                     state.IsDisguiseKitOwned, reinitialize);
            break;
        case IdentityTabType::Talk:
            // The talk tab stands without the shared panel, which is why the other two cases have
            // to enable it again.
            _bottomScreen->SetEnabled(false);
            _talkTab->Initialize(state.Focused, *content.DisguiseKits, *content.MissionStatus, *_talkScreen,
                                 reinitialize);
            break;
    }
}

void AddIdentityPopup(LobbySceneUIRoot& root, IdentityContent content) {
    // AddPopupOfKind fills this in while opening the popup, so it is read only after that call. If
    // no popup comes back, the content is dropped. The false below means that a click outside does
    // not close the popup.
    BasePopup::CloseRequester close;
    if (auto* popup = root.AddPopupOfKind<IdentityPopup>(IdentityPopup::Kind, close))
        popup->Initialize(close, false, std::move(content));
}

}  // namespace Vexel
