// Labels whose text, size, colour, box, outline, gradient and markup change from frame to frame, and change back,
// show in every frame what a label made afresh in that state shows.
#include <algorithm>
#include <string>
#include <vector>

#include "base/Random.h"
#include "engine/render/Rasterizer.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFixture.h"

namespace Engine {
namespace {

// A state keeps an index into this list, and the test starts its six labels on the first six
// entries, so fewer than six would read past the end. The first and the last differ only in a
// trailing space.
const std::vector<std::string> Texts{
    "Season Ranking",
    "Season Rewards",
    "시즌 랭킹",
    "<color=#ff4040>Red</color> and white",
    "<#40ff40>Green</color> <size=60>big</size> small",
    "Gift 🎁 box",
    "ภาษาไทยอ่านง่าย",
    "日本語のテキストを折り返す",
    "A long line of text that has to wrap over several lines and then shrink to fit in its box",
    "긴 문장은 여러 줄로 나뉘고 상자에 맞게 작아져야 합니다 그래도 남으면 넘칩니다",
    "Clear a main chapter three times to open the <color=#ffd040>guild</color> and its daily reward",
    "ภาษาไทยยาวมากต้องขึ้นบรรทัดใหม่หลายครั้งก่อนจะพอดีกับกล่อง",
    "Line one<br>Line two",
    "",
    "99,999",
    "Season Ranking ",
};

// A new field needs a branch in Apply and one in Changed. If Apply left it out, it would reach
// neither the lived label nor the fresh one, and the two pictures would agree without testing it.
struct State {
    std::size_t Text = 0;
    bool Plain = false;
    float Size = 36;
    Color Tint = Color::White;
    Vec2 Box{400, 120};
    Vec2 At{0, 0};
    TextAlign Horizontal = TextAlign::Center;
    Align Vertical = Align::Center;
    bool Wraps = true;
    float OutlineWidth = 0;
    bool HasGradient = false;
    bool IsActive = true;
    float Alpha = 1;
    FontWeight Weight = FontWeight::Bold;
};

// Alpha and the gradient have no place in this style, so Apply sets them by calls of their own.
// The drop follows the outline: a width of 0.08 gives a drop of 0.04.
TextStyle StyleOf(const State& state) {
    TextStyle style;
    style.Size = state.Size;
    style.Tint = state.Tint;
    style.Horizontal = state.Horizontal;
    style.Vertical = state.Vertical;
    style.Wraps = state.Wraps;
    style.Weight = state.Weight;
    style.Outline = {.Tint = Color{0, 0, 0, 1}, .Width = state.OutlineWidth, .Drop = state.OutlineWidth / 2};
    return style;
}

// Calls only the setters of what differs from `before`, as a screen does, so that whatever a label keeps from the
// frame before is kept; without `before`, all of them, as a screen that makes the label does.
void Apply(Label& label, const State& state, const State* before = nullptr) {
    // Takes a pointer to a member and compares that one field in both states; a null `before`
    // answers true for each field and is never read through.
    const auto differs = [&](auto field) { return !before || !(before->*field == state.*field); };
    if (differs(&State::Text) || differs(&State::Plain)) {
        if (state.Plain)
            label.SetPlainText(Texts[state.Text]);
        else
            label.SetText(Texts[state.Text]);
    }
    // These seven fields travel in one style, so a change in one of them sends the other six again
    // with their old values.
    const bool restyled = differs(&State::Size) || differs(&State::Tint) || differs(&State::Horizontal) ||
                          differs(&State::Vertical) || differs(&State::Wraps) || differs(&State::Weight) ||
                          differs(&State::OutlineWidth);
    if (restyled)
        label.SetStyle(StyleOf(state));
    if (differs(&State::HasGradient)) {
        if (state.HasGradient)
            label.SetVerticalGradient(Color::FromHex(0xffe080), Color::FromHex(0xc06020));
        else
            label.ClearVerticalGradient();
    }
    if (differs(&State::Box))
        label.SetSize(state.Box);
    // No state holds this flag, so it is set once, when the label is made; it keeps the label at
    // the size and position given here.
    if (!before)
        label.SetIgnoresLayout(true);
    if (differs(&State::At))
        label.SetAnchoredPosition(state.At);
    // The style sets the colour, and with it the alpha.
    if (restyled || differs(&State::Alpha))
        label.SetAlpha(state.Alpha);
    if (differs(&State::IsActive))
        label.SetActive(state.IsActive);
}

// Works on its own copy and makes one kind of change. The upper bound of an integer range is left
// out, so the draw gives 0 to 11 and 11 lands in the default case. A draw may pick the value
// already there, and then nothing changes.
State Changed(Random& random, State state) {
    switch (random.Range(0, 12)) {
        case 0: state.Text = static_cast<std::size_t>(random.Range(0, static_cast<int>(Texts.size()))); break;
        case 1:
            state.Size = std::vector<float>{24, 36, 36.5f, 48, 72}[static_cast<std::size_t>(random.Range(0, 5))];
            break;
        case 2:
            state.Tint =
                random.Range(0, 2) == 0 ? Color::White : Color{random.Value(), random.Value(), random.Value(), 1};
            break;
        case 3: {
            // The width and the height apart, so that one changes alone and a long text shrinks into a lower box.
            const std::vector<float> widths{400, 250, 900}, heights{120, 60, 300};
            // Half the draws touch the width and half the height. One in four of those takes any
            // value in the range, the rest one of three fixed sizes, so that earlier boxes come
            // back often.
            if (random.Range(0, 2) == 0)
                state.Box.X = random.Range(0, 4) == 0 ? random.Range(60.0f, 900.0f) : random.Pick(widths);
            else
                state.Box.Y = random.Range(0, 4) == 0 ? random.Range(40.0f, 400.0f) : random.Pick(heights);
            break;
        }
        case 4: state.At = {random.Range(-300.0f, 300.0f), random.Range(-700.0f, 700.0f)}; break;
        case 5:
            state.Horizontal = random.Range(0, 2) == 0 ? TextAlign::Left : TextAlign::Center;
            state.Vertical = random.Range(0, 2) == 0 ? Align::Start : Align::Center;
            break;
        case 6: state.Wraps = !state.Wraps; break;
        case 7: state.OutlineWidth = random.Range(0, 2) == 0 ? 0.0f : 0.08f; break;
        case 8: state.HasGradient = !state.HasGradient; break;
        case 9: state.IsActive = !state.IsActive; break;
        case 10:
            state.Plain = !state.Plain;
            state.Alpha = random.Range(0, 2) == 0 ? 1.0f : 0.5f;
            break;
        default: state.Weight = state.Weight == FontWeight::Bold ? FontWeight::Regular : FontWeight::Bold; break;
    }
    return state;
}

class LabelChanges : public UIFixture {
protected:
    Bitmap Paint() {
        Frame.Step();
        DrawList list(Viewport{540, 960});
        _ui.Draw(list);
        return Rasterize(list);
    }

