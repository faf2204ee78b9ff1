/*
 * Reads typed values out of JSON tables and refuses a table as a whole if any key in it is bad.
 * visitTable wraps each element in a ConfigElement, and all of these share one flag by reference.
 * A getter that meets a bad key sets the flag and returns a substitute, so parsers need no checks
 * of their own. At the end the flag decides whether read keeps the new records or drops them.
 */
#include "game/data/config/ConfigFile.h"

#include "engine/core/Log.h"
#include "game/data/config/JsonResource.h"
#include "game/util/CommonUtil.h"

#include <algorithm>

namespace {

constexpr std::size_t kMaxTextBytes = 255;
constexpr std::size_t kMaxOutlinePoints = 16;

engine::Vec2 pointOf(const std::string& x, const std::string& y)
{
    return {static_cast<float>(CommonUtil::str2int(x)), static_cast<float>(CommonUtil::str2int(y))};
}

std::vector<engine::Vec2> pointsOf(const std::string& list)
{
    const auto coordinates = CommonUtil::split(list, ";");
    // Halving drops a last coordinate without a partner: "1;2;3;4;5" gives (1,2) and (3,4).
    std::vector<engine::Vec2> points(std::min(coordinates.size() / 2, kMaxOutlinePoints));
    for (std::size_t i = 0; i < points.size(); ++i)
        points[i] = pointOf(coordinates[2 * i], coordinates[2 * i + 1]);
    return points;
}

} // namespace

// Keeps references only, so an element must not outlive the visit that made it.
ConfigElement::ConfigElement(const rapidjson::Value& value, bool& malformed)
    : m_value(value)
    , m_malformed(malformed)
{
}

const rapidjson::Value* ConfigElement::member(const char* key, bool (rapidjson::Value::*hasType)() const) const
{
    const rapidjson::Value* value = findJsonMember(&m_value, key);
    if (value && (value->*hasType)())
        return value;
    m_malformed = true;
    return nullptr;
}

// Pads a short result up to atLeast, so that callers can index it even when the table is being
// refused.
std::vector<std::string> ConfigElement::pieces(const char* key, const char* separator, std::size_t atLeast) const
{
    const rapidjson::Value* value = member(key, &rapidjson::Value::IsString);
    auto result = CommonUtil::split(value ? value->GetString() : "", separator);
    if (result.size() < atLeast) {
        m_malformed = true;
        result.resize(atLeast);
    }
    return result;
}

int ConfigElement::integer(const char* key) const
{
    // IsInt also turns down 3.0 and numbers beyond the range of int.
    const rapidjson::Value* value = member(key, &rapidjson::Value::IsInt);
    return value ? value->GetInt() : 0;
}

float ConfigElement::number(const char* key) const
{
    const rapidjson::Value* value = member(key, &rapidjson::Value::IsNumber);
    return value ? value->GetFloat() : 0;
}

std::string ConfigElement::text(const char* key) const
{
    const rapidjson::Value* value = member(key, &rapidjson::Value::IsString);
    return std::string(std::string_view(value ? value->GetString() : "").substr(0, kMaxTextBytes));
}

engine::Vec2 ConfigElement::point(const char* key) const
{
    const auto xy = pieces(key, ";", 2);
    return pointOf(xy[0], xy[1]);
}

ConfigRange ConfigElement::range(const char* key) const
{
    const auto ends = pieces(key, ";", 2);
    return {CommonUtil::str2int(ends[0]), CommonUtil::str2int(ends[1])};
}

std::vector<int> ConfigElement::idList(const char* key, std::size_t limit) const
{
    std::vector<int> ids;
    for (const std::string& piece : pieces(key, ",", 0)) {
        if (ids.size() < limit)
            ids.push_back(CommonUtil::str2int(piece));
    }
    return ids;
}

std::vector<engine::Vec2> ConfigElement::points(const char* key) const
{
    // The part before the comma is skipped: "9,0;0;5;0" gives the two points (0,0) and (5,0).
    const auto parts = pieces(key, ",", 0);
    return pointsOf(parts.size() > 1 ? parts[1] : "");
}

// A number of 0 or less may stand alone and leaves outPoints untouched; a positive one needs a
// second part, or the table is refused.
int ConfigElement::outline(const char* key, std::vector<engine::Vec2>& outPoints) const
{
    const int leading = CommonUtil::str2int(pieces(key, ",", 1)[0]);
    if (leading <= 0)
        return leading;
    outPoints = pointsOf(pieces(key, ",", 2)[1]);
    return static_cast<int>(outPoints.size());
}

void ConfigElement::forEachContent(const Visitor& visit) const
{
    if (const rapidjson::Value* content = member("content", &rapidjson::Value::IsArray)) {
        // Rows share the flag of their entry, so one bad row refuses the whole table.
        for (const rapidjson::Value& row : content->GetArray())
            visit({row, m_malformed});
    }
}

ConfigFile::ConfigFile(const char* readerName, const char* path)
    : m_readerName(readerName)
    , m_document(loadJsonResource(std::string(readerName) + "::loadData", path))
{
}

// Defined here because the header only forward-declares the document type, which unique_ptr needs
// complete to delete it.
ConfigFile::~ConfigFile() = default;

bool ConfigFile::visitTable(const Table& table, const ConfigElement::Visitor& visit) const
{
    // The loader has already logged the reason.
    if (!m_document)
        return false;

    const rapidjson::Value* elements = findJsonMember(m_document.get(), table.key);
    // Also serves as the shared flag that the elements set during the loop below.
    bool refused = !elements || !elements->IsArray();
    if (refused) {
        engine::logError("{}::parse{} have no {} table", m_readerName, table.parserName, table.key);
    } else {
        // A bad element does not stop the loop; read throws away whatever was collected.
        for (const rapidjson::Value& element : elements->GetArray())
            visit({element, refused});
    }
    if (refused)
        engine::logError("{}::loadData parse {} err!", m_readerName, table.failureName);
    return !refused;
}
