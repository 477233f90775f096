"""Themed deck builder over the packaged card set (data/cards.json).

A deck is asked for by theme and tier (0 weakest .. 8 strongest). The builder picks the
theme's monsters by their printed values, the support cards by the tier's card lists, adds
a fusion (spell, materials and Extra Deck) where the theme has one, and then makes sure the
reward rules find a card: RARE or above from tier 0, SUPER from tier 2, ULTRA from tier 4,
and a SUPER or better monster at tiers 3, 6 and 8. Everything is deterministic.
"""
import json
import os

RARITIES = ["common", "rare", "super", "ultra", "secret", "gold", "star"]
MAIN_SIZE = 40
MAX_COPIES = 3

# Which monsters belong to a theme: by attribute, or by race for the two race themes.
THEME_FILTERS = {
    "fuego": ("attribute", {"fire"}),
    "agua": ("attribute", {"water"}),
    "tierra": ("attribute", {"earth"}),
    "viento": ("attribute", {"wind"}),
    "luz": ("attribute", {"light"}),
    "oscuridad": ("attribute", {"dark"}),
    # The set holds few machines and dragons: thunder beasts march with the machines and
    # dinosaurs and reptiles with the dragons.
    "maquinas": ("race", {"machine", "thunder"}),
    "dragones": ("race", {"dragon", "dinosaur", "reptile"}),
}

# The theme's fusion: (fusion monster, from tier). Its materials come from the card data.
THEME_FUSIONS = {
    "agua": ("40000004", 4),      # Myrrowen Abyssal Choir (three sea serpents)
    "tierra": ("40000003", 3),    # Askebel Grove Sovereign (two plants)
    "viento": ("40000002", 3),    # Vorrand Storm Regent (two thunder beasts)
    "luz": ("40000006", 4),       # Brunnic Dawn Seraph (two fairies)
    "oscuridad": ("40000007", 5), # Caelvar Bonecrown Dynasty (three zombies)
    "maquinas": ("40000005", 3),  # Thessmyr Iron Chimera (two machines)
    "dragones": ("40000001", 3),  # Quellith Twinscale Tyrant (two dragons)
}
FUSION_SPELLS = ["20000030", "20000029"]  # Melding Rite (common), Crucible Bond (rare)

# The attribute's field spell, added from tier 3.
THEME_FIELDS = {
    "fuego": "20000054", "agua": "20000055", "luz": "20000056", "oscuridad": "20000057",
    "tierra": "20000058",
}

# Support cards that suit a theme, added from the given tier.
THEME_SUPPORT = {
    "fuego": [("30000021", 5)],                  # Oath of Ash: fire monsters burn on leaving
    "maquinas": [("20000044", 0), ("20000129", 2), ("20000048", 4)],  # gauntlet, ledger, husk
    "dragones": [("20000127", 0), ("20000045", 2), ("20000023", 5)],  # dragon blade, forge blade
}

# Support cards by strength band, best first within each band. Cards that stall a duel
# (attack locks, truces, hand wipes) are left out.
SUPPORT_BANDS = [
    # 0: gentle
    ["20000031", "20000043", "20000008", "20000032", "20000046", "30000010", "20000041",
     "20000005", "20000006", "20000050", "30000001", "20000027"],
    # 1: steady
    ["20000007", "20000009", "20000015", "20000044", "30000011", "30000003", "20000025",
     "20000022", "20000042", "30000007", "20000014", "20000026", "20000039", "30000002"],
    # 2: strong
    ["20000036", "20000047", "30000009", "30000004", "20000016", "20000045", "30000008",
     "20000017", "20000024", "20000038"],
    # 3: the best of the set
    ["20000010", "20000012", "20000023", "20000035", "20000020", "30000005", "20000048",
     "30000014"],
]
# Bombs that a deck holds once.
SINGLES = {"20000010", "20000012", "20000023", "20000035", "20000020", "30000014", "30000005",
           "20000036", "20000017", "20000048"}

# Per tier: monster copies, high-level monster copies, and how many support copies each
# band gives (the rest of the 40 are filled from the highest band allowed).
TIER_PLAN = [
    # monsters, high, support bands (gentle, steady, strong, best)
    (26, 1, (14, 0, 0, 0)),
    (25, 2, (11, 4, 0, 0)),
    (25, 2, (7, 7, 1, 0)),
    (24, 3, (4, 9, 3, 0)),
    (24, 3, (2, 9, 4, 1)),
    (23, 4, (0, 9, 6, 2)),
    (23, 4, (0, 7, 7, 3)),
    (22, 5, (0, 5, 8, 5)),
    (22, 5, (0, 3, 8, 7)),
]

