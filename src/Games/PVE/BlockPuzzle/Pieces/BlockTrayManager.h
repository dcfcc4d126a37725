#pragma once

#include "Engine/Tween/Tween.h"
#include "Games/PVE/BlockPuzzle/Pieces/Block.h"

namespace BlockPuzzle {

class GameDocument;

/// The three slots below the board, and the weighted pool from which they are filled.
class BlockTrayManager final : public Engine::Component {
public:
    static inline Engine::Ref<BlockTrayManager> instance;

    void Bind(Engine::Fields& fields) override;

    /// Null for an empty slot.
    Block* PieceIn(int slot) const;
    std::vector<Block*> Pieces() const;

    void FillProbabilityPool();
    /// Deals the pieces that the document names, or else three new ones.
    void startGame();
    /// Refills as the screen's fill mode says, and records the tray in the document.
    void OnPlacingBlock();
    /// Begins a new game on the same screen.
    void ResetGame();
    /// Replaces the pieces with those of the older snapshot.
    void SpawnSuggetedBlocks();

    static void ShuffleGenericList(std::vector<int>& list);

    std::vector<Engine::Template> blockList;
    /// Indices into `blockList`, each as often as its weight.
    std::vector<int> ProbabilityPool;

private:
    void Created() override;
    void Started() override;

    Engine::SceneObject& Slot(int slot) const { return blockContainer->Child(slot); }
    Engine::Template Named(std::string name) const;
    Engine::Template Draw() const;
    void Put(int slot, const Engine::Template& source);
    void PutNamedIn(const GameDocument& document);
    void WriteNamesInto(GameDocument& document) const;
    void EmptySlots();

    void DealOpeningPieces();
    void UpdateBlocksInCurrentMoveData();
    void FillAllSlots();
    void CloseUpAndAddOne();
    void swapObject(Engine::SceneObject& parentBlock, Block& blockToTansit);
    void Slide(Engine::SceneObject& object, float fromX, float toX) const;

    Engine::Ref<Engine::SceneObject> blockContainer;
    std::string m_PieceTable;
    float blockTransitionTime = 0.5f;
    float m_RestingX = 0; // of the container
    Engine::Tween m_Redeal;
};

} // namespace BlockPuzzle
