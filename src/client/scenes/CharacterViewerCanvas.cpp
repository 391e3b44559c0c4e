/*
 * Builds the character viewer's screen and connects its widgets to the viewer component and to a
 * stage made just for it. A choice in the character list creates a character on that stage and
 * comes back through ChangeViewCharacterObject, which passes it to the viewer, then refills the
 * clip list and number fields from the viewer and frames the character with the camera. Edits,
 * switches, buttons, drags and the wheel go the other way, straight to the viewer. Initialize has
 * to run before anything else is used, since the widget pointers are null until then. The end of
 * the file opens the same canvas as a scene and as a preview.
 */
#include "client/scenes/CharacterViewerCanvas.h"

#include "base/Format.h"
#include "base/Random.h"
#include "base/Text.h"
#include "client/foundation/CameraController.h"
#include "client/foundation/ScreenPreviews.h"
#include "client/stage/characters/Character.h"
#include "client/stage/runtime/Stage.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/stage/StageSceneUIRoot.h"
#include "engine/render/Viewport.h"
#include "engine/scene/GameTime.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UISystem.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"

namespace Vexel {

namespace {

// The static data must contain this chapter, because Initialize reads the stage number from the
// result of FindChapter without a test.
constexpr int ViewerChapter = 1;
// Close enough to see a small monster's guides.
constexpr float ShownOrthographicSize = 4;
// Room left around the character in the open view.
constexpr float FramingMargin = 1.4f;

// Gives the new child fixed-size cells and a height that follows its rows. Being a template, it
// lets a list widget be the grid itself, so its entries become cells directly. Four columns of 236
// with three gaps of 8 take a width of 968.
template <class T = Widget>
T& Grid(Widget& parent, const char* name, int columns, Vec2 cell) {
    T& grid = parent.AddChild<T>(name);
    grid.SetChildLayout({.Kind = LayoutKind::Grid, .Spacing = 8, .Columns = columns, .CellSize = cell});
    grid.SetHeightMode(Sizing::Hug);
    return grid;
}

InputField& NumberField(Widget& row, const char* name) {
    InputField& field = ScreenKit::Field(row, name);
    field.SetWidthMode(Sizing::Fill);
    return field;
}

// A switch of one guide, lit while it is on.
class GuideToggle final : public Toggle {
public:
    explicit GuideToggle(const std::string& text) {
        AddChild<Label>("Label", text, Theme::ButtonText().Sized(34).OnOneLine()).StretchOverParent();
        // Called by hand because the shape must be right before the first change of state. The
        // class is final, so the call reaches its own ShowState even from the constructor.
        ShowState();
    }

protected:
    void ShowState() override { SetShape(IsOn() ? Theme::PrimaryButtonShape() : Theme::SecondaryButtonShape()); }
};

Toggle& AddGuideToggle(Widget& parent, const char* name, const char* text, std::function<void(bool)> onChanged) {
    auto& toggle = parent.AddChild<GuideToggle>(name, text);
    toggle.SetWidthMode(Sizing::Fill);
    toggle.SetHeightMode(Sizing::Fill);
    // Switched on before the handler is attached, so building the screen sends nothing to the
    // viewer. The viewer's guides therefore have to start out shown for the two to agree.
    toggle.SetIsOn(true, false);
    toggle.OnValueChanged.Add(toggle, std::move(onChanged));
    return toggle;
}

}  // namespace

// The shown characters go with the scene's nodes, which may already be gone.
CharacterViewerCanvas::~CharacterViewerCanvas() = default;

// Works in order of need: the stage with what it is set up from, the viewer, the widgets with
// their handlers, and last the character list. The handlers read the member pointers when they
// run, not when they are attached.
void CharacterViewerCanvas::Initialize(Scene& scene) {
    using namespace Theme;
    const Shared::StaticDataRepository& data = Shared::StaticDataRepository::Instance();
    _stageRoot = &scene.CreateNode<StageSceneUIRoot>(ISceneUIRoot::NodeName);
    // The stage needs a host from a UI root, but this screen has its own widgets, so the root is
    // kept inactive.
    _stageRoot->SetActive(false);
    // Declared ahead of the stage in the class, so it is destroyed after the stage that was set up
    // with it.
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
    // Both a release and the end of a drag report the pointer as up, so OnPointerUp must bear a
    // second call when one gesture raises both.
    dragArea.DragEnded.Add(*this, [this](const PointerEvent&) { _viewer->OnPointerUp(); });
    dragArea.Dragged.Add(*this,
                         [this](const PointerEvent& event) { _viewer->OnPointerMove(event.Delta, GameTime::Delta()); });
    Image& panel = ScreenKit::PopupPanel(*this, "_listPanel", 1040);
    _listPanel = &panel;
    panel.PinTo(Anchor::Top, {0, -40});
    // With anchor and pivot both at the top, the panel grows downwards as clips are added. The
    // tool panel is held at the bottom and grows upwards, so the open view is whatever remains
    // between them.
    panel.SetPivot(Anchor::Top);
    panel.SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 12, .Padding = 24, .Horizontal = Align::Stretch});
    panel.AddChild<Label>("_title", "Character viewer", HeadingText());
    _characterSearchInputField = &ScreenKit::Field(panel, "_characterSearchInputField");
    _characterList = &Grid<CharacterViewerList>(panel, "_characterList", 2, {480, SmallButtonHeight});
    _characterSearchInputField->OnValueChanged.Add(
        *this, [this](const std::string& text) { _characterList->SearchRefresh(text); });
    _shownName = &panel.AddChild<Label>("_shownName", "", BodyText());
    _animationList = &Grid<CharacterViewerAnimationList>(panel, "_animationList", 4, {236, SmallButtonHeight});

    Image& tools = ScreenKit::PopupPanel(*this, "_toolPanel", 1040);
    _toolPanel = &tools;
    tools.PinTo(Anchor::Bottom, {0, 40});
    tools.SetPivot(Anchor::Bottom);
    tools.SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 12, .Padding = 24, .Horizontal = Align::Stretch});
    // The cells are as tall as a standard button, which the animation buttons are.
    Widget& buttons = Grid(tools, "_buttons", 3, {320, ButtonHeight});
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
    // Captions and fields are cells of the same grid and fall into place by the order in which
    // they are added. Four columns hold two pairs a row, so the seven pairs fill three rows and
    // half of a fourth. Keep each caption directly before its field, or all later pairs shift.
    const auto caption = [&](const char* name, const char* text) {
        fields.AddChild<Label>(name, text, CaptionText()).SetWidthMode(Sizing::Fill);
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
    // The handlers pass on the raw text at each change, so the viewer also receives half-typed
    // numbers.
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
    // Comes last because the list reads its names from the stage, and a choice made in it uses the
    // name label, the clip list and the fields created above.
    _characterList->Initialize(*_stage, [this](Node& characterObject) { ChangeViewCharacterObject(characterObject); });
}

