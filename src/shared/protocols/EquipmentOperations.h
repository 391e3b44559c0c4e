// Wearing, levelling, combining and alchemising equipment. EquipmentSlot names the slot whose totals an answer reports.
#pragma once

#include "shared/protocols/Protocol.h"
#include "shared/types/AlchemyTypes.h"
#include "shared/types/EquipmentTypes.h"
#include "shared/types/Grade.h"
#include "shared/user_data/Achievement.h"
#include "shared/user_data/EquipmentData.h"
#include "shared/user_data/HeroData.h"
#include "shared/user_data/InstanceId.h"

namespace Shared {

// The operations fall into two kinds. Equipping and unequipping change what a hero wears and
// return hero templates; the others change the equipment itself and return its new data. Those
// that consume equipment also list the removed instances, which the caller has to drop from its
// own inventory. InvalidEquipmentToUnequip concerns the piece being replaced, which the request
// does not name: it follows from the hero and the new piece.
VEXEL_ENUM(EquipEquipmentResultCode, Success, InvalidSessionInfo, SystemError, InvalidTargetHero,
           InvalidEquipmentToEquip, InvalidEquipmentToUnequip, AlreadyEquipped, CanNotInheritLevel);

struct EquipEquipmentResponse {
    EquipEquipmentResultCode ResultCode{};
    // Main and sub heroes come back together, so the caller can replace its whole line-up instead
    // of working out which hero the change touched.
    std::optional<HeroTemplate> MainHeroTemplate;
    std::optional<std::vector<HeroTemplate>> SubHeroTemplates;
    std::optional<EquipmentData> EquippedEquipment;
    std::optional<EquipmentData> UnequippedEquipment;
    std::optional<std::int64_t> ResultGolds;
    // Says which slot's elements ResultEquipmentElements counts. A total of 40 cannot be stored
    // without it, so treat the two as one value. The Shared:: prefix is needed because the member
    // shares its type's name.
    std::optional<Shared::EquipmentSlot> EquipmentSlot;
    std::optional<std::int64_t> ResultEquipmentElements;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, MainHeroTemplate, SubHeroTemplates, EquippedEquipment, UnequippedEquipment, ResultGolds,
                 EquipmentSlot, ResultEquipmentElements, UpdatedAchievements)
};

struct EquipEquipmentRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/EquipEquipment/";
    using Response = EquipEquipmentResponse;

    HeroInstanceId TargetHero;
    EquipmentInstanceId EquipmentToEquip;
    // Asks for the new piece to take over the level of the one it replaces. This is why an equip
    // can report gold and elements, and why CanNotInheritLevel exists. The default false equips
    // without touching levels.
    bool InheritLevel = false;

    VEXEL_FIELDS_AFTER(SessionRequestBase, TargetHero, EquipmentToEquip, InheritLevel)
};

VEXEL_ENUM(UnequipEquipmentResultCode, Success, InvalidSessionInfo, SystemError, InvalidEquipmentSlot,
           InvalidTargetHero, NotSelectedHero);

// No equipment, gold or elements come back, since taking a piece off changes just the hero. The
// piece itself stays as the caller knows it.
struct UnequipEquipmentResponse {
    UnequipEquipmentResultCode ResultCode{};
    std::optional<HeroTemplate> MainHeroTemplate;
    std::optional<std::vector<HeroTemplate>> SubHeroTemplates;

    VEXEL_FIELDS(ResultCode, MainHeroTemplate, SubHeroTemplates)
};

struct UnequipEquipmentRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/UnequipEquipment/";
    using Response = UnequipEquipmentResponse;

    HeroInstanceId TargetHero;
    // Names a slot where equipping names an instance: what the hero wears there is what comes off.
    Shared::EquipmentSlot EquipmentSlot{};

    VEXEL_FIELDS_AFTER(SessionRequestBase, TargetHero, EquipmentSlot)
};

VEXEL_ENUM(ReinforceEquipmentResultCode, Success, InvalidSessionInfo, SystemError, InvalidEquipmentInstanceId,
           InsufficientGold, InsufficientElement, MaxLevel);

