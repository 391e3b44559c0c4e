/*
 * Dresses the two pooled monster markers for a new owner: it picks the image or text colour, hangs
 * the marker's node on the owner's node and sets its local place, turn and size. Renderer and
 * labels are looked up on the node and added when missing, so a marker that comes back from the
 * pool is used again as it is. That is why both Initialize methods write what depends on the owner
 * or the colour anew.
 */
#include "client/stage/monsters/MonsterMarkers.h"

#include "base/Errors.h"
#include "base/Format.h"
#include "client/foundation/ResourcePool.h"
#include "client/stage/monsters/Monster.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/text/WorldText.h"

namespace Vexel {

namespace {

// Within the label, which stands under the owner's feet: the arrow at its top, the name hanging below it.
constexpr float ArrowY = -0.15f;
constexpr float ArrowFontSize = 0.3f;
constexpr float NameY = -0.5f;
constexpr float NameFontSize = 0.42f;

std::string Describe(Color color) {
    return Format("RGBA({0}, {1}, {2}, {3})", color.R, color.G, color.B, color.A);
}

}  // namespace

void EmphasisCircle::Initialize(Monster& owner, Color color) {
    // Compared exactly, so a slightly different red counts as unknown and throws before the node
    // is touched.
    const char* path = color == Color::Red ? RED_IMAGE_PATH : color == Color::Blue ? BLUE_IMAGE_PATH : nullptr;
    if (!path)
        throw NotImplementedException(Format("강조 원의 색깔 {0}의 경로가 지정되지 않았습니다.", Describe(color)));
    const Engine::Sprite* image = ResourcePool::Instance().LoadResource<Engine::Sprite>(path);
    SpriteRenderer().SetSprite(image);
    Node& node = GetNode();
    node.SetParent(&owner.GetNode(), Keep::Local);
    node.SetLocalPosition({0, 0});
    node.SetLocalRotation(0);
    // The image's own width becomes the body's: a flat ellipse on the ground.
    const float scale = 2 * owner.ColliderRadius() / image->Size().X;
    // A radius of 0.5 with an image 4 units wide gives 0.25 across and 0.125 up.
    node.SetLocalScale(Vec2{scale, 0.5f * scale});
}

Engine::SpriteRenderer& EmphasisCircle::SpriteRenderer() {
    if (auto* renderer = GetNode().FindComponent<Engine::SpriteRenderer>())
        return *renderer;
    // Reached when the node has no renderer yet; later calls find this one.
    return GetNode().AddComponent<Engine::SpriteRenderer>(nullptr, SortingLayer::LowShadow, 5);
}

const Engine::SpriteRenderer& EmphasisCircle::Renderer() const {
    // The lookup may add the renderer, so even this const getter can change the node.
    return const_cast<EmphasisCircle*>(this)->SpriteRenderer();
}

void MonsterNameDisplayer::Initialize(Monster& owner, Color color) {
    Engine::WorldText& name = Label("_monsterNameText", "", NameFontSize, NameY);
    name.SetText(owner.StaticData.MonsterName);
    // A default Color{} stands for "no match", which works while neither RED nor BLUE equals it.
    const Color textColor = color == Color::Red ? RED : color == Color::Blue ? BLUE : Color{};
    if (textColor == Color{})
        throw NotImplementedException(
            Format("몬스터 이름 디스플레이어의 색깔 {0}이 지정되지 않았습니다.", Describe(color)));
    Engine::WorldText& arrow = Label("_arrowText", "▲", ArrowFontSize, ArrowY);
    for (Engine::WorldText* text : {&arrow, &name}) {
        text->SetColor(textColor);
        text->SetSorting(SortingLayer::HighParticle, 10);
    }
    Node& node = GetNode();
    node.SetParent(&owner.GetNode(), Keep::Local);
    // For a radius of 0.6 the label sits at -0.3, which puts the arrow at -0.45 and the name at
    // -0.8 below the owner's origin.
    node.SetLocalPosition({0, -0.5f * owner.ColliderRadius()});
    node.SetLocalRotation(0);
    node.SetLocalScale(1);
}

// Text, font size and height take effect only when the child is created; a child found again keeps
// its old text, so Initialize sets the name itself.
Engine::WorldText& MonsterNameDisplayer::Label(const char* name, const char* text, float fontSize, float y) {
    Node* child = GetNode().FindChild(name);
    if (!child) {
        child = &GetNode().AddChild(name);
        child->SetLocalPosition({0, y});
        return child->AddComponent<Engine::WorldText>(text, fontSize);
    }
    return child->GetComponent<Engine::WorldText>();
}

const Engine::WorldText& MonsterNameDisplayer::Text() const {
    return const_cast<MonsterNameDisplayer*>(this)->Label("_monsterNameText", "", NameFontSize, NameY);
}

const Engine::WorldText& MonsterNameDisplayer::ArrowText() const {
    return const_cast<MonsterNameDisplayer*>(this)->Label("_arrowText", "▲", ArrowFontSize, ArrowY);
}

}  // namespace Vexel
