// What made a monster's hazard or shot, kept for as long as it lasts. Its hits name the maker while he is on the
// stage; once he has gone they name nobody, since his pooled body may already serve another monster, and only this
// memory can still tell what dealt them. A burn that the hazard leaves keeps it too: its hits never name anyone.
#pragma once

#include <optional>

#include "shared/types/CharacterType.h"

namespace Vexel {

class Character;
class Stage;

class MakerMemory {
public:
    virtual ~MakerMemory() = default;

    // The kind of character that made this hazard, while one of its hits is being dealt.
    std::optional<Shared::CharacterType> MakerOfHitInProgress() const {
        return _hitsInProgress > 0 ? _madeBy : std::nullopt;
    }

protected:
    // The kind that made it, for what it makes in turn once the maker has gone.
    std::optional<Shared::CharacterType> MadeBy() const { return _madeBy; }
    // Remembers the maker's kind, or nothing for a hazard that nobody made.
    void RememberMaker(const Character* maker);
    void RememberMaker(std::optional<Shared::CharacterType> kind) { _madeBy = kind; }
    void ForgetMaker() { _madeBy.reset(); }

    // Marks the hits dealt while it stands as this hazard's. Hits nest, so it counts.
    class HitInProgress {
    public:
        explicit HitInProgress(MakerMemory& memory) : _memory(memory) { ++_memory._hitsInProgress; }
        ~HitInProgress() { --_memory._hitsInProgress; }
        HitInProgress(const HitInProgress&) = delete;
        HitInProgress& operator=(const HitInProgress&) = delete;

    private:
        MakerMemory& _memory;
    };

private:
    std::optional<Shared::CharacterType> _madeBy;
    int _hitsInProgress = 0;
};

// The maker of the hazard, shot or burn whose hit is being dealt right now, for a hit that names no attacker.
std::optional<Shared::CharacterType> MakerOfHitInProgress(const Stage& stage);

}  // namespace Vexel
