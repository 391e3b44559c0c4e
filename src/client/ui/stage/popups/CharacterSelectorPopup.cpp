/*
 * Turns a list of heroes into up to four tappable cards and reports the chosen hero to the caller.
 * Heroes are first copied into `CharacterSelectorCard` values, so a card shows its hero as it
 * stood when the popup was filled and does not follow it afterwards. The constructors build the
 * widgets once and `Initialize` refills them, replacing the old click handlers and sticker, so one
 * popup can be shown again and again. A tap runs the caller's handler first and then closes the
 * popup.
 */
#include "client/ui/stage/popups/CharacterSelectorPopup.h"

#include "base/Format.h"
#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/display/UITweenExtension.h"
#include "client/services/GameClient.h"
#include "client/stage/characters/HPBar.h"
#include "client/stage/heroes/HeroAbilities.h"
#include "client/stage/heroes/LevelCalculator.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/stage/hud/StageHUD.h"
#include "client/ui/stage/popups/SkillLevelDisplayer.h"
#include "engine/assets/AssetLibrary.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/heroes/SkillStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

// Two rows of cards under the title fit the popup's panel on the canvas.
constexpr float CardWidth = 455;
constexpr float CardHeight = 520;
// A skill cell is 120 high whether the watch slot narrows it or not.
constexpr float SkillSlotHeight = 120;

// An empty address gives null without asking the pool, so an image whose data names no picture is
// simply cleared.
const Sprite* SpriteAt(const std::string& address) {
    return address.empty() ? nullptr : ResourcePool::Instance().LoadResource<Sprite>(address);
}

}  // namespace

CharacterSelectorButton::CharacterSelectorButton() {
    SetSize({CardWidth, CardHeight});
    SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 8, .Padding = Insets(16, 18), .Horizontal = Align::Stretch});
    // The background covers the whole card, so it is kept out of the column, where it would take a
    // place of its own above the name. Taps are left to the button itself.
    _background = &AddChild<Image>("_background");
    _background->StretchOverParent();
    _background->SetIgnoresLayout(true);
    _background->ReceivesInput = false;
    _characterNameText = &AddChild<Label>("_characterNameText", "", HeadingText().Sized(36).OnOneLine());
    _characterImage = &AddChild<Image>("_characterImage");
    _characterImage->SetHeight(140);
    _hpBar = &AddChild<HudBar>("_hpBar", HPBar::PC_COLOR, 24);
    // 455 less twice the padding of 18 leaves 419.
    _hpBar->SetWidth(CardWidth - 36);
    _acquiredSkillsBackground = &AddChild<Widget>("_acquiredSkillsBackground");
    // Four cells of 100 with three gaps of 6 take 418 of those 419. `Initialize` widens the cells
    // and drops a column while the watch slot is locked.
    _acquiredSkillsBackground->SetChildLayout(
        {.Kind = LayoutKind::Grid, .Spacing = 6, .Columns = 4, .CellSize = {100, SkillSlotHeight}});
    // Builds the widgets of one slot and returns pointers to them, so that `SetSkillDisplayer` can
    // refill the slot without searching the tree.
    const auto addSlot = [this](const std::string& name) {
        Image& background = _acquiredSkillsBackground->AddChild<Image>(name + "Background");
        Image& icon = background.AddChild<Image>(name + "Icon");
        icon.StretchOverParent(Insets(10, 24, 10, 8));
        auto& stars = background.AddChild<SkillLevelDisplayer>(name + "LevelDisplayer");
        stars.SetSize({84, 14});
        stars.PinTo(Anchor::Bottom, {0, 4});
        return SkillSlot{&background, &icon, &stars};
    };
    // The order of creation is the order in the grid: three active skills, the watch, three
    // passive ones. With four columns the watch therefore ends the first row and the passives fill
    // the second.
    for (int i = 0; i < 3; ++i)
        _activeSkills.push_back(addSlot(Format("_activeSkill{0}", i)));
    _watchSkill = addSlot("_watchSkill");
    for (int i = 0; i < 3; ++i)
        _passiveSkills.push_back(addSlot(Format("_passiveSkill{0}", i)));
    // One dark layer holds both the arrival text and the skull, so hiding it hides both.
    // `IsDimmed` reads its active state, which makes it the card's only record of being dimmed.
    _dimmedScreen = &AddChild<Image>("_dimmedScreen", Shape{.Top = Color{0, 0, 0, 0.6f}, .Radius = 36});
    _dimmedScreen->StretchOverParent();
    _dimmedScreen->SetIgnoresLayout(true);
    _dimmedScreen->ReceivesInput = false;
    _arrivalTimeDescriptionText = &_dimmedScreen->AddChild<Label>("_arrivalTimeDescriptionText", "", BodyText());
    _arrivalTimeDescriptionText->StretchOverParent(Insets(24));
    _deadIcon = &_dimmedScreen->AddChild<Label>("_deadIcon", "💀", TitleText().Sized(120).OnOneLine());
    _deadIcon->StretchOverParent();
}

