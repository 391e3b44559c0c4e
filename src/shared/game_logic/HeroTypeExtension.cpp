/*
 * Translates between hero types, character types and default kits through one constant table whose
 * rows tie the three together. NamesOf searches a chosen column, and the converters read another
 * field of the row it returns. IsHeroType searches the same table but answers false where they
 * throw.
 */
#include "shared/game_logic/HeroTypeExtension.h"

#include <algorithm>

namespace Shared {
namespace HeroTypeExtension {
namespace {

struct HeroNames {
    HeroType Hero;
    CharacterType Character;
    DisguiseKitId DefaultKit;
};

// A hero without a row here is denied by IsHeroType and makes the converters throw.
constexpr HeroNames Heroes[] = {
    {HeroType::Zavod, CharacterType::Zavod, DisguiseKitId::Zavod_Default},
    {HeroType::Direraz, CharacterType::Direraz, DisguiseKitId::Direraz_Default},
    {HeroType::Alpha, CharacterType::Alpha, DisguiseKitId::Alpha_Default},
    {HeroType::Zodovevo, CharacterType::Zodovevo, DisguiseKitId::Zodovevo_Default},
    {HeroType::Yoyo, CharacterType::Yoyo, DisguiseKitId::Yoyo_Default},
    {HeroType::Dice, CharacterType::Dice, DisguiseKitId::Dice_Default},
    {HeroType::Gum, CharacterType::Gum, DisguiseKitId::Gum_Default},
    {HeroType::Doduz, CharacterType::Doduz, DisguiseKitId::Doduz_Default},
    {HeroType::Ziduv, CharacterType::Ziduv, DisguiseKitId::Ziduv_Default},
    {HeroType::Vavodo, CharacterType::Vavodo, DisguiseKitId::Vavodo_Default},
};

// Key is deduced from both the value and the column, so looking for a HeroType in the Character
// column does not compile.
template <class Key>
const HeroNames& NamesOf(Key key, Key HeroNames::*column) {
    const HeroNames* found = std::ranges::find(Heroes, key, column);
    if (found == std::end(Heroes))
        throw Unhandled(key);
    return *found;
}

}  // namespace

bool IsHeroType(CharacterType type) {
    return std::ranges::find(Heroes, type, &HeroNames::Character) != std::end(Heroes);
}

HeroType ToHeroType(CharacterType type) {
    return NamesOf(type, &HeroNames::Character).Hero;
}

CharacterType ToCharacterType(HeroType type) {
    return NamesOf(type, &HeroNames::Hero).Character;
}

DisguiseKitId ToDefaultDisguiseKitId(HeroType type) {
    return NamesOf(type, &HeroNames::Hero).DefaultKit;
}

}  // namespace HeroTypeExtension
}  // namespace Shared
