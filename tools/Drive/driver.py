#!/usr/bin/env python3
"""Plays the client without a window, for screenshots and debugging. Build brenko-drive and brenko-server first.

    with Server(duration=60, seed=7) as server, Client(server, size="540x1170") as client:
        client.play("FLITWING", "match")    # returns once the game has started
        client.click("Exit")
        client.step(30)
        client.shot("quit.png")

As a program it takes one picture: tools/Drive/driver.py GAME FILE.png [--mode match] [--seconds 5] [--size WxH]
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile
import uuid
from pathlib import Path

BIN = Path(os.environ.get("BRENKO_BIN", Path(__file__).resolve().parents[2] / "build/release/bin"))
FRAMES_PER_SECOND = 60


class Process:
    """A child process that ends with the `with` block. Set BRENKO_TEST_LOG to see its log."""

    def __init__(self, program, **options):
        flags = [f"--{name.replace('_', '-')}={value}" for name, value in options.items() if value is not None]
        log = None if os.environ.get("BRENKO_TEST_LOG") else subprocess.DEVNULL
        self.process = subprocess.Popen([BIN / program, *flags], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=log, encoding="utf-8")

    def read_line(self):
        line = self.process.stdout.readline()
        if not line:
            raise RuntimeError(f"{self.process.args[0].name} ended with status {self.process.wait()}")
        return line

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.kill()
        self.process.communicate()


class Server(Process):
    """brenko-server on a free port. `duration` fixes the play time and `seed` the seed of a match."""

    def __init__(self, duration=None, seed=None):
        super().__init__("brenko-server", port=0, duration=duration, seed=seed)
        self.port, self.image_port = (int(self.read_line().split()[-1]) for _ in range(2))


class Client(Process):
    """brenko-drive, and its host. An object is one entry of `tree()`; a place is an object, a path, or (x, y)."""

    def __init__(self, server=None, size="540x960", seed=1):
        self.data = tempfile.TemporaryDirectory()
        super().__init__("brenko-drive", size=size, seed=seed, data_dir=self.data.name)
        self.server = server
        self.size = tuple(map(int, size.split("x")))
        self.host_calls = []  # (index, record or None), as the client made them
        self.errors = []      # they are also printed
        self.step(2)

    def __exit__(self, *exception):
        super().__exit__(*exception)
        self.data.cleanup()

    def do(self, verb, **arguments):
        """One command of docs/drive.md."""
        print(json.dumps({"do": verb, **arguments}), file=self.process.stdin, flush=True)
        answer = json.loads(self.read_line())
        for call in map(json.loads, answer.pop("host")):
            self.host_calls.append((call["index"], json.loads(call["jsonData"] or "null")))
        for error in answer.pop("errors"):
            self.errors.append(error)
            print("client error:", error, file=sys.stderr)
        return answer

    # The host

    def call(self, index, **record):
        self.do("host", text=json.dumps({"index": index, "jsonData": json.dumps(record)}))

    def request(self, game, mode="practice", room="666"):
        """Logs in as a new player and asks for a game: "practice", "match" or "room"."""
        self.call(1, ip="127.0.0.1", port=self.server.port, token=uuid.uuid4().hex)
        record = dict(gameNo=game, gameName=game.replace("_", " ").title(),
                      gameIcon=f"http://127.0.0.1:{self.server.image_port}/icons/{game}.png")
        index, more = {"match": (2, dict(battleType=3, currency="coin", battleTicketAmount="0")),
                       "room": (3, dict(gameRoomNo=room)),
                       "practice": (4, {})}[mode]
        self.host_calls.clear()
        self.call(index, **record, **more)

    def has_started(self):
        return any(index == 4 and record["dotName"] == "StartTrial" for index, record in self.host_calls)

    def play(self, game, mode="practice", room="666"):
        """Requests the game and waits until it has started."""
        self.request(game, mode, room)
        self.wait_until(self.has_started, f"the start of {game}")
        self.step(2)

    # Time

    def step(self, frames=1, paced=False):
        self.do("step", frames=frames, paced=paced)

    def step_seconds(self, seconds):
        self.step(round(seconds * FRAMES_PER_SECOND))

    def wait_until(self, condition, what="a condition", seconds=30):
        """Steps at the pace of the wall clock until the condition gives something, and answers that."""
        stride = 3
        for _ in range(0, round(seconds * FRAMES_PER_SECOND), stride):
            if result := condition():
                return result
            self.step(stride, paced=True)
        raise TimeoutError(f"waited {seconds} s for {what}; on screen: {self.texts()}")

    def wait_for(self, path, seconds=30):
        return self.wait_until(lambda: self.find(path), path, seconds)

    # The scene

    def tree(self):
        """The active objects, depth first, each with its "path" from the root added."""
        objects = self.do("tree")["objects"]
        paths = {None: ""}
        for each in objects:
            each["path"] = paths[each["id"]] = f"{paths[each['parent']]}/{each['name']}"
        return objects

    def find_all(self, path=None, component=None):
        """The objects whose path ends like "Header/Exit", or that have such a component, or both."""
        return [each for each in self.tree() if (not path or each["path"].endswith("/" + path))
                and (not component or component in each["components"])]

    def find(self, path=None, component=None):
        return next(iter(self.find_all(path, component)), None)

    def bound(self, component, field):
        """The active object that a component's field refers to, as in bound("UIResult", "m_Back")."""
        objects = self.tree()
        ids = [each["components"][component].get(field) for each in objects if component in each["components"]]
        return next((each for each in objects if each["id"] in ids), None)

    def texts(self):
        return [each["text"] for each in self.tree() if each.get("text")]

    def stats(self):
        """The draw calls are those of the last shot."""
        return self.do("stats")

    def shot(self, file):
        self.do("shot", file=str(file))

    # Input. Each of these steps the frames in which it arrives.

    def center(self, place):
        target = self.find(place) if isinstance(place, str) else place
        if target is None:
            raise LookupError(f"there is no active object {place}")
        if not isinstance(target, dict):
            return target
        x, y, width, height = target["box"]
        return x + width / 2, y + height / 2

    def pointer(self, state, place):
        x, y = self.center(place)
        self.do("pointer", state=state, x=x, y=y)
        self.step()

    def click(self, place):
        point = self.center(place)
        self.pointer("down", point)
        self.pointer("up", point)

    def drag(self, start, end, moves=6, release=True):
        (x0, y0), (x1, y1) = self.center(start), self.center(end)
        self.pointer("down", (x0, y0))
        for move in range(1, moves + 1):
            self.pointer("move", (x0 + (x1 - x0) * move / moves, y0 + (y1 - y0) * move / moves))
        if release:
            self.pointer("up", (x1, y1))

    def key(self, name):
        self.do("key", name=name)
        self.step(2)


def main():
    parser = argparse.ArgumentParser(description="Takes a picture of a game, some seconds after its start.")
    parser.add_argument("game")
    parser.add_argument("file")
    parser.add_argument("--mode", choices=["practice", "match", "room"], default="practice")
    parser.add_argument("--seconds", type=float, default=3)
    parser.add_argument("--size", default="540x960")
    arguments = parser.parse_args()

    with Server() as server, Client(server, arguments.size) as client:
        client.play(arguments.game, arguments.mode)
        client.step_seconds(arguments.seconds)
        client.shot(arguments.file)
        print(client.stats())
        return 1 if client.errors else 0


if __name__ == "__main__":
    sys.exit(main())
