/*
 * Plays a group of tweens as one: a sequence is itself a tween, whose progress is a position on
 * its time line. Insert sets a tween's `sequence`, which makes the Tweener pass it over; from then
 * on Show turns progress into a position and SeekItems hands it to the items. The handle's methods
 * work out where an item goes.
 */
#include "Engine/Tween/TweenTask.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

class SequenceTask final : public TweenTask {
public:
    explicit SequenceTask(SceneObject& object) : TweenTask(object, 0) { ease = Ease::Linear; }

    void Insert(double start, TweenTask& task)
    {
        if (task.loops < 0 || task.sequence || IsWithin(task)) {
            throw std::invalid_argument(
                "a sequence cannot hold itself, an endless tween, or one that is in a sequence");
        }
        task.sequence = Ref<TweenTask>(*this);
        seconds = std::max(seconds, start + task.Length());
        // In the order of their beginnings, so that each reads what the earlier ones have left even in a long frame.
        const double begin = start + task.delay;
        const auto later =
            std::find_if(m_Items.begin(), m_Items.end(), [&](const Item& item) { return item.begin > begin; });
        m_Items.insert(later, {start, begin, task});
    }

    double lastAppended = 0; // the start of that item

private:
    struct Item {
        double start, begin; // before and after its delay
        Ref<TweenTask> task;
    };

    bool IsWithin(const TweenTask& other) const
    {
        // Climbs from holder to holder. If B is in A, an attempt to put A into B is caught here,
        // before seeking could go round for ever.
        const TweenTask* task = this;
        while (task != &other && task->sequence)
            task = task->sequence->Get();
        return task == &other;
    }

    void Show(int cycle, float progress) override
    {
        if (cycle != m_Cycle) {
            // The items are brought to the end of a forward cycle before the next begins, so a
            // long frame cannot leave them half done.
            if (!RunsBack(m_Cycle))
                SeekItems(seconds);
            if (!RunsBack(cycle))
                Rewind();
            m_Cycle = cycle;
        }
        SeekItems(seconds * std::clamp(progress, 0.0f, 1.0f));
    }

    void Rewind() override
    {
        m_Cycle = 0;
        SeekItems(kBeforeStart);
    }

    void SeekItems(double position)
    {
        // On the way back the later items are undone first, so the earliest has the last word on a
        // value they share.
        const bool forward = position >= std::exchange(m_Position, position);
        for (size_t i = 0; i < m_Items.size(); ++i) {
            // A copy, since a callback may insert an item and so move the others.
            const Item item = m_Items[forward ? i : m_Items.size() - 1 - i];
            if (item.task)
                item.task->Seek(position - item.start);
        }
    }

    // At 0, an item that starts there without a delay would already count as playing.
    static constexpr double kBeforeStart = -1;

    std::vector<Item> m_Items;
    double m_Position = kBeforeStart;
    int m_Cycle = 0;
};

SequenceTask* AsSequence(TweenTask* task)
{
    return static_cast<SequenceTask*>(task);
}

} // namespace

Sequence::Sequence(TweenTarget owner) : Tween(Tweener::Get().Start<SequenceTask>(owner.object)) {}

Sequence Sequence::Insert(float atSeconds, Tween tween) const
{
    // Left alone, the tween would play by itself, outside the sequence it was meant for.
    if (IsOver())
        tween.Kill();
    else if (!tween.IsOver())
        AsSequence(Task())->Insert(std::max(atSeconds, 0.0f), *tween.Task());
    return *this;
}

Sequence Sequence::Append(Tween tween) const
{
    // An item of 0.3 seconds, an interval of 1 and another item start at 0, 0.3 and 1.3, and a
    // Join after them also starts at 1.3.
    if (SequenceTask* task = AsSequence(Task()))
        task->lastAppended = task->seconds;
    return Join(tween);
}

Sequence Sequence::Join(Tween tween) const
{
    return Insert(IsOver() ? 0 : static_cast<float>(AsSequence(Task())->lastAppended), tween);
}

Sequence Sequence::AppendInterval(float seconds) const
{
    return IsOver() ? *this : Append(DelayedCall(Task()->owner, seconds, nullptr));
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const
{
    return IsOver() ? *this : Append(DelayedCall(Task()->owner, 0, std::move(callback)));
}

Sequence Sequence::InsertCallback(float atSeconds, std::function<void()> callback) const
{
    return IsOver() ? *this : Insert(atSeconds, DelayedCall(Task()->owner, 0, std::move(callback)));
}

} // namespace Engine
