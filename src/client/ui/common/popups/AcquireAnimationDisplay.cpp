/*
 * Plays the reveal of a gained hero, disguise kit or piece of equipment by laying ordinary widgets
 * over an effect rig and letting the rig's slots decide when they show. Each InitializeWith method
 * resets the display through Initialize, starts a reveal that runs into a loop, fills and hides
 * the widgets, and raises one of three mode flags. Update then copies slot visibility and tint to
 * the widgets of that mode, and moves the gauge and the equipment picture with their bones. The
 * widgets are built once and shared by successive reveals, so what the last one left has to be
 * cleared or overwritten.
 */
#include "client/ui/common/popups/AcquireAnimationDisplay.h"

#include <algorithm>

#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/display/IconPathExtensions.h"
#include "client/services/GameClient.h"
#include "client/ui/framework/ScreenKit.h"
#include "engine/tween/Tweens.h"
#include "shared/game_logic/AvatarLogic.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/static_data/equipment/EquipmentStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/heroes/SkillStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;
namespace GameConstants = Shared::GameConstants;
using Shared::DisguiseGrade;

namespace {

const Sprite* SpriteAt(const std::string& address) {
    return ResourcePool::Instance().LoadResource<Sprite>(address);
}

const Shared::StaticDataRepository& Data() {
    return Shared::StaticDataRepository::Instance();
}

}  // namespace

AcquireAnimationDisplay::AcquireAnimationDisplay() {
    StretchOverParent();
    _effectSkeletal = &AddChild<RigView>("_effectSkeletal", EFFECT_SKELETAL_PATH);
    _effectSkeletal->StretchOverParent();
    _effectSkeletal->ReceivesInput = false;
    _chipBarBonePosition = &Place(_effectSkeletal->AddChild<Widget>("_chipBarBonePosition"), {.Input = false});
    _equipmentIconBonePosition =
        &Place(_effectSkeletal->AddChild<Widget>("_equipmentIconBonePosition"), {.Input = false});
    BuildHeroWidgets();
    BuildGauge();
    BuildEquipmentWidgets();
    BuildGradeUpWidgets();
}

void AcquireAnimationDisplay::BuildHeroWidgets() {
    _characterIllust = &Place(AddChild<RigView>("_characterIllust"),
                              {.Size = {820, 1000}, .Pin = {Anchor::Center, {0, 120}}, .Input = false});
    _newAlienText = &AddText(*this, "_newAlienText", NEW_ALIEN_CAPTION, TitleText().Tinted(Theme::Colors::Gold),
                             {.Size = {900, 110}, .Pin = {Anchor::Top, {0, -250}}, .Input = false});
    _messageText = &AddText(*this, "_messageText", "", HeadingText(),
                            {.Size = {900, 80}, .Pin = {Anchor::Top, {0, -360}}, .Input = false});
    _nameTextBackground = &AddImage(*this, "_nameTextBackground",
                                    {.Size = {640, 110}, .Pin = {Anchor::Bottom, {0, 560}}, .Input = false});
    _nameTextBackground->SetShape(Theme::PillShape(Theme::Colors::PanelLow));
    _nameText = &AddText(*this, "_nameText", "", TitleText().OnOneLine(),
                         {.Size = {620, 100}, .Pin = {Anchor::Bottom, {0, 565}}, .Input = false});
    // The icon is 30 smaller than its background and both are pinned to the bottom, so raising it
    // by 15, half the difference, centres it. The two fields come in by reference because the
    // lambda fills them.
    const auto addIcon = [this](const char* background, const char* icon, Vec2 at, Image*& backgroundField,
                                Image*& iconField) {
        backgroundField =
            &AddImage(*this, background, {.Size = {140, 140}, .Pin = {Anchor::Bottom, at}, .Input = false});
        backgroundField->SetShape(Theme::CardShape(Theme::Colors::Secondary));
        iconField =
            &AddImage(*this, icon, {.Size = {110, 110}, .Pin = {Anchor::Bottom, at + Vec2{0, 15}}, .Input = false});
    };
    addIcon("_skill1Background", "_skill1Icon", {-320, 380}, _skill1Background, _skill1Icon);
    addIcon("_skill2Background", "_skill2Icon", {-160, 380}, _skill2Background, _skill2Icon);
    addIcon("_elementBackground", "_elementIcon", {320, 380}, _elementBackground, _elementIcon);
    // Stands in the same place as the disguise grade row below. Both start a reveal inactive, and
    // UpdateGaugeAndCards switches on only the one it is handed; the two promotion cards share a
    // place in the same way.
    _characterGradeStarDisplayer = &Place(AddChild<CharacterGradeStarDisplayer>("_characterGradeStarDisplayer"),
                                          {.Size = {400, 60}, .Pin = {Anchor::Bottom, {0, 690}}, .Input = false});
    _disguiseGradeDisplayer = &Place(AddChild<DisguiseGradeDisplayer>("_disguiseGradeDisplayer"),
                                     {.Size = {400, 60}, .Pin = {Anchor::Bottom, {0, 690}}, .Input = false});
    _characterPromotionPointCard =
        &Place(AddChild<PackageCharacterCard>("_characterPromotionPointCard"), {.Pin = {Anchor::Bottom, {-340, 120}}});
    _disguiseKitPromotionPointCard = &Place(AddChild<PackageDisguiseKitCard>("_disguiseKitPromotionPointCard"),
                                            {.Pin = {Anchor::Bottom, {-340, 120}}});
}

