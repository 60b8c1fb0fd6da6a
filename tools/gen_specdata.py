#!/usr/bin/env python3
"""Generates the game configuration and its term tables.

    python3 tools/gen_specdata.py            # writes the three files below
    python3 tools/gen_specdata.py --check    # fails when the committed files are out of date

Outputs (relative to the repository root):
    assets/data/SpecData.json
    assets/i18n/en/specdata.json
    assets/i18n/zh-Hans/specdata.json

All balance lives here: tune the constants and formulas, run the tool, commit its output.
Members are written in the order the game's reader documents them; enums as integers.
"""

import argparse
import json
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

CHAPTERS = 5
LEVELS_PER_CHAPTER = 23
TOTAL_LEVELS = CHAPTERS * LEVELS_PER_CHAPTER
BOSS_LEVELS = {8: "Boss1", 16: "Boss2", 23: "Boss3"}  # level within a chapter -> boss group

# ---------------------------------------------------------------- enums (stored as integers)
CURRENCY = {n: i for i, n in enumerate([
    "None", "Gold", "Energy",
    "Villager", "Warrior", "Giant", "Defender", "Archer", "Magical", "Gunner", "Scarecrow", "Bomber", "Paladin",
    "Goblin", "RedGoblin", "ArcherGoblin", "HeavyGoblin", "WarriorGoblin", "WizardGoblin", "Boss1", "Boss2",
    "Boss3", "Cannon", "Bomb"])}
UNIT_TYPE = {n: i for i, n in enumerate([
    "all", "melee", "physicalMelee", "magicalMelee", "ranged", "physicalRanged", "magicalRanged",
    "villager", "warrior", "giant", "defender", "archer", "magical", "gunner", "scarecrow", "bomber", "paladin"])}
GROUP = {n: i for i, n in enumerate([
    "RedGoblin", "Goblin", "Goblin2", "Goblin3", "ArcherGoblin", "HeavyGoblin", "WarriorGoblin", "WizardGoblin",
    "Boss1", "Boss2", "Boss3"])}
SKILL_TYPE = {n: i for i, n in enumerate(
    ["DamageReduction", "Rage", "Summon", "Boss1Skill", "Boss2Skill", "Boss3Skill"])}
RARITY = {"Common": 0, "Epic": 1, "Legendary": 2}
DAILY = {n: i for i, n in enumerate(
    ["None", "Login", "UpgradeSoilder", "AdEnergy", "AdGold", "Battle", "Wheel", "KillEnermy"])}
MAIN = {n: i for i, n in enumerate([
    "None", "LevelCompleted", "UnlockSoilder", "UpgradeSoilder", "AddEnergy", "Sweep", "KillEnermy", "Wheel",
    "Place", "SummonSoldier", "UnlockPet", "UpgradePet"])}

ROLE_KEYS = ["villager", "warrior", "giant", "defender", "archer", "magical", "gunner", "scarecrow", "bomber",
             "paladin"]
MONSTER_KEYS = ["Goblin", "RedGoblin", "ArcherGoblin", "HeavyGoblin", "WarriorGoblin", "WizardGoblin", "Boss1",
                "Boss2", "Boss3"]
BOSS_KEYS = ["Boss1", "Boss2", "Boss3"]


def upper_first(s):
    return s[:1].upper() + s[1:]


def round_to(x, step):
    return int(max(step, round(x / step) * step))


def mix(*values):
    """A small deterministic hash, so wave content never depends on Python's random module."""
    h = 2166136261
    for v in values:
        h ^= v & 0xFFFFFFFF
        h = (h * 16777619) & 0xFFFFFFFF
        h ^= h >> 13
    return h


# ---------------------------------------------------------------- named values
COMMON = [
    ("MaxEnergy", 30),                    # energy cap; 6 battles
    ("OneLifeRestorationDuration", 300),  # seconds per energy point
    ("RoleUnLockCount", 10),
    ("MonsterUnLockCount", 10),
    ("BossUnLockCount", 20),
    ("EnterGameCost", 5),
    ("CurrencyAdCount", 3),
    ("DailyTaskUnlock", 4),   # gates compare the reached total level (first level not yet beaten)
    ("IdleUnlock", 6),
    ("WheelUnlock", 8),
    ("LibraryUnlock", 10),
    ("PetUnlock", 13),
    ("CannonUnlock", 15),
    ("BoomUnlock", 21),
    ("CastleHp", 1000),
    ("magicalRange", 3),
    ("beaconIgniteCost", 20),
]
COMMON_VALUE = dict(COMMON)


def common_datas():
    return [{"Id": k, "ValueString": "", "ValueInt": v, "ValueFloat": v} for k, v in COMMON]


# ---------------------------------------------------------------- soldiers
MAX_ROLE_LEVEL = 30
ROLE_GROWTH = 1.09        # health and attack per soldier level
ROLE_COST_GROWTH = 1.12   # upgrade price per level

