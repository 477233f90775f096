#!/usr/bin/env python3
"""Builds the packaged rival content from the hand-written tables of this folder.

Writes data/opponents.json (free-duel rivals), data/survival.json (the rival deck pool: 8
themes x 9 tiers) and data/story.json (the story campaign) under the repository root. Decks
are picked from data/cards.json by decks.py, so run tools/cardgen/cardgen.py first when the
card set changes.
Run: python3 tools/contentgen/contentgen.py   (the output is deterministic)
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)

import decks as D  # noqa: E402
import rivals as R  # noqa: E402
import story_table as S  # noqa: E402

# The story's deck tiers follow the unlock order: node i of n gets tier round(8 i / (n - 1)).
STORY_THEME_TIER_SPAN = 8


def mix(c0, c1, t):
    a = [int(c0[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02x" % int(round(x + (y - x) * t)) for x, y in zip(a, b))


def text(pair):
    return {"es": pair[0], "en": pair[1]}


def line(entry):
    return {"w": entry[0], "es": entry[1], "en": entry[2]}


def deck_of(builder, cs, theme, tier, prize=None, monsters=None):
    d = builder.build(theme, tier, prize=prize, monsters=monsters)
    return D.ordered(cs, d.main), D.ordered(cs, d.extra)


def opponents(builder, cs):
    out = []
    for i, row in enumerate(R.OPPONENTS):
        (oid, name, title, desc, color, style, skill, theme, tier, sleeve, music, win,
         lose) = row
        main, extra = deck_of(builder, cs, theme, tier,
                              monsters=R.FIRST_RIVAL_MONSTERS if i == 0 else None)
        out.append({"id": oid, "name": name, "title": text(title), "desc": text(desc),
                    "color": color, "style": style, "skill": skill, "music": music,
                    "sleeve": sleeve, "lp": 8000, "reward_win": win, "reward_lose": lose,
                    "main": main, "extra": extra})
    return {"opponents": out}


def pool(builder, cs):
    entries = []
    for theme, names, colors, sleeves, phrase in R.POOL:
        assert len(names) == 9, theme
        for tier, name in enumerate(names):
            boss = R.BOSS_SLOTS.get((theme, tier))
            prize = boss[0] if boss else None
            if boss:
                title = boss[1]
            else:
                word = R.TIER_WORDS[tier]
                title = ("%s %s" % (word[0], phrase[0]), "%s %s" % (word[1], phrase[1]))
            main, extra = deck_of(builder, cs, theme, tier, prize=prize)
            entries.append({"name": name, "title": text(title), "theme": theme,
                            "tier": tier, "color": mix(colors[0], colors[1], tier / 8.0),
                            "sleeve": sleeves[tier // 3], "main": main, "extra": extra})
    return {"decks": entries}


def story(builder, cs):
    nodes = [n for c in S.CHAPTERS for n in c["nodes"]]
    count = len(nodes)
    chapters = []
    k = 0
    for ci, c in enumerate(S.CHAPTERS):
        out_nodes = []
        for ni, n in enumerate(c["nodes"]):
            r = n["rival"]
            tier = int(round(STORY_THEME_TIER_SPAN * k / max(1, count - 1)))
            k += 1
            main, extra = deck_of(builder, cs, n["theme"], tier)
            node = {"id": n["id"], "chapter": ci, "index": ni,
                    "boss": ni == len(c["nodes"]) - 1,
                    "rival": {"name": r[0], "title": text(r[1]), "color": r[2], "skill": r[3],
                              "lp": r[4], "sleeve": r[5], "music": r[6],
                              "mirror": bool(r[7]) if len(r) > 7 else False},
                    "main": main, "extra": extra, "dp": n["dp"]}
            if n["reward_card"]:
                node["reward_card"] = n["reward_card"]
            if n["cosmetics"]:
                node["cosmetics"] = list(n["cosmetics"])
            for key in ("pre", "win", "lose"):
                node[key] = [line(x) for x in n[key]]
            out_nodes.append(node)
        chapters.append({"title": text(c["title"]), "color": c["color"],
                         "place": text(c["place"]), "intro": [line(x) for x in c["intro"]],
                         "outro": [line(x) for x in c["outro"]], "nodes": out_nodes})
    return {"prologue": [line(x) for x in S.PROLOGUE], "chapters": chapters}


def write(rel, obj):
    path = os.path.join(ROOT, rel)
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        json.dump(obj, f, ensure_ascii=False, indent=1)
        f.write("\n")
    os.replace(tmp, path)


def main():
    cs = D.CardSet(ROOT)
    builder = D.DeckBuilder(cs)
    write("data/opponents.json", opponents(builder, cs))
    write("data/survival.json", pool(builder, cs))
    write("data/story.json", story(builder, cs))


if __name__ == "__main__":
    main()
