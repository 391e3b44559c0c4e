/*
 * Builds and fills a popup that previews heroes, equipment and disguise kits: a detail panel above
 * a sideways row of small cards. PreviewPopup's constructor lays out the widgets once through
 * Build and BuildEffects, and Initialize then takes cards from the ResourcePool, fills them and
 * opens the first one. A click on a card runs its callback, which refills the shared detail
 * widgets through a Show method and clears every selection frame, after which the clicked card
 * lights its own. Since one set of widgets serves all three kinds of item, each Show method must
 * both turn on the parts it needs and turn off those the others use. The templates have to be
 * registered before the first popup is opened.
 */
#include "client/ui/lobby/shop/PreviewPopup.h"

#include "client/ui/lobby/shop/ConfirmEnterLaboratoryPopup.h"

#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/display/GradeExtension.h"
#include "client/ui/common/grades/CharacterGradeStarDisplayer.h"
#include "client/ui/common/grades/DisguiseGradeDisplayer.h"
#include "client/ui/common/grades/GradeEffectDescription.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/kits/disguise/BaseEffectDisplayer.h"
#include "client/ui/lobby/kits/disguise/DisguiseEffectDisplayer.h"
#include "engine/ui/ScrollView.h"
#include "shared/game_logic/AvatarLogic.h"
#include "shared/game_logic/ItemTypeExtension.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/ContentRepositories.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/static_data/equipment/EquipmentStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;
using Shared::Grade;
using Shared::GameConstants::DISGUISE_GRADES_WITH_EFFECT;
using Shared::GameConstants::GRADES_WITH_EFFECT;

namespace {

constexpr float PanelWidth = 1040;
// The alpha is 200 / 255. Heroes and kits get this dark box, while equipment tints the same box
// with the colour of its grade.
constexpr Color GradeBoxColor{0, 0, 0, 0.78431374f};

const Shared::StaticDataRepository& Data() {
    return Shared::StaticDataRepository::Instance();
}

const Sprite* LoadSprite(const std::string& path) {
    return ResourcePool::Instance().LoadResource<Sprite>(path);
}

// The green part is what one more level adds: a value of 120 with an increment of 8 reads "120
// (+8)". It relies on rich text markup, so the result has to go through SetText and not
// SetPlainText.
std::string GrowthText(float value, float increment) {
    return Format("{0} <color=green>(+{1})</color>", value, increment);
}

// One line of the detail: an icon and its value.
Widget& AddSection(Widget& column, const std::string& name, const char* icon, Label*& value) {
    // The row is returned so that a Show method can hide icon and value together; the label comes
    // back through `value` for the text to be set later.
    Widget& row = Theme::AddRow(column, name);
    row.EditChildLayout()->Vertical = Align::Center;
    AddText(row, name + "Icon", icon, BodyText().OnOneLine(), {.Size = {60, 52}, .Input = false});
    value = &AddText(row, name + "Text", "", BodyText().OnOneLine().Aligned(TextAlign::Left),
                     {.Size = {520, 52}, .Input = false});
    return row;
}

Label& AddCaption(Widget& column, const std::string& name) {
    return AddText(column, name, "", HeadingText().OnOneLine().Aligned(TextAlign::Left),
                   {.Size = {960, 56}, .Input = false});
}

// Row i takes the effect of the i-th grade that has one, reached from `grade` on; a grade missing from the table
// leaves its row as it was.
template <class Item>
void ShowGradeEffects(const std::vector<GradeEffectDescription*>& rows, const auto* effects, Item item, Grade grade) {
    // `rows` must already hold one widget per entry of GRADES_WITH_EFFECT, in the same order,
    // which is what BuildEffects creates.
    for (std::size_t i = 0; i < GRADES_WITH_EFFECT.size(); ++i) {
        const Grade key = GRADES_WITH_EFFECT[i];
        // A null table is treated like a table without entries: each grade is logged and skipped,
        // and nothing is dereferenced.
        const auto* effect = effects ? effects->Find(key) : nullptr;
        if (!effect) {
            Log::I().Error(Format("{0}에 {1} 등급 효과가 없음. 데이터 연결해주세요.", item, key));
            continue;
        }
        // The flag tells whether the item's grade has reached this row. The comparison includes
        // equality, so an item of grade SS also counts as having the SS effect.
        rows[i]->Initialize(*effect, grade >= key);
    }
}

}  // namespace

// The small card

