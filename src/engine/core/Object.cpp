#include "engine/core/Object.h"

#include "engine/core/Notifications.h"
#include "engine/core/Scheduler.h"

#include <limits>
#include <vector>

namespace engine {
namespace {

std::vector<Object*>& frameObjects()
{
    static auto* objects = new std::vector<Object*>;
    return *objects;
}

} // namespace

Object::~Object()
{
    Scheduler::unscheduleAll(this);
    Notifications::stopObserving(this);
}

void Object::autorelease()
{
    frameObjects().push_back(this);
}

void Object::destroy()
{
    // A destructor may hold its own object for a moment, which must not bring the count to zero again.
    m_references = std::numeric_limits<int>::max() / 2;
    delete this;
}

void releaseFrameObjects()
{
    while (!frameObjects().empty()) {
        for (Object* object : std::exchange(frameObjects(), {}))
            object->release();
    }
}

} // namespace engine
