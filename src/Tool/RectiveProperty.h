#pragma once

#include "Engine/Core/Lifetime.h"

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <vector>

namespace Tool {

/// A value that tells its subscribers of every assignment, also of one that changes nothing.
template <class T>
class RectiveProperty {
public:
    struct Observer {
        Engine::Owner owner;
        std::any identity; // its target and method
        std::function<void(T)> call;
    };

    RectiveProperty() = default;
    explicit RectiveProperty(T initValue) : _value(std::move(initValue)) {}

    const T& Value() const { return _value; }

    /// Walks the live list by position, and gives each subscriber the value as it is by then.
    void SetValue(T value)
    {
        _value = std::move(value);
        for (size_t i = 0; i < ValueChangeAction.size(); ++i) {
            if (const auto observer = ValueChangeAction[i]; !observer->owner.IsGone())
                observer->call(_value);
        }
    }

    /// `health.Subscibe(*this, &HealthBar::Show)`, for as long as the target exists. Doing so again changes nothing.
    template <class Target, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Subscibe(Target& target, Method obsever)
    {
        const std::pair identity(&target, obsever);
        const auto isSame = [&](const auto& other) {
            const auto* otherIdentity = std::any_cast<std::pair<Target*, Method>>(&other->identity);
            return otherIdentity && *otherIdentity == identity && !other->owner.IsGone();
        };
        if (std::ranges::none_of(ValueChangeAction, isSame)) {
            ValueChangeAction.push_back(
                std::make_shared<Observer>(Observer{target, identity, std::bind_front(obsever, &target)}));
        }
    }

    /// The subscribers in their order. It may be cleared or replaced, also by one of them.
    std::vector<std::shared_ptr<const Observer>> ValueChangeAction;

private:
    T _value{};
};

} // namespace Tool
