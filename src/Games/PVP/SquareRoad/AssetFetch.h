#pragma once

#include "Engine/Core/Signal.h"
#include "Games/PVP/SquareRoad/AudioPath.h"
#include "Games/PVP/SquareRoad/Config.h"
#include "Tool/ClipPlayer.h"

namespace BrenkoGameSDK::Games::SquareRoad {

class AudioMgr final : public Tool::ClipPlayer {};

/// The scene's one component. It holds the game's content, gives the match its frames and hosts its routines.
class AssetFetch final : public Engine::Component {
public:
    template <class T>
    using ByColor = std::array<T, 4>;
    using Digits = std::array<Engine::SpritePtr, 10>;

    /// Missing while the scene is not loaded.
    static Engine::Ref<AssetFetch> Instance() { return s_Instance; }

    void Bind(Engine::Fields& fields) override;

    SquareRoad::Config Config;
    Engine::Template GridPrefab, SoldierPrefab, CursorPrefab, SelectedLinePrefab, MainUIPrefab;
    ByColor<Engine::Template> SquarePrefabs;
    Digits NumberSprites;
    ByColor<Engine::Color> LineBgColor;
    ByColor<Engine::Template> SoldierPrefabs; // the figures
    ByColor<Engine::Template> BirthEffectPrefab, EliminateEffectPrefab, ExplosionNormalEffectPrefab, TrackEffectPrefab;
    float BirthEffectAliveSecond = 0, EliminateEffectAliveSecond = 0; // how long the round waits for them

    Engine::Signal<float> OnUpdate;
    Engine::Ref<AudioMgr> AudioManager;

private:
    void Created() override;
    void Tick() override;

    static inline Engine::Ref<AssetFetch> s_Instance;
};

void PlaySound(const char* path, AudioMgr::PlayType type = AudioMgr::PlayType::OnlyOne);

} // namespace BrenkoGameSDK::Games::SquareRoad
