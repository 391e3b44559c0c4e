/*
 * Turns one parsed recipe into sprites, a rig, a clip, a sound and the components that show them.
 * Results are built on first request and kept in the part, so `UseImage` and `UseSoundFile` must
 * come before the getters. `SpriteStore` holds the sprites and hands each a function that supplies
 * its bitmap on request. `AddTo` has `AddRenderer` choose the components by kind and then styles
 * the renderer.
 */
#include "engine/assets/AssetPart.h"

#include <algorithm>

#include "engine/animation/Rig.h"
#include "engine/animation/SpriteClip.h"
#include "engine/render/AnimatedRenderers.h"
#include "engine/render/ShapeRenderers.h"
#include "engine/scene/Node.h"

namespace Engine {
namespace {

constexpr int AnimationFrames = 8;
constexpr float ImagePixelsPerUnit = 100;
constexpr float DefaultHitShare = 0.3f;

}  // namespace

const Sprite& SpriteStore::Add(const std::string& name, const Art::Picture& picture, float phase) {
    // The function may run long after this call, so it owns copies of the name and picture. It
    // also holds `this`, so the store must stay where it is, and parts keep pointers to the
    // result, so `_sprites` must not move its elements as it grows.
    return _sprites.emplace_back(name, _atlas, picture.Layout(), [this, name, picture, phase] {
        try {
            return Art::Paint(picture, phase, _font);
        } catch (const DataErrorException& error) {
            throw DataErrorException(name + ": " + error.what());
        }
    });
}

const Sprite& SpriteStore::Add(const std::string& name, const SpriteLayout& layout, Bitmap bitmap) {
    // Kept, as the sprite asks again once its atlas page and its kept painting are gone.
    return _sprites.emplace_back(name, _atlas, layout, [bitmap = std::move(bitmap)] { return bitmap; });
}

const Sprite& SpriteStore::GroundShadowFor(const Art::Picture& body) {
    Art::Picture shadow = ParseRecipe("sprite shadow alpha=0.35 pixels=64", "").front().Picture;
    shadow.Size = Vec2{0.85f, 0.28f} * body.Size.X;
    // The body's pivot is a share of its height and is converted to a share of the shadow's. For a
    // body 2 wide and 3 high with a pivot of 0.1, the shadow is 1.7 by 0.56 and the pivot grows by
    // 0.3 / 0.56 - 0.15, about 0.39.
    shadow.Pivot.Y += body.Pivot.Y * body.Size.Y / shadow.Size.Y - 0.15f;
    return Add("Shadow", shadow);
}

AssetPart::AssetPart(std::string address, RecipePart recipe, SpriteStore& store)
    : _address(std::move(address)), _recipe(std::move(recipe)), _store(&store) {}

void AssetPart::UseImage(const std::filesystem::path& file, bool keepSize) {
    Bitmap bitmap = Bitmap::Load(file);
    SpriteLayout layout{
        .Size = Vec2{static_cast<float>(bitmap.Width()), static_cast<float>(bitmap.Height())} / ImagePixelsPerUnit,
        .Pivot = _recipe.Picture.Pivot};
    if (keepSize && !_recipe.Picture.Layers.empty()) {
        const SpriteLayout standIn = _recipe.Picture.Layout();
        layout.Size *= std::min(standIn.Size.X / layout.Size.X, standIn.Size.Y / layout.Size.Y);
        layout.Border = standIn.Border;
    }
    _sprite = &_store->Add(_address, layout, std::move(bitmap));
    // Filled here so that `Frames` does not turn to the recipe's animation. The drawn skins, looks
    // and limbs go as well, or they would appear together with the real image.
    _frames = {_sprite};
    _recipe.Skins.clear();
    _recipe.ClipLooks.clear();
    _recipe.Limbs.clear();
    _recipe.Played.reset();
}

const Sprite& AssetPart::GetSprite() {
    if (!_sprite && _recipe.Picture.Layers.empty())
        throw DataErrorException(_address + " is a " + EnumName(_recipe.Kind) + " and has no picture.");
    if (!_sprite)
        _sprite = &_store->Add(_address, _recipe.Picture);
    return *_sprite;
}

const std::vector<const Sprite*>& AssetPart::Frames() {
    if (!_frames.empty())
        return _frames;
    // A still picture shares the sprite of `GetSprite` instead of adding a second one.
    if (!_recipe.Picture.IsAnimated())
        return _frames = {&GetSprite()};
    return _frames = FramesOf(_recipe.Picture);
}

std::vector<const Sprite*> AssetPart::FramesOf(const Art::Picture& picture) {
    if (!picture.IsAnimated())
        return {&_store->Add(_address, picture)};
    std::vector<const Sprite*> frames;
    // Phases are taken from the middle of each frame's span: 0.0625, 0.1875 and so on up to
    // 0.9375.
    for (int frame = 0; frame < AnimationFrames; ++frame)
        frames.push_back(&_store->Add(_address, picture, (frame + 0.5f) / AnimationFrames));
    return frames;
}

std::shared_ptr<const RigDefinition> AssetPart::GetRig() {
    if (_rig)
        return _rig;
    RigLook look{.Frames = Frames(), .Motion = _recipe.Motion, .Sweep = _recipe.Sweep, .SpinSpeed = _recipe.SpinSpeed};
    if (_recipe.Kind != AssetKind::Rig && !look.Motion)
        look.Motion = EffectMotion::Still;
    for (const auto& [name, picture] : _recipe.Skins)
        look.Skins[name] = &_store->Add(_address, picture);
    for (const auto& [name, own] : _recipe.ClipLooks)
        look.ClipLooks[name] = {.Picture = &_store->Add(_address, own.Picture),
                                .Position = own.Position,
                                .Motion = own.Motion,
                                .Sweep = own.Sweep};
    for (const auto& [prefix, picture] : _recipe.Limbs) {
        // One sprite serves all bones whose names start with the prefix: "arm" covers both "arm_l"
        // and "arm_r". Only bones listed in the recipe are matched, not those that the rig would
        // answer for by default.
        const Sprite& limb = _store->Add(_address, picture);
        for (const auto& [bone, place] : _recipe.Rig.Bones)
            if (bone.starts_with(prefix))
                look.Limbs.emplace_back(bone, &limb);
    }
    if (_recipe.HasGroundShadow && _recipe.Kind == AssetKind::Rig)
        look.Shadow = &_store->GroundShadowFor(_recipe.Picture);
    look.TurnsWithAim = _recipe.Rig.Bones.contains("aim");
    look.IsHiddenAtSetup = _recipe.IsHiddenAtSetup;
    look.HasOwnersLooks = std::ranges::any_of(_recipe.ClipLooks,
                                              [](const auto& own) { return own.first.find('@') != std::string::npos; });
    // A copy, so clips that `FindClip` adds later do not reach the recipe. Rigs made from this
    // part share it, and with it their clip pointers.
    auto rig = std::make_shared<RigDefinition>(_recipe.Rig);
    rig->Address = _address;
    rig->Look = std::make_shared<RigLook>(std::move(look));
    return _rig = rig;
}

std::shared_ptr<const SpriteClipDefinition> AssetPart::GetSpriteClip() {
    if (_clip)
        return _clip;
    // A sprite with a look for being played shows that while it plays; any other shows its own picture.
    SpriteClipLook look{.Frames = Frames(), .Sweep = _recipe.Sweep};
    std::optional<EffectMotion> motion = _recipe.Motion;
    if (_recipe.Played) {
        // The played look replaces the part's own as a whole. If it names no motion, the default
        // below applies and not the recipe's motion.
        look = {.Frames = FramesOf(_recipe.Played->Picture),
                .Sweep = _recipe.Played->Sweep,
                .Position = _recipe.Played->Position};
        motion = _recipe.Played->Motion;
    }
    // Several frames bring their own movement, so the picture itself stays still; a single one
    // needs a motion to show that it plays.
    const EffectMotion usual = look.Frames.size() > 1 ? EffectMotion::Still
                               : _recipe.Loop         ? EffectMotion::Pulse
                                                      : EffectMotion::Burst;
    look.Motion = motion.value_or(usual);
    const float length = _recipe.Length.value_or(DefaultClipLength);
    // Without a hit time the hit comes at 0.3 of the length, so at 0.15 s for 0.5 s. A length that
    // is not positive passes here and is refused by the constructor of `SpriteClip`.
    return _clip = std::make_shared<SpriteClipDefinition>(
               SpriteClipDefinition{.Address = _address,
                                    .Length = length,
                                    .HitTime = _recipe.HitTime.value_or(length * DefaultHitShare),
                                    .Loop = _recipe.Loop,
                                    .Look = std::make_shared<SpriteClipLook>(std::move(look))});
}

SpriteClip& AssetPart::AddSpriteClipTo(Node& node) {
    SpriteClip& clip = node.AddComponent<SpriteClip>(GetSpriteClip());
    // The sprite renderer must already be on the node; without one the clip is added but nothing
    // is told to show it.
    if (_recipe.Played)
        if (auto* sprite = node.FindComponent<SpriteRenderer>())
            sprite->ShowClip(clip);
    return clip;
}

const SoundClip& AssetPart::GetSound() {
    if (_sound)
        return *_sound;
    const bool hasStandIn = _recipe.Kind == AssetKind::Sound || _recipe.Kind == AssetKind::Music;
    if (!hasStandIn && _soundFile.empty())
        throw DataErrorException(_address + " is a " + EnumName(_recipe.Kind) + ", not a sound.");
    _sound = std::make_unique<SoundClip>(SoundClip{.Address = _address, .File = _soundFile});
    if (hasStandIn) {
        _sound->Length = LengthOf(_recipe.Sound);
        _sound->Synthesize = [sound = _recipe.Sound] { return Synthesize(sound); };
    }
    return *_sound;
}

void AssetPart::Style(Renderer& renderer) const {
    // An entry without a layer keeps the one the renderer has, such as the layer `AddRenderer`
    // gives a trail, so this must run after that.
    renderer.SetSorting(_recipe.Layer.value_or(renderer.Layer), _recipe.Order);
    renderer.Blend = _recipe.IsAdditive ? BlendMode::Additive : BlendMode::Normal;
}

Rig& AssetPart::AddRigTo(Node& node) {
    Rig& rig = node.AddComponent<Rig>(GetRig());
    Style(node.AddComponent<RigRenderer>(rig));
    return rig;
}

Renderer* AssetPart::AddRenderer(Node& node) {
    switch (_recipe.Kind) {
        case AssetKind::Sprite: return &node.AddComponent<SpriteRenderer>(&GetSprite());
        case AssetKind::Clip:
            return &node.AddComponent<SpriteClipRenderer>(node.AddComponent<SpriteClip>(GetSpriteClip()));
        case AssetKind::Rig: return &node.AddComponent<RigRenderer>(node.AddComponent<Rig>(GetRig()));
        case AssetKind::Particle:
            _recipe.Particles.Picture = &GetSprite();
            return &node.AddComponent<ParticleSystem>(_recipe.Particles);
        case AssetKind::Trail: {
            auto& trail = node.AddComponent<TrailRenderer>();
            trail.Layer = SortingLayer::HighParticle;
            trail.Width = _recipe.Picture.Size.Y;
            trail.Seconds = _recipe.Length.value_or(trail.Seconds);
            trail.SetColor(_recipe.TrailColor.value_or(Color::White));
            return &trail;
        }
        case AssetKind::Floor: {
            // Starts at the number already made, so the first floor adds the sprites and later
            // ones reuse them.
            for (std::size_t i = _decorations.size(); i < _recipe.Decorations.size(); ++i)
                _decorations.push_back(&_store->Add(_address, _recipe.Decorations[i]));
            auto& floor = node.AddComponent<FloorRenderer>(&GetSprite());
            floor.Decorations = _decorations;
            floor.DecorationDensity = _recipe.DecorationDensity;
            return &floor;
        }
        case AssetKind::Group: return nullptr;
        case AssetKind::Sound:
        case AssetKind::Music: break;
    }
    throw DataErrorException(_address + " is a sound and cannot be placed in a scene.");
}

void AssetPart::AddTo(Node& node) {
    Renderer* renderer = AddRenderer(node);
    // A group draws nothing, so there is nothing to style.
    if (!renderer)
        return;
    Style(*renderer);
    if (auto* sprite = dynamic_cast<SpriteRenderer*>(renderer))
        sprite->SpinSpeed = _recipe.SpinSpeed;
    // A part of kind Trail has already used this colour for its own renderer. The extra trail sits
    // on a child and is not passed to `Style`, so the entry's layer, order and blending do not
    // reach it.
    if (_recipe.TrailColor && _recipe.Kind != AssetKind::Trail) {
        auto& trail = node.AddChild("Trail").AddComponent<TrailRenderer>();
        trail.Layer = SortingLayer::LowParticle;
        trail.Width = _recipe.Picture.Size.Y * 0.8f;
        trail.SetColor(*_recipe.TrailColor);
    }
}

}  // namespace Engine
