// A button that shows one of several options and opens a list to pick another.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Engine {

struct DropdownStyle {
    TextStyle Text;
    Shape List{.Top = Color::Black};
    Shape SelectedOption{.Top = Color::Gray};
    float OptionHeight = 80;
};

class Dropdown : public Button {
public:
    explicit Dropdown(const DropdownStyle& style = {});

    Event<int> OnValueChanged;

    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);
    // The index of the chosen option.
    int Value() const { return _value; }
    void SetValue(int index, bool notify = true);

    // While the list is open its buttons are named "Option0", "Option1" and so on.
    void OpenList();
    void CloseList();

    void OnDisable() override { CloseList(); }

protected:
    void Click() override;

private:
    void AddOption(Widget& list, int index);

    DropdownStyle _style;
    Label& _caption;
    std::vector<std::string> _options;
    int _value = 0;
    Handle<Widget> _openList;
};

}  // namespace Engine
