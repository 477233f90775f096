#!/usr/bin/env python3
"""Builds the packaged card set from the hand-written tables in tables.py.

Writes data/cards.json, data/nombres_es.json, data/id_migracion.json, data/packs.json,
data/starter_deck.json and tests/fixture_data/cards.json under the repository root.
Run: python3 tools/cardgen/cardgen.py   (the output is deterministic)
"""
import json
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)

from effects_en import EFFECT_EN  # noqa: E402
import tables as T  # noqa: E402

CAT = json.load(open(os.path.join(HERE, "effects.json"), encoding="utf-8"))
INFO = CAT["info"]
PARAMS = CAT["params"]
RNG = random.Random(20261231)

cards = []
names_es = {}
by_name = {}
counters = {}


def next_id(prefix):
    counters[prefix] = counters.get(prefix, 0) + 1
    return "%d%07d" % (prefix, counters[prefix])


def effect_value(eid, v):
    return v if v > 0 else (PARAMS[eid][0] if eid in PARAMS else 0)


def effect_text(eid, v):
    n = effect_value(eid, v)
    if eid == "draw_2":
        return ("Roba %d carta%s." % (n, "" if n == 1 else "s"),
                "Draw %d card%s." % (n, "" if n == 1 else "s"))
    es = INFO[eid][1].replace("{n}", str(n))
    en = EFFECT_EN[eid].replace("{n}", str(n))
    return es, en


def add(card, es_name):
    assert card["name"] not in by_name, card["name"]
    cards.append(card)
    names_es[card["name"]] = es_name
    by_name[card["name"]] = card
    return card


def monster(prefix, name, es, attr, race, level, atk, dfn, frame, rarity, text, text_en, eid="", value=0):
    c = {"id": next_id(prefix), "name": name, "kind": "monster", "text": text, "text_en": text_en,
         "rarity": rarity, "frame": frame, "attribute": attr, "race": race, "level": level,
         "atk": atk, "def": dfn}
    if eid:
        c["effect_id"] = eid
    if value > 0:
        c["effect_value"] = value
    return add(c, es)


def spell_trap(prefix, kind, typ, name, es, eid, value, rarity, text=None, text_en=None):
    if text is None:
        text, text_en = effect_text(eid, value)
    c = {"id": next_id(prefix), "name": name, "kind": kind, "text": text, "text_en": text_en,
         "rarity": rarity, "type": typ}
    if eid:
        c["effect_id"] = eid
    if value > 0:
        c["effect_value"] = value
    return add(c, es)


def stats(level):
    base = {1: 300, 2: 600, 3: 1000, 4: 1500, 5: 1900, 6: 2200, 7: 2400, 8: 2600,
            9: 2800, 10: 3000, 11: 3200, 12: 3500}[level]
    atk = max(0, base + RNG.choice([-300, -200, -100, 0, 0, 100, 200]))
    dfn = max(0, base + RNG.choice([-600, -400, -200, 0, 100, 200]))
    return atk, dfn


def level_for(i):
    cycle = [1, 2, 3, 4, 4, 3, 4, 2, 4, 3, 5, 6, 4, 7, 3, 8, 4, 9, 2, 10, 4, 11, 3, 12, 4, 6]
    return cycle[i % len(cycle)]


def rarity_for(level, i):
    if level >= 11:
        return ["ultra", "secret", "gold", "star"][i % 4]
    if level >= 9:
        return ["super", "ultra", "secret"][i % 3]
    if level >= 7:
        return ["rare", "super"][i % 2]
    return ["common", "common", "common", "rare"][i % 4]


def monster_names():
    """Endless distinct (English, Spanish) names per race, coined word + role."""
    words = T.COINED[:]
    RNG.shuffle(words)
    used = set()
    state = {"w": 0}

    def name_for(race, i):
        roles = T.RACES[race][1]
        for _ in range(len(words) * len(roles)):
            word = words[state["w"] % len(words)]
            state["w"] += 1
            en_role, es_role = roles[(i + state["w"]) % len(roles)]
            en, es = "%s %s" % (word, en_role), "%s %s" % (es_role, word)
            if en not in used:
                used.add(en)
                return en, es
        raise SystemExit("out of names for " + race)
    return name_for


