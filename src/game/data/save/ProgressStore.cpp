/*
 * Keeps the player's progress in one static block behind C functions. The path comes first, then
 * the load, which replaces the whole block when there is a file, and only then the changes; they
 * reach the disk when QvtFree runs. Scenes and items are looked up by id in the used part of fixed
 * arrays. The functions share the block without a lock, so calls must not overlap between threads.
 */
#include "game/data/save/ProgressStore.h"

#include "game/data/save/ProgressBlock.h"

#include <algorithm>
#include <limits>
#include <span>

namespace {

using Item = ProgressBlock::Item;
using Scene = ProgressBlock::Scene;

constexpr int kUnsetPrice = 10000;

// Initialised at compile time, so static constructors elsewhere can already use it.
constinit ProgressBlock g_block;

/// Never destroyed, because the last save of a run comes from destructors at exit.
std::string& filePath()
{
    static auto* const path = new std::string;
    return *path;
}

std::span<Scene> scenes()
{
    return std::span(g_block.scenes).first(static_cast<std::size_t>(g_block.sceneCount));
}

std::span<Item> items()
{
    return std::span(g_block.items).first(static_cast<std::size_t>(g_block.itemCount));
}

// Returns the first entry that has the id and satisfies the predicate, or null. The pointer leads
// into g_block, so writing through it changes the progress itself.
template <typename Entry, typename Predicate>
Entry* findFirst(std::span<Entry> entries, int id, Predicate accepts)
{
    const auto found = std::ranges::find_if(entries, [&](const Entry& e) { return e.id == id && accepts(e); });
    return found == entries.end() ? nullptr : &*found;
}

template <typename Entry>
Entry* findFirst(std::span<Entry> entries, int id)
{
    return findFirst(entries, id, [](const Entry&) { return true; });
}

// Repeated ids are not detected: each takes another slot, while the writers still reach only the
// first. The entry is reset because a loaded file may have left data beyond the count.
template <typename Entry>
void append(std::array<Entry, ProgressBlock::kListCapacity>& list, std::int32_t& count, int id)
{
    if (count == ProgressBlock::kListCapacity)
        return;
    Entry& entry = list[static_cast<std::size_t>(count++)];
    entry = {};
    entry.id = static_cast<decltype(entry.id)>(id);
}

} // namespace

void QvtSetVerifyFilePath(const char* path)
{
    filePath() = path ? path : "";
}

int QvtLoadVerifyFile()
{
    g_block.load(filePath());
    return 1;
}

void QvtFree()
{
    // With no path set, or after a null one, nothing is written.
    if (!filePath().empty())
        g_block.save(filePath());
}

void QvtSetVersion(int version)
{
    // load takes a block as current only if this word equals kQvtVersion. One saved with another
    // value would be read as the older layout, with its fields four bytes off.
    g_block.version = version;
}

const char* QvtGetNickName()
{
    return g_block.nickname.front() == '\0' ? nullptr : g_block.nickname.data();
}

void QvtSetNickName(const char* name)
{
    // Filling a fresh array first clears the rest of a longer old name, keeps the final zero byte,
    // and lets name point into the block itself.
    decltype(g_block.nickname) nickname{};
    std::string_view(name ? name : "").copy(nickname.data(), nickname.size() - 1);
    g_block.nickname = nickname;
}

void QvtAddScene(int sceneId)
{
    append(g_block.scenes, g_block.sceneCount, sceneId);
}

short QvtIsSceneFinished(int sceneId)
{
    return findFirst(scenes(), sceneId, [](const Scene& scene) { return scene.finished == 1; }) ? 1 : 0;
}

void QvtFinishedScene(int sceneId)
{
    if (Scene* scene = findFirst(scenes(), sceneId))
        scene->finished = 1;
}

void QvtResetScene()
{
    for (Scene& scene : scenes())
        scene.finished = 0;
}

void QvtAddCoin(int amount)
{
    g_block.coins.add(amount);
}

void QvtSubCoin(int amount)
{
    // The difference is taken in 64 bits so that it cannot overflow before the clamp: 30 coins
    // less 50 gives -20, which is stored as 0.
    const std::int64_t left = std::int64_t{g_block.coins.get()} - amount;
    g_block.coins.set(static_cast<int>(std::clamp<std::int64_t>(left, 0, std::numeric_limits<int>::max())));
}

int QvtGetCoinTotall()
{
    return g_block.coins.get();
}

int QvtGetPlayTimes()
{
    return g_block.playTimes;
}

void QvtIncreasePlayTimes()
{
    if (g_block.playTimes < std::numeric_limits<int>::max())
        ++g_block.playTimes;
}

void QvtAddItem(int itemId)
{
    append(g_block.items, g_block.itemCount, itemId);
}

short QvtIsHaveItem(int itemId)
{
    const Item* item = findFirst(items(), itemId);
    return item && item->owned == 1 ? 1 : 0;
}

int QvtGetTotallItemsHave(int itemId)
{
    const Item* item = findFirst(items(), itemId, [](const Item& candidate) { return candidate.owned == 1; });
    return item ? item->count.get() : 0;
}

void QvtSetHaveItem(int itemId, int amount)
{
    if (Item* item = findFirst(items(), itemId)) {
        // Ownership is not taken back here: adding 3 and then -5 leaves a count of -2 on an item
        // that is still owned.
        item->owned = 1;
        item->count.add(amount);
    }
}

void QvtSetItemPrice(int itemId, int price)
{
    if (Item* item = findFirst(items(), itemId))
        item->price.set(price);
}

int QvtGetItemPrice(int itemId)
{
    // A price set to 0 counts as written, because the guarded form of 0 is not 0, so a free item
    // is told apart from one without a price.
    const Item* item = findFirst(items(), itemId, [](const Item& candidate) { return candidate.price.isWritten(); });
    return item ? item->price.get() : kUnsetPrice;
}

int QvtIsOnlineModeEnable()
{
    return 0;
}

int QvtSetGameGradeMax(int grade)
{
    g_block.gradeMax = grade;
    return 0;
}

int QvtSetGradePassed(int grade)
{
    g_block.gradePassed = grade;
    return 0;
}

int QvtGetGradePassed()
{
    return g_block.gradePassed;
}
