#pragma once

#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/BaseVirus.h"

// How the player's weapons find and hurt viruses.
namespace KillVirus {

/// Null unless the collider is a virus's.
BaseVirus* VirusOf(const Engine::Collider& collider);
/// All that reach into the circle. Hurting one may end another's life, and its object may be reused at once.
std::vector<Engine::LifeRef<BaseVirus>> VirusesWithin(Engine::Vec2 center, float radius);

/// A side weapon's hit, which shows no swell. It passes over a virus that is dying or gone.
void Hurt(Engine::LifeRef<BaseVirus> virus, float damage);
void HurtAllWithin(Engine::Vec2 center, float radius, float damage);

/// The spark of a small bullet.
void ShowHit(Engine::Vec3 position);

} // namespace KillVirus