# Monsters no deck uses: the sealed colossus and its four limbs only win by an odd rule.
EXCLUDED = {"10000223", "10000224", "10000225", "10000226", "10000227"}


def rank(rarity):
    return RARITIES.index(rarity)


class CardSet:
    """The packaged cards, indexed for deck building."""

    def __init__(self, root):
        with open(os.path.join(root, "data", "cards.json"), encoding="utf-8") as f:
            self.cards = json.load(f)["cards"]
        self.by_id = {c["id"]: c for c in self.cards}

    def card(self, cid):
        return self.by_id[cid]

    def is_monster(self, cid):
        return self.by_id[cid]["kind"] == "monster"

    def theme_monsters(self, theme):
        key, values = THEME_FILTERS[theme]
        out = []
        for c in self.cards:
            if c["kind"] != "monster" or c["id"] in EXCLUDED:
                continue
            if c.get("frame") in ("fusion", "ritual"):
                continue
            if c.get(key) in values:
                out.append(c)
        return out


def power(c):
    """Printed strength of a monster, the tribute it asks for counted against it."""
    lv = c["level"]
    cost = 0 if lv <= 4 else (500 if lv <= 6 else 1000)
    return c["atk"] + c["def"] // 10 - cost


def window(items, count, q):
    """`count` items of a list sorted weakest first, centred at quantile q (0..1)."""
    count = min(count, len(items))
    start = int(round(q * (len(items) - count)))
    return items[start:start + count]


class Deck:
    def __init__(self):
        self.main = {}
        self.extra = {}

    def put(self, cid, copies, limit=MAX_COPIES):
        have = self.main.get(cid, 0)
        add = max(0, min(copies, limit - have))
        if add:
            self.main[cid] = have + add
        return add

    def size(self):
        return sum(self.main.values())