void AcquireAnimationDisplay::BuildGauge() {
    _chipBarBoneFollower = &Place(AddChild<Widget>("_chipBarBoneFollower"), {.Size = {560, 120}, .Input = false});
    _promotionPointText = &AddText(*_chipBarBoneFollower, "_promotionPointText", "", CaptionText().OnOneLine(),
                                   {.Size = {540, 44}, .Pin = {Anchor::Top, {0, 0}}});
    _promotionPointSlider = &Place(_chipBarBoneFollower->AddChild<Slider>("_promotionPointSlider", 4.0f),
                                   {.Size = {540, 50}, .Pin = {Anchor::Bottom, {0, 10}}, .Input = false});
    _promotionPointSlider->SetShape(Theme::InsetShape());
    _promotionPointSlider->FillImage().SetShape(Theme::PillShape(Theme::Colors::Gold));
    // The slider is 540 wide and each number gets one half: this one is aligned right and the
    // maximum left, so they meet in the middle whatever their lengths.
    _currentPromotionPointText = &AddText(*_promotionPointSlider, "_currentPromotionPointText", "",
                                          NumberText().OnOneLine().Aligned(TextAlign::Right),
                                          {.Size = {270, 50}, .Pin = {Anchor::Left, {0, 0}}});
    _maxPromotionPointText = &AddText(*_promotionPointSlider, "_maxPromotionPointText", "",
                                      NumberText().OnOneLine().Aligned(TextAlign::Left),
                                      {.Size = {270, 50}, .Pin = {Anchor::Right, {0, 0}}});
}

void AcquireAnimationDisplay::BuildEquipmentWidgets() {
    _equipmentIconFollower = &Place(AddChild<Widget>("_equipmentIconFollower"), {.Size = {420, 420}, .Input = false});
    Widget& follower = *_equipmentIconFollower;
    _equipmentBackground = &AddImage(follower, "_equipmentBackground", {.Size = {420, 420}, .Pin = Anchor::Center});
    _equipmentIcon = &AddImage(follower, "_equipmentIcon", {.Size = {300, 300}, .Pin = Anchor::Center});
    // The slot icon is inset from this disc by half their difference in size: (100 - 76) / 2 = 12,
    // added to the offset of 10, gives 22 on both axes. Change one size and the icon's offset has
    // to follow.
    _equipmentSlotBackground =
        &AddImage(follower, "_equipmentSlotBackground", {.Size = {100, 100}, .Pin = {Anchor::TopLeft, {10, -10}}});
    _equipmentSlotBackground->SetShape(Theme::PillShape(Theme::Colors::Inset));
    _equipmentSlotIcon =
        &AddImage(follower, "_equipmentSlotIcon", {.Size = {76, 76}, .Pin = {Anchor::TopLeft, {22, -22}}});
    _equipmentRarityIcon =
        &AddImage(follower, "_equipmentRarityIcon", {.Size = {90, 90}, .Pin = {Anchor::TopRight, {-10, -10}}});
    _equipmentRarityIcon->SetSprite(SpriteAt(RewardItemCard::SPECIAL_RARITY_ICON));
    _rewardItemCard =
        &Place(follower.AddChild<RewardItemCard>("_rewardItemCard"), {.Pin = {Anchor::Bottom, {0, -250}}});
}