PreviewItemCard::PreviewItemCard() {
    SetSize({Size, Size});
    // The frame is 16 units larger than the card and centred, so 8 units of gold show on each
    // side. It is added before the background, which covers its middle.
    _selectedDisplayer =
        &AddImage(*this, "_selectedDisplayer", {.Size = {Size + 16, Size + 16}, .Pin = Anchor::Center, .Input = false});
    static_cast<Image*>(_selectedDisplayer)->SetShape(Theme::CardShape(Theme::Colors::Gold));
    _background = &AddImage(*this, "_background", {.Size = {Size, Size}, .Pin = Anchor::Center, .Input = false});
    _icon = &AddImage(*this, "_icon", {.Size = {Size - 20, Size - 20}, .Pin = Anchor::Center, .Input = false});
    _button = &Place(AddChild<VexelButton>("_button"), {.Size = {Size, Size}, .Pin = Anchor::Center});
    // The button is fully transparent and covers the whole card, so it takes the clicks while the
    // background and icon stay visible.
    _button->SetColor(Color{1, 1, 1, 0});
    _selectedDisplayer->SetActive(false);
}

void PreviewItemCard::SetUp(const std::string& backgroundPath, const std::string& iconPath,
                            std::function<void()> onClicked) {
    _background->SetSprite(LoadSprite(backgroundPath));
    _icon->SetSprite(LoadSprite(iconPath));
    // Cards are pooled and set up again for other items. Without this, a reused card would also
    // run the callback of its earlier item.
    _button->onClick().Clear();
    // An empty callback makes a card that only displays, as the cards inside the detail panel are.
    // This has to be read before the callback is moved into the listener below.
    _button->SetInteractable(static_cast<bool>(onClicked), false);
    if (onClicked) {
        // The order matters: the popup's callback clears the selection on all cards, this one
        // included, so the frame is lit only afterwards. Swapped, the clicked card would end up
        // unlit.
        _button->onClick().Add([this, onClicked = std::move(onClicked)] {
            onClicked();
            ShowSelectedDisplayer(true);
        });
    }
}

// The background follows the grade the hero starts at, with a variant for Special rarity, and the
// face is that of the hero's default kit.
void PreviewItemCard::InitializeForCharacter(Shared::HeroType character,
                                             std::function<void(Shared::HeroType)> onButtonClicked) {
    const Shared::HeroStaticData& hero = Data().Heroes().Get(character);
    const auto& disguises = Data().Disguises();
    // An empty callback is passed on as an empty function instead of being wrapped. A lambda
    // around it would test as true in SetUp, leave the card clickable and throw
    // std::bad_function_call on the first click.
    SetUp(GradeExtension::IconBackgroundPath(Shared::GameConstants::InitialGrade(hero.Rarity),
                                             hero.Rarity == Shared::Rarity::Special),
          disguises.GetDisguiseKitImagePath(disguises.GetDefaultKitId(character)).SD_FaceImagePath,
          onButtonClicked ? std::function<void()>([character, onButtonClicked] { onButtonClicked(character); })
                          : std::function<void()>());
}

// The grade comes from the caller, unlike a hero's, which is derived from rarity. It is captured
// with the id, so two cards of the same equipment in different grades each report their own.
void PreviewItemCard::InitializeForEquipment(Shared::EquipmentId equipment, Shared::Grade grade,
                                             std::function<void(Shared::EquipmentId, Shared::Grade)> onButtonClicked) {
    const Shared::EquipmentStaticData& data = Data().Equipments().Get(equipment);
    SetUp(GradeExtension::IconBackgroundPath(grade, data.Rarity == Shared::Rarity::Special), data.IconPath,
          onButtonClicked
              ? std::function<void()>([equipment, grade, onButtonClicked] { onButtonClicked(equipment, grade); })
              : std::function<void()>());
}

// Kits have no grade of their own here: the SS background is used for each of them, matching the
// title background in ShowDisguiseKit.
void PreviewItemCard::InitializeForDisguiseKit(Shared::DisguiseKitId disguiseKit,
                                               std::function<void(Shared::DisguiseKitId)> onButtonClicked) {
    SetUp(GradeExtension::IconBackgroundPath(Grade::SS, false),
          Data().Disguises().GetDisguiseKitImagePath(disguiseKit).SD_FaceImagePath,
          onButtonClicked ? std::function<void()>([disguiseKit, onButtonClicked] { onButtonClicked(disguiseKit); })
                          : std::function<void()>());
}

