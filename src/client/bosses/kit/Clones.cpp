/*
 * Runs a boss's split as a chain of delayed calls on the unscaled clock. The combat frame checks
 * the threshold and sets a latch, the banner shows, then the marker, then the clone, each step
 * scheduling the next. The hook holds the latch, the marker and a handle to the clone, through
 * which the boss's death reaches it. The summoning itself stands apart from the hook and can be
 * called with any strategy.
 */
#include "client/bosses/kit/Clones.h"

#include <utility>

#include "client/stage/monsters/Monster.h"
#include "client/stage/monsters/strategies/SummonedMonsterStrategy.h"
#include "client/stage/objects/BossSpawnMarker.h"
#include "client/stage/runtime/DelayedCalls.h"
#include "client/stage/runtime/Stage.h"
#include "engine/scene/GameTime.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/stages/MonsterStaticDataRepository.h"

namespace Vexel {
namespace {

class CloneHook final : public BossHook {
public:
    explicit CloneHook(const BossClone& clone) : _clone(clone) {}

    // Only between skills, once in the boss's life.
    void CombatFrame(Stage& stage, Monster& owner) override {
        // Combat frames also run while a skill does, so the idle test holds the split back until
        // the skill has ended.
        if (_warned || _clone.CloneRow == nullptr || !owner.Action().IsIdle() || owner.IsDead())
            return;
        if (owner.CurrentHP() / owner.MaxHP() > _clone.Threshold)
            return;
        // Set before anything is scheduled: with the default delays the clone comes 3.2 s after
        // the banner (2 + 1.2), and the frames between must not start a second chain.
        _warned = true;
        Warn(stage);
        stage.UnscaledDelays().At(GameTime::UnscaledNow() + _clone.MarkerDelay, owner,
                                  [this, &stage, &owner] { ShowMarker(stage, owner); });
    }

    // The clone falls with the boss, however the boss dies.
    void OnDead(Stage& stage, Monster&) override {
        // An empty handle casts to null, so a boss that dies before its clone has come skips this.
        if (auto* clone = dynamic_cast<Monster*>(_cloneBody.Get()); clone && !clone->IsDead())
            clone->ForceKillSelf(stage);
        _cloneBody = {};
    }

private:
    static void Warn(Stage& stage) {
        static constexpr float BannerTime = 2;
        stage.Host().View.BeginBossEnragedWarning();
        stage.UnscaledDelays().At(GameTime::UnscaledNow() + BannerTime, stage,
                                  [&stage] { stage.Host().View.EndWarning(); });
    }

    // In the middle of the arena; the clone rises on it before its pulse is done.
    void ShowMarker(Stage& stage, Monster& owner) {
        // A fence, where there is one, takes precedence over the walkable area. The centre is
        // captured for the later call, so the clone rises where the marker stood.
        const Rect arena = stage.FenceRect().value_or(stage.WalkableArea());
        const Vec2 centre = arena.Center();
        _marker.Show(centre, stage.Data().Monsters().Get(owner.Type).ColliderRadius);
        stage.UnscaledDelays().At(GameTime::UnscaledNow() + _clone.CloneDelay, owner,
                                  [this, &stage, &owner, centre] { SummonClone(stage, owner, centre); });
    }

    void SummonClone(Stage& stage, Monster& owner, Vec2 at) {
        if (_cloneBody.Get() || owner.IsDead())
            return;
        // `first` stays false, so the clone does not begin its row's opening skill.
        _cloneBody = SummonChainedTwin(stage, owner, at, CreateBossIdleStrategy(*_clone.CloneRow));
    }

    const BossClone& _clone;
    bool _warned = false;
    CharacterHandle _cloneBody;
    BossSpawnMarker _marker;
};

}  // namespace

std::unique_ptr<BossHook> MakeCloneHook(const BossClone& clone) {
    return std::make_unique<CloneHook>(clone);
}

CharacterHandle SummonChainedTwin(Stage& stage, Monster& owner, Vec2 at, StrategyPtr strategy) {
    ISummonedMonsterCommandSender& sender =
        SummonMonster(stage,
                      {.Alliance = owner.Alliance(),
                       .Type = owner.Type,
                       .Data = MonsterInstanceInitialData::CreateForSummonMonster(at, owner),
                       .IsBoss = true},
                      0);
    sender.SendChainCommand(&owner);
    sender.SendChangeMonsterAIStrategyCommand(stage, std::move(strategy));
    // A cast to a reference throws on a mismatch instead of giving null, so the sender must be a
    // SummonedMonsterAIStrategy.
    if (Character* twin = dynamic_cast<SummonedMonsterAIStrategy&>(sender).Summoned())
        return CharacterHandle(*twin);
    return {};
}

}  // namespace Vexel
