/*
 * Turns layer positions into window points and sends them through the harness as taps and strokes.
 * Results are read back from the scene after each tap: a magnifier germ is hit once its opacity
 * leaves kAlive, a physics germ once its tag finds no child.
 */
#include "GermPlay.h"

#include "treatments/DentClinicView.h"
#include "treatments/GermsMagniView.h"

#include "engine/core/Director.h"
#include "engine/render/Sprite.h"

namespace germplay {
namespace {

eng::Vec2 window(const eng::Node* layer, const eng::Vec2& layerPoint) { return layer->convertToWorldSpace(layerPoint); }

}  // namespace

void tapMagnifierGerms(eng::Harness& harness, GermsMagniView* scene, int killed) {
    int dead = 0;
    // A germ already dying counts towards `killed` without a tap. After a call with 10, a call
    // with 20 counts those ten and taps only the others.
    for (int tag = scene->firstGermTag(); tag < scene->nextGermTag() && dead < killed; ++tag) {
        eng::Sprite* germ = scene->germ(tag);
        if (!germ) continue;
        if (germ->getOpacity() == GermsMagniView::kAlive) {
            const eng::Vec2 at = window(scene, germ->getPosition());
            harness.tap(at.x, at.y);
        }
        if (germ->getOpacity() != GermsMagniView::kAlive) ++dead;
    }
    harness.advance(0.2);
}

void scrubStains(eng::Harness& harness, DentClinicView* scene, int stains, int moves) {
    for (int n = 1; n <= stains && scene->isTouchEnabled(); ++n) {
        const eng::Vec2 at = scene->stain(n)->getPosition();
        const eng::Vec2 down = window(scene, at);
        harness.down(down.x, down.y);
        // Touch going off ends both loops, so no stroke is started on a scene that no longer
        // listens.
        for (int i = 0; i < moves && scene->isTouchEnabled(); ++i) {
            // Even moves go 4 points left of the stain's centre and odd ones 4 right, so after the
            // first each move covers 8 points.
            const eng::Vec2 to = window(scene, {at.x + ((i % 2) ? 4.0f : -4.0f), at.y});
            harness.move(to.x, to.y);
        }
        harness.up(down.x, down.y);
    }
    harness.advance(0.2);
}

}  // namespace germplay

namespace germplay {

void tapWhereDrawn(eng::Harness& harness, const eng::Node* layer, const eng::Node* node) {
    const eng::Vec2 at = layer->convertToWorldSpace(node->getPosition());
    harness.tap(at.x, at.y);
}

int tapGerms(eng::Harness& harness, eng::Node* layer, int first, int last) {
    int killed = 0;
    for (int tag = first; tag <= last; ++tag) {
        const eng::Node* germ = layer->getChildByTag(tag);
        if (!germ) continue;
        tapWhereDrawn(harness, layer, germ);
        // Looks the tag up again instead of using `germ`, which may no longer exist after the tap.
        if (!layer->getChildByTag(tag)) ++killed;
    }
    return killed;
}

bool onScreen(const eng::Vec2& point) {
    const eng::Size win = eng::Director::instance().getWinSize();
    // Points exactly on an edge count as inside.
    return point.x >= 0 && point.x <= win.width && point.y >= 0 && point.y <= win.height;
}

}  // namespace germplay