void PreviewItemCard::ShowSelectedDisplayer(bool show) {
    _selectedDisplayer->SetActive(show);
}

// Empties the caller's list as well as returning the cards, so no pointer to a card that the pool
// may hand out again stays behind. An empty list is fine.
void PutBackPreviewItemCards(std::vector<PreviewItemCard*>& cards) {
    for (PreviewItemCard* card : cards) {
        // Detached first, so that the card row no longer lays out or shows a card that is back in
        // the pool.
        card->SetParent(nullptr, Keep::Local);
        ResourcePool::Instance().PutBackInstance(PreviewItemCard::TEMPLATE_PATH, *card);
    }
    cards.clear();
}

// The detail

void ItemPreviewDetail::Build(Widget& column, Widget& header) {
    header.EditChildLayout()->Vertical = Align::Center;
    // The width is what remains of the panel after its padding on both sides, a square button of
    // ButtonHeight and one gap. PreviewPopup's constructor puts the close button in that space.
    _titleBackground =
        &AddImage(header, "_titleBackground", {.Size = {PanelWidth - 2 * Padding - ButtonHeight - Spacing, 100}});
    _titleText = &AddText(*_titleBackground, "_titleText", "", HeadingText().OnOneLine(),
                          {.Pin = Anchor::Center, .Input = false});
    _titleText->StretchOverParent();

    Widget& top = Theme::AddRow(column, "_top");
    top.EditChildLayout()->Vertical = Align::Start;
    _previewedItemcard = &Place(top.AddChild<PreviewItemCard>("_previewedItemcard"), {.Size = {200, 200}});
    // Box and scale go together: 200 / 1.25 here and 120 / 0.75 for the target hero's card both
    // come to 160 units. Change one and the other has to follow.
    _previewedItemcard->SetLocalScale(1.25f);
    Widget& info = Theme::AddColumn(top, "_info");
    info.EditChildLayout()->Horizontal = Align::Start;
    _descriptionText = &AddText(info, "_descriptionText", "", CaptionText().Aligned(TextAlign::Left),
                                {.Size = {660, 110}, .Input = false});
    _levelSection = &AddSection(info, "_levelSection", "⬆", _levelText);
    _maxHpSection = &AddSection(info, "_maxHpSection", "❤", _maxHpText);
    _attackPowerSection = &AddSection(info, "_attackPowerSection", "⚔", _attackPowerText);
    _targetCharacterSection = &Theme::AddRow(info, "_targetCharacterSection");
    _targetCharacterSection->EditChildLayout()->Vertical = Align::Center;
    _targetCharacterText = &AddText(*_targetCharacterSection, "_targetCharacterText", "", BodyText().OnOneLine(),
                                    {.Size = {200, 60}, .Input = false});
    _targetCharacterCard =
        &Place(_targetCharacterSection->AddChild<PreviewItemCard>("_targetCharacterCard"), {.Size = {120, 120}});
    _targetCharacterCard->SetLocalScale(0.75f);
    _targetCharacterNameText = &AddText(*_targetCharacterSection, "_targetCharacterNameText", "",
                                        BodyText().OnOneLine(), {.Size = {300, 60}, .Input = false});

    // This box holds three ways to show a grade: text for equipment, stars for heroes and a badge
    // for kits. Each Show method turns on one and turns off the other two.
    _gradeBackground = &AddImage(info, "_gradeBackground", {.Size = {660, 80}});
    // A white shape leaves the visible colour to the SetColor call that each Show method makes.
    _gradeBackground->SetShape(Shape{.Top = Color::White, .Bottom = Color::White, .Radius = 20});
    _gradeBackground->SetChildLayout({.Kind = LayoutKind::Row, .Spacing = Spacing, .Vertical = Align::Center});
    _gradeLabel = &AddText(*_gradeBackground, "_gradeLabel", "", BodyText().OnOneLine(), {.Size = {200, 70}});
    _equipmentGradeText =
        &AddText(*_gradeBackground, "_equipmentGradeText", "", HeadingText().OnOneLine(), {.Size = {200, 70}});
    _characterGradeStarDisplayer = &Place(
        _gradeBackground->AddChild<CharacterGradeStarDisplayer>("_characterGradeStarDisplayer"), {.Size = {220, 60}});
    _disguiseGradeDisplayer =
        &Place(_gradeBackground->AddChild<DisguiseGradeDisplayer>("_disguiseGradeDisplayer"), {.Size = {80, 80}});
}

