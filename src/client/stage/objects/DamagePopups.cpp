/*
 * Shows short texts over characters by recycling pooled popups, each of which owns one tween
 * sequence that is built once and restarted for each showing. The manager takes a popup from the
 * pool, lets it set its text, place and colours, and queues it as alive. A popup leaves the queue
 * when its sequence calls back at the end, when newer ones push it out, or when its scene is
 * cleared. Both ordinary ways out lead back to the pool, so a popup must be in the queue for as
 * long as it is showing.
 */
#include "client/stage/objects/DamagePopups.h"

#include "client/foundation/ResourcePool.h"
#include "client/stage/characters/Character.h"
#include "client/stage/characters/Stats.h"
#include "client/stage/objects/SmallStageVisuals.h"
#include "engine/scene/GameTime.h"
#include "engine/text/WorldText.h"
#include "engine/tween/Tweens.h"
#include "shared/static_data/NumericText.h"

namespace Vexel {

namespace Tweens = Engine::Tweens;
using Engine::Ease;

namespace {

constexpr Color White{1, 1, 1, 1};
constexpr Color Green{0, 1, 0, 1};
constexpr Color Yellow{1, 0.92156863f, 0.015686275f, 1};
constexpr Color Red{1, 0, 0, 1};

// The popup node carries the drift and the overall scale, while the text sits on a child whose own
// scale the sequence animates, so the two scales multiply.
Node& MakePopupTemplate() {
    Node& node = Node::Create(DamagePopupBehaviour::TEMPLATE_PATH);
    auto& text = node.AddChild("Text").AddComponent<Engine::WorldText>("", 1.6f);
    text.SetSorting(Engine::SortingLayer::UI, 0);
    text.SetColor(Color{1, 0.97f, 0.9f, 1});
    text.Outline = {.Tint = {0.12f, 0.05f, 0.02f, 1}, .Width = 0.12f};
    node.AddComponent<DamagePopupBehaviour>();
    return node;
}

}  // namespace

void RegisterStageObjectTemplates(ResourcePool& pool) {
    // The check lets this be called again and again, as the pool's factory does for each popup it
    // makes.
    if (!pool.Contains(DamagePopupBehaviour::TEMPLATE_PATH))
        pool.RegisterTemplate(DamagePopupBehaviour::TEMPLATE_PATH, MakePopupTemplate);
    if (!pool.Contains(LostSkillObject::TEMPLATE_PATH))
        pool.RegisterTemplate(LostSkillObject::TEMPLATE_PATH, LostSkillObject::MakeTemplate);
}

// One popup

void DamagePopupBehaviour::InitializeSharedResources(DamagePopupKey key, Random& random,
                                                     std::function<void(DamagePopupBehaviour&)> releasePopUpAction) {
    _poolKey = key;
    _random = &random;
    _release = std::move(releasePopUpAction);
    _text = GetNode().FindComponentInChildren<Engine::WorldText>();
    if (!_text)
        throw DataErrorException(GetNode().Name() + " has no text.");
    // Read before the first showing recolours the text, so these remain the template's colours.
    _originalColor = _targetColor = _text->GetColor();
    _originalOutlineColor = _targetOutlineColor = _text->Outline.Tint;
    // Owned by the text, which stays with the popup between showings.
    Engine::WorldText& text = *_text;
    Node& node = text.GetNode();
    // Timeline in seconds: grow to mainScale until 0.03, to inScale until 0.33, hold until 0.38,
    // shrink to outScale until 0.78. The fade to 0.1 runs from 0.38 to 1.58, where the popup is
    // released. Without SetAutoKill(false) the finished sequence could not be restarted for the
    // next showing.
    _tweenSequence = Tweens::Sequence(text)
                         .AppendCallback([this] { SetInitialState(); })
                         .Append(Tweens::Scale(node, mainScale, 0.03f))
                         .Join(Tweens::Fade(text, 1, 0.03f).OnComplete([this] {
                             // The text starts white and takes its target colours only here, so
                             // every popup opens with a brief white flash.
                             _text->SetColor(_targetColor);
                             _text->Outline.Tint = _targetOutlineColor;
                         }))
                         .Append(Tweens::Scale(node, inScale, 0.3f).SetEase(Ease::InOutBounce))
                         .AppendInterval(0.05f)
                         .Append(Tweens::Scale(node, outScale, 0.4f).SetEase(Ease::InOutBounce))
                         .Insert(0.38f, Tweens::Fade(text, 0.1f, 1.2f))
                         .InsertCallback(1.58f, [this] { _release(*this); })
                         .SetAutoKill(false)
                         .Pause();
}

void DamagePopupBehaviour::SetupTransformAndText(Vec2 pos, const std::string& textValue, Vec2 hitVector) {
    const float r1 = _random->Range(-randomRange, randomRange), r2 = _random->Range(-randomRange, randomRange);
    GetNode().SetPosition({pos.X + r1, pos.Y + 0.2f + r2});
    _text->SetText(textValue);
    // The drift speed is capped: a hit vector of length 0.5 gives 1.35 and stays, while length 1
    // gives 2.7, whose square 7.29 exceeds 2, and is cut to 1.4.
    _hitVector = hitVector * 2.7f;
    if (_hitVector.SqrMagnitude() > 2)
        _hitVector = _hitVector.Normalized() * 1.4f;
    _shownAt = GameTime::Now();
}

void DamagePopupBehaviour::SetInitialState() {
    _text->GetNode().SetLocalScale(initialScale);
    _text->SetColor(White);
    _text->Outline.Tint = White;
}

void DamagePopupBehaviour::Restart(float scale) {
    // Resets the look before the node becomes active, so a reused popup does not appear with the
    // faded colours of its last showing.
    SetInitialState();
    GetNode().SetActive(true);
    GetNode().SetLocalScale(scale);
    _tweenSequence.Restart();
}

void DamagePopupBehaviour::Show(const Character* attacker, Vec2 pos, float scale, float damage,
                                const std::string& textValue, Vec2 hitVector, bool isAttack) {
    SetupTransformAndText(pos, textValue, hitVector);
    _targetOutlineColor = _originalOutlineColor;
    // Anything that is not an attack is green with a white outline, whoever caused it.
    if (!isAttack) {
        _targetColor = Green;
        _targetOutlineColor = White;
    } else if (!attacker) {
        _targetColor = _originalColor;
    } else {
        // The colour grades damage against the attacker's current attack power. With a power of
        // 100, up to 130 is white, up to 195 yellow, up to 260 orange and more is red.
        const float attackPower = attacker->Stats().AttackPower.Value();
        _targetColor = damage <= 1.3f * attackPower    ? White
                       : damage <= 1.95f * attackPower ? Yellow
                       : damage <= 2.6f * attackPower  ? ORANGE
                                                       : Red;
    }
    Restart(scale);
}

void DamagePopupBehaviour::ShowWithFixedColor(Vec2 pos, float scale, const std::string& textValue, Vec2 hitVector,
                                              Color fixedColor) {
    SetupTransformAndText(pos, textValue, hitVector);
    _targetColor = fixedColor;
    _targetOutlineColor = _originalOutlineColor;
    Restart(scale);
}

void DamagePopupBehaviour::Update() {
    const float since = GameTime::Now() - _shownAt;
    // Skips the frame of the showing itself, where no time has passed, and popups with practically
    // no hit vector.
    if (_hitVector.SqrMagnitude() >= 1e-10f && since > 0 && since <= 2)
        GetNode().Translate(_hitVector * GameTime::Delta());
}

// Kills the sequence for good, so a cleared popup cannot be shown again; it is meant for popups
// whose scene is going away.
void DamagePopupBehaviour::Clear() {
    GetNode().SetActive(false);
    _tweenSequence.Pause();
    _tweenSequence.Kill();
}

void DamagePopupBehaviour::PuttingBackToPool() {
    GetNode().SetActive(false);
    // Only pauses, because the next showing restarts the same sequence.
    _tweenSequence.Pause();
}

// The manager

DamagePopupManager::DamagePopupManager(Stage& stage)
    : _pool([this, &stage](const DamagePopupKey& key) -> DamagePopupBehaviour& {
          ResourcePool& resources = ResourcePool::Instance();
          RegisterStageObjectTemplates(resources);
          auto& popup = resources.InstantiateFromResource<DamagePopupBehaviour>(DamagePopupBehaviour::TEMPLATE_PATH);
          // The root may not exist yet; Take sets the parent again on each use.
          if (_damagePopupsRoot)
              popup.GetNode().SetParent(_damagePopupsRoot.Get());
          // Releases go through the manager rather than straight to the pool, so that the alive
          // queue is updated too.
          popup.InitializeSharedResources(key, stage.GetRandom(),
                                          [this](DamagePopupBehaviour& released) { Release(released); });
          return popup;
      }) {}

void DamagePopupManager::InitializeForStageScene() {
    // Made before the reserves, so that the popups created below already find their parent.
    _damagePopupsRoot = &Node::Create("@DamagePopupsRoot");
    const std::pair<DamagePopupKey, int> reserves[] = {
        {{false, DamageType::Normal}, 200}, {{false, DamageType::Critical}, 5}, {{false, DamageType::Burn}, 10},
        {{true, DamageType::Normal}, 2},    {{true, DamageType::Critical}, 1},  {{true, DamageType::Burn}, 1}};
    for (const auto& [key, count] : reserves)
        _pool.Reserve(key, count);
}

const std::string& DamagePopupManager::GetDamageString(float damage) {
    // Values that share a whole part share a text: 12.2 and 12.9 both use key 12. The returned
    // reference survives later insertions, as map nodes do not move, but not the clearing in
    // ClearBeforeChangingScene.
    const std::int64_t key = ToLong(std::trunc(damage));
    const auto found = _damageStrings.find(key);
    if (found != _damageStrings.end())
        return found->second;
    return _damageStrings.emplace(key, Shared::NumericText::ToShortNumericText(key)).first->second;
}

DamagePopupBehaviour& DamagePopupManager::Take(DamagePopupKey key) {
    DamagePopupBehaviour& popup = _pool.TakeOne(key);
    // Makes the root on demand, when the stage was not initialized or the old root is gone.
    if (!_damagePopupsRoot)
        _damagePopupsRoot = &Node::Create("@DamagePopupsRoot");
    popup.GetNode().SetParent(_damagePopupsRoot.Get());
    popup.GetNode().SetActive(true);
    return popup;
}

DamagePopupBehaviour& DamagePopupManager::CreateDamagePopup(const Character* attacker, Vec2 pos, float damage,
                                                            Vec2 hitVector, bool isAttack) {
    DamagePopupBehaviour& popup = Take({false, DamageType::Normal});
    popup.Show(attacker, pos, 1, damage, GetDamageString(damage), hitVector, isAttack);
    return KeepOnScreen(popup);
}

DamagePopupBehaviour& DamagePopupManager::CreateAvoidPopup(const Character* attacker, Vec2 pos, Vec2 hitVector) {
    DamagePopupBehaviour& popup = Take({false, DamageType::Normal});
    // The damage of 0 only feeds the colour choice, which gives white for an attacker with
    // non-negative attack power.
    popup.Show(attacker, pos, 1, 0, "AVOID!", hitVector, true);
    return KeepOnScreen(popup);
}

DamagePopupBehaviour& DamagePopupManager::CreateFatalBleedingPopup(Vec2 pos, Vec2 hitVector) {
    DamagePopupBehaviour& popup = Take({false, DamageType::Critical});
    popup.ShowWithFixedColor(pos, 1.2f, "FATAL!", hitVector, {1, 0, 1, 1});
    return KeepOnScreen(popup);
}

DamagePopupBehaviour& DamagePopupManager::KeepOnScreen(DamagePopupBehaviour& popup) {
    _aliveDamagePopups.emplace_back(popup);
    while (static_cast<int>(_aliveDamagePopups.size()) > MAX_DAMAGEPOPUPS_ON_SCREEN) {
        // Copied before the pop, which destroys the queue's own element. The new popup is already
        // at the back, so the 61st showing evicts the first and not itself.
        const Handle<DamagePopupBehaviour> oldest = _aliveDamagePopups.front();
        _aliveDamagePopups.pop_front();
        if (oldest)
            _pool.PutBack(*oldest);
    }
    return popup;
}

void DamagePopupManager::Release(DamagePopupBehaviour& popup) {
    const auto found = std::ranges::find(_aliveDamagePopups, Handle<DamagePopupBehaviour>(popup));
    // A popup no longer in the queue has already been given back, and must not enter the pool
    // twice.
    if (found == _aliveDamagePopups.end())
        return;
    _aliveDamagePopups.erase(found);
    _pool.PutBack(popup);
}

void DamagePopupManager::ClearBeforeChangingScene(Engine::Scene& relatedScene) {
    _damageStrings.clear();
    std::erase_if(_aliveDamagePopups, [&](const Handle<DamagePopupBehaviour>& popup) {
        // Handles whose popup is gone are dropped, popups of other scenes stay, and those of this
        // scene have their sequence killed so that it cannot call back later.
        if (!popup)
            return true;
        if (&popup->RelatedScene() != &relatedScene)
            return false;
        popup->Clear();
        return true;
    });
    _pool.DestroyAll(relatedScene, [](DamagePopupBehaviour& popup) {
        popup.Clear();
        popup.GetNode().Destroy();
    });
}

}  // namespace Vexel
