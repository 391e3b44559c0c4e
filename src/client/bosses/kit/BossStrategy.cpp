#include "client/bosses/kit/BossStrategy.h"

#include <algorithm>
#include <limits>

#include "client/foundation/ResourcePool.h"
#include "client/stage/monsters/GenericStrategies.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/monsters/MonsterAIRegistry.h"
#include "client/stage/runtime/Stage.h"
#include "engine/animation/Rig.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/stages/MonsterStaticDataRepository.h"
#include "shared/static_data/stages/StageStaticDataRepository.h"

namespace Vexel {
namespace {

bool IsCoolTimeOver(const BossRow& row, float now, float moment) {
    return row.Family == BossFamily::InstanceList ? now > moment : now >= moment;
}

bool IsWaitOver(const BossRow& row, float now, float moment) {
    return row.Family == BossFamily::StaticList ? now >= moment : now > moment;
}

// The aura is a child of the boss's node under its own address, so that a boss never wears two.
void WearAura(Monster& owner, const BossAura& aura) {
    if (!aura.Path || owner.GetNode().FindChild(aura.Path))
        return;
    Engine::Node& effect = ResourcePool::Instance().InstantiateFromResource(aura.Path);
    effect.SetName(aura.Path);
    effect.SetParent(&owner.GetNode());
    effect.SetLocalPosition({});
    effect.SetLocalScale(1);
    effect.SetActive(true);
    auto& rig = effect.GetComponent<Engine::Rig>();
    rig.SetAnimation(0, aura.Appear, false);
    rig.AddAnimation(0, aura.Loop, true);
}

void TakeOffAura(Monster& owner, const BossAura& aura) {
    Engine::Node* effect = aura.Path ? owner.GetNode().FindChild(aura.Path) : nullptr;
    if (!effect)
        return;
    effect->GetComponent<Engine::Rig>().SetEmptyAnimation(0);
    ResourcePool::Instance().PutBackInstance(aura.Path, *effect);
}

class BossCombatStrategy final : public MonsterAIStrategyBase {
public:
    explicit BossCombatStrategy(const BossRow& row) : _row(row) {
        for (std::size_t i = 0; i < row.Skills.size(); ++i)
            _order.push_back(i);
        _endedAt.assign(row.Skills.size(), -row.SkillCoolTime);
    }

    void Begin(Stage& stage, Monster& owner) override {
        _next = Draw(stage, None);
        _coolEndsAt = -_row.CoolTime;
        // A new strategy stands until its first cool time, and then walks at once.
        _moveAt = GameTime::Now();
        _stopAt = _moveAt + _row.Steps.MoveTime;
        if (_row.Mover == BossMover::Bounce) {
            const float width = stage.StaticData().Width - 2 * owner.ColliderRadius();
            const float height = stage.StaticData().Height - 2 * owner.ColliderRadius();
            _bounds = {-width / 2, -height / 2, width, height};
        }
    }

    StrategyPtr Update(Stage& stage, Monster& owner) override {
        if (!owner.Action().IsIdle())
            return nullptr;
        const float now = GameTime::Now();
        if (_pending != None) {
            _coolEndsAt = now + _row.CoolTime;
            _endedAt[_pending] = now;
            _next = Draw(stage, _pending);
            _pending = None;
        }
        Character* target = FindBossTarget(stage, owner, _row.Family);
        if (!target)
            return _row.RestartsCombatWithoutTarget ? std::make_unique<BossCombatStrategy>(_row)
                                                    : CreateBossIdleStrategy(_row);
        const std::size_t due = _row.Picker == BossPicker::ByDistance ? ByDistance(owner, *target) : _next;
        if (!IsCoolTimeOver(_row, now, _coolEndsAt) || now < _endedAt[due] + _row.SkillCoolTime) {
            MoveBetweenSkills(stage, owner, *target, now);
            return nullptr;
        }
        _pending = due;
        StartBossSkill(stage, owner, target, _row.Skills[_pending]);
        return nullptr;
    }

    void End(Stage&, Monster&) override {}
    StrategyPtr OnHitted(Stage&, Monster&, Character*) override { return nullptr; }
    StrategyPtr OnDead(Stage&, Monster& owner) override {
        TakeOffAura(owner, _row.Aura);
        return nullptr;
    }

private:
    static constexpr std::size_t None = static_cast<std::size_t>(-1);

    void MoveBetweenSkills(Stage& stage, Monster& owner, const Character& target, float now) {
        switch (_row.Mover) {
            case BossMover::WalkAtTarget: owner.Move(target.Pos() - owner.Pos()); break;
            case BossMover::Stand: break;
            case BossMover::KeepDistance:
                if (now > _reaimAt) {
                    _reaimAt = now + _row.Keep.Reaim;
                    const Vec2 goal = target.Pos() + (owner.Pos() - target.Pos()).Normalized() * _row.Keep.Distance +
                                      stage.GetRandom().InsideUnitCircle() * _row.Keep.Scatter;
                    _heading = goal - owner.Pos();
                }
                owner.Move(_heading);
                break;
            case BossMover::Own:
                if (_row.MoveBetween)
                    _row.MoveBetween(stage, owner, target.Pos() - owner.Pos());
                break;
            case BossMover::Bounce: Bounce(stage, owner); break;
            case BossMover::StopAndGo:
                if (_isMoving && now > _stopAt) {
                    owner.StopMovement();
                    _isMoving = false;
                    _moveAt = now + _row.Steps.StopTime;
                } else if (!_isMoving && now > _moveAt) {
                    _isMoving = true;
                    _stopAt = now + _row.Steps.MoveTime;
                }
                if (_isMoving)
                    owner.Move(target.Pos() - owner.Pos());
                break;
        }
    }

