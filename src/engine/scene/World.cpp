/*
 * Drives one world frame by frame: a step advances the clock, reads input, runs physics, the
 * update phases and tweens, then deletes what was destroyed on the way. Destroying and unloading
 * only mark or queue their targets, and the sweep at the end of the step frees them. Moved nodes
 * wait in a list of their own until their watchers are told. The GameTime functions read and set
 * the clock of the current world.
 */
#include "engine/scene/World.h"

#include "engine/physics/Physics.h"
#include "engine/scene/UpdateList.h"
#include "engine/tween/Tweener.h"

#include <algorithm>

namespace Engine {

void FrameClock::Advance(float realSeconds) {
    // A long frame is cut to MaxDelta for the scaled and unscaled times, while real time takes it
    // in full; a negative one counts as zero. At scale 0.5, an uncut 0.02 s gives a delta of 0.01.
    _unscaledDelta = Clamp(realSeconds, 0, MaxDelta);
    _delta = _unscaledDelta * _scale;
    _realTime += std::max(realSeconds, 0.0f);
    _unscaledTime += _unscaledDelta;
    _time += _delta;
    ++_frameCount;
}

void FrameClock::SetScale(float scale) {
    _scale = std::max(0.0f, scale);
}

namespace GameTime {

float Now() {
    return World::Current().Clock().Now();
}

float Delta() {
    return World::Current().Clock().Delta();
}

float UnscaledNow() {
    return World::Current().Clock().UnscaledNow();
}

float UnscaledDelta() {
    return World::Current().Clock().UnscaledDelta();
}

float RealTime() {
    return World::Current().Clock().RealTime();
}

std::int64_t FrameCount() {
    return World::Current().Clock().FrameCount();
}

float Scale() {
    return World::Current().Clock().Scale();
}

void SetScale(float scale) {
    World::Current().Clock().SetScale(scale);
}

}  // namespace GameTime

World::World(ILogger& logger)
    : _logger(logger),
      _updateLists{UpdateList(UpdatePhase::Update), UpdateList(UpdatePhase::Animate),
                   UpdateList(UpdatePhase::LateUpdate)},
      _physics(std::make_unique<Physics>()),
      _tweener(std::make_unique<Tweener>()) {
    // The first scene made sits at index 0, which Clear relies on when it starts unloading at 1.
    _activeScene = &CreateScene("Persistent");
}

World::~World() {
    Clear();
}

UpdateList& World::ListOf(std::size_t phase) {
    return _updateLists[phase];
}

void World::Step(float realSeconds, const std::function<void()>& readInput) {
    const auto run = [this](UpdatePhase phase) { ListOf(static_cast<std::size_t>(phase)).Run(_logger); };

    _clock.Advance(realSeconds);
    // Notes of passing scales last until the next step begins.
    _scalesPassing.clear();
    if (readInput)
        Guard(readInput);
    _physics->Step(_clock.Delta());
    run(UpdatePhase::Update);
    run(UpdatePhase::Animate);
    // Tweens run before LateUpdate, so that late hooks see the values tweened in this frame.
    _tweener->Update(_clock.Delta(), _clock.UnscaledDelta(), _logger);
    run(UpdatePhase::LateUpdate);
    DeleteDestroyed();
}

void World::Run(float realSeconds) {
    // Rounds to whole frames, so less than half a frame runs none.
    for (int frames = RoundToInt(realSeconds * FrameClock::TargetFrameRate); frames > 0; --frames)
        Step();
}

bool World::Guard(const std::function<void()>& action) {
    try {
        action();
        // Only exceptions derived from std::exception are logged and swallowed; others pass
        // through.
        return true;
    } catch (const std::exception& error) {
        _logger.Error("Unhandled exception.", error);
        return false;
    }
}

Scene& World::CreateScene(std::string name) {
    return *_scenes.emplace_back(std::make_unique<Scene>(std::move(name)));
}

void World::UnloadScene(Scene& scene) {
    if (&scene == &PersistentScene())
        throw LogicErrorException("The persistent scene cannot be unloaded.");
    // The active scene is switched before the deactivation below, so that nodes created meanwhile
    // do not land in the scene that is going.
    if (&scene == _activeScene)
        _activeScene = &PersistentScene();
    scene._root._isDestroyed = true;
    scene._root.SetActive(false);
}

void World::Clear() {
    // Unloading only marks a scene, so the list does not shrink under this index.
    for (std::size_t i = 1; i < _scenes.size(); ++i)
        UnloadScene(*_scenes[i]);
    DeleteDestroyed();
    // Hooks may leave new nodes behind.
    while (!PersistentScene().Roots().empty()) {
        Node& node = *PersistentScene().Roots().back();
        node.Destroy();
        // Destroy alone would leave the node until the sweep, and this loop ends only when no root
        // is left.
        node.Delete();
    }
    DeleteDestroyed();
    _tweener->Clear();
}

void World::TellMoves() {
    // A watcher may move other nodes, which join the end of the list, and those are told in the same walk.
    if (std::exchange(_isTellingMoves, true))
        return;
    const struct Done {
        bool& IsTelling;
        ~Done() { IsTelling = false; }
    } done{_isTellingMoves};
    // Each is taken off before it is told, so that a watcher that throws leaves no one listed who was told.
    for (std::size_t i = 0; i < _untoldMoves.size(); ++i)
        if (Node* node = std::exchange(_untoldMoves[i], nullptr))
            node->TellWatchers();
    _untoldMoves.clear();
    _forgottenCount = 0;
}

// A list that nobody asks about for long, while watchers that catch up by themselves forget their nodes, is mostly
// gaps: then it closes them.
void World::ListUntoldMove(Node& node) {
    // With 65 gaps, a list of 129 is closed up (130 > 129) but one of 130 is not. Never during a
    // telling, whose index would then skip nodes.
    if (_forgottenCount > 64 && 2 * _forgottenCount > _untoldMoves.size() && !_isTellingMoves) {
        std::erase(_untoldMoves, nullptr);
        for (std::size_t i = 0; i < _untoldMoves.size(); ++i)
            _untoldMoves[i]->_untoldIndex = static_cast<std::int32_t>(i);
        _forgottenCount = 0;
    }
    node._untoldIndex = static_cast<std::int32_t>(_untoldMoves.size());
    _untoldMoves.push_back(&node);
}

// The node must be listed. Its slot is emptied rather than erased, so that the indices other nodes
// hold stay right.
void World::ForgetUntoldMove(const Node& node) {
    _untoldMoves[static_cast<std::size_t>(node._untoldIndex)] = nullptr;
    ++_forgottenCount;
}

void World::NoteScalePassing(const Node& node) {
    if (std::ranges::find(_scalesPassing, &node) == _scalesPassing.end())
        _scalesPassing.push_back(&node);
}

const Node* World::ScalePassingInHierarchy(const Node& node) const {
    if (_scalesPassing.empty())
        return nullptr;
    // Starts at the node itself, so the nearest match wins.
    for (const Node* at = &node; at; at = at->Parent())
        if (std::ranges::find(_scalesPassing, at) != _scalesPassing.end())
            return at;
    return nullptr;
}

void World::DeleteDestroyed() {
    do {
        // Each list is taken out before it is walked, so that whatever is destroyed meanwhile
        // joins a fresh list and gets another round.
        for (const auto& component : std::exchange(_destroyedComponents, {}))
            if (component)
                component->GetNode().Delete(*component);
        Node::Delete(std::exchange(_destroyedNodes, {}));
    } while (DeleteUnloadedScene() || !_destroyedComponents.empty() || !_destroyedNodes.empty());
}

bool World::DeleteUnloadedScene() {
    const auto isUnloading = [](const auto& scene) { return scene->IsUnloading(); };
    const auto found = std::ranges::find_if(_scenes, isUnloading);
    if (found == _scenes.end())
        return false;
    // The scene leaves the list before its nodes are notified, so that nothing they run finds it
    // there; it is freed on return.
    const auto scene = std::move(*found);
    _scenes.erase(found);
    scene->_root.NotifyDestroyed();
    return true;
}

}  // namespace Engine