void AcquireAnimationDisplay::BuildGradeUpWidgets() {
    _gradeUpBackground = &AddImage(*this, "_gradeUpBackground", {.Input = false});
    _gradeUpBackground->StretchOverParent();
    _gradeUpBackground->SetShape(Theme::ScrimShape());
    _gradeUpBackground->SetColor({0, 0, 0, GradeUpBackgroundAlpha});
    Widget& column =
        Place(Theme::AddColumn(*this, "_gradeUp"), {.Size = {980, 0}, .Pin = Anchor::Center, .Input = false});
    // The name is also the stem for the names of the row's labels. Adding 1 to the pointer skips
    // the leading underscore, so "_maxLevel" gives "_previousmaxLevelText" and
    // "_nextmaxLevelText"; a name passed here has to begin with a character that can be dropped.
    const auto addRow = [&column](const char* name, Label*& label, Label*& previous, Label*& next) {
        Widget& row = Theme::AddRow(column, name);
        label = &AddText(row, std::string(name) + "LabelText", "", BodyText().OnOneLine(), {.Size = {380, 80}});
        previous = &AddText(row, std::string("_previous") + (name + 1) + "Text", "", NumberText().OnOneLine(),
                            {.Size = {220, 80}});
        AddText(row, std::string(name) + "Arrow", "▶", BodyText().Tinted(Theme::Colors::Gold), {.Size = {60, 80}});
        next = &AddText(row, std::string("_next") + (name + 1) + "Text", "",
                        NumberText().OnOneLine().Tinted(Theme::Colors::Positive), {.Size = {220, 80}});
        return &row;
    };
    _maxLevel = addRow("_maxLevel", _maxLevelLabelText, _previousMaxLevelText, _nextMaxLevelText);
    _attackPower = addRow("_attackPower", _attackPowerLabelText, _previousAttackPowerText, _nextAttackPowerText);
    _maxHp = addRow("_maxHp", _maxHpLabelText, _previousMaxHpText, _nextMaxHpText);
    _newGradeEffect = &Theme::AddColumn(column, "_newGradeEffect");
    _newGradeEffectText = &AddText(*_newGradeEffect, "_newGradeEffectText", "",
                                   HeadingText().Tinted(Theme::Colors::Gold), {.Size = {900, 80}});
    for (int i = 0; i < MaxNewEffectRows; ++i)
        _newGradeEffectDescriptions.push_back(
            &_newGradeEffect->AddChild<GradeEffectDescription>("_newGradeEffectDescription" + std::to_string(i)));
    _newDisguiseEffect = &Theme::AddColumn(column, "_newDisguiseEffect");
    _newDisguiseEffectText = &AddText(*_newDisguiseEffect, "_newDisguiseEffectText", "",
                                      HeadingText().Tinted(Theme::Colors::Gold), {.Size = {900, 80}});
    for (std::size_t i = 0; i < GameConstants::DISGUISE_GRADES_WITH_EFFECT.size(); ++i)
        _newDisguiseEffectDisplayer.push_back(&AddText(*_newDisguiseEffect,
                                                       "_newDisguiseEffectDisplayer" + std::to_string(i), "",
                                                       BodyText(), {.Size = {900, 100}}));
}

// Reset

