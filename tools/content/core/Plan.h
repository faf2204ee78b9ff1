#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace content {

/// Files by their path in the resource package, not yet enciphered.
using Package = std::map<std::string, std::string>;

/// A costly piece of a job, such as one frame of a sheet, that is run and cached on its own.
struct Step {
    std::string key;
    std::function<std::string()> run;
};

/// Makes some files of the package. Jobs and steps run on any thread, and report faults with fail().
struct Job {
    /// What --only matches: the path of the main output.
    std::string name;
    /// The source file or files, for messages; --only matches it too.
    std::string source;
    /// A digest() of every input and of the toolDigest() of the code; the steps' keys count too.
    /// A job with an empty key is cheap enough to run every time.
    std::string key;
    /// Receives the results of the steps, in their order.
    std::function<Package(const std::vector<std::string>&)> run;
    std::vector<Step> steps = {};
};

/// Looks across the finished package, for dangling references and the like. Partial builds skip it.
using Check = std::function<void(const Package&)>;

/// The work of one build, which the planners fill in from the sources.
struct Plan {
    /// The content/ folder.
    std::filesystem::path sources;
    /// The typeface of all text.
    std::filesystem::path font;
    unsigned threads = 1;
    std::vector<Job> jobs = {};
    std::vector<Check> checks = {};
};

} // namespace content
