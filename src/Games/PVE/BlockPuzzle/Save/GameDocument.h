#pragma once

#include "Engine/Core/Math.h"

#include <pugixml.hpp>

#include <optional>
#include <string>

namespace BlockPuzzle {

/// The XML record of a game: its numbers, the pieces in the tray, the colour of each cell, and the bombs.
/// A reader logs an error for a damaged value, and answers as if the value were not there.
class GameDocument {
public:
    enum class Number { TotalScore, CurrentScore, TimerValue, CurrentMode };
    static constexpr int kSlots = 3;

    /// That of a game which has not begun.
    GameDocument();
    /// Logs an error and answers nothing unless the text is such a document.
    static std::optional<GameDocument> Parse(const std::string& text);
    /// Indented, and without the declaration.
    std::string Text() const;

    /// Nothing while the value is empty.
    std::optional<int> Read(Number number) const;
    void Write(Number number, int value);

    /// Empty for an empty slot.
    std::string PieceName(int slot) const;
    void SetPieceName(int slot, const std::string& name);
    std::string SlotText(int slot) const;

    /// Opaque; its red, green and blue are exactly those that were set.
    std::optional<Engine::Color> CellColor(int row, int column) const;
    pugi::xml_node SetCellColor(int row, int column, Engine::Color color);

    /// The moves left to the bomb on that cell.
    std::optional<int> Bomb(int row, int column) const;
    pugi::xml_node SetBomb(int row, int column, int number);
    void RemoveBomb(int row, int column);
    void RemoveAllBombs();

private:
    pugi::xml_node Root() const { return m_Xml.document_element(); }
    pugi::xml_node Slot(int slot) const;
    pugi::xml_node FindAt(const char* element, int row, int column) const;
    pugi::xml_node FindOrAppendAt(const char* element, int row, int column);

    pugi::xml_document m_Xml;
};

} // namespace BlockPuzzle
