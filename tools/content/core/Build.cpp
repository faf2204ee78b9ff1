/*
 * Builds a package through a cache on disk that is addressed by digests. The steps of all jobs
 * without a stored result run first, in one pool; then each job loads its stored files, or runs on
 * the stored results of its steps. The files are merged in the order of the jobs, and only then do
 * the checks run. Step results pass between the stages through the cache, not in memory, so the
 * steps must come first.
 */
#include "content/core/Build.h"

#include "content/core/Digest.h"
#include "content/core/Error.h"
#include "content/core/Files.h"
#include "content/core/Parallel.h"

#include <algorithm>
#include <fnmatch.h>
#include <set>
#include <sstream>

namespace content {

namespace {

namespace fs = std::filesystem;

/// Results by the digest of what made them. Entries appear in one step and never change.
class Cache {
public:
    explicit Cache(fs::path folder)
        : m_folder(std::move(folder))
    {
    }

    bool has(const std::string& key) const { return fs::exists(entry(key)); }
    std::string load(const std::string& key) const { return readFile(entry(key)); }
    void store(const std::string& key, std::string_view bytes) const { writeFile(entry(key), bytes); }

private:
    fs::path entry(const std::string& key) const { return m_folder / key.substr(0, 2) / key; }

    fs::path m_folder;
};

// Each file is its path, its size and its raw bytes: "a.txt" holding "hi" becomes "a.txt", "2" and
// "hi", with a line break after the first two only. The bytes may hold line breaks, since the size
// tells where they end; a path may not.
std::string archive(const Package& files)
{
    std::string bytes;
    for (const auto& [path, data] : files)
        bytes += fmt::format("{}\n{}\n", path, data.size()) + data;
    return bytes;
}

Package unarchive(const std::string& bytes)
{
    Package files;
    std::istringstream stream(bytes);
    for (std::string path, size; std::getline(stream, path) && std::getline(stream, size);) {
        std::string& data = files[path];
        data.resize(std::stoul(size));
        stream.read(data.data(), std::ssize(data));
    }
    return files;
}

std::string cacheKey(const Job& job)
{
    std::string stepKeys;
    for (const Step& step : job.steps)
        stepKeys += step.key;
    return digest({job.name, job.key, stepKeys});
}

void runMissingSteps(const Plan& plan, const Cache& cache)
{
    std::vector<const Step*> steps;
    std::set<std::string_view> keys;
    for (const Job& job : plan.jobs) {
        if (cache.has(cacheKey(job)))
            continue;
        for (const Step& step : job.steps) {
            // A step that several jobs share runs once, or two threads could do the same costly
            // work.
            if (keys.insert(step.key).second)
                steps.push_back(&step);
        }
    }
    // A job can be missing while some of its steps are stored, as when one step of many has
    // changed, so each is looked up by its own key.
    parallelFor(steps.size(), plan.threads, [&](std::size_t index) {
        if (const Step& step = *steps[index]; !cache.has(step.key))
            cache.store(step.key, step.run());
    });
}

Package runJob(const Job& job, const Cache& cache)
{
    const std::string key = cacheKey(job);
    if (cache.has(key))
        return unarchive(cache.load(key));

    std::vector<std::string> stepResults;
    for (const Step& step : job.steps)
        stepResults.push_back(cache.load(step.key));
    Package files = job.run(stepResults);
    // Without a key nothing would tell a changed input from an old one, so the result is not kept.
    if (!job.key.empty())
        cache.store(key, archive(files));
    return files;
}

} // namespace

Package build(const Plan& plan, const fs::path& cacheFolder)
{
    const Cache cache(cacheFolder);
    runMissingSteps(plan, cache);
    // Each call fills its own slot, so no lock is needed.
    std::vector<Package> results(plan.jobs.size());
    parallelFor(results.size(), plan.threads,
                [&](std::size_t index) { results[index] = runJob(plan.jobs[index], cache); });

    Package package;
    std::map<std::string, std::string_view> makers;
    for (std::size_t index = 0; index < results.size(); ++index) {
        const std::string& source = plan.jobs[index].source;
        for (auto& [path, bytes] : results[index]) {
            if (const auto [maker, isNew] = makers.emplace(path, source); !isNew)
                fail(source, "\"{}\" is already made by {}", path, maker->second);
            package[path] = std::move(bytes);
        }
    }
    parallelFor(plan.checks.size(), plan.threads, [&](std::size_t index) { plan.checks[index](package); });
    return package;
}

bool matchesAny(const std::string& text, const std::vector<std::string>& patterns)
{
    return std::ranges::any_of(patterns, [&](const std::string& pattern) {
        // Stars on both sides let "logo" match "art/logo.xml"; with no flags set, a star crosses
        // slashes too.
        return fnmatch(("*" + pattern + "*").c_str(), text.c_str(), 0) == 0;
    });
}

void keepOnly(Plan& plan, const std::vector<std::string>& patterns)
{
    plan.checks.clear();
    std::erase_if(plan.jobs,
                  [&](const Job& job) { return !matchesAny(job.name, patterns) && !matchesAny(job.source, patterns); });
    // A mistyped pattern ends in an error, not in an empty build.
    if (plan.jobs.empty())
        fail("--only", "nothing matches {}", fmt::join(patterns, " or "));
}

} // namespace content