// Call it once, before any Show method, because those index the two lists by grade position; a
// second call would append a second set of rows. Without `withBaseEffect` the base effect widgets
// and both captions are not created, and the kit code checks for that.
void ItemPreviewDetail::BuildEffects(Widget& column, bool withBaseEffect) {
    for (std::size_t i = 0; i < GRADES_WITH_EFFECT.size(); ++i)
        _gradeEffectDescriptions.push_back(
            &Place(column.AddChild<GradeEffectDescription>(Format("_gradeEffectDescription{0}", i + 1)),
                   {.Size = {GradeEffectDescription::Width, GradeEffectDescription::Height}}));
    if (withBaseEffect) {
        _baseEffectText = &AddCaption(column, "_baseEffectText");
        _baseEffectDisplayer = &Place(column.AddChild<BaseEffectDisplayer>("_baseEffectDisplayer"), {});
        _disguiseEffectsText = &AddCaption(column, "_disguiseEffectsText");
    }
    for (std::size_t i = 0; i < DISGUISE_GRADES_WITH_EFFECT.size(); ++i)
        _disguiseEffectDisplayers.push_back(
            &Place(column.AddChild<DisguiseEffectDisplayer>(Format("_disguiseEffectDisplayer{0}", i + 1)), {}));
}

// Switches between the two groups of effect widgets: true shows the grade rows of heroes and
// equipment, false the kit parts. The captions and base effect display are optional, hence the
// null check.
void ItemPreviewDetail::ShowEffectLists(bool gradeEffects) {
    for (GradeEffectDescription* description : _gradeEffectDescriptions)
        description->SetActive(gradeEffects);
    for (Widget* kitPart : {static_cast<Widget*>(_baseEffectText), static_cast<Widget*>(_baseEffectDisplayer),
                            static_cast<Widget*>(_disguiseEffectsText)})
        if (kitPart)
            kitPart->SetActive(!gradeEffects);
    for (DisguiseEffectDisplayer* displayer : _disguiseEffectDisplayers)
        displayer->SetActive(!gradeEffects);
}

// Shows the hero as newly obtained: level 1 at the starting grade of its rarity. Stats, level cap,
// stars and reached effects all derive from that one grade, so they agree with each other.
void ItemPreviewDetail::ShowCharacter(Shared::HeroType character) {
    const auto& heroes = Data().Heroes();
    const Shared::HeroStaticData& hero = heroes.Get(character);
    _previewedItemcard->InitializeForCharacter(character, {});
    const Grade g = Shared::GameConstants::InitialGrade(hero.Rarity);
    _titleBackground->SetSprite(LoadSprite(GradeExtension::TitleBackgroundPath(g)));
    _titleText->SetText(hero.HeroName);
    _descriptionText->SetText(hero.HeroDescription);
    _levelSection->SetActive(true);
    _maxHpSection->SetActive(true);
    _attackPowerSection->SetActive(true);
    _targetCharacterSection->SetActive(false);
    // The cap belongs to the grade, not to the hero: with a cap of 30 the text reads "1/30".
    _levelText->SetPlainText(Format("1/{0}", Shared::GameConstants::HeroMaxLevel(g)));
    const Shared::HeroStatStaticData& stat = heroes.GetHeroStat(hero.Rarity, g);
    _maxHpText->SetText(
        GrowthText(Shared::AvatarLogic::CalculateHeroBasicMaxHp(hero.Rarity, g, 1), stat.MaxHpIncrementalValue));
    _attackPowerText->SetText(GrowthText(Shared::AvatarLogic::CalculateHeroBasicAttackPower(hero.Rarity, g, 1),
                                         stat.AttackPowerIncrementalValue));
    _gradeBackground->SetColor(GradeBoxColor);
    _gradeLabel->SetText(Localize("UI_AVATAR_GRADE_LABEL_TEXT"));
    _characterGradeStarDisplayer->SetActive(true);
    _characterGradeStarDisplayer->Initialize(g, false);
    if (_equipmentGradeText)
        _equipmentGradeText->SetActive(false);
    _disguiseGradeDisplayer->SetActive(false);
    ShowEffectLists(true);
    ShowGradeEffects(_gradeEffectDescriptions, heroes.GetHeroGradeEffects(character), character, g);
}

