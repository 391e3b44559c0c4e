// What the library keeps for one part of an address: its recipe, and what has been made from it so far.
#pragma once

#include <deque>
#include <filesystem>
#include <memory>

#include "engine/assets/Recipe.h"
#include "engine/audio/Audio.h"

namespace Engine {

class Node;
class Rig;
class SpriteClip;
struct SpriteClipDefinition;

// Owns every sprite and the pages they are packed into.
class SpriteStore {
public:
    const Sprite& Add(const std::string& name, const Art::Picture& picture, float phase = Art::ShapeStyle().Phase);
    const Sprite& Add(const std::string& name, const SpriteLayout& layout, Bitmap bitmap);
    const Sprite& GroundShadowFor(const Art::Picture& body);
    Art::EmojiFont& Font() { return _font; }

private:
    Atlas _atlas{Atlas::SpritePageSize()};
    Art::EmojiFont _font;
    std::deque<Sprite> _sprites;
};

class AssetPart {
public:
    AssetPart(std::string address, RecipePart recipe, SpriteStore& store);

    const RecipePart& Recipe() const { return _recipe; }
    // Shows a real image instead of the recipe's picture. With `keepSize` it is fitted into the recipe's size.
    void UseImage(const std::filesystem::path& file, bool keepSize);
    void UseSoundFile(const std::filesystem::path& file) { _soundFile = file; }

    const Sprite& GetSprite();
    std::shared_ptr<const RigDefinition> GetRig();
    std::shared_ptr<const SpriteClipDefinition> GetSpriteClip();
    const SoundClip& GetSound();

    void AddTo(Node& node);
    Rig& AddRigTo(Node& node);
    SpriteClip& AddSpriteClipTo(Node& node);

private:
    const std::vector<const Sprite*>& Frames();
    std::vector<const Sprite*> FramesOf(const Art::Picture& picture);
    Renderer* AddRenderer(Node& node);
    void Style(Renderer& renderer) const;

    std::string _address;
    RecipePart _recipe;
    SpriteStore* _store;
    std::filesystem::path _soundFile;
    const Sprite* _sprite = nullptr;
    std::vector<const Sprite*> _frames;
    std::vector<const Sprite*> _decorations;
    std::shared_ptr<const RigDefinition> _rig;
    std::shared_ptr<const SpriteClipDefinition> _clip;
    std::unique_ptr<SoundClip> _sound;
};

}  // namespace Engine
