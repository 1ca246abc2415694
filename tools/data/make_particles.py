#!/usr/bin/env python3
"""Writes the game's particle effects as particle-designer property lists.

Usage: make_particles.py OUT_DIR [NAME.plist ...]

Each effect names its texture twice: "textureFileName" (a small PNG that
is also written to OUT_DIR) and "textureImageData" (the same PNG, gzip'd
and base64'd), so a reader may take either. Textures are white where the
particle colour should show (the colour keys tint them); the coin is
drawn in its own gold.

Angles are degrees counter-clockwise from +x (90 = straight up); speeds
in points per second; gravity in points per second squared (negative y
pulls down); "duration" -1 means the emitter runs until it is removed.
"""
import base64
import gzip
import math
import os
import plistlib
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pngtool  # noqa: E402

GL_ONE = 1
GL_SRC_ALPHA = 770
GL_ONE_MINUS_SRC_ALPHA = 771

# ---- textures -------------------------------------------------------------


def tex_star(u, v):
    d = math.hypot(u, v) / 0.95
    edge = pngtool.star_distance(u, v)
    body = 1 - pngtool.smoothstep(edge - 0.06, edge + 0.02, d)
    glow = 0.35 * max(0.0, 1 - d) ** 2
    return (255, 255, 255, min(1.0, body + glow))


def tex_spark(u, v):
    d = math.hypot(u, v)
    core = max(0.0, 1 - d / 0.35) ** 1.5
    rays = max(0.0, 1 - abs(u) / 0.09) * max(0.0, 1 - abs(v)) + \
        max(0.0, 1 - abs(v) / 0.09) * max(0.0, 1 - abs(u))
    return (255, 255, 255, min(1.0, core + 0.9 * rays))


def tex_bubble(u, v):
    d = math.hypot(u, v)
    if d > 0.98:
        return (255, 255, 255, 0.0)
    ring = math.exp(-((d - 0.86) / 0.08) ** 2)
    fill = 0.28
    shine = math.exp(-(((u + 0.35) / 0.16) ** 2 + ((v + 0.38) / 0.12) ** 2))
    edge = 1 - pngtool.smoothstep(0.93, 0.98, d)
    return (255, 255, 255, min(1.0, (fill + 0.7 * ring + shine) * edge))


def tex_drop(u, v):
    # round bottom (v > 0 is down in image space), pointed top
    y = (v + 1) / 2  # 0 top, 1 bottom
    half_width = 0.62 * math.sin(math.pi * min(1.0, y) ** 0.8) if y < 1 else 0
    inside = 1 - pngtool.smoothstep(half_width - 0.05, half_width + 0.03, abs(u))
    inside *= 1 - pngtool.smoothstep(0.96, 1.0, y)
    shine = math.exp(-(((u + 0.2) / 0.12) ** 2 + ((v - 0.25) / 0.2) ** 2))
    grey = 255 - int(40 * (1 - shine))
    return (grey, grey, 255, inside)


def tex_coin(u, v):
    d = math.hypot(u, v)
    alpha = 1 - pngtool.smoothstep(0.9, 0.97, d)
    if d > 0.78:
        colour = (196, 120, 10)  # rim
    else:
        light = 0.5 + 0.5 * (-u - v) / 1.2
        colour = (int(235 + 20 * light), int(175 + 50 * light), int(25 + 40 * light))
        if d < 0.55 and pngtool.star_distance(u, v) * 0.45 > d:
            colour = (255, 236, 120)  # embossed star
    return colour + (alpha,)


def tex_confetti(u, v):
    inside_x = 1 - pngtool.smoothstep(0.85, 0.95, abs(u))
    inside_y = 1 - pngtool.smoothstep(0.45, 0.55, abs(v))
    return (255, 255, 255, inside_x * inside_y)


TEXTURES = {
    "ptex_star.png": (tex_star, 48),
    "ptex_spark.png": (tex_spark, 32),
    "ptex_bubble.png": (tex_bubble, 32),
    "ptex_drop.png": (tex_drop, 24),
    "ptex_coin.png": (tex_coin, 40),
    "ptex_confetti.png": (tex_confetti, 24),
}

