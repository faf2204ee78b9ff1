/*
 * Checks how a JSON layout becomes widgets: how styles and templates fill in fields, how
 * animations drive widgets and how faulty text is refused. Layouts go through the fixture's
 * `load`, and the results are read from the widgets found by name or tag. Refused input must give
 * null, log an error that names the place, and leave nothing in the group.
 */
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutFixture.h"
#include "engine/ui/TextView.h"

using namespace engine;
using testing::HasSubstr;

namespace {

using LayoutTest = LayoutFixture;

TEST_F(LayoutTest, StylesAndTemplatesFillInWhatAWidgetLeavesOut)
{
    // "cheap" passes `id`, `price` and `place` on to "row", while `colour` comes straight from the
    // widget. The text also shows that comments and trailing commas are accepted.
    const Layout* layout = load(R"({
        "styles": {"gold": {"color": "#ffcc00", "fontSize": 30}}, // and a comment
        "templates": {
            "row": {"image": "row_{id}", "picture": "{colour}.png", "tag": 1, "children": [
                {"label": "price", "style": "gold", "fontSize": 20, "text": "{price}", "at": "{place}"}]},
            "cheap": {"use": "row", "id": "{id}", "price": 5, "place": [1, 2]},
        },
        "widgets": [{"use": "cheap", "id": 7, "colour": "green", "tag": 10011, "size": [50, 60]}]})");
    ASSERT_NE(layout, nullptr);

    const auto* row = layout->getChildByTag<ImageView>(10011);
    ASSERT_NE(row, nullptr);
    // The widget's own tag and size win over the template's tag 1 and the picture's 100 x 40.
    EXPECT_EQ(row->getName(), "row_7");
    EXPECT_EQ(row->getPicture(), "green.png");
    EXPECT_EQ(row->getSize(), Size(50, 60));
    const auto* price = row->find<TextView>("price");
    // A placeholder that is the whole value keeps more than text: the number 5 turns into "5" for
    // the label, and [1, 2] arrives as a position.
    EXPECT_EQ(price->getText(), "5");
    EXPECT_EQ(price->getPosition(), Vec2(1, 2));
    EXPECT_EQ(price->getColor(), (Color{255, 204, 0}));
    // A field written on the widget beats its style, so 20 holds against the style's 30, while the
    // colour still comes from the style.
    EXPECT_EQ(price->label().getFontSize(), 20);
}

TEST_F(LayoutTest, AnAnimationBlendsItsKeysAndReplacesTheOneBefore)
{
    Layout* layout = load(R"({"widgets": [{"panel": "w", "at": [100, 100], "rotation": 9}], "animations": {
        "bob": {"loop": true, "autoplay": true, "tracks": {"w": [
            {"time": 0, "offset": [0, 0], "opacity": 200}, {"time": 1, "offset": [0, 60]}]}},
        "grow": {"tracks": {"w": [{"time": 0, "scale": 1}, {"time": 0.2, "scale": [2, 3]}]}}}})");
    ASSERT_NE(layout, nullptr);
    const Widget* widget = layout->find("w");

    wait(1.5);
    // After 1.5 s the one-second loop is halfway through its second round: 100 + 60 / 2 = 130,
    // give or take a frame.
    EXPECT_NEAR(widget->getPositionY(), 130, 2);
    // The second key says nothing about opacity, so the first key's 200 stays.
    EXPECT_EQ(widget->getOpacity(), 200);

    const Vec2 stoppedAt = widget->getPosition();
    layout->play("grow");
    wait(0.5);
    // The new animation has no offset, so the widget stays where the first one left it; it would
    // have moved on had both kept running.
    EXPECT_EQ(widget->getPosition(), stoppedAt);
    // A single number scales both axes, a pair each its own. Played once, the animation keeps its
    // last key after 0.2 s.
    EXPECT_EQ(Vec2(widget->getScaleX(), widget->getScaleY()), Vec2(2, 3));
    // No track names the rotation, so the widget's own value is untouched.
    EXPECT_EQ(widget->getRotation(), 9);

    layout->play("absent");
    expectErrorNaming("absent");
}

TEST_F(LayoutTest, AMalformedLayoutIsRefusedWithThePlaceNamed)
{
    // Each entry pairs a faulty layout with the words its error must contain, next to the name of
    // the file. Misspelt names such as "postion" are refused, not skipped, and a template that
    // uses itself must end in an error, not run on without end.
    const struct {
        const char* json;
        const char* place;
    } cases[] = {
        {"{\n\"widgets\": [}", "line 2"},
        {"[]", "the file"},
        {R"({"widget": []})", R"(field "widget")"},
        {R"({"widgets": [3]})", "not an object"},
        {R"({"widgets": [{"slider": "s"}]})", R"(field "slider")"},
        {R"({"widgets": [{"panel": "p", "at": [1]}]})", R"(panel "p", field "at")"},
        {R"({"widgets": [{"panel": "p", "postion": [1, 2]}]})", R"(panel "p", field "postion")"},
        {R"({"widgets": [{"panel": "p", "opacity": 256}]})", R"(panel "p", field "opacity")"},
        {R"({"widgets": [{"panel": "p", "fill": "#12345g"}]})", R"(panel "p", field "fill")"},
        {R"({"widgets": [{"panel": "p", "style": "s"}]})", R"(panel "p", field "style")"},
        {R"({"widgets": [{"button": "b"}]})", R"(button "b", field "picture")"},
        {R"({"widgets": [{"image": "i", "picture": "absent.png"}]})", R"(image "i", field "picture")"},
        {R"({"widgets": [{"list": "l", "direction": "up"}]})", R"(list "l", field "direction")"},
        {R"({"widgets": [{"pages": "p", "size": [9, 9], "children": [{"image": ""}]}]})",
         R"(pages "p", field "children")"},
        {R"({"templates": {"t": {"use": "t"}}, "widgets": [{"use": "t"}]})", "too deeply"},
        {R"({"animations": {"a": {"tracks": {"w": [{"time": 0}]}}}})", R"(animation "a", field "w")"},
        {R"({"widgets": [{"panel": "w"}], "animations": {"a": {"tracks": {"w": [{"time": 2}, {"time": 1}]}}}})",
         R"(track "w", field "time")"},
    };
    for (const auto& [json, place] : cases) {
        EXPECT_EQ(load(json), nullptr) << json;
        // Taking the errors also clears them, so a message cannot count for a later case.
        EXPECT_THAT(takeErrors(), testing::Contains(testing::AllOf(HasSubstr("layout.json"), HasSubstr(place))))
            << json;
    }
    // A million nested brackets must be turned down without using up the stack.
    EXPECT_EQ(load(std::string(1'000'000, '[') + std::string(1'000'000, ']')), nullptr);
    expectErrorNaming("layout.json");
    // None of the refused layouts may leave a half-built widget behind.
    EXPECT_THAT(m_group->getChildren(), testing::IsEmpty());
}

} // namespace
