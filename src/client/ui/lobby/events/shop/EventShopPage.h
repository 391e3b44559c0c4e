// The shop tab of an event: the two sculptures with the kits they buy, the event's products for the day, the week or
// for good, and the two compensation products late players may still take.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "client/ui/lobby/events/banners/RemainingSculptureRandomBoxBanner.h"
#include "client/ui/lobby/events/sculptures/EmptySculptureExchangeButton.h"
#include "client/ui/lobby/events/sculptures/RemainingSculptureExchangeButton.h"
#include "client/ui/lobby/events/sculptures/SculptureExchangeButton.h"
#include "client/ui/lobby/events/shop/EventPeriodicProductDisplayer.h"
#include "client/ui/lobby/events/shop/TavickDisguiseKitRandomBox.h"
#include "engine/ui/ScrollView.h"
#include "shared/types/EventTypes.h"

namespace Vexel {

// The products a shop lists in this order: while the day's free product waits, it and every product that is not a
// daily gem product; once taken, every product but it.
std::vector<Shared::PeriodicProductId> ShownPeriodicProducts(std::span<const Shared::PeriodicProductId> ids,
                                                             const Shared::PeriodicProductStatusData& status,
                                                             DateTime utcNow);

// The exchanges of one sculpture.
struct SculptureExchangeSection {
    Widget* Row = nullptr;
    ScrollView* Slots = nullptr;
    Label* Title = nullptr;
    Label* Description = nullptr;
    Image* Icon = nullptr;
    Label* HeldCount = nullptr;
    std::vector<SculptureExchangeButton*> Buttons;
};

class EventShopPage final : public Widget {
public:
    static constexpr Shared::PeriodicProductId ERROR_REWARD_PRODUCTS[] = {
        Shared::PeriodicProductId::Cindergrave_Package_ErrorReward1,
        Shared::PeriodicProductId::Cindergrave_Package_ErrorReward2};
    static constexpr int ERROR_REWARD_MIN_CHAPTER = 80;

    EventShopPage();
    void Initialize(const std::string& titleText, const std::string& descriptionText,
                    const std::string& alphaExchangeTitle, const std::string& alphaExchangeDescription,
                    Shared::SculptureId alphaSculptureId, const std::string& betaExchangeTitle,
                    const std::string& betaExchangeDescription, Shared::SculptureId betaSculptureId,
                    std::vector<Shared::PeriodicProductId> eventPeriodicProductIds);
    // A shop of products alone, for an event without sculptures: the exchanges are hidden.
    void InitializeProducts(const std::string& titleText,
                            std::vector<Shared::PeriodicProductId> eventPeriodicProductIds);
    void UpdateSculptureAmount();
    const std::vector<EventPeriodicProductDisplayer*>& ProductDisplayers() const { return _productDisplayers; }
    // A spare slot after the second sculpture's kits, which a later part of the event fills.
    EmptySculptureExchangeButton& AddEmptyExchangeButton();
    const std::vector<EmptySculptureExchangeButton*>& EmptyExchangeButtons() const {
        return _emptySculptureExchangeButtons;
    }
    // A trade of one leftover sculpture for a fixed bundle, listed after the products.
    RemainingSculptureExchangeButton& AddRemainingSculptureExchangeButton();
    const std::vector<RemainingSculptureExchangeButton*>& RemainingSculptureExchangeButtons() const {
        return _remainingSculptureExchangeButtons;
    }
    // The event's box of kits opened with keys, at the head of the products.
    TavickDisguiseKitRandomBox& AddDisguiseKitRandomBox();

    Label* _titleText = nullptr;
    Label* _descriptionText = nullptr;
    SculptureExchangeSection _alpha;
    SculptureExchangeSection _beta;
    ScrollView* _productScrollView = nullptr;
    // Over the products, for an event that takes leftover sculptures late on; hidden otherwise.
    RemainingSculptureRandomBoxBanner* _remainingSculptureRandomBoxBanner = nullptr;
    Label* _errorRewardDescriptionText = nullptr;
    EventPeriodicProductDisplayer* _errorRewardProduct1 = nullptr;
    EventPeriodicProductDisplayer* _errorRewardProduct2 = nullptr;
    Label* _errorRewardTitle1 = nullptr;
    Label* _errorRewardTitle2 = nullptr;

private:
    SculptureExchangeSection BuildSection(Widget& parent, const std::string& prefix);
    void InitializeSection(SculptureExchangeSection& section, const std::string& title, const std::string& description,
                           Shared::SculptureId sculptureId);
    void UpdatePeriodicProducts(const std::vector<Shared::PeriodicProductId>& ids);
    void UpdateErrorRewardProducts(const std::vector<Shared::PeriodicProductId>& ids);
    void OpenSculptureExchangePopup(Shared::SculptureId sculptureId, Shared::DisguiseKitId kit);

    std::vector<EventPeriodicProductDisplayer*> _productDisplayers;
    std::vector<EmptySculptureExchangeButton*> _emptySculptureExchangeButtons;
    std::vector<RemainingSculptureExchangeButton*> _remainingSculptureExchangeButtons;
    Widget* _errorRewardSection = nullptr;
    void ShowProducts(const std::vector<Shared::PeriodicProductId>& ids);

    Shared::SculptureId _alphaSculptureId{};
    Shared::SculptureId _betaSculptureId{};
};

}  // namespace Vexel
