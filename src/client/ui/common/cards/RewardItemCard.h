// The one tile with which every screen shows a reward, a price or an item: a frame by kind or grade, the item's
// picture, a count, the slot and rarity marks of equipment, a glow from grade A up, and a tap that explains the item.
// Cards are pooled: take one, initialise it, parent it, and put it back under TEMPLATE_PATH when done.
#pragma once

#include <vector>

#include "client/ui/framework/VexelButton.h"
#include "engine/ui/RigView.h"
#include "shared/types/DisguiseTypes.h"
#include "shared/types/EquipmentTypes.h"
#include "shared/types/EventTypes.h"
#include "shared/types/Grade.h"
#include "shared/types/HeroTypes.h"
#include "shared/types/ItemType.h"
#include "shared/types/RewardItemType.h"
#include "shared/types/ShopTypes.h"

namespace Shared {
struct ChapterStaticData;
struct ItemWrapperStaticData;
}  // namespace Shared

namespace Vexel {

class RewardItemCard : public Widget {
public:
    static constexpr const char* TEMPLATE_PATH = "Commons/Reward/RewardItemCard";
    static constexpr const char* EFFECT_BACK = "Commons/UIEffects/EquipmentCardEffects/fx_icon_b";
    static constexpr const char* EFFECT_FRONT = "Commons/UIEffects/EquipmentCardEffects/fx_icon_f";
    static constexpr const char* NORMAL_BACKGROUND_SPRITE = "Commons/CardIcons/ClassD_Back";
    static constexpr const char* UNIQUE_BACKGROUND_SPRITE = "Commons/CardIcons/ClassSS_Back";
    static constexpr const char* PROMOTION_POINTS_BACKGROUND_SPRITE = "Commons/CardIcons/Datachip_Icon_Back";
    static constexpr const char* DISGUISE_KIT_PROMOTION_POINT_BACKGROUND_SPRITE =
        "Commons/CardIcons/DisguiseKitPromotionPointBackground";
    // The look of pass experience, which a pass mission's row shows beside its figure too.
    static constexpr const char* BATTLE_PASS_EXP_FRAME = "Commons/CardIcons/BattlePassExp_Back";
    static constexpr const char* BATTLE_PASS_EXP_ICON = "Commons/Icon/BattlePassExpIcon";
    static constexpr const char* SPECIAL_RARITY_ICON = "Commons/CardIcons/SpecialEquipmentIcon";
    static constexpr const char* WATCH_RARITY_ICON = "Commons/CardIcons/WatchEquipmentIcon";
    // At this width the glows stand at their own size.
    static constexpr float GlowReferenceWidth = 190;
    // The height of the amount's band along the lower edge: this share of the card's height plus this many units.
    static constexpr float AmountBandShare = 0.26f;
    static constexpr float AmountBandBase = 17;

    RewardItemCard();

    Widget& RectTransform() { return *this; }
    Image& BackGround() const { return *_background; }
    ItemType GetItemType() const { return _itemType; }
    // The count as it reads, empty while hidden.
    std::string AmountText() const;

    void Initialize(RewardItemType rewardItemType, std::int64_t amount);
    void InitializeForCharacter(HeroType heroType, Grade grade, std::int64_t amount);
    void InitializeForCharacterPromotionPoints(HeroType heroType, std::int64_t amount);
    void InitializeForEquipment(EquipmentId equipmentId, Grade grade, std::int64_t amount);
    void InitializeForEquipmentTicket(EquipmentSlot slot, std::int64_t amount);
    void InitializeForEquipmentMaterial(EquipmentSlot slot, Grade grade, std::int64_t amount);
    void InitializeForDisguiseKit(DisguiseKitId kit, std::int64_t amount);
    void InitializeForDisguiseKitPromotionPoint(DisguiseKitId kit, std::int64_t amount);
    void InitializeForSculpture(SculptureId sculpture, std::int64_t amount);
    void InitializeForPackageBoxKey(PackageBoxKey key, std::int64_t amount);
    void InitializeForPackageBox(PackageBoxId box, int amount);
    void InitializeForCustomItem(const Sprite* background, const Sprite* icon, const std::string& amountText,
                                 ItemType itemType);

    void SetAmountText(std::int64_t amount) { SetAmountText(amount, false); }
    // Null makes the card ignore taps, without greying it.
    void ChangeIconTouchAction(std::function<void()> action);

    // A card for each entry of the bundle, appended to `cards`; the caller parents and returns them.
    static void InitializeRewardItemCardsFromItemWrapperStaticData(const ItemWrapperStaticData& bundle,
                                                                   std::vector<RewardItemCard*>& cards);
    // For the bundle's first entry; an empty bundle leaves the card as it was.
    void InitializeForSingleItemInItemWrapperStaticData(const ItemWrapperStaticData& bundle);

    bool HasGlow() const { return _backEffect && _frontEffect; }
    void OnEnable() override { SetEffectScaleAndTrackTime(); }
    // A screen often sizes the card after filling it; the glows follow its width.
    void LateUpdate() override;

private:
    void SetBackground(RewardItemType kind);
    void SetIcon(RewardItemType kind);
    void SetSlot(RewardItemType kind);
    void SetGradeFrame(const std::string& frame);
    void FitIcon();
    void SetSlotFrame(EquipmentSlot slot, Grade grade);
    void SetRarityIcon(const char* address);
    void SetAmountText(std::int64_t amount, bool isGem);
    void SetEffect(Grade grade);
    void SetEffectScaleAndTrackTime();
    void ReleaseEffects();
    void InitializeItemTypeAndBriefPopup(ItemType itemType);
    static void SetPicture(Image& image, const std::string& address);

    VexelButton* _vexelButton;
    Image* _background;
    Widget* _backEffectRectTransform;
    Image* _icon;
    Widget* _frontEffectRectTransform;
    Image* _slotBackground;
    Image* _slotIcon;
    Image* _rarityIcon;
    Label* _text;
    RigView* _backEffect = nullptr;
    RigView* _frontEffect = nullptr;
    ItemType _itemType{};
    float _glowWidth = 0;
};

// Registers the card and its glows.
// Fills the card with the chapter's first first-clear reward: equipment, a hero, normal or rare supply boxes. False,
// leaving the card as it was, when the chapter has none of them.
bool InitializeForFirstClearSpecialReward(RewardItemCard& card, const Shared::ChapterStaticData& chapter);

void RegisterRewardItemCardTemplates(class ResourcePool& pool);

}  // namespace Vexel
