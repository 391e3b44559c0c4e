/*
 * Builds a card for one collection target and the hero table from which completion is judged. The
 * constructor makes the child widgets once; Initialize then sets the dark veil and hands over to
 * one of two methods by target type. Each of those turns on its own grade display and turns the
 * other off, so a card can be filled again with the other kind of target.
 */
#include "client/ui/lobby/events/collection/CollectionItemCard.h"

#include "client/ui/framework/ScreenKit.h"

namespace Vexel {

using namespace ScreenKit;

// Re-keys the player's heroes by hero type, dropping the key of the source map. The table is built
// afresh on each call, and the claim check in CollectionItemDisplayer uses it too, so veil and
// claim follow the same rule.
Shared::OwnedHeroes HeroesByType(const Shared::UserGameData& data) {
    Shared::OwnedHeroes heroes;
    for (const auto& [id, hero] : data.Heroes)
        heroes.Set(hero.HeroType, hero);
    return heroes;
}

CollectionItemCard::CollectionItemCard() {
    SetSize({130, 160});
    _rewardItemCard = &Place(AddChild<RewardItemCard>("_rewardItemCard"), {.Size = {130, 130}, .Pin = Anchor::Top});
    // Four stars at their own size, drawn smaller to sit under the card.
    _characterGradeStarDisplayer = &Place(AddChild<CharacterGradeStarDisplayer>("_characterGradeStarDisplayer"),
                                          {.Size = {176, 44}, .Pin = {Anchor::Bottom, {0, -7}}, .Input = false});
    // At 0.7 the stars measure 123.2 by 30.8, which fits the 130 wide card.
    _characterGradeStarDisplayer->SetLocalScale(0.7f);
    _disguiseGradeDisplayer = &Place(AddChild<DisguiseGradeDisplayer>("_disguiseGradeDisplayer"),
                                     {.Size = {130, 30}, .Pin = Anchor::Bottom, .Input = false});
    _grayImage = &Place(AddImage(*this, "_grayImage"), {.Size = {130, 160}, .Pin = Anchor::Center, .Input = false});
    _grayImage->SetShape(Shape{.Top = Color{0, 0, 0, 0.6f}, .Radius = 18});
}

void CollectionItemCard::Initialize(const Shared::CollectionTargetItem& target, const Shared::UserGameData& data) {
    _grayImage->SetActive(!target.IsCompleted(HeroesByType(data), data.DisguiseKits));
    // A hero target must carry Hero and a kit target DisguiseKit, as value() is called with no
    // check before it. A type without a case falls through to the throw.
    switch (target.TargetType) {
        case Shared::CollectionTargetType::Hero: InitializeHeroTarget(target.Hero.value(), target.TargetGrade); return;
        case Shared::CollectionTargetType::DisguiseKit:
            InitializeDisguiseKitTarget(target.DisguiseKit.value(), target.TargetGrade);
            return;
    }
    throw NotImplementedException(Format("[{0}] is not implemented.", EnumName(target.TargetType)));
}

void CollectionItemCard::InitializeHeroTarget(HeroType heroType, Grade grade) {
    _characterGradeStarDisplayer->SetActive(true);
    _disguiseGradeDisplayer->SetActive(false);
    _rewardItemCard->InitializeForCharacter(heroType, grade, 1);
    _characterGradeStarDisplayer->Initialize(grade, false);
}

void CollectionItemCard::InitializeDisguiseKitTarget(Shared::DisguiseKitId kitId, Grade grade) {
    _characterGradeStarDisplayer->SetActive(false);
    _disguiseGradeDisplayer->SetActive(true);
    _rewardItemCard->InitializeForDisguiseKit(kitId, 1);
    // The grade is carried over by its number, so only 0 up to the number of DisguiseGrade::A may
    // pass; any other grade throws before the cast.
    if (static_cast<int>(grade) < 0 || static_cast<int>(grade) > static_cast<int>(Shared::DisguiseGrade::A))
        throw NotImplementedException(Format("[{0}] can not be converted to DisguiseGrade.", EnumName(grade)));
    _disguiseGradeDisplayer->Initialize(static_cast<Shared::DisguiseGrade>(static_cast<int>(grade)));
}

}  // namespace Vexel