void AcquireAnimationDisplay::FindSlots() {
    // The strings are slot names inside the effect's rig and must match them exactly, however
    // little they resemble the fields they fill. The slots are looked up again for every reveal,
    // before any widget is driven by them.
    Rig& rig = _effectSkeletal->GetRig();
    _illustSlot = rig.FindSlot("illust");
    _illustWhiteSlot = rig.FindSlot("illust_white");
    _messageTextSlot = rig.FindSlot("Tex_NEW ALIEN GET");
    _nameTextSlot = rig.FindSlot("Tex_ZAVOD");
    _newAlienTextSlot = rig.FindSlot("Tex_New_new_alien_tex");
    _skillIcon1Slot = rig.FindSlot("icon_skill01");
    _skillIcon2Slot = rig.FindSlot("icon_skill02");
    _elementIconSlot = rig.FindSlot("icon_elli");
    _dataChipCardSlot = rig.FindSlot("Icon_chip_icon");
    _gradeStarDisplayerSlot = rig.FindSlot("Icon_star_joong");
    _datachipGaugeSlot = rig.FindSlot("chip_bar_gage_2");
    _datachipTextSlot = rig.FindSlot("Tex_50");
    _nextButtonSlot = rig.FindSlot("Icon_NEXT");
    _itemIconSlot = rig.FindSlot("icon_new2");
}

// Common reset for every kind of reveal. It has to run first: the callers go on to use the slots
// found here, and a promotion stores its new sequence where the old one was killed. The three mode
// flags are left alone, so each caller sets all of them itself.
void AcquireAnimationDisplay::Initialize(std::function<void()> onNextButtonAppeared) {
    _isFirstFrameAfterInitialized = true;
    _hasNextButtonAppeared = false;
    _onNextButtonAppeared = std::move(onNextButtonAppeared);
    FindSlots();
    // A reveal replaced before its end never reports.
    _promotionSequence.Kill();
    // Reveals of new heroes, new kits and equipment leave the sequence empty, so
    // UpdateGaugeAndCards finds no old promotion to restart.
    _promotionSequence = {};
    _gradeUpBackground->SetActive(false);
    _maxLevel->SetActive(false);
    _attackPower->SetActive(false);
    _maxHp->SetActive(false);
    _newGradeEffect->SetActive(false);
    _newDisguiseEffect->SetActive(false);
}

void AcquireAnimationDisplay::PlayReveal(const char* reveal, const char* loop) {
    Rig& rig = _effectSkeletal->GetRig();
    // Emptying the tracks and returning to the setup pose come before the new animation, so that
    // nothing the last reveal moved is carried into this one. Both animations use track 0: the
    // reveal plays once and the queued loop takes over when it ends.
    rig.SetSkins({"Off"});
    rig.ClearTracks();
    rig.SetToSetupPose();
    rig.SetAnimation(0, reveal, false);
    rig.AddAnimation(0, loop, true);
}

void AcquireAnimationDisplay::TurnOffRevealWidgets() {
    // The list needs its type spelled out because it mixes labels and images. Graphics are
    // disabled one by one, while composite widgets are deactivated whole; UpdateGaugeAndCards
    // later reads the inactive state of the grade row and the slider as a sign that they have not
    // yet appeared in this reveal.
    for (Graphic* graphic : std::initializer_list<Graphic*>{
             _newAlienText, _messageText, _nameText, _nameTextBackground, _skill1Icon, _skill1Background, _skill2Icon,
             _skill2Background, _elementIcon, _elementBackground, _promotionPointText, _currentPromotionPointText,
             _maxPromotionPointText, _equipmentIcon, _equipmentBackground, _equipmentSlotBackground, _equipmentSlotIcon,
             _equipmentRarityIcon})
        graphic->SetEnabled(false);
    _characterPromotionPointCard->SetActive(false);
    _disguiseKitPromotionPointCard->SetActive(false);
    _characterGradeStarDisplayer->SetActive(false);
    _disguiseGradeDisplayer->SetActive(false);
    _promotionPointSlider->SetActive(false);
    _rewardItemCard->SetActive(false);
}

