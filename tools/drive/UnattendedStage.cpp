/*
 * Runs a stage that nobody watches and condenses its outcome into a number. The world object puts
 * the app on a simulated clock and a headless host, fills the monster registries and starts an
 * empty stage scene, into which a hero can then be entered by name. While the stage runs, its
 * prompts are only noted in a single pending slot, and `Settle` answers them later. The random
 * answers are drawn from the stage's own generator, so they belong to the sequence that the run
 * itself produces. The hash at the end lets two runs be compared without keeping their states.
 */
#include "drive/UnattendedStage.h"

#include <bit>

#include "client/bosses/Bosses.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/scenes/BaseScene.h"
#include "client/stage/characters/CharacterPool.h"
#include "client/stage/characters/Stats.h"
#include "client/stage/heroes/LevelCalculator.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/monsters/MonsterAIRegistry.h"
#include "client/stage/objects/OneOffEffects.h"
#include "client/stage/runtime/Stage.h"
#include "client/stage/skills/SkillSet.h"
#include "engine/scene/Scene.h"
#include "shared/game_logic/HeroTypeExtension.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"

namespace Vexel {
namespace {

// Works on its own copy of the options, so the caller's stay as they were. The clock is stored by
// address and must outlive the app that receives these options.
AppOptions Unwatched(AppOptions options, std::uint64_t seed, const IClock& clock) {
    options.Headless = true;
    options.Clock = &clock;
    options.OpensSplash = false;
    options.Seed = seed;
    return options;
}

}  // namespace

void UnattendedStageHost::AskSkillChoice(PlayerCharacter& hero,
                                         const std::vector<std::vector<Shared::SkillKey>>& offers) {
    // With nothing left to learn the selector offers meat or gold, and the pilot takes neither.
    if (offers.empty() || offers.front().empty())
        return;
    // Only the first list of cards is copied. Assigning the whole struct replaces whatever was
    // waiting, so at most one choice is pending at a time. The hero is held through a handle
    // because `Settle` may find it gone.
    _pending = {.Kind = Choice::Skill, .Hero = Handle<PlayerCharacter>(hero), .Skills = offers.front()};
}

void UnattendedStageHost::OpenSkillBox(PlayerCharacter& hero, int count) {
    _pending = {.Kind = Choice::SkillBox, .Hero = Handle<PlayerCharacter>(hero), .Count = count};
}

// An empty offer leaves a choice that is already waiting untouched, since the slot is written only
// when there is a first effect to take.
void UnattendedStageHost::OpenOneOffEffectChoice(PlayerCharacter& hero, const std::vector<OneOffEffectId>& offers) {
    if (!offers.empty())
        _pending = {.Kind = Choice::OneOffEffect, .Hero = Handle<PlayerCharacter>(hero), .Effect = offers.front()};
}

void UnattendedStageHost::Settle(Stage& stage) {
    // The slot is emptied before the choice is carried out. `UpdateLevelExp` below can lead to a
    // new `AskSkillChoice`, which stores the next choice here; clearing the slot afterwards would
    // wipe that out.
    Pending pending = std::exchange(_pending, {});
    PlayerCharacter* hero = pending.Hero.Get();
    // A choice whose hero has vanished or died is dropped, not kept for later, because the slot
    // has already been emptied.
    if (pending.Kind == Choice::None || !hero || hero->IsDead())
        return;
    switch (pending.Kind) {
        case Choice::Skill: {
            // The drawn number indexes the list directly, and the list has at least one card
            // because `AskSkillChoice` returns early on an empty offer. Three cards make the call
            // `Range(0, 3)`.
            const int card = stage.GetRandom().Range(0, static_cast<int>(pending.Skills.size()));
            hero->AcquireOrUpgradeSkill(pending.Skills[static_cast<std::size_t>(card)].Id, stage);
            // Comes after the card is applied. If the hero has gained further levels, the next
            // question lands in the emptied slot and is answered by the following `Settle`, so one
            // call answers one question.
            hero->UpdateLevelExp(stage);
            break;
        }
        case Choice::SkillBox:
            // A hero without a skill set gets nothing from the box. Otherwise the deck draws for
            // the stored count and each drawn skill is granted at once, without a further
            // question.
            if (const Shared::ISkillSet* held = hero->Skills())
                for (const Shared::SkillKey& skill :
                     hero->SkillDeck().SelectSkillsToLearnBySkillBox(*held, pending.Count, stage.GetRandom()))
                    hero->AcquireOrUpgradeSkill(skill.Id, stage);
            break;
        case Choice::OneOffEffect:
            stage.Extension<OneOffEffectManager>().GetOneOffEffect(pending.Effect).Invoke(stage);
            hero->UpdateLevelExp(stage);
            break;
        case Choice::None: break;
    }
}

// The app is given the addresses of the clock and the host, so both are declared before it in the
// class: they are built earlier and destroyed later. Reordering those members would leave the app
// with pointers to objects that do not exist yet.
HeadlessStageWorld::HeadlessStageWorld(AppOptions options, std::uint64_t seed)
    : _clock(options.Home), _app(Unwatched(options, seed, _clock.Clock()), &_host) {
    RegisterMonsters();
    RegisterGenericMonsterAIs();
    RegisterBosses();
    // The factory has to be registered before `Start` below asks for this scene type. It adds just
    // one node carrying a plain `BaseScene`.
    EngineGlobal::Scenes().RegisterScene(SceneType::Stage, [](Scene& scene) -> BaseScene& {
        return scene.CreateNode("@Scene").AddComponent<BaseScene>(SceneType::Stage);
    });
    // A borrowed pointer, which `StageScene` dereferences without a check.
    _scene = &EngineGlobal::Scenes().Start(SceneType::Stage).GetNode().GetScene();
}

// Throws an ArgumentException for an unknown name before any character is taken from the pool. The
// skill set is handed over by address, so it stays the caller's and has to live as long as the
// hero uses it.
PlayerCharacter& EnterHero(Stage& stage, const std::string& heroName, SkillSet& skills) {
    const Shared::StaticDataRepository& data = stage.Data();
    const auto heroType = TryParseEnum<Shared::HeroType>(heroName, true);
    if (!heroType)
        throw ArgumentException("There is no hero \"" + heroName + "\".");
    const auto kit = Shared::HeroTypeExtension::ToDefaultDisguiseKitId(*heroType);
    const Shared::HeroStaticData& row = data.Heroes().Get(*heroType);
    PlayerCharacter& hero = stage.Characters().TakeOnePlayerCharacterFromPool(*heroType, kit);
    // The hero is given its stats, level and skills before its node is activated, and it is on the
    // stage's list before it is told that it has entered.
    hero.InitializePlayerCharacter({.StaticData = &row,
                                    .DisguiseKitId = kit,
                                    .Stats = BaseStats::FromHeroData(row, {.HeroType = *heroType, .Level = 1}),
                                    .Level = std::make_shared<LevelCalculator>(data.ExpTable()),
                                    .Skills = &skills});
    hero.GetNode().SetActive(true);
    stage.AddPlayerCharacter(hero);
    hero.OnEnterredIntoStage(stage);
    return hero;
}

// Where everyone stands and how much life each has left, the kills and the frames: two runs that differ anywhere that
// matters differ here.
std::uint64_t StateHash(const Stage& stage, std::int64_t frames) {
    // The xor comes before the multiplication, so the order of the values counts as well as the
    // values themselves. Unsigned overflow simply wraps at 64 bits.
    const auto mix = [](std::uint64_t hash, std::uint64_t value) { return (hash ^ value) * 1099511628211ull; };
    const auto mixFloat = [&](std::uint64_t hash, float value) {
        // Hashes the exact bits, without tolerance: 1.0f goes in as 0x3F800000, and the smallest
        // rounding difference changes the result. Even 0.0f and -0.0f, which compare equal, hash
        // differently.
        return mix(hash, static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value)));
    };
    std::uint64_t hash = 14695981039346656037ull;
    hash = mix(hash, static_cast<std::uint64_t>(frames));
    hash = mix(hash, static_cast<std::uint64_t>(stage.EliminatedMonsters()));
    // Players go first, then monsters, each in the order the stage lists them. Two stages with the
    // same characters listed in another order therefore hash differently.
    for (AllianceType side : {AllianceType::Players, AllianceType::Monsters})
        for (const Character* character : stage.CharactersOf(side)) {
            hash = mix(hash, static_cast<std::uint64_t>(ToNumber(character->Type)));
            hash = mixFloat(mixFloat(mixFloat(hash, character->Pos().X), character->Pos().Y), character->CurrentHP());
        }
    return hash;
}

}  // namespace Vexel
