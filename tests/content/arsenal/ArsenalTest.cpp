/*
 * Feeds a small source to content::expandArsenal() and looks at single values of the JSON files
 * that come back. The first test reads grades, lists and tips; the second spoils one spot of the
 * source at a time and expects an error that names the line and the attribute. Both rest on the
 * exact text of kSource, so a change there affects both tables.
 */
#include "content/arsenal/ArsenalPlanner.h"
#include "content/core/Error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/pointer.h>

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

constexpr std::string_view kSource = R"(<arsenal>
<poses name="plain" normal="0;2"/>
<tips life="life {}" hit="hit {}" bullets="{} bullets" bigger="bigger" recharge="{} s for {} s" top="top"/>
<plane id="4" name="test" top="2" tipFile="3" poses="plain">
  <life blood="300+40g" cost="0+150g"/>
  <gun hit="60+14g" interval="125" speed="1400" picture="50" bullets="0@0 | 0@-9 0@9,-4 | 1@-9 1@9"/>
  <power kind="laser" name="ray" cool="48-2g" seconds="3.5+0.2g" cost="5" hit="10|20" at="0,0 | -6,0 6,1"
         tip="{count} x {perSecond}"/>
</plane>
</arsenal>)";

/// The number or text at a JSON pointer, as text.
std::string valueAt(const std::string& file, const char* pointer)
{
    rapidjson::Document document;
    document.Parse(content::expandArsenal(std::string(kSource)).at("config/" + file + ".json").c_str());
    const rapidjson::Value* value = rapidjson::Pointer(pointer).Get(document);
    // A word instead of a failure lets a case demand that a value is missing, as for the second
    // beam of a grade that has one.
    if (!value)
        return "absent";
    return value->IsString() ? value->GetString() : fmt::format("{}", value->GetDouble());
}

TEST(Arsenal, ExpandsStepsAndListsToElevenGradesWithTipsToMatch)
{
    // Group 10 shows that a list shorter than the grades goes on with its last entry: the third
    // one starts with 1@-9, and its 1 is added to picture 50.
    const std::array<const char*, 3> cases[] = {
        {"config_player", "/player/0/powerType", "4"},
        {"config_player", "/playerLife/0/content/10/lifeValue", "700"},
        {"config_player", "/playerAnimation/0/left", "-1;-1"},
        {"config_maingun", "/mainGun/0/content/2/barrage", "2"},
        {"config_maingun", "/mainGunBulletGroups/1/content/1/position", "9;-4"},
        {"config_maingun", "/mainGunBulletGroups/10/content/0/resource", "51"},
        {"config_power", "/power/0/content/10/coolTime", "28"},
        {"config_power", "/powerLaser/0/content/1", "absent"},
        {"config_power", "/powerLaser/7/content/1/position", "6;1"},
        // Row 2 tells of the second grade, which the tables call 1.
        {"plane_upgrade_tip_3", "/2/1", "life 340"},
        {"plane_upgrade_tip_3", "/2/4", "2 bullets"},
        {"plane_upgrade_tip_3", "/2/6", "46 s for 3.7 s"},
        {"plane_upgrade_tip_3", "/2/7", "2 x 1200"},
        {"plane_upgrade_tip_3", "/3/4", "bigger"},
        {"plane_upgrade_tip_3", "/4/3", "top"},
    };
    for (const auto& [file, pointer, expected] : cases)
        EXPECT_EQ(valueAt(file, pointer), expected) << file << pointer;
}

TEST(Arsenal, AFaultNamesItsLineAndAttribute)
{
    // Each row holds the text to look for, its replacement and the expected complaint. A step of
    // -5g would bring cool to 48 - 50 = -2 at the last grade.
    const std::array<std::string, 3> faults[] = {
        {"300+40g", "300+40", R"(:5: "blood")"},
        {"0@9,-4", "0@9;-4", R"(:6: "bullets")"},
        {"interval", "intervall", R"(:6: "interval")"},
        {"48-2g", "48-5g", R"(:7: "cool")"},
        {"laser", "maser", R"(:7: "kind")"},
        {"{count}", "{many}", R"(:7: "tip")"},
        {R"(poses="plain")", R"(poses="odd")", R"(:4: "poses")"},
    };
    for (const auto& [sound, faulty, message] : faults) {
        std::string source(kSource);
        // The text must occur in kSource: if find() fails, replace() throws std::out_of_range.
        source.replace(source.find(sound), sound.size(), faulty);
        EXPECT_THAT([&] { content::expandArsenal(source); }, ThrowsMessage<content::Error>(HasSubstr(message)));
    }
}

} // namespace
