/*
 * Counts down and places the bombs of bomb mode, which sit on filled cells. In that mode
 * PlaceObject calls BombCounter late in each move; it lowers the counters, then has PlaceBomb add
 * new bombs. A counter lives in bombPlacingDetails, is shown on a label under its cell and is
 * recorded through GameDataManager.
 */
#include "Engine/Content/Instantiate.h"
#include "Engine/Core/Random.h"
#include "Games/PVE/BlockPuzzle/Play/GamePlay.h"
#include "Games/PVE/BlockPuzzle/Save/GameDataManager.h"
#include "Games/PVE/BlockPuzzle/Shell/ExtentionMethods.h"

namespace BlockPuzzle {

using namespace Engine;

namespace {

constexpr int kShortestFuse = 6, kLongestFuse = 9; // moves

SceneObject& LabelOf(const BombModedetails& bomb)
{
    return bomb.block.block->Object().Child(0);
}

void ShowCounter(const BombModedetails& bomb)
{
    LabelOf(bomb).Child(0).Get<Text>().text = std::to_string(bomb.counter);
}

void Record(const BombModedetails& bomb)
{
    GameDataManager::instance->createBombElement(bomb.block.rowId, bomb.block.columnId, bomb.counter);
}

auto LiesOn(const BlockData& cell)
{
    return [&cell](const BombModedetails& bomb) { return bomb.block.IsAt(cell.rowId, cell.columnId); };
}

} // namespace

void GamePlay::BombCounter()
{
    // New bombs join only after this loop, so a fuse of 6 runs out on the sixth move after the one
    // that placed it. Lines clear earlier in a move, so a bomb at 1 can still be removed in time.
    for (BombModedetails& bomb : bombPlacingDetails) {
        if (--bomb.counter <= 0) {
            // This empties the list being walked, so the loop must be left at once.
            RemoveAllBombs();
            StartRoutine(LoadGameOver("Bomb counter was over!"));
            return;
        }
        ShowCounter(bomb);
        Record(bomb);
    }
    PlaceBomb();
}

void GamePlay::PlaceBomb()
{
    if (!BlockManager::instance)
        return;
    // With 9 bombs after move 55, two are wanted but only one fits under the limit of ten.
    for (int left = NewBombCount(TotalMoves, static_cast<int>(bombPlacingDetails.size())); left > 0; --left) {
        // Gathered anew for each bomb, so that one just placed is no longer a candidate.
        std::vector<const BlockData*> candidates;
        for (const BlockData& cell : BlockManager::instance->BlockList) {
            if (cell.isFilled && std::none_of(bombPlacingDetails.begin(), bombPlacingDetails.end(), LiesOn(cell)))
                candidates.push_back(&cell);
        }
        if (candidates.empty())
            return;

        const BlockData& cell = *Random::Pick(candidates);
        AddBomb(cell, Random::Int(kShortestFuse, kLongestFuse + 1));
        Record(bombPlacingDetails.back());
    }
}

void GamePlay::AddBomb(const BlockData& cell, int movesLeft)
{
    cell.Show(dynamiteImage);
    // LabelOf looks for the label as the cell's first child, so nothing may come before it there.
    SceneObject& label = Instantiate(Object().Child("GamePlay-Content/txt-Bomb"), cell.block->Object());
    label.SetLocalScale(1);
    label.Rect().SetAnchoredPosition(Vec2(0));
    label.SetActive(true);

    bombPlacingDetails.push_back({cell, movesLeft});
    ShowCounter(bombPlacingDetails.back());
}

void GamePlay::RemoveBombAt(const BlockData& cell)
{
    const auto bomb = std::find_if(bombPlacingDetails.begin(), bombPlacingDetails.end(), LiesOn(cell));
    if (bomb == bombPlacingDetails.end())
        return;
    // Must precede the erase, which invalidates the iterator.
    Dismantle(*bomb);
    bombPlacingDetails.erase(bomb);
    GameDataManager::instance->removeBombNode(cell.rowId, cell.columnId);
}

void GamePlay::RemoveAllBombs()
{
    for (const BombModedetails& bomb : std::exchange(bombPlacingDetails, {}))
        Dismantle(bomb);
}

void GamePlay::Dismantle(const BombModedetails& bomb)
{
    bomb.block.Show(blockImage, blockColor);
    Discard(LabelOf(bomb));
}

} // namespace BlockPuzzle
