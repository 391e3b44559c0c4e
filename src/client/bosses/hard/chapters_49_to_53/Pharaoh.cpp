// The hard pharaoh: two elite sedan chiefs called onto random points of the arena, who walk at the hero and call
// monsters of their own, beside the two mixed-era pharaohs' rain of stones, fans and rings of wavy stones. He never
// walks.
#include "client/bosses/kit/BorrowedSkills.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/kit/Summons.h"
#include "client/foundation/EngineGlobal.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/runtime/Stage.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/stages/MonsterStaticDataRepository.h"

namespace Vexel {

extern const BossRow EraMixPharaohBoss;
extern const BossRow EraMixPharaoh2Boss;

namespace {

// The circles show until the chiefs come after a second of the summoning loop; the chiefs arrive in a summoning
// circle and smoke, each appearing for that second.
void EraHard_Boss_PharaohSummonAction(BossSkill& skill) {
    static constexpr auto SummonCharacterType = Shared::CharacterType::EraHard_EliteSedanChief;
    static constexpr float SummonTime = 1;
    const float ready = skill.Play("attack_ready").End;
    skill.Loop("attack_loop", SummonTime);
    skill.Play("idle");
    const Cast now = skill.Present();
    const float size = now.GetStage().Data().Monsters().Get(SummonCharacterType).ColliderRadius * 1.5f;
    const std::vector<Vec2> points = PointsInRect(now.Arena(), 2, now.Dice());
    const SummonRecord chief{.Type = SummonCharacterType,
                             .InheritWeights = true,
                             .MarkerRadius = size,
                             .AppearTime = SummonTime,
                             .Strategy = MonsterAIType::EliteSummonAI};
    skill.After(skill.Start(), [chief, points, warnFor = ready + SummonTime - skill.Start()](Cast& cast) {
        MarkSummons(cast, chief, points, warnFor);
    });
    // Each chief in turn, then the circle and the smoke over it at his point.
    skill.After(ready + SummonTime, [chief, points, size](Cast& cast) {
        for (const Vec2 point : points) {
            Summon(cast, chief, {point});
            for (const char* picture :
                 {"Stages/SkillEffects/SummonChapter4Circle", "Stages/ETCEffects/SummonSmokeChapter3"})
                EngineGlobal::SpriteAnimations().CreateAndPlaySpriteAnimation(picture, point, {size, size});
        }
    });
}

void EraMixPharaohRandomAreaEffectAction(BossSkill& skill) {
    RunBorrowedSkill(skill, EraMixPharaohBoss, "EraMixPharaohRandomAreaEffectAction");
}
void EraMixPharaoh2MultiSectorProjectileAction(BossSkill& skill) {
    RunBorrowedSkill(skill, EraMixPharaoh2Boss, "EraMixPharaoh2MultiSectorProjectileAction");
}
void EraMixPharaoh2CircleWaveProjectileAction(BossSkill& skill) {
    RunBorrowedSkill(skill, EraMixPharaoh2Boss, "EraMixPharaoh2CircleWaveProjectileAction");
}

}  // namespace

extern const BossRow HardPharaohBoss{
    .Name = "EraHard_Boss_Pharaoh",
    .AIType = MonsterAIType::EraHard_Boss_PharaohAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"EraMixPharaohRandomAreaEffectAction", EraMixPharaohRandomAreaEffectAction},
               {"EraHard_Boss_PharaohSummonAction", EraHard_Boss_PharaohSummonAction},
               {"EraMixPharaoh2MultiSectorProjectileAction", EraMixPharaoh2MultiSectorProjectileAction},
               {"EraMixPharaoh2CircleWaveProjectileAction", EraMixPharaoh2CircleWaveProjectileAction}},
    .Mover = BossMover::Stand};

}  // namespace Vexel
