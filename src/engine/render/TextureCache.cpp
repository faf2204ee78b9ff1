/*
 * Keeps decoded pictures by name, loading them at once or on a background thread. `loadAsync`
 * queues a request and, when the picture is not cached, a decoding job. `deliverArrivals` later
 * takes requests from the front, puts their textures in the map and runs their completions. The
 * loader thread does nothing but decode; the map and the request queue have no lock, so they
 * belong to one thread.
 */
#include "engine/render/TextureCache.h"

#include "engine/render/Image.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <thread>

namespace engine::TextureCache {
namespace {

using Decoded = std::optional<TextureData>;

Decoded decode(std::string_view name, PixelFormat format)
{
    const std::optional<Image> image = Image::load(name);
    return image ? Decoded(std::in_place, *image, format) : std::nullopt;
}

/// Decodes pictures in order on a thread of its own. Destroying it abandons those not yet begun.
class Loader {
public:
    Loader() = default;
    Loader(const Loader&) = delete;
    Loader& operator=(const Loader&) = delete;
    ~Loader()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }

    std::future<Decoded> request(const std::string& name, PixelFormat format)
    {
        const std::lock_guard lock(m_mutex);
        m_jobs.emplace_back([name, format] { return decode(name, format); });
        m_wake.notify_one();
        // Still under the lock, since the loader could otherwise take the job off the queue before
        // its future is fetched.
        return m_jobs.back().get_future();
    }

private:
    void run()
    {
        while (true) {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
            if (m_stopping)
                return;
            std::packaged_task<Decoded()> job = std::move(m_jobs.front());
            m_jobs.pop_front();
            // Decoding runs unlocked, so that `request` need not wait for it.
            lock.unlock();
            job();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::packaged_task<Decoded()>> m_jobs;
    bool m_stopping = false;
    // Declared last, so that the lock, the condition and the queue exist before the thread starts
    // using them.
    std::thread m_thread{&Loader::run, this};
};

struct Request {
    std::string name;
    RefPtr<Object> owner;
    std::function<void(Texture*)> completion;
    RefPtr<Texture> cached;
    std::future<Decoded> decoding; ///< only when nothing was cached

    // `cached` is tested first: such a request has a default future, on which `wait_for` must not
    // be called.
    bool isReady() const { return cached || decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
};

struct State {
    std::map<std::string, RefPtr<Texture>, std::less<>> textures;
    std::deque<Request> requests;
    std::optional<Loader> loader;
    bool deterministic = false;
};

State& state()
{
    static auto* instance = new State;
    return *instance;
}

Texture* find(std::string_view name)
{
    const auto found = state().textures.find(name);
    return found == state().textures.end() ? nullptr : found->second.get();
}

/// A texture that was loaded in the meantime stays, since sprites may be using it.
Texture* keep(const std::string& name, Texture* texture)
{
    // Two requests for one name, made before either arrives, both decode it. The second result is
    // dropped and both completions get the first texture, unless that was removed in between.
    return state().textures.try_emplace(name, texture).first->second;
}

Texture* keep(const std::string& name, Decoded data)
{
    return data ? keep(name, make<Texture>(std::move(*data), name)) : nullptr;
}

void deliverOldest()
{
    // Taken off the queue first, because the completion may add requests. The local request holds
    // the owner until the completion has returned.
    Request request = std::move(state().requests.front());
    state().requests.pop_front();
    request.completion(request.cached ? keep(request.name, request.cached.get())
                                      : keep(request.name, request.decoding.get()));
}

} // namespace

Texture* load(std::string_view name)
{
    Texture* cached = find(name);
    return cached ? cached : keep(std::string(name), decode(name, Texture::defaultFormat()));
}

bool contains(std::string_view name)
{
    return find(name) != nullptr;
}

void loadAsync(std::string_view name, Object* owner, std::function<void(Texture*)> completion)
{
    Request request{std::string(name), RefPtr(owner), std::move(completion), RefPtr(find(name)), {}};
    if (!request.cached) {
        if (!state().loader)
            state().loader.emplace();
        request.decoding = state().loader->request(request.name, Texture::defaultFormat());
    }
    state().requests.push_back(std::move(request));
}

void remove(std::string_view name)
{
    state().textures.erase(std::string(name));
}

void removeUnused()
{
    // One reference is the map's own. A texture waiting in `Request::cached` has a second, so it
    // stays.
    std::erase_if(state().textures, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void deliverArrivals()
{
    // Arrivals keep request order: with the second of three still decoding, the first is delivered
    // and the third waits, even if it is ready.
    const std::deque<Request>& requests = state().requests;
    if (state().deterministic) {
        // One request per call, ready or not: fetching its result blocks until that picture is
        // decoded.
        if (!requests.empty())
            deliverOldest();
        return;
    }
    // What a completion requests has to wait for the next frame.
    for (std::size_t due = requests.size(); due > 0 && requests.front().isReady(); --due)
        deliverOldest();
}

void setDeterministic(bool deterministic)
{
    state().deterministic = deterministic;
}

void shutDown()
{
    // Joins the loader before the requests go. Their completions are dropped without being run.
    state().loader.reset();
    std::exchange(state().requests, {}).clear();
    state().textures.clear();
}

} // namespace engine::TextureCache
