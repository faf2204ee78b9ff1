#pragma once

#include <rapidjson/fwd.h>

#include <string>

namespace JSON_NS {

template <typename Allocator>
class JsonStream;

using Stream = JsonStream<rapidjson::MemoryPoolAllocator<rapidjson::CrtAllocator>>;

/// A class that turns itself into JSON text and back by naming its members in `encode` and `decode`.
class JsonInterface {
public:
    /// Results of `UnSerialize`.
    static constexpr int kOk = 0;
    static constexpr int kParseError = 1;
    static constexpr int kDecodeError = 2;

    /// Writes compact JSON; `out` is left empty when encoding fails.
    virtual void Serialize(std::string& out) const;

    /// On failure `error` says why, and the members decoded before it keep their new values.
    virtual int UnSerialize(const std::string& text, std::string& error);

    /// Both may let the `std::string` that the stream throws pass through.
    virtual void encode(Stream& stream, rapidjson::Value& object) const = 0;
    virtual void decode(Stream& stream, const rapidjson::Value& object) = 0;

protected:
    ~JsonInterface() = default;
};

} // namespace JSON_NS
