#!/usr/bin/env python3
"""Synthesises assets/sounds: one file for each SOUNDS id, and the music."""

import math
import random
import sys
from pathlib import Path

sys.dont_write_bytecode = True
from synth import *

FOLDER = Path(__file__).resolve().parents[2] / "assets" / "sounds"
FAINT, SOFT, CLEAR = 0.16, 0.3, 0.45

# The Hicaz mode on D. Its second is a little sharp and its third a little flat of the piano's.
HICAZ = {"A,": 57, "B,": 58.6, "C": 60, "D": 62, "E": 63.15, "F": 65.85, "G": 67, "A": 69, "B": 70.2, "c": 72, "d": 74}
# (bass note, melody) for each bar of eight beats; a dot holds the note.
TUNE = [(50, "D . E F G . A ."), (50, "A B A G F . G ."), (43, "G A B . A G F E"), (50, "F G F E D . . ."),
        (50, "A . A B c . d ."), (48, "c d c B A . G ."), (43, "B . A G A G F E"), (50, "G F E F D . . ."),
        (48, "C . D E F . E D"), (50, "E D C E D . . .")]


def music():
    beat, entries = 0.34, []
    for bar, (bass, melody) in enumerate(TUNE):
        start = bar * 8 * beat
        for step, name in enumerate(melody.split()):
            if name != ".":
                # Two strings to a course, as on an oud.
                at, level = start + step * beat + random.uniform(0, 0.012), 0.6 if step % 2 else 0.8
                entries += [(at, gain(pluck(HICAZ[name], 1.1, 0.4), level)), (at + 0.008, gain(pluck(HICAZ[name] + 0.05, 1, 0.3), level / 2))]
        entries += [(start + step * beat, gain(pluck(bass + rise, 1.6, 0.15), 0.5)) for step, rise in ((0, 0), (3, 7), (4, 0), (6, 7))]
        entries += [(start + step * beat, gain(drum(), 0.22)) for step in (0, 4)]
        entries += [(start + step * beat, gain(wood(79), 0.06)) for step in (1, 3, 6)]
    return looped(room(mix(*entries)), len(TUNE) * 8 * beat)


def winter_music():
    """The tune's first half on bells, for the winter theme."""
    beat, bars, entries = 0.42, TUNE[:4], []
    for bar, (bass, melody) in enumerate(bars):
        start = bar * 8 * beat
        entries += [(start + step * beat, gain(bell(HICAZ[name] + 12, 1.2), 0.6)) for step, name in enumerate(melody.split()) if name != "."]
        entries += [(start + step * beat, gain(pluck(bass, 1.8, 0.15), 0.5)) for step in (0, 4)]
    return looped(room(mix(*entries)), len(bars) * 8 * beat)


def card():
    return mix((0, swish(0.06, 0.55)), (0.05, hiss(0.035, 0.8)), (0.05, gain(wood(50), 0.4)))


def tile():
    return mix((0, wood(random.uniform(84, 90), 0.05)), (0.004, gain(wood(62), 0.6)))


def chips(count, seconds):
    return scatter(lambda: wood(random.uniform(94, 101), 0.045), count, seconds)


def coins(count, seconds):
    return scatter(lambda: clink(random.uniform(93, 102)), count, seconds)


def fanfare(notes, gap=0.11, shower=0):
    chord = [(len(notes) * gap, gain(bell(notes[-1] + rise, 0.8), 0.45)) for rise in (-5, 0, 4)]
    coin_shower = [(0.3, gain(coins(shower, 0.9), 0.4))] if shower else []
    return room(mix((0, run(pluck, notes, gap, 0.5)), (0, gain(run(bell, notes, gap), 0.5)), *chord, *coin_shower))


def sigh(notes):
    return room(run(pluck, notes, 0.19, 0.55, 0.3))


def crowd(seconds):
    return looped(mix(*((start / 2, swish(1.3, random.uniform(0.05, 0.12))) for start in range(seconds * 2))), seconds)


def gallop():
    hooves = [(stride * 0.4 + step + lag, gain(wood(random.uniform(48, 58), 0.09), level))
              for stride in range(4) for step in (0, 0.08, 0.17) for lag, level in ((0, 1), (0.13, 0.45))]
    return looped(mix(*hooves), 1.6)


def vamp(instrument, notes, gap):
    return looped(room(run(instrument, notes, gap, 0.7)), len(notes) * gap)


def reel_stop(note):
    return mix((0, wood(50, 0.14)), (0.01, gain(bell(note, 0.25), 0.5)))