# id: unit types, attack kind, level-1 numbers, squad price, upgrade price base, display names
ROLES = {
    "villager": dict(types=["villager", "melee", "physicalMelee"], hp=60, atk=4, matk=0, aspd=1.5, spd=1.6,
                     pr=0, mr=0, radius=0, price=40, upgrade=60),
    "warrior": dict(types=["warrior", "melee", "physicalMelee"], hp=120, atk=12, matk=0, aspd=1.0, spd=1.5,
                    pr=4, mr=2, radius=0, price=60, upgrade=80),
    "giant": dict(types=["giant", "melee", "physicalMelee"], hp=320, atk=20, matk=0, aspd=2.0, spd=1.0,
                  pr=8, mr=4, radius=0, price=120, upgrade=120),
    "defender": dict(types=["defender", "melee", "physicalMelee"], hp=260, atk=8, matk=0, aspd=1.5, spd=1.1,
                     pr=12, mr=8, radius=0, price=90, upgrade=110),
    "archer": dict(types=["archer", "ranged", "physicalRanged"], hp=80, atk=14, matk=0, aspd=1.2, spd=1.4,
                   pr=2, mr=2, radius=3.5, price=80, upgrade=100),
    "magical": dict(types=["magical", "ranged", "magicalRanged"], hp=90, atk=0, matk=18, aspd=1.6, spd=1.3,
                    pr=2, mr=6, radius=3.0, price=110, upgrade=130),
    "gunner": dict(types=["gunner", "ranged", "physicalRanged"], hp=100, atk=22, matk=0, aspd=2.0, spd=1.0,
                   pr=3, mr=3, radius=4.0, price=130, upgrade=140),
    "scarecrow": dict(types=["scarecrow"], hp=400, atk=0, matk=0, aspd=1.0, spd=0.0,
                      pr=6, mr=6, radius=0, price=50, upgrade=90),
    "bomber": dict(types=["bomber", "melee", "physicalMelee"], hp=70, atk=60, matk=0, aspd=1.0, spd=2.2,
                   pr=0, mr=0, radius=0, price=70, upgrade=110),
    "paladin": dict(types=["paladin", "melee", "magicalMelee"], hp=220, atk=0, matk=16, aspd=1.4, spd=1.3,
                    pr=10, mr=10, radius=0, price=180, upgrade=160),
}
# The n-th squad of a kind in one battle costs more; past the end the last price applies.
SQUAD_PRICE_STEPS = [1.0, 1.2, 1.4, 1.7, 2.0, 2.5]
# Three-star win of this total level pays RoleUnLockCount cards of the kind.
SOLDIER_CARD_LEVELS = {"archer": 3, "giant": 6, "defender": 9, "magical": 12, "gunner": 17, "scarecrow": 20,
                       "bomber": 25, "paladin": 35}


def attribute(level, hp, atk, matk, aspd, spd, pr, mr, radius):
    return {"Level": level, "Data": {
        "Health": hp, "Danage": atk, "MagicDanage": matk, "AttackSpeed": aspd, "Speed": spd,
        "PhysicalResistance": pr, "MagicResistance": mr, "DetectionRadius": radius}}


def role_attributes(r):
    rows = []
    for lv in range(1, MAX_ROLE_LEVEL + 1):
        g = ROLE_GROWTH ** (lv - 1)
        bonus = (lv - 1) // 3  # resistances grow slowly: they are subtracted from every hit
        rows.append(attribute(lv, round(r["hp"] * g), round(r["atk"] * g), round(r["matk"] * g), r["aspd"],
                              r["spd"], r["pr"] + bonus if r["pr"] else 0, r["mr"] + bonus if r["mr"] else 0,
                              r["radius"]))
    return rows


def level_costs(base, levels, growth):
    # Index L is the price of the upgrade from level L; index 0 is never read.
    return [0] + [round_to(base * growth ** (lv - 1), 10) for lv in range(1, levels)]


def roles():
    out = []
    for rid in ROLE_KEYS:
        r = ROLES[rid]
        out.append({
            "Id": rid,
            "Name": "Role_Name_" + upper_first(rid),
            "Desc": "Role_Desc_" + upper_first(rid),
            "UnitTypes": [UNIT_TYPE[t] for t in r["types"]],
            "GameCost": [round_to(r["price"] * s, 5) for s in SQUAD_PRICE_STEPS],
            "LevelCost": level_costs(r["upgrade"], MAX_ROLE_LEVEL, ROLE_COST_GROWTH),
            "Attributes": role_attributes(r),
        })
    return out


MAX_TOOL_LEVEL = 15


def tool(rid, name, damage, upgrade):
    return {
        "Id": rid, "Name": "Role_Name_" + name, "Desc": "Role_Desc_" + name, "UnitTypes": [], "GameCost": [0],
        "LevelCost": level_costs(upgrade, MAX_TOOL_LEVEL, 1.2),
        "Attributes": [attribute(lv, 0, round(damage * 1.12 ** (lv - 1)), 0, 0, 0, 0, 0, 0)
                       for lv in range(1, MAX_TOOL_LEVEL + 1)],
    }


# ---------------------------------------------------------------- monsters
MONSTER_GROWTH = 1.042  # health and attack per monster level