void ItemPreviewDetail::ShowEquipment(Shared::EquipmentId equipment, Shared::Grade grade) {
    const auto& equipments = Data().Equipments();
    const Shared::EquipmentStaticData& data = equipments.Get(equipment);
    _previewedItemcard->InitializeForEquipment(equipment, grade, {});
    _titleBackground->SetSprite(LoadSprite(GradeExtension::TitleBackgroundPath(grade)));
    _titleText->SetText(data.Name);
    _descriptionText->SetText(data.Description);
    _levelSection->SetActive(true);
    _levelText->SetPlainText(Format("1/{0}", Shared::GameConstants::EquipmentMaxLevel(grade)));
    _targetCharacterSection->SetActive(false);
    const Shared::EquipmentStatStaticData& stat = equipments.GetEquipmentStat(data.Slot, data.Rarity, grade);
    // Equipment raises a single stat, so one of the two sections is shown and the other hidden.
    // Both are set each time, because a hero shown before leaves both on and a kit leaves both
    // off.
    Label* valueText = nullptr;
    switch (stat.StatType) {
        case Shared::StatType::MaxHP:
            _maxHpSection->SetActive(true);
            _attackPowerSection->SetActive(false);
            valueText = _maxHpText;
            break;
        case Shared::StatType::AttackPower:
            _maxHpSection->SetActive(false);
            _attackPowerSection->SetActive(true);
            valueText = _attackPowerText;
            break;
        // Any other stat type throws, so the code below never writes through a null label.
        default: throw NotImplementedException(Format("StatType {0} is not implemented.", stat.StatType));
    }
    valueText->SetText(GrowthText(Shared::AvatarLogic::CalculateEquipmentStat(data.Slot, data.Rarity, grade, 1).Value,
                                  stat.IncrementalValue));
    _gradeBackground->SetColor(GradeExtension::ToColor(grade));
    _gradeLabel->SetText(Localize("UI_AVATAR_GRADE_LABEL_TEXT"));
    _equipmentGradeText->SetActive(true);
    _equipmentGradeText->SetPlainText(GradeExtension::ToDisplayText(grade));
    _characterGradeStarDisplayer->SetActive(false);
    _disguiseGradeDisplayer->SetActive(false);
    ShowEffectLists(true);
    ShowGradeEffects(_gradeEffectDescriptions, equipments.GetEquipmentGradeEffects(equipment), equipment, grade);
}

// The title is passed in, so the caller decides what the heading says; the rest is looked up by
// the kit's id.
void ItemPreviewDetail::ShowDisguiseKit(Shared::DisguiseKitId disguiseKit, const std::string& title) {
    const auto& disguises = Data().Disguises();
    const Shared::DisguiseKitStaticData& kit = disguises.GetDisguiseKit(disguiseKit);
    _previewedItemcard->InitializeForDisguiseKit(disguiseKit, {});
    _titleBackground->SetSprite(LoadSprite(GradeExtension::TitleBackgroundPath(Grade::SS)));
    _titleText->SetText(title);
    // A kit without a brief entry gets an empty description, which also clears the text of the
    // item shown before.
    const auto* brief =
        Data().BriefPopupData().FindBriefPopupStaticData(Shared::ItemTypeExtension::ToItemType(disguiseKit));
    _descriptionText->SetText(brief ? brief->itemDescription : std::string());
    // Level, health and attack do not apply to a kit, so the hero it is made for takes their
    // place.
    _levelSection->SetActive(false);
    _maxHpSection->SetActive(false);
    _attackPowerSection->SetActive(false);
    _targetCharacterSection->SetActive(true);
    _targetCharacterText->SetText(Localize("UI_TARGET_ALIEN"));
    _targetCharacterCard->InitializeForCharacter(kit.TargetHero, {});
    _targetCharacterNameText->SetText(Data().Heroes().Get(kit.TargetHero).HeroName);
    _gradeBackground->SetColor(GradeBoxColor);
    _gradeLabel->SetText(Localize("UI_AVATAR_GRADE_LABEL_TEXT"));
    _disguiseGradeDisplayer->SetActive(true);
    // The kit is previewed at grade A, the same limit that decides below which effect rows are
    // locked.
    _disguiseGradeDisplayer->Initialize(Shared::DisguiseGrade::A);
    if (_equipmentGradeText)
        _equipmentGradeText->SetActive(false);
    _characterGradeStarDisplayer->SetActive(false);
    // Has to run before the base effect is handled: it turns the whole kit group on, and the next
    // block may hide the base effect display again for a kit that has none.
    ShowEffectLists(false);
    if (_baseEffectDisplayer) {
        const std::optional<Shared::DisguiseEffectData> baseEffect = disguises.FindBaseEffect(disguiseKit);
        _baseEffectDisplayer->SetActive(baseEffect.has_value());
        if (baseEffect)
            _baseEffectDisplayer->Initialize(*baseEffect);
    }
    const Shared::DisguiseEffectPoolStaticData* pool = disguises.FindDisguiseEffectPool(disguiseKit);
    // Row i belongs to grade i of DISGUISE_GRADES_WITH_EFFECT, the order in which BuildEffects
    // made the displayers.
    for (std::size_t i = 0; i < DISGUISE_GRADES_WITH_EFFECT.size(); ++i) {
        DisguiseEffectDisplayer& displayer = *_disguiseEffectDisplayers[i];
        const Shared::DisguiseGrade d = DISGUISE_GRADES_WITH_EFFECT[i];
        const auto* crown = pool ? pool->CrownDisguiseEffects.Find(d) : nullptr;
        // A row is locked if its grade lies above A or if the pool has no crown effect for it. For
        // A itself the effect shows when the pool lists one; a kit without a pool has all its rows
        // locked.
        if (d > Shared::DisguiseGrade::A || !crown) {
            displayer.Lock(d);
            continue;
        }
        // The pool entry supplies the effect, and the preview pairs it with the High tier.
        displayer.Initialize(d, Shared::DisguiseEffectData(crown->first, Shared::DisguiseEffectTier::High), {});
    }
}