// Gold and the elements of one slot are the two costs, each with its own code when it falls short.
// Both come back as balances after payment.
struct ReinforceEquipmentResponse {
    ReinforceEquipmentResultCode ResultCode{};
    std::optional<EquipmentData> ResultEquipment;
    std::optional<std::int64_t> ResultGold;
    std::optional<Shared::EquipmentSlot> EquipmentSlot;
    std::optional<std::int64_t> ResultEquipmentElements;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, ResultEquipment, ResultGold, EquipmentSlot, ResultEquipmentElements, UpdatedAchievements)
};

struct ReinforceEquipmentRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/ReinforceEquipment/";
    using Response = ReinforceEquipmentResponse;

    // One piece and no level count, so the caller cannot ask for a particular level, and MaxLevel
    // is the refusal once the piece can rise no further.
    EquipmentInstanceId TargetEquipment;

    VEXEL_FIELDS_AFTER(SessionRequestBase, TargetEquipment)
};

// EquipmentLevelOne refuses a piece that has no levels to take back. No code speaks of missing
// gold or elements, so a reset is not turned down for lack of funds.
VEXEL_ENUM(ResetEquipmentLevelResultCode, Success, InvalidSessionInfo, SystemError, InvalidEquipmentInstanceId,
           EquipmentLevelOne);

// The same fields as ReinforceEquipmentResponse, so one routine can store either answer. They are
// balances, not the amounts returned by the reset.
struct ResetEquipmentLevelResponse {
    ResetEquipmentLevelResultCode ResultCode{};
    std::optional<EquipmentData> ResultEquipment;
    std::optional<std::int64_t> ResultGold;
    std::optional<Shared::EquipmentSlot> EquipmentSlot;
    std::optional<std::int64_t> ResultEquipmentElements;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, ResultEquipment, ResultGold, EquipmentSlot, ResultEquipmentElements, UpdatedAchievements)
};

struct ResetEquipmentLevelRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/ResetEquipmentLevel/";
    using Response = ResetEquipmentLevelResponse;

    EquipmentInstanceId TargetEquipment;

    VEXEL_FIELDS_AFTER(SessionRequestBase, TargetEquipment)
};

VEXEL_ENUM(DisassembleEquipmentResultCode, Success, InvalidSessionInfo, SystemError, InvalidEquipmentInstanceId,
           InvalidTargetGrade, NotEnoughGems);

struct DisassembleEquipmentResponse {
    DisassembleEquipmentResultCode ResultCode{};
    // Disassembling hands back a piece of equipment and has no list of removed instances, so the
    // caller updates the piece rather than dropping it.
    std::optional<EquipmentData> ResultEquipment;
    std::optional<std::int64_t> ResultPaidGem;
    std::optional<std::int64_t> ResultFreeGem;
    std::optional<std::int64_t> ResultGolds;
    std::optional<Shared::EquipmentSlot> EquipmentSlot;
    std::optional<std::int64_t> ResultEquipmentElements;
    // Materials are counted per grade. ResultEquipmentMaterials is the total for this grade alone,
    // so a 7 must not overwrite the count of another grade.
    std::optional<Grade> EquipmentMaterialsGrade;
    std::optional<int> ResultEquipmentMaterials;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, ResultEquipment, ResultPaidGem, ResultFreeGem, ResultGolds, EquipmentSlot,
                 ResultEquipmentElements, EquipmentMaterialsGrade, ResultEquipmentMaterials, UpdatedAchievements)
};

struct DisassembleEquipmentRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/DisassembleEquipment/";
    using Response = DisassembleEquipmentResponse;

    EquipmentInstanceId TargetEquipment;

    VEXEL_FIELDS_AFTER(SessionRequestBase, TargetEquipment)
};

// EquippedSourceEquipment protects pieces that are being worn from being used up as sources. The
// list has no such code for the target, which is kept and upgraded.
VEXEL_ENUM(CombineEquipmentResultCode, Success, InvalidSessionInfo, SystemError, InvalidEquipmentInstanceId, MaxGrade,
           EquippedSourceEquipment, NotSameEquipmentSlot, InvalidSourceEquipmentsAmount, InvalidSourceEquipmentGrade,
           NotSameEquipments, EquipmentMaterialsNotAvaliable, NotEnoughtEquipmentMaterials);

