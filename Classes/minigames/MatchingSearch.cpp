/*
 * Finds the same-coloured pieces connected to a tapped one, judging neighbours by the distance
 * between centres and not by row and column. findGroup lends the piece list and the result list to
 * the fills through two member pointers, runs one fill in each direction, then drops the pointers.
 * The fills call each other recursively and share one table of marks per direction. They read the
 * piece pointer unchecked, so they work only inside findGroup.
 */
#include "minigames/MatchingSearch.h"

#include "engine/platform/Platform.h"

#include <cmath>

namespace {

float distance(const eng::Vec2& a, const eng::Vec2& b) { return std::hypot(a.x - b.x, a.y - b.y); }

bool sameColour(const eng::Color3B& a, const eng::Color3B& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

}  // namespace

float MatchingSearch::gapFrom(float measuredDistance, float boxSize) {
    // For a width of 98, a measured 97 is accepted and gives 99, while a measured 40 is refused
    // and gives 100. A stray of exactly 5 is still accepted.
    if (std::fabs(measuredDistance - boxSize) <= kGapTolerance) return measuredDistance + kSlack;
    return boxSize + kSlack;
}

void MatchingSearch::Init_Box_Gap(const Pieces& pieces) {
    const eng::Vec2& origin = pieces[0].position;
    const float measuredX = distance(origin, pieces[1].position);
    const float measuredY = distance(origin, pieces[static_cast<size_t>(kCols)].position);
    setGaps(gapFrom(measuredX, kBoxWidth), gapFrom(measuredY, kBoxHeight));
    // An accepted measure comes back as exactly itself plus the slack, so any difference means the
    // box size was used instead.
    if (gapX_ != measuredX + kSlack || gapY_ != measuredY + kSlack) {
        eng::log("Matching: measured gaps %.1f x %.1f not settled; using %.1f x %.1f", measuredX, measuredY,
                 static_cast<double>(gapX_), static_cast<double>(gapY_));
    }
}

void MatchingSearch::setGaps(float gapX, float gapY) {
    gapX_ = gapX;
    gapY_ = gapY;
}

MatchCell MatchingSearch::Get_Left(const Pieces& pieces, MatchCell p) const {
    MatchCell found;
    const eng::Vec2& at = pieces[static_cast<size_t>(indexOf(p))].position;
    for (int i = 0; i < kPieces; ++i) {
        const eng::Vec2& q = pieces[static_cast<size_t>(i)].position;
        const float d = distance(q, at);
        // With gaps of 100 and 90 the centres must be between 90 and 100 apart. A piece 98 to the
        // side passes even when 19 higher (about 99.8), but not when 20 higher. The lower bound
        // keeps out a piece stacked at 88, and p itself at 0.
        if (d < gapX_ && d > gapY_ && q.x < at.x) found = cellOf(i);
    }
    return found;
}

MatchCell MatchingSearch::Get_Right(const Pieces& pieces, MatchCell p) const {
    MatchCell found;
    const eng::Vec2& at = pieces[static_cast<size_t>(indexOf(p))].position;
    for (int i = 0; i < kPieces; ++i) {
        const eng::Vec2& q = pieces[static_cast<size_t>(i)].position;
        const float d = distance(q, at);
        if (d < gapX_ && d > gapY_ && q.x > at.x) found = cellOf(i);
    }
    return found;
}

MatchCell MatchingSearch::Get_Down(const Pieces& pieces, MatchCell p) const {
    MatchCell found;
    const eng::Vec2& at = pieces[static_cast<size_t>(indexOf(p))].position;
    for (int i = 0; i < kPieces; ++i) {
        const eng::Vec2& q = pieces[static_cast<size_t>(i)].position;
        // The 10-point limit on x keeps the match in the same column. The strict test on y leaves
        // out p itself, whose distance of 0 would otherwise pass.
        if (distance(q, at) < gapY_ && std::fabs(q.x - at.x) < 10.0f && q.y < at.y) found = cellOf(i);
    }
    return found;
}

MatchCell MatchingSearch::Get_Up(const Pieces& pieces, MatchCell p) const {
    MatchCell found;
    const eng::Vec2& at = pieces[static_cast<size_t>(indexOf(p))].position;
    for (int i = 0; i < kPieces; ++i) {
        const eng::Vec2& q = pieces[static_cast<size_t>(i)].position;
        if (distance(q, at) < gapY_ && std::fabs(q.x - at.x) < 10.0f && q.y > at.y) found = cellOf(i);
    }
    return found;
}

MatchCell MatchingSearch::neighbour(Direction d, MatchCell p) const {
    switch (d) {
        case kLeft:
            return Get_Left(*pieces_, p);
        case kRight:
            return Get_Right(*pieces_, p);
        case kUp:
            return Get_Up(*pieces_, p);
        default:
            return Get_Down(*pieces_, p);
    }
}

bool MatchingSearch::Check_For_Duplicate_Control_Point(MatchCell p) const {
    if (!tapped_) return false;
    for (const MatchCell& cell : *tapped_) {
        if (cell == p) return true;
    }
    return false;
}

// Follows one colour from p in direction d, adding each new piece and branching from it. The mark
// is set before going on, and a marked pair of direction and piece is not entered again by the
// recursion, so loops of one colour end.
void MatchingSearch::fill(Direction d, MatchCell p) {
    static const char* const kLogNames[kDirections] = {"check_left", "check_right", "check_up", "check_down"};
    marks_[d][static_cast<size_t>(indexOf(p))] = true;
    const MatchCell n = neighbour(d, p);
    // Must come before the index is taken: the cell (-1, -1) would give -8.
    if (!n.valid()) return;
    const size_t from = static_cast<size_t>(indexOf(p));
    const size_t to = static_cast<size_t>(indexOf(n));
    if (!sameColour((*pieces_)[to].colour, (*pieces_)[from].colour)) return;
    if (logging_) eng::log("%s%d %d ", kLogNames[d], n.row, n.col);
    // A piece can be reached from several sides, and a second entry would count it twice in the
    // group's size.
    if (!Check_For_Duplicate_Control_Point(n)) tapped_->push_back(n);
    // On in the same direction and both ways across it; never back towards p.
    const bool vertical = d == kUp || d == kDown;
    const Direction onward[3] = {d, vertical ? kLeft : kUp, vertical ? kRight : kDown};
    for (Direction next : onward) {
        // Marks are kept per direction, so a piece already passed going left can still be searched
        // upwards.
        if (!marks_[next][to]) fill(next, n);
    }
}

void MatchingSearch::check_left(MatchCell p) { fill(kLeft, p); }
void MatchingSearch::check_right(MatchCell p) { fill(kRight, p); }
void MatchingSearch::check_up(MatchCell p) { fill(kUp, p); }
void MatchingSearch::check_down(MatchCell p) { fill(kDown, p); }

// Marks left from an earlier search would stop the next one short.
void MatchingSearch::clearMarks() {
    for (auto& table : marks_) table.fill(false);
}

std::vector<MatchCell> MatchingSearch::findGroup(const Pieces& pieces, MatchCell tapped) {
    std::vector<MatchCell> group;
    if (!tapped.valid() || indexOf(tapped) >= kPieces) return group;
    group.reserve(20);
    clearMarks();
    pieces_ = &pieces;
    tapped_ = &group;
    check_right(tapped);
    check_left(tapped);
    check_up(tapped);
    check_down(tapped);
    // In a two by two block of one colour the fill comes round to the tapped piece and adds it, so
    // it is added here only if still absent. This needs the list pointer, so it comes before the
    // reset. A lone piece gives a group of one.
    if (!Check_For_Duplicate_Control_Point(tapped)) group.push_back(tapped);
    // The list pointer refers to a local, so it must not outlive this call.
    pieces_ = nullptr;
    tapped_ = nullptr;
    return group;
}