void AcquireAnimationDisplay::InitializeWithEquipment(const Shared::EquipmentStaticData& equipmentStaticData,
                                                      Grade grade, std::function<void()> onNextButtonAppeared) {
    Initialize(std::move(onNextButtonAppeared));
    _characterIllust->SetActive(false);
    if (grade < Grade::B)
        PlayReveal("Equipment_get", "Equipment_blue");
    else
        PlayReveal("A_Equipment_get", "A_Equipment_get_yellow");
    // Comes before the reward card is switched on, because this pass deactivates that card too.
    // Once the card is filled, the item slot decides whether it is seen.
    TurnOffRevealWidgets();
    _rewardItemCard->SetActive(true);
    _rewardItemCard->InitializeForEquipment(equipmentStaticData.Id, grade, 1);
    UpdateEquipmentSlotSkeletonGraphicsBySlotStatus(*_rewardItemCard, _itemIconSlot);
    _equipmentIcon->SetSprite(SpriteAt(equipmentStaticData.IconPath));
    _equipmentBackground->SetShape(GradeCardShape(grade));
    _equipmentSlotIcon->SetSprite(SpriteAt(IconPathExtensions::IconPath(equipmentStaticData.Slot)));
    // Rarity uses the active state and the slot uses the enabled state, so the per-frame update
    // can enable this icon without showing it on a piece that is not special.
    _equipmentRarityIcon->SetActive(equipmentStaticData.Rarity == Shared::Rarity::Special);
    // One flag is raised and the other two lowered; otherwise Update could go on driving the
    // widgets of the kind shown before.
    _isEquipmentDisplay = true;
    _isCharacterDisplay = _isDisguiseKitDisplay = false;
}

// Prepares the portrait to arrive as a white silhouette: the rig is loaded and set to idle, but
// the widget stays disabled until the illustration slot shows. It is made active first because an
// equipment reveal deactivates it.
void AcquireAnimationDisplay::LoadPortrait(Shared::DisguiseKitId kit) {
    _characterIllust->SetActive(true);
    _characterIllust->Load(Data().Disguises().GetDisguiseKitImagePath(kit).LD_AnimationPath);
    _characterIllust->Play("illust_idle", true);
    _characterIllust->SetEnabled(false);
    // The fill is set after Load, on the rig that Load brought in. Phase 1 covers it fully in
    // white, and UpdatePortraitAndTexts then ties the phase to the effect's white slot.
    Rig& portrait = _characterIllust->GetRig();
    portrait.FillColor = {1, 1, 1, 1};
    portrait.FillPhase = 1;
}

void AcquireAnimationDisplay::InitializeHero(const Shared::HeroStaticData& heroStaticData,
                                             const Shared::HeroData& currentHeroData, bool isPromoted,
                                             std::function<void()> onNextButtonAppeared) {
    Initialize(std::move(onNextButtonAppeared));
    // The rarity's initial grade counts, not the grade the hero has now: a hero that starts below
    // B keeps the blue reveal even when its current grade is higher.
    const bool isSpecial = GameConstants::InitialGrade(heroStaticData.Rarity) >= Grade::B;
    if (isPromoted)
        PlayReveal(isSpecial ? "A_Alien_data" : "Alien_data", isSpecial ? "A_Alien_data_yellow" : "Alien_data_blue");
    else
        PlayReveal(isSpecial ? "A_Alien_new" : "Alien_new", isSpecial ? "A_Alien_new_yellow" : "Alien_new_blue");
    _nameText->SetText(heroStaticData.HeroName);
    // A kit shown before on the same display left its own caption.
    _newAlienText->SetPlainText(NEW_ALIEN_CAPTION);
    _messageText->SetText(Localize(isPromoted ? "UI_SHOP_GOT_DATACHIPS" : "UI_SHOP_GOT_NEW_CHARACTER"));
    LoadPortrait(Data().Disguises().GetDefaultKitId(heroStaticData.HeroType));
    // Skill levels count from 1 and the list from 0, so level n is at index n - 1. The first icon
    // is that of level 1, the second that of the transcendent level; at() throws if the list is
    // too short to hold it.
    const auto& skills = Data().Skills().GetSkills(heroStaticData.BasicSkill);
    _skill1Icon->SetSprite(SpriteAt(skills.at(0).IconResourcePath));
    _skill2Icon->SetSprite(
        SpriteAt(skills.at(static_cast<std::size_t>(GameConstants::SKILL_TRANSCENDENT_LEVEL - 1)).IconResourcePath));
    _elementIcon->SetSprite(SpriteAt(IconPathExtensions::IconPath(heroStaticData.ElementType)));
    _characterGradeStarDisplayer->Initialize(currentHeroData.Grade, false);
}

