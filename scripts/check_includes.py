#!/usr/bin/env python3
"""Checks that includes point down only, and that heavy libraries stay out of our headers."""

import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent

# Each layer and the layers right below it; it may include those and all that they may.
LAYERS = {
    "base": [],
    "engine": ["base"],
    "shared": ["base"],
    "network": ["shared"],
    "sheets": ["shared"],
    "server": ["network"],
    "client/foundation": ["engine", "shared"],
    "client/stage": ["client/foundation"],
    "client/bosses": ["client/stage"],
    "client/services": ["client/stage", "network"],
    "client/ui": ["client/services"],
    "client/scenes": ["client/ui"],
    "client/devtools": ["client/scenes"],
    "app": ["client/devtools", "client/bosses", "server"],
}
# The test driver stands on top and may include anything.
UNRESTRICTED = "drive"
LOBBY, LOBBY_SHELL = "client/ui/lobby/", "client/ui/lobby/shell/"
HEAVY_LIBRARIES = re.compile(r"SDL|nlohmann/|curl/|asio|spdlog/|sqlite3|httplib|CLI/|openssl/|fmt/")


def layer_of(path):
    if path.startswith("tables/"):  # generated from the sheets
        return "shared"
    return next((layer for layer in [*LAYERS, UNRESTRICTED] if path.startswith(layer + "/")), None)


def visible_from(layer):
    return {layer}.union(*(visible_from(lower) for lower in LAYERS[layer]))


def complaint(path, bracket, included):
    if bracket == "<":
        return "belongs in a .cpp file" if path.endswith(".h") and HEAVY_LIBRARIES.match(included) else None
    layer, target = layer_of(path), layer_of(included)
    if layer == UNRESTRICTED:
        return None
    if target is None or ".." in included:
        return "is not written from the source root"
    if target not in visible_from(layer):
        return f"points up from {layer}"
    if path.startswith(LOBBY_SHELL) and included.startswith(LOBBY) and not included.startswith(LOBBY_SHELL):
        return "is a lobby feature, which registers itself with the shell"
    return None


def problems():
    for top in (ROOT / "src", ROOT / "tools"):
        for file in sorted([*top.rglob("*.h"), *top.rglob("*.cpp")]):
            path = file.relative_to(top).as_posix()
            if layer_of(path) is None:
                yield f"{top.name}/{path}: lies in no layer"
                continue
            for bracket, included in re.findall(r'^#include ([<"])([^>"]+)', file.read_text("utf-8"), re.M):
                if reason := complaint(path, bracket, included):
                    yield f"{top.name}/{path}: {included} {reason}"


if __name__ == "__main__":
    sys.exit("\n".join(problems()) or 0)