struct CombineEquipmentResponse {
    CombineEquipmentResultCode ResultCode{};
    std::optional<EquipmentData> ResultEquipment;
    // Instances that no longer exist after the combination. Drop them before the next request, or
    // they may be offered again as sources and be refused.
    std::optional<std::vector<EquipmentInstanceId>> RemovedEquipments;
    std::optional<std::int64_t> ResultGold;
    std::optional<Shared::EquipmentSlot> EquipmentSlot;
    std::optional<std::int64_t> ResultEquipmentElements;
    std::optional<Grade> EquipmentMaterialsGrade;
    std::optional<int> ResultEquipmentMaterials;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, ResultEquipment, RemovedEquipments, ResultGold, EquipmentSlot, ResultEquipmentElements,
                 EquipmentMaterialsGrade, ResultEquipmentMaterials, UpdatedAchievements)
};

struct CombineEquipmentRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/CombineEquipment/";
    using Response = CombineEquipmentResponse;

    EquipmentInstanceId TargetEquipment;
    std::vector<EquipmentInstanceId> SourceEquipments;
    // A count of materials to put in beside the source equipment. It carries no grade; the grade
    // drawn from comes back in EquipmentMaterialsGrade. The default 0 combines with equipment
    // alone.
    int EquipmentMaterials = 0;

    VEXEL_FIELDS_AFTER(SessionRequestBase, TargetEquipment, SourceEquipments, EquipmentMaterials)
};

// Combines equipment that the player need not own.
struct TEST_CombineEquipmentRequest : SessionRequestBase {
    // Shares CombineEquipmentResponse with the ordinary request, so a change to that response
    // reaches both endpoints.
    static constexpr std::string_view Path = "api/Game/TEST_CombineEquipment/";
    using Response = CombineEquipmentResponse;

    // An id and a grade describe a piece without an instance, which is what lets the test use
    // equipment that nobody holds. The sources below are described in the same way.
    std::pair<EquipmentId, Grade> TargetEquipment;
    std::vector<std::pair<EquipmentId, Grade>> SourceEquipments;
    int EquipmentMaterials = 0;

    VEXEL_FIELDS_AFTER(SessionRequestBase, TargetEquipment, SourceEquipments, EquipmentMaterials)
};

// The one specific code is for an empty request. Trouble within a single set has no code of its
// own, so the answer cannot tell the caller which set was at fault.
VEXEL_ENUM(CombineMultipleEquipmentsResultCode, Success, InvalidSessionInfo, SystemError, EmtpyCombinableSets);

struct CombineMultipleEquipmentsResponse {
    CombineMultipleEquipmentsResultCode ResultCode{};
    std::optional<std::vector<EquipmentData>> ResultEquipments;
    std::optional<std::vector<EquipmentInstanceId>> RemovedEquipments;
    std::optional<std::int64_t> ResultGold;
    // The sets may lie in different slots, so one slot name with one total would not do. Each slot
    // gets a field of its own instead.
    std::optional<std::int64_t> ResultEquipmentElementArmor;
    std::optional<std::int64_t> ResultEquipmentElementGloves;
    std::optional<std::int64_t> ResultEquipmentElementShoes;
    std::optional<std::int64_t> ResultEquipmentElementNecklace;
    std::optional<std::int64_t> ResultEquipmentElementRing;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, ResultEquipments, RemovedEquipments, ResultGold, ResultEquipmentElementArmor,
                 ResultEquipmentElementGloves, ResultEquipmentElementShoes, ResultEquipmentElementNecklace,
                 ResultEquipmentElementRing, UpdatedAchievements)
};

// Each set is a target and its sources.
struct CombineMultipleEquipmentsRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/CombineMultipleEquipments/";
    using Response = CombineMultipleEquipmentsResponse;

    // The first half of a pair is the target, the second its sources. The pairs (10, [11, 12]) and
    // (20, [21]) ask for two results, 10 and 20, and offer 11, 12 and 21 as sources. Materials
    // cannot be added here, unlike in CombineEquipmentRequest.
    std::vector<std::pair<EquipmentInstanceId, std::vector<EquipmentInstanceId>>> CombinableSets;

    VEXEL_FIELDS_AFTER(SessionRequestBase, CombinableSets)
};

