/*
 * Holds one script for each game, which `AddGames` registers with `AddGame`. `Timed` derives from
 * a script, calls `Open` once and then `Act` until enough frames have been recorded. An `Act`
 * therefore has to run frames even when the game is not ready for a move, or that loop would never
 * end.
 */
#include "Scripts.h"

#include "Games/PVE/BingGo/BingoPlayer.h"
#include "Games/PVE/BlockPuzzle/Player.h"
#include "Games/PVE/Flitwing/FlyBirdGameCtrl.h"
#include "Games/PVE/Flitwing/Pilot.h"
#include "Games/PVE/KillVirus/ScriptedPilot.h"
#include "Games/PVE/Mirtavo/CandyGameCtrl.h"
#include "Games/PVE/Mirtavo/CandyPlayer.h"
#include "Games/PVE/Mirtavo/Kit/Match3GameManager.h"
#include "Games/PVE/Mirtavo/Kit/View/BoardView.h"
#include "Games/PVE/ShuiGuoHeCheng/FruitStage.h"
#include "Games/PVE/ShuiGuoHeCheng/Player.h"
#include "Games/PVP/SquareRoad/LongestChain.h"
#include "Games/PVP/SquareRoad/Match/GameMode.h"
#include "Games/PVP/SquareRoad/SquareRoadGameMgr.h"
#include "Play.h"

namespace Bench {
namespace {

namespace SquareRoad = BrenkoGameSDK::Games::SquareRoad;

// Well above the 150 seconds of the longest play in `AddGames`, so that the time limit does not
// end a game early.
constexpr int kTimeLimit = 600; // seconds

/// Both sides play their longest chain, over a relay that echoes at once.
struct Duel : Testing::Stage {
    // The game is a singleton that outlives the stage, so it is left here even if the script never
    // calls `Exit`. After `Exit` this is a second call, which `OnExit` has to bear.
    ~Duel() override { game.OnExit(); }

    void Open()
    {
        BrenkoGameSDK::GameData data{.time = kTimeLimit, .seed = 1, .userId = 1};
        *data.playerInfos = {{.userId = 1, .name = "Ada", .index = 1}, {.userId = 2, .name = "Bo", .index = 2}};
        game.OnReadyToComplete([] {});
        // What the game sends is dropped. `Act` makes the events of both sides itself and passes
        // them to `OnHandle`, as if the relay had returned them.
        game.OnSendHandle([](const std::string&) {});
        game.OnGameOver([](const std::string&) {});
        game.OnLoad(data);
        Step(2);
        game.OnStart(data);
        Step(2);
    }

    void Act()
    {
        using namespace SquareRoad;
        GameMode& match = *game.GetGameMode();
        if (match.GetGameState() == GameState::WaitReadyPlay) {
            // The match waits for both sides, so each one has to report its checkpoint.
            for (const Faction side : {Faction::Home, Faction::Away})
                game.OnHandle(ToJson(CheckPointNetworkEvent(side)));
        } else if (match.GetGameState() == GameState::ReadRoundInput) {
            const Chain chain = LongestChain(match.GetGameWorld().GetBoard(), match.GetCurrentFaction());
            game.OnHandle(ToJson(RoundInputNetworkEvent(chain)));
        }
        // Runs in every state, so frames also pass while the match accepts no input.
        Step(10);
    }

    void Exit()
    {
        game.OnExit();
        LoadScene("Assets/Brenko_Platform/Scenes/Empty");
    }

    SquareRoad::SquareRoadGameMgr& game = SquareRoad::SquareRoadGameMgr::Instance();
};

/// The last level that a play can begin with, and a ship that cannot die.
struct Shooter : KillVirus::ShooterStage {
    void Open()
    {
        int seed = 0;
        // Finds the lowest seed whose first draw is 5. This relies on the game choosing its level
        // with the same draw.
        while (Engine::SeededRandom(seed).Next(1, 6) != 5)
            ++seed;
        Play(kTimeLimit, seed);
    }

    void Act()
    {
        Step();
        if (Game().State() == KillVirus::VirusGameState::GamePlay) {
            Ship().Invincible = true;
            // The condition never holds, so only the limit of 1 ends the flight and returns
            // control to `Timed`.
            std::ignore = KillVirus::ScriptedPilot(*this).FlyUntil([] { return false; }, 1);
        }
    }
};

struct Bingo : BINGGOGAME::BingoPlayer {
    void Open() { Play(kTimeLimit); }

    void Act()
    {
        Step();
        // The condition is false when first asked (0 > 0) and true the second time (1 > 0). Each
        // `Act` starts with a new count.
        FollowCalls([calls = 0]() mutable { return calls++ > 0; });
    }
};

template <BlockPuzzle::GameMode kBoard>
struct Puzzle : BlockPuzzle::PuzzleStage {
    Puzzle() : PuzzleStage(kBoard) {}

    void Open() { Play(kTimeLimit); }

    void Act()
    {
        StepSeconds(0.6);
        // A new player for each move, so nothing is remembered from one to the next.
        BlockPuzzle::Player(*this, BlockPuzzle::Player::Style::Careful).MakeMove();
    }
};

struct Fruit : Synthetic2048::FruitStage {
    void Open() { Play(kTimeLimit); }

    void Act()
    {
        Step();
        // The waiting fruit may be dereferenced only once `AwaitFruit` has returned true.
        if (AwaitFruit())
            DropAt(ChooseDrop(*Game().WaitingFruit()));
    }
};

struct Bird : Testing::GameStage {
    Bird() : GameStage(Flitwing::FlyBirdGameCtrl::Instance()) {}

    void Open() { Play(kTimeLimit); }
    // The first call taps without asking the pilot, because `exchange` still returns false; from
    // then on the pilot decides. The tap lands in the middle of a 540 by 960 screen.
    void Act() { !std::exchange(hasTakenOff, true) || pilot.WantsToTap() ? Tap({270, 480}) : Step(); }

    Testing::Pilot pilot;
    bool hasTakenOff = false;
};

struct Candy : Testing::GameStage {
    Candy() : GameStage(Mirtavo::CandyGameCtrl::Instance()) {}

    void Open() { Play(kTimeLimit); }

    void Act()
    {
        using namespace Mirtavo;
        Step();
        if (const Match3GameManager& manager = Match3GameManager::instance; manager.AcceptsInput()) {
            // Looks a candy up by its cell at the time of the drag, as the board's contents change
            // between moves.
            const auto placeOf = [](Cell cell) { return CenterOf(The<BoardView>().CandyAt(cell)->Object()); };
            const Swap swap = player.Choose(manager.CurrentRound());
            Drag(placeOf(swap.from), placeOf(swap.to));
        }
    }

    Mirtavo::CandyPlayer player{Mirtavo::CandyPlayer::kGood};
};

} // namespace

void AddGames()
{
    // The number is seconds of play at 60 frames each: 150 makes at least 9000 frames, played once
    // without drawing and once with it.
    AddGame<Duel>("ZARQUAD", 30);
    AddGame<Shooter>("VIRUS_SHOOTER", 40);
    AddGame<Bingo>("QUORVELLE", 40);
    AddGame<Puzzle<BlockPuzzle::GameMode::classic>>("CLASSIC_BLOCK_PUZZLE", 30);
    AddGame<Puzzle<BlockPuzzle::GameMode::hexa>>("HEXAGON_BLOCK_PUZZLE", 30);
    AddGame<Fruit>("G_2048", 150);
    AddGame<Bird>("FLITWING", 20);
    AddGame<Candy>("CANDY_MATCH", 30);
}

} // namespace Bench