// Copies what a card shows but keeps a plain pointer to the hero, which must outlive the card's
// click handler. The const is cast away because that handler receives a hero it may change.
// `IsDead` is set only for a hero who has entered, so one still on the way never counts as fallen.
CharacterSelectorCard CharacterSelectorCard::Of(const PlayerCharacter& playerCharacter) {
    CharacterSelectorCard card{
        .Character = const_cast<PlayerCharacter*>(&playerCharacter),
        .Name = playerCharacter.StaticData().HeroName,
        .DisguiseKitId = playerCharacter.DisguiseKitId(),
        .Level = playerCharacter.Level().Level(),
        .CurrentHP = playerCharacter.CurrentHP(),
        .MaxHP = playerCharacter.MaxHP(),
        .IsAIPC = playerCharacter.IsAIPC(),
        .Entry = playerCharacter.GetEntryStatus(),
        .ArriveInDefenceSectorAt = playerCharacter.ArriveInDefenceSectorAt(),
        .IsDead = playerCharacter.GetEntryStatus() == EntryStatus::Entered && playerCharacter.IsDead()};
    // A hero without a skill set leaves the list empty, and its slots are then drawn blank.
    if (const IHeroSkillSet* skills = playerCharacter.Skills())
        card.AcquiredSkills = skills->GetAcquiredSkillKeys();
    return card;
}

void CharacterSelectorButton::Initialize(CharacterSelectorButtonColor color, float stageRunningTime,
                                         const PlayerCharacter& playerCharacter,
                                         std::function<void(PlayerCharacter&)> onClicked) {
    Initialize(color, stageRunningTime, CharacterSelectorCard::Of(playerCharacter), std::move(onClicked));
}

