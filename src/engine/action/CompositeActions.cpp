// The actions that are made of other actions.
#include "engine/action/Actions.h"

#include <algorithm>

namespace engine {
namespace {

using Parts = std::vector<RefPtr<Action>>;

// Lets callers leave gaps in a list: {a, null, b} becomes {a, b}, so no composite has to test its
// parts for null.
Parts withoutNulls(const std::vector<Action*>& actions)
{
    Parts parts(actions.begin(), actions.end());
    std::erase(parts, nullptr);
    return parts;
}

/// A part's call-back may stop the whole action or start it again, so each step checks which run it belongs to.
class Composite : public Action {
public:
    explicit Composite(Parts parts)
        : m_parts(std::move(parts))
    {
    }

    void startWithTarget(Node* target) override
    {
        // Parts of an unfinished run are stopped while the old target is still set. Raising m_run
        // afterwards tells an update still on the call stack that its run is over.
        stop();
        Action::startWithTarget(target);
        ++m_run;
    }

    void stop() override
    {
        if (m_target) {
            for (const auto& part : m_parts)
                part->stop();
        }
        Action::stop();
    }

protected:
    std::vector<Action*> mapParts(Action* (Action::*convert)() const) const
    {
        std::vector<Action*> converted;
        for (const auto& part : m_parts)
            converted.push_back((part->*convert)());
        return converted;
    }

    template <typename Whole>
    Whole* withOwnTag(Whole* copy) const
    {
        // The factories build a new whole from cloned parts, so the tag has to be carried over
        // separately.
        copy->setTag(getTag());
        return copy;
    }

    Parts m_parts;
    // Counts starts, not stops. A loop copies it before calling a part and compares afterwards; a
    // difference means the fields now belong to a newer run.
    unsigned m_run = 0;
};

// Plays its parts one after another. With parts of 1 and 3 seconds, progress 0.5 is 2 seconds in:
// the first part gets 1 and is stopped, m_currentStart becomes 1, and the second gets (2 - 1) / 3.
// One large step can pass through several parts.
class Sequence : public Composite {
public:
    explicit Sequence(Parts parts)
        : Composite(std::move(parts))
    {
        for (const auto& part : m_parts)
            m_duration += part->getDuration();
    }

    void startWithTarget(Node* target) override
    {
        Composite::startWithTarget(target);
        m_current = 0;
        m_currentStart = 0;
        m_currentBegun = false;
    }

    void update(float progress) override
    {
        constexpr float kTolerance = 1e-4F;
        // Kept apart from m_target, because a part may stop the sequence while the instant parts
        // after it still need the node.
        Node* const node = m_target;
        const unsigned run = m_run;
        while (node && m_current < m_parts.size()) {
            Action& part = *m_parts[m_current];
            // Stopped by one of its own parts, a sequence still does what is due at that same instant.
            if (!m_target && part.getDuration() > 0)
                return;
            // A part starts only when its turn comes, so it reads the node as the parts before it
            // left it.
            if (!std::exchange(m_currentBegun, true))
                part.startWithTarget(node);
            const float time = progress * m_duration - m_currentStart;
            // At progress 1 no part is held back by rounding. A part without length also skips
            // this branch, which would divide by zero.
            if (progress < 1 && part.getDuration() > 0 && time + kTolerance < part.getDuration()) {
                part.update(std::max(time, 0.0F) / part.getDuration());
                return;
            }
            part.update(1);
            // The part may have restarted the sequence. Going on would then stop the new run's
            // part and skip ahead in it.
            if (run != m_run)
                return;
            part.stop();
            m_currentStart += part.getDuration();
            m_currentBegun = false;
            ++m_current;
        }
    }

    Action* clone() const override { return withOwnTag(sequence(mapParts(&Action::clone))); }

private:
    std::size_t m_current = 0;
    float m_currentStart = 0;
    bool m_currentBegun = false;
};

class Spawn : public Composite {
public:
    explicit Spawn(Parts parts)
        : Composite(std::move(parts))
    {
        for (const auto& part : m_parts)
            m_duration = std::max(m_duration, part->getDuration());
    }

    void startWithTarget(Node* target) override
    {
        Composite::startWithTarget(target);
        for (const auto& part : m_parts)
            part->startWithTarget(target);
    }

    void update(float progress) override
    {
        const unsigned run = m_run;
        for (const auto& part : m_parts) {
            // A part that reached its own end was stopped and is passed over here. After a restart
            // the old progress must not reach the new run.
            if (run == m_run && part->getTarget())
                updatePart(*part, progress);
        }
    }

