#pragma once

#include "Engine/Scene/Component.h"

// No shipped scene carries these. Add one to a scene while you need it.
namespace BlockPuzzle {

/// Wipes the whole application's preferences.
class DeletAllPrefs final : public Engine::Component {
    void Started() override;
};

/// The key C saves a numbered screenshot, at twice the resolution, in the data folder.
class CaptureScreenshot final : public Engine::Component {
    void Started() override;
    void Tick() override;

    int captureIndex = 0;
};

/// Notes when the game was first and last opened.
class DateTimeManager final : public Engine::Component {
public:
    static inline Engine::Ref<DateTimeManager> instance;

    void UpdateDateData();

    int lastOpenedDays = 0; // from the opening before this one

private:
    void Created() override;
};

} // namespace BlockPuzzle