// Refills the card from top to bottom: click handler, background, portrait and health, then the
// state that decides what is dimmed or hidden, and last the skills. Every widget that depends on
// the state is set on each call, because the card may still carry the look of another hero.
void CharacterSelectorButton::Initialize(CharacterSelectorButtonColor color, float stageRunningTime,
                                         const CharacterSelectorCard& playerCharacter,
                                         std::function<void(PlayerCharacter&)> onClicked) {
    // Handlers add up, so without this a reused card would also report the hero it showed before.
    onClick().Clear();
    // Taken before `onClicked` is moved into the lambda below, as a moved-from function can no
    // longer be relied on to tell. It stays true for a made-up card, which therefore looks
    // choosable though no handler is attached.
    const bool hasCallback = static_cast<bool>(onClicked);
    if (hasCallback && playerCharacter.Character)
        onClick().Add(
            [onClicked = std::move(onClicked), character = playerCharacter.Character] { onClicked(*character); });
    const char* background = nullptr;
    switch (color) {
        case CharacterSelectorButtonColor::Gray: background = BUTTON_BACKGROUND_GRAY_PATH; break;
        case CharacterSelectorButtonColor::Yellow: background = BUTTON_BACKGROUND_YELLOW_PATH; break;
        case CharacterSelectorButtonColor::Mint: background = BUTTON_BACKGROUND_MINT_PATH; break;
        default:
            throw NotImplementedException(
                Format("캐릭터 선택 버튼의 배경 색깔 {0}에 대한 경로가 지정되지 않음.", ToNumber(color)));
    }
    _background->SetSprite(SpriteAt(background));
    const Shared::StaticDataRepository& data = Shared::StaticDataRepository::Instance();
    _characterNameText->SetText(playerCharacter.Name);
    _characterImage->SetSprite(
        SpriteAt(data.Disguises().GetDisguiseKitImagePath(playerCharacter.DisguiseKitId).SD_WholeBodyImagePath));
    _hpBar->SetActive(true);
    // The bar takes a share of one: 150 of 600 gives 0.25. A maximum of 0 shows an empty bar
    // instead of dividing by zero.
    _hpBar->SetValue(playerCharacter.MaxHP > 0 ? playerCharacter.CurrentHP / playerCharacter.MaxHP : 0);
    _hpBar->SetFillColor(playerCharacter.IsAIPC ? HPBar::AIPC_COLOR : HPBar::PC_COLOR);

    bool interactable = hasCallback;
    bool skillsShown = true;
    bool dimmed = false;
    bool arrival = false;
    bool dead = false;
    // The entry state matters on a read-only card or for an AIPC. Other heroes on a tappable card
    // skip it and stay bright and choosable whatever their state.
    if (!hasCallback || playerCharacter.IsAIPC) {
        switch (playerCharacter.Entry) {
            case EntryStatus::NotEntered:
            case EntryStatus::Entering:
                // A hero who has not arrived yet can't be chosen, and the arrival text takes the
                // place of the skills.
                interactable = false;
                skillsShown = false;
                dimmed = true;
                arrival = true;
                break;
            case EntryStatus::Entered:
                // A fallen hero is dimmed as well but keeps the skills in view. The arrival text
                // and the skull are never shown together, as they come from different states.
                if (playerCharacter.IsDead) {
                    interactable = false;
                    dimmed = true;
                    dead = true;
                }
                break;
            case EntryStatus::Exited: break;
            default:
                throw NotImplementedException(
                    Format("플레이어 캐릭터 입장 상태 {0}가 구현되지 않았습니다.", EnumName(playerCharacter.Entry)));
        }
    }
    SetInteractable(interactable, false);
    _acquiredSkillsBackground->SetActive(skillsShown);
    _dimmedScreen->SetActive(dimmed);
    _arrivalTimeDescriptionText->SetActive(arrival);
    if (arrival) {
        // Whole seconds left, cut down and not rounded: an arrival at 95 seen at 80.5 gives 14. A
        // time already past gives 0 and not a negative number. The text is set once and does not
        // count down by itself.
        const int seconds = std::max(0, static_cast<int>(playerCharacter.ArriveInDefenceSectorAt - stageRunningTime));
        _arrivalTimeDescriptionText->SetText(Localize("UI_CALLABLE_CONDITION", seconds));
    }
    _deadIcon->SetActive(dead);

    // Where no client exists the watch slot counts as locked.
    const GameClient* client = ProcessWide<GameClient>::TryGet();
    const bool watchUnlocked = client && client->IsWatchSlotUnlocked();
    _watchSkill.Background->SetActive(watchUnlocked);
    // Without the watch three cells of 130 and two gaps of 6 take 402, close to the 418 of the
    // four narrow ones, so the block keeps nearly the same width.
    _acquiredSkillsBackground->EditChildLayout()->CellSize = {watchUnlocked ? 100.0f : 130.0f, SkillSlotHeight};
    // Three skills of each kind, with the watch between them when it is there.
    _acquiredSkillsBackground->EditChildLayout()->Columns = watchUnlocked ? 4 : 3;
    // The slots keep their old contents here, which stay out of sight because their parent was
    // just hidden. The next call that shows the skills fills every slot anew.
    if (!skillsShown)
        return;
    std::vector<const Shared::SkillStaticData*> actives, passives;
    const Shared::SkillStaticData* watch = nullptr;
    // Sorts the skills by kind in the order they were acquired. The first three active, the first
    // three passive and the first watch get a slot, and further ones are left out: with four
    // active skills the fourth is not shown. The pointers refer to rows of the static data, not to
    // copies.
    for (const Shared::SkillKey& key : playerCharacter.AcquiredSkills) {
        const Shared::SkillStaticData& row = data.Skills().Get(key);
        if (row.skillType == Shared::SkillType::Active && actives.size() < 3)
            actives.push_back(&row);
        else if (row.skillType == Shared::SkillType::Passive && passives.size() < 3)
            passives.push_back(&row);
        else if (row.skillType == Shared::SkillType::Watch && !watch)
            watch = &row;
    }
    // Slots without a skill are passed null, which blanks them; skipping them would leave the
    // previous hero's skills on a reused card.
    for (std::size_t i = 0; i < _activeSkills.size(); ++i)
        SetSkillDisplayer(Shared::SkillType::Active, i < actives.size() ? actives[i] : nullptr, _activeSkills[i]);
    SetSkillDisplayer(Shared::SkillType::Watch, watch, _watchSkill);
    for (std::size_t i = 0; i < _passiveSkills.size(); ++i)
        SetSkillDisplayer(Shared::SkillType::Passive, i < passives.size() ? passives[i] : nullptr, _passiveSkills[i]);
}

