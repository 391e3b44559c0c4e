/*
 * Looks up addresses, builds what they name on first use and keeps it. `Store::Get` strips the
 * file ending and returns the kept asset, or builds one from the recipe and gives its first part
 * the real image or sound of that address. The getters ask that first part, while `AddTo` also
 * places the others as children. `GetSpriteFromRecipe` and `FindProblems` parse recipes without
 * filling `Assets`.
 */
#include "engine/assets/AssetLibrary.h"

#include <set>
#include <unordered_map>

#include "base/Text.h"
#include "engine/assets/AssetPart.h"
#include "engine/scene/Node.h"

namespace Engine {
namespace {

using Asset = std::vector<AssetPart>;

std::vector<RecipePart> Parse(const CatalogEntry& entry, std::string_view address) {
    // A double entry is refused when it is parsed, so it fails on use or in `FindProblems`.
    if (!entry.DuplicateOrigin.empty())
        throw DataErrorException(entry.DuplicateOrigin + ": already listed at " + entry.Origin);
    try {
        return ParseRecipe(entry.Recipe, address);
    } catch (const Exception& error) {
        throw DataErrorException(entry.Origin + ": " + error.what());
    }
}

// The real files by address. Only what lies in the folder is listed, so no address can lead out of it.
std::unordered_map<std::string, std::filesystem::path> ListFiles(const std::filesystem::path& folder,
                                                                 const std::set<std::string>& endings) {
    std::unordered_map<std::string, std::filesystem::path> files;
    // "ui/coin.png" under the folder gets the key "ui/coin". Endings are compared with their case,
    // and of two files with the same key the first one met stays.
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder))
        if (endings.contains(file.path().extension().string()))
            files.emplace(file.path().lexically_relative(folder).replace_extension().generic_string(), file.path());
    return files;
}

void CheckEmoji(const Art::Picture& picture, Art::EmojiFont& font, std::set<std::string>& known) {
    for (const Art::PictureLayer& layer : picture.Layers) {
        if (layer.Drawn || known.contains(layer.Emoji))
            continue;
        // The result is dropped; what counts is whether this throws. The emoji becomes known
        // afterwards, so one that fails is tried again for the next entry that uses it.
        font.Draw(layer.Emoji);
        known.insert(layer.Emoji);
    }
}

}  // namespace

struct AssetLibrary::Store {
    // Declared first and so destroyed last, as the parts in `Assets` and the pointers in
    // `SpritesByLook` refer to it.
    SpriteStore Sprites;
    std::unordered_map<std::string, std::filesystem::path> Images;
    std::unordered_map<std::string, std::filesystem::path> Sounds;
    std::unordered_map<std::string, Asset> Assets;
    std::map<std::string, const Sprite*, std::less<>> SpritesByLook;

    Asset& Get(const Catalog& catalog, std::string_view fullAddress) {
        const std::string address(WithoutFileEnding(fullAddress));
        if (const auto loaded = Assets.find(address); loaded != Assets.end())
            return loaded->second;
        const CatalogEntry* entry = catalog.Find(address);
        const auto image = Images.find(address), sound = Sounds.find(address);
        if (!entry && image == Images.end() && sound == Sounds.end())
            throw DataErrorException("No file or catalogue entry for \"" + std::string(fullAddress) + "\".");
        Asset asset;
        // A file without an entry still needs a part to belong to, so a square sprite provides it.
        // `front()` below counts on at least one part.
        for (RecipePart& part : entry ? Parse(*entry, address) : ParseRecipe("sprite square", address))
            asset.emplace_back(address, std::move(part), Sprites);
        if (image != Images.end()) {
            try {
                // With an entry the image is fitted to the recipe's size; without one the square's
                // size means nothing, so the pixels decide.
                asset.front().UseImage(image->second, entry != nullptr);
            } catch (const DataErrorException& error) {
                throw DataErrorException((entry ? entry->Origin : address) + ": " + error.what());
            }
        }
        if (sound != Sounds.end())
            asset.front().UseSoundFile(sound->second);
        // Stored last, so a failure above leaves nothing behind and the next request builds anew.
        // References to values of an unordered_map survive later insertions, so callers may hold
        // the result.
        return Assets[address] = std::move(asset);
    }
};

AssetLibrary::AssetLibrary(const std::filesystem::path& folder) : _store(std::make_unique<Store>()) {
    _catalog.AddFolder(folder / "catalog");
    _store->Images = ListFiles(folder, {".png", ".jpg"});
    _store->Sounds = ListFiles(folder, {".wav", ".ogg", ".mp3"});
}

