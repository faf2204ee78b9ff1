/*
 * Reads an element's attributes as they stand at one grade. The text reader picks the grade's
 * choice from a list, and the number and list readers parse what it returns, so choices and steps
 * can be combined. Input that does not parse to its end is refused with an Error.
 */
#include "content/arsenal/Graded.h"

#include "content/core/Error.h"

#include <tinyxml2.h>

#include <cmath>
#include <iterator>
#include <sstream>

namespace content {

namespace {

std::vector<std::string> words(const std::string& text)
{
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

/// Takes `mark` off the stream if it comes next.
bool skip(std::istream& stream, char mark)
{
    // The eof test must come first: peeking at a stream already at its end sets the fail bit, and
    // atEnd would then reject a valid value such as "5@10".
    return !stream.eof() && stream.peek() == mark && stream.ignore();
}

bool atEnd(std::istream& stream)
{
    // Extraction skips blanks, so trailing ones are accepted. A stream that failed earlier does
    // not count as ended, which is how a bad number is caught.
    char rest = 0;
    return stream && !(stream >> rest);
}

} // namespace

bool Graded::has(const char* name) const
{
    return m_element->Attribute(name) != nullptr;
}

std::string Graded::text(const char* name) const
{
    if (!has(name))
        refuse(name, "is missing");

    std::istringstream choices(m_element->Attribute(name));
    std::string chosen;
    std::string choice;
    // The last choice holds for later grades: "1|1|2" gives "1" at grades 0 and 1, and "2" from
    // grade 2 on.
    for (int grade = 0; grade <= m_grade && std::getline(choices, choice, '|'); ++grade)
        chosen = choice;
    return chosen;
}

double Graded::number(const char* name) const
{
    std::istringstream stream(text(name));
    double base = 0;
    double step = 0;
    stream >> base;
    // The sign is only peeked at, because reading the step needs it. "60+14g" at grade 3 gives 60
    // + 14 * 3 = 102, and "60-5g" gives 45.
    const bool hasStep = !stream.eof() && (stream.peek() == '+' || stream.peek() == '-');
    if ((hasStep && !(stream >> step && skip(stream, 'g'))) || !atEnd(stream))
        refuse(name, "is neither a number nor of the form 60+14g");
    return base + step * m_grade;
}

int Graded::integer(const char* name) const
{
    // Rounds to the nearest whole number, halves away from zero, so "10+0.5g" is 11 at grade 1.
    return static_cast<int>(std::lround(number(name)));
}

std::vector<Offset> Graded::offsets(const char* name) const
{
    std::vector<Offset> result;
    for (const std::string& word : words(text(name))) {
        std::istringstream stream(word);
        Offset& offset = result.emplace_back();
        // Blanks separate the points, so "3, 4" is refused at "3,". An empty attribute gives an
        // empty list.
        if (!(stream >> offset.x && skip(stream, ',') && stream >> offset.y && atEnd(stream)))
            refuse(name, fmt::format("has \"{}\" in place of x,y", word));
    }
    return result;
}

std::vector<VolleyBullet> Graded::bullets(const char* name) const
{
    std::vector<VolleyBullet> result;
    for (const std::string& word : words(text(name))) {
        std::istringstream stream(word);
        VolleyBullet& bullet = result.emplace_back();
        const bool placed = stream >> bullet.size && skip(stream, '@') && stream >> bullet.offset.x;
        // The y may be left out and is then 0, but a comma makes it compulsory: "5@10" passes and
        // "5@10," is refused.
        if (!placed || (skip(stream, ',') && !(stream >> bullet.offset.y)) || !atEnd(stream))
            refuse(name, fmt::format("has \"{}\" in place of size@x or size@x,y", word));
    }
    return result;
}

void Graded::refuse(const char* name, std::string_view reason) const
{
    fail(fmt::format("{}:{}", kArsenalSource, m_element->GetLineNum()), "\"{}\" of <{}> {}", name, m_element->Name(),
         reason);
}

} // namespace content
