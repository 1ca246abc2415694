/*
 * Moves one shared set of circle sprites from body area to body area and turns a touch back into a
 * treatment number. build() must run first, because laying out, pulsing, ticking and hit testing
 * work on the circles it makes. Circle k stands for spot k of the area passed in, so callers must
 * use the same level for layOut() and the later calls.
 */
#include "hub/TreatmentSpots.h"

#include "frame/SettingsKeys.h"

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/services/SettingsStore.h"

#include <algorithm>

namespace {

// Area 1 is the first the doctor walks to after the title; 0 comes last in the round.
const TreatmentSpots::Areas kAreaTable = {{
    {{17, {327, 796}}, {18, {477, 349}}, {15, {505, 706}}, {20, {487, 822}}},
    {{1, {223, 427}}, {2, {522, 721}}, {3, {497, 249}}, {4, {292, 912}}},
    {{5, {376, 566}}, {6, {413, 665}}, {7, {353, 376}}, {8, {481, 391}}},
    {{9, {246, 867}}, {10, {493, 596}}, {11, {346, 238}}, {12, {364, 380}}},
    {{13, {307, 966}}, {14, {296, 607}}, {19, {539, 773}}, {16, {308, 142}}},
}};

// The areas in use: the game's, or those a test put in place.
TreatmentSpots::Areas& currentAreas() {
    // A copy, so swapping in other areas leaves kAreaTable as it was; static, so the references
    // area() returns outlive the call.
    static TreatmentSpots::Areas areas = kAreaTable;
    return areas;
}

bool finished(int number) {
    return eng::SettingsStore::instance().getBool(keyWithNumber(keys::isViewDone, number));
}

}  // namespace

const TreatmentSpots::Area& TreatmentSpots::area(int level) {
    return currentAreas()[static_cast<size_t>(level >= 0 && level < kAreas ? level : 0)];
}

// Stops at the first match in area order: 19 gives 4, while 21 is in no row of kAreaTable and
// gives -1.
int TreatmentSpots::areaOf(int number) {
    for (int level = 0; level < kAreas; ++level) {
        for (const Spot& spot : area(level)) {
            if (spot.number == number) return level;
        }
    }
    return -1;
}

TreatmentSpots::Areas TreatmentSpots::replaceAreas(Areas areas) {
    // After the swap the by-value parameter holds the previous table, which goes back to the
    // caller.
    currentAreas().swap(areas);
    return areas;
}

int TreatmentSpots::circleCount() {
    size_t widest = 0;
    for (const Area& spots : currentAreas()) widest = std::max(widest, spots.size());
    return static_cast<int>(widest);
}

void TreatmentSpots::build(eng::Node* hub) {
    // The number of circles is fixed here; spots of a wider area put in place later would get
    // none.
    circles_.assign(static_cast<size_t>(circleCount()), nullptr);
    for (eng::Sprite*& circle : circles_) {
        circle = eng::Sprite::create(kCirclePicture);
        circle->setPosition(1000000, 545.931641f);
        circle->setVisible(false);
        hub->addChild(circle);
    }
}

void TreatmentSpots::layOut(int level) {
    for (eng::Sprite* circle : circles_) {
        circle->stopAllActions();
        circle->setVisible(true);
        circle->setTexture(kCirclePicture);
    }
    // Must follow the loop above, which would otherwise replace the ticks with the plain picture.
    CheckIsRight(level);
    const Area& spots = area(level);
    for (size_t k = 0; k < circles_.size(); ++k) {
        if (k < spots.size()) {
            circles_[k]->setPosition(spots[k].at);
        } else {
            circles_[k]->setVisible(false);
        }
    }
}

// Finished circles start pulsing too; a CheckIsRight() call afterwards stills them.
void TreatmentSpots::startPulse() {
    for (eng::Sprite* circle : circles_) {
        circle->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::ScaleTo::create(0.3f, 0.9f), eng::ScaleTo::create(0.3f, 1.0f))));
    }
}

void TreatmentSpots::CheckIsRight(int level) {
    const Area& spots = area(level);
    for (size_t k = 0; k < spots.size() && k < circles_.size(); ++k) {
        if (!finished(spots[k].number)) continue;
        eng::Sprite* circle = circles_[k];
        circle->setTexture(kTickPicture);
        circle->stopAllActions();
    }
}

// Where circles overlap, the lowest index wins.
int TreatmentSpots::CheckViewSelection(const eng::Vec2& point, int level) const {
    const Area& spots = area(level);
    for (size_t k = 0; k < spots.size() && k < circles_.size(); ++k) {
        const eng::Sprite* circle = circles_[k];
        if (level == 1 && !circle->isVisible()) continue;
        if (circle->boundingBoxContains(point)) return spots[k].number;
    }
    return 0;
}
