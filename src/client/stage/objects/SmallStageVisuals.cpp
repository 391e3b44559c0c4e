/*
 * Animates small visuals that are set up once and then move by themselves: a timer's fill, a
 * turning node, a trail's width, a blood trail that homes in on its owner, a rising ground effect
 * and the fan of lost skills. Most advance in their own Update, while the blood trail is stepped
 * through UpdateLogic. ShowLostSkills registers the templates, takes one LostSkillObject per
 * banned skill from the pool and initializes it; a tween sequence then plays it and returns it to
 * the pool.
 */
#include "client/stage/objects/SmallStageVisuals.h"

#include "base/Format.h"
#include "client/foundation/ResourcePool.h"
#include "client/stage/objects/DamagePopups.h"
#include "engine/render/ShapeRenderers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameTime.h"
#include "engine/tween/Tweens.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/SkillStaticDataRepository.h"

namespace Vexel {

namespace Tweens = Engine::Tweens;
using Engine::Ease;
using Engine::SpriteRenderer;

// Rune trap timer, turning, trail width

Engine::SpriteRenderer& RuneTrapTimer::Mask() const {
    return GetNode().GetComponent<SpriteRenderer>();
}

void RuneTrapTimer::FillAmount(float amount) {
    Mask().Fill = Engine::FillMethod::Clockwise;
    Mask().SetFillAmount(amount);
}

void AutoTransformRotate::Update() {
    GetNode().Rotate(RotateEulers * GameTime::Delta());
}

// Recomputed every frame, so the trail follows scale changes of the transform and its parents: a
// coefficient of 0.5 at a world scale of 2 gives a width of 1.
void TrailRendererWidthUpdater::Update() {
    if (_transform && _trailRenderer)
        _trailRenderer->Width = _widthCoefficient * _transform->WorldScale().X;
}

// Blood trail

Vec2 BloodTrail::CalculateBezierPoint(float t, Vec2 startPosition, Vec2 curvePosition, Vec2 destination) {
    t = std::min(t, 1.f);
    const float u = 1 - t;
    return startPosition * (u * u) + curvePosition * (2 * t * u) + destination * (t * t);
}

void BloodTrail::Initialize(Character& owner, Vec2 startPosition, Vec2 curvePosition, float duration) {
    GetNode().SetPosition(startPosition);
    _use = {.Owner = owner, .StartPosition = startPosition, .CurvePosition = curvePosition, .Duration = duration};
    // Clears the trail after the move, so that no streak is drawn from the place of the last use.
    if (auto* trail = GetNode().FindComponent<Engine::TrailRenderer>())
        trail->Clear();
}

void BloodTrail::UpdateLogic(float deltaTime) {
    if (_use.IsEndPosition)
        return;
    _use.Time += deltaTime;
    // A duration of zero or less counts as finished, which avoids the division and lands the trail
    // on its first step.
    const float share = _use.Duration > 0 ? _use.Time / _use.Duration : 1;
    const Character* owner = _use.Owner.Get();
    // The end is read anew at each step, so the curve bends after a moving owner. Once the owner
    // is gone, the position held by the reference serves instead.
    const Vec2 end = owner ? owner->CenterPos() : _use.Owner.Pos();
    GetNode().SetPosition(CalculateBezierPoint(share, _use.StartPosition, _use.CurvePosition, end));
    if (share >= 1)
        _use.IsEndPosition = true;
}

// Ground effect

void Floor0GroundEffect::Restart() {
    if (!_groundEffect)
        return;
    _groundEffect->SetLocalPosition({0, _startPositionY});
    _waitingTime = 0;
    _nextAt = GameTime::Now() + _loopTickTime;
    _groundEffect->SetActive(true);
}

// Lifts the effect by a fixed distance per tick until it reaches the end height, hides it for the
// waiting time and starts over. The first call only places it, so that the start height and the
// tick are set before any movement.
void Floor0GroundEffect::Update() {
    if (!_groundEffect)
        return;
    if (!std::exchange(_isStarted, true)) {
        Restart();
        return;
    }
    if (_groundEffect->LocalPosition().Y >= _endPositionY) {
        if (_waitingTime > _waitTime) {
            Restart();
        } else {
            _groundEffect->SetActive(false);
            _waitingTime += GameTime::Delta();
        }
    } else if (GameTime::Now() > _nextAt) {
        _groundEffect->SetLocalPosition(_groundEffect->LocalPosition() + Vec2{0, _addDistance});
        _nextAt = GameTime::Now() + _loopTickTime;
    }
}

// Lost skill

Node& LostSkillObject::MakeTemplate() {
    // The icon and the ban sign start without a sprite, as Initialize sets the pictures for each
    // use. The child names must match those that Find looks up.
    Node& root = Node::Create(TEMPLATE_PATH);
    Node& object = root.AddChild("Object");
    auto& pool = ResourcePool::Instance();
    for (const char* part : {"Background", "Icon", "Ban"})
        object.AddChild(part).AddComponent<SpriteRenderer>(nullptr, Engine::SortingLayer::Object);
    object.FindChild("Background")
        ->GetComponent<SpriteRenderer>()
        .SetSprite(pool.LoadResource<Engine::Sprite>(ActiveSkillBackgroundPath));
    object.FindChild("Icon")->SetLocalScale(0.7f);
    root.AddChild("Shadow").AddComponent<SpriteRenderer>(pool.LoadResource<Engine::Sprite>(ShadowPath),
                                                         Engine::SortingLayer::Object);
    root.AddComponent<LostSkillObject>();
    return root;
}

// Looks the parts up once per instance; a reused object returns at the first check.
void LostSkillObject::Find() {
    if (_objectTransform)
        return;
    _objectTransform = GetNode().FindChild("Object");
    _shadowTransform = GetNode().FindChild("Shadow");
    if (!_objectTransform || !_shadowTransform)
        throw DataErrorException(GetNode().Name() + " lacks its object or shadow.");
    _backgroundSpriteRenderer = &_objectTransform->FindChild("Background")->GetComponent<SpriteRenderer>();
    _iconSpriteRenderer = &_objectTransform->FindChild("Icon")->GetComponent<SpriteRenderer>();
    _banSpriteRenderer = &_objectTransform->FindChild("Ban")->GetComponent<SpriteRenderer>();
    _shadowSpriteRenderer = &_shadowTransform->GetComponent<SpriteRenderer>();
}

Node& LostSkillObject::ObjectTransform() const {
    return *_objectTransform;
}

const char* LostSkillObject::BackgroundPathOf(Shared::SkillType skillType) {
    switch (skillType) {
        case Shared::SkillType::Active:
        case Shared::SkillType::Watch: return ActiveSkillBackgroundPath;
        case Shared::SkillType::Passive: return PassiveSkillBackgroundPath;
        default:
            throw NotImplementedException(
                Format("스킬 타입 [{0}]에 대한 처리가 구현되지 않았습니다.", EnumName(skillType)));
    }
}

void LostSkillObject::Initialize(Vec2 startPosition, Vec2 endPosition, Shared::SkillId skillId, Random& random) {
    Find();
    // The random d stretches the flight and h sets the height of the bounces.
    const float d = random.Range(1.1f, 1.3f), h = random.Range(3.f, 4.f);
    const auto& skill = Shared::StaticDataRepository::Instance().Skills().Get({skillId, 1});
    auto& pool = ResourcePool::Instance();
    _backgroundSpriteRenderer->SetSprite(pool.LoadResource<Engine::Sprite>(BackgroundPathOf(skill.skillType)));
    _iconSpriteRenderer->SetSprite(pool.LoadResource<Engine::Sprite>(skill.IconResourcePath));
    _banSpriteRenderer->SetSprite(pool.LoadResource<Engine::Sprite>(BanIconPath));
    for (SpriteRenderer* renderer : {_backgroundSpriteRenderer, _iconSpriteRenderer}) {
        renderer->SetEnabled(true);
        renderer->SetColor({1, 1, 1, 1});
    }
    for (SpriteRenderer* renderer : {_banSpriteRenderer, _shadowSpriteRenderer}) {
        renderer->SetEnabled(false);
        renderer->SetColor({1, 1, 1, 1});
    }
    // Each use starts at the hero: a reused object would otherwise leave from where its last flight ended.
    _sequence.Kill();
    // The root carries only the horizontal place and the child the height, so the shadow, a
    // sibling of the child, travels along while staying at ground level.
    GetNode().SetPosition({startPosition.X, 0});
    _objectTransform->SetLocalPosition({0, startPosition.Y});

    Node& object = *_objectTransform;
    SpriteRenderer& shadow = *_shadowSpriteRenderer;
    SpriteRenderer& ban = *_banSpriteRenderer;
    const float y = endPosition.Y;
    // Adds one leg of the bouncing with the shadow's fade beside it: darker at a landing, fainter
    // at the top of a hop. It appends to the sequence, so the sequence must be assigned before the
    // first call.
    const auto bounce = [&](float to, float shadowAlpha, float seconds, Ease ease, Ease shadowEase) {
        _sequence.Append(Tweens::LocalMoveY(object, to, seconds).SetEase(ease))
            .Join(Tweens::Fade(shadow, shadowAlpha, seconds).SetEase(shadowEase));
    };
    // The rise takes 0.35 of d and the five legs 0.25, 0.15, 0.1, 0.09 and 0.06, exactly d
    // together. The object thus comes to rest just as the separate sideways move below ends.
    _sequence = Tweens::Sequence(object)
                    .Append(Tweens::Scale(object, 1, 0.1f).From(0.2f))
                    .Join(Tweens::LocalMoveY(object, h + std::max(startPosition.Y, y), 0.35f * d))
                    .AppendCallback([this, y] {
                        _shadowSpriteRenderer->SetEnabled(true);
                        _shadowSpriteRenderer->SetAlpha(0);
                        _shadowTransform->SetLocalPosition({0, y - 0.8f});
                    });
    bounce(y, 0.6f, 0.25f * d, Ease::InQuad, Ease::OutQuad);
    bounce(y + 0.6f * h, 0.3f, 0.15f * d, Ease::OutQuad, Ease::InQuad);
    bounce(y, 0.6f, 0.1f * d, Ease::InQuad, Ease::OutQuad);
    bounce(y + 0.3f * h, 0.4f, 0.09f * d, Ease::OutQuad, Ease::InQuad);
    bounce(y, 0.6f, 0.06f * d, Ease::InQuad, Ease::OutQuad);
    // Pads the flight to 1.3 seconds whatever d was, so all the skills of a fan show their ban
    // sign at the same moment. A d of 1.1 waits 0.2 seconds.
    _sequence.AppendInterval(1.3f - d).AppendCallback([this] {
        _banSpriteRenderer->SetEnabled(true);
        _banSpriteRenderer->SetAlpha(0);
    });
    _sequence.Append(Tweens::Fade(ban, 0.8f, 0.2f).SetEase(Ease::InQuad))
        .Append(Tweens::Fade(ban, 0, 0.1f).SetEase(Ease::OutQuad));
    for (int twice = 0; twice < 2; ++twice)
        _sequence.Append(Tweens::Fade(ban, 1, 0.2f).SetEase(Ease::InQuad))
            .Append(Tweens::Fade(ban, 0, 0.1f).SetEase(Ease::OutQuad));
    _sequence.Append(Tweens::Fade(ban, 1, 0.2f).SetEase(Ease::InQuad)).AppendInterval(0.5f);
    _sequence.Append(Tweens::Fade(*_backgroundSpriteRenderer, 0, 0.3f).SetEase(Ease::OutQuad))
        .Join(Tweens::Fade(*_iconSpriteRenderer, 0, 0.3f).SetEase(Ease::OutQuad))
        .Join(Tweens::Fade(ban, 0, 0.3f).SetEase(Ease::OutQuad))
        .Join(Tweens::Fade(shadow, 0, 0.3f).SetEase(Ease::OutQuad))
        .OnComplete([this] { ResourcePool::Instance().PutBackInstance(TEMPLATE_PATH, GetNode()); });
    Tweens::LocalMoveX(GetNode(), endPosition.X, d).SetEase(Ease::InOutQuad);
}

void LostSkillObject::Update() {
    if (!_objectTransform || !_sequence.IsPlaying())
        return;
    // Lower objects are drawn in front: a height of 2 gives -200 and a height of -1.5 gives 150.
    // The icon and the ban sign sit one and two places above their background.
    const int order = static_cast<int>(-100 * _objectTransform->Position().Y);
    _backgroundSpriteRenderer->Order = order;
    _shadowSpriteRenderer->Order = order;
    _iconSpriteRenderer->Order = order + 1;
    _banSpriteRenderer->Order = order + 2;
}

// Draws from a copy, so the stage's own sequence does not advance and visuals cannot alter what
// the stage rolls next. Two calls with no stage draw between them give identical generators.
Random CosmeticRandomOf(const Random& stageRandom) {
    static constexpr std::uint64_t CosmeticSalt = 0xc05e7105eedull;
    Random peek = stageRandom;
    return Random(peek.NextBits() ^ CosmeticSalt);
}

void ShowLostSkills(Character& hero, const std::vector<Shared::SkillId>& bannedSkills, Random& random) {
    ResourcePool& pool = ResourcePool::Instance();
    RegisterStageObjectTemplates(pool);
    const int n = static_cast<int>(bannedSkills.size());
    const Vec2 centre = hero.CenterPos();
    for (int i = 0; i < n; ++i) {
        // Spreads the skills evenly from -100 to 100 degrees around straight down: three go to
        // -100, 0 and 100. A single skill is handled apart, as n - 1 would be a division by zero.
        const float angle = n == 1 ? -100.f : -100.f + static_cast<float>(i) * 200.f / static_cast<float>(n - 1);
        const Vec2 end = centre + Vec2::Down.Rotated(angle) * random.Range(4.f, 8.f);
        pool.InstantiateFromResource<LostSkillObject>(LostSkillObject::TEMPLATE_PATH)
            .Initialize(centre, end, bannedSkills[static_cast<std::size_t>(i)], random);
    }
}

}  // namespace Vexel
