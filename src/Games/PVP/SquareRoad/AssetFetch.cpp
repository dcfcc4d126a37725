/*
 * Binds the authored content to fields and passes the scene's frames on to the match. On creation
 * the component publishes itself through s_Instance, by which the board's code and PlaySound reach
 * it. Each Tick then sends the frame's length to whoever listens to OnUpdate.
 */
#include "Games/PVP/SquareRoad/AssetFetch.h"

#include "Engine/Core/Time.h"

using namespace Engine;

namespace BrenkoGameSDK::Games::SquareRoad {

void AssetFetch::Bind(Fields& fields)
{
    fields("Config", Config);
    fields("GridPrefab", GridPrefab);
    fields("SoldierPrefab", SoldierPrefab);
    fields("CursorPrefab", CursorPrefab);
    fields("SelectedLinePrefab", SelectedLinePrefab);
    fields("MainUIPrefab", MainUIPrefab);
    fields("SquarePrefabs", SquarePrefabs);
    fields("NumberSprites", NumberSprites);
    fields("LineBgColor", LineBgColor);
    fields("SoldierPrefabs", SoldierPrefabs);
    fields("BirthEffectPrefab", BirthEffectPrefab);
    fields("BirthEffectAliveSecond", BirthEffectAliveSecond);
    fields("EliminateEffectPrefab", EliminateEffectPrefab);
    fields("EliminateEffectAliveSecond", EliminateEffectAliveSecond);
    fields("ExplosionNormalEffectPrefab", ExplosionNormalEffectPrefab);
    fields("TrackEffectPrefab", TrackEffectPrefab);
}

void AssetFetch::Created()
{
    s_Instance = this;
    AudioManager = Object().Add<AudioMgr>();
    AudioMgr::Preload(AudioPath::kAll);
}

void AssetFetch::Tick()
{
    OnUpdate(Time::Delta());
}

void PlaySound(const char* path, AudioMgr::PlayType type)
{
    // The instance is used without a test, so sounds may be asked for only between Created and the
    // unloading of the scene.
    AssetFetch::Instance()->AudioManager->Play(path, false, type, AudioMgr::AudioType::effect);
}

} // namespace BrenkoGameSDK::Games::SquareRoad
