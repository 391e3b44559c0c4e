#include "client/scenes/CharacterViewerCanvas.h"

#include "base/Format.h"
#include "base/Random.h"
#include "base/Text.h"
#include "client/foundation/CameraController.h"
#include "client/foundation/ScreenPreviews.h"
#include "client/stage/characters/CharacterPool.h"
#include "client/stage/heroes/HeroSetup.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/runtime/Stage.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/stage/StageSceneUIRoot.h"
#include "engine/scene/GameTime.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UISystem.h"
#include "shared/game_logic/HeroTypeExtension.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/heroes/SkillStaticDataRepository.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"
#include "shared/static_data/stages/MonsterStaticDataRepository.h"

namespace Vexel {

namespace {

constexpr int ViewerChapter = 1;
// Close enough to see a small monster's guides.
constexpr float ShownOrthographicSize = 4;

Widget& Grid(Widget& parent, const char* name, int columns, Vec2 cell) {
    Widget& grid = parent.AddChild<Widget>(name);
    grid.ChildLayout = {.Kind = LayoutKind::Grid, .Spacing = 8, .Columns = columns, .CellSize = cell};
    grid.HeightMode = Sizing::Hug;
    return grid;
}

InputField& NumberField(Widget& row, const char* name) {
    InputField& field = ScreenKit::Field(row, name);
    field.WidthMode = Sizing::Fill;
    return field;
}

// A switch of one guide, lit while it is on.
class GuideToggle final : public Toggle {
public:
    explicit GuideToggle(const std::string& text) {
        AddChild<Label>("Label", text, Theme::ButtonText().Sized(34).OnOneLine()).StretchOverParent();
        ShowState();
    }

protected:
    void ShowState() override { SetShape(IsOn() ? Theme::PrimaryButtonShape() : Theme::SecondaryButtonShape()); }
};

Toggle& AddGuideToggle(Widget& parent, const char* name, const char* text, std::function<void(bool)> onChanged) {
    auto& toggle = parent.AddChild<GuideToggle>(name, text);
    toggle.WidthMode = Sizing::Fill;
    toggle.HeightMode = Sizing::Fill;
    toggle.SetIsOn(true, false);
    toggle.OnValueChanged.Add(toggle, std::move(onChanged));
    return toggle;
}

}  // namespace

// The shown characters go with the scene's nodes, which may already be gone.
CharacterViewerCanvas::~CharacterViewerCanvas() = default;

void CharacterViewerCanvas::Initialize(Scene& scene) {
    using namespace Theme;
    const Shared::StaticDataRepository& data = Shared::StaticDataRepository::Instance();
    _stageRoot = &scene.CreateNode<StageSceneUIRoot>(ISceneUIRoot::NodeName);
    _stageRoot->SetActive(false);
    _random = std::make_unique<Random>(1);
    _stage = std::make_unique<Stage>(
        StageSetup{.Type = StageType::Chapter,
                   .StageNumber = data.Chapters().FindChapter(ViewerChapter)->StageStaticData->StageNumber,
                   .ChapterNumber = ViewerChapter,
                   .Data = data,
                   .Scene = scene,
                   .Host = _stageRoot->Host(),
                   .Random = *_random});
    _viewer = &scene.CreateNode("@CharacterViewer").AddComponent<CharacterViewerScene>();
    _viewer->Initialize();

    StretchOverParent();
    // Under the panels: a press on the open view drags the camera.
    auto& dragArea = AddChild<PointerArea>("_cameraDragArea");
    dragArea.StretchOverParent();
    dragArea.Pressed.Add(*this, [this](const PointerEvent&) { _viewer->OnPointerDown(); });
    dragArea.Released.Add(*this, [this](const PointerEvent&) { _viewer->OnPointerUp(); });
    dragArea.DragEnded.Add(*this, [this](const PointerEvent&) { _viewer->OnPointerUp(); });
    dragArea.Dragged.Add(*this,
                         [this](const PointerEvent& event) { _viewer->OnPointerMove(event.Delta, GameTime::Delta()); });
    Image& panel = ScreenKit::PopupPanel(*this, "_listPanel", 1040);
    panel.PinTo(Anchor::Top, {0, -40});
    panel.SetPivot(Anchor::Top);
    panel.ChildLayout = {.Kind = LayoutKind::Column, .Spacing = 12, .Padding = 24, .Horizontal = Align::Stretch};
    panel.AddChild<Label>("_title", "Character viewer", HeadingText());
    _characterSearchInputField = &ScreenKit::Field(panel, "_characterSearchInputField");
    _characterSearchInputField->OnValueChanged.Add(*this, [this](const std::string& text) { SearchRefresh(text); });
    _characterList = &Grid(panel, "_characterList", 2, {480, SmallButtonHeight});
    _shownName = &panel.AddChild<Label>("_shownName", "", BodyText());
    _animationList = &Grid(panel, "_animationList", 4, {236, SmallButtonHeight});

    Image& tools = ScreenKit::PopupPanel(*this, "_toolPanel", 1040);
    tools.PinTo(Anchor::Bottom, {0, 40});
    tools.SetPivot(Anchor::Bottom);
    tools.ChildLayout = {.Kind = LayoutKind::Column, .Spacing = 12, .Padding = 24, .Horizontal = Align::Stretch};
    Widget& buttons = Grid(tools, "_buttons", 3, {320, SmallButtonHeight});
    ScreenKit::SecondaryButton(buttons, "_idleButton", "Idle").onClick().Add(*this, [this] { _viewer->PressIdle(); });
    ScreenKit::SecondaryButton(buttons, "_moveButton", "Move").onClick().Add(*this, [this] { _viewer->PressMove(); });
    ScreenKit::SecondaryButton(buttons, "_dieButton", "Die").onClick().Add(*this, [this] { _viewer->PressDie(); });
    Widget& toggles = Grid(tools, "_toggles", 3, {320, SmallButtonHeight});
    _colliderToggle =
        &AddGuideToggle(toggles, "_colliderToggle", "Collider", [this](bool on) { _viewer->OnColliderToggle(on); });
    _centerPosToggle =
        &AddGuideToggle(toggles, "_centerPosToggle", "Centre", [this](bool on) { _viewer->OnCenterPosToggle(on); });
    _hitBoxToggle =
        &AddGuideToggle(toggles, "_hitBoxToggle", "Hit box", [this](bool on) { _viewer->OnHitBoxToggle(on); });
    Widget& fields = Grid(tools, "_fields", 4, {236, 90});
    const auto caption = [&](const char* name, const char* text) {
        fields.AddChild<Label>(name, text, CaptionText()).WidthMode = Sizing::Fill;
    };
    caption("_bodyOffsetCaption", "Body offset");
    _inputBodyOffset = &NumberField(fields, "_inputBodyOffset");
    caption("_shadowSizeCaption", "Shadow size");
    _inputShadowSize = &NumberField(fields, "_inputShadowSize");
    caption("_colliderRadiusCaption", "Collider radius");
    _inputColliderRadius = &NumberField(fields, "_inputColliderRadius");
    caption("_hitBoxOffsetCaption", "Offset x");
    _inputHitBoxOffsetX = &NumberField(fields, "_inputHitBoxOffsetX");
    caption("_hitBoxOffsetYCaption", "Offset y");
    _inputHitBoxOffsetY = &NumberField(fields, "_inputHitBoxOffsetY");
    caption("_hitBoxSizeCaption", "Size x");
    _inputHitBoxSizeX = &NumberField(fields, "_inputHitBoxSizeX");
    caption("_hitBoxSizeYCaption", "Size y");
    _inputHitBoxSizeY = &NumberField(fields, "_inputHitBoxSizeY");
    _inputBodyOffset->OnValueChanged.Add(*this, [this](const std::string& t) { _viewer->OnBodyOffsetChanged(t); });
    _inputShadowSize->OnValueChanged.Add(*this, [this](const std::string& t) { _viewer->OnShadowSizeChanged(t); });
    _inputColliderRadius->OnValueChanged.Add(*this,
                                             [this](const std::string& t) { _viewer->OnColliderRadiusChanged(t); });
    _inputHitBoxOffsetX->OnValueChanged.Add(*this,
                                            [this](const std::string& t) { _viewer->HitBoxOffset().OnChangedX(t); });
    _inputHitBoxOffsetY->OnValueChanged.Add(*this,
                                            [this](const std::string& t) { _viewer->HitBoxOffset().OnChangedY(t); });
    _inputHitBoxSizeX->OnValueChanged.Add(*this, [this](const std::string& t) { _viewer->HitBoxSize().OnChangedX(t); });
    _inputHitBoxSizeY->OnValueChanged.Add(*this, [this](const std::string& t) { _viewer->HitBoxSize().OnChangedY(t); });
    SearchRefresh("");
}

void CharacterViewerCanvas::SearchRefresh(const std::string& text) {
    const std::string wanted = ToLower(text);
    _listed.clear();
    _characterList->DestroyChildren();
    for (const std::string& name : CharacterNames()) {
        if (!Contains(ToLower(name), wanted))
            continue;
        _listed.push_back(name);
        if (static_cast<int>(_listed.size()) > ListedCharacters)
            continue;
        VexelButton& entry = ScreenKit::SecondaryButton(*_characterList, "_" + name, name);
        entry.MinSize = {0, Theme::SmallButtonHeight};
        entry.WidthMode = Sizing::Fill;
        entry.HeightMode = Sizing::Fill;
        entry.onClick().Add(*this, [this, name] { ShowCharacter(name); });
    }
}

void CharacterViewerCanvas::ShowCharacter(const std::string& characterTypeName) {
    const CharacterType type = ParseEnum<CharacterType>(characterTypeName);
    Character& character = Shared::HeroTypeExtension::IsHeroType(type) ? CreateHero(type) : CreateShownMonster(type);
    _viewer->ChangeViewCharacterObject(character.GetNode());
    // The view stays where it is put, so that it can be dragged away from the character.
    Camera& camera = GetOrCreateMainCamera(_stage->RelatedScene());
    camera.GetNode().SetPosition(character.CenterPos());
    camera.OrthographicSize = ShownOrthographicSize;
    _shownName->SetText(characterTypeName);
    RefreshAnimationList();
    RefreshFields();
}

std::vector<std::string> CharacterViewerCanvas::CharacterNames() const {
    const Shared::StaticDataRepository& data = _stage->Data();
    std::vector<std::string> names;
    for (const auto& [heroType, hero] : data.Heroes().HeroStaticDatas())
        names.push_back(EnumName(Shared::HeroTypeExtension::ToCharacterType(heroType)));
    for (const auto& [type, monster] : data.Monsters().Monsters())
        names.push_back(EnumName(type));
    return names;
}

Character& CharacterViewerCanvas::CreateShownMonster(CharacterType type) {
    return CreateMonster(
        *_stage, {.Type = type, .Data = MonsterInstanceInitialData::CreateForStageMonster({0, 0}, 1, 0, 0, 0, {})});
}

// A new hero of the lowest grade in its own kit with the season's whole deck, taken straight from the pool: the stage
// never counts it among its fighters, so it forgets nothing when the viewer destroys it.
Character& CharacterViewerCanvas::CreateHero(CharacterType type) {
    const Shared::StaticDataRepository& data = _stage->Data();
    const Shared::HeroType heroType = Shared::HeroTypeExtension::ToHeroType(type);
    const Shared::DisguiseKitId kit = Shared::HeroTypeExtension::ToDefaultDisguiseKitId(heroType);
    const HeroLoadout loadout{
        .UserSkillDeck = data.Skills().GetUserSkillDeck(Shared::GameConstants::SKILLDECK_DEFAULT_SEASON_SKILLDECK,
                                                        std::numeric_limits<int>::max()),
        .StaticData = &data.Heroes().Get(heroType),
        .HeroData = {.HeroType = heroType, .Grade = Shared::Grade::D, .Level = 1},
        .DisguiseKitId = kit};
    PlayerCharacter& hero = _stage->Characters().TakeOnePlayerCharacterFromPool(heroType, kit);
    hero.InitializePlayerCharacter(*_stage, loadout);
    hero.GetNode().SetPosition({});
    hero.GetNode().SetActive(true);
    return hero;
}

void CharacterViewerCanvas::RefreshAnimationList() {
    // Entries are reused; the surplus of a longer list is hidden.
    const auto& names = _viewer->AnimationNames();
    for (std::size_t k = _animationList->Children().size(); k < names.size(); ++k) {
        VexelButton& entry = ScreenKit::SecondaryButton(*_animationList, Format("_clip{0}", k));
        entry.MinSize = {0, Theme::SmallButtonHeight};
        entry.WidthMode = Sizing::Fill;
        entry.HeightMode = Sizing::Fill;
    }
    for (std::size_t k = 0; k < _animationList->Children().size(); ++k) {
        auto* entry = dynamic_cast<VexelButton*>(_animationList->Children()[k].get());
        entry->SetActive(k < names.size());
        if (k >= names.size())
            continue;
        entry->ButtonText()->SetText(names[k]);
        entry->onClick().Clear();
        entry->onClick().Add(*this, [this, name = names[k]] { _viewer->SelectedAnimation(name); });
    }
}

void CharacterViewerCanvas::RefreshFields() {
    _inputBodyOffset->SetText(_viewer->BodyOffsetText(), false);
    _inputShadowSize->SetText(_viewer->ShadowSizeText(), false);
    _inputColliderRadius->SetText(_viewer->ColliderRadiusText(), false);
    _inputHitBoxOffsetX->SetText(_viewer->HitBoxOffset().TextX(), false);
    _inputHitBoxOffsetY->SetText(_viewer->HitBoxOffset().TextY(), false);
    _inputHitBoxSizeX->SetText(_viewer->HitBoxSize().TextX(), false);
    _inputHitBoxSizeY->SetText(_viewer->HitBoxSize().TextY(), false);
}

bool CharacterViewerCanvas::OnWheel(Vec2 notches) {
    _viewer->OnScroll(notches.Y);
    return true;
}

void CharacterViewerSceneRoot::Initialize(const SceneInitialDataPtr& initialData) {
    BaseScene::Initialize(initialData);
    auto& root = GetScene().CreateNode<Engine::Canvas>("@CharacterViewerUI");
    _canvas = &root.AddChild<CharacterViewerCanvas>("CharacterViewerCanvas");
    _canvas->Initialize(GetScene());
}

void RegisterCharacterViewerScene(SceneChanger& scenes) {
    scenes.RegisterScene(SceneType::CharacterViewer, [](Scene& scene) -> BaseScene& {
        return scene.CreateNode("@Scene").AddComponent<CharacterViewerSceneRoot>();
    });
}

void RegisterCharacterViewerScreenPreviews(ScreenPreviews& previews) {
    previews.Register("DevTool/CharacterViewer", [](Scene& scene) {
        auto& root = scene.CreateNode<Canvas>("@UIRoot");
        auto& canvas = root.AddChild<CharacterViewerCanvas>("CharacterViewerCanvas");
        canvas.Initialize(scene);
        canvas.ShowCharacter("Primitive_Raptor");
    });
}

}  // namespace Vexel
