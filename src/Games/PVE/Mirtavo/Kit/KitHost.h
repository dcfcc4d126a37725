#pragma once

namespace Mirtavo {

/// All that the match-3 kit knows of whoever runs it.
class KitHost {
public:
    /// The running total, after every score update.
    virtual void SetScore(int score) const = 0;
    /// The level has ended, won or lost.
    virtual void OnGameSuccess() = 0;
    /// The exit button was pressed.
    virtual void GameExit() = 0;
    /// The button of the win or lose popup was pressed.
    virtual void TrySettleGame() = 0;

    int curLevel = 3;
    /// While it is set, the next score update adds the start bonus and clears it.
    bool IsFirst = true;

protected:
    ~KitHost() = default;
};

/// Lets scenes use the kit's components. The host must outlive them.
void RegisterKit(KitHost& host);

} // namespace Mirtavo
