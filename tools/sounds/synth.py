"""A few instruments. A sound is a list of samples; pitches are MIDI note numbers and may be fractional."""

import math
import random
import struct
import wave

RATE = 22050
TAU = 2 * math.pi


def hertz(note):
    return 440 * 2 ** ((note - 69) / 12)


def _times(seconds):
    return [index / RATE for index in range(int(seconds * RATE))]


def _eased(samples, attack=0.002, release=0.02):
    """Fades both ends, which would otherwise click."""
    count = len(samples)
    return [value * min(1, index / (attack * RATE), (count - index) / (release * RATE)) for index, value in enumerate(samples)]


def gain(samples, factor):
    return [value * factor for value in samples]


def mix(*entries):
    """Each entry is (start in seconds, sound)."""
    result = [0.0] * max(int(start * RATE) + len(sound) for start, sound in entries)
    for start, sound in entries:
        for index, value in enumerate(sound, int(start * RATE)):
            result[index] += value
    return result


def struck(note, seconds, partials):
    """Partials are (frequency ratio, loudness); the higher ones die sooner."""
    audible = [(hertz(note) * ratio, level, 5 * math.sqrt(ratio) / seconds) for ratio, level in partials if hertz(note) * ratio < RATE * 0.45]
    return _eased([sum(level * math.exp(-decay * t) * math.sin(TAU * pitch * t) for pitch, level, decay in audible) for t in _times(seconds)])


def bell(note, seconds=0.5):
    return struck(note, seconds, [(1, 0.7), (2, 0.2), (3.01, 0.1), (4.2, 0.05)])


def wood(note, seconds=0.08):
    return mix((0, struck(note, seconds, [(1, 0.8), (2.57, 0.35), (4.1, 0.15)])), (0, gain(hiss(0.012, 0.7), 0.5)))


def clink(note):
    return struck(note, 0.16, [(1, 0.5), (1.51, 0.3), (2.32, 0.25), (3.1, 0.1)])


def pluck(note, seconds=0.8, brightness=0.6):
    """A plucked string: a burst of noise circulating in a damped delay line, resampled to be in tune."""
    period = RATE / hertz(note)
    length = int(period)
    string = _low_pass([random.uniform(-1, 1) for _ in range(length)], brightness)
    offset, peak = sum(string) / length, max(map(abs, string))
    string = [(value - offset) / peak for value in string]
    step, count = (length - 0.5) / period, int(seconds * RATE)
    while len(string) < count + 2:
        string.append(0.498 * (string[-length] + string[1 - length]))
    samples = []
    for index in range(count):
        whole, part = divmod(index * step, 1)
        samples.append(string[int(whole)] * (1 - part) + string[int(whole) + 1] * part)
    return _eased(samples, release=seconds * 0.4)


def glide(start, end, seconds):
    phase, samples = 0, []
    for t in _times(seconds):
        phase += TAU * hertz(start + (end - start) * t / seconds) / RATE
        samples.append(math.sin(phase) * math.exp(-3 * t / seconds))
    return _eased(samples)


def horn(note, seconds):
    tone = [sum(math.sin(TAU * hertz(note) * harmonic * t) / harmonic ** 1.4 for harmonic in range(1, 7)) for t in _times(seconds)]
    return _eased(gain(tone, 0.45), 0.025, seconds * 0.35)


def _low_pass(samples, brightness):
    level, result = 0, []
    for value in samples:
        level += brightness * (value - level)
        result.append(level)
    return result


def noise(seconds, brightness):
    return _low_pass([random.uniform(-1, 1) for _ in _times(seconds)], brightness)


def hiss(seconds, brightness):
    return _eased(noise(seconds, brightness), 0.001, seconds)


def swish(seconds, brightness=0.4):
    return _eased(noise(seconds, brightness), seconds * 0.55, seconds * 0.45)


def drum():
    return glide(52, 36, 0.25)


def run(instrument, notes, gap, *arguments):
    return mix(*((index * gap, instrument(note, *arguments)) for index, note in enumerate(notes)))


def scatter(make, count, seconds):
    return mix(*((random.uniform(0, seconds) if index else 0, gain(make(), random.uniform(0.4, 1))) for index in range(count)))


def room(samples):
    """A few early echoes: a small room."""
    soft = _low_pass(samples, 0.35)
    return mix((0, samples), *((delay, gain(soft, level)) for delay, level in ((0.043, 0.22), (0.097, 0.15), (0.171, 0.09))))


def looped(samples, seconds):
    """Folds the tail over the start, so that the sound repeats without a seam."""
    result = [0.0] * int(seconds * RATE)
    for index, value in enumerate(samples):
        result[index % len(result)] += value
    return result


def save(file, samples, peak):
    scale = peak * 32767 / max(map(abs, samples))
    with wave.open(str(file), "wb") as output:
        output.setparams((1, 2, RATE, 0, "NONE", ""))
        output.writeframes(struct.pack(f"<{len(samples)}h", *(round(value * scale) for value in samples)))
