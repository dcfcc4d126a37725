/*
 * Turns contacts between fruits into merges when their levels match, and into stars when the
 * latest supplied fruit touches another level. A merge uses up both fruits and has Center make one
 * of the next level midway between them.
 */
#include "Games/PVE/ShuiGuoHeCheng/ItemCtrl.h"

#include "Engine/Physics/Physics.h"
#include "Games/PVE/ShuiGuoHeCheng/Center.h"

namespace Synthetic2048 {

void ItemCtrl::PlayCollisionPr(float x, float y)
{
    constexpr float kBumpScale = 2;
    Place(Center::instance->GetPZItem(), {x, y, 0}, kBumpScale);
}

// A slow frame has several steps. In those that are left, a used fruit would fight its successor for the room.
void ItemCtrl::PhysicsTick()
{
    if (Coled)
        Object().Get<Body>().SetSimulated(false);
}

void ItemCtrl::CollisionEntered(Collider& collider)
{
    ItemCtrl* other = collider.Object().Find<ItemCtrl>();
    if (!other || !Center::instance)
        return;

    const Vec3 midpoint = (Object().LocalPosition() + other->Object().LocalPosition()) / 2.0f;
    if (other->lv == lv)
        MergeWith(*other, midpoint);
    else if (Center::instance->NextItem == this)
        PlayCollisionPr(midpoint.x, midpoint.y);
}

void ItemCtrl::MergeWith(ItemCtrl& other, Vec3 midpoint)
{
    Center& center = Center::instance;
    // Both fruits may report the same contact, and a third may touch one of them before it is
    // gone; the flags let each be used only once. The top level does not merge: with 11 items,
    // level 10 gives 11 >= 11.
    if (Coled || other.Coled || lv + 1 >= std::ssize(center.Items))
        return;

    Coled = other.Coled = true;
    center.GenerateItem(midpoint.x, midpoint.y, midpoint.z, lv + 1);
    center.AudioManager->Play(AdPath::SOUND_HECHENG);
    Destroy(Object());
    Destroy(other.Object());
}

void PlayDropAudio::CollisionEntered(Collider&)
{
    if (Center::instance)
        Center::instance->AudioManager->Play(AdPath::SOUND_DROP);
    // Only the first contact of a fruit sounds, whatever it hits.
    SetEnabled(false);
}

} // namespace Synthetic2048
