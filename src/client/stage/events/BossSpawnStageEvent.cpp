// The boss fight: the fence and the boss, the time attack, and what the last boss leaves behind.
#include "client/stage/events/StageEvents.h"

#include "base/Format.h"
#include "base/Random.h"
#include "client/foundation/Log.h"
#include "client/stage/events/DefenceEvents.h"
#include "client/stage/events/StageDifficulty.h"
#include "client/stage/heroes/HeroAbilities.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/monsters/MonsterDrops.h"
#include "client/stage/objects/items/FenceBorders.h"
#include "client/stage/runtime/StageObjects.h"
#include "engine/scene/GameTime.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/modes/DungeonStaticDataRepository.h"

namespace Vexel {

using Shared::StageFormType;

BossSpawnStageEvent::BossSpawnStageEvent(IStageTimerControllable& timer, const StageEventStaticData& row,
                                         const StageStaticData& stageData)
    : StageEventBase(row),
      _timer(timer),
      _bossMonsterType(row.MonsterType),
      _stageFormType(stageData.StageFormType),
      _dropExp(row.TotalExp),
      _dropItems(row.DropItems) {}

Monster* BossSpawnStageEvent::Boss() const {
    return dynamic_cast<Monster*>(_bossMonster.Get());
}

BossSpawnStageEvent::Placement BossSpawnStageEvent::CalculateFenceAndBossPosition(const Stage& stage,
                                                                                  Shared::StageFormType form,
                                                                                  CharacterType boss) {
    using enum CharacterType;
    const Vec2 c = stage.PC() ? stage.PC()->CenterPos() : Vec2{};
    const auto is = [boss](std::initializer_list<CharacterType> types) {
        return std::find(types.begin(), types.end(), boss) != types.end();
    };
    const bool farBoss = is({IceAge_BossIceGolem, Egypt_BossSphinx, EraHard_Boss_IceGolem, EraHard_Boss_Sphinx});
    const bool kraken = is({Viking_BossKraken, EraHard_Boss_Kraken});
    switch (form) {
        case StageFormType::Infinite:
            if (farBoss)
                return {c + Vec2{0, 5}, c + Vec2{0, 18}};
            if (kraken)
                return {{0, c.Y}, {7.8f, c.Y}};
            return {c + Vec2{0, 5}, c + Vec2{0, 5}};
        case StageFormType::Vertical:
            if (farBoss)
                return {{0, c.Y + 5}, {0, c.Y + 18}};
            if (kraken)
                return {{0, c.Y}, {7.8f, c.Y}};
            if (is({Crusades_EasternEmpireShip}))
                return {{0, c.Y}, {5, c.Y}};
            return {{0, c.Y + 5}, {0, c.Y + 5}};
        case StageFormType::Rectangle:
            if (is({Viking_BossGiantOctopus, EraHard_Boss_GiantOctopus}))
                return {{}, {-10.5f, 0}};
            if (is({Dungeon_Boss_IceGolem, Dungeon_Boss_Sphinx, EraHard_Boss_IceGolem, EraHard_Boss_Sphinx}))
                return {{}, {0, 10}};
            if (is({Dungeon_Boss_Minglu, EraHard_Boss_Minglu}))
                return {{}, {}};
            if (is({Dungeon_Boss_Kraken, Dungeon_Boss_EasternEmpireShip, EraHard_Boss_Kraken}))
                return {{}, {10, 0}};
            return {{}, stage.GetStageType() == StageType::Dungeon ? Vec2{0, 5} : Vec2{}};
    }
    Log::I().Error(Format("{0} 작업 안 됨 구현해주세요", form));
    return {};
}

void BossSpawnStageEvent::SpawnFence(Stage& stage, Shared::StageFormType form, CharacterType boss, Vec2 center) {
    using enum CharacterType;
    const auto is = [boss](std::initializer_list<CharacterType> types) {
        return std::find(types.begin(), types.end(), boss) != types.end();
    };
    switch (form) {
        case StageFormType::Infinite: {
            const Vec2 size = boss == IceAge_BossDireWolfChief ? Vec2{35, 40} : Vec2{30, 30};
            if (boss == Inca_BossIllaro)
                CreateFenceObjectCircularAreaBorder(stage, center, size);
            else
                CreateFenceObjectSquareAreaBorder(stage, center, size);
            return;
        }
        case StageFormType::Rectangle: return;
        case StageFormType::Vertical:
            CreateFenceObjectSquareAreaBorder(
                stage, center,
                {stage.StaticData().Width + 4,
                 is({Viking_BossKraken, Crusades_EasternEmpireShip, Western_Boss_MiningKing, Western_Boss_Marshden,
                     WorldWar_Boss_OrlekHard, WorldWar_Boss_Grimwald, EarthGuardian_Boss_GruffinHard2,
                     EraHard_Boss_Kraken})
                     ? 36.0f
                     : 30.0f});
            return;
    }
    Log::I().Error(Format("{0} 작업 안 됨 구현해주세요", form));
}

void BossSpawnStageEvent::Begin(Stage& stage) {
    StageEventBase::Begin(stage);
    _timer.PauseStageTimer(*this);
    stage.RemoveAllMonstersOnBossSpawn();
    const Placement placement = CalculateFenceAndBossPosition(stage, _stageFormType, _bossMonsterType);
    _fenceSpawnPosition = placement.FenceCenter;
    _bossSpawnPosition = placement.BossPosition;
    SpawnFence(stage, _stageFormType, _bossMonsterType, _fenceSpawnPosition);
    _preSpawnEffectAt = GameTime::Now() + 0.3f;
    _spawningBossAt = GameTime::Now() + 1.2f;
    if (PlayerCharacter* hero = stage.PC()) {
        using enum CharacterType;
        if (_bossMonsterType == Threekingdoms_BossMinglu || _bossMonsterType == EraMix_Boss_Minglu ||
            _bossMonsterType == EraHard_Boss_Minglu)
            hero->GetNode().SetPosition({0, stage.StaticData().Height * -0.45f});
    }
    _isLastBoss = stage.StageRunningTime() >= _timer.GetLastBossSpawnTime();
    // The last boss of a stage comes with its entrance, and so does every boss of the hundredth chapter.
    const bool showBossAppearingPopup =
        _isLastBoss || (stage.GetStageType() == StageType::Chapter && stage.ChapterNumber() == 100);
    const Shared::MonsterStaticData& bossData = stage.Data().Monsters().Get(_bossMonsterType);
    stage.Host().View.OnBossStageEventBegin(bossData.MonsterName, _bossMonsterType, showBossAppearingPopup);
    if (PlayerCharacter* hero = stage.PC(); hero && hero->ConditionalEffects())
        hero->ConditionalEffects()->EnterredIntoBossStageEvent(*hero, stage, bossData);
    _spawnMarker.Show(_bossSpawnPosition, bossData.ColliderRadius);
    stage.Host().View.UpdateBossHPBar(100, 100);  // full until the boss is there
}

void BossSpawnStageEvent::SpawnBossMonster(Stage& stage) {
    Monster& boss = CreateMonster(
        stage, {.Type = _bossMonsterType,
                .Data = MonsterInstanceInitialData::CreateForStageMonster(
                    _bossSpawnPosition, Row().MonsterHPWeight, Row().MonsterAttackPowerWeight, _dropExp, 0, _dropItems),
                .IsBoss = true});
    _bossMonster = &boss;
}

void BossSpawnStageEvent::StartBossTimeAttack(Stage& stage) {
    if (stage.GetStageType() != StageType::Dungeon)
        return;
    const auto& dungeons = stage.Data().Dungeons();
    for (int number = 1; number <= dungeons.FINAL_DUNGEON_NUMBER(); ++number)
        if (const auto* dungeon = dungeons.FindDungeon(number);
            dungeon && dungeon->StageStaticData && dungeon->StageStaticData->StageNumber == stage.StageNumber() &&
            dungeon->BossTimer > 0) {
            stage.Host().View.ShowBossTimeAttackTimer();
            _bossTimeAttackTimer.Initialize({.TimeLimit = dungeon->BossTimer,
                                             .HurryTime = DungeonBossTimeAttackHurryTime,
                                             .Hero = stage.PC(),
                                             .Boss = _bossMonster.Get(),
                                             .OnBossDeath = [&stage] { stage.Host().View.HideBossTimeAttackTimer(); },
                                             .OnTimeOut = [&stage] { ForceKillPlayer(stage); }});
            _bossTimeAttackTimer.StartTimer();
            _bossTimeAttackTimer.UpdateView(stage.Host().View);
        }
}

void BossSpawnStageEvent::ForceKillPlayer(Stage& stage) {
    stage.ActivatePlayerResurrectionSkip();
    if (PlayerCharacter* hero = stage.PC())
        hero->ForceKillSelf(stage);
}

void BossSpawnStageEvent::Update(Stage& stage, int) {
    const float now = GameTime::Now();
    // The hero hears of the boss in the frame after the one it came in.
    if (!_hasBossAppearedInvoked && _bossMonster.Get()) {
        _hasBossAppearedInvoked = true;
        if (PlayerCharacter* hero = stage.PC(); hero && hero->ConditionalEffects())
            hero->ConditionalEffects()->OnBossAppeared(*hero, stage, stage.Data().Monsters().Get(_bossMonsterType));
    }
    if (!_hasPreSpawnEffectPlayed && now >= _preSpawnEffectAt) {
        _hasPreSpawnEffectPlayed = true;
        if (PlayerCharacter* hero = stage.PC(); hero && stage.GetStageType() == StageType::Dungeon) {
            hero->Body().SetActive(true);
            hero->ShowShadow(true);
            hero->SetDefaultMassAndDrag();
            hero->EnterIntoStage(stage);
            stage.Host().View.SetHeroControl(true);
        }
    }
    if (!_hasSpawned) {
        if (now < _spawningBossAt)
            return;
        _hasSpawned = true;
        SpawnBossMonster(stage);
        if (Character* boss = _bossMonster.Get())
            stage.Extension<StageDifficulty>().OnBossEnterredIntoStage(*boss);
        StartBossTimeAttack(stage);
    }
    if (_bossTimeAttackTimer.IsTimerOn()) {
        _bossTimeAttackTimer.UpdateTime(GameTime::Delta());
        _bossTimeAttackTimer.UpdateView(stage.Host().View);
    }
    const Character* boss = _bossMonster.Get();
    if (!boss || boss->IsDead()) {
        RunEnd(stage);
        return;
    }
    stage.Host().View.UpdateBossHPBar(boss->CurrentHP(), boss->MaxHP());
}

void BossSpawnStageEvent::End(Stage& stage) {
    RemoveAllFence(stage);
    _timer.ResumeStageTimer(*this);
    stage.Host().View.OnBossStageEventEnd();
    if (_isLastBoss)
        CollectLeftovers(stage);
    _spawnMarker.PutBack();
}

// Once the last boss is down nothing is left to fight for, so what lies about comes to the hero by itself.
void BossSpawnStageEvent::CollectLeftovers(Stage& stage) {
    PlayerCharacter* hero = stage.PC();
    if (!hero)
        return;
    std::vector<DropItemType> kinds = {DropItemType::RandomEquipmentElement};
    if (stage.GetStageType() == StageType::Raid)
        kinds.insert(kinds.end(), {DropItemType::Gold, DropItemType::RandomEquipmentBox});
    for (DropItemType kind : kinds)
        for (IStageAcquirableItem* item : stage.TakeAllItemObjectsOf(kind))
            item->OnAcquired(*hero, stage);
}

}  // namespace Vexel