VEXEL_ENUM(AlchemizeEquipmentResultCode, Success, InvalidSessionInfo, SystemError, InvalidEquipmentInstanceId,
           NoMaterialEquipment, TooManyMaterialEquipments, NotOwnedTargetEquipment, CanNotAlchemizeEquipment,
           NotOwnedMaterialEquipment, NotSameEquipmentSlot, EquippedMaterialEquipment);

struct AlchemizeEquipmentResponse {
    AlchemizeEquipmentResultCode ResultCode{};
    // An optional bool has three states, and testing it directly asks whether it is present, not
    // whether it is true. On a failed attempt it holds false and would still pass such a test, so
    // check the value inside.
    std::optional<bool> HasSucceeded;
    std::optional<EquipmentData> ResultEquipment;
    // Has to be applied whatever HasSucceeded says, because the materials are gone either way.
    std::optional<std::vector<EquipmentInstanceId>> RemovedEquipmentIds;
    std::optional<std::int64_t> ResultGolds;
    std::optional<Shared::EquipmentSlot> EquipmentSlot;
    std::optional<std::int64_t> ResultEquipmentElements;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, HasSucceeded, ResultEquipment, RemovedEquipmentIds, ResultGolds, EquipmentSlot,
                 ResultEquipmentElements, UpdatedAchievements)
};

// A failed attempt is a Success too: it still uses up its materials.
struct AlchemizeEquipmentRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/AlchemizeEquipment/";
    using Response = AlchemizeEquipmentResponse;

    EquipmentInstanceId TargetEquipmentId;
    // Needs at least one entry and has an upper limit: NoMaterialEquipment and
    // TooManyMaterialEquipments mark the two ends. Materials must be owned, not worn, and of the
    // target's slot.
    std::vector<EquipmentInstanceId> MaterialEquipmentIds;

    VEXEL_FIELDS_AFTER(SessionRequestBase, TargetEquipmentId, MaterialEquipmentIds)
};

// The material rules match those of AlchemizeEquipmentResultCode, so a change to one list probably
// concerns the other. What differs is the code for a target that does not qualify.
VEXEL_ENUM(ChangeAlchemyAdditionalEffectParameterResultCode, Success, InvalidSessionInfo, SystemError,
           InvalidEquipmentInstanceId, NoMaterialEquipment, TooManyMaterialEquipments, NotOwnedTargetEquipment,
           CanNotChangeAlchemyAdditionalEffectParameter, NotOwnedMaterialEquipment, NotSameEquipmentSlot,
           EquippedMaterialEquipment);

// Unlike AlchemizeEquipmentResponse it has no HasSucceeded, so Success here leaves no failed
// attempt to look for.
struct ChangeAlchemyAdditionalEffectParameterResponse {
    ChangeAlchemyAdditionalEffectParameterResultCode ResultCode{};
    std::optional<EquipmentData> ResultEquipment;
    std::optional<std::vector<EquipmentInstanceId>> RemovedEquipmentIds;
    std::optional<std::int64_t> ResultGolds;
    std::optional<Shared::EquipmentSlot> EquipmentSlot;
    std::optional<std::int64_t> ResultEquipmentElements;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, ResultEquipment, RemovedEquipmentIds, ResultGolds, EquipmentSlot, ResultEquipmentElements,
                 UpdatedAchievements)
};

struct ChangeAlchemyAdditionalEffectParameterRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/ChangeAlchemyAdditionalEffectParameter/";
    using Response = ChangeAlchemyAdditionalEffectParameterResponse;

    EquipmentInstanceId TargetEquipmentId;
    // Picks by alchemy grade which additional effect of the target is to change, since the
    // equipment id alone does not say.
    AlchemyGrade TargetAlchemyGrade{};
    std::vector<EquipmentInstanceId> MaterialEquipmentIds;

    VEXEL_FIELDS_AFTER(SessionRequestBase, TargetEquipmentId, TargetAlchemyGrade, MaterialEquipmentIds)
};

}  // namespace Shared
