/*
 * Hands the component classes of the shooter's viruses, their spawner and their effects to the
 * engine's registry in a single function. A new component class of this sort that content is to
 * name needs an entry in one of its calls.
 */
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusComponents.h"

#include "Engine/Content/Registry.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Effects/BodyEffects.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Effects/Bubbles.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Effects/Bursts.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Effects/HealMarkers.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Effects/VirusHealthBar.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/Kinds/AdsorptionVirus.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/Kinds/DartVirus.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/Kinds/ExplosiveVirus.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/Kinds/HealingKinds.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/Kinds/PhasedKinds.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/Kinds/PlainKinds.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/Kinds/SwallowVirus.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusBuffs.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusMove.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusSprites.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusSpritesMrg.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Waves/VirusMrg.h"

namespace KillVirus {

// `BaseVirusSprite` is left out because it is abstract; its two concrete classes are listed
// instead. The buffs are not components: `VirusMrg` creates them in code.
void RegisterVirusComponents()
{
    using namespace Enemy::Entity;
    using Engine::RegisterComponents;

    // The spawner and the picture store stand beside the parts that viruses are built from:
    // movement, contact, buffs, sprites and draw order.
    RegisterComponents<VirusMrg, VirusSpritesMrg, VirusMove, VirusCollision, VirusBuffMrg, NormalVirusSprite,
                       SpecialVirusSprite, VirusSpriteSetter, Rosette>();
    // One class for each member of `VirusName`. A new kind needs both, since `VirusMrg` spawns by
    // the name and then looks for a `BaseVirus` on the object.
    RegisterComponents<NormalVirus, FastVirus, CureVirus, CollisionVirus, SlowDownVirus, RegenerativeVirus,
                       SwallowVirus, ExplosiveVirus, AdsorptionVirus, TrackingVirus, ExpansionVirus, ThreePointsVirus,
                       LaunchVirus, VampireVirus, DefendingVirus, DartVirus>();
    RegisterComponents<VirusHealthBar, VirusHurtEffect, VirusEffect, VirusCureEffect, VirusAddLevelEffect,
                       BubbleEffectMrg, BubbleEffect, HitScaleEffect, ExplosiveEffect, VirusFragmentMrg,
                       VirusFragmentEffect, VirusAutoDespawn, VirusCureLevelLineEffect, VirusForceLineEffect,
                       VampireLine>();
    RegisterComponents<VirusFadeAction, VirusPingPongAction, VirusPingPongRotateAction, VirusScaleAction,
                       VirusStretchAction>();
}

} // namespace KillVirus