# Monster AttackSpeed is read as whole seconds, so only whole numbers are used.
MONSTERS = {
    "Goblin": dict(hp=40, atk=6, matk=0, aspd=1, spd=1.0, pr=1, mr=0, radius=0,
                   skill=("DamageReduction", 5, 0, 0)),
    "RedGoblin": dict(hp=35, atk=8, matk=0, aspd=1, spd=1.6, pr=0, mr=0, radius=0,
                      skill=("Rage", 50, 30, 30)),
    "ArcherGoblin": dict(hp=30, atk=7, matk=0, aspd=2, spd=0.9, pr=0, mr=1, radius=3.0,
                         skill=("Rage", 30, 20, 20)),
    "HeavyGoblin": dict(hp=120, atk=10, matk=0, aspd=2, spd=0.7, pr=5, mr=2, radius=0,
                        skill=("DamageReduction", 25, 0, 0)),
    "WarriorGoblin": dict(hp=80, atk=14, matk=0, aspd=1, spd=1.1, pr=3, mr=2, radius=0,
                          skill=("Rage", 50, 40, 40)),
    "WizardGoblin": dict(hp=45, atk=0, matk=12, aspd=2, spd=0.9, pr=1, mr=5, radius=3.5,
                         skill=("Summon", 12, 0, 0)),
    "Boss1": dict(hp=800, atk=30, matk=0, aspd=2, spd=0.8, pr=3, mr=2, radius=0,
                  skill=("Boss1Skill", 5, 0, 0)),
    "Boss2": dict(hp=1100, atk=35, matk=0, aspd=2, spd=0.9, pr=4, mr=3, radius=0,
                  skill=("Boss2Skill", 8, 0, 0)),
    "Boss3": dict(hp=1500, atk=0, matk=40, aspd=2, spd=0.8, pr=5, mr=4, radius=0,
                  skill=("Boss3Skill", 10, 30, 20)),
}
# Total level from which a group kind joins the waves.
GROUP_FROM = [("Goblin", 1), ("RedGoblin", 3), ("ArcherGoblin", 5), ("Goblin2", 7), ("HeavyGoblin", 11),
              ("WarriorGoblin", 18), ("WizardGoblin", 26), ("Goblin3", 30)]
# Three-star win of this total level pays monster cards (bosses need BossUnLockCount).
MONSTER_CARD_LEVELS = {"Goblin": 10, "RedGoblin": 14, "ArcherGoblin": 18, "HeavyGoblin": 22, "WarriorGoblin": 27,
                       "Boss1": 31, "WizardGoblin": 33, "Boss2": 39, "Boss3": 46}


def monster_attributes(m, max_level):
    rows = []
    for lv in range(1, max_level + 1):
        g = MONSTER_GROWTH ** (lv - 1)
        bonus = (lv - 1) // 6
        rows.append(attribute(lv, round(m["hp"] * g), round(m["atk"] * g), round(m["matk"] * g), m["aspd"],
                              round(m["spd"] * min(1.25, 1 + 0.005 * (lv - 1)), 3), m["pr"] + bonus,
                              m["mr"] + bonus, m["radius"]))
    return rows


def monsters(max_level):
    out = []
    for mid in MONSTER_KEYS:
        m = MONSTERS[mid]
        t, v1, v2, v3 = m["skill"]
        out.append({
            "Id": mid, "Name": "Monster_Name_" + mid, "Desc": "Monster_Desc_" + mid,
            "Attributes": monster_attributes(m, max_level),
            "SkillData": {"Type": SKILL_TYPE[t], "Value": v1, "Value2": v2, "Value3": v3},
        })
    return out


