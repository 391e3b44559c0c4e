/*
 * Shows a hero's grade, grade effects and battle power on the avatar page, and decides when the
 * buttons for choosing a main or sub hero carry a badge. The constructors build the widgets and
 * keep pointers to them; Initialize then writes one hero's values into those widgets, and can run
 * again for another hero. The groups get the hero as an argument and take fixed figures from the
 * static data. The sensors compare their own hero with the cached player data and report no badge
 * while there is none.
 */
#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/display/IconPathExtensions.h"
#include "client/services/GameClient.h"
#include "client/ui/common/grades/CharacterGradeStarDisplayer.h"
#include "client/ui/common/grades/GradeEffectDescription.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/avatar/AvatarPage.h"
#include "shared/game_logic/AvatarLogic.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

CharacterDetailTabGroup::CharacterDetailTabGroup() {
    SetChildLayout({.Kind = LayoutKind::Stack, .Vertical = Align::Start});
    _tabRect = &Theme::AddPanel(*this, "_tabRect");
    _tabRect->SetWidth(1000);
    _tabRect->SetHeightMode(Sizing::Hug);
    _tabRect->EditChildLayout()->Spacing = 14;
    _tabRect->EditChildLayout()->Padding = 20;
    _characterGradeStarDisplayer = &_tabRect->AddChild<CharacterGradeStarDisplayer>("_characterGradeStarDisplayer");
    _characterGradeStarDisplayer->SetLocalScale(1.6f);
    Widget& gauge = Theme::AddRow(*_tabRect, "_gradeGauge");
    gauge.EditChildLayout()->Vertical = Align::Center;
    _gradeGaugeSlider = &Place(gauge.AddChild<Slider>("_gradeGaugeSlider", 4.0f), {.Size = {500, 44}, .Input = false});
    _gradeGaugeSlider->SetShape(Theme::InsetShape());
    _gradeGaugeSlider->FillImage().SetShape(Theme::PillShape(Theme::Colors::Gold));
    _gradeGaugeText = &AddText(gauge, "_gradeGaugeText", "", BodyText().OnOneLine(), {.Size = {360, 70}});
    // Row i belongs to GRADES_WITH_EFFECT[i]: Initialize indexes both lists with the same i, so
    // the rows must be made in this order and number.
    for (std::size_t i = 0; i < Shared::GameConstants::GRADES_WITH_EFFECT.size(); ++i)
        _gradeEffectDescriptions.push_back(
            &_tabRect->AddChild<GradeEffectDescription>("_gradeEffectDescription" + std::to_string(i)));
}

void CharacterDetailTabGroup::Initialize(const Shared::HeroData& heroData) {
    const auto& heroes = Shared::StaticDataRepository::Instance().Heroes();
    _characterGradeStarDisplayer->Initialize(heroData.Grade, true);
    // Below the top grade the gauge shows progress to the next one: 12 points of 50 fill it to
    // 0.24, and the casts keep that fraction. At the top grade no promotion data is looked up and
    // the gauge stands full.
    if (heroData.Grade < Shared::GameConstants::IMPLEMENTED_MAX_GRADE) {
        const Shared::HeroPromotionStaticData& promotion = heroes.GetHeroPromotionData(heroData.Grade);
        _gradeGaugeText->SetText(Localize("UI_CHARACTER_DETAIL_POINT_FOR_NEXT_GRADE", heroData.PromotionPoint,
                                          promotion.PromotionPointsForNextGrade));
        _gradeGaugeSlider->SetValue(static_cast<float>(heroData.PromotionPoint) /
                                    static_cast<float>(promotion.PromotionPointsForNextGrade));
    } else {
        _gradeGaugeText->SetText(Localize("UI_ACHIEVED_HIGHEST_GRADE"));
        _gradeGaugeSlider->SetValue(1);
    }
    const Shared::HeroStaticDataRepository::GradeEffects* effects = heroes.GetHeroGradeEffects(heroData.HeroType);
    for (std::size_t i = 0; i < Shared::GameConstants::GRADES_WITH_EFFECT.size(); ++i) {
        const Grade grade = Shared::GameConstants::GRADES_WITH_EFFECT[i];
        // A null list of effects ends in the same missing-effect branch as a list without this
        // grade.
        const Shared::HeroGradeEffectStaticData* effect = effects ? effects->Find(grade) : nullptr;
        if (!effect) {
            // The message names the hero type and the grade and asks for the data to be linked.
            // The loop goes on, so one gap doesn't stop the other rows.
            Log::I().Error(Format("{0}에 {1} 등급효과가 없음. 데이터 연결해주세요.", EnumName(heroData.HeroType),
                                  EnumName(grade)));
            continue;
        }
        // The flag tells whether the hero has reached this row's grade. Like the top-grade test
        // above, it relies on Grade values rising with rank.
        _gradeEffectDescriptions[i]->Initialize(*effect, heroData.Grade >= grade);
    }
}