// The frame follows the kind of the slot and not the row, so an empty slot still shows which kind
// belongs there. A null `row` counts as not transcendent. Passive skills have a single frame at
// every level.
void CharacterSelectorButton::SetSkillDisplayer(Shared::SkillType type, const Shared::SkillStaticData* row,
                                                const SkillSlot& slot) {
    const bool transcendent = row && row->Level == Shared::GameConstants::SKILL_TRANSCENDENT_LEVEL;
    const char* background = nullptr;
    switch (type) {
        case Shared::SkillType::Active:
            background =
                transcendent ? ACQUIRED_TRANSCENDENT_SKILL_BACKGROUND_PATH : ACQUIRED_ACTIVE_SKILL_BACKGROUND_PATH;
            break;
        case Shared::SkillType::Passive: background = ACQUIRED_PASSIVE_SKILL_BACKGROUND_PATH; break;
        case Shared::SkillType::Watch:
            background =
                transcendent ? ACQUIRED_WATCH_TRANSCENDENT_SKILL_BACKGROUND_PATH : ACQUIRED_WATCH_SKILL_BACKGROUND_PATH;
            break;
        default:
            throw NotImplementedException(Format("스킬 타입 {0}에 대한 처리가 구현되지 않았습니다.", EnumName(type)));
    }
    slot.Background->SetSprite(SpriteAt(background));
    // Icon and stars are switched both ways, since a slot blanked for one hero may be filled for
    // the next.
    slot.Icon->SetActive(row != nullptr);
    slot.Stars->SetActive(row != nullptr);
    if (!row)
        return;
    slot.Icon->SetSprite(SpriteAt(row->IconResourcePath));
    slot.Stars->Initialize(row->Level, true);
}

CharacterSelectorPopup::CharacterSelectorPopup() {
    Image& panel = PopupPanel(*this, "_panel", 1010);
    Widget& level = panel.AddChild<Widget>("_level");
    level.SetHeight(70);
    _levelShadowText = &level.AddChild<Label>("_levelShadowText", "", TitleText().Tinted(Colors::Outline).OnOneLine());
    // The same text lies twice in the strip, the outline-coloured copy inset by 4 to peep out from
    // behind the other. Both labels must be given the same level.
    _levelShadowText->StretchOverParent(Insets(4, 0, 0, 4));
    _levelText = &level.AddChild<Label>("_levelText", "", TitleText().Tinted(Colors::Primary).OnOneLine());
    _levelText->StretchOverParent();
    _titleText = &AddTitle(panel, "_titleText", "");
    _descriptionText = &AddText(panel, "_descriptionText", "", BodyText());
    Widget& cards = panel.AddChild<Widget>("_buttons");
    // Two cards of 455 and the gap of 16 take 926 of the panel's 1010.
    cards.SetChildLayout({.Kind = LayoutKind::Grid, .Spacing = 16, .Columns = 2, .CellSize = {CardWidth, CardHeight}});
    for (int i = 0; i < Cards; ++i)
        _buttons.push_back(&cards.AddChild<CharacterSelectorButton>(Format("_characterSelectorButton{0}", i)));
}

