/*
 * Keeps the record of a game as a pugixml tree in m_Xml. Writers find or create their element and
 * pass the value to Set, which stores it as attribute text; readers look the element up without
 * creating it and parse the text with Get. Cells and bombs are direct children of the root, told
 * apart by element name and found by their row and col attributes. The constructor lays down the
 * numbers and the tray slots, but Parse puts loaded text in their place, so after Parse only the
 * root is certain to exist.
 */
#include "Games/PVE/BlockPuzzle/Save/GameDocument.h"

#include "Engine/Core/Log.h"

#include <charconv>
#include <sstream>

namespace BlockPuzzle {
namespace {

using namespace Engine;

constexpr const char* kRoot = "resources";
constexpr const char* kBlock = "block";
constexpr const char* kBomb = "bomb";
constexpr const char* kPieceName = "objectName";

/// By GameDocument::Number.
constexpr struct {
    // Read and Write index this table with the enum's value, so the rows must keep the order of
    // Number. The last string is what a new game holds: only currentScore starts with a number,
    // and the empty ones read as nothing.
    const char *element, *attribute, *fresh;
} kNumbers[] = {
    {"totalScore", "score", ""},
    {"currentScore", "score", "0"},
    {"timerValue", "time", ""},
    {"currentMode", "modeId", ""},
};
// Indexed by slot, which must be 0 to 2; the accessors do not check it.
constexpr const char* kSlotElements[GameDocument::kSlots] = {"suggestedObject1", "suggestedObject2",
                                                             "suggestedObject3"};

pugi::xml_node ChildOf(pugi::xml_node parent, const char* name)
{
    // A null node is false in pugixml, so the element is appended only when none of that name
    // exists.
    const pugi::xml_node child = parent.child(name);
    return child ? child : parent.append_child(name);
}

/// A float is written with the fewest digits that read back as the same float.
void Set(pugi::xml_node element, const char* name, const auto& value)
{
    pugi::xml_attribute attribute = element.attribute(name);
    // An attribute that exists is overwritten, so writing twice does not leave two of the same
    // name.
    if (!attribute)
        attribute = element.append_attribute(name);
    attribute.set_value(fmt::format("{}", value).c_str());
}

template <class T>
std::optional<T> Get(pugi::xml_node element, const char* name)
{
    const std::string_view text = element.attribute(name).value();
    T value{};
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up: "12" gives 12, but "12x" stops at the x and is reported as
    // damaged. An empty or missing attribute fails too, since from_chars finds no digits, and so
    // does a number too large for T.
    if (failure == std::errc() && end == text.data() + text.size())
        return value;
    Log::Error("The saved game is damaged: \"{}\" is no number for {}/{}", text, element.name(), name);
    return std::nullopt;
}

std::string TextOf(pugi::xml_node element)
{
    std::ostringstream stream;
    element.print(stream, "  ");
    std::string text = std::move(stream).str();
    // pugixml ends a printed element with a line break. A null element prints nothing, so its text
    // stays empty.
    if (text.ends_with('\n'))
        text.pop_back();
    return text;
}

} // namespace

GameDocument::GameDocument()
{
    // The declaration stands beside the root, not above it. Root() passes over it because
    // document_element answers the first child that is an element, and so Text() leaves it out.
    const pugi::xml_node declaration = m_Xml.append_child(pugi::node_declaration);
    Set(declaration, "version", "1.0");
    Set(declaration, "encoding", "UTF-16");
    Set(declaration, "standalone", "no");

    pugi::xml_node root = m_Xml.append_child(kRoot);
    for (const auto& number : kNumbers)
        Set(root.append_child(number.element), number.attribute, number.fresh);
    for (int slot = 0; slot < kSlots; ++slot)
        SetPieceName(slot, "");
}

std::optional<GameDocument> GameDocument::Parse(const std::string& text)
{
    GameDocument document;
    // Loading discards the skeleton that the constructor has just built. Elements absent from the
    // text stay absent until a writer needs them.
    if (document.m_Xml.load_string(text.c_str()) && document.m_Xml.child(kRoot))
        return document;
    Log::Error("The saved game is damaged: it is no <{}> document", kRoot);
    return std::nullopt;
}

std::string GameDocument::Text() const
{
    return TextOf(Root());
}

std::optional<int> GameDocument::Read(Number number) const
{
    const auto& place = kNumbers[static_cast<int>(number)];
    const pugi::xml_node element = Root().child(place.element);
    const pugi::xml_attribute attribute = element.attribute(place.attribute);
    // An empty value is normal, as timerValue is in a new game, and must not be logged as damage.
    // An element that lacks the attribute altogether goes on to Get, which logs it.
    if (!element || (attribute && !*attribute.value()))
        return std::nullopt;
    return Get<int>(element, place.attribute);
}

void GameDocument::Write(Number number, int value)
{
    const auto& place = kNumbers[static_cast<int>(number)];
    Set(ChildOf(Root(), place.element), place.attribute, value);
}

std::string GameDocument::PieceName(int slot) const
{
    // Null nodes and attributes answer empty text in pugixml, so a slot missing from a loaded
    // document reads like an empty one.
    return Slot(slot).attribute(kPieceName).value();
}

void GameDocument::SetPieceName(int slot, const std::string& name)
{
    Set(ChildOf(Root(), kSlotElements[slot]), kPieceName, name);
}

std::string GameDocument::SlotText(int slot) const
{
    return TextOf(Slot(slot));
}

std::optional<Color> GameDocument::CellColor(int row, int column) const
{
    const pugi::xml_node block = FindAt(kBlock, row, column);
    if (!block)
        return std::nullopt;

    const pugi::xml_node color = block.child("color");
    std::optional<float> r, g, b;
    // Reading stops at the first component that fails, so a damaged colour is logged once and no
    // half-read colour is returned.
    if ((r = Get<float>(color, "r")) && (g = Get<float>(color, "g")) && (b = Get<float>(color, "b")))
        return Color{*r, *g, *b};
    return std::nullopt;
}

pugi::xml_node GameDocument::SetCellColor(int row, int column, Color color)
{
    // Reuses the cell's block, so painting a cell again replaces its colour. Alpha is not written
    // and is lost.
    const pugi::xml_node block = FindOrAppendAt(kBlock, row, column);
    const pugi::xml_node element = ChildOf(block, "color");
    Set(element, "r", color.r);
    Set(element, "g", color.g);
    Set(element, "b", color.b);
    return block;
}

std::optional<int> GameDocument::Bomb(int row, int column) const
{
    const pugi::xml_node bomb = FindAt(kBomb, row, column);
    return bomb ? Get<int>(bomb, "number") : std::nullopt;
}

pugi::xml_node GameDocument::SetBomb(int row, int column, int number)
{
    const pugi::xml_node bomb = FindOrAppendAt(kBomb, row, column);
    Set(bomb, "number", number);
    return bomb;
}

void GameDocument::RemoveBomb(int row, int column)
{
    // FindAt answers only the first match, and a loaded document may hold several bombs for one
    // cell. The loop goes on until none is left, or the next one would show up in Bomb().
    while (const pugi::xml_node bomb = FindAt(kBomb, row, column))
        Root().remove_child(bomb);
}

void GameDocument::RemoveAllBombs()
{
    const auto isBomb = [](pugi::xml_node node) { return std::string_view(node.name()) == kBomb; };
    // find_node searches the whole tree below the root, so each bomb is removed through its own
    // parent. The search starts afresh each time because the removed node can no longer be used to
    // go on from.
    while (const pugi::xml_node bomb = Root().find_node(isBomb))
        bomb.parent().remove_child(bomb);
}

pugi::xml_node GameDocument::Slot(int slot) const
{
    return Root().child(kSlotElements[slot]);
}

pugi::xml_node GameDocument::FindAt(const char* element, int row, int column) const
{
    // Positions are compared as text, exactly as Set writes them: a loaded row of "07" does not
    // match row 7.
    const std::string rowText = std::to_string(row), columnText = std::to_string(column);
    for (const pugi::xml_node node : Root().children(element)) {
        if (node.attribute("row").value() == rowText && node.attribute("col").value() == columnText)
            return node;
    }
    return {};
}

pugi::xml_node GameDocument::FindOrAppendAt(const char* element, int row, int column)
{
    pugi::xml_node node = FindAt(element, row, column);
    if (!node) {
        // A new element has only its position at first; the caller adds the colour or the number.
        node = Root().append_child(element);
        Set(node, "row", row);
        Set(node, "col", column);
    }
    return node;
}

} // namespace BlockPuzzle
