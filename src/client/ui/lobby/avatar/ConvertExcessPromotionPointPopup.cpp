/*
 * Builds and plays the popup that shows excess promotion points turning into candies, for a hero
 * or for a disguise kit. The free functions at the end add the popup to the lobby and call one of
 * the two InitializeFor methods, which fill in the pictures and the description and then hand over
 * to the shared Initialize. That method resets the widgets to their hidden start state and builds
 * one tween sequence, long with counting or short without it, as the saved skip setting says. The
 * close button stays dead until the sequence has faded the description in, and a click on it saves
 * the skip setting before the popup closes.
 */
#include "client/ui/lobby/avatar/ConvertExcessPromotionPointPopup.h"

#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/GameClient.h"
#include "engine/tween/Tweens.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/heroes/ImagePathRepositories.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

// The 300 x 300 face hangs from the top and the 70 high amount stands at the bottom, so 360 leaves
// the amount overlapping the face by 10.
constexpr Vec2 CardSize{300, 360};

// A card of the conversion: its picture over a grade-coloured face, the amount under it.
Widget& AddAmountCard(Widget& parent, const std::string& name, Image*& background, Image*& icon, Label*& amount) {
    // The name is a prefix for the child widgets as well, so "_candy" yields "_candyBackground",
    // "_candyIcon" and "_candyAmountText".
    Widget& card = Place(parent.AddChild<Widget>(name), {.Size = CardSize, .Pin = Anchor::Center, .Input = false});
    background = &AddImage(card, name + "Background", {.Size = {300, 300}, .Pin = {Anchor::Top, {0, 0}}});
    background->SetShape(Theme::CardShape(Theme::Colors::PanelBorder));
    // An offset of 50 from the top centres the 200 icon in the 300 face: (300 - 200) / 2 = 50.
    icon = &AddImage(card, name + "Icon", {.Size = {200, 200}, .Pin = {Anchor::Top, {0, -50}}});
    amount = &AddText(card, name + "AmountText", "", NumberText().OnOneLine(),
                      {.Size = {300, 70}, .Pin = {Anchor::Bottom, {0, 0}}});
    return card;
}

const Sprite* SpriteAt(const std::string& path) {
    return ResourcePool::Instance().LoadResource<Sprite>(path);
}

}  // namespace

// Builds the widgets once with empty texts; whatever depends on the conversion is set by the
// InitializeFor methods. The cards, the arrow and the texts take no input, so a tap on them is
// left to the close button that spans the popup.
ConvertExcessPromotionPointPopup::ConvertExcessPromotionPointPopup() {
    Image& backdrop = Theme::AddBackdrop(*this, "_backdrop");
    backdrop.StretchOverParent();
    backdrop.BlocksPointer = true;
    _promotionPointCard = &AddAmountCard(*this, "_promotionPoint", _promotionPointBackground, _promotionPointIcon,
                                         _promotionPointAmountText);
    // The candy card's face keeps its gold shape for both kinds of candy, so its pointer is not
    // stored, unlike the points card's background, whose sprite changes with the kind of
    // conversion.
    Image* candyBackground = nullptr;
    _candyCard = &AddAmountCard(*this, "_candy", candyBackground, _candyIcon, _candyAmountText);
    candyBackground->SetShape(Theme::CardShape(Theme::Colors::Gold));
    _arrow = &AddText(*this, "_arrow", "▼", TitleText().Tinted(Theme::Colors::Gold).OnOneLine(),
                      {.Size = {120, 120}, .Pin = Anchor::Center, .Input = false});
    _convertDescriptionText = &AddText(*this, "_convertDescriptionText", "", BodyText(),
                                       {.Size = {940, 220}, .Pin = {Anchor::Center, {0, -260}}, .Input = false});
    _touchToContinueText = &AddText(*this, "_touchToContinueText", "", BodyText().Tinted(Theme::Colors::TextDim),
                                    {.Size = {900, 80}, .Pin = {Anchor::Bottom, {0, 300}}, .Input = false});
    _transparentCloseButton = &AddChild<VexelButton>("_transparentCloseButton");
    _transparentCloseButton->StretchOverParent();
    // Added after the full-screen close button so that it lies over it and gets its own taps; in
    // the reverse order the close button would cover it.
    _skipAnimationToggle = &AddToggle(*this, "_skipAnimationToggle",
                                      {.Size = {620, SmallButtonHeight}, .Pin = {Anchor::Bottom, {0, 140}}});
    _skipAnimationToggleText = &_skipAnimationToggle->Caption();
}

// Leaves the card centred at scale 0. AppendCountingSteps is what scales it up, so in the skipped
// version the card is filled in but stays invisible.
void ConvertExcessPromotionPointPopup::ShowPromotionPointCard(const std::string& background, const std::string& icon,
                                                              std::int64_t points) {
    _promotionPointBackground->SetSprite(SpriteAt(background));
    _promotionPointIcon->SetSprite(SpriteAt(icon));
    _promotionPointAmountText->SetText(std::to_string(points));
    _promotionPointCard->SetLocalPosition({0, 0});
    _promotionPointCard->SetLocalScale(0);
}

