/*
 * Keeps the tray of pieces filled and in step with the saved game. Templates are built on
 * creation; on start a weighted pool of their indices is filled, and the tray takes the pieces
 * named in the document or draws new ones. After a placement OnPlacingBlock refills as the mode
 * demands and writes the names back. The document and the two move snapshots know a piece only by
 * its object's name, so naming in Put and lookup in Named must agree.
 */
#include "Games/PVE/BlockPuzzle/Pieces/BlockTrayManager.h"

#include "Engine/Content/Instantiate.h"
#include "Engine/Core/Random.h"
#include "Engine/Os/Preferences.h"
#include "Games/PVE/BlockPuzzle/Pieces/PieceSet.h"
#include "Games/PVE/BlockPuzzle/Play/GamePlay.h"
#include "Games/PVE/BlockPuzzle/Save/GameDataManager.h"
#include "Games/PVE/BlockPuzzle/Shell/ExtentionMethods.h"
#include "Games/PVE/BlockPuzzle/Singleton.h"

#include <chrono>

namespace BlockPuzzle {

using namespace Engine;

namespace {

constexpr int kSlots = GameDocument::kSlots;
constexpr float kEntryX = 50;
constexpr std::string_view kCopySuffix = "(Clone)";

} // namespace

void BlockTrayManager::Bind(Fields& fields)
{
    fields("blockContainer", blockContainer);
    fields("pieces", m_PieceTable);
    fields("blockTransitionTime", blockTransitionTime);
}

void BlockTrayManager::Created()
{
    Claim(instance, *this);
    // Noted before the first slide moves the container, as later slides return to it.
    m_RestingX = blockContainer->LocalPosition().x;
    blockList = BuildPieceTemplates(m_PieceTable);
}

void BlockTrayManager::Started()
{
    FillProbabilityPool();
    startGame();
}

Block* BlockTrayManager::PieceIn(int slot) const
{
    return Slot(slot).ChildCount() > 0 ? &Slot(slot).Child(0).Get<Block>() : nullptr;
}

std::vector<Block*> BlockTrayManager::Pieces() const
{
    std::vector<Block*> pieces;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (Block* piece = PieceIn(slot))
            pieces.push_back(piece);
    }
    return pieces;
}

void BlockTrayManager::FillProbabilityPool()
{
    // A weight of 3 enters the index three times, and a weight of 0 or less leaves the piece out.
    // Entries are appended, so a refill must clear the pool first.
    for (int index = 0; index < std::ssize(blockList); ++index)
        ProbabilityPool.insert(ProbabilityPool.end(), std::max(blockList[index]->Get<Block>().blockProbability, 0),
                               index);
    ShuffleGenericList(ProbabilityPool);
}

void BlockTrayManager::ShuffleGenericList(std::vector<int>& list)
{
    using namespace std::chrono;
    const auto tickCount = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    SeededRandom random(static_cast<int32_t>(tickCount));
    // Works back from the end: the last open entry changes places with a random one, and is then
    // settled.
    for (int n = static_cast<int>(list.size()); n > 1; --n)
        std::swap(list[random.Next(0, n)], list[n - 1]);
}

void BlockTrayManager::startGame()
{
    PutNamedIn(GameDataManager::instance->GameDoc);
    Slide(blockContainer, 0, m_RestingX);
    // Pieces resumed from the document stay as they are, even if there are fewer than three.
    if (Pieces().empty())
        DealOpeningPieces();
}

void BlockTrayManager::DealOpeningPieces()
{
    // With an empty tray this fills all the slots.
    OnPlacingBlock();
    UpdateBlocksInCurrentMoveData();
}

// The snapshot of the current move was taken before the opening pieces were dealt, so their names
// are added afterwards. The rest of it stays as it was, and text that does not parse is left
// alone.
void BlockTrayManager::UpdateBlocksInCurrentMoveData()
{
    std::string& text = GameDataManager::instance->currentMoveData;
    if (text.empty())
        return;
    if (std::optional<GameDocument> snapshot = GameDocument::Parse(text)) {
        WriteNamesInto(*snapshot);
        text = snapshot->Text();
    }
}

void BlockTrayManager::OnPlacingBlock()
{
    // Counts what is left, so the piece just placed must be out of its slot by now. With two left,
    // only the mode AddNewOnAnyUse deals; with one left, neither branch does.
    const size_t occupied = Pieces().size();
    if (occupied == 0)
        FillAllSlots();
    else if (occupied == kSlots - 1 &&
             GamePlay::instance->upcomingBlockFillMode == UpcomingBlockFillMode::AddNewOnAnyUse)
        CloseUpAndAddOne();
    WriteNamesInto(GameDataManager::instance->GameDoc);
}

void BlockTrayManager::FillAllSlots()
{
    // When resuming, the document's pieces go in first, and draws fill only the slots still empty.
    if (GameDataManager::instance->PlayFromLastStatus)
        PutNamedIn(GameDataManager::instance->GameDoc);
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!PieceIn(slot))
            Put(slot, Draw());
    }
    Slide(blockContainer, kEntryX, m_RestingX);
}

