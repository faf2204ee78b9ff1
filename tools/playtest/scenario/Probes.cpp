/*
 * Reads the state of the running game for a scenario and turns it into a Value, a number or a
 * text. readProbe looks up the first word in kProbes, and the probe found there takes whatever
 * further words it needs from the same Words. Probes about what is on screen go through select,
 * which finds nodes with a word from kSelectors and then narrows them with `in` and `nth`. The
 * wrappers around the probes adapt plain functions to one signature and supply kAbsent where there
 * is nothing to read.
 */
#include "playtest/scenario/Vocabulary.h"

#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "game/boss/BossMgr.h"
#include "game/data/save/ObscuredSettings.h"
#include "game/data/save/ProgressStore.h"
#include "game/data/user/BKUserData.h"
#include "game/enemy/EnemyMgr.h"
#include "game/hud/StatusBar.h"
#include "game/player/PlayerBase.h"
#include "game/stage/GrivoGameMgr.h"

#include <algorithm>

namespace playtest {
namespace {

using Probe = std::function<Value(Session&, Words&)>;

/// What a probe gives when there is nothing to read: a plane's blood outside a stage, an absent setting.
constexpr int kAbsent = -1;

GrivoGameMgr& manager()
{
    return *GrivoGameMgr::shareGrivoGameMgr();
}

// A Value passes through unchanged, which lets the wrappers below nest inside probe. Whatever
// converts to a string becomes text, and the rest becomes a number, so a bool reads as 1 or 0.
Value toValue(const auto& result)
{
    if constexpr (std::is_same_v<decltype(result), const Value&>)
        return result;
    else if constexpr (std::is_convertible_v<decltype(result), std::string>)
        return std::string(result);
    else
        return static_cast<double>(result);
}

/// A probe from a function that takes nothing, the words, or the session and the words.
template <typename Read>
Probe probe(Read read)
{
    // The first signature that fits decides what is passed on, so a reader names only the
    // parameters it uses.
    return [read]([[maybe_unused]] Session& session, [[maybe_unused]] Words& words) {
        if constexpr (std::is_invocable_v<Read>)
            return toValue(read());
        else if constexpr (std::is_invocable_v<Read, Words&>)
            return toValue(read(words));
        else
            return toValue(read(session, words));
    };
}

template <typename Read>
Probe ofPlane(Read read)
{
    // Both branches go through toValue because the two sides of the conditional need one common
    // type. The plane is looked up on every read, as it may have come or gone since the last.
    return probe([read] { return Session::plane() ? toValue(read(*Session::plane())) : toValue(kAbsent); });
}

template <typename Read>
Probe ofStatusBar(Read read)
{
    return probe([read] {
        const StatusBar* bar = manager().getStatusBar();
        return bar ? toValue(read(*bar)) : toValue(kAbsent);
    });
}

template <typename Read>
Probe ofSelected(Read read)
{
    return probe([read](Words& words) {
        const Sight::Nodes found = select(words);
        // Of several matches the last one is read. Sight::Nodes may be empty, and back() must not
        // be called then.
        return found.empty() ? toValue(kAbsent) : toValue(read(*found.back()));
    });
}

// The entries hold functions, so nothing is read from the game until a scenario asks. Positions
// are rounded so that a scenario can compare them with whole numbers. A probe has to take exactly
// its own words, since the comparison that follows is read from the same line.
const Glossary<Probe> kProbes{
    {"count", probe([](Words& words) { return select(words).size(); })},
    {"text-of", ofSelected(Sight::textOf)},
    {"picture-of", ofSelected(Sight::pictureOf)},
    {"x-of", ofSelected([](const engine::Node& node) { return std::round(Sight::centreOf(node).x); })},
    {"y-of", ofSelected([](const engine::Node& node) { return std::round(Sight::centreOf(node).y); })},

    {"ended", probe([](Session& session, Words&) { return session.runtime().hasEnded(); })},
    {"logged", probe([](Session& session, Words& words) { return session.countLogLines(words.text()); })},
    {"sounds", probe([](Session& session, Words& words) { return session.countSounds(words.text()); })},
    {"music", probe([] { return engine::Audio::isMusicPlaying() ? engine::Audio::currentMusic() : ""; })},
    {"music-volume", probe(engine::Audio::musicVolume)},
    {"saved-file",
     probe([](Words& words) { return engine::Files::exists(engine::Files::writablePath() + words.text()); })},

    {"coins", probe(QvtGetCoinTotall)},
    {"item", probe([](Words& words) { return QvtGetTotallItemsHave(words.integer()); })},
    {"owns", probe([](Words& words) { return QvtIsHaveItem(words.integer()) != 0; })},
    {"nickname", probe([] { return QvtGetNickName() ? QvtGetNickName() : ""; })},
    {"setting", probe([](Words& words) { return BKGetIntegerForKey(words.text().c_str(), kAbsent); })},
    {"string", probe([](Words& words) { return engine::Settings::getString(words.text()); })},
    {"passed", probe(BKUserData::getScenePassID)},

    {"scene", probe([] { return manager().GetCurrentScene(); })},
    {"playing", probe([] { return manager().isPlaying(); })},
    {"lives", probe([] { return manager().getPlaneLifeCount(); })},
    {"kills", probe([] { return manager().GetEnemyDestroyed(); })},
    {"enemies", probe([] { return EnemyMgr::shareEnemyMgr()->getEnemyList().size(); })},
    {"boss", probe([] { return BossMgr::shareBossMgr()->GetCurrentBossHandle() != nullptr; })},
    {"blood", ofPlane([](const PlayerBase& plane) { return plane.getRemainLife(); })},
    {"dead", ofPlane([](const PlayerBase& plane) { return plane.isDead(); })},
    {"plane-x", ofPlane([](const PlayerBase& plane) { return std::round(plane.getPosX()); })},
    {"plane-y", ofPlane([](const PlayerBase& plane) { return std::round(plane.getPosY()); })},
    {"run-coins", ofStatusBar([](const StatusBar& bar) { return bar.getCoinCurrent(); })},
    {"charge", ofStatusBar([](const StatusBar& bar) { return bar.getXuliCurrent(); })},
};

const Glossary<std::function<Sight::Nodes(Words&)>> kSelectors{
    {"class", [](Words& words) { return Sight::ofClass(words.text()); }},
    {"tag", [](Words& words) { return Sight::tagged(words.integer()); }},
    {"widget", [](Words& words) { return Sight::widgets(words.text()); }},
    {"picture", [](Words& words) { return Sight::pictures(words.text()); }},
    {"text", [](Words& words) { return Sight::texts(words.text()); }},
};

// Climbs the parents until one of them is in the list or the chain ends at null. The node itself
// does not count, so a node is not below itself.
bool isBelowAny(const engine::Node* node, const Sight::Nodes& ancestors)
{
    return node && (std::ranges::count(ancestors, node->getParent()) > 0 || isBelowAny(node->getParent(), ancestors));
}

} // namespace

Value readProbe(Session& session, Words& words)
{
    return lookUp(kProbes, words)(session, words);
}

Sight::Nodes select(Words& words)
{
    // The order is fixed: the selector, then `in`, then `nth`. The ancestors are read by a
    // recursive call that takes an `nth` of its own, so in `widget a in class B nth 1` the index
    // picks among the nodes of class B, and each `widget a` below that one is kept.
    Sight::Nodes found = lookUp(kSelectors, words)(words);
    if (words.accept("in")) {
        const Sight::Nodes ancestors = select(words);
        std::erase_if(found, [&](const engine::Node* node) { return !isBelowAny(node, ancestors); });
    }
    if (words.accept("nth")) {
        // Counts from 0. An index past the end gives no nodes instead of an error, and so does a
        // negative one, which turns into a huge unsigned number.
        const auto index = static_cast<std::size_t>(words.integer());
        found = index < found.size() ? Sight::Nodes{found[index]} : Sight::Nodes();
    }
    return found;
}

} // namespace playtest