void CharacterViewerCanvas::ChangeViewCharacterObject(Node& characterObject) {
    // The viewer takes the character first, since the clip names and field texts below are read
    // back from it. If it then shows none, the name, clips and fields stay as they were.
    _viewer->ChangeViewCharacterObject(characterObject);
    const Character* character = _viewer->Shown();
    if (!character)
        return;
    _shownName->SetText(EnumName(character->Type));
    _animationList->Initialize(_viewer->AnimationNames(),
                               [this](const std::string& animationName) { _viewer->SelectedAnimation(animationName); });
    RefreshFields();
    // The clip list has changed the list panel's height.
    RebuildLayout();
    // Has to follow the layout pass, because the framing measures the panels where they now stand.
    FrameCharacter(*character);
}

// From the bottom of its collision circle to the top of its hit box, in the middle of the open view between the two
// panels, and smaller than usual only for a big character. The view then stays where it is put, so that it can be
// dragged away.
void CharacterViewerCanvas::FrameCharacter(const Character& character) {
    Camera& camera = GetOrCreateMainCamera(_stage->RelatedScene());
    // A first framing, which stands if the panels leave no gap to measure.
    camera.GetNode().SetPosition(character.CenterPos());
    camera.OrthographicSize = ShownOrthographicSize;
    const Rect screen = CanvasRect(), list = _listPanel->CanvasRect(), tools = _toolPanel->CanvasRect();
    // Canvas y runs upwards, so the gap reaches from the tool panel's top edge to the list panel's
    // bottom edge. Overlapping or touching panels end the method below, which also keeps the gap
    // from being zero as a divisor.
    const float viewBottom = tools.YMax(), viewTop = list.YMin();
    // Before the first layout the panels have no place yet.
    if (!(viewTop > viewBottom))
        return;
    const Vec2 feet = character.GetNode().Position();
    // With feet at 0, a radius of 0.5, a hit box offset of 0.2 and a hit box height of 2, low is
    // -0.5 and high is 2.2, provided the centre is no higher. The other two candidates keep high
    // above low for a character with a tiny hit box.
    const float low = feet.Y - character.ColliderRadius();
    const float high = std::max({feet.Y + character.GetHitBoxOffset().Y + character.GetHitBoxSize().Y,
                                 character.CenterPos().Y, feet.Y + character.ColliderRadius()});
    // The orthographic size is half the world height seen on the whole canvas, so the gap shows
    // twice the size times its share of the canvas height. Solved for a gap of half the canvas, a
    // character 6 high needs 6 * 1.4 = 8.4, while one 2 high would need 2.8 and gets the minimum
    // of 4.
    camera.OrthographicSize = std::max(
        ShownOrthographicSize, (high - low) * FramingMargin * Engine::CanvasHeight / (2 * (viewTop - viewBottom)));
    // The camera looks at the screen's middle; the character's middle goes to the view's.
    camera.GetNode().SetPosition({feet.X, (low + high) / 2});
    // Measured from the screen's middle: a gap from 600 to 1400 on a screen centred at 960 gives
    // 40, slightly above the middle.
    const float viewMiddle = (viewTop + viewBottom) / 2 - screen.Center().Y;
    // The conversion depends on the camera's size and position, so both are set before it. Taking
    // the camera's own height away leaves a pure world distance, and lowering the camera by it
    // raises the character on the screen by the same amount.
    const float shift = camera.CanvasToWorld({0, viewMiddle}).Y - camera.GetNode().Position().Y;
    camera.GetNode().SetPosition({feet.X, (low + high) / 2 - shift});
}

