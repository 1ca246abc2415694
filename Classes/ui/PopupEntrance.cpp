/*
 * Parks a popup one window height down, attaches it, then runs the entrance chosen by kind.
 */
#include "ui/PopupEntrance.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"

namespace {

eng::Action* entrance(PopupEntrance::Kind kind) {
    const eng::Vec2 home(0, 0);
    if (kind == PopupEntrance::Rise) return eng::EaseBackOut::create(eng::MoveTo::create(1.0f, home));
    // Both run together: the move ends at 0.3 s, and growth goes on in place until 0.5 s.
    return eng::Spawn::create(eng::EaseBackInOut::create(eng::MoveTo::create(0.3f, home)),
                              eng::ScaleTo::create(0.5f, 1.0f));
}

}  // namespace

void PopupEntrance::bringIn(eng::Node* parent, eng::Node* popup, int z, int tag, Kind kind) {
    if (!parent || !popup) return;
    const float winHeight = eng::Director::instance().getWinSize().height;
    popup->setPosition(0, -winHeight);
    // Rise never changes scale, so starting it at 0 would leave it invisible.
    if (kind == RiseAndGrow) popup->setScale(0);
    parent->addChild(popup, z, tag);
    popup->runAction(entrance(kind));
}
