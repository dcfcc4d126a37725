/*
 * Small helpers for the shell: discarding an object, running a screen's transition if it has one,
 * and parsing whole numbers.
 */
#include "Games/PVE/BlockPuzzle/Shell/ExtentionMethods.h"

#include "Games/PVE/BlockPuzzle/Shell/WindowTransition.h"

#include <charconv>

namespace BlockPuzzle {

using namespace Engine;

void Discard(SceneObject& object)
{
    object.SetActive(false);
    object.SetParent(nullptr, Keep::Local);
    Destroy(object);
}

bool ExtentionMethods::OnWindowLoad(SceneObject& target)
{
    auto* transition = target.Find<WindowTransition>();
    if (transition)
        transition->OnWindowAdded();
    return transition != nullptr;
}

bool ExtentionMethods::OnWindowRemove(SceneObject& target)
{
    auto* transition = target.Find<WindowTransition>();
    if (transition)
        transition->OnWindowRemove();
    return transition != nullptr;
}

int ExtentionMethods::TryParseInt(std::string_view text, int defaultValue)
{
    int value = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The text must be a number from end to end and fit an int. With a default of 5, "12" gives
    // 12, while "12px", an empty text and an overflow all give 5.
    return failure == std::errc() && end == text.data() + text.size() ? value : defaultValue;
}

} // namespace BlockPuzzle
