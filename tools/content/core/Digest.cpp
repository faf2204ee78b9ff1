/*
 * Hashes with GLib's SHA-1: pieces go in with their sizes, and the tool's own sources are
 * represented by digests compiled in as a table.
 */
#include "content/core/Digest.h"

#include "content/core/Error.h"

#include <glib.h>

#include <memory>

namespace content {

namespace {

struct SourceDigest {
    std::string_view path;
    std::string_view digest;
};

constexpr SourceDigest kSources[] = {
#include "SourceDigests.inc"
};

} // namespace

std::string digest(std::initializer_list<std::string_view> pieces)
{
    const std::unique_ptr<GChecksum, decltype(&g_checksum_free)> sum(g_checksum_new(G_CHECKSUM_SHA1), g_checksum_free);
    const auto add = [&](std::string_view bytes) {
        g_checksum_update(sum.get(), reinterpret_cast<const guchar*>(bytes.data()), std::ssize(bytes));
    };
    for (std::string_view piece : pieces) {
        // The size marks where a piece ends: "ab", "c" goes in as "2:ab1:c", but "a", "bc" as
        // "1:a2:bc".
        add(fmt::format("{}:", piece.size()));
        add(piece);
    }
    // The checksum owns this text, so it is copied out before the checksum is freed.
    return g_checksum_get_string(sum.get());
}

std::string toolDigest(std::string_view prefix)
{
    std::string all;
    for (const SourceDigest& source : kSources) {
        if (source.path.starts_with(prefix))
            all += source.digest;
    }
    if (all.empty())
        fail(prefix, "the tool has no such sources");
    return digest({all});
}

} // namespace content
