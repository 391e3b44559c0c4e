/*
 * Throws pooled bone and skull sprites out of a dying character and recycles them once their
 * animation is over. Each death makes one burst: a tween sequence together with handles to the
 * pieces it moves. A ticker component on the root node calls the manager's Update each frame,
 * which looks for completed sequences and returns their pieces. Manager and root can end in either
 * order, so the link between them is cut explicitly.
 */
#include "client/stage/objects/DeadEffects.h"

#include "base/Format.h"
#include "client/foundation/ResourcePool.h"
#include "client/stage/characters/Character.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace Vexel {

namespace Tweens = Engine::Tweens;

namespace {

// Runs the manager's recycling once a frame, for as long as the manager lasts.
class DeadEffectTicker final : public Component {
public:
    explicit DeadEffectTicker(DeadEffectManager& manager) : Manager(&manager) {}
    void Update() override {
        if (Manager)
            Manager->Update();
    }

    // Not owning; the manager sets it to null when it goes first, and Update then does nothing.
    DeadEffectManager* Manager;
};

}  // namespace

void DeadEffectObjectBase::AllocateSharedResources(DeadEffectType type, const char* effectPath) {
    // This is also the pool key, so it decides which kind the piece is given back as.
    DeadEffectObjectType = type;
    _spriteRenderer = &GetNode().AddComponent<Engine::SpriteRenderer>(
        ResourcePool::Instance().LoadResource<Engine::Sprite>(effectPath), Engine::SortingLayer::LowParticle);
}

void DeadEffectObjectBase::Initialize(Vec2 position) {
    _spriteRenderer->SetColor({1, 1, 1, 1});
    // At X 5, an owner at Y 2 gets -100 + 5 = -95 and one at Y 1 gets 0 + 5 = 5, which draws in
    // front. The X term separates owners at the same height.
    _spriteRenderer->Order = static_cast<int>(-100 * (position.Y - 1)) + static_cast<int>(position.X) % 80;
}

DeadEffectManager::DeadEffectManager(Stage& stage)
    : _stage(stage),
      _pool([this](const DeadEffectType& type) -> DeadEffectObjectBase& { return AllocateObject(type); }) {}

// The root may outlive its stage within the frame: its ticker stops here.
DeadEffectManager::~DeadEffectManager() {
    if (_deadEffectsRoot)
        if (auto* ticker = _deadEffectsRoot->FindComponent<DeadEffectTicker>())
            ticker->Manager = nullptr;
}

Node& DeadEffectManager::Root() {
    // Built on first use and again after a scene change has removed the old one, each time with a
    // ticker, without which finished bursts would never be collected.
    if (!_deadEffectsRoot) {
        Node& root = Node::Create("@DeadEffectsRoot");
        root.AddComponent<DeadEffectTicker>(*this);
        _deadEffectsRoot = &root;
    }
    return *_deadEffectsRoot;
}

void DeadEffectManager::InitializeForStageScene() {
    Root();
    for (DeadEffectType type : {DeadEffectType::Bone, DeadEffectType::Skull})
        _pool.Reserve(type, 20);
}

DeadEffectObjectBase& DeadEffectManager::AllocateObject(DeadEffectType deadEffectType) {
    const char* path = nullptr;
    switch (deadEffectType) {
        case DeadEffectType::Bone: path = "Stages/DeadEffects/bone.png"; break;
        case DeadEffectType::Skull: path = "Stages/DeadEffects/skull.png"; break;
        // An unknown kind throws before any node is made, so nothing is left behind under the
        // root.
        default: throw NotImplementedException(Format("{0} 구현 안됨. 구현해주세요.", EnumName(deadEffectType)));
    }
    Node& node = Root().AddChild(EnumName(deadEffectType));
    auto& piece = node.AddComponent<DeadEffectObjectBase>();
    piece.AllocateSharedResources(deadEffectType, path);
    return piece;
}

DeadEffectObjectBase& DeadEffectManager::TakeOneFromPool(DeadEffectType key) {
    DeadEffectObjectBase& piece = _pool.TakeOne(key);
    piece.GetNode().SetParent(&Root());
    piece.GetNode().SetActive(true);
    return piece;
}

