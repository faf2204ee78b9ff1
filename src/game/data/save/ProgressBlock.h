#pragma once

#include "game/data/save/ValueGuard.h"

#include <array>
#include <cstdint>
#include <string>

/// The progress store's block, byte for byte as it is saved.
struct ProgressBlock {
    static constexpr int kListCapacity = 32;

    struct Scene {
        std::int16_t id = 0;
        std::int16_t finished = 0;
    };

    struct Item {
        std::int32_t id = 0;
        GuardedInt count;
        GuardedInt price;
        std::int32_t owned = 0;
        std::int32_t usedTotal = 0;
    };

    struct Medal {
        std::int32_t key = 0;
        GuardedInt capacity;
    };

    /// Without a file the block stays as it is. A damaged file is emptied, and one in the older layout rewritten.
    void load(const std::string& path);
    void save(const std::string& path) const;

    std::int32_t version = 0;
    std::array<char, 68> nickname{};
    std::array<char, 128> reserved{};
    std::int32_t sceneCount = 0;
    std::array<Scene, kListCapacity> scenes{};
    GuardedInt totalScore;
    GuardedInt coins;
    std::int32_t playTimes = 0;
    std::int32_t fullLifeCount = 0;
    std::int32_t deathCount = 0;
    std::int32_t itemCount = 0;
    std::array<Item, kListCapacity> items{};
    std::int32_t medalCount = 0;
    std::array<Medal, 11> medals{};
    std::int32_t gradeMax = 0;
    std::int32_t gradePassed = 0;
    std::int32_t mapDataLocation = 0;
};

static_assert(sizeof(ProgressBlock) == 1100);
