/*
 * Hands out node instances by address, takes them back for reuse, and looks up sprites and rigs.
 * Take prefers an idle instance and otherwise has Make build one, from a registered template or
 * else from the asset library; PutBackInstance files it under the address that the caller gives.
 * _stacks holds the idle instances by address and _idle holds the same ones as a set, so the two
 * have to change together.
 */
#include "client/foundation/ResourcePool.h"

#include "client/foundation/Log.h"
#include "client/foundation/SpriteAnimations.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/scene/World.h"

namespace Vexel {

namespace {

std::string MissingMessage(std::string_view fullPath) {
    return std::string(fullPath) + " 리소스 없음.";
}

// An empty path gives null without a log entry, and a DataErrorException is logged and gives null;
// other exceptions pass through. The return type is spelled out so that nullptr converts to a raw
// or a shared pointer alike.
template <class Load>
auto TryLoad(std::string_view fullPath, Load load) -> decltype(load()) {
    try {
        return fullPath.empty() ? nullptr : load();
    } catch (const DataErrorException& error) {
        Log::I().Error(MissingMessage(fullPath), error);
        return nullptr;
    }
}

}  // namespace

ResourcePool& ResourcePool::Instance() {
    if (ResourcePool* pool = ProcessWide<ResourcePool>::TryGet())
        return *pool;
    throw LogicErrorException("ResourcePool이 초기화 되기 전에 접근하였습니다. 초기화 순서 확인해주세요.");
}

void ResourcePool::RegisterTemplate(std::string_view fullPath, Template make) {
    if (!_templates.emplace(WithoutFileEnding(fullPath), std::move(make)).second)
        throw LogicErrorException(Format("The template {0} is registered twice.", fullPath));
}

bool ResourcePool::Contains(std::string_view fullPath) const {
    return _templates.contains(WithoutFileEnding(fullPath)) || AssetLibrary::Current().Contains(fullPath);
}

const Sprite* ResourcePool::LoadSprite(std::string_view fullPath) {
    return TryLoad(fullPath, [&] { return &AssetLibrary::Current().GetSprite(fullPath); });
}

std::shared_ptr<const RigDefinition> ResourcePool::LoadRig(std::string_view fullPath) {
    return TryLoad(fullPath, [&] { return AssetLibrary::Current().GetRig(fullPath); });
}

Node& ResourcePool::Take(std::string_view fullPath) {
    const auto stack = _stacks.find(WithoutFileEnding(fullPath));
    // The one put back last is tried first. Entries whose node has been destroyed meanwhile are
    // dropped on the way, so the loop can run out and leave a new one to be built.
    while (stack != _stacks.end() && !stack->second.empty()) {
        const Handle<Node> instance = std::move(stack->second.back());
        stack->second.pop_back();
        _idle.erase(instance);
        if (!instance || instance->IsDestroyed())
            continue;
        // An instance may have been put back while another scene was active, so it joins the one
        // that is active now.
        instance->MoveToScene(World::Current().ActiveScene());
        instance->SetActive(true);
        return *instance;
    }
    return Make(fullPath);
}

Node& ResourcePool::Make(std::string_view fullPath) {
    // A template wins over a library asset of the same address.
    if (const auto found = _templates.find(WithoutFileEnding(fullPath)); found != _templates.end()) {
        Node& instance = found->second();
        instance.SetName(found->first);
        return instance;
    }
    if (!AssetLibrary::Current().Contains(fullPath))
        throw LogicErrorException(MissingMessage(fullPath));
    Node& instance = AssetLibrary::Current().Instantiate(fullPath);
    // Done only when an instance is built, so a reused one does not get a second handler.
    for (const SpriteClip* clip : instance.ComponentsInChildren<SpriteClip>())
        clip->GetNode().AddComponent<SpriteAnimationHandler>();
    return instance;
}

void ResourcePool::PutBackInstance(std::string_view fullPath, Node* instance) {
    if (!instance) {
        Log::I().Warn("null 을 리소스 풀에 돌려놓으려고 함. 무시합니다. 패스 : " + std::string(fullPath));
        return;
    }
    // Kept twice, it would later be handed to two users at once.
    if (_idle.contains(instance)) {
        Log::I().Warn(Format("An instance of {0} was put back twice.", fullPath));
        return;
    }
    instance->SetActive(false);
    instance->SetParent(nullptr, Keep::Local);
    // This has to come before the pool makes its own handle below, which would otherwise go stale
    // together with the user's.
    instance->InvalidateHandles();

    const std::string_view address = WithoutFileEnding(fullPath);
    auto stack = _stacks.find(address);
    if (stack == _stacks.end())
        stack = _stacks.try_emplace(std::string(address)).first;
    _idle.insert(stack->second.emplace_back(instance));
}

void ResourcePool::ClearBeforeChangingScene(const Scene& scene) {
    const auto isGone = [](const Handle<Node>& instance) { return !instance || instance->IsDestroyed(); };
    for (auto& [address, stack] : _stacks) {
        for (const auto& instance : stack) {
            // Idle instances that sit in other scenes stay available for reuse.
            if (instance && &instance->GetScene() == &scene)
                instance->Destroy();
        }
        std::erase_if(stack, isGone);
    }
    std::erase_if(_idle, isGone);
}

}  // namespace Vexel