void DeadEffectManager::CreateNormalDeadEffect(Character& owner, Vec2 hitVector) {
    Random& random = _stage.GetRandom();
    Burst burst{.Sequence = Tweens::Sequence(Root())};
    // Drawn once per burst, so all its pieces share one strength; it sets both how far they fly
    // along the hit vector and how high they jump.
    const float jumpPower = random.Range(1.0f, 3.0f);
    const int bones = random.Range(2, 5), skulls = random.Range(0, 2);
    const auto addPiece = [&](DeadEffectType type) {
        DeadEffectObjectBase& piece = TakeOneFromPool(type);
        // The draw order comes from the owner's Pos, though the piece starts its flight at UIPos.
        piece.Initialize(owner.Pos());
        const float duration = random.Range(0.4f, 0.6f);
        Node& node = piece.GetNode();
        node.SetPosition(owner.UIPos());
        node.SetLocalRotation(random.Range(0.f, 360.f));
        // With a hit vector of (1, 0) and a power of 2, pieces land around 2 units to the right of
        // the owner, scattered within a unit circle.
        const Vec2 landing = hitVector * jumpPower + owner.Pos() + random.InsideUnitCircle();
        // Joined, so the pieces all fly at once instead of one after another.
        burst.Sequence.Join(Tweens::LocalJump(node, landing, jumpPower, 1, duration))
            .Join(Tweens::ShakeRotation(node, duration,
                                        {.Strength = random.Range(1.f, 2.f) * 360, .Vibrato = 0, .Randomness = 90}));
        burst.Pieces.emplace_back(piece);
    };
    for (int i = 0; i < bones; ++i)
        addPiece(DeadEffectType::Bone);
    for (int i = 0; i < skulls; ++i)
        addPiece(DeadEffectType::Skull);
    // The fade starts at 0.6 s, the longest flight, so no piece fades in the air; the burst ends
    // at 0.9 s.
    for (const Handle<DeadEffectObjectBase>& piece : burst.Pieces)
        burst.Sequence.Insert(0.6f, Tweens::Fade(piece->Sprite(), 0, 0.3f));
    // Keeps the finished sequence alive so that Update can still see it as complete; Update then
    // kills it itself.
    burst.Sequence.SetAutoKill(false);
    _aliveSequenceAndDeadEffectObjects.push_back(std::move(burst));
}

void DeadEffectManager::Update() {
    std::erase_if(_aliveSequenceAndDeadEffectObjects, [&](Burst& burst) {
        if (!burst.Sequence.IsComplete())
            return false;
        // A handle is empty when its piece was destroyed in the meantime, and such a piece is
        // skipped.
        for (const Handle<DeadEffectObjectBase>& piece : burst.Pieces)
            if (piece)
                _pool.PutBack(*piece);
        burst.Sequence.Kill();
        return true;
    });
}

void DeadEffectManager::ClearBeforeChangingScene(Engine::Scene& relatedScene) {
    for (Burst& burst : _aliveSequenceAndDeadEffectObjects) {
        // The sequence is killed before its pieces are destroyed, so it no longer moves them.
        // Pieces in flight are destroyed here rather than returned to the pool.
        burst.Sequence.Kill();
        for (const Handle<DeadEffectObjectBase>& piece : burst.Pieces)
            if (piece)
                piece->GetNode().Destroy();
    }
    _aliveSequenceAndDeadEffectObjects.clear();
    _pool.DestroyAll(relatedScene);
    // A root in another scene is left running. Otherwise its ticker is detached first, and the
    // emptied handle makes the next use build a new root.
    if (_deadEffectsRoot && &_deadEffectsRoot->GetScene() == &relatedScene) {
        if (auto* ticker = _deadEffectsRoot->FindComponent<DeadEffectTicker>())
            ticker->Manager = nullptr;
        _deadEffectsRoot->Destroy();
        _deadEffectsRoot = {};
    }
}

}  // namespace Vexel
