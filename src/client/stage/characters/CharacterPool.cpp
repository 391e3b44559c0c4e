/*
 * Hands out characters for the stage and takes them back, building a new one through
 * `AllocateCharacter` when the object pool calls for it. A hero is built here from its static data
 * row and a disguise kit; another kind goes to the one allocator that all pools share, which must
 * be registered before the first such character is built. Both take methods put the character's
 * node under the root again before returning it.
 */
#include "client/stage/characters/CharacterPool.h"

#include "base/Format.h"
#include "client/foundation/Log.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "engine/scene/Scene.h"
#include "shared/game_logic/HeroTypeExtension.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"

namespace Vexel {

namespace {

// A static inside a function is constructed at the first call, so start-up code in any other
// source file can register before this file's own globals would be ready.
CharacterPool::Allocator& MonsterAllocator() {
    static CharacterPool::Allocator allocator;
    return allocator;
}

}  // namespace

// A second registration replaces the first, for every pool.
void CharacterPool::RegisterMonsterAllocator(Allocator allocator) {
    MonsterAllocator() = std::move(allocator);
}

// The callback keeps `this`, so the pool must stay at one address; the deleted copy operations see
// to that. `_charactersRoot` is declared before `_characterPool` and so exists before any
// character can be built under it.
CharacterPool::CharacterPool(const Shared::StaticDataRepository& data, Scene& scene)
    : _staticDataRepository(data),
      _scene(scene),
      _charactersRoot(scene.CreateNode("@CharactersRoot")),
      _characterPool([this](const CharacterType& type, const PlayerCharacterInitialData& initialData) -> Character& {
          return AllocateCharacter(type, initialData);
      }) {}

CharacterPool::~CharacterPool() = default;

Character& CharacterPool::TakeOne(CharacterType characterType) {
    Character& character = _characterPool.TakeOne(characterType, PlayerCharacterInitialData{});
    character.GetNode().SetParent(_charactersRoot.Get(), Keep::Local);
    return character;
}

PlayerCharacter& CharacterPool::TakeOnePlayerCharacterFromPool(Shared::HeroType heroType,
                                                               Shared::DisguiseKitId disguiseKitId) {
    // Asking for the derived type is sound because `AllocateCharacter` builds a `PlayerCharacter`
    // for every hero type.
    auto& hero = _characterPool.TakeOne<PlayerCharacter>(Shared::HeroTypeExtension::ToCharacterType(heroType),
                                                         PlayerCharacterInitialData{disguiseKitId});
    hero.GetNode().SetParent(_charactersRoot.Get(), Keep::Local);
    return hero;
}

void CharacterPool::Reserve(CharacterType key, int count) {
    _characterPool.Reserve(key, count, PlayerCharacterInitialData{});
}

void CharacterPool::PutBackCharacter(Character& character) {
    _characterPool.PutBack(character);
}

void CharacterPool::ClearBeforeChangingScene(const Scene& scene) {
    _characterPool.DestroyAll(scene);
}

Character& CharacterPool::AllocateCharacter(CharacterType characterType,
                                            const PlayerCharacterInitialData& initialData) {
    Node& node = _charactersRoot->AddChild(EnumName(characterType));
    if (!Shared::HeroTypeExtension::IsHeroType(characterType)) {
        // Tested first so that the exception names the character type; calling an empty
        // `std::function` would throw `std::bad_function_call` without it.
        if (!MonsterAllocator())
            throw NotImplementedException(Format("{0} has no allocator.", characterType));
        return MonsterAllocator()(node, characterType);
    }
    const Shared::HeroType heroType = Shared::HeroTypeExtension::ToHeroType(characterType);
    const Shared::HeroStaticData& hero = _staticDataRepository.Heroes().Get(heroType);
    Shared::DisguiseKitId kit = initialData.DisguiseKitId;
    if (kit == Shared::DisguiseKitId::Invalid) {
        Log::I().Warn(Format("{0}의 변장 키트가 지정되어 있지 않았습니다. 기본 키트를 사용합니다.", heroType));
        // Only a kit whose row names another hero is swapped for the default below. A kit with no
        // row at all gives null here and is kept as it came.
        kit = Shared::HeroTypeExtension::ToDefaultDisguiseKitId(heroType);
    } else if (const Shared::DisguiseKitStaticData* row = _staticDataRepository.Disguises().FindDisguiseKit(kit);
               row && row->TargetHero != heroType) {
        Log::I().Warn(
            Format("{0}의 변장 키트가 {1}로 잘못 지정되어 있었습니다. 기본 키트를 사용합니다.", heroType, kit));
        kit = Shared::HeroTypeExtension::ToDefaultDisguiseKitId(heroType);
    }
    auto& playerCharacter = node.AddComponent<PlayerCharacter>();
    // The chosen kit's name selects the animation path, so the kit must be settled by now. The
    // last argument is the collider's diameter: a radius of 0.5 passes 1.
    playerCharacter.AllocateSharedResources(characterType, "Heroes/" + EnumName(kit) + "/SD_Animation",
                                            hero.ColliderRadius, hero.HitBoxOffset, hero.HitBoxSize,
                                            2 * hero.ColliderRadius);
    return playerCharacter;
}

}  // namespace Vexel
