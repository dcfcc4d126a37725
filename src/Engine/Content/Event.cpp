/*
 * Finds operations by name and runs them. GetOperation sends a finder through the Bind of the
 * object's components, so the function that lists their fields also offers their operations.
 * Calling an event runs the authored calls in order, then the signal's listeners.
 */
#include "Engine/Content/Event.h"

#include <fmt/core.h>

namespace Engine {
namespace {

class OperationFinder final : public Fields {
public:
    explicit OperationFinder(std::string_view name) : m_Name(name) {}

    std::function<void()> found;

private:
    bool Enter(std::string_view) override { return false; }

    void Operation(std::string_view name, const std::function<void()>& operation) override
    {
        // If several components offer the name, the first one is taken.
        if (name == m_Name && !found)
            found = operation;
    }

    std::string_view m_Name;
};

std::function<void()> GetOperation(SceneObject& object, std::string_view name)
{
    OperationFinder finder(name);
    for (Component& component : object.Components())
        component.Bind(finder);
    if (!finder.found)
        throw std::invalid_argument(fmt::format("{} offers no operation \"{}\"", object.Path(), name));
    return finder.found;
}

} // namespace

void Event::Call::Bind(Fields& fields)
{
    fields("target", target);
    fields("call", operation);
    // A misspelt name fails the load, not the click.
    fields.CheckWhenLinked([this] {
        if (target)
            GetOperation(target, operation);
    });
}

void Event::operator()()
{
    for (const Call& call : m_Calls) {
        // Looked up anew at each call, and throws if the target no longer offers the operation.
        if (call.target)
            GetOperation(call.target, call.operation)();
    }
    m_Signal();
}

} // namespace Engine