void ConvertExcessPromotionPointPopup::InitializeForCharacter(CloseRequester closeRequester, bool isCloseOnOutsideClick,
                                                              HeroType convertedCharacter,
                                                              std::int64_t convertedCharacterPieces,
                                                              std::int64_t convertedStarCandies) {
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    const auto& repository = Shared::StaticDataRepository::Instance();
    ShowPromotionPointCard("Commons/CardIcons/Datachip_Icon_Back",
                           repository.CharacterImagePaths().Get(convertedCharacter).DatachipIconPath,
                           convertedCharacterPieces);
    _candyIcon->SetSprite(SpriteAt("Commons/Icon/StarCandyIcon"));
    _convertDescriptionText->SetText(Localize("UI_CHARACTER_PROMOTION_POINT_CONVERT_DESCRIPTION",
                                              repository.Heroes().Get(convertedCharacter).HeroName,
                                              convertedCharacterPieces, convertedStarCandies));
    // White with alpha 0: the text is in place from the start but unseen until the sequence fades
    // its alpha to 1.
    _convertDescriptionText->SetColor({1, 1, 1, 0});
    Initialize(convertedCharacterPieces, convertedStarCandies);
}

void ConvertExcessPromotionPointPopup::InitializeForDisguiseKit(CloseRequester closeRequester,
                                                                bool isCloseOnOutsideClick,
                                                                Shared::DisguiseKitId convertedDisguiseKit,
                                                                std::int64_t convertedCharacterPieces,
                                                                std::int64_t convertedMoonCandies) {
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    const auto& disguises = Shared::StaticDataRepository::Instance().Disguises();
    ShowPromotionPointCard("Commons/CardIcons/DisguiseKitPromotionPointBackground",
                           disguises.GetDisguiseKitImagePath(convertedDisguiseKit).PromotionPointIconPath,
                           convertedCharacterPieces);
    _candyIcon->SetSprite(SpriteAt("Commons/Icon/MoonCandyIcon"));
    // The row can be null for a kit that the static data does not hold; the description then names
    // the kit by its enum name.
    const Shared::DisguiseKitStaticData* kit = disguises.FindDisguiseKit(convertedDisguiseKit);
    _convertDescriptionText->SetText(Localize("UI_DISGUISE_KIT_PROMOTION_POINT_CONVERT_DESCRIPTION",
                                              kit ? kit->Name : std::string(EnumName(convertedDisguiseKit)),
                                              convertedCharacterPieces, convertedMoonCandies));
    _convertDescriptionText->SetColor({1, 1, 1, 0});
    Initialize(convertedCharacterPieces, convertedMoonCandies);
}

// Common second half of both InitializeFor methods, run after they have set the pictures and the
// description. Each start value here (scale 0, alpha 0, y of -700) is the point from which a tween
// below sets out, so a change to one must be matched in the sequence.
void ConvertExcessPromotionPointPopup::Initialize(std::int64_t convertedCharacterPieces,
                                                  std::int64_t convertedCandies) {
    _transparentCloseButton->SetInteractable(false);
    // Cleared first so that a repeated initialization does not stack a second handler that would
    // save and close twice.
    _transparentCloseButton->onClick().Clear();
    _transparentCloseButton->onClick().Add([this] {
        // Disabled at once because the shrinking takes 0.3 seconds, and a second tap in that time
        // would start another tween and another Close.
        _transparentCloseButton->SetInteractable(false);
        // The setting is saved on closing, not when the toggle is flipped, so a change made now
        // takes effect from the next popup and leaves the running sequence as it is.
        GameClient::WriteIsSkipConvertExcessPromotionPointAnimation(_skipAnimationToggle->IsOn());
        Tweens::Scale(*_candyCard, 0, 0.3f).OnComplete([this] { Close(true); });
    });
    _candyAmountText->SetText("0");
    _candyCard->SetLocalPosition({0, -700});
    _candyCard->SetLocalScale(0);
    _arrow->SetLocalScale(0);
    _touchToContinueText->SetText(Localize("UI_REWARD_DISPLAYER_MESSAGE"));
    _touchToContinueText->SetAlpha(0);
    _skipAnimationToggleText->SetText(Localize("UI_SKIP_CONVERT_EXCESS_PROMOTION_POINT_ANIMATION_TOGGLE"));
    // Must come before the branch below, which takes the saved setting from the toggle.
    _skipAnimationToggle->SetIsOn(GameClient::ReadIsSkipConvertExcessPromotionPointAnimation(), false);

    // Stops tweens still bound to this popup before the new sequence is made; killing afterwards
    // would stop the new one too.
    Tweens::Kill(*this);
    _sequence = Tweens::Sequence(*this);
    if (_skipAnimationToggle->IsOn()) {
        _candyAmountText->SetText(std::to_string(convertedCandies));
        // Skipped version: the candy card comes straight from -700 to 200 with the final amount on
        // it. The step is appended, not joined, as it opens the sequence and the scaling below
        // joins it.
        _sequence.Append(Tweens::LocalMoveY(*_candyCard, 200, 0.3f));
    } else {
        AppendCountingSteps(convertedCharacterPieces, convertedCandies);
        // Joins the last counting step, so the candy card moves from -400 to 200 while the points
        // card leaves.
        _sequence.Join(Tweens::LocalMoveY(*_candyCard, 200, 0.3f));
    }
    // Shared ending of both versions. The button wakes after the description has faded in, without
    // waiting for the last text: 0.3 + 0.5 + 0.7 = 1.5 seconds in when skipped, and 4.8 + 0.5 +
    // 0.7 = 6 seconds in after the counting steps.
    _sequence.Join(Tweens::Scale(*_candyCard, 1, 0.3f))
        .AppendInterval(0.5f)
        .Append(Tweens::Fade(*_convertDescriptionText, 1, 0.7f))
        .AppendCallback([this] { _transparentCloseButton->SetInteractable(true); })
        .Append(Tweens::Fade(*_touchToContinueText, 1, 0.7f));
}