# ---- effects --------------------------------------------------------------

BASE = {
    "emitterType": 0,
    "duration": -1.0,
    "maxParticles": 100,
    "angle": 90.0, "angleVariance": 0.0,
    "speed": 100.0, "speedVariance": 0.0,
    "gravityx": 0.0, "gravityy": 0.0,
    "radialAcceleration": 0.0, "radialAccelVariance": 0.0,
    "tangentialAcceleration": 0.0, "tangentialAccelVariance": 0.0,
    "particleLifespan": 1.0, "particleLifespanVariance": 0.0,
    "sourcePositionx": 0.0, "sourcePositiony": 0.0,
    "sourcePositionVariancex": 0.0, "sourcePositionVariancey": 0.0,
    "startParticleSize": 32.0, "startParticleSizeVariance": 0.0,
    "finishParticleSize": 32.0, "finishParticleSizeVariance": 0.0,
    "rotationStart": 0.0, "rotationStartVariance": 0.0,
    "rotationEnd": 0.0, "rotationEndVariance": 0.0,
    "rotationIsDir": False,
    "startColorRed": 1.0, "startColorGreen": 1.0, "startColorBlue": 1.0, "startColorAlpha": 1.0,
    "startColorVarianceRed": 0.0, "startColorVarianceGreen": 0.0,
    "startColorVarianceBlue": 0.0, "startColorVarianceAlpha": 0.0,
    "finishColorRed": 1.0, "finishColorGreen": 1.0, "finishColorBlue": 1.0, "finishColorAlpha": 0.0,
    "finishColorVarianceRed": 0.0, "finishColorVarianceGreen": 0.0,
    "finishColorVarianceBlue": 0.0, "finishColorVarianceAlpha": 0.0,
    "blendFuncSource": GL_SRC_ALPHA, "blendFuncDestination": GL_ONE_MINUS_SRC_ALPHA,
    # radius-mode keys, unused by these gravity-mode effects but expected by readers
    "maxRadius": 0.0, "maxRadiusVariance": 0.0, "minRadius": 0.0, "minRadiusVariance": 0.0,
    "rotatePerSecond": 0.0, "rotatePerSecondVariance": 0.0,
    "yCoordFlipped": 1,
}


def colours(start, finish, start_var=(0, 0, 0, 0), finish_var=(0, 0, 0, 0)):
    keys = ("Red", "Green", "Blue", "Alpha")
    out = {}
    for name, values in (("startColor", start), ("finishColor", finish),
                         ("startColorVariance", start_var), ("finishColorVariance", finish_var)):
        for key, value in zip(keys, values):
            out[name + key] = float(value)
    return out