// The popup

PreviewPopup::PreviewPopup() {
    StretchOverParent();
    Image& panel = PopupPanel(*this, "_panel", PanelWidth);
    panel.SetChildLayout(
        {.Kind = LayoutKind::Column, .Spacing = Spacing, .Padding = Padding, .Horizontal = Align::Center});
    Widget& header = Theme::AddRow(panel, "_header");
    // Order of creation is order on screen: Build puts the title into the header before the close
    // button joins it, and the effects follow the detail, with the card row last.
    Build(panel, header);
    _closeButton = &SecondaryButton(header, "_closeButton", "X");
    // The minimum size is cleared so that the button can be as narrow as the square that the
    // title's width leaves free.
    _closeButton->SetMinSize({});
    _closeButton->SetWidth(ButtonHeight);
    BuildEffects(panel, true);
    // A box may list dozens of prizes: the row scrolls sideways.
    auto& row = panel.AddChild<ScrollView>("_previewItemCards", Axis::X);
    row.SetShape(InsetShape());
    // The extra 40 is the row's padding of 20 above and below a card. The spacing of 16 likewise
    // leaves room for the 8-unit frames of two neighbouring cards.
    row.SetSize({960, PreviewItemCard::Size + 40});
    row.Content().SetChildLayout({.Kind = LayoutKind::Row, .Spacing = 16, .Padding = 20, .Vertical = Align::Center});
    _previewItemCardsBackground = &row.Content();
}

