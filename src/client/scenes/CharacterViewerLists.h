// The character viewer's two lists: every hero and monster type to choose from, and the clips of the one shown.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Widget.h"
#include "shared/types/CharacterType.h"

namespace Engine {
class Node;
}  // namespace Engine

namespace Vexel {

class Character;
class Stage;
class VexelButton;

// One entry of either list: a button that hands its name to the list's action.
class CharacterViewerListItem final : public Widget {
public:
    CharacterViewerListItem();

    void InitializeForCharacter(const std::string& characterTypeName, std::function<void(const std::string&)> action);
    void InitializeForAnimation(const std::string& animationName, std::function<void(const std::string&)> action);
    const std::string& Name() const { return _name; }

private:
    void Initialize(const std::string& name, std::function<void(const std::string&)> action);

    VexelButton* _button = nullptr;
    std::string _name;
};

// Every hero, then every monster and boss, by character type. Choosing one makes a new character of that type from
// the static data on the viewer's stage and hands its object over.
class CharacterViewerList final : public Widget {
public:
    // The list shows this many matches of the search at once.
    static constexpr int ListedCharacters = 8;

    void Initialize(Stage& stage, std::function<void(Engine::Node&)> action);
    // Entries whose name contains the text, case ignored, stay in the list.
    void SearchRefresh(const std::string& text);
    const std::vector<std::string>& ListedNames() const { return _listed; }
    void Show(const std::string& characterTypeName);

private:
    Character& CreateShownMonster(CharacterType type);
    Character& CreateHero(CharacterType type);

    Stage* _stage = nullptr;
    std::function<void(Engine::Node&)> _action;
    std::vector<std::string> _characterNames;
    std::vector<std::string> _listed;
};

// The clips of the shown character. Entries are made when a longer list needs them and reused; the surplus of a
// shorter one is hidden.
class CharacterViewerAnimationList final : public Widget {
public:
    void Initialize(const std::vector<std::string>& animationNames,
                    const std::function<void(const std::string&)>& selectedAction);

private:
    std::vector<CharacterViewerListItem*> _elements;
};

}  // namespace Vexel