class DeckBuilder:
    def __init__(self, cardset):
        self.cs = cardset

    def build(self, theme, tier, prize=None, avoid=(), monsters=None):
        """The main and Extra Deck of a theme at a tier; `prize` is a monster the deck must
        hold as its best one (boss slots), `avoid` monsters it must not hold. `monsters` asks
        for a monster-rich deck of that many monsters, two copies of each low one."""
        tier = max(0, min(8, tier))
        q = tier / 8.0
        n_mon, n_high, bands = TIER_PLAN[tier]
        low_copies = MAX_COPIES
        if monsters:
            support = MAIN_SIZE - monsters
            scale = support / float(MAIN_SIZE - n_mon)
            bands = tuple(int(b * scale) for b in bands)
            n_mon, low_copies = monsters, 2
        deck = Deck()
        mons = [c for c in self.cs.theme_monsters(theme) if c["id"] not in avoid]
        if prize:
            # Nothing in the deck outshines its prize (higher rarity, or as rare and stronger).
            p = self.cs.card(prize)
            mons = [c for c in mons if (rank(c["rarity"]), c["atk"]) < (rank(p["rarity"]), p["atk"])]
        low = sorted([c for c in mons if c["level"] <= 4], key=lambda c: (power(c), c["id"]))
        high = sorted([c for c in mons if c["level"] >= 5], key=lambda c: (power(c), c["id"]))

        # The fusion first: its spell and materials are part of the monster count.
        fusion = THEME_FUSIONS.get(theme)
        if fusion and tier >= fusion[1]:
            fid = fusion[0]
            spell = FUSION_SPELLS[1] if tier >= 6 else FUSION_SPELLS[0]
            deck.put(spell, 2 if tier >= 6 else 1)
            for m in self.cs.card(fid)["materials"]:
                deck.put(m, 2)
            deck.extra[fid] = 2 if tier >= 6 else 1

        # High-level monsters: the prize once, then the tier's window of the theme's best.
        high_left = n_high
        if prize:
            high_left -= deck.put(prize, 1)
        picks = window(high, max(1, (high_left + 1) // 2), q)
        for c in reversed(picks):
            if high_left <= 0:
                break
            high_left -= deck.put(c["id"], min(2, high_left))

        # Low-level monsters fill the rest of the monster count, three copies each.
        mon_count = sum(n for cid, n in deck.main.items() if self.cs.is_monster(cid))
        need = n_mon - mon_count
        distinct = (need + low_copies - 1) // low_copies
        # A boss slot's prize takes two tributes: its other monsters come from a tier higher.
        q_low = min(1.0, q + (1 / 8.0 if prize else 0.0))
        for c in reversed(window(low, distinct + 2, q_low)):
            if need <= 0:
                break
            need -= deck.put(c["id"], min(low_copies, need))

        # Theme support, the field spell, then the bands.
        for cid, from_tier in THEME_SUPPORT.get(theme, []):
            if tier >= from_tier and deck.size() < MAIN_SIZE:
                deck.put(cid, 1 if cid in SINGLES else 2)
        field = THEME_FIELDS.get(theme)
        if field and tier >= 3:
            deck.put(field, 1 if tier < 6 else 2)
        for band, copies in enumerate(bands):
            left = copies
            for cid in SUPPORT_BANDS[band]:
                if left <= 0 or deck.size() >= MAIN_SIZE:
                    break
                room = MAIN_SIZE - deck.size()
                left -= deck.put(cid, min(left, room, 1 if cid in SINGLES else 2))
        top = max(b for b in range(4) if bands[b] > 0)
        for band in range(top, -1, -1):
            for cid in SUPPORT_BANDS[band]:
                if deck.size() >= MAIN_SIZE:
                    break
                deck.put(cid, min(MAIN_SIZE - deck.size(), 1 if cid in SINGLES else 2))

        self.ensure_rewards(deck, theme, tier, prize)
        self.trim(deck, {prize} if prize else set())
        return deck

    def has(self, deck, min_rarity, monsters_only):
        for cid in deck.main:
            c = self.cs.card(cid)
            if monsters_only and c["kind"] != "monster":
                continue
            if rank(c["rarity"]) >= rank(min_rarity):
                return True
        return False

    def ensure_rewards(self, deck, theme, tier, prize):
        """Every reward rule finds a card at its first threshold."""
        needs = [("rare", False)]
        if tier >= 2:
            needs.append(("super", False))
        if tier >= 4:
            needs.append(("ultra", False))
        if tier in (3, 6, 8):
            needs.append(("super", True))
        for rarity, monsters_only in needs:
            if self.has(deck, rarity, monsters_only):
                continue
            if monsters_only or rarity == "rare":
                p = self.cs.card(prize) if prize else None
                cands = [c for c in self.cs.theme_monsters(theme)
                         if rank(c["rarity"]) >= rank(rarity) and
                         (not p or (rank(c["rarity"]), c["atk"]) < (rank(p["rarity"]), p["atk"]))]
                # The weakest fitting monster, so the tier's strength barely moves.
                cands.sort(key=lambda c: (power(c), c["id"]))
                if cands:
                    deck.put(cands[0]["id"], 1)
                    continue
            spells = [cid for band in SUPPORT_BANDS for cid in band
                      if rank(self.cs.card(cid)["rarity"]) >= rank(rarity)]
            # The gentlest support card of that rarity.
            spells.sort(key=lambda cid: rank(self.cs.card(cid)["rarity"]))
            deck.put(spells[0], 1)

    def trim(self, deck, keep):
        """Back to 40 cards by dropping copies of the most repeated plain support cards, then of
        the most repeated low monsters; rewards, prizes and fusion pieces stay."""
        keep = set(keep) | set(deck.extra)
        for fid in deck.extra:
            keep.update(self.cs.card(fid)["materials"])
        while deck.size() > MAIN_SIZE:
            cands = [cid for cid, n in deck.main.items() if n > 1 and cid not in keep]
            if not cands:
                cands = [cid for cid, n in deck.main.items() if cid not in keep]
            cid = max(cands, key=lambda i: (deck.main[i], not self.cs.is_monster(i),
                                            -rank(self.cs.card(i)["rarity"]), i))
            deck.main[cid] -= 1
            if deck.main[cid] == 0:
                del deck.main[cid]
        assert deck.size() == MAIN_SIZE, deck.size()


def ordered(cardset, counts):
    """CardCounts in a readable order: monsters by level and ATK, then spells, then traps."""
    def key(cid):
        c = cardset.card(cid)
        kind = {"monster": 0, "spell": 1, "trap": 2}[c["kind"]]
        return (kind, -(c.get("level") or 0), -(c.get("atk") or 0), cid)
    return {cid: counts[cid] for cid in sorted(counts, key=key)}