// Cards appear as heroes, then equipment, then kits, and the very first one is opened at once. At
// least one of the three lists must have an entry.
void PreviewPopup::Initialize(
    CloseRequester closeRequester, bool isCloseOnOutsideClick,
    const std::vector<Shared::HeroType>& heroesToDisplayPreview,
    const std::vector<std::pair<Shared::EquipmentId, Shared::Grade>>& equipmentsToDisplayPreview,
    const std::vector<Shared::DisguiseKitId>& disguiseKitsToDisplayPreview) {
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    CloseOnClick(*_closeButton, false);
    // No null check is needed here, since the constructor calls BuildEffects with the base effect
    // included.
    _baseEffectText->SetText(Localize("UI_BASE_EFFECT"));
    _disguiseEffectsText->SetText(Localize("UI_DISGUISE_EFFECTS"));
    // Cards of an earlier Initialize go back to the pool before new ones are taken; otherwise they
    // would stay in the row beside the new ones.
    PutBackPreviewItemCards(_previewItemCrads);
    auto take = [this]() -> PreviewItemCard& {
        auto& card = ResourcePool::Instance().InstantiateFromResource<PreviewItemCard>(PreviewItemCard::TEMPLATE_PATH);
        // A card from the pool may still be lit from its last use.
        card.ShowSelectedDisplayer(false);
        _previewItemCrads.push_back(&card);
        return card;
    };
    for (const Shared::HeroType hero : heroesToDisplayPreview) {
        PreviewItemCard& card = take();
        card.InitializeForCharacter(hero, [this](Shared::HeroType h) { DisplayCharacterPreview(h); });
        // The count covers all three lists, because `take` has already added this card. With no
        // heroes and two pieces of equipment, the first piece is the one that opens.
        if (_previewItemCrads.size() == 1) {
            DisplayCharacterPreview(hero);
            // Comes after the display call, which clears the frame of every card in the list, this
            // one included.
            card.ShowSelectedDisplayer(true);
        }
    }
    for (const auto& [equipment, grade] : equipmentsToDisplayPreview) {
        PreviewItemCard& card = take();
        card.InitializeForEquipment(equipment, grade,
                                    [this](Shared::EquipmentId e, Shared::Grade g) { DisplayEquipmentPreview(e, g); });
        if (_previewItemCrads.size() == 1) {
            DisplayEquipmentPreview(equipment, grade);
            card.ShowSelectedDisplayer(true);
        }
    }
    for (const Shared::DisguiseKitId kit : disguiseKitsToDisplayPreview) {
        PreviewItemCard& card = take();
        card.InitializeForDisguiseKit(kit, [this](Shared::DisguiseKitId k) { DisplayDisguiseKitPreview(k); });
        if (_previewItemCrads.size() == 1) {
            DisplayDisguiseKitPreview(kit);
            card.ShowSelectedDisplayer(true);
        }
    }
    // An empty popup would have nothing to put in its detail panel, so the call throws before any
    // card is placed in the row.
    if (_previewItemCrads.empty())
        throw ArgumentException(EMPTY_PREVIEW_ERROR);
    // Position and scale are reset because a pooled card keeps its local values through the change
    // of parent.
    for (PreviewItemCard* card : _previewItemCrads) {
        card->SetParent(_previewItemCardsBackground, Keep::Local);
        card->SetLocalPosition({});
        card->SetLocalScale(1);
    }
}

void PreviewPopup::ClearSelection() {
    for (PreviewItemCard* card : _previewItemCrads)
        card->ShowSelectedDisplayer(false);
}

// Leaves no card lit. Whoever calls it, the card's click listener or Initialize, lights the right
// card afterwards, because the item alone does not tell which card was meant.
void PreviewPopup::DisplayCharacterPreview(Shared::HeroType character) {
    ShowCharacter(character);
    ClearSelection();
}

void PreviewPopup::DisplayEquipmentPreview(Shared::EquipmentId equipment, Shared::Grade grade) {
    ShowEquipment(equipment, grade);
    ClearSelection();
}

void PreviewPopup::DisplayDisguiseKitPreview(Shared::DisguiseKitId disguiseKitId) {
    // In this popup the heading is the kit's own name.
    ShowDisguiseKit(disguiseKitId, Data().Disguises().GetDisguiseKit(disguiseKitId).Name);
    ClearSelection();
}

// Returns null if the root gives no popup, in which case nothing is initialized. With three empty
// lists, the exception from Initialize reaches the caller.
PreviewPopup* AddPreviewPopup(
    LobbySceneUIRoot& root, const std::vector<Shared::HeroType>& heroesToDisplayPreview,
    const std::vector<std::pair<Shared::EquipmentId, Shared::Grade>>& equipmentsToDisplayPreview,
    const std::vector<Shared::DisguiseKitId>& disguiseKitsToDisplayPreview) {
    BasePopup::CloseRequester close;
    PreviewPopup* popup = root.AddPopupOfKind<PreviewPopup>(PreviewPopup::Kind, close);
    if (popup)
        popup->Initialize(close, true, heroesToDisplayPreview, equipmentsToDisplayPreview,
                          disguiseKitsToDisplayPreview);
    return popup;
}

// Has to run before AddPreviewPopup, since Initialize asks the pool for cards by the path
// registered here. PutBackPreviewItemCards returns them under the same path.
void RegisterPreviewPopups(ResourcePool& pool) {
    pool.RegisterTemplate<PreviewPopup>(PreviewPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<PreviewItemCard>(PreviewItemCard::TEMPLATE_PATH);
    pool.RegisterTemplate<ConfirmEnterLaboratoryPopup>(ConfirmEnterLaboratoryPopup::TEMPLATE_PATH);
}

}  // namespace Vexel