# ---------------------------------------------------------------- levels and waves
def wave_count(t, boss):
    n = 2 if t <= 2 else 3 if t <= 6 else min(8, 3 + (t - 1) // 15)
    return n + (1 if boss else 0)


def groups_in_wave(t, w):
    return min(8, 1 + w // 2 + t // 20)


def monster_level(t, w):
    return 1 + (t - 1) // 2 + w // 3


def level_datas():
    levels = []
    for chapter in range(1, CHAPTERS + 1):
        for level in range(1, LEVELS_PER_CHAPTER + 1):
            t = level + (chapter - 1) * LEVELS_PER_CHAPTER
            boss = BOSS_LEVELS.get(level)
            kinds = [k for k, start in GROUP_FROM if t >= start]
            n = wave_count(t, boss is not None)
            waves = []
            for w in range(n):
                lv = monster_level(t, w)
                entries = []
                count = groups_in_wave(t, w)
                for j in range(count):
                    # Later waves lean on the newer kinds, so each unlock is felt at once while
                    # the opening wave stays familiar.
                    weights = [1 + (i if w > 0 else 0) for i in range(len(kinds))]
                    r = mix(t, w, j) % sum(weights)
                    for kind, weight in zip(kinds, weights):
                        if r < weight:
                            break
                        r -= weight
                    entries.append({"Level": lv, "Monster": GROUP[kind]})
                if boss and w == n - 1:
                    entries.append({"Level": lv + 1, "Monster": GROUP[boss]})
                waves.append({"WaveMonsterDatas": entries})
            levels.append({"Chapter": chapter, "Level": level, "Wave": len(waves), "WaveDatas": waves})
    return levels


def max_monster_level(levels):
    return max(e["Level"] for l in levels for w in l["WaveDatas"] for e in w["WaveMonsterDatas"])


# ---------------------------------------------------------------- rewards and income
def reward(currency, amount):
    return {"Currency": CURRENCY[currency], "Amount": amount}


def level_reward_datas():
    rows = []
    for t in range(1, TOTAL_LEVELS + 1):
        level = (t - 1) % LEVELS_PER_CHAPTER + 1
        gold = round_to(80 + 12 * (t - 1), 10)
        lines = [reward("Gold", gold * 2 if level in BOSS_LEVELS else gold)]
        if level == 8:
            lines.append(reward("Cannon", 1))
        elif level == 16:
            lines.append(reward("Bomb", 1))
        elif level == 23:
            lines.append(reward("Energy", 10))
        rows.append({"Rewards": lines})
    return rows


def soilder_reward_datas():
    by_level = {t: rid for rid, t in SOLDIER_CARD_LEVELS.items()}
    count = COMMON_VALUE["RoleUnLockCount"]
    return [{"Rewards": [reward(upper_first(by_level[t]), count)] if t in by_level else []}
            for t in range(1, TOTAL_LEVELS + 1)]


def monster_reward_datas():
    rows = []
    for mid, t in sorted(MONSTER_CARD_LEVELS.items(), key=lambda kv: kv[1]):
        count = COMMON_VALUE["BossUnLockCount" if mid in BOSS_KEYS else "MonsterUnLockCount"]
        rows.append({"Level": t, "Rewards": [reward(mid, count)]})
    return rows


def make_moneys():
    rows = []
    for t in range(1, TOTAL_LEVELS + 1):
        k = t - 1
        seven = round_to(200 + 20 * k, 10)
        daily = round_to(60 + 6 * k, 10)
        wheel = round_to(100 + 10 * k, 10)
        rows.append({
            "MainTaskReward": round_to(150 + 15 * k, 10),
            "SevenDayGold": seven, "SevenDayGold2": seven * 2, "SevenDayGold3": seven * 3,
            "DialyTaskReward1": daily, "DialyTaskReward2": round_to(daily * 1.5, 10),
            "DialyTaskReward3": daily * 2, "DialyTaskReward4": daily * 3,
            "AdGold": round_to(150 + 15 * k, 10),
            "IdleReward": 2 + k // 4,  # gold per minute, for at most 120 minutes
            "WheelGold": wheel, "WheelGold2": wheel * 2, "WheelGold3": wheel * 4,
        })
    return rows


# ---------------------------------------------------------------- skill options
# key: rarity, unit type, Values, Values2, ValueStrings
OPTIONS = [
    ("SkillOption_WorkerPower", "Common", "all", [20, 40, 60], [], []),
    ("SkillOption_EfficientCombustion", "Common", "all", [15, 30, 45], [], []),
    ("SkillOption_SolidRock", "Common", "melee", [15, 30, 45], [], []),
    ("SkillOption_CrowdTactics", "Epic", "all", [1, 2, 3], [], []),
    ("SkillOption_UseUp", "Common", "all", [10, 20, 30], [], []),
    ("SkillOption_SavageDesire", "Epic", "all", [15, 25, 35], [], []),
    ("SkillOption_Rebound", "Epic", "melee", [3, 5, 8], [], []),
    ("SkillOption_Precision", "Common", "ranged", [10, 20, 30], [], []),
    ("SkillOption_Career", "Epic", "all", [4, 6, 8], [], []),
    ("SkillOption_Heavy", "Legendary", "physicalRanged", [10, 20, 30], [10, 15, 20], []),
    ("SkillOption_Bloodthirsty", "Common", "all", [5, 10, 15], [], []),
    ("SkillOption_Shield", "Epic", "defender", [1, 2, 3], [], []),
    ("SkillOption_SpeedUp", "Common", "all", [10, 20, 30], [], []),
    ("SkillOption_Aminos", "Epic", "all", [50, 100, 150], [], []),
    ("SkillOption_Smash", "Legendary", "giant", [1, 2, 3], [], ["Skill_Smash1", "Skill_Smash2", "Skill_Smash3"]),
    ("SkillOption_Healing", "Epic", "giant", [2, 3, 4], [], []),
    ("SkillOption_GiantShield", "Epic", "defender", [20, 35, 50], [], []),
    ("SkillOption_SteadfastWill", "Legendary", "defender", [3, 4, 5], [20, 30, 40], []),
    ("SkillOption_Unyielding", "Legendary", "warrior", [20, 35, 50], [], []),
    ("SkillOption_Pierce", "Epic", "archer", [30, 50, 70], [], []),
    ("SkillOption_SureKill", "Legendary", "archer", [3, 5, 8], [], []),
    ("SkillOption_SpellPenetration", "Epic", "magical", [30, 50, 70], [], []),
    ("SkillOption_RestraintRound", "Epic", "gunner", [1, 2, 3], [], []),
    ("SkillOption_ArcaneCharge", "Legendary", "magical", [1, 2, 3], [],
     ["Skill_ArcaneCharge1", "Skill_ArcaneCharge2", "Skill_ArcaneCharge3"]),
    ("SkillOption_MysticSurge", "Legendary", "paladin", [1, 2, 3], [],
     ["Skill_MysticSurge1", "Skill_MysticSurge2", "Skill_MysticSurge3"]),
    ("SkillOption_LifeRate", "Epic", "paladin", [2, 4, 6], [], []),
]
GOLD_CARD = ("SkillOption_AddGameGold", "Common", "all", [120, 120, 120], [], [])


def option(entry):
    key, rarity, unit, values, values2, strings = entry
    return {"Id": key, "SkillRarity": RARITY[rarity], "UnitType": UNIT_TYPE[unit], "Name": key,
            "Desc": key + "_Desc", "Values": values, "Values2": values2, "Values3": [0, 0, 0],
            "ValueStrings": strings}


# ---------------------------------------------------------------- tasks, pets, seven days
DAILY_TASKS = [("Daily01", "Login", 1, 20), ("Daily02", "Battle", 3, 20), ("Daily03", "KillEnermy", 150, 20),
               ("Daily04", "UpgradeSoilder", 2, 15), ("Daily05", "Wheel", 2, 10), ("Daily06", "AdEnergy", 1, 10),
               ("Daily07", "AdGold", 1, 10)]
DAILY_POINTS = [20, 40, 70, 100]

# The chain alternates level goals with the feature each new gate opens.
MAIN_TASKS = [
    ("LevelCompleted", 1), ("SummonSoldier", 5), ("LevelCompleted", 2), ("UpgradeSoilder", 1),
    ("LevelCompleted", 3), ("KillEnermy", 50), ("LevelCompleted", 4), ("UnlockSoilder", 1),
    ("LevelCompleted", 5), ("Place", 1), ("LevelCompleted", 7), ("Wheel", 1), ("LevelCompleted", 8),
    ("UpgradeSoilder", 3), ("AddEnergy", 1), ("LevelCompleted", 10), ("Sweep", 1), ("SummonSoldier", 20),
    ("LevelCompleted", 12), ("UnlockPet", 1), ("LevelCompleted", 14), ("UpgradePet", 1), ("KillEnermy", 300),
    ("LevelCompleted", 16), ("UnlockSoilder", 1), ("LevelCompleted", 19), ("UpgradeSoilder", 5),
    ("LevelCompleted", 23), ("KillEnermy", 500), ("LevelCompleted", 27), ("UpgradePet", 2),
    ("LevelCompleted", 31), ("SummonSoldier", 50), ("LevelCompleted", 35), ("UnlockPet", 1),
    ("LevelCompleted", 39), ("UpgradeSoilder", 10), ("LevelCompleted", 46), ("Wheel", 3),
    ("LevelCompleted", 55), ("KillEnermy", 1000), ("LevelCompleted", 69), ("UpgradePet", 3),
    ("LevelCompleted", 80), ("UpgradeSoilder", 15), ("LevelCompleted", 92), ("LevelCompleted", 104),
    ("LevelCompleted", 115),
]

PET_LEVELS = 10
# id: first bonus, bonus per level (percent; meaning per pet kind), upgrade price base
PETS = {
    "Goblin": (5, 2, 300),         # warrior physical attack
    "RedGoblin": (5, 2, 300),      # movement speed
    "ArcherGoblin": (3, 2, 350),   # archer attack interval shorter
    "HeavyGoblin": (10, 4, 350),   # giant physical resistance
    "WarriorGoblin": (10, 4, 400),  # monster physical resistance ignored
    "WizardGoblin": (5, 2, 400),   # magic attack
    "Boss1": (8, 3, 800),          # melee physical attack
    "Boss2": (10, 5, 800),         # healing received
    "Boss3": (8, 3, 800),          # maximum health
}


def pet_datas():
    out = []
    for mid in MONSTER_KEYS:
        first, step, price = PETS[mid]
        rows = []
        for lv in range(1, PET_LEVELS + 1):
            cost = round_to(price * 1.35 ** (lv - 1), 10) if lv < PET_LEVELS else 0
            rows.append({"Level": lv, "Cost": cost, "BuffValue": first + step * (lv - 1)})
        out.append({"Id": mid, "PetBuffDatas": rows})
    return out


# A Gold line's amount selects the MakeMoney column: 1 SevenDayGold, 2 SevenDayGold2, else SevenDayGold3.
SEVEN_DAYS = [
    [("Gold", 1), ("Energy", 10)],
    [("Gold", 1), ("Cannon", 1)],
    [("Gold", 2), ("Energy", 15)],
    [("Gold", 2), ("Bomb", 1)],
    [("Gold", 2), ("Energy", 20)],
    [("Gold", 3), ("Cannon", 2)],
    [("Gold", 3), ("Bomb", 2), ("Energy", 30)],
]


def spec_data():
    levels = level_datas()
    return {
        "CommonDatas": common_datas(),
        "LevelDatas": levels,
        "LevelRewardDatas": level_reward_datas(),
        "SoilderRewardDatas": soilder_reward_datas(),
        "MonsterRewardDatas": monster_reward_datas(),
        "MakeMoneys": make_moneys(),
        "Cannon": tool("canon", "Canon", 60, 300),
        "Bomb": tool("bomb", "Bomb", 250, 400),
        "Monsters": monsters(max_monster_level(levels)),
        "Roles": roles(),
        "SkillOptions": [option(o) for o in OPTIONS],
        "DefaultSkillOption": option(GOLD_CARD),
        "DailyTask": {
            "Points": DAILY_POINTS,
            "TaskMessages": [{"Id": i, "Type": DAILY[t], "Value": v, "Point": p} for i, t, v, p in DAILY_TASKS],
        },
        "MainTaskMessages": [{"Id": "Main%03d" % (i + 1), "Type": MAIN[t], "Value": v}
                             for i, (t, v) in enumerate(MAIN_TASKS)],
        "PetDatas": pet_datas(),
        "SevenDayDatas": [{"Day": i + 1, "Rewards": [reward(c, a) for c, a in day]}
                          for i, day in enumerate(SEVEN_DAYS)],
    }


# ---------------------------------------------------------------- terms (English, Simplified Chinese)
ROLE_TERMS = {
    "Villager": ("Villager", "Gathers gold and wood from resource spots. Does not fight back.",
                 "村民", "从资源点采集金币和木材，不会主动作战。"),
    "Warrior": ("Warrior", "A sturdy swordsman who holds the line in close combat.",
                "战士", "坚韧的剑士，在近战中守住防线。"),
    "Giant": ("Giant", "Slow but massive; every blow crushes the goblins in front of it.",
              "巨人", "行动缓慢却身躯庞大，每一击都能砸碎面前的哥布林。"),
    "Defender": ("Defender", "Carries a great shield and soaks up punishment for the squad.",
                 "盾卫", "手持巨盾，替队伍承受伤害。"),
    "Archer": ("Archer", "Shoots the nearest goblin from a safe distance.",
               "弓箭手", "在安全距离射击最近的哥布林。"),
    "Magical": ("Mage", "Casts magic bolts that ignore armour. Stays close to the castle.",
                "法师", "施放无视护甲的魔法飞弹，守在城堡附近。"),
    "Gunner": ("Gunner", "Fires heavy shots that splash onto nearby goblins.",
               "火枪手", "发射重型子弹，波及周围的哥布林。"),
    "Scarecrow": ("Scarecrow", "Draws goblins towards itself so others can strike.",
                  "稻草人", "吸引哥布林的注意，为友军创造机会。"),
    "Bomber": ("Bomber", "Runs at the nearest goblin and explodes.",
               "爆破兵", "冲向最近的哥布林并引爆自己。"),
    "Paladin": ("Paladin", "A holy knight who heals the soldiers around it.",
                "圣骑士", "神圣的骑士，会治疗身边的士兵。"),
    "Canon": ("Cannon", "Fires at random goblins for 30 seconds.",
              "加农炮", "在30秒内向随机的哥布林开火。"),
    "Bomb": ("Bomb", "Drag it onto the goblins; it explodes on contact.",
             "炸弹", "把它拖到哥布林身上，接触即爆炸。"),
}
MONSTER_TERMS = {
    "Goblin": ("Goblin", "The common goblin. Its rough hide turns aside a little damage.",
               "哥布林", "普通的哥布林，粗糙的皮肤能抵挡少量伤害。"),
    "RedGoblin": ("Red Goblin", "Fast and reckless; flies into a rage when wounded.",
                  "红哥布林", "迅捷而鲁莽，受伤后会陷入狂怒。"),
    "ArcherGoblin": ("Goblin Archer", "Shoots soldiers and the castle from range.",
                     "哥布林弓手", "从远处射击士兵和城堡。"),
    "HeavyGoblin": ("Heavy Goblin", "Clad in scrap armour that blocks a quarter of all damage.",
                    "重甲哥布林", "身披废铁护甲，可抵挡四分之一的伤害。"),
    "WarriorGoblin": ("Goblin Warrior", "A veteran fighter that grows fiercer as it bleeds.",
                      "哥布林战士", "久经沙场的战士，越受伤越凶猛。"),
    "WizardGoblin": ("Goblin Wizard", "Hurls magic and keeps calling in more goblins.",
                     "哥布林巫师", "投掷魔法，并不断召唤更多哥布林。"),
    "Boss1": ("Flame Chieftain", "Leaps onto soldiers who stand close and leaves a burning pit.",
              "烈焰酋长", "跃向靠近的士兵，并留下燃烧的火坑。"),
    "Boss2": ("Warlord Grunk", "Spurs nearby goblins on and charges the castle.",
              "督军格朗克", "激励附近的哥布林，并冲撞城堡。"),
    "Boss3": ("Storm Shaman", "Sends out shock waves; shrugs off blades but fears magic.",
              "风暴萨满", "释放冲击波；不惧刀剑，却害怕魔法。"),
}
# key: English name, description, Chinese name, description. {0} and {1} are the level's values.
OPTION_TERMS = {
    "SkillOption_WorkerPower": ("Worker Power", "Gathering yields {0}% more gold.",
                                "劳工之力", "采集获得的金币增加{0}%。"),
    "SkillOption_EfficientCombustion": ("Efficient Combustion", "Lighting the beacon costs {0}% less wood.",
                                        "高效燃烧", "点燃烽火消耗的木材减少{0}%。"),
    "SkillOption_SolidRock": ("Solid Rock", "Melee soldiers gain {0}% maximum health.",
                              "坚如磐石", "近战士兵的生命上限提高{0}%。"),
    "SkillOption_CrowdTactics": ("Crowd Tactics", "Each squad placed brings {0} extra soldiers.",
                                 "人海战术", "每支部署的小队额外增加{0}名士兵。"),
    "SkillOption_UseUp": ("Spoils of War", "Gain {0} gold for each goblin group defeated.",
                          "战利品", "每击败一组哥布林获得{0}金币。"),
    "SkillOption_SavageDesire": ("Savage Desire", "After a kill, attack {0}% faster for 3 seconds.",
                                 "野性渴望", "击杀后3秒内攻击速度提高{0}%。"),
    "SkillOption_Rebound": ("Rebound", "Melee soldiers hit back for {0}% of their maximum health.",
                            "反震", "近战士兵受击时反弹其生命上限{0}%的伤害。"),
    "SkillOption_Precision": ("Precision", "Ranged soldiers see {0}% farther.",
                              "精准", "远程士兵的索敌范围扩大{0}%。"),
    "SkillOption_Career": ("Brothers in Arms", "Attack +{0}% for each squad of the same kind (up to 5).",
                           "同袍", "每有一支同类小队，攻击力提高{0}%（最多5支）。"),
    "SkillOption_Heavy": ("Heavy Rounds", "Physical ranged soldiers: {0}% chance of a critical hit, "
                          "but {1}% less maximum health.",
                          "重型弹药", "物理远程士兵有{0}%几率暴击，但生命上限降低{1}%。"),
    "SkillOption_Bloodthirsty": ("Bloodthirsty", "A kill heals {0}% of maximum health.",
                                 "嗜血", "击杀时恢复{0}%生命上限的生命。"),
    "SkillOption_Shield": ("Shield Bash", "A defender's first hit stuns the goblin for {0} seconds.",
                           "盾击", "盾卫的首次攻击使哥布林眩晕{0}秒。"),
    "SkillOption_SpeedUp": ("Swift March", "Soldiers move {0}% faster.",
                            "急行军", "士兵的移动速度提高{0}%。"),
    "SkillOption_Aminos": ("Last Blast", "A fallen soldier explodes for {0}% of its attack.",
                           "临终爆裂", "士兵阵亡时爆炸，造成其攻击力{0}%的伤害。"),
    "SkillOption_Smash": ("Smash", "Giants smash the ground around their target.",
                          "重砸", "巨人猛砸目标周围的地面。"),
    "SkillOption_Healing": ("Regeneration", "Giants heal {0}% of maximum health every 2 seconds.",
                            "再生", "巨人每2秒恢复{0}%生命上限的生命。"),
    "SkillOption_GiantShield": ("Tower Shield", "Defenders start with a shield of {0}% of maximum health.",
                                "塔盾", "盾卫出场时获得相当于生命上限{0}%的护盾。"),
    "SkillOption_SteadfastWill": ("Steadfast Will", "Defenders take {0}% less damage for every 10% of health "
                                  "lost, up to {1}%.",
                                  "坚定意志", "盾卫每损失10%生命，受到的伤害降低{0}%，最多{1}%。"),
    "SkillOption_Unyielding": ("Unyielding", "Warriors have a {0}% chance to fight on for 5 seconds after a "
                               "lethal blow.",
                               "不屈", "战士受到致命伤害时有{0}%几率继续战斗5秒。"),
    "SkillOption_Pierce": ("Piercing Arrows", "Archers ignore {0}% of physical resistance.",
                           "穿甲箭", "弓箭手无视{0}%的物理抗性。"),
    "SkillOption_SureKill": ("Deadeye", "Archers have a {0}% chance to slay a goblin outright (not bosses).",
                             "致命一击", "弓箭手有{0}%几率直接击杀哥布林（首领除外）。"),
    "SkillOption_SpellPenetration": ("Spell Penetration", "Mages ignore {0}% of magic resistance.",
                                     "法术穿透", "法师无视{0}%的魔法抗性。"),
    "SkillOption_RestraintRound": ("Restraint Round", "Every fourth gunner shot stuns for {0} seconds.",
                                   "束缚弹", "火枪手每第四发子弹使目标眩晕{0}秒。"),
    "SkillOption_ArcaneCharge": ("Arcane Charge", "Mages release a charge that knocks goblins back.",
                                 "奥术冲击", "法师释放能击退哥布林的奥术冲击。"),
    "SkillOption_MysticSurge": ("Mystic Surge", "Empowers the paladin's holy strike.",
                                "秘法涌动", "强化圣骑士的神圣打击。"),
    "SkillOption_LifeRate": ("Blessing", "Paladins heal nearby soldiers for {0}% more of their health.",
                             "祝福", "圣骑士对周围士兵的治疗量提高{0}%。"),
    "SkillOption_AddGameGold": ("War Chest", "Gain {0} battle gold at once.",
                                "军资", "立即获得{0}战斗金币。"),
}
# Options whose levels grant a skill: one description per level ("{Desc}_{level}").
OPTION_LEVEL_TERMS = {
    "SkillOption_Smash": [("Giants smash the ground around their target.", "巨人猛砸目标周围的地面。"),
                          ("Giants smash a wider area.", "巨人的重砸范围扩大。"),
                          ("Giants smash a huge area.", "巨人的重砸范围大幅扩大。")],
    "SkillOption_ArcaneCharge": [("Every seventh mage shot is a charge that knocks goblins back.",
                                  "法师每第七次攻击释放奥术冲击，击退哥布林。"),
                                 ("The arcane charge hits a wider area.", "奥术冲击的范围扩大。"),
                                 ("The arcane charge hits a huge area.", "奥术冲击的范围大幅扩大。")],
    "SkillOption_MysticSurge": [("The paladin's holy strike reaches farther.", "圣骑士的神圣打击范围扩大。"),
                                ("The paladin's holy strike reaches much farther.", "圣骑士的神圣打击范围进一步扩大。"),
                                ("The paladin's holy strike covers a huge area.", "圣骑士的神圣打击覆盖大片区域。")],
}


def terms():
    en, zh = {}, {}
    for key, (ename, edesc, zname, zdesc) in ROLE_TERMS.items():
        en["Role_Name_" + key], en["Role_Desc_" + key] = ename, edesc
        zh["Role_Name_" + key], zh["Role_Desc_" + key] = zname, zdesc
    for key, (ename, edesc, zname, zdesc) in MONSTER_TERMS.items():
        en["Monster_Name_" + key], en["Monster_Desc_" + key] = ename, edesc
        zh["Monster_Name_" + key], zh["Monster_Desc_" + key] = zname, zdesc
    for key, (ename, edesc, zname, zdesc) in OPTION_TERMS.items():
        en[key], en[key + "_Desc"] = ename, edesc
        zh[key], zh[key + "_Desc"] = zname, zdesc
        for i, (etext, ztext) in enumerate(OPTION_LEVEL_TERMS.get(key, []), start=1):
            en["%s_Desc_%d" % (key, i)] = etext
            zh["%s_Desc_%d" % (key, i)] = ztext
    return en, zh


def used_term_keys(spec):
    keys = set()
    for r in spec["Roles"] + [spec["Cannon"], spec["Bomb"]] + spec["Monsters"]:
        keys.update([r["Name"], r["Desc"]])
    for o in spec["SkillOptions"] + [spec["DefaultSkillOption"]]:
        keys.update([o["Name"], o["Desc"]])
        keys.update("%s_%d" % (o["Desc"], i + 1) for i in range(len(o["ValueStrings"])))
    return keys


# ---------------------------------------------------------------- output
def dump_spec(spec):
    """One line per list entry: small diffs when balance changes, and quick to load."""
    def compact(v):
        return json.dumps(v, ensure_ascii=False, separators=(",", ":"))

    parts = []
    for key, value in spec.items():
        if isinstance(value, list):
            body = ",\n".join("  " + compact(e) for e in value)
            parts.append('"%s": [\n%s\n ]' % (key, body) if value else '"%s": []' % key)
        else:
            parts.append('"%s": %s' % (key, compact(value)))
    return "{\n " + ",\n ".join(parts) + "\n}\n"


def dump_terms(table):
    return json.dumps(dict(sorted(table.items())), ensure_ascii=False, indent=2) + "\n"


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--check", action="store_true", help="only compare with the committed files")
    args = ap.parse_args()

    spec = spec_data()
    en, zh = terms()
    missing = sorted(used_term_keys(spec) - en.keys()) + sorted(used_term_keys(spec) - zh.keys())
    if missing:
        sys.exit("terms without text: " + ", ".join(missing))

    outputs = {
        ROOT / "assets/data/SpecData.json": dump_spec(spec),
        ROOT / "assets/i18n/en/specdata.json": dump_terms(en),
        ROOT / "assets/i18n/zh-Hans/specdata.json": dump_terms(zh),
    }
    stale = []
    for path, text in outputs.items():
        if args.check:
            if not path.exists() or path.read_text(encoding="utf-8") != text:
                stale.append(str(path.relative_to(ROOT)))
        else:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
    if stale:
        sys.exit("out of date (run tools/gen_specdata.py): " + ", ".join(stale))
    if not args.check:
        levels = spec["LevelDatas"]
        print("wrote %d levels, monster levels 1-%d, %d bytes of configuration"
              % (len(levels), max_monster_level(levels), len(outputs[ROOT / "assets/data/SpecData.json"])))


if __name__ == "__main__":
    main()