EFFECTS = {
    # Treatment finished: stars and sparkles of every colour shoot up from the
    # whole bottom edge and tumble back, for as long as the scene lives.
    "CompletitionParticle.plist": dict(
        texture="ptex_star.png", maxParticles=220, duration=-1.0,
        angle=90.0, angleVariance=18.0, speed=960.0, speedVariance=220.0,
        gravityy=-620.0, particleLifespan=2.6, particleLifespanVariance=0.6,
        sourcePositionVariancex=400.0, sourcePositionVariancey=10.0,
        startParticleSize=46.0, startParticleSizeVariance=18.0,
        finishParticleSize=28.0, finishParticleSizeVariance=10.0,
        rotationStart=0.0, rotationStartVariance=180.0,
        rotationEnd=360.0, rotationEndVariance=360.0,
        **colours((0.85, 0.6, 0.5, 1.0), (0.95, 0.8, 0.7, 0.0),
                  (0.15, 0.4, 0.5, 0.0), (0.05, 0.2, 0.3, 0.0))),
    # A piece lands in its place: a quick golden ring of sparkles.
    "InjuryComplete.plist": dict(
        texture="ptex_spark.png", maxParticles=60, duration=0.25,
        angle=90.0, angleVariance=180.0, speed=260.0, speedVariance=70.0,
        radialAcceleration=-200.0, particleLifespan=0.7, particleLifespanVariance=0.2,
        sourcePositionVariancex=10.0, sourcePositionVariancey=10.0,
        startParticleSize=40.0, startParticleSizeVariance=12.0, finishParticleSize=6.0,
        rotationStart=0.0, rotationStartVariance=45.0, rotationEnd=90.0, rotationEndVariance=45.0,
        blendFuncSource=GL_SRC_ALPHA, blendFuncDestination=GL_ONE,
        **colours((1.0, 0.86, 0.35, 1.0), (1.0, 1.0, 0.9, 0.0), (0.0, 0.1, 0.2, 0.0))),
    # Brushing: soft foam bubbles streaming from the fingertip.
    "DentClinicParticle.plist": dict(
        texture="ptex_bubble.png", maxParticles=90, duration=-1.0,
        angle=90.0, angleVariance=180.0, speed=55.0, speedVariance=30.0,
        gravityy=30.0, particleLifespan=0.9, particleLifespanVariance=0.3,
        sourcePositionVariancex=22.0, sourcePositionVariancey=18.0,
        startParticleSize=30.0, startParticleSizeVariance=14.0,
        finishParticleSize=14.0, finishParticleSizeVariance=6.0,
        **colours((1.0, 1.0, 1.0, 0.95), (0.85, 0.95, 1.0, 0.0), (0.0, 0.05, 0.0, 0.05))),
    # An eye drop lands: a small splash of blue droplets that falls away.
    "EyeDropParticle.plist": dict(
        texture="ptex_drop.png", maxParticles=30, duration=0.2,
        angle=90.0, angleVariance=55.0, speed=170.0, speedVariance=60.0,
        gravityy=-520.0, particleLifespan=0.7, particleLifespanVariance=0.15,
        sourcePositionVariancex=6.0, sourcePositionVariancey=4.0,
        startParticleSize=26.0, startParticleSizeVariance=8.0, finishParticleSize=12.0,
        rotationIsDir=True,
        **colours((0.55, 0.82, 1.0, 1.0), (0.75, 0.92, 1.0, 0.2), (0.05, 0.05, 0.0, 0.0))),
    # Balloon (or jelly) bursts: bright scraps fly out in all directions.
    "Explosion.plist": dict(
        texture="ptex_confetti.png", maxParticles=70, duration=0.12,
        angle=90.0, angleVariance=180.0, speed=380.0, speedVariance=140.0,
        gravityy=-450.0, particleLifespan=0.8, particleLifespanVariance=0.25,
        sourcePositionVariancex=14.0, sourcePositionVariancey=14.0,
        startParticleSize=26.0, startParticleSizeVariance=10.0, finishParticleSize=10.0,
        rotationStart=0.0, rotationStartVariance=180.0, rotationEnd=540.0, rotationEndVariance=360.0,
        **colours((0.8, 0.55, 0.55, 1.0), (0.9, 0.7, 0.7, 0.0), (0.2, 0.45, 0.45, 0.0))),
    # Daily bonus paid: gold coins jump up and rain down.
    "ParticleCoinTap.plist": dict(
        texture="ptex_coin.png", maxParticles=40, duration=0.35,
        angle=90.0, angleVariance=40.0, speed=520.0, speedVariance=150.0,
        gravityy=-1100.0, particleLifespan=1.2, particleLifespanVariance=0.2,
        sourcePositionVariancex=20.0, sourcePositionVariancey=8.0,
        startParticleSize=44.0, startParticleSizeVariance=10.0,
        finishParticleSize=36.0, finishParticleSizeVariance=8.0,
        rotationStart=0.0, rotationStartVariance=30.0, rotationEnd=0.0, rotationEndVariance=300.0,
        **colours((1.0, 1.0, 1.0, 1.0), (1.0, 1.0, 1.0, 0.0))),
    # A jelly-shooter ball sets off: cold blue-white ice sparks.
    "Ice_particle1.plist": dict(
        texture="ptex_spark.png", maxParticles=45, duration=0.3,
        angle=90.0, angleVariance=180.0, speed=150.0, speedVariance=60.0,
        gravityy=-120.0, particleLifespan=0.6, particleLifespanVariance=0.2,
        sourcePositionVariancex=12.0, sourcePositionVariancey=12.0,
        startParticleSize=30.0, startParticleSizeVariance=10.0, finishParticleSize=4.0,
        rotationStart=0.0, rotationStartVariance=90.0, rotationEnd=180.0, rotationEndVariance=90.0,
        blendFuncSource=GL_SRC_ALPHA, blendFuncDestination=GL_ONE,
        **colours((0.6, 0.9, 1.0, 1.0), (0.9, 1.0, 1.0, 0.0), (0.1, 0.05, 0.0, 0.0))),
    # A number box is tapped: a little pop of yellow stars around it.
    "Tap_on_number_particale.plist": dict(
        texture="ptex_star.png", maxParticles=24, duration=0.15,
        angle=90.0, angleVariance=180.0, speed=190.0, speedVariance=50.0,
        radialAcceleration=-150.0, particleLifespan=0.6, particleLifespanVariance=0.1,
        sourcePositionVariancex=8.0, sourcePositionVariancey=8.0,
        startParticleSize=34.0, startParticleSizeVariance=8.0, finishParticleSize=8.0,
        rotationStart=0.0, rotationStartVariance=180.0, rotationEnd=180.0, rotationEndVariance=90.0,
        blendFuncSource=GL_SRC_ALPHA, blendFuncDestination=GL_ONE,
        **colours((1.0, 0.9, 0.3, 1.0), (1.0, 0.6, 0.2, 0.0), (0.0, 0.1, 0.2, 0.0))),
}


