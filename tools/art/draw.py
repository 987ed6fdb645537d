"""The palette and a few SVG shapes. Only SVG Tiny is written, because that is what Qt draws."""

import math
import re
import zlib

FELT, FELT_DARK, FELT_LIGHT = "#0F4D37", "#07281D", "#1C7A55"
WALNUT, BRASS, TURQUOISE, CORAL, IVORY = "#4A2C17", "#E3B550", "#1FA6A0", "#D9482F", "#F7F0DF"
INK, WHITE, BLACK = "#23201E", "#FFFFFF", "#000000"
RED, COBALT, PLUM, LEAF, AMBER = "#C8242B", "#1F56A8", "#7A3C8F", "#3FA34D", "#EE8A12"
SILVER, BRONZE, OAK, ROSE = "#C3CCD6", "#C47B45", "#9A6232", "#E86A92"

_gradients = {}


def mix(first, second, share):
    pairs = [(int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(a + (b - a) * share):02X}" for a, b in pairs)


def light(colour, share=0.3):
    return mix(colour, "#FFFDF0", share)


def dark(colour, share=0.3):
    return mix(colour, "#140800", share)


def _text(value):
    return f"{round(value, 2) + 0:g}" if isinstance(value, float) else str(value)


def tag(name, body="", **attributes):
    listed = "".join(f' {key.replace("_", "-")}="{_text(value)}"' for key, value in attributes.items() if value is not None)
    return f"<{name}{listed}>{body}</{name}>" if body else f"<{name}{listed}/>"


def _gradient(kind, stops, **geometry):
    """A stop is a colour, spread evenly, or (offset, colour, opacity)."""
    body = ""
    for index, stop in enumerate(stops):
        offset, colour, opacity = stop if isinstance(stop, tuple) else (index / (len(stops) - 1), stop, None)
        body += tag("stop", offset=offset, stop_color=colour, stop_opacity=opacity)
    name = f"g{zlib.crc32(tag(kind, body, **geometry).encode()):x}"
    _gradients[name] = tag(kind, body, id=name, **geometry)
    return f"url(#{name})"


def linear(*stops, to=(0, 1)):
    return _gradient("linearGradient", stops, x1=0, y1=0, x2=to[0], y2=to[1])


def radial(*stops, at=(0.5, 0.5), reach=0.5):
    return _gradient("radialGradient", stops, cx=at[0], cy=at[1], fx=at[0], fy=at[1], r=reach)


def lit(colour):
    """The colour under a lamp from above."""
    return linear(light(colour, 0.22), colour, dark(colour, 0.22))


def metal(colour=BRASS):
    if colour == BRASS:
        return linear("#FFF1B8", "#F2C24E", "#C27F1B", to=(0.45, 1))
    return linear(light(colour, 0.65), colour, dark(colour, 0.28), to=(0.45, 1))


def _shape(name, fill, stroke=None, width=2, opacity=None, dash=None, **geometry):
    return tag(name, **geometry, fill=fill or "none", stroke=stroke, stroke_width=width if stroke else None, opacity=opacity,
               stroke_dasharray=dash, stroke_linecap="butt" if dash else None)


def path(data, fill, stroke=None, width=2, **style):
    return _shape("path", fill, stroke, width, d=data, **style)


def line(data, stroke, width=2, **style):
    return path(data, None, stroke, width, **style)


def rect(x, y, w, h, radius, fill, stroke=None, width=2, **style):
    shape = _shape("rect", fill, stroke, width, x=x, y=y, rx=radius or None, **style)
    return shape.replace("<rect", f'<rect width="{_text(w)}" height="{_text(h)}"')


def circle(x, y, radius, fill, stroke=None, width=2, **style):
    return _shape("circle", fill, stroke, width, cx=x, cy=y, r=radius, **style)


def ellipse(x, y, rx, ry, fill, stroke=None, width=2, **style):
    return _shape("ellipse", fill, stroke, width, cx=x, cy=y, rx=rx, ry=ry, **style)


def solid(data, colour, width=2):
    """A lit shape with a darker outline: the hand that all our objects are drawn in."""
    return path(data, lit(colour), dark(colour, 0.5), width)


def gilt(data, colour=BRASS, width=2):
    return path(data, metal(colour), dark(colour, 0.55), width)


def box(x, y, w, h, radius, colour, width=2):
    return rect(x, y, w, h, radius, lit(colour), dark(colour, 0.5), width)


def ball(x, y, radius, colour, width=2):
    paint = radial(light(colour, 0.5), colour, dark(colour, 0.25), at=(0.36, 0.3), reach=0.8)
    return circle(x, y, radius, paint, dark(colour, 0.5), width)


def put(body, x=0, y=0, scale=1, turn=0, scale_y=None, opacity=None):
    steps = f"translate({_text(x)} {_text(y)})"
    if turn:
        steps += f" rotate({_text(turn)})"
    if scale != 1 or scale_y is not None:
        steps += f" scale({scale:.4g} {scale if scale_y is None else scale_y:.4g})"
    return tag("g", "".join(body), transform=steps, opacity=opacity)


def mirrored(body, axis=0):
    """The drawing and its reflection about a vertical line."""
    return "".join(body) + put(body, 2 * axis, 0, -1, scale_y=1)


def around(body, count, start=0):
    return "".join(put(body, turn=start + 360 * step / count) for step in range(count))


def polar(radius, degrees):
    """Degrees run clockwise from twelve o'clock."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def outline(points):
    return "M" + "L".join(f"{_text(float(x))} {_text(float(y))}" for x, y in points) + "Z"


def star(x, y, radius, points=8, inner=0.765):
    """Path data; the defaults give the star of two crossed squares."""
    corners = (polar(radius * (inner if step % 2 else 1), 180 * step / points) for step in range(2 * points))
    return outline((x + dx, y + dy) for dx, dy in corners)


def ring(x, y, radius):
    """Path data of a circle, to combine with other data or to cut a hole."""
    return f"M{x - radius:g} {y:g}a{radius:g} {radius:g} 0 1 0 {2 * radius:g} 0a{radius:g} {radius:g} 0 1 0 {-2 * radius:g} 0Z"


def glow(x, y, rx, ry=None, colour=BRASS, strength=0.6):
    return ellipse(x, y, rx, ry or rx, radial((0, colour, strength), (0.5, colour, strength * 0.5), (1, colour, 0)))


def shadow(x, y, rx, ry=None):
    return glow(x, y, rx, ry or rx * 0.2, BLACK, 0.55)


def sparkle(x, y, radius):
    return path(star(x, y, radius, 4, 0.26), "#FFF8DC")


def centred(width, height, *parts):
    """A sprite whose parts are drawn around the origin."""
    return sprite(width, height, put(parts, width / 2, height / 2))


def sprite(width, height, *parts):
    body = "\n".join(parts)
    used = "".join(_gradients[name] for name in sorted(set(re.findall(r"url\(#(\w+)\)", body))))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n{tag("defs", used) if used else ""}\n'
            f'<g stroke-linecap="round" stroke-linejoin="round" fill-rule="evenodd">\n{body}\n</g></svg>\n')
