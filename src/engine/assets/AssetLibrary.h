// Turns addresses into sprites, rigs, clips, sounds and ready-made objects. A real file under the assets folder wins;
// otherwise the catalogue says what to make. An address that neither knows is an error.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Files.h"
#include "base/ProcessWide.h"
#include "engine/assets/Catalog.h"

namespace Engine {

class Node;
class Rig;
class RigDefinition;
class Sprite;
class SpriteClip;
struct SoundClip;
struct SpriteClipDefinition;

// What it hands out lives as long as it does, so it must outlive the world's nodes.
// Addresses may carry a file ending. Failures are DataErrorExceptions that name the address or the entry.
class AssetLibrary {
public:
    // It is `Current` for as long as it lives.
    explicit AssetLibrary(const std::filesystem::path& folder = ShareFolder() / "assets");
    ~AssetLibrary();

    static AssetLibrary& Current() { return ProcessWide<AssetLibrary>::Get("AssetLibrary"); }

    bool Contains(std::string_view address) const;

    // The picture of any visible asset, also of a rig or a clip.
    const Sprite& GetSprite(std::string_view address);
    // Any visible asset will do for these two; what its entry does not say has the stand-in's defaults.
    std::shared_ptr<const RigDefinition> GetRig(std::string_view address);
    std::shared_ptr<const SpriteClipDefinition> GetSpriteClip(std::string_view address);
    const SoundClip& GetSound(std::string_view address);

    // A new node, named after the address, with what `AddTo` adds. Without a parent it goes into the active scene.
    Node& Instantiate(std::string_view address, Node* parent = nullptr);
    // Adds the components of the entry's kind (listed in docs/art.md) to the node, and its parts as children.
    void AddTo(Node& node, std::string_view address);
    // Adds a `Rig` and its `RigRenderer`, whatever the entry's kind.
    Rig& AddRigTo(Node& node, std::string_view address);
    // Adds a `SpriteClip` with the address's timing to a node that holds its picture. A sprite whose entry has a look
    // for being played shows that look from then on, as the clip plays.
    SpriteClip& AddSpriteClipTo(Node& node, std::string_view address);

    // A picture from a recipe such as "💰 outline=dark" or "panel color=blue", for art that has no address.
    const Sprite& GetSpriteFromRecipe(std::string_view look);

    // Entries may be added until their addresses are first used.
    Catalog& GetCatalog() { return _catalog; }
    // Reads every entry and returns what is wrong with them.
    std::vector<std::string> FindProblems();

private:
    struct Store;

    Catalog _catalog;
    std::unique_ptr<Store> _store;
    ProcessWide<AssetLibrary> _current{*this};
};

}  // namespace Engine