BattlePowerGroup::BattlePowerGroup() {
    SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 0, .Horizontal = Align::Center});
    ReceivesInput = false;
    Widget& name = Theme::AddRow(*this, "_nameRow");
    name.EditChildLayout()->Vertical = Align::Center;
    _characterElementImage = &AddImage(name, "_characterElementImage", {.Size = {80, 80}});
    _characterNameText = &AddText(name, "_characterNameText", "", HeadingText().OnOneLine(), {.Size = {420, 80}});
    _characterBattlePowerText = &AddText(*this, "_characterBattlePowerText", "",
                                         TitleText().Tinted(Colors::Gold).OnOneLine(), {.Size = {520, 90}});
    Widget& team = Theme::AddRow(*this, "_teamRow");
    team.EditChildLayout()->Vertical = Align::Center;
    // The team's power stands over the portrait too: white and bold enough to read on it.
    AddText(team, "_teamBattlePowerTitle", Localize("UI_AVATAR_TEAM_BATTLE_POWER_TITLE"),
            BodyText().Sized(34).Aligned(TextAlign::Right).OnOneLine(), {.Size = {230, 60}});
    _teamBattlePowerText = &AddText(team, "_teamBattlePowerText", "", NumberText().Aligned(TextAlign::Left).OnOneLine(),
                                    {.Size = {230, 60}});
}

void BattlePowerGroup::Initialize(const Shared::UserGameData* data, const Shared::HeroData& heroData,
                                  Shared::DisguiseKitId disguiseKitId, bool isMain, bool isSelected) {
    const Shared::StaticDataRepository& repository = Shared::StaticDataRepository::Instance();
    // Without player data both powers show a dash, while the name and element below still come
    // from the static data.
    if (!data) {
        _characterBattlePowerText->SetText("-");
        _teamBattlePowerText->SetText("-");
    } else {
        // Gear counts only for a hero in the team: the main hero's slots lie on the player, a sub
        // hero's in the template that names its instance. Any other hero is reckoned with an empty
        // slot map, so without pieces.
        Shared::EquipmentSlotMap slots;
        if (isMain)
            slots = data->EquipmentSlots;
        else if (isSelected)
            for (const Shared::HeroTemplate& sub : data->SubHeroTemplates)
                if (sub.SelectedHero == heroData.InstanceId)
                    slots = sub.EquipmentSlots;
        const std::int64_t hero = Shared::AvatarLogic::CalculateHeroBattlePower(
            heroData, data->DisguiseKits.Find(disguiseKitId), slots, data->Equipments);
        _characterBattlePowerText->SetText(std::to_string(hero));
        // Taken from the whole player data, so it doesn't depend on which hero is shown.
        _teamBattlePowerText->SetText(std::to_string(Shared::AvatarLogic::CalculateRankingBattlePower(*data)));
    }
    // The name shown is the disguise kit's; an id without static data leaves it blank.
    const Shared::DisguiseKitStaticData* kit = repository.Disguises().FindDisguiseKit(disguiseKitId);
    _characterNameText->SetText(kit ? kit->Name : std::string());
    _characterElementImage->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(
        IconPathExtensions::IconPath(repository.Heroes().Get(heroData.HeroType).ElementType)));
}

// Lights up when the shown hero has a higher grade than the main hero. The main hero itself gets
// no badge, nor does a tie, nor a player whose main hero isn't found among the heroes.
RedDotStatus SelectMainCharacterButtonRedDotSensor::Check() {
    const Shared::UserGameData* data = GameClient::CachedPlayerData();
    if (!data || _heroData.InstanceId == data->SelectedHero)
        return RedDotStatus::None;
    const Shared::HeroData* main = data->Heroes.Find(data->SelectedHero);
    return main && main->Grade < _heroData.Grade ? RedDotStatus::Updated : RedDotStatus::None;
}

// One sub hero of a strictly lower grade is enough; with no sub heroes the loop finds nothing and
// there is no badge.
RedDotStatus SelectSubCharacterButtonRedDotSensor::Check() {
    const Shared::UserGameData* data = GameClient::CachedPlayerData();
    if (!data)
        return RedDotStatus::None;
    for (const Shared::HeroData& sub : data->CreateUserInventory().SubHeroes())
        if (sub.Grade < _heroData.Grade)
            return RedDotStatus::Updated;
    return RedDotStatus::None;
}

}  // namespace Vexel