// Overwrites whatever was typed for the previous character with the values of the one now shown.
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
    // Only the vertical part of the wheel moves the view; a sideways scroll passes 0 on.
    _viewer->OnScroll(notches.Y);
    return true;
}

void CharacterViewerSceneRoot::Initialize(const SceneInitialDataPtr& initialData) {
    BaseScene::Initialize(initialData);
    // Engine:: is needed here because the class has a member function named Canvas, which hides
    // the type's plain name.
    auto& root = GetScene().CreateNode<Engine::Canvas>("@CharacterViewerUI");
    _canvas = &root.AddChild<CharacterViewerCanvas>("CharacterViewerCanvas");
    _canvas->Initialize(GetScene());
}

void RegisterCharacterViewerScene(SceneChanger& scenes) {
    scenes.RegisterScene(SceneType::CharacterViewer, [](Scene& scene) -> BaseScene& {
        // The builder only attaches the scene component. The screen itself is made when
        // SceneChanger calls Initialize, after the scene has become the current one and has a main
        // camera.
        return scene.CreateNode("@Scene").AddComponent<CharacterViewerSceneRoot>();
    });
}

// Needs no SceneChanger: the canvas is initialized directly in the given scene.
void RegisterCharacterViewerScreenPreviews(ScreenPreviews& previews) {
    previews.Register("DevTool/CharacterViewer", [](Scene& scene) {
        auto& root = scene.CreateNode<Canvas>("@UIRoot");
        auto& canvas = root.AddChild<CharacterViewerCanvas>("CharacterViewerCanvas");
        canvas.Initialize(scene);
        // Takes the same path as a press in the list, so the preview also covers the clip list,
        // the fields and the framing.
        canvas.List().Show("Primitive_Raptor");
    });
}

}  // namespace Vexel