// Appends the long version, 4.8 seconds in all: the points card grows in the centre and rises to
// 400 while the candy card comes up to -400, the arrow appears between them, both amounts count,
// and the points card leaves. It must end on a 0.3 second movement, because Initialize joins the
// candy card's final move to it.
void ConvertExcessPromotionPointPopup::AppendCountingSteps(std::int64_t convertedCharacterPieces,
                                                           std::int64_t convertedCandies) {
    // The counters run after this method has returned. Capturing these references by reference
    // binds the lambdas to the labels themselves, not to the locals, so they hold for as long as
    // the labels do.
    Label& points = *_promotionPointAmountText;
    Label& candies = *_candyAmountText;
    _sequence.Append(Tweens::Scale(*_promotionPointCard, 1, 0.3f))
        .AppendInterval(0.5f)
        .Append(Tweens::LocalMoveY(*_promotionPointCard, 400, 0.3f))
        .Join(Tweens::Scale(*_promotionPointCard, 0.9f, 0.3f))
        .Join(Tweens::LocalMoveY(*_candyCard, -400, 0.3f))
        .Join(Tweens::Scale(*_candyCard, 0.9f, 0.3f))
        .AppendInterval(0.2f)
        .Append(Tweens::Scale(*_arrow, 2, 0.3f))
        .AppendInterval(0.2f)
        .Append(Tweens::Counter(*this, convertedCharacterPieces, 0, CountSeconds,
                                [&points](std::int64_t value) { points.SetText(std::to_string(value)); }))
        .Join(Tweens::Counter(*this, 0, convertedCandies, CountSeconds,
                              [&candies](std::int64_t value) { candies.SetText(std::to_string(value)); }))
        .AppendInterval(0.2f)
        .Append(Tweens::Scale(*_arrow, 0, 0.3f))
        .AppendInterval(0.2f)
        .Append(Tweens::LocalMoveY(*_promotionPointCard, 700, 0.3f))
        .Join(Tweens::Scale(*_promotionPointCard, 0, 0.3f));
}

// AddPopupOfKind fills in `close` and may return null, in which case nothing is shown. Taps
// outside do not close the popup (the false), so the way out stays with its own button and that
// button's delay.
void AddConvertExcessCharacterPromotionPointPopup(LobbySceneUIRoot& root, HeroType convertedCharacter,
                                                  std::int64_t convertedCharacterPieces,
                                                  std::int64_t convertedStarCandies) {
    BasePopup::CloseRequester close;
    if (auto* popup =
            root.AddPopupOfKind<ConvertExcessPromotionPointPopup>(ConvertExcessPromotionPointPopup::Kind, close))
        popup->InitializeForCharacter(close, false, convertedCharacter, convertedCharacterPieces, convertedStarCandies);
}

void AddConvertExcessDisguiseKitPromotionPointPopup(LobbySceneUIRoot& root, Shared::DisguiseKitId convertedDisguiseKit,
                                                    std::int64_t convertedPromotionPoints,
                                                    std::int64_t convertedMoonCandies) {
    BasePopup::CloseRequester close;
    if (auto* popup =
            root.AddPopupOfKind<ConvertExcessPromotionPointPopup>(ConvertExcessPromotionPointPopup::Kind, close))
        popup->InitializeForDisguiseKit(close, false, convertedDisguiseKit, convertedPromotionPoints,
                                        convertedMoonCandies);
}

}  // namespace Vexel
