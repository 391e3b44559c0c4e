// The play modes and what a stage's data is made of: its form, schedule, gimmicks and quests.
#pragma once

#include "base/Enum.h"

namespace Shared {

// Names the modes of play and the parts of a stage: its form, the events on its schedule, its
// difficulty effects, quests and slots. Several lists describe the same things with different
// numbers, so they must be mapped by name and not cast. Two of them, the dominion slots and their
// monsters, are numbered to fit each other.
VEXEL_ENUM(StageType, Chapter = 0, ChapterChallenge, Raid, Defence, Dungeon, Laboratory, Dominion);

// Sheets treat this one as an 8-bit unsigned number, so values must stay within 0 to 255.
VEXEL_ENUM(StageFormType, Infinite = 0, Rectangle, Vertical);

// Runs one ahead of StageType because 0 means no stage: Raid is 2 there and InRaidStage 3 here.
// Laboratory and Dominion have no status of their own.
VEXEL_ENUM(StagePlayStatus, NotInStage = 0, InMainChapterStage, InChapterChallengeStage, InRaidStage, InDefenceStage,
           InDungeonStage);

VEXEL_ENUM(EnterChapterOption, Normal = 0, ForcePlay, ReEnterPlay);

// Sector variants come in threes, top, left, right: 14, 15 and 16 for the elite spawns. Each
// hazard's warning lies four above its spawn, as with MeteorSpawn at 27 and
// StageEffectMeteorWarning at 31.
VEXEL_ENUM(StageEventType, MonsterSpawn = 0, EliteSpawn, MonsterMassSpawn, AutoRespawnMonster, BossSpawn, RushWarning,
           BossWarning, StageEnterInit, TopSectorMonsterSpawn, LeftSectorMonsterSpawn, RightSectorMonsterSpawn,
           TEST_SpawnAllMonsters, MonsterSpawnToTop, MonsterSpawnToBottom, TopSectorEliteSpawn, LeftSectorEliteSpawn,
           RightSectorEliteSpawn, TopSectorAutoRespawnMonster, LeftSectorAutoRespawnMonster,
           RightSectorAutoRespawnMonster, TopSectorMonsterMassSpawn, LeftSectorMonsterMassSpawn,
           RightSectorMonsterMassSpawn, DefenceFinish, TopSectorGoldBoxDrop, LeftSectorGoldBoxDrop,
           RightSectorGoldBoxDrop, MeteorSpawn, IceAreaEffectSpawn, SandAreaEffectSpawn, LightningSpawn,
           StageEffectMeteorWarning, StageEffectIceAreaWarning, StageEffectSandAreaWarning, StageEffectLightningWarning,
           SlowAutoRespawnMonster);

VEXEL_ENUM(SpawnLogicType, FromEveryBoundary = 0, FromThreeQuadrant, FromVerticalBoundary);

VEXEL_ENUM(DifficultyEffectType, None = 0, MonsterMoveSpeedUp, MonsterHPUp, MonsterAttackPowerUp, MonsterSpawnUp,
           MonsterCCImmune, ExpDropDown, ItemBoxDropDown, PlayerBlind, BossTimeAttack, PlayerSkillSlotLock,
           PlayerMoveSpeedDown, PlayerAttackPowerDown, SpawnRandomPoision);

VEXEL_ENUM(RewardGoblinType, Gold = 0, Gem, EventRouletteTicket);

VEXEL_ENUM(ChapterChallengeType, Hard = 0, Nightmare, Hell);

VEXEL_ENUM(ChallengeObjectiveType, AcquireBasicSkill = 0, AcquireTargetSkill, EliminateMonsters, BreakItemBoxes,
           AccumulateStillness, ClearGameWithHighHp, TranscendSkills, AvoidDamage);

// Bosses take 0 to 8 and rescues 9 to 17, the same two kinds as QuestObjective. A boss added to
// its group would shift the rescues.
VEXEL_ENUM(QuestId, KillBoss_XxperMan = 0, KillBoss_CaptainLove, KillBoss_CaptainMilitary, KillBoss_HelmetRider,
           KillBoss_MonoEye, KillBoss_QuickBlack, KillBoss_SolderMan, KillBoss_StarCloak, KillBoss_ValorRanger,
           RescueCharacter_Zavod, RescueCharacter_Direraz, RescueCharacter_Alpha, RescueCharacter_Zodovevo,
           RescueCharacter_Yoyo, RescueCharacter_Dice, RescueCharacter_Gum, RescueCharacter_Doduz,
           RescueCharacter_Ziduv);

VEXEL_ENUM(QuestObjective, KillBoss = 0, RescueCharacter);

VEXEL_ENUM(QuestReward, CombatNPC = 0, SkillBox);

VEXEL_ENUM(RaidEnterType, Standard = 0, Gem, ReEnter);

VEXEL_ENUM(RaidRewardType, Gold = 0, RandomEquipmentBox, RandomEquipmentElement, MainHeroElement);

// Rectangle is 0 here but 1 in StageFormType, where 0 is Infinite.
VEXEL_ENUM(DungeonStageFormType, Rectangle = 0);

// A value is (digit - 1) * 1000, plus 0, 100 or 200 for Normal, Elite or Boss, plus the letter's
// place from 0: Elite3_B is 2000 + 100 + 1 = 2101. Dividing by 100 and taking the last digit gives
// the DominionSlotMonsterType, here 1 for Elite. None must be ruled out first, since -1 / 100 is 0
// and would read as Normal.
VEXEL_ENUM(DominionSlotType, None = -1, Normal1_A, Normal1_B, Normal1_C, Normal1_D, Normal1_E, Elite1_A = 100, Elite1_B,
           Elite1_C, Boss1 = 200, Normal2_A = 1000, Normal2_B, Normal2_C, Normal2_D, Normal2_E, Elite2_A = 1100,
           Elite2_B, Elite2_C, Boss2 = 1200, Normal3_A = 2000, Normal3_B, Normal3_C, Normal3_D, Normal3_E,
           Elite3_A = 2100, Elite3_B, Elite3_C, Boss3 = 2200, Normal4_A = 3000, Normal4_B, Normal4_C, Normal4_D,
           Normal4_E, Elite4_A = 3100, Elite4_B, Elite4_C, Boss4 = 3200);

VEXEL_ENUM(DominionSlotMonsterType, Invalid = -1, Normal, Elite, Boss);

}  // namespace Shared