void AcquireAnimationDisplay::InitializeWithNewCharacter(const Shared::HeroStaticData& heroStaticData,
                                                         const Shared::HeroData& currentHeroData,
                                                         std::function<void()> onNextButtonAppeared) {
    InitializeHero(heroStaticData, currentHeroData, false, std::move(onNextButtonAppeared));
    TurnOffRevealWidgets();
    _isCharacterDisplay = true;
    _isEquipmentDisplay = _isDisguiseKitDisplay = false;
    GameClient::AddLastCheckedDistinctHero(heroStaticData.HeroType);
}

void AcquireAnimationDisplay::InitializeWithPromotedCharacter(const Shared::HeroStaticData& heroStaticData,
                                                              const Shared::HeroData& currentHeroData,
                                                              std::int64_t acquiredPromotionPoints,
                                                              std::function<void()> onNextButtonAppeared,
                                                              std::function<void()> onPromotionAnimationFinished) {
    InitializeHero(heroStaticData, currentHeroData, true, std::move(onNextButtonAppeared));
    _characterPromotionPointCard->Initialize(heroStaticData, currentHeroData, acquiredPromotionPoints);
    // The sequence is built now, while the gauge is still out of sight; UpdateGaugeAndCards
    // restarts it when the gauge slot first shows, so its beginning is not missed. Its finish
    // callback is separate from the next-button one and is handed over with the sequence.
    _promotionSequence = CreateCharacterPromotionSequence(heroStaticData, currentHeroData, acquiredPromotionPoints,
                                                          std::move(onPromotionAnimationFinished));
    TurnOffRevealWidgets();
    _isCharacterDisplay = true;
    _isEquipmentDisplay = _isDisguiseKitDisplay = false;
    GameClient::AddLastCheckedHeroesGrades(heroStaticData.HeroType, currentHeroData.Grade);
}

// Kits have no plain variant: both branches use the yellow reveals. Writing the message, hiding
// the widgets and setting the mode flags are left to the callers, so a new caller has to do all
// three.
void AcquireAnimationDisplay::InitializeDisguiseKit(const Shared::DisguiseKitData& disguiseKit, bool isPromoted,
                                                    std::function<void()> onNextButtonAppeared) {
    Initialize(std::move(onNextButtonAppeared));
    if (isPromoted)
        PlayReveal("A_Alien_data", "A_Alien_data_yellow");
    else
        PlayReveal("A_Alien_new", "A_Alien_new_yellow");
    const Shared::DisguiseKitStaticData* kit = Data().Disguises().FindDisguiseKit(disguiseKit.Id);
    // An unknown id gives an empty name instead of a null dereference; the portrait is still
    // looked up by the id itself.
    _nameText->SetText(kit ? kit->Name : std::string());
    LoadPortrait(disguiseKit.Id);
    _disguiseGradeDisplayer->Initialize(disguiseKit.Grade);
}

void AcquireAnimationDisplay::InitializeWithNewDisguiseKit(const Shared::DisguiseKitData& disguiseKit,
                                                           std::function<void()> onNextButtonAppeared) {
    InitializeDisguiseKit(disguiseKit, false, std::move(onNextButtonAppeared));
    _newAlienText->SetText("New Disguise Kit");
    _messageText->SetText(Localize("UI_SHOP_GOT_NEW_DISGUISE_KIT"));
    TurnOffRevealWidgets();
    _isDisguiseKitDisplay = true;
    _isEquipmentDisplay = _isCharacterDisplay = false;
    GameClient::AddLastCheckedDisguiseKitId(disguiseKit.Id);
}