    // Off the first edge it is past, in the order left, right, top, bottom: a corner takes two updates.
    void Bounce(Stage& stage, Monster& owner) const {
        Vec2 way = owner.MoveDir;
        if (way.SqrMagnitude() < 1e-10f)
            way = Vec2::Up.Rotated(static_cast<float>(stage.GetRandom().Range(1, 5)) * 90 + 40).Normalized();
        Vec2 at = owner.Pos();
        if (at.X < _bounds.XMin()) {
            way.X = -way.X;
            at.X = _bounds.XMin();
        } else if (at.X > _bounds.XMax()) {
            way.X = -way.X;
            at.X = _bounds.XMax();
        } else if (at.Y > _bounds.YMax()) {
            way.Y = -way.Y;
            at.Y = _bounds.YMax();
        } else if (at.Y < _bounds.YMin()) {
            way.Y = -way.Y;
            at.Y = _bounds.YMin();
        }
        owner.GetNode().SetPosition(at);
        owner.Move(way.Normalized());
    }

    std::size_t ByDistance(const Monster& owner, const Character& target) const {
        return Distance(owner.Pos(), target.Pos()) < _row.NearDistance ? _row.Skills.size() - 1 : 0;
    }

    std::size_t Draw(Stage& stage, std::size_t justUsed) {
        if (_row.Picker == BossPicker::Alternating)
            return justUsed == None ? 0 : (justUsed + 1) % _order.size();
        if (_row.Picker == BossPicker::RandomThenAlternating)
            return justUsed == None ? stage.GetRandom().Index(_order.size()) : (justUsed + 1) % _order.size();
        return DrawSkill(_order, justUsed, stage.GetRandom());
    }

    const BossRow& _row;
    std::vector<std::size_t> _order;
    std::size_t _pending = None;
    std::size_t _next = None;
    float _coolEndsAt = 0;
    std::vector<float> _endedAt;
    float _reaimAt = -std::numeric_limits<float>::max();
    Vec2 _heading;
    Rect _bounds;
    float _moveAt = 0;
    float _stopAt = 0;
    bool _isMoving = false;
};

class BossIdleStrategy final : public MonsterAIStrategyBase {
public:
    BossIdleStrategy(const BossRow& row, bool opens) : _row(row), _opens(opens && row.Opening) {}

    void Begin(Stage&, Monster& owner) override {
        _begunAt = GameTime::Now();
        owner.StopMovement();
        WearAura(owner, _row.Aura);
    }

    StrategyPtr Update(Stage& stage, Monster& owner) override {
        if (_row.Opening && !owner.Action().IsIdle())
            return nullptr;
        if (_opens) {
            _opens = false;
            StartBossSkill(stage, owner, nullptr, *_row.Opening);
            return nullptr;
        }
        if (!IsWaitOver(_row, GameTime::Now(), _begunAt + _row.FirstWait))
            return nullptr;
        if (!FindBossTarget(stage, owner, _row.Family))
            return nullptr;
        return std::make_unique<BossCombatStrategy>(_row);
    }

    void End(Stage&, Monster&) override {}
    StrategyPtr OnHitted(Stage&, Monster&, Character*) override { return nullptr; }
    StrategyPtr OnDead(Stage&, Monster& owner) override {
        TakeOffAura(owner, _row.Aura);
        return nullptr;
    }

private:
    const BossRow& _row;
    bool _opens;
    float _begunAt = 0;
};

std::vector<const BossRow*>& Rows() {
    static std::vector<const BossRow*> rows;
    return rows;
}

}  // namespace

StrategyPtr CreateBossIdleStrategy(const BossRow& row, bool first) {
    return row.OwnIdle ? row.OwnIdle(row) : std::make_unique<BossIdleStrategy>(row, first);
}

Character* FindBossTarget(Stage& stage, const Monster& owner, BossFamily family) {
    // The instance-list and hybrid bosses take the nearest living enemy, hit-immune or not.
    return FindTarget(stage, owner,
                      family == BossFamily::StaticList ? SearchFilter::Hittable : SearchFilter::NearestMustBeHittable);
}

std::size_t DrawSkill(std::vector<std::size_t>& order, std::size_t justUsed, Random& random) {
    const bool excludes = justUsed != NoSkill && order.size() >= 3;
    if (excludes)
        order.erase(std::find(order.begin(), order.end(), justUsed));
    const std::size_t drawn = order[random.Index(order.size())];
    if (excludes)
        order.push_back(justUsed);
    return drawn;
}

void RegisterBoss(const BossRow& row) {
    RegisterMonsterAI(row.AIType, [&row](Monster&, std::unique_ptr<MonsterAIBlackboardBase>) {
        return CreateBossIdleStrategy(row, true);
    });
    if (std::ranges::find(Rows(), &row) == Rows().end())
        Rows().push_back(&row);
}

const std::vector<const BossRow*>& RegisteredBosses() {
    return Rows();
}

const BossRow* FindBoss(MonsterAIType type) {
    const auto found = std::ranges::find_if(Rows(), [type](const BossRow* row) { return row->AIType == type; });
    return found == Rows().end() ? nullptr : *found;
}

Shared::CharacterType BossBodyOf(const Stage& stage, const BossRow& row) {
    for (const auto& [type, monster] : stage.Data().Monsters().Monsters())
        if (monster.AIType == row.AIType)
            return type;
    return Shared::CharacterType::None;
}

}  // namespace Vexel
