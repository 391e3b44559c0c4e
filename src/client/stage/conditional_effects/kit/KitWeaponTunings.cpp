// The kit effects that only tune a kit weapon: each writes its keys at stage entry and takes them back at exit. An
// added key gives back what it added; a set key goes back to the key's default, whatever another effect wrote since.
#include <optional>

#include "base/Errors.h"
#include "base/Format.h"
#include "client/stage/conditional_effects/ConditionalEffectRegistry.h"
#include "client/stage/conditional_effects/kit/KitWeaponEffects.h"
#include "client/stage/heroes/CustomParameterManager.h"
#include "client/stage/heroes/PlayerCharacter.h"

namespace Vexel {

namespace {

using enum CustomParameterType;

// Applies tunings described as data: a table names each effect, its argument count and the
// parameter writes it makes, and one class carries out any of these records. The constructor turns
// arguments into final values, Initialize writes them to the hero's custom parameters, and Destroy
// undoes them by the same list.
enum class Write { Add, Set };

struct TuningWrite {
    CustomParameterType Key;
    Write How;
    // The constructor argument it comes from, times `Scale`; none for a fixed `Scale`.
    std::optional<std::size_t> Argument;
    float Scale = 1;
    // Used at exit by Set writes alone; Add writes subtract their own value instead.
    float ResetValue = 0;
};

struct KitWeaponTuningRecord {
    const char* ClassName;
    std::size_t ArgumentCount;
    std::vector<TuningWrite> Writes;
};

constexpr float Percent = 0.01f;
constexpr float INCREASE_DRUM_STICK_AMOUNT = 2;

// The third field of a write is an argument index, not an amount. For IncreaseDrumStickSpeed, an
// argument of 30 adds 30 * 0.01 = 0.3 to the boss damage rate, and the after-effect switch is set
// to a fixed 1 and returned to 0. BpmRush sets the stun stack limit from its argument, adds a
// fixed 2 sticks, and puts the limit back to -1.
const std::vector<KitWeaponTuningRecord>& Records() {
    static const std::vector<KitWeaponTuningRecord> records = {
        {"DecreaseShoreCrabBombCoolDown", 1, {{DecreaseShoreCrabBombCoolDown, Write::Add, 0}}},
        {"IncreaseShoreCrabBombAmount", 1, {{IncreaseShoreCrabBombAmount, Write::Add, 0}}},
        {"IncreaseDrumStickSpeed",
         1,
         {{IncreaseDrumstickBossDamageRate, Write::Add, 0, Percent},
          {IsDrumStickCreateAfterEffect, Write::Set, std::nullopt, 1, 0}}},
        {"BpmRush",
         1,
         {{DrumStickStackableStunMaxStack, Write::Set, 0, 1, -1},
          {IncreaseDrumStickAmount, Write::Add, std::nullopt, INCREASE_DRUM_STICK_AMOUNT}}},
    };
    return records;
}

class KitWeaponTuning final : public ConditionalEffectBase {
public:
    // The count must match exactly, which also keeps the indices in the record within the argument
    // list.
    KitWeaponTuning(const KitWeaponTuningRecord& record, const std::vector<float>& arguments) : _record(record) {
        if (arguments.size() != record.ArgumentCount)
            throw ArgumentException(Format("{0} takes {1} arguments.", record.ClassName, record.ArgumentCount));
        // One value per write in the same order, so index i means the same write in both lists.
        // Destroy subtracts exactly the number that Initialize added.
        for (const TuningWrite& write : record.Writes)
            _values.push_back(write.Argument ? arguments[*write.Argument] * write.Scale : write.Scale);
    }

    void Initialize(Stage&, PlayerCharacter& owner) override {
        CustomParameterManager& parameters = owner.CustomParameters();
        for (std::size_t i = 0; i < _record.Writes.size(); ++i) {
            const TuningWrite& write = _record.Writes[i];
            if (write.How == Write::Add)
                parameters.IncreaseParameterValue(write.Key, _values[i]);
            else
                parameters.ChangeParameterValue(write.Key, _values[i]);
        }
    }

    void Destroy(Stage&, PlayerCharacter& owner) override {
        CustomParameterManager& parameters = owner.CustomParameters();
        for (std::size_t i = 0; i < _record.Writes.size(); ++i) {
            const TuningWrite& write = _record.Writes[i];
            if (write.How == Write::Add)
                parameters.DecreaseParameterValue(write.Key, _values[i]);
            else
                parameters.ChangeParameterValue(write.Key, write.ResetValue);
        }
    }

private:
    // A reference, so the record has to outlive the effect; the table in Records is static for
    // that reason.
    const KitWeaponTuningRecord& _record;
    std::vector<float> _values;
};

float Argument(const std::vector<float>& arguments, std::size_t index, const char* className) {
    if (index >= arguments.size())
        throw ArgumentException(Format("{0} takes {1} arguments.", className, index + 1));
    return arguments[index];
}

}  // namespace

void RegisterKitWeaponEffects() {
    RegisterConditionalEffectRecords<KitWeaponTuning>(Records());
    RegisterConditionalEffect("ShoreCrabBomb", [](const std::vector<float>& arguments) {
        return std::make_unique<ShoreCrabBomb>(Argument(arguments, 0, "ShoreCrabBomb"),
                                               Argument(arguments, 1, "ShoreCrabBomb"));
    });
}

}  // namespace Vexel