void AcquireAnimationDisplay::InitializeWithPromotedDisguiseKit(const Shared::DisguiseKitData& disguiseKit,
                                                                std::int64_t acquiredPromotionPoints,
                                                                std::function<void()> onNextButtonAppeared,
                                                                std::function<void()> onPromotionAnimationFinished) {
    InitializeDisguiseKit(disguiseKit, true, std::move(onNextButtonAppeared));
    // Said here so that the text of an earlier reveal does not stay.
    _messageText->SetText(Localize("UI_SHOP_GOT_DISGUISE_KIT_PROMOTION_POINTS"));
    _disguiseKitPromotionPointCard->Initialize(disguiseKit, acquiredPromotionPoints);
    _promotionSequence = CreateDisguiseKitPromotionSequence(disguiseKit, acquiredPromotionPoints,
                                                            std::move(onPromotionAnimationFinished));
    TurnOffRevealWidgets();
    _isDisguiseKitDisplay = true;
    _isEquipmentDisplay = _isCharacterDisplay = false;
    GameClient::AddLastCheckedDisguiseKitGrade(disguiseKit.Id, disguiseKit.Grade);
}

// Every frame

void AcquireAnimationDisplay::FollowBone(Widget& follower, const char* bone) const {
    // The effect fits itself to the screen when it animates, after this update: fit it first, so that the follower
    // stands in this frame where the bone will be drawn.
    _effectSkeletal->Animate();
    const RigBone* found = _effectSkeletal->GetRig().FindBone(bone);
    if (!found || !follower.Parent())
        return;
    // The bone's position is in world space and the follower's is relative to its parent, so it is
    // converted through the parent. Without the bone or a parent, the follower has already been
    // left where it was.
    follower.SetLocalPosition(follower.Parent()->InverseTransformPoint(found->WorldPosition()));
}

void AcquireAnimationDisplay::Update() {
    Widget::Update();
    // The gauge is placed before the early return below, so it stands on its bone from the first
    // frame; slot states are read from the second frame on.
    FollowBone(*_chipBarBoneFollower, CHIP_BAR_BONE);
    if (_isFirstFrameAfterInitialized) {
        _isFirstFrameAfterInitialized = false;
        return;
    }
    // Reports once for each reveal: the flag stays up until the next Initialize, though the slot
    // may go on showing. The callback may be empty, and calling an empty std::function would
    // throw.
    if (!_hasNextButtonAppeared && Shows(_nextButtonSlot)) {
        _hasNextButtonAppeared = true;
        if (_onNextButtonAppeared)
            _onNextButtonAppeared();
    }
    if (_isCharacterDisplay)
        UpdateCharacter();
    else if (_isEquipmentDisplay)
        UpdateEquipment();
    else if (_isDisguiseKitDisplay)
        UpdateDisguiseKit();
}

// The tint carries the slot's alpha, so the widget fades together with the effect. It is read only
// after Shows agrees, and a hidden slot leaves the old colour in place on the disabled widget.
void AcquireAnimationDisplay::UpdateImageBySlotStatus(Graphic& image, const RigSlot* slot) {
    image.SetEnabled(Shows(slot));
    if (Shows(slot))
        image.SetColor(slot->Tint);
}

void AcquireAnimationDisplay::UpdateTextBySlotStatus(Graphic& text, const RigSlot* slot) {
    UpdateImageBySlotStatus(text, slot);
}

void AcquireAnimationDisplay::UpdateEquipmentSlotSkeletonGraphicsBySlotStatus(RewardItemCard& card,
                                                                              const RigSlot* slot) {
    card.SetActive(Shows(slot));
}

