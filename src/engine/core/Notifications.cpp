/*
 * Keeps one list of observers for the whole program and calls the matching handlers when a name is
 * posted. Handlers may observe, stop observing or post again while a post is under way, because
 * the post walks a copy of the list whose entries are shared with the original. No lock guards the
 * list.
 */
#include "engine/core/Notifications.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

struct Observation {
    Object* observer;
    std::string name;
    std::function<void(int)> handler;
};

using Observations = std::vector<std::shared_ptr<Observation>>;

Observations& observations()
{
    // Allocated and not deleted, so objects destroyed at program exit can still stop observing.
    static auto* all = new Observations;
    return *all;
}

bool isObserving(const Object* observer, std::string_view name)
{
    return std::ranges::any_of(observations(),
                               [&](const auto& entry) { return entry->observer == observer && entry->name == name; });
}

template <typename Predicate>
void removeObservations(Predicate matches)
{
    // A post under way holds a copy of the list, and skips the entries that have lost their observer.
    for (const auto& entry : observations()) {
        if (matches(*entry))
            entry->observer = nullptr;
    }
    std::erase_if(observations(), [](const auto& entry) { return !entry->observer; });
}

} // namespace

void Notifications::observe(Object* observer, std::string_view name, std::function<void(int)> handler)
{
    if (isObserving(observer, name))
        return;
    // Stays set from here on; it spares objects that never observed the search when they are
    // destroyed.
    observer->m_hadObservers = true;
    observations().push_back(
        std::make_shared<Observation>(Observation{observer, std::string(name), std::move(handler)}));
}

void Notifications::stopObserving(const Object* observer, std::string_view name)
{
    removeObservations([&](const Observation& entry) { return entry.observer == observer && entry.name == name; });
}

void Notifications::stopObserving(const Object* observer)
{
    if (observer->m_hadObservers)
        removeObservations([&](const Observation& entry) { return entry.observer == observer; });
}

void Notifications::post(std::string_view name, int value)
{
    // Entries added by a handler are not in this copy, and first hear the next post.
    for (const auto& entry : Observations(observations())) {
        if (entry->observer && entry->name == name) {
            // The handler may give up the last other reference to its observer.
            const RefPtr<Object> alive(entry->observer);
            entry->handler(value);
        }
    }
}

} // namespace engine
