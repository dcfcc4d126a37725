/*
 * Keeps the chain's line as two renderers on one prefab, its own and that of its first child, with
 * the same points in both. Points come and go at the end, as on a stack.
 */
#include "Games/PVP/SquareRoad/Board/SelectedLine.h"

#include "Engine/Content/Instantiate.h"
#include "Games/PVP/SquareRoad/AssetFetch.h"

using namespace Engine;

namespace BrenkoGameSDK::Games::SquareRoad {

SelectedLine::SelectedLine(SceneObject& boardRoot)
    : m_Entity(Instantiate(AssetFetch::Instance()->SelectedLinePrefab, boardRoot)),
      m_EntityBG(m_Entity->Child(0)),
      m_LineRenderer(m_Entity->Get<LineRenderer>()),
      m_LineRendererBG(m_EntityBG->Get<LineRenderer>())
{}

void SelectedLine::AddPoint(Vec3 position, int color)
{
    m_LineRenderer->points.push_back(position);
    m_LineRendererBG->points.push_back(position);
    // The whole band takes the colour of the latest point.
    m_LineRendererBG->startColor = m_LineRendererBG->endColor = AssetFetch::Instance()->LineBgColor.at(color);
}

void SelectedLine::RemoveLastPoint()
{
    // One check serves both lists, since they grow and shrink together.
    if (m_LineRenderer->points.empty())
        return;
    m_LineRenderer->points.pop_back();
    m_LineRendererBG->points.pop_back();
}

void SelectedLine::Reset()
{
    m_LineRenderer->points.clear();
    m_LineRendererBG->points.clear();
}

} // namespace BrenkoGameSDK::Games::SquareRoad