void AcquireAnimationDisplay::UpdatePortraitAndTexts() {
    UpdateTextBySlotStatus(*_messageText, _messageTextSlot);
    UpdateTextBySlotStatus(*_nameText, _nameTextSlot);
    // The plate behind the name shares the name's slot so that the two come and go together.
    UpdateImageBySlotStatus(*_nameTextBackground, _nameTextSlot);
    UpdateTextBySlotStatus(*_newAlienText, _newAlienTextSlot);
    _characterIllust->SetEnabled(Shows(_illustSlot));
    // The white slot's alpha becomes the share of white over the portrait: 0.3 leaves it 30
    // percent white and 0 shows its own colours. A rig without that slot counts as 0, and the
    // clamp holds back an alpha outside the range.
    if (Shows(_illustSlot))
        _characterIllust->GetRig().FillPhase =
            std::clamp(_illustWhiteSlot ? _illustWhiteSlot->Tint.A : 0.0f, 0.0f, 1.0f);
}

void AcquireAnimationDisplay::UpdateGaugeAndCards(Widget& gradeDisplay, Widget& promotionCard) {
    UpdateTextBySlotStatus(*_promotionPointText, _datachipTextSlot);
    UpdateTextBySlotStatus(*_currentPromotionPointText, _datachipTextSlot);
    UpdateTextBySlotStatus(*_maxPromotionPointText, _datachipTextSlot);
    // The grade row is switched on once and stays for the rest of the reveal, even if its slot
    // hides again. The point text is updated first because its enabled state is one of the two
    // triggers read here.
    if (!gradeDisplay.IsActive() && (_promotionPointText->IsEnabled() || Shows(_gradeStarDisplayerSlot)))
        gradeDisplay.SetActive(true);
    promotionCard.SetActive(Shows(_dataChipCardSlot));
    // An inactive slider marks the first frame in which the gauge shows. Only then is the sequence
    // restarted; without this check it would jump back to its start in each frame that shows the
    // gauge.
    if (!_promotionPointSlider->IsActive() && Shows(_datachipGaugeSlot)) {
        _promotionPointSlider->SetActive(true);
        if (_promotionSequence.IsActive())
            _promotionSequence.Restart();
    }
}

void AcquireAnimationDisplay::UpdateCharacter() {
    // A rig without the illustration slot leaves the hero's widgets as the set-up put them, which
    // is hidden.
    if (!_illustSlot)
        return;
    UpdatePortraitAndTexts();
    UpdateImageBySlotStatus(*_skill1Icon, _skillIcon1Slot);
    UpdateImageBySlotStatus(*_skill1Background, _skillIcon1Slot);
    UpdateImageBySlotStatus(*_skill2Icon, _skillIcon2Slot);
    UpdateImageBySlotStatus(*_skill2Background, _skillIcon2Slot);
    // The backing takes only the alpha of the slot and stays black, so it fades with the icon
    // without picking up the icon's tint.
    _elementBackground->SetEnabled(Shows(_elementIconSlot));
    if (Shows(_elementIconSlot))
        _elementBackground->SetColor({0, 0, 0, _elementIconSlot->Tint.A});
    UpdateImageBySlotStatus(*_elementIcon, _elementIconSlot);
    UpdateGaugeAndCards(*_characterGradeStarDisplayer, *_characterPromotionPointCard);
}

void AcquireAnimationDisplay::UpdateDisguiseKit() {
    if (!_illustSlot)
        return;
    UpdatePortraitAndTexts();
    UpdateGaugeAndCards(*_disguiseGradeDisplayer, *_disguiseKitPromotionPointCard);
}

void AcquireAnimationDisplay::UpdateEquipment() {
    FollowBone(*_equipmentIconFollower, EQUIPMENT_ICON_BONE);
    // The casts give the list a single element type. All five pictures hang on one slot, so they
    // show and fade as one, and the bone is followed first so that they are already in place.
    for (Graphic* image : {static_cast<Graphic*>(_equipmentIcon), static_cast<Graphic*>(_equipmentBackground),
                           static_cast<Graphic*>(_equipmentSlotBackground), static_cast<Graphic*>(_equipmentSlotIcon),
                           static_cast<Graphic*>(_equipmentRarityIcon)})
        UpdateImageBySlotStatus(*image, _itemIconSlot);
    UpdateEquipmentSlotSkeletonGraphicsBySlotStatus(*_rewardItemCard, _itemIconSlot);
}

}  // namespace Vexel