def build():
    name_for = monster_names()
    race_keys = list(T.RACES.keys())

    # Normal monsters.
    normals = []
    for i in range(176):
        race = race_keys[i % len(race_keys)]
        attrs, _, lines = T.RACES[race]
        attr = attrs[(i // len(race_keys)) % len(attrs)]
        level = level_for(i)
        atk, dfn = stats(level)
        en, es = name_for(race, i)
        line_es, line_en = lines[(i // len(race_keys)) % len(lines)]
        extra_es, extra_en = T.ATTRIBUTE_LINES[attr]
        normals.append(monster(1, en, es, attr, race, level, atk, dfn, "normal", rarity_for(level, i),
                               line_es + " " + extra_es, line_en + " " + extra_en))

    # Effect monsters: every monster effect, with the values listed.
    i = 0
    for eid, values in T.MONSTER_EFFECTS.items():
        for v in values:
            race = race_keys[(i * 7 + 3) % len(race_keys)]
            attrs = T.RACES[race][0]
            attr = attrs[i % len(attrs)]
            level = [3, 4, 4, 2, 4, 3][i % 6]
            if eid == "destroy_spelltrap_on_summon":
                level = [5, 6][i % 2]
            elif eid.startswith("flip_"):
                level = [2, 3][i % 2]
            elif eid in ("double_attack", "attack_cost_lp") and i % 2:
                level = 7
            atk, dfn = stats(level)
            if eid in ("attack_cost_lp",):
                atk += 500
            en, es = name_for(race, i)
            text, text_en = effect_text(eid, v)
            rar = ["rare", "common", "super", "rare", "ultra", "common"][i % 6]
            monster(1, en, es, attr, race, level, atk, dfn, "effect", rar, text, text_en, eid, v)
            i += 1

    # Named families.
    for (en, es, attr, race, level, atk, dfn, frame, eid, rar, text, text_en) in T.SPECIAL_MONSTERS:
        if text is None:
            text, text_en = effect_text(eid, 0)
        monster(1, en, es, attr, race, level, atk, dfn, frame, rar, text, text_en, eid)

    # Fusion monsters over normal monsters of levels 2..6, of the fusion's own race where
    # there are enough of them; no card is a material of two fusions.
    taken = set()
    for (en, es, attr, race, level, atk, dfn, rar, n) in T.FUSIONS:
        free = [c for c in normals if 2 <= c["level"] <= 6 and c["id"] not in taken]
        same = [c for c in free if c["race"] == race]
        mats = (same + [c for c in free if c not in same])[:n]
        taken.update(m["id"] for m in mats)
        text = '%s. Solo puede ser Invocada por Fusión.' % " + ".join('"%s"' % names_es[m["name"]] for m in mats)
        text_en = '%s. Can only be Fusion Summoned.' % " + ".join('"%s"' % m["name"] for m in mats)
        c = monster(4, en, es, attr, race, level, atk, dfn, "fusion", rar, text, text_en)
        c["materials"] = [m["id"] for m in mats]

    # Ritual monsters and their spells.
    for (men, mes, sen, ses, attr, race, level, atk, dfn, eid, rar) in T.RITUALS:
        text = 'Solo puede ser Invocada por Ritual con "%s". Debes tributar monstruos cuyo Nivel total sea %d o más.' % (ses, level)
        text_en = 'Can only be Ritual Summoned with "%s". You must tribute monsters whose total Level is %d or more.' % (sen, level)
        if eid:
            e_es, e_en = effect_text(eid, 0)
            text, text_en = text + " " + e_es, text_en + " " + e_en
        m = monster(5, men, mes, attr, race, level, atk, dfn, "ritual", rar, text, text_en, eid)
        s = spell_trap(2, "spell", "ritual", sen, ses, "ritual_summon", 0, "rare")
        s["ritual_id"] = m["id"]

    # Spells.
    for typ, rows in T.SPELLS.items():
        for (en, es, eid, v, rar) in rows:
            text = text_en = None
            if en == "Murlo World":
                text, text_en = T.MURLO_WORLD_TEXT
            elif en == "Helix Grafting":
                text, text_en = T.HELIX_TEXT
            elif en == "Ring of Tethering":
                text, text_en = T.RING_TEXT
            elif en == "Husk of Becoming":
                e_es, e_en = effect_text(eid, v)
                text, text_en = T.HUSK_TEXT_PREFIX[0] + e_es, T.HUSK_TEXT_PREFIX[1] + e_en
            spell_trap(2, "spell", typ, en, es, eid, v, rar, text, text_en)
    for (en, es, eid, v, rar) in T.SPELL_NORMAL_SCRIPTED:
        spell_trap(2, "spell", "normal", en, es, eid, v, rar, *T.VERDICT_TEXT)

    # Traps.
    for typ, rows in T.TRAPS.items():
        for (en, es, eid, v, rar) in rows:
            spell_trap(3, "trap", typ, en, es, eid, v, rar)


def attach_scripts():
    for name, script in T.SCRIPTS.items():
        c = by_name[name]
        c["effect_id"] = "script"
        c.pop("effect_value", None)
        c["script"] = script


def check_coverage():
    effects = {c.get("effect_id", "") for c in cards}
    builtin = [e for e in CAT["order"] if e not in ("", "script")]
    missing = [e for e in builtin if e not in effects]
    assert not missing, missing
    assert len(cards) >= 320, len(cards)
    assert {c["rarity"] for c in cards} == {"common", "rare", "super", "ultra", "secret", "gold", "star"}
    mons = [c for c in cards if c["kind"] == "monster"]
    assert {c["frame"] for c in mons} == {"normal", "effect", "ritual", "fusion"}
    assert {c["attribute"] for c in mons} == {"dark", "light", "earth", "water", "fire", "wind"}
    assert len({c["race"] for c in mons}) == 20
    assert {c["level"] for c in mons} == set(range(1, 13))
    types = {c["type"] for c in cards if c["kind"] != "monster"}
    assert types == {"normal", "continuous", "equip", "quick_play", "field", "ritual", "counter"}, types
    ids = [c["id"] for c in cards]
    assert len(set(ids)) == len(ids) and all(len(i) == 8 and i.isdigit() for i in ids)
    for c in mons:
        assert c["atk"] % 10 == 0 and c["def"] % 10 == 0 and c["atk"] >= 0 and c["def"] >= 0


def first(pred):
    return next(c for c in cards if pred(c))


def packs():
    star_ids = [c["id"] for c in cards if c["rarity"] == "star" and "Zorvath" not in c["name"]][:3]
    zorvath = [c["id"] for c in cards if "Zorvath" in c["name"]]
    return {"packs": [
        {"id": "basico", "name": "Sobre Básico", "description": "Cartas de todo tipo para empezar tu colección.",
         "price": 100, "cards": 5, "color": "#c9a54a",
         "weights": {"common": 70, "rare": 22, "super": 6, "ultra": 2}, "guarantee": "rare"},
        {"id": "llamas_mareas", "name": "Llamas y Mareas", "description": "Monstruos de FUEGO y de AGUA.",
         "price": 150, "cards": 5, "color": "#d0603a",
         "weights": {"common": 60, "rare": 25, "super": 10, "ultra": 4, "secret": 1},
         "guarantee": "rare", "pool": {"attributes": ["fire", "water"]}},
        {"id": "cielo_tierra", "name": "Cielo y Tierra", "description": "Monstruos de VIENTO y de TIERRA.",
         "price": 150, "cards": 5, "color": "#6f9a4a",
         "weights": {"common": 60, "rare": 25, "super": 10, "ultra": 4, "secret": 1},
         "guarantee": "rare", "pool": {"attributes": ["wind", "earth"]}},
        {"id": "luz_sombra", "name": "Luz y Sombra", "description": "Monstruos de LUZ y de OSCURIDAD.",
         "price": 150, "cards": 5, "color": "#7a64c8",
         "weights": {"common": 60, "rare": 25, "super": 10, "ultra": 4, "secret": 1},
         "guarantee": "rare", "pool": {"attributes": ["light", "dark"]}},
        {"id": "arcanos", "name": "Arcanos y Artimañas", "description": "Solo cartas Mágicas y de Trampa.",
         "price": 200, "cards": 5, "color": "#3a8fd0",
         "weights": {"common": 55, "rare": 30, "super": 10, "ultra": 4, "secret": 1},
         "guarantee": "super", "pool": {"kinds": ["spell", "trap"]}},
        {"id": "elite", "name": "Sobre Élite", "description": "Solo cartas Raras o mejores.",
         "price": 400, "cards": 3, "color": "#e0c060",
         "weights": {"rare": 50, "super": 30, "ultra": 14, "secret": 4, "gold": 1.5, "star": 0.5},
         "guarantee": "ultra", "pool": {"min_rarity": "rare"}},
        {"id": "reliquias", "name": "Reliquias Selladas", "description": "Un sobre que no se vende en la tienda.",
         "price": 1000, "cards": 1, "hidden": True, "color": "#202020",
         "weights": {"rare": 40, "gold": 30, "star": 30}, "guarantee": "gold",
         "pool": {"ids": zorvath + star_ids}},
    ]}


def starter():
    normal = [c for c in cards if c["kind"] == "monster" and c["frame"] == "normal"
              and c["level"] <= 4 and c["rarity"] == "common" and "Zorvath" not in c["name"]
              and "Torvessa" not in c["name"]]
    effect = [c for c in cards if c.get("effect_id") in ("summon_draw_1", "piercing", "gain_lp_300",
                                                         "flip_destroy_monster", "discard_1_draw_1")]
    spells = [by_name[n] for n in ("Wellspring Draught", "Lanternfall", "Ember Missive", "Gilded Gauntlet",
                                   "Echo from the Barrow", "Melding Rite")]
    traps = [by_name[n] for n in ("Parry of the Willow", "Pitfall of Pride", "Sudden Thicket")]
    fusion = first(lambda c: c.get("frame") == "fusion")
    main = {}
    total = 0

    def put(card_id, copies):
        nonlocal total
        copies = min(copies, 40 - total)
        if copies > 0 and card_id not in main:
            main[card_id] = copies
            total += copies

    for m in fusion["materials"]:
        put(m, 2)
    for c in spells + traps:
        put(c["id"], 2)
    for c in effect[:5]:
        put(c["id"], 1)
    for c in normal:
        put(c["id"], 2)
    assert total == 40, total
    bonus = {}
    for c in [c for c in normal if c["id"] not in main][:8]:
        bonus[c["id"]] = 1
    for n in ("Twin Omens", "Mirrored Gate", "Rallying Cry"):
        bonus[by_name[n]["id"]] = 1
    return {"name": "Mazo de Aprendiz", "main": main, "extra": {fusion["id"]: 1}, "bonus_collection": bonus}


def migration():
    mons = [c for c in cards if c["kind"] == "monster"]
    spells = [c for c in cards if c["kind"] == "spell"]
    traps = [c for c in cards if c["kind"] == "trap"]
    table = {}
    for i in range(1, 21):
        table["mon_%03d" % i] = mons[i * 3]["id"]
    for i in range(1, 9):
        table["spl_%03d" % i] = spells[i]["id"]
    for i in range(1, 6):
        table["trp_%03d" % i] = traps[i]["id"]
    return table


def fixture():
    pick = []
    want = lambda pred, n=1: pick.extend([c for c in cards if pred(c) and c not in pick][:n])
    want(lambda c: c["kind"] == "monster" and c["frame"] == "normal" and "Zorvath" not in c["name"], 3)
    fus = [c for c in cards if c.get("frame") == "fusion"][:2]
    for f in fus:
        for m in f["materials"]:
            want(lambda c, m=m: c["id"] == m)
    pick.extend(f for f in fus if f not in pick)
    want(lambda c: "Zorvath" in c["name"], 5)
    rit = first(lambda c: c.get("frame") == "ritual")
    want(lambda c: c is rit)
    want(lambda c: c.get("ritual_id") == rit["id"])
    for eid in ("piercing", "gain_lp_300", "summon_burn_500", "draw_2", "gain_lp_1000", "negate_attack",
                "negate_spell", "equip_atk_500", "field_fire_up", "curse_drain_300"):
        want(lambda c, e=eid: c.get("effect_id") == e)
    for n in ("Murlo World", "Murlo Jester", "Torvessa Warden"):
        want(lambda c, n=n: c["name"] == n)
    # Every card the hidden pack names, so the packs still load against the fixture.
    for pid in packs()["packs"][-1]["pool"]["ids"]:
        want(lambda c, p=pid: c["id"] == p)
    return {"cards": [c for c in cards if c in pick]}


def write(rel, obj):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(obj, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    build()
    import scripted  # the original scripted cards, appended after the rest of the set
    scripted.apply(cards, by_name, monster, spell_trap)
    attach_scripts()
    check_coverage()
    write("data/cards.json", {"version": 1, "cards": cards})
    write("data/nombres_es.json", names_es)
    write("data/id_migracion.json", migration())
    write("data/packs.json", packs())
    write("data/starter_deck.json", starter())
    fx = fixture()
    write("tests/fixture_data/cards.json", fx)
    print("cards: %d, fixture: %d" % (len(cards), len(fx["cards"])))


if __name__ == "__main__":
    main()
