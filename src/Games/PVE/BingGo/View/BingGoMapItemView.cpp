/*
 * Draws one cell of the card and passes taps on it to the view. It holds a pointer to the cell in
 * the model, and OnRefresh redraws from that, while curBingoCount separately counts the lines on
 * display so that they can appear one at a time. A redraw first goes through ResetView, which
 * hides the line looks.
 */
#include "Games/PVE/BingGo/View/BingGoMapItemView.h"

#include "Games/PVE/BingGo/View/BingGoView.h"

#include <fmt/core.h>

namespace BINGGOGAME {

using namespace Engine;

namespace {

/// The first look is for one line, and the last for as many as that kind of cell has.
int LookForLines(CellPos pos, int lines)
{
    constexpr int kOne = 1, kSome = 2, kAll = 3;
    const auto isOuter = [](int i) { return i == 0 || i == kCardSize - 1; };
    const int allLines = pos == kCentre ? 4 : isOuter(pos.x) && isOuter(pos.y) ? 3 : 2;
    // A corner goes through the three looks at 1, 2 and 3 lines; the middle cell of an edge goes
    // from the first straight to the last at 2.
    return lines >= allLines ? kAll : lines > 1 ? kSome : kOne;
}

void ShowOnly(std::span<const Ref<SceneObject>> looks, int shown)
{
    for (int i = 0; i < std::ssize(looks); ++i) {
        if (looks[i])
            looks[i]->SetActive(i == shown);
    }
}

constexpr int kNoLook = -1;

} // namespace

void BingGoMapItemView::Bind(Fields& fields)
{
    fields("numTxt", numTxt);
    fields("click", click);
    fields("anim", anim);
    fields("state", state);
    fields("bingGoState", bingGoState);
    fields("smile", m_Smile);
}

void BingGoMapItemView::Init(BingGoView& view, CellPos place)
{
    gameView = view;
    pos = place;
    click->onClick.Connect(*this, [this] {
        // `data` is read at the click, so taps do nothing before the first refresh or on a closed
        // cell.
        if (data && data->IsOpen())
            gameView->RequestTouchMap(pos);
    });
    ResetView();
}

void BingGoMapItemView::ResetView()
{
    ShowOnly(bingGoState, kNoLook);
    m_Smile->SetActive(false);
    numTxt->text.clear();
    numTxt->color = kBlack;
}

void BingGoMapItemView::OnRefresh(const BingGoNumItemData* cell, bool lineRefresh)
{
    data = cell;
    ResetView();
    if (!data)
        return;

    // A cell on a claimed line shows its line look in place of the state look.
    ShowOnly(state, data->bingoCount > 0 ? kNoLook : data->state);
    if (data->state == BingGoNumItemData::kMarked)
        numTxt->color = kWhite;
    numTxt->text = std::to_string(data->numInfo.value);
    // Comes before ShowLines, which shows the smile only where the number is inactive.
    numTxt->Object().SetActive(data->state != BingGoNumItemData::kFree);
    if (lineRefresh && data->bingoCount != curBingoCount)
        ShowLines(data->bingoCount);
}

void BingGoMapItemView::ShowLines(int lines)
{
    anim->Play("binggoAnim");
    curBingoCount = lines;
    SetBingoState(lines);
}

void BingGoMapItemView::SetBingoState(int lines)
{
    if (lines <= 0)
        return;
    ShowOnly(bingGoState, LookForLines(pos, lines));
    m_Smile->SetActive(!numTxt->Object().IsActive());
    Object().SetName(fmt::format("x:{} y:{} {}", pos.x, pos.y, data->bingoCount));
}

} // namespace BINGGOGAME
