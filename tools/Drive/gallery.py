#!/usr/bin/env python3
"""Plays a little of each game and puts the eight screenshots into one picture, the README's."""

import argparse
import math
import random
import subprocess
import tempfile
from pathlib import Path

from driver import Client, Server

COLUMNS = 4
GAP = 16


def shoot_viruses(client):
    client.step_seconds(3)
    width, height = client.size
    client.pointer("down", (width / 2, height * 0.83))
    for move in range(46):
        client.pointer("move", (width / 2 + 60 * math.sin(move / 5), height * 0.83))
        client.step(4)


def mark_bingo_numbers(client):
    client.step_seconds(3.5)
    for _ in range(16):
        called = {ball.get("text") for ball in client.find_all("Balls/0/Number")}
        for cell in client.find_all("Body/Number"):
            if cell.get("text") in called:
                client.click(cell)
        client.step_seconds(2.5)


def place_blocks(client):
    client.step_seconds(1.5)
    cells = [cell for cell in client.tree() if "/Board/Block_" in cell["path"]]
    for attempt in range(45):
        client.drag(f"objcontainer{attempt % 3 + 1}", random.choice(cells[len(cells) // 2:]), moves=2)
        client.step(20)


def drop_fruit(client):
    width, height = client.size
    for _ in range(70):
        client.click((random.uniform(0.1, 0.9) * width, height / 2))
        client.step(55)


def fly(client):
    client.click("bird")
    for _ in range(170):
        objects = client.tree()
        x, y = client.center(next(each for each in objects if each["name"] == "bird"))
        roof = next(each["box"] for each in objects if each["name"] == "Roof" and each["box"][0] + each["box"][2] > x - 40)
        if y > roof[1] - 45:
            client.click((x, y))
        else:
            client.step(2)


def swap_candies(client):
    width, height = client.size
    client.step_seconds(2)
    for _ in range(24):
        client.step(45)
        x, y = random.uniform(0.2, 0.7) * width, random.uniform(0.4, 0.7) * height
        client.drag((x, y), (x + width / 8, y), moves=3)
    client.step_seconds(2)


def draw_chain(client):
    """Drags through three neighbours of one colour on the near half, and says whether there were any."""
    squares = [each for each in client.tree() if "/Squares/Tile_" in each.get("sprite", "")
               and each["box"][1] > client.size[1] / 2]

    def neighbours(square):
        reach = square["box"][2] * 1.6
        return [other for other in squares if other is not square and other["sprite"] == square["sprite"]
                and math.dist(client.center(other), client.center(square)) < reach]

    middle = next((square for square in squares if len(neighbours(square)) > 1), None)
    if middle:
        client.pointer("down", neighbours(middle)[0])
        client.pointer("move", middle)
        client.pointer("move", neighbours(middle)[1])
    return middle is not None


def duel(client):
    for turn in range(3):
        client.wait_for("Gridbg2")  # the sign of one's own turn
        client.step(30, paced=True)
        if draw_chain(client) and turn < 2:
            client.pointer("up", (0, 0))
            client.wait_for("Gridbg1")
    client.step(10)


PLAYERS = {
    "VIRUS_SHOOTER": shoot_viruses, "QUORVELLE": mark_bingo_numbers, "CLASSIC_BLOCK_PUZZLE": place_blocks,
    "G_2048": drop_fruit, "FLITWING": fly, "HEXAGON_BLOCK_PUZZLE": place_blocks, "CANDY_MATCH": swap_candies,
    "ZARQUAD": duel,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("file", nargs="?", default=Path(__file__).resolve().parents[2] / "docs/games.png")
    parser.add_argument("--size", default="540x960")
    parser.add_argument("--zoom", default="0.6")
    arguments = parser.parse_args()
    width, height = map(int, arguments.size.split("x"))
    random.seed(1)

    with tempfile.TemporaryDirectory() as folder, Server(seed=5) as server:
        images = []
        for index, (game, play) in enumerate(PLAYERS.items()):
            with Client(server, arguments.size) as client:
                client.play(game, "match")
                play(client)
                client.shot(Path(folder, f"{game}.png"))
            x, y = index % COLUMNS * (width + GAP), index // COLUMNS * (height + GAP)
            images.append(f'<image href="{game}.png" x="{x}" y="{y}" width="{width}" height="{height}"/>')

        sheet = Path(folder, "sheet.svg")
        sheet.write_text(f'<svg xmlns="http://www.w3.org/2000/svg" width="{x + width}" height="{y + height}">'
                         f'{"".join(images)}</svg>')
        subprocess.run(["rsvg-convert", "--zoom", arguments.zoom, "--output", arguments.file, sheet], check=True)


if __name__ == "__main__":
    main()
