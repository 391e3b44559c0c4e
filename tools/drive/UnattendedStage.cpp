#include "drive/UnattendedStage.h"

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/scenes/BaseScene.h"
#include "client/stage/bosses/Bosses.h"
#include "client/stage/characters/CharacterPool.h"
#include "client/stage/characters/Stats.h"
#include "client/stage/heroes/LevelCalculator.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/monsters/MonsterAIRegistry.h"
#include "client/stage/runtime/Stage.h"
#include "client/stage/skills/SkillSet.h"
#include "engine/scene/Scene.h"
#include "shared/game_logic/HeroTypeExtension.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"

namespace Vexel {
namespace {

AppOptions Unwatched(AppOptions options, std::uint64_t seed) {
    options.Headless = true;
    options.OpensSplash = false;
    options.Seed = seed;
    return options;
}

}  // namespace

HeadlessStageWorld::HeadlessStageWorld(AppOptions options, std::uint64_t seed)
    : _app(Unwatched(std::move(options), seed), &_host) {
    RegisterMonsters();
    RegisterGenericMonsterAIs();
    RegisterBosses();
    EngineGlobal::Scenes().RegisterScene(SceneType::Stage, [](Scene& scene) -> BaseScene& {
        return scene.CreateNode("@Scene").AddComponent<BaseScene>(SceneType::Stage);
    });
    _scene = &EngineGlobal::Scenes().Start(SceneType::Stage).GetNode().GetScene();
}

PlayerCharacter& EnterHero(Stage& stage, const std::string& heroName, SkillSet& skills) {
    const Shared::StaticDataRepository& data = stage.Data();
    const auto heroType = TryParseEnum<Shared::HeroType>(heroName, true);
    if (!heroType)
        throw ArgumentException("There is no hero \"" + heroName + "\".");
    const auto kit = Shared::HeroTypeExtension::ToDefaultDisguiseKitId(*heroType);
    const Shared::HeroStaticData& row = data.Heroes().Get(*heroType);
    PlayerCharacter& hero = stage.Characters().TakeOnePlayerCharacterFromPool(*heroType, kit);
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

}  // namespace Vexel