    // The labels in these states, made afresh and painted.
    Bitmap Fresh(const std::vector<State>& states, Widget& lived) {
        // Both sets of labels share one canvas, so the lived ones must be hidden while the fresh
        // ones are painted. The step after Destroy lets the holder go before the lived labels show
        // again.
        lived.SetActive(false);
        Widget& holder = AddBox(_canvas, "Fresh", {1080, 1920});
        for (std::size_t at = 0; at < states.size(); ++at)
            Apply(holder.AddChild<Label>("Label" + std::to_string(at)), states[at]);
        const Bitmap picture = Paint();
        holder.Destroy();
        Frame.Step();
        lived.SetActive(true);
        return picture;
    }
};

TEST_F(LabelChanges, ALabelShowsItsNewStateAtOnceAndItsOldOneOnceItComesBack) {
    Random random(2027);
    Widget& lived = AddBox(_canvas, "Lived", {1080, 1920});
    std::vector<State> states(6);
    std::vector<Label*> labels;
    for (std::size_t at = 0; at < states.size(); ++at) {
        // The centres run from 700 down to -600 in steps of 260, so boxes 120 high start clear of
        // one another.
        states[at].At = {0, 700.0f - 260 * static_cast<float>(at)};
        states[at].Text = at;
        labels.push_back(&lived.AddChild<Label>("Label" + std::to_string(at)));
        Apply(*labels.back(), states[at]);
    }
    // The last entry is what the labels show at the moment, which makes it the `before` of the
    // next Apply.
    std::vector<std::vector<State>> seen{states};
    // Frames 8, 17, 26 and so on go back two to four entries from the end of `seen`. At frame 8 it
    // holds nine, so the pick is entry 5, 6 or 7, never entry 8, which is showing.
    for (int frame = 0; frame < 240; ++frame) {
        // Now and then the labels go back to a state they had some frames before.
        if (frame % 9 == 8 && seen.size() > 5)
            states = seen[seen.size() - static_cast<std::size_t>(random.Range(2, 5))];
        else
            for (int changes = random.Range(1, 4); changes > 0; --changes) {
                const auto at = static_cast<std::size_t>(random.Range(0, static_cast<int>(states.size())));
                states[at] = Changed(random, states[at]);
            }
        for (std::size_t at = 0; at < states.size(); ++at)
            Apply(*labels[at], states[at], &seen.back()[at]);
        // Must follow the Apply calls: pushed earlier, the new states would be compared with
        // themselves and no setter would be called.
        seen.push_back(states);
        // Painted before Fresh hides and shows the lived labels, so the picture comes straight
        // after their setters.
        const Bitmap painted = Paint();
        const Bitmap expected = Fresh(states, lived);
        ASSERT_TRUE(std::ranges::equal(painted.Pixels(), expected.Pixels())) << "frame " << frame;
    }
}

}  // namespace
}  // namespace Engine
