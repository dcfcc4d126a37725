/*
 * Ends the game when a piled fruit enters the line, or when a fruit is still there 2 seconds after
 * the latest entry: one that enters at 10 ends it at 12. A new entry restarts that count.
 */
#include "Games/PVE/ShuiGuoHeCheng/EndLine.h"

#include "Engine/Core/Time.h"
#include "Engine/Physics/Physics.h"
#include "Games/PVE/ShuiGuoHeCheng/Center.h"

namespace Synthetic2048 {

void EndLine::TriggerEntered(Collider& other)
{
    if (!other.Object().Find<ItemCtrl>())
        return;
    EndTime = Time::Now();
    if (other.Object().Layer() == kPileLayer && Center::instance)
        Center::instance->GameOver();
}

void EndLine::TriggerStayed(Collider& other)
{
    constexpr double kLongestStay = 2;
    if (!other.Object().Find<ItemCtrl>() || Time::Now() - EndTime < kLongestStay || !Center::instance)
        return;
    Center::instance->GameOver();
    // Stops further calls, which would end the game again.
    Object().Get<BoxCollider>().SetEnabled(false);
}

void EndLine::TriggerExited(Collider& other)
{
    // The first exit makes a falling fruit a piled one, so its next entry ends the game.
    if (other.Object().Layer() == kFallingLayer)
        other.Object().SetLayer(kPileLayer);
}

} // namespace Synthetic2048
