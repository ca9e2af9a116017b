#!/usr/bin/env python3
"""Writes a records file (amath.txt format) of made-up players for trying the progress report.

Each player climbs the recommended path from practice function 1 at a pace and skill of
their own; most games are Ten Problem Games, some Time Trial Games. The same seed gives the
same file.

  scripts/make-records.py --players 12 --lines 300 -o /tmp/class/amath.txt
  scripts/make-records.py --players 10000 --lines 1000000 --damaged 50 -o /tmp/big/amath.txt
"""

import argparse
import datetime
import random

FIRST = ["Ada", "Ben", "Cleo", "Dev", "Ema", "Finn", "Gus", "Hana", "Ivo", "Jo", "Kai", "Lena",
         "Milo", "Nia", "Omar", "Pia", "Quinn", "Rosa", "Sam", "Tess", "Uma", "Vik", "Wren",
         "Xena", "Yusuf", "Zo\u00eb", "S\u00f8ren", "\u0141ukasz", "In\u00e9s", "Chlo\u00e9"]
LAST = ["Abbott", "Baker", "Costa", "Dubois", "Evans", "Fischer", "Garcia", "Hughes", "Ito",
        "Jensen", "Kowalski", "Lopez", "Meyer", "Novak", "Okafor", "Patel", "Quist", "Rossi",
        "Smith", "Tanaka", "Urban", "Vogel", "Weber", "Xu", "Young", "Zhang"]


def next_game(code, way):
    """The recommended next game and way, as the game's advance button gives it."""
    if way == 0:
        return (code, 1) if code >= 203 else (code, 2)
    if way == 1:
        return code, 2
    if code == 101:
        return 102, 0
    if code < 200:
        return code + 100, 0
    if code == 222:
        return code, way
    if code == 221:
        return 222, 0
    return code - 99, 0


def names(count, rng):
    seen = set()
    out = []
    while len(out) < count:
        name = rng.choice(FIRST) + " " + rng.choice(LAST)
        if len(seen) >= len(FIRST) * len(LAST) // 2:
            name += " " + str(len(out) + 1)
        if name in seen:
            continue
        seen.add(name)
        out.append(name)
    return out


class Player:
    def __init__(self, name, rng):
        self.name = name
        self.rng = rng
        self.code, self.way = rng.choice([(101, 0), (101, 0), (102, 0), (203, 0), (206, 1)])
        self.skill = rng.uniform(650, 1000)
        self.growth = rng.uniform(2.0, 9.0)
        self.pace = rng.randint(8, 24)
        self.played_here = 0
        self.trial_share = rng.choice([0.0, 0.15, 0.3, 0.5])
        self.hint = rng.choice([10, 20, 30, 60, 1000])

    def play(self):
        rng = self.rng
        trial = rng.random() < self.trial_share
        if trial:
            score = int(rng.gauss((self.skill - 600) * 1.6 + 150, 120))
        else:
            score = int(rng.gauss(self.skill, 70))
            score = min(score, 1320)
        self.skill = min(self.skill + self.growth, 1260)
        line = (self.code, trial, score, self.way)
        self.played_here += 1
        if self.played_here >= self.pace and rng.random() < 0.5:
            self.code, self.way = next_game(self.code, self.way)
            self.played_here = 0
            self.skill -= rng.uniform(10, 60)
        return line


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--players", type=int, default=12)
    parser.add_argument("--lines", type=int, default=300)
    parser.add_argument("--damaged", type=int, default=0, help="damaged lines mixed in")
    parser.add_argument("--seed", type=int, default=17)
    parser.add_argument("--start", default="2026-01-05", help="date of the first game")
    parser.add_argument("--days", type=int, default=120, help="days the games span")
    parser.add_argument("-o", "--output", required=True)
    args = parser.parse_args()

    rng = random.Random(args.seed)
    players = [Player(n, rng) for n in names(args.players, rng)]
    weights = [rng.uniform(0.3, 3.0) for _ in players]
    start = datetime.date.fromisoformat(args.start)
    damaged_at = set(rng.sample(range(args.lines), min(args.damaged, args.lines)))
    out = []
    # Every player plays at least once; the rest of the lines go by how keen each one is.
    order = list(range(len(players)))
    rng.shuffle(order)
    extra = rng.choices(range(len(players)), weights=weights, k=max(args.lines - len(order), 0))
    sequence = (order + extra)[: args.lines]
    for i, who in enumerate(sequence):
        p = players[who]
        day = start + datetime.timedelta(days=i * args.days // max(args.lines, 1))
        code, trial, score, way = p.play()
        line = '"%s","%s",%d,%s,%d,%d,%d' % (p.name, day.strftime("%m-%d-%Y"), code,
                                              "#TRUE#" if trial else "#FALSE#", score, p.hint, way)
        if i in damaged_at:
            line = line[: rng.randint(3, len(line) - 4)]  # a line cut short
        out.append(line + "\r\n")
    with open(args.output, "w", encoding="utf-8", newline="") as f:
        f.writelines(out)


if __name__ == "__main__":
    main()
