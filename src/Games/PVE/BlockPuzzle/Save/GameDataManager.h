#pragma once

#include "Engine/Scene/Component.h"
#include "Games/PVE/BlockPuzzle/Save/GameDocument.h"

namespace BlockPuzzle {

/// Keeps the document that mirrors the game, and its text after each of the last two moves, for the undo.
/// When the focus is lost during play it stores them, as a record of the interrupted game that nothing reads back.
class GameDataManager final : public Engine::Component {
public:
    static constexpr std::string_view kGameDataKey = "GameData";

    static inline Engine::Ref<GameDataManager> instance;

    /// Forgets the game, and what was stored of it.
    void ResetGameData();

    pugi::xml_node createBlockElement(int rowId, int columnId, Engine::Color blockColor)
    {
        return GameDoc.SetCellColor(rowId, columnId, blockColor);
    }
    pugi::xml_node createBombElement(int rowId, int columnId, int bomb)
    {
        return GameDoc.SetBomb(rowId, columnId, bomb);
    }
    void removeBombNode(int rowId, int columnId) { GameDoc.RemoveBomb(rowId, columnId); }
    void UpdateSuggestedBlocksInGameDoc() const;

    GameDocument GameDoc;
    std::string lastMoveData, currentMoveData;
    /// Makes the next board that is built take its state from the document.
    bool PlayFromLastStatus = false;

private:
    void Created() override;
    void Activated() override { GameDoc = {}; }
    void ApplicationChanged(Engine::AppEvent event) override;
};

} // namespace BlockPuzzle
