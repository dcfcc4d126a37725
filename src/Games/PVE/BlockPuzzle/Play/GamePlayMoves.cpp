/*
 * Turns pointer input into moves: a piece is picked from its slot, carried with its footprint
 * hinted on the board, and then placed or sent back. Tick drives this each frame, and PlaceObject
 * runs the placed move as a routine held in m_Move. m_DropWaits links the two: a release sets it,
 * and the drop is carried out once no move is running. Hints, the drop test and the placement all
 * ask FootprintAt, so they agree on which cells a piece would take.
 */
#include "Engine/Drawing/Camera.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Physics.h"
#include "Games/PVE/BlockPuzzle/Pieces/BlockTrayManager.h"
#include "Games/PVE/BlockPuzzle/Play/GamePlay.h"
#include "Games/PVE/BlockPuzzle/Save/GameDataManager.h"
#include "Games/PVE/BlockPuzzle/Settings/AudioManager.h"
#include "Games/PVE/BlockPuzzle/Shell/ExtentionMethods.h"

namespace BlockPuzzle {

using namespace Engine;

namespace {

bool NameContains(const SceneObject& object, std::string_view part)
{
    return object.Name().find(part) != std::string::npos;
}

} // namespace

void GamePlay::Tick()
{
    // While a drop waits, input is ignored, so the released piece stays where it was let go and no
    // second one can be picked up.
    if (!m_DropWaits) {
        if (Input::PointerPressed())
            PickUp();
        if (Input::PointerHeld() && IsCarrying())
            Carry();
        if (Input::PointerReleased()) {
            ResetBlockColor();
            m_DropWaits = IsCarrying();
        }
    }
    // Checked in the same tick as the release, so with no move running the piece drops without
    // delay.
    if (m_DropWaits && !m_Move.IsRunning())
        Drop();
}

void GamePlay::PickUp()
{
    const Vec2 pointer = Input::PointerPosition();
    if (PointerRouter::Get().ObjectAt(pointer))
        return; // a dialog lies over the tray

    const std::optional<PickHit> hit = Physics::Pick(Camera::Main().ScreenToRay(pointer));
    // A slot holds its piece as its first child, so one without children has nothing to pick.
    if (!hit || !NameContains(*hit->object, "objcontainer") || hit->object->ChildCount() == 0)
        return;
    blockSelected = true;
    SelectedObject = hit->object->Child(0).Get<Block>();
    SelectedObject->Lift();
}

void GamePlay::Carry()
{
    SceneObject& piece = SelectedObject->Object();
    // Only x and y follow the pointer; the piece keeps its own depth.
    piece.SetPosition({Vec2(Camera::Main().ScreenToWorld(Input::PointerPosition())), piece.Position().z});

    SceneObject* cell = CellUnderPiece();
    if (!cell) {
        ResetBlockColor();
    } else if (LastCheckedBlock != cell) {
        LastCheckedBlock = cell;
        CheckForHintBlocks(cell);
    }
}

void GamePlay::Drop()
{
    m_DropWaits = false;
    // The piece may have been let go while its drop waited. The null cell then yields an empty
    // footprint, and the else branch tidies up.
    SceneObject* cell = IsCarrying() ? CellUnderPiece() : nullptr;
    if (CheckForEmptyBlocks(cell))
        m_Move = StartRoutine(PlaceObject(cell));
    else
        LetGo();
}

void GamePlay::LetGo()
{
    ResetBlockColor();
    if (SelectedObject)
        SelectedObject->Rest();
    SelectedObject = nullptr;
}

SceneObject* GamePlay::CellUnderPiece() const
{
    // Tested at the piece's own collider object, not at the pointer, so this is the spot that has
    // to lie over a cell.
    const Collider* hit = Physics::OverlapPoint(SelectedObject->ObjectDetails.ColliderObject->Position());
    return hit && NameContains(hit->Object(), "Block_") ? &hit->Object() : nullptr;
}

// An empty result means that the piece cannot go there, which includes having no board or no cell.
// SelectedObject must be set whenever both exist.
BlockManager::Cells GamePlay::FootprintAt(const SceneObject* cell) const
{
    const Ref<BlockManager> board = BlockManager::instance;
    if (!board || !cell)
        return {};
    return board->Footprint(board->Find(cell), SelectedObject->ObjectDetails.objectBlocksids);
}

bool GamePlay::CheckForEmptyBlocks(const SceneObject* BlockToCheck) const
{
    return !FootprintAt(BlockToCheck).empty();
}

void GamePlay::CheckForHintBlocks(const SceneObject* BlockToCheck)
{
    constexpr float kHintAlpha = 0.5f;
    ResetBlockColor();
    for (const BlockData* cell : FootprintAt(BlockToCheck)) {
        cell->Show(SelectedObject->Picture(), SelectedObject->ObjectDetails.blockColor.WithAlpha(kHintAlpha));
        hintColorBlocks.push_back(cell->block);
    }
}

void GamePlay::ResetBlockColor()
{
    // The list is emptied as it is taken, so a repeated call does nothing until new hints are
    // shown.
    for (Image& image : std::exchange(hintColorBlocks, {})) {
        image.sprite = blockImage;
        image.color = blockColor;
    }
}

// The order matters: Fill needs the piece before it is discarded, lines must be gone before the
// remaining pieces are tested for room, and the snapshot comes last so that it holds the finished
// move.
Routine GamePlay::PlaceObject(Ref<SceneObject> BlockToCheck)
{
    const BlockManager::Cells cells = FootprintAt(BlockToCheck.Get());
    Fill(cells, SelectedObject);
    AudioManager::instance()->PlayOneShotClip(SFX_BlockPlace);
    // Not awaited, so the score counts up while lines clear. A piece of 4 cells earns 40 points.
    StartRoutine(UpdateScore(kPointsPerCell * static_cast<int>(cells.size())));
    blockSelected = false;
    Discard(std::exchange(SelectedObject, nullptr)->Object());

    co_await CheckForRowColumn();
    BlockTrayManager::instance->OnPlacingBlock();
    CheckForRestObjectPlacing();
    // Raised before BombCounter, because PlaceBomb works with the number of the move just made.
    ++TotalMoves;
    if (GamePlayMode == GameMode::bomb)
        BombCounter();
    SaveBoardData();
}

void GamePlay::Fill(const BlockManager::Cells& cells, const Block& piece)
{
    for (BlockData* cell : cells) {
        cell->isFilled = true;
        cell->Show(piece.Picture());
        if (FourorSix)
            PlayEffect(*cell);
        GameDataManager::instance->createBlockElement(cell->rowId, cell->columnId, piece.ObjectDetails.blockColor);
    }
}

void GamePlay::CheckForRestObjectPlacing()
{
    const std::vector<Block*> pieces = BlockTrayManager::instance->Pieces();
    // An empty tray must leave here: none_of is true for an empty range and would end the game.
    if (pieces.empty() || !BlockManager::instance)
        return;
    const auto fits = [](const Block* piece) {
        return BlockManager::instance->HasRoomFor(piece->ObjectDetails.objectBlocksids);
    };
    if (std::none_of(pieces.begin(), pieces.end(), fits))
        StartRoutine(LoadGameOver("No Space to fit any block!"));
}

void GamePlay::SaveBoardData()
{
    GameDataManager& data = GameDataManager::instance;
    // The best score catches up only when the text has counted up.
    data.GameDoc.Write(GameDocument::Number::TotalScore, std::max(BestScore, Score));
    data.GameDoc.Write(GameDocument::Number::CurrentScore, Score);
    // Shifts the snapshots by one: after the third move, lastMoveData holds the board after the
    // second and currentMoveData the one after the third.
    data.lastMoveData = std::exchange(data.currentMoveData, data.GameDoc.Text());
}

} // namespace BlockPuzzle
