/*
 * Moves a simulated finger through the two halves of the leg treatment, stepping the harness until
 * the layer has reacted. Wiping follows each cut's opacity down to 0 and hands back the finger's
 * last place, so the caller can go on from it or lift. Carrying needs the bandaids to exist, so it
 * comes after the wiping; a bandaid counts as loose for as long as it has a physics body.
 */
#include "LegPlay.h"

#include "PuzzleDriver.h"

#include "treatments/LegSergery.h"

#include "kit/PhysicsWorld.h"

#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

namespace legplay {

eng::Vec2 wipeCuts(eng::Harness& harness, CleaningDriver& finger, LegSergery* leg, eng::Vec2 at,
                   const std::function<void(int)>& afterCut) {
    for (int k = 1; k <= LegSergery::kInjuries; ++k) {
        const eng::Vec2 cut = leg->injury(k)->getPosition();
        finger.slide(at, cut, 30);
        at = cut;
        // Running out of frames is not reported here; a caller that needs the cut clean must check
        // its opacity.
        for (int i = 0; i < 400 && leg->injury(k)->getOpacity() != 0; ++i) harness.step();
        if (afterCut) afterCut(k);
    }
    return at;
}

void placeBandaid(eng::Harness& harness, CleaningDriver& finger, LegSergery* leg, int k) {
    PuzzleDriver pick(harness, leg);
    for (int attempt = 0; attempt < 3 && leg->physics()->bodyOf(leg->getChildByTag(k)); ++attempt) {
        eng::Node* bandaid = leg->getChildByTag(k);
        eng::Vec2 start;
        ASSERT_TRUE(pick.pickPoint(bandaid, &start)) << "bandaid " << k;
        const eng::Vec2 from = leg->convertToNodeSpace(start);
        // Keeps the distance between grip and centre: gripped 10 points right of its centre, the
        // bandaid is carried to 10 points right of the outline, which puts its centre on it.
        const eng::Vec2 goal = leg->outline(k)->getPosition() + (from - bandaid->getPosition());
        finger.down(from);
        finger.slide(from, goal, 40);
        harness.step(5);
        finger.up(goal);
    }
}

}  // namespace legplay
