/*
 * Tests the template language from the inside out: expressions against a scope of variables, then
 * statements and parts expanded to plain XML, then faults with their file and line. The sources
 * never touch the disk. expand() hands expandSource() a reader that returns the body for main.xml
 * and the library for every other name, and joins the resulting elements into one string.
 */
#include "content/markup/Template.h"

#include "content/SourceTree.h"
#include "content/markup/Expression.h"

using namespace content;

namespace {

std::string expand(const std::string& body, const std::string& library = "")
{
    const auto read = [&](const std::string& file) {
        return "<art>" + (file == "main.xml" ? body : library) + "</art>";
    };
    std::string xml;
    for (const Element& element : expandSource("main.xml", read))
        xml += toXml(element);
    return xml;
}

TEST(Template, ExpressionsFollowPrecedenceAndConvertTheirValues)
{
    Variables scope;
    scope.set("w", "10");
    scope.set("state", "pressed");
    // The remainder takes the sign of the divisor, so -1 % 3 is 2. pick() counts from 0 and wraps
    // round: 4 among three choices becomes 1, the 'b'. shade() by 2 doubles 0x80 to 256, which is
    // held at 0xff. A doubled opening brace stands for a plain one.
    const std::pair<const char*, const char*> cases[] = {
        {"{1 + 2 * 3} {(1 + 2) * 3} {w - 4 - 3} {w / 4}", "7 9 3 2.5"},
        {"{-1 % 3} {-0 * w} {cos(90)}", "2 0 0"},
        {"{w > 5 and w lt 10 or w le 10} {!w} {w == '10.0'}", "1 0 1"},
        {"{state == 'pressed' ? 'a b' : w >= 3 ? 1 : 2}", "a b"},
        {"{pick(4, 'a', 'b', 'c')} {pad(7, 2)} {length('出击')}", "b 07 2"},
        {"{mix(#000, #fff, 0.2)} {shade(#804020, 2)} {alpha(#f00, 0.2)}", "#333333 #ff8040 #ff000033"},
        {"{{1,{w}}", "{1,10}"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(interpolate(text, scope), expected) << text;
}

TEST(Template, StatementsExpand)
{
    // Only the first branch whose test holds is kept, so b drops the else after it. A variable set
    // inside g ends with g, and x is 1 again. A part's default may use an earlier attribute: with
    // r = 4, d becomes 8.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<for each="i" from="1" to="2" step="0.5"><a>{i}</a></for>)", "<a>1</a><a>1.5</a><a>2</a>"},
        {R"(<for each="i" from="1" to="0"><a/></for>)", ""},
        {R"(<for each="k v" in="x 1; y | 2 3" index="n"><a>{n}{k}{v}</a></for>)", "<a>0x1</a><a>1y2 3</a>"},
        {R"(<for each="c" chars="0星"><a>{c}</a></for>)", "<a>0</a><a>星</a>"},
        {R"(<if test="0"><a/></if><else test="1"><b/></else><else><c/></else>)", "<b></b>"},
        {R"(<let x="1"/><g><let x="2"/></g><a>{x}</a>)", "<g></g><a>1</a>"},
        {R"(<a scale="2" at="3 4"/>)", R"x(<a transform="translate(3 4) scale(2) "></a>)x"},
        {R"(<mirror><a/></mirror>)", R"x(<g><a></a><g transform="scale(-1 1)"><a></a></g></g>)x"},
        {R"(<part name="p" r="1" d="{2 * r}"><a>{d}</a></part><p/><call part="p" r="4"/>)", "<a>2</a><a>8</a>"},
        // What fills a slot belongs to the caller, whatever the part calls its own variables.
        {R"(<let r="7"/><part name="p" r="1"><slot/></part><part name="q" r="2"><p><slot/></p></part><q><a>{r}</a></q>)",
         "<a>7</a>"},
    };
    for (const auto& [body, expected] : cases)
        EXPECT_EQ(expand(body), expected) << body;
}

TEST(Template, AnIncludeGivesItsPartsAndVariablesButNotItsOutputs)
{
    // The library includes main.xml in turn, which must not loop, and is itself included twice,
    // which must not count as defining its part twice. Its picture and its own use of p leave no
    // trace; the one element comes from the p in the body.
    EXPECT_EQ(expand(R"(<include file="kit.xml"/><include file="kit.xml"/><p/>)",
                     R"(<include file="main.xml"/><let c="red"/><part name="p"><a>{c}</a></part><picture/><p/>)"),
              "<a>red</a>");
}

TEST(Template, FaultsNameTheirLine)
{
    // The row about a part without end needs the call after the definition, since defining p alone
    // does not expand it.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<a x="{nothing}"/>)", R"("nothing" is not defined)"},
        {R"(<a x="{1 / 0}"/>)", "the result is not a finite number"},
        {R"(<a x="{1 +}"/>)", "a value is missing"},
        {R"(<a x="{min(1)}"/>)", "min takes 2 arguments"},
        {R"(<part name="p" r="1"/><p radius="2"/>)", R"(<p> has no attribute "radius")"},
        {R"(<part name="p"/><part name="p"/>)", R"(the part "p" is already defined)"},
        {R"(<part name="p"><p/></part><p/>)", R"(the part "p" calls itself without end)"},
        {R"(<for each="a b" in="1 2; 3"/>)", R"(the row "3" does not have 2 values)"},
        {R"(<for each="i" to="3" step="0"/>)", "the step is 0"},
    };
    for (const auto& fault : cases)
        EXPECT_THAT([&] { expand(std::string("\n") + fault.first); },
                    FailsWith(std::string("art/main.xml:2: ") + fault.second));
}

} // namespace