// Defined here because destroying the unique_ptr needs the complete `Store`.
AssetLibrary::~AssetLibrary() = default;

bool AssetLibrary::Contains(std::string_view address) const {
    const std::string name(WithoutFileEnding(address));
    return _store->Assets.contains(name) || _store->Images.contains(name) || _store->Sounds.contains(name) ||
           _catalog.Find(name);
}

const Sprite& AssetLibrary::GetSprite(std::string_view address) {
    return _store->Get(_catalog, address).front().GetSprite();
}

std::shared_ptr<const RigDefinition> AssetLibrary::GetRig(std::string_view address) {
    return _store->Get(_catalog, address).front().GetRig();
}

std::shared_ptr<const SpriteClipDefinition> AssetLibrary::GetSpriteClip(std::string_view address) {
    return _store->Get(_catalog, address).front().GetSpriteClip();
}

const SoundClip& AssetLibrary::GetSound(std::string_view address) {
    return _store->Get(_catalog, address).front().GetSound();
}

Node& AssetLibrary::Instantiate(std::string_view address, Node* parent) {
    // Loaded first, so that a bad address leaves no empty node behind.
    const RecipePart& root = _store->Get(_catalog, address).front().Recipe();
    // With no slash `rfind` gives npos, and adding 1 wraps it to 0, so the whole address is used;
    // "ui/coin.png" gives "coin".
    const std::string name(WithoutFileEnding(address.substr(address.rfind('/') + 1)));
    Node& node = parent ? parent->AddChild(name) : Node::Create(name);
    node.SetLocalPosition(root.Position);
    AddTo(node, address);
    return node;
}

void AssetLibrary::AddTo(Node& node, std::string_view address) {
    Asset& asset = _store->Get(_catalog, address);
    // The first part goes on the node itself and leaves its position alone; `Instantiate` sets
    // that beforehand. An asset of three parts thus adds two direct children.
    asset.front().AddTo(node);
    for (AssetPart& part : std::span(asset).subspan(1)) {
        Node& child = node.AddChild(part.Recipe().Name);
        child.SetLocalPosition(part.Recipe().Position);
        part.AddTo(child);
    }
}

Rig& AssetLibrary::AddRigTo(Node& node, std::string_view address) {
    return _store->Get(_catalog, address).front().AddRigTo(node);
}

SpriteClip& AssetLibrary::AddSpriteClipTo(Node& node, std::string_view address) {
    return _store->Get(_catalog, address).front().AddSpriteClipTo(node);
}

const Sprite& AssetLibrary::GetSpriteFromRecipe(std::string_view look) {
    auto found = _store->SpritesByLook.find(look);
    if (found == _store->SpritesByLook.end()) {
        const std::string name(look);
        // "panel color=blue" is parsed as "sprite panel color=blue", and the quoted look serves as
        // the origin in errors. The exact text is the key, so other spacing makes another sprite.
        const auto parts = Parse({.Origin = "\"" + name + "\"", .Recipe = "sprite " + name}, look);
        found = _store->SpritesByLook.emplace(name, &_store->Sprites.Add(name, parts.front().Picture)).first;
    }
    return *found->second;
}

std::vector<std::string> AssetLibrary::FindProblems() {
    std::vector<std::string> problems;
    std::set<std::string> knownEmoji;
    for (const CatalogEntry& entry : _catalog.Entries()) {
        // The first failure ends its entry and the loop goes on with the next, so an entry yields
        // at most one problem.
        try {
            for (const RecipePart& part : Parse(entry, entry.Pattern)) {
                CheckEmoji(part.Picture, _store->Sprites.Font(), knownEmoji);
                for (const Art::Picture& decoration : part.Decorations)
                    CheckEmoji(decoration, _store->Sprites.Font(), knownEmoji);
                for (const auto& [name, skin] : part.Skins)
                    CheckEmoji(skin, _store->Sprites.Font(), knownEmoji);
                for (const auto& [name, own] : part.ClipLooks)
                    CheckEmoji(own.Picture, _store->Sprites.Font(), knownEmoji);
                if (part.Played)
                    CheckEmoji(part.Played->Picture, _store->Sprites.Font(), knownEmoji);
            }
        } catch (const DataErrorException& error) {
            // Errors from `Parse` already name the origin; the prefix is for those thrown while
            // drawing an emoji.
            problems.push_back(Base::Contains(error.what(), entry.Origin) ? error.what()
                                                                          : entry.Origin + ": " + error.what());
        }
    }
    return problems;
}

}  // namespace Engine
