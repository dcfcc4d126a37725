#!/usr/bin/env python3
"""Checks that the folders of src/ include only what stands above them, and that no game includes another."""

import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parents[2] / "src"
LAYERS = ["Engine", "Protocol", "TovaldSDK", "Tool", "BrenkoGameSDK", "Games", "Client"]

# What a game may see of the platform. The fly-bird game sends its own exit request, and so sees more.
OPEN_TO_GAMES = ("BrenkoGameSDK/Contract/", "BrenkoGameSDK/GameUtils.h")
OPEN_TO_FLITWING = ("BrenkoGameSDK/ExchangePlatform.h", "BrenkoGameSDK/Network/MessageMgr.h", "Protocol/")

# Libraries that only the engine, and the TCP client, may know of.
BACKENDS = re.compile(r"SDL|box2d/|curl/|asio")


def complaint(source, header):
    own, other = source.split("/"), header.split("/")
    if BACKENDS.match(header) and own[0] != "Engine" and not source.startswith("TovaldSDK/TCP/"):
        return "only the engine uses that library"
    if other[0] not in LAYERS:
        return None
    if LAYERS.index(other[0]) > LAYERS.index(own[0]):
        return f"{other[0]} stands below {own[0]}"
    if own[0] != "Games":
        return None
    if other[0] == "Games" and other[:3] != own[:3]:
        return "that is another game"
    allowed = OPEN_TO_GAMES + (OPEN_TO_FLITWING if own[2] == "Flitwing" else ())
    if other[0] in ("BrenkoGameSDK", "Protocol") and not header.startswith(allowed):
        return "games see only the platform's contract and image download"
    return None


def main():
    complaints = []
    for path in sorted([*SOURCES.rglob("*.h"), *SOURCES.rglob("*.cpp")]):
        source = path.relative_to(SOURCES).as_posix()
        for header in re.findall(r'^#include ["<](.+)[">]', path.read_text(encoding="utf-8"), re.MULTILINE):
            if reason := complaint(source, header):
                complaints.append(f"src/{source} includes {header}: {reason}")
    sys.exit("\n".join(complaints) or None)


if __name__ == "__main__":
    main()
