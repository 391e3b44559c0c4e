// A node's scale through a short row of steps, each eased out-quad from where the one before ended: the same values,
// at the same moment of the frame, as scale tweens appended to a sequence, but without building that sequence. It is
// for a move restarted so often (a body's bounce at every hit) that the building would cost more than the move.
//
//   static const ScaleSteps Bounce{{{1.2f, 0.13f}, {1, 0.1f}}};
//   _bounce.Kill();
//   _bounce = Tweens::PlayScaleSteps(body, Bounce);
#pragma once

#include "base/Vec2.h"
#include "engine/tween/TweenOwner.h"

#include <array>
#include <cstdint>
#include <initializer_list>

namespace Engine {

class Node;
class Tweener;

struct ScaleStep {
    float Scale;
    float Duration;
};

// The row, laid out in time as a sequence lays out what is appended to it. Plays keep a pointer to it, so it must
// outlive them; a constant of static duration does.
class ScaleSteps {
public:
    static constexpr std::size_t MostSteps = 4;

    struct Placed {
        float Scale;
        double Duration, Start, End;
    };

    ScaleSteps(std::initializer_list<ScaleStep> steps);

    std::size_t Count() const { return _count; }
    const Placed& operator[](std::size_t i) const { return _steps[i]; }
    double Duration() const { return _duration; }

private:
    std::array<Placed, MostSteps> _steps{};
    std::size_t _count = 0;
    double _duration = 0;
};

// One play of a row on a node. It lives in the tweener, which moves it on before any tween of the frame, and ends
// when it has played, when it is killed, or with its node. `Tweens::Kill(node)` does not reach it: keep the handle.
class ScaleStepsPlay {
public:
    ScaleStepsPlay(Node& target, const ScaleSteps& row, float factor);

    // False once it has played to its end or its node is gone.
    bool Advance(double seconds);
    bool IsAlive() const { return _owner.IsAlive(); }

private:
    // What a sequence keeps of each thing in it, and what the scale tween keeps of itself.
    struct Step {
        Vec2 StartValue;
        double Elapsed = 0;
        bool HasStartValue = false, HasBegun = false, HasEnded = false, IsComplete = false;
    };

    void MoveForward(double target);
    double NextBoundary() const;
    void MoveStep(std::size_t i, double time);

    Node* _target;
    TweenOwner _owner;
    const ScaleSteps* _row;
    float _factor;
    double _elapsed = 0, _position = 0;
    std::array<Step, ScaleSteps::MostSteps> _steps{};
};

// A handle to a play; an empty or ended one does nothing.
class ScaleStepsHandle {
public:
    ScaleStepsHandle() = default;

    void Kill() const;
    bool IsActive() const;

private:
    friend class Tweener;
    ScaleStepsHandle(Tweener& tweener, std::uint32_t id, std::uint32_t generation)
        : _tweener(&tweener), _id(id), _generation(generation) {}

    Tweener* _tweener = nullptr;
    std::uint32_t _id = 0;
    std::uint32_t _generation = 0;
};

namespace Tweens {

// Plays the row on the node's scale, each step's scale times `factor`, from the next tween update on.
ScaleStepsHandle PlayScaleSteps(Node& node, const ScaleSteps& row, float factor = 1);

}  // namespace Tweens

}  // namespace Engine