// Shows either a plain picture or a pooled widget, so at most one of `_heroSticker` and `_sticker`
// is set. The two are cleared differently: the picture is destroyed, while the widget goes back to
// the pool.
void CharacterSelectorPopup::ShowSticker(const std::string& path) {
    // The widget must be returned under the path it was taken with, so this has to happen before
    // `_stickerPath` is overwritten below.
    if (_sticker)
        ResourcePool::Instance().PutBackInstance(_stickerPath, *_sticker);
    _sticker = nullptr;
    if (_heroSticker)
        _heroSticker->Destroy();
    _heroSticker = nullptr;
    // A hero's title sticker is a picture of the art library; the other occasions have sticker groups of their own.
    if (AssetLibrary::Current().Contains(path)) {
        Image& image = _descriptionText->AddChild<Image>("_titleSticker");
        // The picture is placed by its anchors, 330 left of the description's centre, and so must
        // not be moved by a layout.
        image.SetIgnoresLayout(true);
        image.ReceivesInput = false;
        image.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        image.SetSize({HERO_STICKER_SIZE, HERO_STICKER_SIZE});
        image.SetAnchoredPosition({HERO_STICKER_OFFSET, 0});
        image.SetSprite(ResourcePool::Instance().LoadResource<Sprite>(path));
        _heroSticker = &image;
        return;
    }
    _sticker = &ResourcePool::Instance().InstantiateFromResource<Widget>(path);
    _stickerPath = path;
    _sticker->SetParent(_descriptionText, Keep::Local);
    // A pooled widget may still have the position and scale of its last use, so both are reset
    // under the new parent.
    _sticker->SetLocalPosition({0, 0});
    _sticker->SetLocalScale(1);
}

// Each pointer is dereferenced without a check, so the list must not contain null.
void CharacterSelectorPopup::Initialize(const std::string& title, const std::string& description,
                                        const std::string& stickerTemplatePath, CharacterSelectorButtonColor color,
                                        float stageRunningTime, const std::vector<PlayerCharacter*>& playerCharacters,
                                        std::function<void(PlayerCharacter&)> onClicked,
                                        CloseRequester closeRequester) {
    std::vector<CharacterSelectorCard> cards;
    for (const PlayerCharacter* character : playerCharacters)
        cards.push_back(CharacterSelectorCard::Of(*character));
    Initialize(title, description, stickerTemplatePath, color, stageRunningTime, cards, std::move(onClicked),
               std::move(closeRequester));
}

void CharacterSelectorPopup::Initialize(const std::string& title, const std::string& description,
                                        const std::string& stickerTemplatePath, CharacterSelectorButtonColor color,
                                        float stageRunningTime, const std::vector<CharacterSelectorCard>& cards,
                                        std::function<void(PlayerCharacter&)> onClicked,
                                        CloseRequester closeRequester) {
    InitializeBase(std::move(closeRequester));
    // The heading shows the level of the first card for the whole party and stays blank when there
    // are no cards.
    const std::string level = cards.empty() ? "" : std::to_string(cards.front().Level);
    _levelText->SetText(level);
    _levelShadowText->SetText(level);
    _titleText->SetText(title);
    _descriptionText->SetText(description);
    ShowSticker(stickerTemplatePath);
    // Runs over the buttons and not the cards: three heroes hide the fourth button, and a fifth
    // hero would get no card.
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        CharacterSelectorButton& card = *_buttons[i];
        // A party smaller than the cards leaves the rest out.
        card.SetActive(i < cards.size());
        // A hidden button is not refilled, and `cards[i]` would lie past the end of the list.
        if (i >= cards.size())
            continue;
        // Every card of the popup can be chosen and closes it, so a choice without a listener never leaves play
        // paused; only the pause menu's party view builds cards without a handler.
        auto clicked = [this, onClicked](PlayerCharacter& chosen) {
            // The handler runs before the popup closes. Each card holds its own copy of
            // `onClicked`, as any of them may be the one tapped.
            if (onClicked)
                onClicked(chosen);
            Close(true);
        };
        card.Initialize(color, stageRunningTime, cards[i], std::move(clicked));
        // `IsDimmed` is right only after the card's `Initialize`, which sets the dark layer.
        // Dimmed cards stand still, and the others pop in with the delay of their position, 0.21 s
        // for the first and 0.27 s for the last.
        if (!card.IsDimmed())
            UITweenExtension::DOButtonInitialTween(card, TWEEN_DELAYS[i], {0.06f, 0.06f});
    }
}

}  // namespace Vexel
