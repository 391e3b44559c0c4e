/*
 * Drives the interface by paths and input events, and inspects what it shows. Find resolves a path
 * over the active widgets of the canvases. Tapping a widget lays out, scrolls it into view, picks
 * a point where hit-testing reaches it and sends the events to UISystem. Find returns null when
 * nothing matches, while Get and the functions that pick a point throw. The checks return one line
 * for each problem, so an empty list means that none was found. Drag steps the world itself; after
 * other input that is left to the caller.
 */
#include "engine/ui/UIProbe.h"

#include <cctype>

#include "base/Format.h"
#include "base/Text.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

namespace Engine::UIProbe {
namespace {

// The starting node is visited without a test of its active state; below it, inactive subtrees are
// left out whole. Parents come before children, and plain nodes add to the depth though they are
// not visited. The visitor is handed on by copy, so whatever it gathers must be captured by
// reference.
template <class Visitor>
void VisitActive(const Node& node, Visitor visit, int depth = 0) {
    if (auto* widget = Widget::Of(const_cast<Node*>(&node)))
        visit(*widget, depth);
    for (const auto& child : node.Children())
        if (child->IsActiveInHierarchy())
            VisitActive(*child, visit, depth + 1);
}

template <class Visitor>
void VisitCanvases(Visitor visit) {
    for (Canvas* canvas : UISystem::Current().Canvases())
        VisitActive(*canvas, visit);
}

// Two or more words of letters and digits joined by underscores and nothing else, as text keys are written.
bool LooksLikeKey(std::string_view text) {
    bool underscore = false;
    // Starts as an underscore, so that a leading one is rejected like a doubled one. SHOP_TITLE
    // passes; SHOP, _SHOP, SHOP__TITLE, SHOP_ and 4_2 do not.
    char previous = '_';
    for (const char c : text) {
        const bool word = std::isalnum(static_cast<unsigned char>(c)) != 0;
        if (!word && (c != '_' || previous == '_'))
            return false;
        underscore = underscore || c == '_';
        previous = c;
    }
    // An empty text has no underscore, so front() is not reached for it.
    return underscore && previous != '_' && std::isalpha(static_cast<unsigned char>(text.front())) != 0;
}

bool HasName(const Widget& widget, std::string_view name) {
    // A widget's own name may hold slashes: one called Shop/Buy also answers to Buy.
    return widget.Name() == name || widget.Name().ends_with("/" + std::string(name));
}

// The widgets that one step of a path names below any of the scopes.
std::vector<Widget*> Match(const std::vector<Widget*>& scopes, std::string_view step) {
    std::optional<int> index;
    // Item[2] asks for the third match, counted over all scopes together. Brackets without a
    // number, as in Item[x], stay part of the name.
    if (const auto open = step.rfind('['); open != step.npos && step.ends_with(']')) {
        index = TryParseInt(step.substr(open + 1, step.size() - open - 2));
        if (index)
            step = step.substr(0, open);
    }
    std::vector<Widget*> matches;
    for (Widget* scope : scopes)
        VisitActive(*scope, [&](Widget& widget, int depth) {
            // A scope does not match itself, so the second step of A/A needs another A further
            // down. A root has no scope above it to be found from, so it may match.
            if ((depth > 0 || !widget.Parent()) && HasName(widget, step))
                matches.push_back(&widget);
        });
    if (!index)
        return matches;
    return *index >= 0 && *index < std::ssize(matches) ? std::vector{matches[*index]} : std::vector<Widget*>{};
}

Widget* FindBelow(const std::vector<Widget*>& scopes, std::string_view path) {
    // Names may contain slashes, so the whole path is first tried as one name. Of several matches
    // the last in tree order wins.
    if (const auto whole = Match(scopes, path); !whole.empty())
        return whole.back();
    // Then the path is split at each slash in turn until the rest is found: for A/B/C that is B/C
    // below A, then C below A/B. A step may skip levels, since Match looks at every depth.
    for (auto slash = path.find('/'); slash != path.npos; slash = path.find('/', slash + 1))
        if (const auto heads = Match(scopes, path.substr(0, slash)); !heads.empty())
            if (Widget* found = FindBelow(heads, path.substr(slash + 1)))
                return found;
    return nullptr;
}

std::string PathOf(const Node& node) {
    return (node.Parent() ? PathOf(*node.Parent()) + "/" : "") + node.Name();
}

void Send(InputEventType type, Vec2 position) {
    UISystem::Current().HandleEvent({.Type = type, .Position = position});
}

// A label or icon is reached through the button or panel it lies on.
bool Reaches(const Widget* hit, const Widget& widget) {
    return hit &&
           (hit == &widget || hit->IsDescendantOf(widget) || (!widget.BlocksPointer && widget.IsDescendantOf(*hit)));
}

}  // namespace

Widget* Find(std::string_view path) {
    const std::vector<Canvas*> canvases = UISystem::Current().Canvases();
    return FindBelow({canvases.begin(), canvases.end()}, path);
}

Widget& Get(std::string_view path) {
    if (Widget* widget = Find(path))
        return *widget;
    throw LogicErrorException(Format("No active widget is named {0}.", path));
}

void Tap(Widget& widget) {
    TapAt(TapPoint(widget));
}

Vec2 TapPoint(Widget& widget, const std::optional<Rect>& within) {
    UISystem& ui = UISystem::Current();
    ui.UpdateLayout();
    // The innermost list scrolls first, so that an outer one is judged by where the widget lies
    // after that.
    for (Widget* above = widget.ParentWidget(); above; above = above->ParentWidget())
        if (auto* view = dynamic_cast<ScrollView*>(above);
            view && !view->CanvasRect().Contains(widget.CanvasRect().Center()))
            view->ScrollTo(widget);

    // The middle may be covered, as that of a blocker is by its popup.
    const Rect rect = widget.LocalRect();
    // The middle comes first, then points near the left and right edges, at five heights: up to 15
    // hit tests until one reaches the widget.
    for (const float y : {0.5f, 0.25f, 0.75f, 0.02f, 0.98f})
        for (const float x : {0.5f, 0.02f, 0.98f})
            if (const Vec2 point = widget.TransformPoint(rect.Min() + rect.Size() * Vec2{x, y});
                (!within || within->Contains(point)) && Reaches(ui.HitTest(point), widget))
                return point;

    // The message names what lies over the middle, though the other points have failed as well.
    const Widget* cover = ui.HitTest(widget.CanvasRect().Center());
    throw LogicErrorException(
        Format("A tap on {0} would hit {1}.", PathOf(widget), cover ? PathOf(*cover) : "nothing"));
}

// A turn of the wheel goes to the hit widget and up from there, to the first list that can still move.
Vec2 WheelPoint(ScrollView& list) {
    UISystem& ui = UISystem::Current();
    ui.UpdateLayout();
    // Climbs from the hit widget as the turn would. An inner list that is enabled and has room to
    // scroll takes the turn for itself, by the same test as in ScrollView::OnWheel, so a point
    // over it will not do.
    const auto reachesList = [&](const Widget* hit) {
        for (const Widget* up = hit; up; up = up->ParentWidget()) {
            if (up == &list)
                return true;
            if (const auto* inner = dynamic_cast<const ScrollView*>(up);
                inner && inner->IsEnabled() && inner->MaxOffset() > 0)
                return false;
        }
        return false;
    };
    const Rect rect = list.LocalRect();
    for (const float y : {0.5f, 0.25f, 0.75f})
        for (const float x : {0.5f, 0.25f, 0.75f})
            if (const Vec2 point = list.TransformPoint(rect.Min() + rect.Size() * Vec2{x, y});
                reachesList(ui.HitTest(point)))
                return point;

    const Widget* cover = ui.HitTest(list.CanvasRect().Center());
    throw LogicErrorException(
        Format("A turn of the wheel over {0} would land on {1}.", PathOf(list), cover ? PathOf(*cover) : "nothing"));
}

void Tap(std::string_view path) {
    Tap(Get(path));
}

void TapAt(Vec2 position) {
    // Press and release follow each other with no world step between, and nothing checks what lies
    // there.
    Send(InputEventType::PointerDown, position);
    Send(InputEventType::PointerUp, position);
}

void Drag(Vec2 from, Vec2 to, int frames) {
    Send(InputEventType::PointerDown, from);
    for (int frame = 1; frame <= frames; ++frame) {
        // One move and one step a frame, so that a list can measure its speed for the flick. From
        // 0 to 100 in 4 frames the moves go to 25, 50, 75 and 100; with 0 frames there are none.
        Send(InputEventType::PointerMove, Lerp(from, to, static_cast<float>(frame) / frames));
        World::Current().Step();
    }
    Send(InputEventType::PointerUp, to);
}

void Type(std::string text) {
    UISystem::Current().HandleEvent({.Type = InputEventType::TextInput, .Text = std::move(text)});
}

void PressKey(Key key) {
    UISystem::Current().HandleEvent({.Type = InputEventType::KeyDown, .Code = key});
    UISystem::Current().HandleEvent({.Type = InputEventType::KeyUp, .Code = key});
}

std::string TextOf(const Widget& widget) {
    std::vector<std::string> texts;
    VisitActive(widget, [&](Widget& part, int) {
        // A disabled widget adds no text of its own, but its children are still visited.
        if (std::string text = part.DisplayedText(); part.IsEnabled() && !text.empty())
            texts.push_back(std::move(text));
    });
    return Join(texts, " ");
}

std::string DumpTree() {
    std::string dump;
    VisitCanvases([&](Widget& widget, int depth) {
        dump += std::string(2 * depth, ' ') + widget.Name();
        // Line breaks in the text are escaped, so each widget keeps to one line of the dump.
        if (const std::string text = widget.DisplayedText(); widget.IsEnabled() && !text.empty())
            dump += " \"" + Replace(text, "\n", "\\n") + '"';
        if (const auto* button = dynamic_cast<Button*>(&widget))
            dump += button->IsClickable() ? " [button]" : " [button, off]";
        dump += '\n';
    });
    return dump;
}

std::vector<std::string> FindOverflows() {
    UISystem::Current().UpdateLayout();
    std::vector<std::string> overflows;
    VisitCanvases([&](Widget& widget, int) {
        const std::string box = Format("{0} x {1}", RoundToInt(widget.Size().X), RoundToInt(widget.Size().Y));
        // An overflowing label is not also tested for squeezed children, so a widget gives one
        // line at most.
        if (auto* label = dynamic_cast<Label*>(&widget); label && label->IsEnabled() && label->Overflows())
            overflows.push_back(
                Format("{0}: \"{1}\" does not fit into {2}", PathOf(widget), label->DisplayedText(), box));
        else if (widget.IsSqueezed())
            overflows.push_back(Format("{0}: its children do not fit into {1}", PathOf(widget), box));
    });
    return overflows;
}

namespace {

struct PlacedButton {
    const Button* Widget;
    Rect Box;
    int Layer;
};

bool IsInside(const Node& node, const Node& ancestor) {
    // Starts at the parent, so a node is not inside itself.
    for (const Node* up = node.Parent(); up; up = up->Parent())
        if (up == &ancestor)
            return true;
    return false;
}

const ScrollView* ScrollViewAround(const Node& node) {
    for (const Node* up = node.Parent(); up; up = up->Parent())
        if (const auto* list = dynamic_cast<const ScrollView*>(up))
            return list;
    return nullptr;
}

// Buttons that only touch at an edge, or overlap by a rounding, stay apart to the eye and the finger.
constexpr float OverlapTolerance = 2;

// A subtree whose input is switched off lets every tap through to what lies under it, as hit-testing does.
bool TakesInputAbove(const Widget& widget) {
    for (const Widget* up = &widget; up; up = up->ParentWidget())
        if (!up->ReceivesInput)
            return false;
    return true;
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return inner.X >= outer.X && inner.Y >= outer.Y && inner.XMax() <= outer.XMax() && inner.YMax() <= outer.YMax();
}

}  // namespace

// Goes through each canvas in tree order and compares a button only with those already met there,
// so a pair is reported once.
std::vector<std::string> FindCrowdedButtons() {
    UISystem::Current().UpdateLayout();
    std::vector<std::string> problems;
    for (Canvas* canvas : UISystem::Current().Canvases()) {
        const Rect screen = canvas->CanvasRect();
        std::vector<PlacedButton> buttons;
        int layer = 0;
        VisitActive(*canvas, [&](Widget& widget, int depth) {
            Rect box = widget.CanvasRect();
            // A widget that takes input over the whole canvas, such as a popup's blocker, cuts off
            // what came before it. Buttons from here on belong to a new layer and are not compared
            // with earlier ones.
            if (depth > 0 && widget.ReceivesInput && Encloses(box, screen))
                ++layer;
            const auto* button = dynamic_cast<const Button*>(&widget);
            // A list, or any widget that clips what lies on it, shows and takes taps on only what lies within its
            // own box.
            const ScrollView* list = ScrollViewAround(widget);
            // Cut to what the clipping ancestors show: a button from 100 to 200 in a list that
            // ends at 150 counts as 50 long, and one scrolled out of view ends with an empty box
            // and is dropped.
            for (const Widget* up = widget.ParentWidget(); up; up = up->ParentWidget())
                if (up->ClipsChildren)
                    box = box.Intersection(up->CanvasRect());
            // What drifts over the page passes the other buttons by design, and never stays on one.
            if (!button || !button->IsClickable() || box.IsEmpty() || !TakesInputAbove(widget) ||
                widget.FindComponentInParents<MovesOnItsOwn>())
                return;
            // A button wholly off the canvas is on a page slid out of view, not in anyone's way.
            if (!list && !Encloses(screen.Expanded(OverlapTolerance), box) && !screen.Intersection(box).IsEmpty())
                problems.push_back(Format("{0}: leaves the canvas at {1}, {2} to {3}, {4}", PathOf(widget),
                                          RoundToInt(box.X), RoundToInt(box.Y), RoundToInt(box.XMax()),
                                          RoundToInt(box.YMax())));
            // An overlap must exceed the tolerance of 2 both ways: a strip of 1.5 by 80 passes,
            // while one of 10 by 80 is reported unless one of the exceptions below applies.
            for (const PlacedButton& other : buttons) {
                const Rect shared = other.Box.Intersection(box);
                // A button drawn wholly within one below it, such as a reward card on a product, takes the taps
                // on itself and leaves the rest of the lower one free.
                if (other.Layer == layer && shared.Width > OverlapTolerance && shared.Height > OverlapTolerance &&
                    !IsInside(widget, *other.Widget) && !Encloses(other.Box.Expanded(OverlapTolerance), box))
                    problems.push_back(Format("{0}: overlaps {1}", PathOf(widget), PathOf(*other.Widget)));
            }
            buttons.push_back({button, box, layer});
        });
    }
    return problems;
}

std::vector<std::string> FindRawKeys() {
    std::vector<std::string> keys;
    // Only text is read here, so no layout has to come first.
    VisitCanvases([&](Widget& widget, int) {
        if (auto* label = dynamic_cast<Label*>(&widget);
            label && label->IsEnabled() && LooksLikeKey(label->DisplayedText()))
            keys.push_back(Format("{0}: shows \"{1}\"", PathOf(widget), label->DisplayedText()));
    });
    return keys;
}

}  // namespace Engine::UIProbe
