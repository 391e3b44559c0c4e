// The stage's characters for reuse, one stack per character type, all under "@CharactersRoot". Heroes are built here;
// other kinds by the allocator that their folder registers.
#pragma once

#include <functional>

#include "client/foundation/ObjectPool.h"
#include "client/stage/characters/Character.h"
#include "shared/types/DisguiseTypes.h"
#include "shared/types/HeroTypes.h"

namespace Shared {
class StaticDataRepository;
}

namespace Vexel {

class Monster;
class PlayerCharacter;

struct PlayerCharacterInitialData {
    Shared::DisguiseKitId DisguiseKitId{};
};

class CharacterPool {
public:
    // Builds a character of a kind that is not a hero, as a component of the node it is given.
    using Allocator = std::function<Character&(Node& node, CharacterType characterType)>;

    CharacterPool(const Shared::StaticDataRepository& data, Scene& scene);
    ~CharacterPool();
    CharacterPool(const CharacterPool&) = delete;
    CharacterPool& operator=(const CharacterPool&) = delete;

    // Monsters register theirs at start-up; without one, taking a monster throws.
    static void RegisterMonsterAllocator(Allocator allocator);

    Character& TakeOne(CharacterType characterType);
    // The kit only matters when a new one has to be built.
    PlayerCharacter& TakeOnePlayerCharacterFromPool(Shared::HeroType heroType, Shared::DisguiseKitId disguiseKitId);
    void Reserve(CharacterType key, int count);
    void PutBackCharacter(Character& character);
    void ClearBeforeChangingScene(const Scene& scene);
    Node& CharactersRoot() const { return *_charactersRoot; }

private:
    Character& AllocateCharacter(CharacterType characterType, const PlayerCharacterInitialData& initialData);

    const Shared::StaticDataRepository& _staticDataRepository;
    Scene& _scene;
    Handle<Node> _charactersRoot;
    ObjectPool<CharacterType, Character, PlayerCharacterInitialData> _characterPool;
};

}  // namespace Vexel
