/*
 * Moves named members between C++ objects and rapidjson values. Writers build a Value and end in
 * addMember; readers fetch theirs through member and check its type before they assign. Nested
 * objects and array elements go through their own encode or decode with this same stream, so a
 * whole tree shares one allocator, and an error thrown at any depth unwinds all of it.
 */
#pragma once

#include "engine/core/Log.h"
#include "game/data/save/JsonInterface.h"

#include <rapidjson/document.h>

#include <vector>

namespace JSON_NS {

/// Writes and reads the members of a JSON object. A mismatch is thrown as a `std::string`, which only the entry
/// points of `JsonInterface` catch. Keys are not copied, so they must outlive the object.
template <typename Allocator>
class JsonStream {
public:
    using Value = rapidjson::Value;

    explicit JsonStream(Allocator* allocator)
        : m_allocator(allocator)
    {
        engine::verify(allocator != nullptr, "alloc != NULL");
    }

    void encode(const char* key, int number, Value& object) { addMember(key, Value(number), object); }

    void encode(const char* key, const JsonInterface& nested, Value& object)
    {
        addMember(key, convert_2_jsonvalue(nested), object);
    }

    template <typename Element>
    void encode(const char* key, const std::vector<Element>& list, Value& object)
    {
        Value array(rapidjson::kArrayType);
        for (const Element& element : list)
            array.PushBack(convert_2_jsonvalue(element), *m_allocator);
        addMember(key, std::move(array), object);
    }

    void decode(const char* key, int& number, const Value& object)
    {
        // IsInt refuses 3.0 as well as 3000000000, which does not fit an int; number then keeps
        // its old value.
        const Value& value = member(key, object);
        if (!value.IsInt())
            throw std::string(key) + " is not a int";
        number = value.GetInt();
    }

    void decode(const char* key, JsonInterface& nested, const Value& object)
    {
        const Value& value = member(key, object);
        if (!value.IsObject())
            throw std::string("json wrong fomat object: ") + key;
        jsonvalue_2_T(value, nested);
    }

    template <typename Element>
    void decode(const char* key, std::vector<Element>& list, const Value& object)
    {
        const Value& value = member(key, object);
        if (!value.IsArray())
            throw std::string(key) + " is not a array";
        // Elements are appended, so a list that already holds one ends with three after reading
        // two. Each is added before it is decoded, so one that throws stays in the list.
        for (const Value& element : value.GetArray())
            jsonvalue_2_T(element, list.emplace_back());
    }

    // IsObject must come first, because rapidjson asserts when HasMember is called on any other
    // type.
    static bool hasMember(const char* key, const Value& object) { return object.IsObject() && object.HasMember(key); }

private:
    Value convert_2_jsonvalue(const JsonInterface& element)
    {
        Value value(rapidjson::kObjectType);
        element.encode(*this, value);
        return value;
    }

    void jsonvalue_2_T(const Value& value, JsonInterface& element) { element.decode(*this, value); }

    void addMember(const char* key, Value value, Value& object)
    {
        if (!object.IsObject())
            throw std::string("encode error: jobj is not a obj, key is ") + key;
        // AddMember does not look for an existing key: encoding a key twice writes it twice, and a
        // later lookup finds the first.
        object.AddMember(rapidjson::StringRef(key), value, *m_allocator);
    }

    static const Value& member(const char* key, const Value& object)
    {
        if (!hasMember(key, object))
            throw std::string("json has not a member of ") + key;
        return object.FindMember(key)->value;
    }

    Allocator* m_allocator;
};

} // namespace JSON_NS
