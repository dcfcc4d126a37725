/*
 * Shows what the rules have already decided, and keeps m_Candies as the map from each cell to the
 * view standing there. The animations are routines that end when their movement does, so the
 * caller can wait for one step before it starts the next. The map is updated when a movement
 * starts, not when it ends. Deal comes first, since it sets the middle and the top rows that later
 * positions depend on.
 */
#include "Games/PVE/Mirtavo/Kit/View/BoardView.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Content/Instantiate.h"
#include "Engine/Drawing/ParticleSystem.h"
#include "Engine/UI/Text.h"

#include <algorithm>

using namespace Engine;

namespace Mirtavo {
namespace {

constexpr float kSwapSeconds = 0.16f;
constexpr float kEffectSeconds = 1;

// The tweens run side by side, so waiting for them in turn takes only as long as the longest. The
// vector is taken by value because the routine outlives the call that starts it.
Routine AllOf(std::vector<Tween> tweens)
{
    for (const Tween& tween : tweens) {
        if (!tween.IsOver())
            co_await tween;
    }
}

SceneObject& Briefly(SceneObject& effect)
{
    DestroyAfter(effect, kEffectSeconds);
    return effect;
}

} // namespace

void BoardView::Bind(Fields& fields)
{
    fields("cellSize", m_CellSize);
    fields("tile", m_Tile);
    fields("candy", m_Candy);
    fields("burst", m_Burst);
    fields("points", m_Points);
    fields("tileLayer", m_TileLayer);
    fields("candyLayer", m_CandyLayer);
    fields("effectLayer", m_EffectLayer);
    fields("selection", m_Selection);
    fields("selectSound", m_SelectSound);
    fields("swapSound", m_SwapSound);
    fields("refuseSound", m_RefuseSound);
    fields("landSound", m_LandSound);
    fields("shuffleSound", m_ShuffleSound);
    fields("bonusSound", m_BonusSound);
    fields("popSounds", m_PopSounds);
}

// Takes its own copy of the board, which stays valid and unchanged while the routine is suspended.
Routine BoardView::Deal(Board board)
{
    m_Middle = Vec2(board.Columns() - 1, board.Rows() - 1) / 2.0f;
    std::vector<Tween> drops;
    for (const Cell cell : board.Cells()) {
        // Cells come in reading order, so the first one seen in a column is its top one, and
        // try_emplace keeps it.
        m_TopRows.try_emplace(cell.column, cell.row);
        Place(m_Tile, m_TileLayer, PositionOf(cell)).Child("Check").SetActive((cell.column + cell.row) % 2 == 0);
        AddCandy(*board.At(cell), cell, cell + Cell{0, -board.Rows()});
        // Columns start one after another from the left: column 5 waits 0.2 seconds.
        drops.push_back(Drop(cell, 0.04f * static_cast<float>(cell.column)));
    }
    Audio::PlayOneShot(m_ShuffleSound);
    co_await AllOf(drops);
}

Routine BoardView::Exchange(Swap swap)
{
    Audio::PlayOneShot(m_SwapSound);
    co_await Slide(swap);
}

Routine BoardView::Refuse(Swap swap)
{
    co_await Exchange(swap);
    Audio::PlayOneShot(m_RefuseSound);
    // Exchange has already swapped the map entries, so the same swap now leads both candies home
    // and restores the map.
    co_await Slide(swap);
}

Tween BoardView::Slide(Swap swap)
{
    Ref<CandyView>& taken = m_Candies.at(swap.from);
    Ref<CandyView>& pushed = m_Candies.at(swap.to);
    taken->Object().SetAsLastSibling();
    const Tween slide = Sequence(*this)
                            .Append(MoveLocal(taken, PositionOf(swap.to), kSwapSeconds).Ease(Ease::InOutSine))
                            .Join(MoveLocal(pushed, PositionOf(swap.from), kSwapSeconds).Ease(Ease::InOutSine))
                            .Join(Scale(taken, 1.2f, kSwapSeconds / 2).Loops(2, Loop::PingPong));
    // Both names refer to entries of the map, so they may change places only after the tweens have
    // been given their targets.
    std::swap(taken, pushed);
    return slide;
}

Routine BoardView::Clear(Clearing clearing)
{
    // Later waves repeat the last sound: with five sounds, wave 7 plays the one at index 4. The
    // list needs at least one.
    Audio::PlayOneShot(m_PopSounds.at(std::min<size_t>(clearing.wave, m_PopSounds.size()) - 1));
    for (const Run& run : clearing.runs) {
        const Vec3 middle = (PositionOf(run.cells.front()) + PositionOf(run.cells.back())) / 2.0f;
        // The tint is read before the candies start to pop.
        ShowPoints(clearing.PointsFor(run), middle, m_Candies.at(run.cells.front())->Tint());
    }
    std::vector<Tween> pops;
    for (const Cell cell : clearing.cells) {
        CandyView& candy = m_Candies.at(cell);
        Burst(candy);
        popped(candy);
        pops.push_back(candy.Pop());
    }
    co_await AllOf(pops);
    // The falls wait for the pops, since they overwrite the map entries of the cleared cells.
    co_await Refill(clearing.falls);
}

Routine BoardView::Refill(std::vector<Fall> falls)
{
    std::vector<Tween> drops;
    // The order matters: a column's falls come from the bottom up with the new candies last, so
    // each `from` entry is read before another candy takes its place.
    for (const Fall& fall : falls) {
        if (fall.isNew)
            AddCandy(fall.candy, fall.to, fall.from);
        else
            m_Candies[fall.to] = m_Candies.at(fall.from);
        drops.push_back(Drop(fall.to, 0));
    }
    co_await AllOf(drops);
    Audio::PlayOneShot(m_LandSound);
}

Routine BoardView::Shuffle(Board board)
{
    constexpr float kSeconds = 0.4f;
    Audio::PlayOneShot(m_ShuffleSound);
    for (const auto& [cell, candy] : m_Candies)
        MoveLocal(candy, Vec3(0), kSeconds).Ease(Ease::InBack);
    // The turn takes 0.6 seconds and the gathering 0.4, so the candies have met in the middle
    // before their kinds change. A full turn leaves the layer as it was.
    co_await RotateBy(m_CandyLayer, {0, 0, 360}, 1.5f * kSeconds).Ease(Ease::InQuad);

    std::vector<Tween> moves;
    for (const auto& [cell, candy] : m_Candies) {
        // The views keep their cells and only change kind, so the map needs no update.
        candy->SetKind(*board.At(cell));
        moves.push_back(MoveLocal(candy, PositionOf(cell), kSeconds).Ease(Ease::OutBack));
    }
    co_await AllOf(moves);
}

void BoardView::Select(std::optional<Cell> cell)
{
    m_Selection->SetActive(cell.has_value());
    if (!cell)
        return;
    m_Selection->SetLocalPosition(PositionOf(*cell));
    Audio::PlayOneShot(m_SelectSound);
}

void BoardView::Celebrate(int points)
{
    // This draw does not touch the board's own generator, so the celebration cannot change which
    // candies are dealt.
    const CandyView& candy = std::next(m_Candies.begin(), Random::Int(0, static_cast<int>(m_Candies.size())))->second;
    Burst(candy);
    ShowPoints(points, candy.Object().LocalPosition(), candy.Tint());
    Audio::PlayOneShot(m_BonusSound);
}

// Null for a gap or a cell beyond the edge, which is how the input rejects such cells.
CandyView* BoardView::CandyAt(Cell cell) const
{
    const auto found = m_Candies.find(cell);
    return found == m_Candies.end() ? nullptr : found->second.Get();
}

Cell BoardView::CellAt(Vec2 point) const
{
    // The reverse of PositionOf. With eight columns the middle is 3.5, so at a cell size of 100 an
    // x of 160 gives 5.1 and thus column 5. The result may lie outside the board.
    const glm::ivec2 square = glm::round(m_Middle + Vec2(point.x, -point.y) / m_CellSize);
    return {square.x, square.y};
}

Vec3 BoardView::PositionOf(Cell cell) const
{
    // Centres the board on the layer's origin; y is negated because rows count downwards.
    const Vec2 offset = (Vec2(cell.column, cell.row) - m_Middle) * m_CellSize;
    return {offset.x, -offset.y, 0};
}

SceneObject& BoardView::Place(const Template& what, SceneObject& layer, Vec3 position) const
{
    SceneObject& object = Instantiate(what, layer);
    object.SetLocalPosition(position);
    return object;
}

void BoardView::AddCandy(Candy kind, Cell cell, Cell start)
{
    auto& candy = Place(m_Candy, m_CandyLayer, PositionOf(start)).Get<CandyView>();
    candy.SetKind(kind);
    // The map names the cell where the candy will land, though its view still stands at `start`.
    m_Candies[cell] = candy;
}

Tween BoardView::Drop(Cell cell, float delay)
{
    // Where a shape has gaps at the top, this lies below row 0.
    const float top = PositionOf({cell.column, m_TopRows.at(cell.column)}).y;
    return m_Candies.at(cell)->Drop(PositionOf(cell).y, top, delay);
}

void BoardView::Burst(const CandyView& candy)
{
    Briefly(Place(m_Burst, m_EffectLayer, candy.Object().LocalPosition())).Get<ParticleSystem>().color = candy.Tint();
}

void BoardView::ShowPoints(int points, Vec3 position, Color tint)
{
    constexpr float kOutlineBrightness = 0.5f;
    auto& label = Briefly(Place(m_Points, m_EffectLayer, position)).Child("Label").Get<Text>();
    label.text = std::to_string(points);
    // The alpha is set to 1 so that the darkened outline is opaque whatever the tint's own alpha.
    label.outlineColor = (tint * kOutlineBrightness).WithAlpha(1);
}

} // namespace Mirtavo