def bugle():
    call = [(0, 67, 0.14), (0.15, 72, 0.14), (0.3, 76, 0.14), (0.45, 79, 0.22), (0.7, 76, 0.12), (0.84, 79, 0.45)]
    return room(mix(*((start, horn(note, seconds)) for start, note, seconds in call)))


SOUNDS = {
    "tooltip": (FAINT, lambda: glide(76, 84, 0.08)),
    "my_enter_room": (SOFT, lambda: room(run(pluck, [62, 69, 74], 0.08, 0.45))),
    "my_leave_room": (SOFT, lambda: room(run(pluck, [74, 69, 62], 0.08, 0.45))),
    "card_splitting": (SOFT, lambda: mix(*((index * 0.075, card()) for index in range(13)))),
    "my_turn": (SOFT, lambda: run(bell, [81, 86], 0.11)),
    "timer": (SOFT, lambda: looped(run(wood, [84, 79], 0.5), 1)),
    "light_box": (FAINT, lambda: mix((0, swish(0.16)), (0.1, gain(bell(86, 0.25), 0.4)))),
    "button_click": (FAINT, lambda: wood(76, 0.06)),
    "trump_selected": (SOFT, lambda: mix((0, drum()), (0, run(pluck, [62, 66, 69, 74], 0.03, 0.6)))),
    "bubble": (FAINT, lambda: glide(68, 88, 0.09)),
    "trump_broken": (CLEAR, lambda: mix((0, drum()), (0, hiss(0.2, 0.8)), (0.02, gain(coins(5, 0.15), 0.5)))),
    "playing_card": (SOFT, card),
    "addiction_counter": (SOFT, lambda: mix((0, run(bell, [79, 83, 86], 0.07)), (0.15, chips(6, 0.3)))),
    "win": (CLEAR, lambda: fanfare([62, 66, 69, 74, 69, 74])),
    "lose": (SOFT, lambda: sigh([67, 66, 63, 62])),
    "loge_super_invite": (SOFT, lambda: run(bell, [83, 79, 86], 0.14)),
    "slider": (FAINT, lambda: wood(88, 0.03)),
    "knockout_map": (SOFT, lambda: room(mix((0, drum()), (0.2, drum()), (0.2, horn(62, 0.2)), (0.42, horn(69, 0.45))))),
    "knockout_stage_up": (CLEAR, lambda: fanfare([67, 69, 71, 74], 0.08)),
    "knockout_grand_prize": (CLEAR, lambda: mix((0, bugle()), (0.6, fanfare([72, 76, 79, 84], 0.08, 14)))),
    "exchange_successful": (SOFT, lambda: mix((0, coins(4, 0.12)), (0.14, bell(91)))),
    "accept": (SOFT, lambda: run(bell, [76, 83], 0.07, 0.28)),
    "reject": (SOFT, lambda: run(wood, [62, 57], 0.1, 0.15)),
    "discovery_match": (CLEAR, lambda: room(run(bell, [74, 78, 81, 85, 86, 90], 0.07, 0.6))),
    "wheel_spin": (SOFT, lambda: mix(*((4 * (1 - math.sqrt(1 - peg / 44)), wood(86, 0.05)) for peg in range(44)))),
    "wheel_win": (CLEAR, lambda: fanfare([69, 73, 76, 81], 0.09, 10)),
    "wheel_ambient": (FAINT, lambda: vamp(bell, [74, 81, 78, 81, 76, 83, 79, 81], 0.3)),
    "notification_bar": (FAINT, lambda: run(bell, [88, 93], 0.08, 0.3)),
    "level_up": (CLEAR, lambda: fanfare([62, 66, 69, 74, 78, 81, 86], 0.075)),
    "chip_claim": (SOFT, lambda: chips(22, 0.7)),
    "tqm_claim": (SOFT, lambda: coins(14, 0.6)),
    "feature_claim": (SOFT, lambda: run(bell, [81, 85, 88, 93], 0.06)),
    "leaderboard_profiles": (FAINT, lambda: run(lambda note: glide(note, note + 12, 0.09), [67, 71, 74], 0.11)),
    "leaderboard_podium": (SOFT, lambda: mix((0, run(lambda _: drum(), range(3), 0.13)), (0.39, horn(74, 0.4)))),
    "jackpot_broken": (CLEAR, lambda: mix((0, drum()), (0, hiss(0.15, 0.7)), (0.05, coins(24, 0.9)))),
    "challenge": (SOFT, lambda: room(run(horn, [69, 69, 74], 0.14, 0.16))),
    "swear_word": (FAINT, lambda: horn(83, 0.25)),
    "bet_increase": (SOFT, lambda: run(wood, [91, 96], 0.05)),
    "bet_decrease": (SOFT, lambda: run(wood, [91, 86], 0.05)),
    "bet_fail": (SOFT, lambda: run(horn, [50, 49], 0.12, 0.11)),
    "mg_hr_my_bey": (SOFT, lambda: chips(5, 0.14)),
    "mg_hr_other_bet": (FAINT, lambda: chips(2, 0.07)),
    "bid_click": (SOFT, lambda: wood(69, 0.11)),
    "game_popover": (FAINT, lambda: glide(62, 76, 0.12)),
    "football_bets": (FAINT, lambda: mix((0, run(horn, [96, 97] * 6, 0.025, 0.04)), (0.1, gain(swish(0.9, 0.1), 2)))),
    "mg_hr_background": (FAINT, lambda: crowd(2)),
    "knockout_matched": (SOFT, lambda: mix((0, drum()), (0, run(bell, [74, 81], 0.06)))),
    "tab_change": (FAINT, lambda: mix((0, swish(0.05)), (0.03, wood(81, 0.05)))),
    "knockout_matching": (FAINT, lambda: looped(run(wood, [69, 76, 73, 76] * 2, 0.15), 1.2)),
    "balance_update": (FAINT, lambda: run(clink, [93, 95, 97, 98, 100], 0.05)),
    "pisti_deal": (SOFT, lambda: mix(*((index * 0.11, card()) for index in range(4)))),
    "discard_tile": (SOFT, tile),
    "okey_deal": (SOFT, lambda: scatter(tile, 26, 1)),
    "mg_sw_background": (FAINT, lambda: vamp(pluck, [55, 62, 67, 71, 52, 59, 64, 67, 48, 55, 64, 67, 50, 57, 62, 66], 0.25)),
    "mg_sw_scratch": (FAINT, lambda: mix(*((index * 0.11, swish(0.12, 0.6 + index % 2 * 0.3)) for index in range(4)))),
    "mg_sw_win": (CLEAR, lambda: fanfare([67, 71, 74, 79], 0.09, 8)),
    "mg_sw_lose": (SOFT, lambda: sigh([64, 62, 59])),
    "mg_hr_clapping": (SOFT, lambda: room(scatter(lambda: hiss(0.025, random.uniform(0.3, 0.7)), 170, 1.6))),
    "mg_hr_gates_open": (SOFT, lambda: mix((0, wood(45, 0.2)), (0, gain(run(clink, [88] * 12, 0.05), 0.6)))),
    "mg_hr_horses_running": (SOFT, gallop),
    "mg_hr_last_call": (SOFT, bugle),
    "mg_hr_photo_finish": (SOFT, lambda: mix((0, hiss(0.03, 0.9)), (0.08, hiss(0.06, 0.7)), (0.08, gain(wood(80), 0.4)))),
    "mg_hr_winning": (CLEAR, lambda: fanfare([60, 64, 67, 72, 76], 0.1, 10)),
    "mg_sm_lose": (FAINT, lambda: sigh([60, 55])),
    "mg_sm_background": (FAINT, lambda: vamp(pluck, [48, 64, 55, 67, 45, 64, 57, 69, 53, 65, 57, 69, 43, 62, 59, 67], 0.22)),
    "mg_sm_spin_loop": (FAINT, lambda: looped(run(wood, [72, 76, 79, 76] * 3, 0.07), 0.84)),
    "mg_sm_stop_1": (SOFT, lambda: reel_stop(72)),
    "mg_sm_stop_2": (SOFT, lambda: reel_stop(76)),
    "mg_sm_stop_3": (SOFT, lambda: reel_stop(79)),
    "mg_sm_win_x25": (CLEAR, lambda: fanfare([72, 76, 79, 84], 0.08, 12)),
    "mg_sm_win_x50": (CLEAR, lambda: fanfare([60, 64, 67, 72, 67, 72, 76, 79, 84], 0.08, 30)),
    "music": (0.55, music),
}


def main():
    FOLDER.mkdir(parents=True, exist_ok=True)
    for name, (peak, make) in SOUNDS.items():
        # Seeded by name, so that changing one sound leaves the other files as they are.
        random.seed(name)
        save(FOLDER / f"{name}.wav", make(), peak)
    random.seed("winter")
    save(FOLDER.parent / "catalogue" / "winter" / "Music.wav", winter_music(), SOFT)


if __name__ == "__main__":
    main()
