// Reinforcements: marks on the ground round the summoner, and a monster on each mark a moment later; and the drop
// ship, whose single monster lands as the long call-in ends. A summon already promised happens even when its
// summoner is interrupted, and ends with the stage.
#pragma once

#include <vector>

#include "base/Handle.h"
#include "client/stage/characters/Character.h"
#include "client/stage/characters/actions/SmartAction.h"

namespace Vexel {

class Monster;
class MonsterAnimationController;

struct SummonOrder {
    int SummonAmount = 1;
    float AttackPowerWeight = 1;
    float HpWeight = 1;
    CharacterType SummonCharacterType = CharacterType::None;
};

class MonsterSummonAction : public ActionBase {
public:
    static constexpr const char* SummonEffectPrefabPath = "Stages/ETCEffects/monsterWarning.prefab";
    static constexpr float SummonReadyDuration = 1.5f;
    static constexpr float SummonDelay = 0.2f;

    MonsterSummonAction(Monster& owner, Character* target, const SummonOrder& order,
                        MonsterAnimationController& animationController);

    void Begin(Stage* stage, float now) override;
    void Update(Stage* stage, float deltaTime, float now) override;
    std::unique_ptr<ActionBase> End(Stage* stage) override;
    // An outstanding summon still comes at its time.
    bool Cancel(Stage* stage) override;

private:
    void HandOver(Stage* stage);

    Monster& _owner;
    CharacterHandle _ownerHandle;
    Handle<Character> _target;
    SummonOrder _order;
    float _summonFrameAt = 0;
    std::vector<Vec2> _summonPositions;
    bool _isSummoned = false;
};

// The drop ship's call-in: a signal, a landing mark, and the monster when the action ends.
class DropShipSummonAction final : public TimelineAction {
public:
    static constexpr const char* SummonGroundEffectPath = "Stages/ETCEffects/edf_summon_eff.prefab";
    static constexpr const char* SummonWifiEffectPath = "Stages/SkillEffects/FX_EarthGuardian_Wifi.prefab";
    static constexpr const char* WifiReadyAnimationName = "SummonExecutionBegin";
    static constexpr const char* WifiSummonAnimationName = "SummonExecutionRepeat";
    static constexpr const char* WifiEndAnimationName = "SummonExecutionEnd";

    DropShipSummonAction(CharacterType summonMonsterType, float attackPowerWeight, float hpWeight,
                         float summonDuration);

    void Initialize(Monster& owner, MonsterAnimationController& animationController);
    void Begin(Stage* stage, float now) override;
    // A summon still pending when the time is up happens now: a frame that lands exactly on the end runs the
    // timeline before the end, but a sub-action due then is not yet strictly past.
    std::unique_ptr<ActionBase> End(Stage* stage) override;
    bool Cancel(Stage* stage) override;
    bool HasSummoned() const { return _hasSummoned; }
    Node* SignalEffect() const { return _summonWifiEffect.Get(); }

private:
    void Summon(Stage& stage);
    void ReturnEffects();

    CharacterType _summonMonsterType;
    float _attackPowerWeight;
    float _hpWeight;
    float _summonDuration;
    Monster* _owner = nullptr;
    CharacterHandle _ownerHandle;
    Vec2 _summonPosition;
    bool _hasSummoned = false;
    Handle<Node> _summonWifiEffect;
    Handle<Node> _summonGroundEffect;
};

// Creates the monsters of one summon at the points, on the summoner's side.
void SummonMonstersAt(Stage& stage, AllianceType alliance, const SummonOrder& order, const std::vector<Vec2>& points);

}  // namespace Vexel
