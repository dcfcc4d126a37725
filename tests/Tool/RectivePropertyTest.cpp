/*
 * Subscribes small views to a reactive value and compares the values that each was shown. A view's
 * lifetime decides how long its subscriptions last, and its single action lets a test alter the
 * property while it is notifying.
 */
#include "Tool/RectiveProperty.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using Tool::RectiveProperty;

namespace {

struct View {
    const Engine::Lifetime& Existence() const { return lifetime; }
    void ShowNegated(float value) { shown.push_back(-value); }
    void Show(float value)
    {
        shown.push_back(value);
        if (const auto action = std::exchange(once, {}))
            action();
    }

    Engine::Lifetime lifetime;
    std::vector<float> shown;
    std::function<void()> once;
};

TEST(RectiveProperty, TellsEachMethodOfEachTargetOnceOfEveryAssignment)
{
    RectiveProperty<float> health(5);
    View view, other;
    health.Subscibe(view, &View::Show);
    health.Subscibe(view, &View::ShowNegated);
    health.Subscibe(view, &View::Show);
    health.Subscibe(other, &View::Show);
    // Assigning the value it already has still notifies.
    health.SetValue(5);
    // Renewing the lifetime ends the subscriptions of this view.
    other.lifetime.Renew();
    health.SetValue(3);

    EXPECT_THAT(view.shown, ElementsAre(5, -5, 3, -3));
    EXPECT_THAT(other.shown, ElementsAre(5));
}

TEST(RectiveProperty, LetsASubscriberChangeTheValueAndTheList)
{
    RectiveProperty<float> health;
    View first, added;
    health.Subscibe(first, &View::Show);
    first.once = [&] {
        health.Subscibe(added, &View::Show);
        health.SetValue(2);
    };
    health.SetValue(1);
    // The nested assignment shows 2 to added. The outer round then reaches it too, and passes the
    // current value, not 1.
    EXPECT_THAT(added.shown, ElementsAre(2, 2));

    first.once = [&] { health.ValueChangeAction.clear(); };
    health.SetValue(3);
    EXPECT_THAT(first.shown, ElementsAre(1, 2, 3));
    EXPECT_THAT(added.shown, ElementsAre(2, 2));
}

} // namespace
