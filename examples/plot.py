#!/usr/bin/env python3
"""Draws the results of bilayer.sh:  plot.py RESULTS PICTURE   (needs Matplotlib)"""

import sys
from pathlib import Path

import matplotlib.pyplot as plt
import numpy as np
from matplotlib.colors import LogNorm

COLOURS = {"C": "0.55", "H": "gold", "N": "royalblue", "O": "crimson"}  # as in the viewer


def draw_sheet(axes, results):
    """The last frame of the coarse-grained movie, seen nearly edge on."""
    lines = (results / "run/vmd.cg.xyz").read_text().splitlines()
    atoms = [line.split() for line in lines[-int(lines[0]):]]
    x, y, z = np.array([atom[1:] for atom in atoms], dtype=float).T
    length = float(lines[-len(atoms) - 1].split()[1])
    x = (x + length / 2) % length - length / 2
    tilt = np.radians(3)
    up, away = z * np.cos(tilt) + y * np.sin(tilt), y * np.cos(tilt) - z * np.sin(tilt)
    order = np.argsort(-away)
    axes.scatter(x[order], up[order], c=[COLOURS[atoms[k][0]] for k in order], s=75,
                 edgecolors="0.15", linewidths=0.4)
    axes.set(title="backbone (grey), phenyl (yellow),\namino (blue), carboxyl (red)", aspect="equal")
    axes.axis("off")


def draw_energy(axes, results):
    series = np.loadtxt(results / "run/timeseries")
    axes.plot(series[:, 0], series[:, 1:15].sum(axis=1), linewidth=1)  # a bilayer has 14 terms
    axes.set(title="energy", xlabel="cycle", ylabel="kcal/mol per monomer")
    axes.locator_params(axis="x", nbins=4)


def draw_scattering(axes, results):
    table = np.loadtxt(next(results.glob("analysis/xrd.allatom.*.faceon.total")))
    qx, qy = np.unique(table[:, 0]), np.unique(table[:, 1])
    intensity = table[:, 2:].sum(axis=1).reshape(len(qx), len(qy))
    scale = LogNorm(np.percentile(intensity, 20), np.sort(intensity, axis=None)[-2])  # not q = 0
    axes.pcolormesh(qx, qy, intensity.T, norm=scale, cmap="magma")
    axes.set(title="X-ray scattering, face on", xlabel="$q_x$ (1/Å)", ylabel="$q_y$ (1/Å)",
             aspect="equal")


def main(results, picture):
    figure, panels = plt.subplots(1, 3, figsize=(12, 3.8), layout="constrained")
    for draw, axes in zip((draw_sheet, draw_energy, draw_scattering), panels):
        draw(axes, Path(results))
    figure.savefig(picture, dpi=100)


if __name__ == "__main__":
    main(*sys.argv[1:])