def texture_png(name):
    colour_at, size = TEXTURES[name]
    return pngtool.png_bytes(pngtool.shade(size, size, colour_at))


def effect_dict(spec, png):
    d = dict(BASE)
    spec = dict(spec)
    texture = spec.pop("texture")
    d.update(spec)
    # emit the whole pool over one lifetime, as particle designers do
    d["emissionRate"] = round(d["maxParticles"] / d["particleLifespan"], 3)
    if 0 < d["duration"] < d["particleLifespan"]:
        # a burst: let the whole pool out within the burst
        d["emissionRate"] = round(d["maxParticles"] / d["duration"], 3)
    d["textureFileName"] = texture
    d["textureImageData"] = base64.b64encode(gzip.compress(png, 9, mtime=0)).decode("ascii")
    for key, value in d.items():
        if isinstance(value, int) and not isinstance(value, bool) and key not in (
                "maxParticles", "emitterType", "blendFuncSource", "blendFuncDestination",
                "yCoordFlipped"):
            d[key] = float(value)
    return d


def write_if_changed(path, data):
    try:
        with open(path, "rb") as old:
            if old.read() == data:
                return
    except FileNotFoundError:
        pass
    with open(path + ".part", "wb") as out:
        out.write(data)
    os.replace(path + ".part", path)


def main():
    if len(sys.argv) < 2:
        raise SystemExit("usage: make_particles.py OUT_DIR [NAME.plist ...]")
    out_dir = sys.argv[1]
    wanted = sys.argv[2:] or sorted(EFFECTS)
    os.makedirs(out_dir, exist_ok=True)
    pngs = {}
    for name in wanted:
        if name not in EFFECTS:
            raise SystemExit(f"make_particles.py: unknown effect {name}")
        texture = EFFECTS[name]["texture"]
        if texture not in pngs:
            pngs[texture] = texture_png(texture)
            write_if_changed(os.path.join(out_dir, texture), pngs[texture])
        data = plistlib.dumps(effect_dict(EFFECTS[name], pngs[texture]), sort_keys=True)
        write_if_changed(os.path.join(out_dir, name), data)


if __name__ == "__main__":
    main()
