/*
 * Parses the text of one catalogue line into a root part and its children. The words are split at
 * "|" into parts and, for kinds with a picture, at "+" into layers; each layer takes the options
 * it knows and hands the rest on to its part. The part's own parsers then take theirs from the
 * same pool, and whatever is left over at the end is an error. Random choices are seeded by the
 * address, so one address gives the same result each time. Later steps read what earlier ones
 * filled in, so their order matters.
 */
#include "engine/assets/Recipe.h"

#include <algorithm>
#include <ranges>
#include <sstream>

#include "base/Text.h"
#include "engine/assets/RecipeOptions.h"
#include "engine/render/Noise.h"

namespace Engine {
namespace {

using Words = std::span<const std::string>;

constexpr float DefaultPanelSize = 128;
constexpr float DefaultTileSize = 10;
constexpr float DefaultParticleSize = 0.4f;
constexpr float DefaultTrailWidth = 0.3f;

// The groups are views into the caller's words, which must outlive them. A separator at either end
// or two in a row leaves an empty group and throws, so callers may use `front()` and `subspan(1)`
// on each group unchecked.
std::vector<Words> SplitAt(Words words, const std::string& separator) {
    std::vector<Words> groups;
    for (const auto group : std::views::split(words, separator))
        groups.emplace_back(group.begin(), group.end());
    if (groups.empty() || std::ranges::any_of(groups, &Words::empty))
        throw DataErrorException("a kind or a look is missing");
    return groups;
}

RecipeOptions OptionsOf(Words words, std::uint32_t seed) {
    RecipeOptions options(seed);
    for (const std::string& word : words)
        options.Add(word);
    return options;
}

// "FireBall_Radius0_75" is 1.5 across.
std::optional<Vec2> SizeInName(std::string_view address) {
    const std::size_t at = address.rfind("Radius");
    if (at == std::string_view::npos)
        return std::nullopt;
    std::string_view digits = address.substr(at + std::string_view("Radius").size());
    digits = digits.substr(0, digits.find_first_not_of("0123456789_"));
    // Drops the underscores that belong to the rest of the name: "Radius2_Big" leaves "2_" and
    // then "2", which is 4 across.
    digits = digits.substr(0, digits.find_last_not_of('_') + 1);
    const auto radius = TryParseFloat(Replace(digits, "_", "."));
    // An empty optional compares as less than any number, so a name without a readable radius also
    // gives no size.
    return radius > 0.0f ? std::optional(Vec2::One * 2 * *radius) : std::nullopt;
}

Art::PictureLayer ParseLayer(std::string_view looks, RecipeOptions& options) {
    const std::string look = PickFrom(looks, options.Seed());
    Art::PictureLayer layer;
    // A byte with the high bit set is not ASCII, so the look is taken for an emoji. The options
    // for drawn shapes, such as color= or width=, then stay untaken and are reported as errors
    // later.
    if (std::ranges::any_of(look, [](char byte) { return byte & 0x80; })) {
        layer.Emoji = look;
        layer.Outline = ParseRecipeColor("dark", 0);
    } else {
        static const auto shapes = Art::AllShapes();
        const auto shape = std::ranges::find(shapes, look, &Art::Shape::Name);
        if (shape == shapes.end())
            throw DataErrorException("\"" + look + "\" is neither a shape nor an emoji");
        layer.Drawn = *shape;
        // The initialiser is evaluated before the assignment, so `layer.Style.Round` still holds
        // the default here when round= is missing.
        layer.Style = {.Main = options.Colour("color").value_or(ParseRecipeColor(layer.Drawn->DefaultColor, 0)),
                       .Second = options.Colour("color2"),
                       .Count = options.Count("n"),
                       .Width = options.Positive("width"),
                       .Angle = options.Positive("angle"),
                       .Round = Clamp01(options.Number("round").value_or(layer.Style.Round)),
                       .Seed = options.Seed()};
    }
    layer.Scale = options.Size("scale").value_or(Vec2::One);
    layer.Offset = options.Point("at").value_or(Vec2::Zero);
    layer.Degrees = options.Number("turn").value_or(0);
    layer.IsMirrored = options.Flag("flip");
    layer.Opacity = options.Number("alpha").value_or(1);
    layer.Tint = options.Colour("tint");
    layer.Halo = options.Colour("glow");
    // Without outline= the layer keeps what it has, which for an emoji is the dark outline set
    // above; "none" removes it.
    if (const auto outline = options.Text("outline"))
        layer.Outline = outline == "none" ? std::nullopt : std::optional(ParseRecipeColor(*outline, options.Seed()));
    return layer;
}

// For looks written as a bare name, which have nowhere to put options: badges, shadows,
// decorations and skins.
Art::PictureLayer PlainLayer(std::string_view look, std::uint32_t seed) {
    RecipeOptions none(seed);
    return ParseLayer(look, none);
}

// The options that no layer takes are handed on to `rest`.
std::vector<Art::PictureLayer> ParseLayers(Words words, RecipeOptions& rest) {
    std::vector<Art::PictureLayer> layers;
    for (Words group : SplitAt(words, "+")) {
        RecipeOptions options = OptionsOf(group.subspan(1), rest.Seed());
        layers.push_back(ParseLayer(group.front(), options));
        // Lets a part's options stand behind any of its layers. In "disc color=red size=2 + star
        // color=gold" each layer takes its own colour and size=2 reaches the part. A size= in both
        // groups would leave one over, which is an error.
        rest.TakeOver(std::move(options));
    }
    if (const auto badge = rest.Text("badge")) {
        layers.push_back(PlainLayer(*badge, rest.Seed()));
        layers.back().Scale = {0.48f, 0.48f};
        layers.back().Offset = {0.6f, -0.58f};
    }
    return layers;
}

// The kind decides for particles and trails; otherwise the shape of the first layer does. Kinds
// without layers and emoji have no shape to ask and get 1.
Vec2 DefaultSizeOf(const RecipePart& part) {
    const Art::Shape* base = part.Picture.Layers.empty() ? nullptr : part.Picture.Layers.front().Drawn;
    if (part.Kind == AssetKind::Particle)
        return Vec2::One * DefaultParticleSize;
    if (part.Kind == AssetKind::Trail)
        return Vec2::One * DefaultTrailWidth;
    if (base && base->Fit == Art::ShapeFit::Ground)
        return Vec2::One * DefaultTileSize;
    return Vec2::One * (base && base->Fit == Art::ShapeFit::Panel ? DefaultPanelSize : 1);
}

// Needs the kind, the motion and the layers to be set already. The size comes from size=, else
// from the name, else from the default, and a rig without a motion stands on its feet unless
// pivot= says otherwise.
void ParsePlacement(RecipePart& part, RecipeOptions& options, std::string_view address) {
    Art::Picture& picture = part.Picture;
    const bool standsOnFeet = options.Flag("feet") || (part.Kind == AssetKind::Rig && !part.Motion);
    picture.Size = options.Size("size").value_or(SizeInName(address).value_or(DefaultSizeOf(part)));
    picture.Pivot = options.Point("pivot").value_or(standsOnFeet ? Vec2{0.5f, 0.05f} : Vec2{0.5f, 0.5f});
    picture.Pixels = options.Count("pixels").value_or(0);
    part.Position = options.Point("pos").value_or(Vec2::Zero);
    part.Layer = options.Choice<SortingLayer>("layer");
    part.Order = ToInt(options.Number("order").value_or(0));
    part.IsAdditive = options.Flag("additive");
    part.SpinSpeed = options.Number("spin").value_or(0);
    // A trail has no layers that could take color=, so the option is free to mean the trail
    // itself; other kinds have to write trail=.
    part.TrailColor = options.Colour(part.Kind == AssetKind::Trail ? "color" : "trail");

    // A rig's shadow stays on the ground while it moves; any other is part of the picture.
    part.HasGroundShadow = options.Flag("shadow");
    // Has to come after the size is worked out, since the default size looks at the first layer
    // and the shadow becomes the first layer here.
    if (part.HasGroundShadow && part.Kind != AssetKind::Rig) {
        Art::PictureLayer shadow = PlainLayer("shadow", 0);
        shadow.Scale = {0.95f, 0.3f};
        shadow.Offset = {0, -0.9f};
        shadow.Opacity = 0.35f;
        picture.Layers.insert(picture.Layers.begin(), shadow);
    }
}

RigClip StandInClipOf(float duration) {
    RigClip clip = RigDefinition::StandInClip();
    for (RigEvent& event : clip.Events)
        event.Time *= duration / clip.Duration;
    clip.Duration = duration;
    return clip;
}

// "1.5" keeps the stand-in's events, in proportion; "1.5@0.4,0.8,fire:1.2" has two hits and one "fire".
RigClip ParseClip(const std::string& name, std::string_view text) {
    const auto lengthAndEvents = SplitViews(text, "@");
    RigClip clip = StandInClipOf(ParseFloat(lengthAndEvents.front()));
    clip.Name = name;
    if (lengthAndEvents.size() > 1) {
        clip.Events.clear();
        for (std::string_view event : SplitViews(lengthAndEvents.back(), ",")) {
            const auto nameAndTime = Split(event, ":");
            if (!event.empty())
                clip.Events.push_back(
                    {nameAndTime.size() > 1 ? nameAndTime.front() : "hit", ParseFloat(nameAndTime.back())});
        }
    }
    const auto isInside = [&](const RigEvent& event) { return event.Time >= 0 && event.Time <= clip.Duration; };
    // Written as a negation so that a length that is not a number fails too. Both ends count as
    // inside: a clip of 1.5 may have an event at exactly 1.5.
    if (!(clip.Duration >= 0) || !std::ranges::all_of(clip.Events, isInside))
        throw DataErrorException("the events of clip \"" + name + "\" do not lie within its length");
    return clip;
}

// A catalogue entry is split at blanks, so a slot name writes its blanks as "~".
std::string SlotNameOf(std::string_view text) {
    std::string name(text);
    std::ranges::replace(name, '~', ' ');
    return name;
}

// "slot:attachment@0.5", where the attachment may be empty or a #colour.
RigSlotKey ParseSlotKey(std::string_view text) {
    const auto keyAndTime = Split(text, "@"), slotAndValue = Split(keyAndTime.front(), ":");
    if (keyAndTime.size() != 2 || slotAndValue.size() != 2)
        throw DataErrorException("\"" + std::string(text) + "\" is no slot:attachment@time key");
    RigSlotKey key{.Slot = SlotNameOf(slotAndValue.front()), .Time = ParseFloat(keyAndTime.back())};
    if (slotAndValue.back().starts_with('#'))
        key.Tint = ParseRecipeColor(slotAndValue.back(), 0);
    else
        key.Attachment = slotAndValue.back();
    return key;
}

// "aim=240 sweep=-115@0.9": where a beam first points and how far it turns, over how much of its clip.
BeamSweep ParseSweep(RecipeOptions& options, std::optional<EffectMotion> motion) {
    const auto aim = options.Number("aim");
    const auto sweep = options.Text("sweep");
    if ((aim || sweep) && motion != EffectMotion::Beam)
        throw DataErrorException("aim= and sweep= go with motion=beam");
    BeamSweep beam{.From = aim.value_or(0)};
    if (sweep) {
        const auto byAndWithin = Split(*sweep, "@");
        beam.By = ParseFloat(byAndWithin.front());
        beam.Within = byAndWithin.size() > 1 ? ParseFloat(byAndWithin.back()) : 1;
        if (byAndWithin.size() > 2 || !(beam.Within > 0 && beam.Within <= 1))
            throw DataErrorException("\"" + *sweep + "\" is no degrees@share of the clip");
    }
    return beam;
}

// "explosion~color=cyan~size=6~motion=burst": a look of its own, written with "~" for its blanks. Its size and pivot
// are the part's unless it gives them; `pos=` is where its pivot sits in the part.
OwnLook ParseOwnLook(std::string_view text, const RecipePart& part, std::uint32_t seed) {
    std::vector<std::string> words;
    for (std::string_view word : SplitViews(text, "~"))
        words.emplace_back(word);
    // A pool of its own keeps these options apart from the part's, so a leftover is reported for
    // this look and cannot be taken by the part by mistake.
    RecipeOptions rest(seed);
    // Copies the part's whole picture for its size, pivot and pixels, so the part's placement must
    // be parsed first. The layers are then replaced.
    OwnLook look{.Picture = part.Picture};
    look.Picture.Layers = ParseLayers(words, rest);
    look.Picture.Size = rest.Size("size").value_or(look.Picture.Size);
    look.Picture.Pivot = rest.Point("pivot").value_or(look.Picture.Pivot);
    look.Position = rest.Point("pos").value_or(Vec2::Zero);
    look.Motion = rest.Choice<EffectMotion>("motion");
    look.Sweep = ParseSweep(rest, look.Motion);
    rest.RequireAllTaken();
    return look;
}

// "disc~color=red~size=2.4": a limb sits still on its bones, centred, so it says only what it looks like and how
// large it is.
Art::Picture ParseLimb(std::string_view prefix, std::string_view text, const RecipePart& part, std::uint32_t seed) {
    if (part.Kind != AssetKind::Rig)
        throw DataErrorException("only a rig has limbs");
    // Hands over a centred pivot in place of the rig's, which may be at its feet. That also lets
    // the check below notice a pivot= by comparing; one that repeats the centre passes.
    RecipePart centred{.Picture = part.Picture};
    centred.Picture.Pivot = {0.5f, 0.5f};
    OwnLook limb = ParseOwnLook(text, centred, seed);
    if (limb.Position != Vec2::Zero || limb.Motion || limb.Picture.Pivot != centred.Picture.Pivot)
        throw DataErrorException("the limb \"" + std::string(prefix) +
                                 "\" sits centred on its bones: no pos=, pivot= "
                                 "or motion=");
    // Catches misspelt prefixes, and works only because the bones are read before the limbs.
    if (std::ranges::none_of(part.Rig.Bones, [&](const auto& bone) { return bone.first.starts_with(prefix); }))
        throw DataErrorException("no bone of the rig starts with \"" + std::string(prefix) + "\"");
    return limb.Picture;
}

// Runs for each kind but sounds and music, after the placement, whose size and pivot it uses.
// Options that make sense only for a rig are refused one by one.
void ParseRig(RecipePart& part, RecipeOptions& options) {
    RigDefinition& rig = part.Rig;
    rig.DefaultClip = part.Length ? StandInClipOf(*part.Length) : RigDefinition::StandInClip();
    // The point a quarter along the width and halfway along the height, measured from the pivot. A
    // size of 2 by 2 standing on its feet gives (-0.5, 0.9).
    if (!part.Motion)
        rig.DefaultBonePosition = part.Picture.Size * (Vec2{0.25f, 0.5f} - part.Picture.Pivot);
    if (const auto setup = options.Text("setup")) {
        if (*setup != "hidden" || part.Kind != AssetKind::Rig)
            throw DataErrorException("only a rig takes setup=, and only setup=hidden");
        part.IsHiddenAtSetup = true;
    }
    for (const std::string& name : options.List("absent"))
        rig.AbsentNames.insert(name);
    for (const auto& [name, text] : options.WithPrefix("bone."))
        rig.Bones[name] = ParseRecipePoint(text);
    for (const auto& [name, attachment] : options.WithPrefix("slot."))
        rig.Slots[SlotNameOf(name)] = attachment;
    for (const auto& [name, text] : options.WithPrefix("clip.")) {
        RigClip clip = ParseClip(name, text);
        // Keys are looked up by the names of the clips given, so keys for a clip without a clip.
        // option stay untaken and are reported.
        for (const std::string& key : options.List("keys." + name))
            clip.SlotKeys.push_back(ParseSlotKey(key));
        rig.AddClip(std::move(clip));
    }
    for (const auto& [name, look] : options.WithPrefix("look."))
        part.ClipLooks[name] = ParseOwnLook(look, part, options.Seed());
    for (const auto& [prefix, look] : options.WithPrefix("limb."))
        part.Limbs[prefix] = ParseLimb(prefix, look, part, options.Seed());
    for (const auto& [name, look] : options.WithPrefix("skin.")) {
        // A skin keeps the size, pivot and pixels of the part and changes only what is drawn.
        Art::Picture& picture = part.Skins[name] = part.Picture;
        picture.Layers = {PlainLayer(look, options.Seed())};
        rig.Skins.insert(name);
    }
}

void ParseParticles(RecipePart& part, RecipeOptions& options) {
    ParticleSettings& settings = part.Particles;
    settings.Motion = options.Choice<ParticleMotion>("emit").value_or(settings.Motion);
    settings.Count = options.Count("count").value_or(settings.Count);
    settings.Radius = options.Positive("radius").value_or(settings.Radius);
    // An absent option keeps the default from the settings, but `Loop` is always overwritten by
    // the part's flag.
    settings.Duration = part.Length.value_or(settings.Duration);
    settings.Loop = part.Loop;
}

void ParseDecorations(RecipePart& part, RecipeOptions& options) {
    part.DecorationDensity = options.Number("density").value_or(part.DecorationDensity);
    // A floor has at least one layer by now, because parsing its looks throws when there is none.
    const Color ground = part.Picture.Layers.front().Style.Main;
    // The list is already split at its commas, so each look becomes a decoration of its own
    // instead of one being picked.
    for (const std::string& look : options.List("decor")) {
        // Dyed towards the ground and without an outline, so that it is never taken for a monster or a pickup.
        Art::PictureLayer layer = PlainLayer(look, options.Seed());
        layer.Outline.reset();
        layer.Tint = ground.WithAlpha(0.55f);
        layer.Opacity = 0.8f;
        part.Decorations.push_back({.Layers = {layer}, .Size = {0.8f, 0.8f}});
    }
}

SoundRecipe ParseSound(AssetKind kind, Words words, std::uint32_t seed) {
    if (words.empty())
        throw DataErrorException("the family of the sound is missing");
    // Sounds have their own short set of options; those for pictures and placement are refused
    // here.
    RecipeOptions options = OptionsOf(words.subspan(1), seed);
    const SoundRecipe sound{.Family = PickFrom(words.front(), seed),
                            .IsMusic = kind == AssetKind::Music,
                            .Pitch = options.Positive("pitch").value_or(1),
                            .Speed = options.Positive("speed").value_or(1),
                            .Volume = options.Positive("volume").value_or(1),
                            .Seed = seed};
    options.RequireAllTaken();
    LengthOf(sound);  // throws for an unknown family
    return sound;
}

RecipePart ParsePart(Words words, std::string_view address) {
    if (words.empty())
        throw DataErrorException("the kind is missing");
    RecipePart part;
    part.Kind = RecipeOptions::ParseChoice<AssetKind>(words.front());
    words = words.subspan(1);
    // The parts of one recipe share this seed, so the same list of choices gives the same pick in
    // the root and in its children.
    const std::uint32_t seed = SeedOf(address);
    if (part.Kind == AssetKind::Sound || part.Kind == AssetKind::Music) {
        part.Sound = ParseSound(part.Kind, words, seed);
        return part;
    }
    const bool hasPicture = part.Kind != AssetKind::Trail && part.Kind != AssetKind::Group;
    // With a picture the first words are looks, so the pool starts empty and is filled with what
    // the layers leave. Trails and groups have no look, and all their words are options.
    RecipeOptions options = OptionsOf(hasPicture ? Words() : words, seed);
    if (hasPicture)
        part.Picture.Layers = ParseLayers(words, options);
    part.Length = options.Positive("length");
    part.HitTime = options.Number("hit");
    part.Loop = options.Flag("loop");
    part.Motion = options.Choice<EffectMotion>("motion");
    part.Sweep = ParseSweep(options, part.Motion);
    // Without length= the default of 0.5 is the limit, so "hit=0.6" alone throws while "length=1
    // hit=0.6" passes.
    if (part.HitTime && !(*part.HitTime >= 0 && part.HitTime <= part.Length.value_or(DefaultClipLength)))
        throw DataErrorException("the hit does not lie within the length");
    ParsePlacement(part, options, address);
    ParseRig(part, options);
    // Comes after the placement because this look falls back on the part's size and pivot.
    if (const auto played = options.Text("played")) {
        if (part.Kind != AssetKind::Sprite)
            throw DataErrorException("only a sprite has a look for being played as a clip");
        part.Played = ParseOwnLook(*played, part, seed);
    }
    if (part.Kind == AssetKind::Particle)
        ParseParticles(part, options);
    if (part.Kind == AssetKind::Floor)
        ParseDecorations(part, options);
    // Has to stay last: an option is known to be misspelt or meant for another kind only once each
    // parser has taken its own.
    options.RequireAllTaken();
    return part;
}

}  // namespace

std::vector<RecipePart> ParseRecipe(std::string_view text, std::string_view address) {
    std::istringstream stream{std::string(text)};
    std::vector<std::string> words;
    // A "#" standing alone starts a remark and ends the recipe; a colour such as "#ff0000" is a
    // longer word and does not.
    for (std::string word; stream >> word && word != "#";)
        words.push_back(word);
    std::vector<RecipePart> parts;
    for (Words group : SplitAt(words, "|")) {
        const bool isChild = !parts.empty();
        // A child starts with its name, so its kind is the second word, while the root starts with
        // its kind. A child that has only a name fails with a missing kind.
        parts.push_back(ParsePart(group.subspan(isChild), address));
        if (isChild)
            parts.back().Name = group.front();
    }
    return parts;
}

}  // namespace Engine
