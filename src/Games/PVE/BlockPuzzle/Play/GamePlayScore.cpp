/*
 * Clears completed lines and counts up the score. PlaceObject awaits CheckForRowColumn, which
 * collects the lines, empties them cell by cell and then starts UpdateScore for the points.
 * UpdateScore also runs for the placed cells, so two counts can overlap; they share Score, which
 * takes the new total before the text starts to move. Effects are played from holders found by the
 * cell's name.
 */
#include "Engine/Content/Instantiate.h"
#include "Engine/Core/Random.h"
#include "Engine/Drawing/ParticleSystem.h"
#include "Engine/Os/Preferences.h"
#include "Games/PVE/BlockPuzzle/Adapters/BlockPuzzleCtr.h"
#include "Games/PVE/BlockPuzzle/Board/CreateMap.h"
#include "Games/PVE/BlockPuzzle/Play/Effects.h"
#include "Games/PVE/BlockPuzzle/Play/GamePlay.h"
#include "Games/PVE/BlockPuzzle/Save/GameDataManager.h"
#include "Games/PVE/BlockPuzzle/Settings/AudioManager.h"

namespace BlockPuzzle {

using namespace Engine;

namespace {

void PlayFirstChildOf(const SceneObject& holder)
{
    // The holder's first child must carry the particle system.
    holder.Child(0).SetActive(true);
    holder.Child(0).Get<ParticleSystem>().Play();
}

} // namespace

Routine GamePlay::CheckForRowColumn()
{
    constexpr float kSecondsPerCell = 0.01f;
    // All lines are collected before a cell is emptied, so clearing one cannot break another that
    // crosses it.
    const std::vector<BlockManager::Cells> lines = CollectLines(BlockManager::instance);
    if (lines.empty())
        co_return;

    PlayLineSound(lines.size());
    for (const BlockManager::Cells& line : lines) {
        for (BlockData* cell : line) {
            Empty(*cell);
            // Spreads the clearing over time: a line of 10 cells takes at least 0.1 seconds, and
            // the move stays unfinished meanwhile.
            co_await Seconds(kSecondsPerCell);
        }
        if (FourorSix)
            PlayScoresEffct(*line.back());
    }
    StartRoutine(UpdateScore(LinePoints(static_cast<int>(lines.size()))));
}

std::vector<BlockManager::Cells> GamePlay::CollectLines(BlockManager& board)
{
    constexpr int kSecondsPerLine = 5;
    std::vector<BlockManager::Cells> lines;
    const auto add = [&lines](const auto& more) { lines.insert(lines.end(), more.begin(), more.end()); };
    // The hexagon board has no straight columns to test; two sets of walks take their place, and
    // rows are shared by both boards.
    if (GamePlayMode == GameMode::hexa) {
        add(board.CompleteWalks(column1List));
        add(board.CompleteWalks(column2List));
    } else {
        add(board.CompleteColumns());
    }
    add(board.CompleteRows());

    // Besides collecting, this pays the time bonus: two lines give 10 seconds. SetTimer ignores it
    // outside timer mode.
    if (!lines.empty())
        SetTimer(kSecondsPerLine * static_cast<int>(lines.size()));
    return lines;
}

void GamePlay::PlayLineSound(size_t lines)
{
    // Three or more lines share one set of clips. A set without clips stays silent.
    const std::vector<AudioClipPtr>& clips = lines == 1 ? SFX_SingleLine : lines == 2 ? SFX_DoubleLine : SFX_MultiLine;
    if (!clips.empty())
        AudioManager::instance()->PlayOneShotClip(Random::Pick(clips));
}

void GamePlay::Empty(BlockData& cell)
{
    // The copy takes over the cell's picture and colour, so it must be made before Show resets
    // them below.
    SceneObject& remains = Instantiate(*sampleBlock, sampleBlock->Parent());
    remains.SetLocalScale(1);
    remains.SetPosition(cell.block->Object().Position());
    remains.Get<Image>().sprite = cell.block->sprite;
    remains.Get<Image>().color = cell.block->color;
    remains.SetActive(true);

    cell.isFilled = false;
    cell.Show(blockImage, blockColor);
    // Recorded in the colour of an empty cell, which overwrites the entry made when the cell was
    // filled.
    GameDataManager::instance->createBlockElement(cell.rowId, cell.columnId, blockColor);
    RemoveBombAt(cell);
}

Routine GamePlay::UpdateScore(int ScoreToUpdate)
{
    constexpr int kCountingSteps = 10;
    // Score holds the full total at once, so an overlapping count starts from it. From 200 with 40
    // points, the text shows 220 at step 5 and 240 at step 10.
    const int before = std::exchange(Score, Score + ScoreToUpdate);
    Preferences::SetInt(ScoreKey("lastscore_"), Score);
    if (scoreEffct)
        PlayFirstChildOf(scoreEffct);

    for (int step = 0; step <= kCountingSteps; ++step) {
        // An undo may lower the score meanwhile.
        txtScore->text = std::to_string(std::min(before + ScoreToUpdate * step / kCountingSteps, Score));
        co_await Seconds(0.001);
    }
    // Shows the current Score rather than this count's own target, since another count or an undo
    // may have changed it.
    ShowNewScore(Score);
    // Only the adapter of the running game has anyone to report to.
    BlockPuzzle_ClassicCtr::Instance().RunUpdateScore();
    BlockPuzzle_HEXACtr::Instance().RunUpdateHexaScore();

    if (Score > BestScore) {
        BestScore = Score;
        Preferences::SetInt(ScoreKey("bestscore_"), BestScore);
    }
}

void GamePlay::ShowNewScore(int score)
{
    Score = score;
    txtScore->text = std::to_string(score);
}

std::string GamePlay::ScoreKey(std::string_view prefix) const
{
    // The mode's name ends the key, so each mode keeps its own last and best score.
    return std::string(prefix).append(NameOf(GamePlayMode));
}

SceneObject& GamePlay::EffectHolderOf(const BlockData& cell) const
{
    return BlockTrans->Child(CellName(cell.rowId, cell.columnId));
}

void GamePlay::PlayEffect(const BlockData& chkBlock)
{
    PlayFirstChildOf(EffectHolderOf(chkBlock));
}

void GamePlay::PlayScoresEffct(const BlockData& chkBlock)
{
    SceneObject& trail = Instantiate(*TuoWei, *TuoWeiTrans);
    trail.SetPosition(EffectHolderOf(chkBlock).Position());
    trail.SetActive(true);
    trail.Get<ScoreTuoWei>().SetData(txtScore->Object());
}

} // namespace BlockPuzzle
