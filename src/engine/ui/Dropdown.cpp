/*
 * Shows the chosen option as a caption and builds the list anew at each opening. The list sits in
 * a layer with its own sort order, above a large button that closes it. Picking an option closes
 * the list and goes through SetValue, and the handle to the layer tells whether a list is open.
 */
#include "engine/ui/Dropdown.h"

#include "engine/ui/ScrollView.h"

namespace Engine {
namespace {

constexpr int ListSortOrder = 30000;
constexpr float MostOptionsShown = 7.5f;  // the half shows that there is more
constexpr float Gap = 8;

}  // namespace

Dropdown::Dropdown(const DropdownStyle& style)
    : _style(style), _caption(AddChild<Label>("Caption", "", style.Text.OnOneLine())) {
    SetChildLayout({.Kind = LayoutKind::Row, .Spacing = Gap, .Padding = {3 * Gap, Gap}});
    _caption.SetWidthMode(Sizing::Fill);
    AddChild<Label>("Arrow", "▼", style.Text.Sized(style.Text.Size * 0.7f).OnOneLine());
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    // The buttons of an open list hold indices into the old options.
    CloseList();
    _options = std::move(options);
    SetValue(_value, false);
}

void Dropdown::SetValue(int index, bool notify) {
    // The upper bound comes first, so that without options -1 ends as 0. With three options, 7
    // becomes 2.
    index = std::max(0, std::min(index, static_cast<int>(_options.size()) - 1));
    _caption.SetText(_options.empty() ? "" : _options[index]);
    if (std::exchange(_value, index) != index && notify)
        OnValueChanged.Invoke(index);
}

void Dropdown::Click() {
    OpenList();
    Button::Click();
}

void Dropdown::OpenList() {
    if (_openList || _options.empty())
        return;
    auto& layer = AddChild<Widget>("DropdownList");
    _openList = layer;
    layer.StretchOverParent();
    layer.SortOrder = ListSortOrder;

    // Added before the list, so it lies beneath it and gets the presses that miss it.
    auto& outside = layer.AddChild<Button>("Outside");
    outside.SetSize(Vec2{CanvasWidth, CanvasHeight} * 4);
    outside.OnClick.Add([this] { CloseList(); });

    auto& list = layer.AddChild<ScrollView>("Options");
    list.SetShape(_style.List);
    list.Content().EditChildLayout()->Padding = Gap;
    for (int i = 0; i < std::ssize(_options); ++i)
        AddOption(list.Content(), i);

    // Ten options of height 80 give 7.5 * 80 + 16 = 616; two give 176.
    const float height = std::min<float>(_options.size(), MostOptionsShown) * _style.OptionHeight + 2 * Gap;
    const bool opensUp = CanvasRect().Y - Gap - height < -CanvasHeight / 2;
    list.SetSize({Size().X, height});
    list.PinTo(opensUp ? Anchor::Bottom : Anchor::Top, {0, (Size().Y + Gap) * (opensUp ? 1 : -1)});
    // Options were added in order, so the child's index is the option's.
    list.ScrollTo(list.Content().Child(_value).GetComponent<Widget>());
}

void Dropdown::AddOption(Widget& list, int index) {
    auto& option = list.AddChild<Button>("Option" + std::to_string(index));
    option.SetHeight(_style.OptionHeight);
    option.SetChildLayout({.Kind = LayoutKind::Stack, .Padding = {2 * Gap, 0}, .Horizontal = Align::Stretch});
    if (index == _value)
        option.SetShape(_style.SelectedOption);
    option.AddChild<Label>("Text", _options[index], _style.Text.OnOneLine());
    option.OnClick.Add([this, index] {
        CloseList();
        SetValue(index);
    });
}

void Dropdown::CloseList() {
    if (const auto list = std::exchange(_openList, nullptr))
        list->Destroy();
}

}  // namespace Engine
