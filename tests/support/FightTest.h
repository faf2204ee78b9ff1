#pragma once

#include "engine/core/Files.h"
#include "game/data/rule/RuleFile.h"
#include "game/enemy/BulletNpc.h"
#include "game/stage/GrivoGameMgr.h"
#include "support/EffectsTest.h"

#include <filesystem>
#include <random>

/// An `EffectsTest` for enemies and bosses, without a stage around them. Rule files that the test writes take the
/// place of the package's.
class FightTest : public EffectsTest {
protected:
    FightTest()
    {
        std::filesystem::create_directory_symlink(playtest::builtResourceDirectory(), m_root.path() + "/package");
        engine::Files::setResourceRoot(m_root.path());
        engine::Files::setSearchPaths({"edited", "package"});
    }

    ~FightTest() override
    {
        setFrameObserver({});
        GrivoGameMgr::destroyInstance();
    }

    static std::vector<std::byte> packagedBytes(const std::string& name)
    {
        const std::string text = engine::Files::readFile(playtest::builtResourceDirectory() + "/" + name).value();
        const auto bytes = std::as_bytes(std::span(text));
        return {bytes.begin(), bytes.end()};
    }

    void writeRules(const std::string& name, const std::vector<std::byte>& bytes) const
    {
        const std::filesystem::path path = m_root.path() + "/edited/" + name;
        std::filesystem::create_directories(path.parent_path());
        ASSERT_TRUE(engine::Files::replaceFile(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()}));
    }

    /// Overwrites some of the bytes that are in use: most of a rule file is padding and empty lists.
    static std::vector<std::byte> damaged(std::vector<std::byte> bytes, std::size_t headerSize, unsigned seed)
    {
        std::mt19937 dice(seed);
        for (std::size_t i = headerSize; i + 3 < bytes.size(); ++i) {
            const bool inUse = bytes[i] != std::byte{0} && bytes[i] != std::byte{0xff};
            if (inUse && dice() % 40 == 0)
                bytes[i + dice() % 4] = static_cast<std::byte>(dice());
        }
        return bytes;
    }

    /// A player's bullet of that power, pointing up, 44 px long.
    static BulletBase* playerBullet(engine::Vec2 position, int power)
    {
        BulletBase* bullet = BulletNpc::create(7, power, 0, 0);
        bullet->setOwnerId(0);
        bullet->setPosition(position);
        return bullet;
    }

    static const BulletList& enemyBullets() { return BarrageMgr::shareBarrageMgr()->getEnemyBarrage(); }

private:
    playtest::TemporaryDirectory m_root;
};