// Needs exactly one gap, because the piece to its right is used without a null check. From empty,
// B, C the loop moves B to slot 0, then C to slot 1, which leaves the last slot free for the new
// piece.
void BlockTrayManager::CloseUpAndAddOne()
{
    constexpr int kLast = kSlots - 1;
    for (int slot = 0; slot < kLast; ++slot) {
        if (!PieceIn(slot))
            swapObject(Slot(slot), *PieceIn(slot + 1));
    }
    Put(kLast, Draw());
    // The slot is still empty if there was nothing to draw.
    if (Block* piece = PieceIn(kLast))
        Slide(piece->Object(), kEntryX, 0);
}

void BlockTrayManager::swapObject(SceneObject& parentBlock, Block& blockToTansit)
{
    SceneObject& piece = blockToTansit.Object();
    piece.SetParent(parentBlock);
    // A piece being carried changes its parent but is not slid, as that would pull it away from
    // the player.
    if (!blockToTansit.IsLifted())
        Slide(piece, piece.LocalPosition().x, 0);
}

void BlockTrayManager::Slide(SceneObject& object, float fromX, float toX) const
{
    // An earlier slide of the same object would compete for its x.
    KillTweens(object);
    MoveLocalX(object, toX, blockTransitionTime).From(fromX).Ease(kDefaultEase);
}

void BlockTrayManager::ResetGame()
{
    constexpr float kRedealSeconds = 0.5f;
    GameDataManager& data = GameDataManager::instance;

    ProbabilityPool.clear();
    FillProbabilityPool();
    GamePlay::instance->Restart();
    // The document is replaced before its text is taken below as the new game's first snapshot.
    // That text still lacks the pieces, which DealOpeningPieces adds after the delay.
    data.GameDoc = {};
    if (BlockManager::instance)
        BlockManager::instance->ReInitializeBlocks();
    EmptySlots();

    // An undo must not reach back into the game before.
    data.lastMoveData.clear();
    data.currentMoveData = data.GameDoc.Text();
    // A second reset within the half second cancels the first one's deal, so the wait counts from
    // the latest reset.
    m_Redeal.Kill();
    m_Redeal = DelayedCall(*this, kRedealSeconds, [this] { DealOpeningPieces(); });
    // Without this the abandoned game would remain in the preferences.
    Preferences::DeleteKey(GameDataManager::kGameDataKey);
}

void BlockTrayManager::SpawnSuggetedBlocks()
{
    // The slots must be cleared first: Put does not look whether a slot is taken, and PieceIn sees
    // only its first child.
    EmptySlots();
    if (const std::optional<GameDocument> snapshot = GameDocument::Parse(GameDataManager::instance->lastMoveData))
        PutNamedIn(*snapshot);
    Slide(blockContainer, kEntryX, m_RestingX);
}

Template BlockTrayManager::Named(std::string name) const
{
    // Recorded names come from copies in the tray, so "Hook_3(Clone)" has to become "Hook_3" to
    // match its template.
    if (name.ends_with(kCopySuffix))
        name.resize(name.size() - kCopySuffix.size());
    const auto found =
        std::find_if(blockList.begin(), blockList.end(), [&](const Template& each) { return each->Name() == name; });
    return found == blockList.end() ? nullptr : *found;
}

Template BlockTrayManager::Draw() const
{
    if (ProbabilityPool.empty()) {
        Log::Error("There is no piece to deal: none has a weight");
        return nullptr;
    }
    // An even pick from the pool makes a piece of weight 3 three times as likely as one of weight
    // 1.
    return blockList.at(Random::Pick(ProbabilityPool));
}

void BlockTrayManager::Put(int slot, const Template& source)
{
    // Null comes from an unknown or empty name, or from an empty pool, and leaves the slot as it
    // is.
    if (!source)
        return;
    SceneObject& piece = Instantiate(source, Slot(slot));
    piece.SetName(source->Name() + std::string(kCopySuffix));
    piece.SetActive(true);
    piece.Get<Block>().Rest();
}

void BlockTrayManager::PutNamedIn(const GameDocument& document)
{
    for (int slot = 0; slot < kSlots; ++slot)
        Put(slot, Named(document.PieceName(slot)));
}

void BlockTrayManager::WriteNamesInto(GameDocument& document) const
{
    for (int slot = 0; slot < kSlots; ++slot) {
        const Block* piece = PieceIn(slot);
        // An empty slot is written as an empty name, so that the piece that lay there before is
        // not dealt again.
        document.SetPieceName(slot, piece ? piece->Object().Name() : "");
    }
}

void BlockTrayManager::EmptySlots()
{
    for (Block* piece : Pieces())
        Discard(piece->Object());
}

} // namespace BlockPuzzle
