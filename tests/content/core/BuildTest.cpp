/*
 * Exercises the build from cached steps to installed files. The fixture's join makes a one-job
 * plan whose steps log themselves in m_ran, so a test can tell which work was done and which came
 * from the cache. That cache is kept between calls within a test, and the order of the calls
 * therefore matters. The other tests narrow a plan to chosen jobs, and install one package over
 * another.
 */
#include "content/SourceTree.h"
#include "content/core/Digest.h"
#include "content/core/Install.h"
#include "game/data/save/Rc4.h"

using namespace content;
using testing::ElementsAre;

namespace {

class Build : public SourceTree {
protected:
    /// One job that joins its steps, each of which gives its letter or, for '!', fails.
    std::string join(std::string_view letters)
    {
        // The log covers one call only, while the cache lives on, so an empty log afterwards means
        // that nothing had to run.
        m_ran.clear();
        Job job{"word", "words.txt", "joiner", [this](const std::vector<std::string>& pieces) {
                    m_ran += '+';
                    return Package{{"word", fmt::to_string(fmt::join(pieces, "\n"))}};
                }};
        for (const char letter : letters) {
            const std::string text(1, letter);
            // A step is known by the digest of its letter, so equal letters share one result. The
            // letter is captured by copy because the step runs after this loop has ended.
            job.steps.push_back({digest({text}), [this, text] {
                                     // The letter is logged before the failure, so a failed
                                     // attempt still shows.
                                     m_ran += text;
                                     if (text == "!")
                                         fail("words.txt:1", "no");
                                     return std::string(text);
                                 }});
        }
        return content::build({.sources = {}, .font = {}, .jobs = {job}}, cache()).at("word");
    }

    std::string m_ran;
};

TEST_F(Build, OnlyWhatChangedRunsAgainAndFailuresAreNotCached)
{
    EXPECT_EQ(join("aba"), "a\nb\na");
    // The second a has the same digest as the first and does not run again.
    EXPECT_EQ(m_ran, "ab+");
    EXPECT_EQ(join("aba"), "a\nb\na");
    EXPECT_EQ(m_ran, "");
    EXPECT_EQ(join("bca"), "b\nc\na");
    // Only c is new, but the pieces differ from those joined before, so the joining runs too.
    EXPECT_EQ(m_ran, "c+");

    // In the first round d still runs although '!' has failed, and its result is kept. In the
    // second only '!' is tried again. The joining is never reached, so no '+' appears.
    for (const char* expected : {"!d", "!"}) {
        EXPECT_THAT([&] { join("!d"); }, FailsWith("words.txt:1: no"));
        EXPECT_EQ(m_ran, expected);
    }
}

TEST_F(Build, APartialBuildKeepsTheJobsThatMatchAndSkipsTheChecks)
{
    const auto job = [](const std::string& name, const std::string& source) {
        return Job{name, source, "", [name](const auto&) { return Package{{name, ""}}; }};
    };
    Plan plan{.sources = {},
              .font = {},
              .jobs = {job("map/1", "art/a.xml"), job("map/2", "art/b.xml"), job("role/1", "art/c.xml")}};
    // This check fails on any package, which makes it a probe for whether the checks run at all.
    plan.checks.emplace_back([](const Package&) { fail("check", "dangling"); });
    EXPECT_THAT([&] { content::build(plan, cache()); }, FailsWith("dangling"));

    // The first pattern matches a job's name with a wildcard, the second the file name of a job's
    // source. The build after it can succeed only if the failing check has gone from the plan.
    keepOnly(plan, {"ro*/1", "b.xml"});
    EXPECT_THAT(content::build(plan, cache()), ElementsAre(testing::Key("map/2"), testing::Key("role/1")));
    // A pattern without a match is an error, since an empty build would hide a slip of the
    // keyboard.
    EXPECT_THAT([&] { keepOnly(plan, {"typo"}); }, FailsWith("nothing matches typo"));
}

TEST_F(Build, InstallingEnciphersParticlesAndDropsStaleFiles)
{
    // The first install leaves one file that the next package lacks and one that it must
    // overwrite.
    install({{"old.png", "x"}, {"plain.txt", "before"}}, output());
    const Package package{{"effect/particle/0.plist", "sparks"}, {"plain.txt", "after"}};
    install(package, output());
    removeStale(package, output());

    EXPECT_THAT(listFiles(output()), ElementsAre("effect/particle/0.plist", "plain.txt"));
    EXPECT_EQ(readFile(output() / "plain.txt"), "after");
    std::string stored = readFile(output() / "effect/particle/0.plist");
    // RC4 is its own inverse, so applying it once more with the same key restores the text in
    // place.
    applyRc4(KESTRIX_RESOURCE_KEY, std::as_writable_bytes(std::span(stored)));
    EXPECT_EQ(stored, "sparks");
}

} // namespace
