/*
 * Searches for a touch point by asking the same picking code and rule that the scene's drag style
 * names, so overlapping pieces are judged as for a real touch. Candidates are tested in scene
 * coordinates and only the hit is converted.
 */
#include "support/PiecePick.h"

#include "kit/PhysicsWorld.h"
#include "kit/TreatmentScene.h"

#include "engine/core/Node.h"

bool findPickPoint(TreatmentScene* scene, const eng::Node* piece, eng::Vec2* window) {
    b2World* world = scene->physics()->world();
    const physics::PickRule rule = scene->physics()->dragStyle().pickRule;
    auto picks = [&](const eng::Vec2& p) {
        b2Body* body = physics::pickBody(*world, p, rule);
        return body && physics::spriteOf(body) == piece;
    };
    const eng::Vec2 centre = piece->getPosition();
    if (picks(centre)) {
        *window = scene->convertToWorldSpace(centre);
        return true;
    }
    const eng::Rect box = piece->boundingBox();
    const int steps = 12;
    // Runs from 1 to 11, leaving out the box's edges: a 120 point width is tried at 10, 20, up to
    // 110.
    for (int i = 1; i < steps; ++i) {
        for (int j = 1; j < steps; ++j) {
            const eng::Vec2 p(box.minX() + box.size.width * i / steps, box.minY() + box.size.height * j / steps);
            if (picks(p)) {
                *window = scene->convertToWorldSpace(p);
                return true;
            }
        }
    }
    return false;
}
