/*
 * Fills the viewer's two lists and creates the characters chosen in the first. CharacterViewerList
 * gathers the type names once from the stage's static data, rebuilds its entries at each search,
 * and turns a pressed name back into a type, a new character and a call of the action given to
 * Initialize. The clip list keeps its entries and renames them for each character. Both use the
 * same entry widget, whose button calls back with the entry's current name.
 */
#include "client/scenes/CharacterViewerLists.h"

#include <limits>

#include "base/Format.h"
#include "base/Text.h"
#include "client/stage/characters/CharacterPool.h"
#include "client/stage/heroes/HeroSetup.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/runtime/Stage.h"
#include "client/ui/framework/ScreenKit.h"
#include "engine/ui/Theme.h"
#include "shared/game_logic/HeroTypeExtension.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/heroes/SkillStaticDataRepository.h"
#include "shared/static_data/stages/MonsterStaticDataRepository.h"

namespace Vexel {

// Makes the button once; its text and action come with Initialize, and until then a press does
// nothing.
CharacterViewerListItem::CharacterViewerListItem() {
    SetMinSize({0, Theme::SmallButtonHeight});
    SetWidthMode(Sizing::Fill);
    SetHeightMode(Sizing::Fill);
    _button = &ScreenKit::SecondaryButton(*this, "_button");
    _button->StretchOverParent();
}

void CharacterViewerListItem::InitializeForCharacter(const std::string& characterTypeName,
                                                     std::function<void(const std::string&)> action) {
    Initialize(characterTypeName, std::move(action));
}

void CharacterViewerListItem::InitializeForAnimation(const std::string& animationName,
                                                     std::function<void(const std::string&)> action) {
    Initialize(animationName, std::move(action));
}

void CharacterViewerListItem::Initialize(const std::string& name, std::function<void(const std::string&)> action) {
    _name = name;
    _button->ButtonText()->SetText(name);
    // Clip entries are reused, so the old handler must go first, or one press would run the
    // actions of earlier characters as well.
    _button->onClick().Clear();
    _button->onClick().Add(*this, [this, action = std::move(action)] { action(_name); });
}

void CharacterViewerList::Initialize(Stage& stage, std::function<void(Engine::Node&)> action) {
    // Only the pointer is kept, so the stage has to outlive each later call of Show.
    _stage = &stage;
    _action = std::move(action);
    _characterNames.clear();
    const Shared::StaticDataRepository& data = stage.Data();
    for (const auto& [heroType, hero] : data.Heroes().HeroStaticDatas())
        _characterNames.push_back(EnumName(Shared::HeroTypeExtension::ToCharacterType(heroType)));
    for (const auto& [type, monster] : data.Monsters().Monsters())
        _characterNames.push_back(EnumName(type));
    SearchRefresh("");
}

// Remembers all matches but makes widgets for the first eight only. With 30 matches, ListedNames
// returns 30 names while 8 entries can be pressed, and a longer search text brings up the rest.
void CharacterViewerList::SearchRefresh(const std::string& text) {
    const std::string wanted = ToLower(text);
    _listed.clear();
    // Entries are destroyed rather than reused here, so no pointer to one may be kept across a
    // search.
    DestroyChildren();
    for (const std::string& name : _characterNames) {
        if (!Contains(ToLower(name), wanted))
            continue;
        _listed.push_back(name);
        // The name is already counted at this point: the eighth match compares 8 with 8 and gets
        // an entry, the ninth does not.
        if (static_cast<int>(_listed.size()) <= ListedCharacters)
            AddChild<CharacterViewerListItem>("_" + name)
                .InitializeForCharacter(name, [this](const std::string& chosen) { Show(chosen); });
    }
}

// Works for a type that the search has filtered out too, since the name is parsed and not looked
// up in the list. Each call makes another character, even for the same name; dealing with the
// previous one is left to the action.
void CharacterViewerList::Show(const std::string& characterTypeName) {
    const CharacterType type = ParseEnum<CharacterType>(characterTypeName);
    Character& character = Shared::HeroTypeExtension::IsHeroType(type) ? CreateHero(type) : CreateShownMonster(type);
    _action(character.GetNode());
}

// The monster as its row has it: both weights 1, so that its numbers are the row's own and nothing warns of a spawn
// without attack power.
Character& CharacterViewerList::CreateShownMonster(CharacterType type) {
    return CreateMonster(
        *_stage, {.Type = type, .Data = MonsterInstanceInitialData::CreateForStageMonster({0, 0}, 1, 1, 0, 0, {})});
}

// A new hero of the lowest grade in its own kit with the season's whole deck, taken straight from the pool: the stage
// never counts it among its fighters, so it forgets nothing when the viewer destroys it.
Character& CharacterViewerList::CreateHero(CharacterType type) {
    const Shared::StaticDataRepository& data = _stage->Data();
    const Shared::HeroType heroType = Shared::HeroTypeExtension::ToHeroType(type);
    const Shared::DisguiseKitId kit = Shared::HeroTypeExtension::ToDefaultDisguiseKitId(heroType);
    // The largest int is passed as the limit so that it cuts nothing from the deck.
    const HeroLoadout loadout{
        .UserSkillDeck = data.Skills().GetUserSkillDeck(Shared::GameConstants::SKILLDECK_DEFAULT_SEASON_SKILLDECK,
                                                        std::numeric_limits<int>::max()),
        .StaticData = &data.Heroes().Get(heroType),
        .HeroData = {.HeroType = heroType, .Grade = Shared::Grade::D, .Level = 1},
        .DisguiseKitId = kit};
    PlayerCharacter& hero = _stage->Characters().TakeOnePlayerCharacterFromPool(heroType, kit);
    hero.InitializePlayerCharacter(*_stage, loadout);
    hero.GetNode().SetPosition({});
    // Activated last, once the hero has its loadout and stands at the origin, so it is never
    // active half prepared.
    hero.GetNode().SetActive(true);
    return hero;
}

void CharacterViewerAnimationList::Initialize(const std::vector<std::string>& animationNames,
                                              const std::function<void(const std::string&)>& selectedAction) {
    // The list only grows. After 5 clips, a character with 3 renames the first three entries and
    // hides two; one with 6 then shows all five again and adds _clip5.
    while (_elements.size() < animationNames.size())
        _elements.push_back(&AddChild<CharacterViewerListItem>(Format("_clip{0}", _elements.size())));
    for (std::size_t k = 0; k < _elements.size(); ++k) {
        _elements[k]->SetActive(k < animationNames.size());
        // A hidden entry keeps its old name and action until a longer list takes it up again.
        if (k < animationNames.size())
            _elements[k]->InitializeForAnimation(animationNames[k], selectedAction);
    }
}

}  // namespace Vexel