    Action* clone() const override { return withOwnTag(spawn(mapParts(&Action::clone))); }

private:
    void updatePart(Action& part, float progress) const
    {
        const float time = std::max(progress, 0.0F) * m_duration;
        // The longest part gets progress untouched, so a value below 0 or above 1 from an easing
        // curve survives. A shorter part is converted: 2 seconds within 4 at progress 0.25 gives
        // time 1 and part progress 0.5.
        if (part.getDuration() > 0 && part.getDuration() == m_duration) {
            part.update(progress);
        } else if (time < part.getDuration()) {
            part.update(time / part.getDuration());
        } else {
            const unsigned run = m_run;
            part.update(1);
            if (run == m_run)
                part.stop();
        }
    }
};

/// Has one part, and starts it whenever it starts itself.
class Wrapper : public Composite {
public:
    explicit Wrapper(Action* inner)
        : Composite(Parts{RefPtr<Action>(inner)})
    {
        // The inner action must not be null; repeatForever and ease test that before they
        // construct a wrapper.
        m_duration = inner->getDuration();
    }

    void startWithTarget(Node* target) override
    {
        Composite::startWithTarget(target);
        inner().startWithTarget(target);
    }

protected:
    Action& inner() const { return *m_parts.front(); }
};

class RepeatForever : public Wrapper {
public:
    using Wrapper::Wrapper;

    void step(float dt) override
    {
        inner().step(dt);
        if (!m_target || !inner().isDone())
            return;
        const float length = inner().getDuration();
        // Time past the end is carried into the next round to keep the rhythm. With length 1 and
        // elapsed 3.25 the overrun is 2.25, and fmod leaves 0.25: whole missed rounds are skipped,
        // not replayed.
        const float overrun = std::max(inner().getElapsed() - length, 0.0F);
        inner().stop();
        inner().startWithTarget(m_target);
        // An action without length runs once per step; fmod by zero would give NaN.
        if (length > 0) {
            inner().step(0);
            if (m_target)
                inner().step(std::fmod(overrun, length));
        }
    }

    void update(float progress) override { inner().update(progress); }
    bool isDone() const override { return false; }
    Action* clone() const override { return withOwnTag(repeatForever(inner().clone())); }
};

using Curve = float (*)(float);

/// A cubic that first backs away by a tenth of the distance.
float backIn(float t)
{
    constexpr float kOvershoot = 1.70158F;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// Ball bounces, each twice as long and four times as high as the one before, ending at the top of the last.
float bounceIn(float t)
{
    // The spans 0.25, 0.5 and 1 plus half of the last span of 2 add up to 2.75, so t = 1 ends at
    // time 1 with halfSpan 1 and returns 1.
    constexpr float kTimeScale = 2.75F;
    constexpr float kFirstHalfSpan = 0.125F;
    float time = t * kTimeScale;
    float halfSpan = kFirstHalfSpan;
    while (halfSpan < 1 && time > 2 * halfSpan) {
        time -= 2 * halfSpan;
        halfSpan *= 2;
    }
    return time * (2 * halfSpan - time);
}

float exponentialIn(float t)
{
    constexpr float kDoublings = 10;
    return std::exp2(kDoublings * (t - 1));
}

template <Curve In>
float out(float t)
{
    return 1 - In(1 - t);
}

// Runs the curve at half size, then its mirror image: 0.75 gives 1 - In(0.5) / 2. Both halves meet
// at 0.5 when In(1) is 1.
template <Curve In>
float inOut(float t)
{
    return t < 0.5F ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

/// In the order of `Ease`.
constexpr Curve kEases[] = {
    backIn, out<backIn>, inOut<backIn>, out<bounceIn>, exponentialIn, inOut<exponentialIn>,
};

class Eased : public Wrapper {
public:
    Eased(Ease kind, Action* action)
        : Wrapper(action)
        , m_kind(kind)
    {
    }

    void update(float progress) override
    {
        // The ends bypass the curve so that the inner action gets exactly 0 and 1;
        // exponentialIn(0) would give about 0.001.
        inner().update(progress <= 0 || progress >= 1 ? progress : curve()(progress));
    }
    Action* clone() const override { return withOwnTag(ease(m_kind, inner().clone())); }

private:
    // The enumerator is the index, so a new Ease value needs its curve at the same place in
    // kEases.
    Curve curve() const { return kEases[static_cast<int>(m_kind)]; }

    Ease m_kind;
};

} // namespace

Action* sequence(const std::vector<Action*>& actions)
{
    return make<Sequence>(withoutNulls(actions));
}

Action* spawn(const std::vector<Action*>& actions)
{
    return make<Spawn>(withoutNulls(actions));
}

Action* repeat(Action* action, int times)
{
    // The same action fills every place, which works because a sequence stops each part before it
    // starts the next. Zero or negative times give an empty sequence.
    return action ? sequence(std::vector<Action*>(static_cast<std::size_t>(std::max(times, 0)), action)) : nullptr;
}

Action* repeatForever(Action* action)
{
    // A null action gives null, which sequence and spawn drop from their lists.
    return action ? make<RepeatForever>(action) : nullptr;
}

Action* ease(Ease curve, Action* action)
{
    return action ? make<Eased>(curve, action) : nullptr;
}

} // namespace engine
