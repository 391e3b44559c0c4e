/*
 * Lends particle effects out of the instance pool and takes them back when their time is up. Take
 * fetches and places an instance, the CreateParticle overloads give it a life time, list it as
 * alive and show it, and Update returns the expired ones through PutBack. Update is driven by a
 * ticker node that Take makes on demand, so no frame work is done before the first effect. The
 * alive list holds handles, because an effect's node can be destroyed from elsewhere.
 */
#include "client/stage/objects/ParticleManager.h"

#include <utility>

#include "client/foundation/ResourcePool.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"

namespace Vexel {

namespace {

// Runs the manager's expiry once a frame, as the effects live on the game clock.
// Drives the manager from the scene's frame until the manager lets go of it.
class ParticleTicker final : public Component {
public:
    explicit ParticleTicker(ParticleManager& manager) : _manager(&manager) {}
    void Update() override {
        if (_manager)
            _manager->Update();
    }
    void Detach() { _manager = nullptr; }

private:
    ParticleManager* _manager;
};

}  // namespace

// One effect

float ParticleObject::CalculateParticleLifeTime() const {
    // Duration is divided by speed: 2 seconds at half speed last 4 and outweigh 3 seconds at full
    // speed. Disabled systems do not count, even looping ones, and without an enabled system the
    // result is 0.
    float longest = 0;
    for (const Engine::ParticleSystem* system : GetNode().ComponentsInChildren<Engine::ParticleSystem>()) {
        if (!system->IsEnabled())
            continue;
        if (system->Settings.Loop)
            return -1;
        longest = std::max(longest, system->Settings.Duration / system->SimulationSpeed);
    }
    return longest;
}

void ParticleObject::Initialize(const std::string& resourceFullPath, float lifeTime) {
    PoolingKey = resourceFullPath;
    // A life time of 0 or -1 has run out already, so a looping effect lasts only if its creator
    // sets infinity before the next Update.
    _destroyAt = GameTime::Now() + lifeTime;
}

// Reaches only the system on the effect's own node; those on child nodes keep their size.
void ParticleObject::SetRootScale(float scale) {
    if (auto* root = GetNode().FindComponent<Engine::ParticleSystem>())
        root->StartSizeMultiplier = scale;
}

void ParticleObject::SetTint(Color tint) {
    for (Engine::ParticleSystem* system : GetNode().ComponentsInChildren<Engine::ParticleSystem>())
        system->SetColor(tint);
}

void ParticleObject::Reset() {
    for (Engine::ParticleSystem* system : GetNode().ComponentsInChildren<Engine::ParticleSystem>())
        system->Clear();
    // Leaves the parent, so that destroying the parent cannot take a pooled instance with it.
    GetNode().SetParent(nullptr);
    GetNode().SetActive(false);
}

// The manager

ParticleManager::ParticleManager(Stage&) {}

// A stage that goes without clearing for a scene change must not leave its ticker calling into it.
ParticleManager::~ParticleManager() {
    DetachTicker();
}

void ParticleManager::DetachTicker() {
    // The handle is emptied first, so a second call finds nothing to do. Detaching before
    // destroying leaves any update the ticker still gets without a manager to call.
    if (Node* ticker = std::exchange(_ticker, {}).Get()) {
        ticker->GetComponent<ParticleTicker>().Detach();
        ticker->Destroy();
    }
}

ParticleObject& ParticleManager::Take(const std::string& particlePath, Vec2 pos, float rotation) {
    if (!_ticker) {
        Node& ticker = Node::Create("@ParticleManager");
        ticker.AddComponent<ParticleTicker>(*this);
        _ticker = &ticker;
    }
    auto& particle = ResourcePool::Instance().InstantiateFromResource<ParticleObject>(particlePath);
    particle.GetNode().SetPosition(pos);
    particle.GetNode().SetLocalRotation(rotation);
    return particle;
}

ParticleObject& ParticleManager::CreateParticle(const std::string& particlePath, Vec2 pos, Vec2 localScale) {
    return CreateParticle(particlePath, pos, 0, localScale);
}

ParticleObject& ParticleManager::CreateParticle(const std::string& particlePath, Vec2 pos, float rotation, Vec2 scale) {
    ParticleObject& particle = Take(particlePath, pos, rotation);
    particle.Initialize(particlePath, particle.CalculateParticleLifeTime());
    particle.GetNode().SetLocalScale(scale);
    _aliveParticles.emplace_back(particle);
    // Shown last, once place, scale and expiry are set.
    particle.GetNode().SetActive(true);
    return particle;
}

// The type of the last argument picks the overload: a float is a life time, a Vec2 a scale.
ParticleObject& ParticleManager::CreateParticle(const std::string& particlePath, Vec2 pos, float rotation,
                                                float lifeTime) {
    ParticleObject& particle = Take(particlePath, pos, rotation);
    particle.Initialize(particlePath, lifeTime);
    _aliveParticles.emplace_back(particle);
    particle.GetNode().SetActive(true);
    return particle;
}

void ParticleManager::RemoveParticle(ParticleObject& member) {
    // Unlisted before it is pooled; otherwise Update could put the same instance back a second
    // time.
    std::erase(_aliveParticles, Handle<ParticleObject>(member));
    PutBack(member);
}

void ParticleManager::PutBack(ParticleObject& member) {
    member.Reset();
    ResourcePool::Instance().PutBackInstance(member.PoolingKey, member);
}

void ParticleManager::Update() {
    const float now = GameTime::Now();
    // Expired effects are only collected during the erase and put back afterwards, so that nothing
    // PutBack sets off meets the list half rearranged.
    std::vector<ParticleObject*> particlesToDelete;
    std::erase_if(_aliveParticles, [&](const Handle<ParticleObject>& particle) {
        if (!particle)
            return true;
        if (particle->IsAlive(now))
            return false;
        particlesToDelete.push_back(particle.Get());
        return true;
    });
    for (ParticleObject* particle : particlesToDelete)
        PutBack(*particle);
}

// Destroys the scene's effects instead of pooling them. Those in other scenes stay listed, and the
// next Take makes a new ticker.
void ParticleManager::ClearBeforeChangingScene(Engine::Scene& relatedScene) {
    std::erase_if(_aliveParticles, [&](const Handle<ParticleObject>& particle) {
        if (!particle)
            return true;
        if (&particle->GetNode().GetScene() != &relatedScene)
            return false;
        particle->GetNode().Destroy();
        return true;
    });
    DetachTicker();
}

}  // namespace Vexel
