// The linker routes this program's file operations through the wrappers at the end, which can fail any one of them
// or kill the process there.
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "game/data/save/GameData.h"
#include "game/data/save/ProgressStore.h"
#include "playtest/harness/Harness.h"
#include "playtest/session/ChildProcess.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <csignal>
#include <cstdarg>

namespace {

// Fails makes the struck call return -1 with ENOSPC, so the saving code runs on and can react.
// Kills ends the process inside that call, so no later step or cleanup of the save runs.
enum class Fault { Fails, Kills };

/// Lives in memory that the launches share with the test.
struct Sabotage {
    Fault fault = Fault::Fails;
    // Each wrapped call takes one off; at 0 the next call is struck, and -1 means that none will
    // be. With 2, two calls pass and the third is struck, which leaves -1, so one setting strikes
    // at most once.
    int operationsUntilFault = -1;
    bool struck = false;
    int loadedValue = 0;
};

Sabotage& sabotage()
{
    // The mapping is shared and anonymous, so what a launch writes here outlives it, even when it
    // is killed. It must exist before the child process starts; launchAndSave sees to that by
    // resetting it first.
    static auto* shared =
        new (mmap(nullptr, sizeof(Sabotage), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Sabotage;
    return *shared;
}

bool isDue()
{
    return sabotage().operationsUntilFault >= 0 && sabotage().operationsUntilFault-- == 0;
}

int strike()
{
    // Set before the signal, because nothing after SIGKILL runs and the test loop needs to know
    // that the fault was reached.
    sabotage().struck = true;
    if (sabotage().fault == Fault::Kills)
        std::raise(SIGKILL);
    errno = ENOSPC;
    return -1;
}

struct SavedFile {
    const char* name;
    int (*load)();
    void (*save)(int value);
};

// Returns a reference, so the same path serves to read the count after a load and to change it
// before a save.
int& savedPassCount()
{
    return GameData::shareGameData()->getDataBossMode()->getDataBossModePassInfo(3)->passCount;
}

const SavedFile kFiles[] = {
    {"progress",
     [] {
         QvtSetVerifyFilePath((engine::Files::writablePath() + kQvtFileName).c_str());
         QvtLoadVerifyFile();
         return QvtGetCoinTotall();
     },
     [](int value) {
         QvtSetVersion(kQvtVersion);
         // The total can only be moved by an amount, so the difference is added: going from 111 to
         // 222 adds 111. This relies on the load that comes before each save.
         QvtAddCoin(value - QvtGetCoinTotall());
         QvtFree();
     }},
    {"save",
     [] {
         GameData::shareGameData()->LoadData();
         return savedPassCount();
     },
     [](int value) {
         savedPassCount() = value;
         GameData::shareGameData()->SaveData();
     }},
    {"settings", [] { return engine::Settings::getInteger("value"); },
     [](int value) {
         engine::Settings::setInteger("value", value);
         engine::Settings::flush();
     }},
};

class InterruptedSave : public testing::TestWithParam<std::tuple<SavedFile, Fault>> {
protected:
    void launchAndSave(int value, int faultyOperation = -1)
    {
        // Clears the flag and the loaded value of the round before, and leaves the countdown at -1
        // so that the load is not struck.
        sabotage() = {std::get<Fault>(GetParam())};
        playtest::runInChildProcess([&] {
            file().load();
            // Armed after the load, so operation 0 is the first one of the save itself.
            sabotage().operationsUntilFault = faultyOperation;
            file().save(value);
            sabotage().operationsUntilFault = -1;
            return true;
        });
        // A child that ends early skips its own reset, and a count left in shared memory would
        // carry on in the test's process.
        sabotage().operationsUntilFault = -1;
    }

    int launchAndLoad()
    {
        EXPECT_TRUE(playtest::runInChildProcess([&] {
            // The launch itself reports only success, so the number travels through the shared
            // memory. The struck flag is left alone here, as the test loop still has to read it.
            sabotage().loadedValue = file().load();
            return true;
        }));
        return sabotage().loadedValue;
    }

    static const SavedFile& file() { return std::get<SavedFile>(GetParam()); }
};

TEST_P(InterruptedSave, TheNextLaunchFindsTheOldContentOrTheNew)
{
    constexpr int kOld = 111;
    constexpr int kNew = 222;
    const playtest::TemporaryDirectory saves;
    ASSERT_TRUE(engine::Files::setWritablePath(saves.path()));

    std::vector<int> found;
    do {
        // Each round starts from a complete save of 111, then strikes one operation later than the
        // round before. Once the countdown outlasts the save, nothing is struck and the loop ends,
        // so eight operations give nine entries.
        launchAndSave(kOld);
        launchAndSave(kNew, static_cast<int>(found.size()));
        found.push_back(launchAndLoad());
    } while (sabotage().struck);

    // Open, write, sync, close and rename; then open, sync and close the directory; then a save left alone.
    EXPECT_EQ(found, (std::vector{kOld, kOld, kOld, kOld, kOld, kNew, kNew, kNew, kNew}));
}

INSTANTIATE_TEST_SUITE_P(AtEachFileOperation, InterruptedSave,
                         testing::Combine(testing::ValuesIn(kFiles), testing::Values(Fault::Fails, Fault::Kills)),
                         [](const auto& test) {
                             return std::string(std::get<SavedFile>(test.param).name)
                                    + (std::get<Fault>(test.param) == Fault::Fails ? "_fails" : "_killed");
                         });

} // namespace

// NOLINTBEGIN(bugprone-reserved-identifier): the linker's names
extern "C" {

int __real_open(const char* path, int flags, ...);
ssize_t __real_write(int file, const void* bytes, size_t count);
int __real_fsync(int file);
int __real_close(int file);
int __real_rename(const char* from, const char* to);

int __wrap_open(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const auto mode = va_arg(arguments, mode_t);
    va_end(arguments);
    return isDue() ? strike() : __real_open(path, flags, mode);
}

ssize_t __wrap_write(int file, const void* bytes, size_t count)
{
    if (!isDue())
        return __real_write(file, bytes, count);
    // Half of the bytes really reach the file, 50 of 101 for instance, so the fault leaves a torn
    // file and not an empty one.
    __real_write(file, bytes, count / 2);
    return strike();
}

int __wrap_fsync(int file)
{
    return isDue() ? strike() : __real_fsync(file);
}

int __wrap_close(int file)
{
    // The descriptor is closed even when a failure is reported, unlike the other wrappers'
    // operations, which a fault replaces or cuts short.
    const int result = __real_close(file);
    return isDue() ? strike() : result;
}

int __wrap_rename(const char* from, const char* to)
{
    return isDue() ? strike() : __real_rename(from, to);
}
}
// NOLINTEND(bugprone-reserved-identifier)
