/*
 * Holds the flight scripts of the bombs as constant tables and hands one out by kind. A script is
 * a list of planes and one flat list of tracks, with no marker where one plane's tracks end and
 * the next plane's begin. The track counts are what divides the list: the first plane takes its
 * count from the front, the second continues from there, and so on. The counts of a script must
 * therefore add up to the length of its track list. Changing the number of tracks of a plane
 * without its count would shift the tracks of the planes after it.
 */
#include "game/player/skill/Squadrons.h"

#include "game/combat/PlaneBase.h"
#include "game/data/DesignSize.h"

namespace {

using namespace PlaneLook;

// A plane's gun starts when its first track with kFire begins. A later kHold would not silence it,
// because CallPlane::beginTrack acts on kFire alone.
constexpr bool kFire = true;
constexpr bool kHold = false;

/// The edges of the screen where planes come in and leave.
constexpr float kRight = kDesignWidth;
constexpr float kTop = kDesignHeight;

// A track that ends where it starts holds the plane still; at (-200, -200) it waits out of sight.

/// Two bombers dash in, climb slowly, hold, and leave to the sides.
constexpr CallPlaneInfo g_call_planeInfo1[] = {{12, 4}, {12, 4}};
// Four tracks for each of the two planes, eight in all, the second set mirroring the first about x
// = 320. The dash covers 280 units in 0.3 seconds and the climb 320 units in 4, or 80 a second.
// Each plane is busy for 0.3 + 4 + 1 + 2 = 7.3 seconds.
constexpr CallTrackInfo g_call_trackList1[] = {
    {kHold, Normal, {160, 0}, {160, 280}, 90, 90, 0.3F}, {kFire, Normal, {160, 280}, {160, 600}, 90, 90, 4},
    {kFire, Normal, {160, 600}, {160, 600}, 90, 90, 1},  {kFire, Normal, {160, 600}, {0, 800}, 90, 90, 2},

    {kHold, Normal, {480, 0}, {480, 280}, 90, 90, 0.3F}, {kFire, Normal, {480, 280}, {480, 600}, 90, 90, 4},
    {kFire, Normal, {480, 600}, {480, 600}, 90, 90, 1},  {kFire, Normal, {480, 600}, {kRight, 800}, 90, 90, 2},
};

/// Four fighters roll across the screen; six more curve in from the corners, climb, and curve out.
constexpr CallPlaneInfo g_call_planeInfo2[] = {{13, 1}, {14, 2}, {13, 2}, {14, 2}, {15, 6},
                                               {15, 6}, {15, 6}, {15, 6}, {15, 6}, {15, 6}};
// The counts 1, 2, 2 and 2 cover the seven tracks of the rolling planes, and six planes with 6
// tracks each bring the total to 43. The planes start together, so the waits at (-200, -200) are
// what staggers them. The first curving plane waits 1 second, enters for 0.5, curves for 0.5,
// climbs for 4, curves for 1 and leaves for 2, which makes 9 seconds. Its first curve turns from
// 45 to 90 degrees, and the climb, with both headings 0, then takes 90 from its own direction.
constexpr CallTrackInfo g_call_trackList2[] = {
    {kHold, Turn, {0, 0}, {kRight, 640}, 90, 90, 1},

    {kHold, Normal, {kRight, -200}, {kRight, 0}, 90, 90, 0.5F},
    {kHold, Turn, {kRight, 0}, {0, 640}, 90, 90, 1},

    {kHold, Normal, {-200, -200}, {-200, -200}, 90, 90, 1},
    {kHold, Turn, {0, 100}, {kRight, 740}, 90, 90, 1},

    {kHold, Normal, {-200, -200}, {-200, -200}, 90, 90, 1},
    {kHold, Turn, {kRight, 100}, {0, 740}, 90, 90, 1},

    {kHold, Normal, {-200, -200}, {-200, -200}, 0, 0, 1},
    {kHold, Normal, {0, 100}, {60, 200}, 0, 0, 0.5F},
    {kFire, Normal, {60, 200}, {70, 300}, 45, 90, 0.5F},
    {kFire, Normal, {70, 300}, {70, 600}, 0, 0, 4},
    {kFire, Normal, {70, 600}, {60, 700}, 90, 135, 1},
    {kFire, Normal, {60, 700}, {0, 800}, 0, 0, 2},

    {kHold, Normal, {-200, -200}, {-200, -200}, 0, 0, 0.5F},
    {kHold, Normal, {0, 0}, {100, 200}, 0, 0, 0.5F},
    {kFire, Normal, {100, 200}, {170, 300}, 45, 135, 0.5F},
    {kFire, Normal, {170, 300}, {170, 600}, 0, 0, 4},
    {kFire, Normal, {170, 600}, {100, 700}, 90, 135, 1},
    {kFire, Normal, {100, 700}, {0, 860}, 0, 0, 1.5F},

    {kHold, Normal, {-200, -200}, {-200, -200}, 0, 0, 1},
    {kHold, Normal, {100, 0}, {200, 200}, 0, 0, 0.5F},
    {kFire, Normal, {200, 200}, {270, 300}, 45, 90, 0.5F},
    {kFire, Normal, {270, 300}, {270, 600}, 0, 0, 4},
    {kFire, Normal, {270, 600}, {200, 700}, 90, 135, 1},
    {kFire, Normal, {200, 700}, {0, 860}, 0, 0, 1},

    {kHold, Normal, {-200, -200}, {-200, -200}, 0, 0, 1},
    {kHold, Normal, {kRight, 100}, {580, 200}, 0, 0, 0.5F},
    {kFire, Normal, {580, 200}, {570, 300}, 45, 90, 0.5F},
    {kFire, Normal, {570, 300}, {570, 600}, 0, 0, 4},
    {kFire, Normal, {570, 600}, {580, 700}, 90, 135, 1},
    {kFire, Normal, {580, 700}, {kRight, 800}, 0, 0, 1},

    {kHold, Normal, {-200, -200}, {-200, -200}, 0, 0, 0.5F},
    {kHold, Normal, {kRight, 0}, {540, 200}, 0, 0, 0.5F},
    {kFire, Normal, {540, 200}, {470, 300}, 45, 135, 0.5F},
    {kFire, Normal, {470, 300}, {470, 600}, 0, 0, 4},
    {kFire, Normal, {470, 600}, {540, 700}, 90, 135, 1},
    {kFire, Normal, {540, 700}, {kRight, 860}, 0, 0, 1.5F},

    {kHold, Normal, {-200, -200}, {-200, -200}, 0, 0, 1},
    {kHold, Normal, {540, 0}, {440, 200}, 0, 0, 0.5F},
    {kFire, Normal, {440, 200}, {370, 300}, 45, 90, 0.5F},
    {kFire, Normal, {370, 300}, {370, 600}, 0, 0, 4},
    {kFire, Normal, {370, 600}, {440, 700}, 90, 135, 1},
    {kFire, Normal, {440, 700}, {kRight, 860}, 0, 0, 2},
};

/// A line of five flies in and climbs; the outer four bank away and the leader goes straight on.
constexpr CallPlaneInfo g_call_planeInfo3[] = {{17, 5}, {17, 7}, {17, 5}, {17, 7}, {17, 5}};
// The timings bring the line together. The outer planes need 0.5 + 0.25 + 0.5 seconds to reach y =
// 300, their neighbours 0.25 + 0.5 + 0.25 and a hold of 0.25, and the leader 0.75 and a hold of
// 0.5. All five thus begin the 5 second climb at 1.25 seconds, and a change to one of these times
// must be made up elsewhere in the same plane's tracks. After the climb the outer pair leaves at
// once, the next pair after 0.5 seconds and the leader after 1.
constexpr CallTrackInfo g_call_trackList3[] = {
    {kHold, Normal, {120, -200}, {120, 0}, 90, 90, 0.5F},        {kHold, Normal, {120, 0}, {120, 100}, 90, 90, 0.25F},
    {kFire, Normal, {120, 100}, {120, 300}, 90, 90, 0.5F},       {kFire, Normal, {120, 300}, {120, 600}, 90, 90, 5},
    {kFire, BankLeft, {120, 600}, {0, 800}, 90, 90, 1.5F},

    {kHold, Normal, {220, -100}, {220, 0}, 90, 90, 0.25F},       {kHold, Normal, {220, 0}, {220, 200}, 90, 90, 0.5F},
    {kFire, Normal, {220, 200}, {220, 300}, 90, 90, 0.25F},      {kFire, Normal, {220, 300}, {220, 300}, 90, 90, 0.25F},
    {kFire, Normal, {220, 300}, {220, 600}, 90, 90, 5},          {kFire, Normal, {220, 600}, {220, 600}, 90, 90, 0.5F},
    {kFire, BankLeft, {220, 600}, {0, 830}, 90, 90, 1.5F},

    {kHold, Normal, {320, 0}, {320, 300}, 90, 90, 0.75F},        {kFire, Normal, {320, 300}, {320, 300}, 90, 90, 0.5F},
    {kFire, Normal, {320, 300}, {320, 600}, 90, 90, 5},          {kFire, Normal, {320, 600}, {320, 600}, 90, 90, 1},
    {kFire, Normal, {320, 600}, {320, kTop}, 90, 90, 1},

    {kHold, Normal, {420, -100}, {420, 0}, 90, 90, 0.25F},       {kHold, Normal, {420, 0}, {420, 200}, 90, 90, 0.5F},
    {kFire, Normal, {420, 200}, {420, 300}, 90, 90, 0.25F},      {kFire, Normal, {420, 300}, {420, 300}, 90, 90, 0.25F},
    {kFire, Normal, {420, 300}, {420, 600}, 90, 90, 5},          {kFire, Normal, {420, 600}, {420, 600}, 90, 90, 0.5F},
    {kFire, BankRight, {420, 600}, {kRight, 830}, 90, 90, 1.5F},

    {kHold, Normal, {520, -200}, {520, 0}, 90, 90, 0.5F},        {kHold, Normal, {520, 0}, {520, 100}, 90, 90, 0.25F},
    {kFire, Normal, {520, 100}, {520, 300}, 90, 90, 0.5F},       {kFire, Normal, {520, 300}, {520, 600}, 90, 90, 5},
    {kFire, BankRight, {520, 600}, {kRight, 800}, 90, 90, 1.5F},
};

/// A sweep plane crosses the screen in a second, without firing.
constexpr CallTrackInfo sweepAt(int x)
{
    // Both headings are 90, so the track is a line and the plane faces up.
    return {kHold, Normal, {x, 0}, {x, kTop}, 90, 90, 1};
}

constexpr CallPlaneInfo kLoneSweeper[] = {{12, 1}};
constexpr CallTrackInfo kLoneSweep[] = {sweepAt(320)};

constexpr CallPlaneInfo kSweepersAbreast[] = {{17, 1}, {17, 1}, {17, 1}};
// One track per plane, spaced 160 units apart.
constexpr CallTrackInfo kSweepAbreast[] = {sweepAt(160), sweepAt(320), sweepAt(480)};

// The rows stand in the order of BigSkill::Kind, from Call1 at 0 to Clean3 at 5, so a new kind
// needs its row at the same place. Clean1 and Clean2 share one flight.
constexpr Squadron kSquadrons[] = {
    {g_call_planeInfo1, g_call_trackList1},
    {g_call_planeInfo2, g_call_trackList2},
    {g_call_planeInfo3, g_call_trackList3},
    {kLoneSweeper, kLoneSweep},
    {kLoneSweeper, kLoneSweep},
    {kSweepersAbreast, kSweepAbreast},
};

} // namespace

// The kind is used as an index without a check, so it must be 0 to 5. The result only points into
// the tables above, which last as long as the program, so it may be kept.
Squadron squadronOf(int kind)
{
    return kSquadrons[kind];
}
