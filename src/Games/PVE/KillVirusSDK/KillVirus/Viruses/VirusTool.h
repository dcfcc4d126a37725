#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Random.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusEnums.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class SceneObject;
}

/// The shooter's rule tables. Every draw comes from the engine's global generator.
namespace KillVirus::VirusTool {

// The play area, in world units.
inline constexpr float LeftX = -5.4f;
inline constexpr float RightX = 5.4f;
inline constexpr float TopY = 10.6f;
inline constexpr float BottomY = -8.6f;

enum class Edge { None, Side, Top };
/// Holds a moving circle inside the sides, and under the top once it moves up. Answers the edge that turned it.
Edge BounceOffEdges(Engine::Vec3& position, Engine::Vec3& direction, float radius);

inline constexpr std::string_view kNoProp = "None";

float GetScaleByLevel(SplitLevel split);

/// Draws a health within the colour's share of the kind's total.
int GetVirusHealthByColorLevel(VirusName kind, int level, ColorLevel color);
/// The bands are cut from a smaller total than healths are drawn from; all above it counts as `Level8`.
ColorLevel GetVirusColorLevel(VirusName kind, int level, float health);
/// Draws the colour of a child.
ColorLevel GetColorLevel(ColorLevel parent);

/// How many children a virus of this kind divides into.
int GetChildCount(VirusName kind);
/// The bodies of a whole family, its founder included.
int GetChildSplit(SplitLevel split, VirusName kind);
/// The descendants alone.
int GetSplit(SplitLevel split, VirusName kind);

int GetVirusDeathCoin(int level);
int GetUpgradeCoin(int level);
/// Draws the name of a `VirusPropEnum`, or `kNoProp`. The odds are the same at every level.
std::string_view GetPropName(int level);
/// The index of the side weapon that a level is played with; 0 is none.
int UnlockViceWeapon(int level);

/// "950", "1.5K", "2.5M".
std::string GetStrByIntger(int value);

/// `count` rising angles in degrees, each at least `offset` above the last; none if they do not fit in a turn.
std::optional<std::vector<float>> GetRandomAngles(int count, float offset);
/// A point of the quadratic Bezier curve.
Engine::Vec2 GetBesselPoint(Engine::Vec2 start, Engine::Vec2 end, Engine::Vec2 control, float t);
/// The point of a UI rectangle's own space that covers a point of the world on the screen.
Engine::Vec2 SceneToUguiPos(const Engine::SceneObject& rectangle, Engine::Vec3 worldPoint);

template <class T>
void Reshuffle(std::vector<T>& list)
{
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i)
        std::swap(list[i], list[Engine::Random::Int(i, count)]);
}

} // namespace KillVirus::VirusTool
