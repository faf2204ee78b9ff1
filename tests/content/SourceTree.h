/*
 * Lets a test write sources into a folder on disk and build them into a package. The cache lies
 * beside the sources and outlives a single build, so a second build in the same test can draw on
 * the first. The destructor removes the folder with all it holds.
 */
#pragma once

#include "content/art/ArtPlanner.h"
#include "content/core/Build.h"
#include "content/core/Error.h"
#include "content/core/Files.h"
#include "content/text/TextPlanner.h"

#include <gmock/gmock.h>

#include <unistd.h>

/// A temporary content folder with a cache of its own.
class SourceTree : public testing::Test {
protected:
    ~SourceTree() override { std::filesystem::remove_all(m_root); }

    void write(const std::string& path, const std::string& text) const
    {
        content::writeFile(m_root / "content" / path, text);
    }
    void writeArt(const std::string& name, const std::string& body) const
    {
        write("art/" + name, "<art>" + body + "</art>");
    }

    content::Package build(unsigned threads = 2) const
    {
        content::Plan plan{m_root / "content", KESTRIX_FONT, threads};
        content::planTexts(plan);
        content::planArt(plan);
        return content::build(plan, cache());
    }

    std::filesystem::path cache() const { return m_root / "cache"; }
    std::filesystem::path output() const { return m_root / "resources"; }

private:
    // The process number keeps test programs that run at the same time apart; within one process
    // the tests use the path one after another.
    std::filesystem::path m_root = std::filesystem::temp_directory_path() / fmt::format("kestrix-content-{}", getpid());
};

inline auto FailsWith(const std::string& message)
{
    return testing::ThrowsMessage<content::Error>(testing::HasSubstr(message));
}
