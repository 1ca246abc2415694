#!/usr/bin/env python3
"""Draws a particle effect at a few moments into one PNG, to look at it
without the game: a plain gravity-mode simulation of the plist's settings.

Usage: preview_particles.py DATA_DIR NAME.plist OUT.png [SECONDS ...]
"""
import gzip
import base64
import math
import os
import plistlib
import random
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pngtool  # noqa: E402


def read_png(data):
    """Decodes the RGBA PNGs that pngtool writes (8-bit, colour type 6, filter 0)."""
    pos, idat, width, height = 8, b"", 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height = struct.unpack(">II", body[:8])
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * 4 + 1
    return width, height, [[tuple(raw[y * stride + 1 + x * 4: y * stride + 5 + x * 4])
                            for x in range(width)] for y in range(height)]


def var(rng, spread):
    return spread * rng.uniform(-1.0, 1.0)


def simulate(p, seconds, rng, dt=1 / 60):
    particles, emitted_float, t = [], 0.0, 0.0
    rate = p.get("emissionRate", p["maxParticles"] / p["particleLifespan"])
    while t < seconds:
        if p["duration"] < 0 or t < p["duration"]:
            emitted_float += rate * dt
            while emitted_float >= 1 and len(particles) < p["maxParticles"]:
                emitted_float -= 1
                angle = math.radians(p["angle"] + var(rng, p["angleVariance"]))
                speed = p["speed"] + var(rng, p["speedVariance"])
                life = max(0.05, p["particleLifespan"] + var(rng, p["particleLifespanVariance"]))
                def pick(prefix):
                    return [min(1, max(0, p[prefix + c] + var(rng, p[prefix.replace("Color", "ColorVariance") + c])))
                            for c in ("Red", "Green", "Blue", "Alpha")]
                particles.append(dict(
                    x=var(rng, p["sourcePositionVariancex"]), y=var(rng, p["sourcePositionVariancey"]),
                    vx=math.cos(angle) * speed, vy=math.sin(angle) * speed, age=0.0, life=life,
                    size0=max(0, p["startParticleSize"] + var(rng, p["startParticleSizeVariance"])),
                    size1=max(0, p["finishParticleSize"] + var(rng, p["finishParticleSizeVariance"])),
                    rot0=p["rotationStart"] + var(rng, p["rotationStartVariance"]),
                    rot1=p["rotationEnd"] + var(rng, p["rotationEndVariance"]),
                    c0=pick("startColor"), c1=pick("finishColor")))
        for q in particles:
            d = math.hypot(q["x"], q["y"]) or 1.0
            rx, ry = q["x"] / d, q["y"] / d
            ax = p["gravityx"] + rx * p["radialAcceleration"] - ry * p["tangentialAcceleration"]
            ay = p["gravityy"] + ry * p["radialAcceleration"] + rx * p["tangentialAcceleration"]
            q["vx"] += ax * dt
            q["vy"] += ay * dt
            q["x"] += q["vx"] * dt
            q["y"] += q["vy"] * dt
            q["age"] += dt
        particles = [q for q in particles if q["age"] < q["life"]]
        t += dt
    return particles


def draw(canvas, tex, q, cx, cy, scale, additive):
    k = q["age"] / q["life"]
    size = (q["size0"] + (q["size1"] - q["size0"]) * k) * scale
    colour = [a + (b - a) * k for a, b in zip(q["c0"], q["c1"])]
    rot = math.radians(q["rot0"] + (q["rot1"] - q["rot0"]) * k)
    tw, th, texels = tex
    half = size / 2
    px, py = cx + q["x"] * scale, cy - q["y"] * scale
    cos_r, sin_r = math.cos(rot), math.sin(rot)
    reach = int(half * 1.5) + 1
    for y in range(int(py) - reach, int(py) + reach):
        for x in range(int(px) - reach, int(px) + reach):
            dx, dy = x + 0.5 - px, y + 0.5 - py
            u = (dx * cos_r - dy * sin_r) / size + 0.5
            v = (dx * sin_r + dy * cos_r) / size + 0.5
            if not (0 <= u < 1 and 0 <= v < 1):
                continue
            r, g, b, a = texels[int(v * th)][int(u * tw)]
            alpha = a * colour[3]
            rgba = (r * colour[0], g * colour[1], b * colour[2], alpha)
            if additive:
                if 0 <= x < canvas.width and 0 <= y < canvas.height:
                    dr, dg, db, da = canvas.get(x, y)
                    f = alpha / 255
                    canvas.put(x, y, (min(255, int(dr + rgba[0] * f)), min(255, int(dg + rgba[1] * f)),
                                      min(255, int(db + rgba[2] * f)), da))
            else:
                canvas.blend(x, y, rgba)


def main():
    data_dir, name, out = sys.argv[1:4]
    times = [float(s) for s in sys.argv[4:]] or [0.1, 0.3, 0.8]
    with open(os.path.join(data_dir, name), "rb") as f:
        p = plistlib.load(f)
    tex = read_png(gzip.decompress(base64.b64decode(p["textureImageData"])))
    bottom = name.startswith("Completition")
    w, h, scale = (310, 410, 0.4) if bottom else (240, 240, 0.5)
    sheet = pngtool.Image(w * len(times), h)
    for i in range(len(times)):
        for y in range(h):
            for x in range(w):
                sheet.put(i * w + x, y, (40, 60, 110 + (i % 2) * 10, 255))
    additive = p["blendFuncDestination"] == 1
    for i, t in enumerate(times):
        for q in simulate(p, t, random.Random(1)):
            draw(sheet, tex, q, i * w + w / 2, h - 4 if bottom else h / 2, scale, additive)
    with open(out, "wb") as f:
        f.write(pngtool.png_bytes(sheet))


if __name__ == "__main__":
    main()
