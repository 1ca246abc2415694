/*
 * Turns touch events directly into twig movement, with no per-frame update. Touching a twig's box
 * takes it from InSkin to Grabbed, moves then pull it in fixed steps until snap() sets its free
 * flag, and letGo() uses that flag to choose between flinging it out and springing it back.
 * addTwigs() has to fill the vector before the touch handlers or keepTwigsOnScreen() have anything
 * to work on. The concrete scene learns of the end through onAllTwigsRemoved(), once every state
 * is Removed.
 */
#include "treatments/SplinterScene.h"

#include "frame/GameGlobals.h"

#include "engine/actions/Actions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Director.h"
#include "engine/platform/Platform.h"
#include "engine/render/Sprite.h"

#include <algorithm>

namespace {

constexpr const char* kTwigPicture = "Zuli_HandView_twigStick.png";
constexpr const char* kSkinPicture = "Zuli_HandView_skin.png";
constexpr int kGrabbedZ = 10;
constexpr float kSpringBackSeconds = 0.2f;
constexpr float kSnapSeconds = 0.1f;
constexpr float kFlingSeconds = 0.3f;
constexpr float kFlingY = -300.0f;
constexpr float kFlingTurn = -720.0f;
// A twig's box keeps this far from the top of what the window shows.
constexpr float kTopMargin = 10.0f;

// Offset for a single touch move: Left gives (-2, 0), and Up gives (0, 2) because y grows upwards.
eng::Vec2 step(PullDirection direction) {
    switch (direction) {
        case PullDirection::Up: return {0.0f, SplinterScene::kPullStep};
        case PullDirection::Down: return {0.0f, -SplinterScene::kPullStep};
        case PullDirection::Left: return {-SplinterScene::kPullStep, 0.0f};
        case PullDirection::Right: return {SplinterScene::kPullStep, 0.0f};
    }
    // Reached only by a value outside the four enumerators; the zero offset then leaves the twig
    // where it is.
    return {};
}

}  // namespace

float SplinterScene::lift() { return static_cast<float>(iplus) + 20.0f; }

void SplinterScene::addTwigs(const TwigSpec* specs, size_t count, const char* snapSound) {
    // Only the pointer is kept, so the string must live as long as the scene can still play it; a
    // literal does.
    snapSound_ = snapSound;
    const float up = lift();
    twigs_.clear();
    twigs_.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        Twig twig;
        twig.twig = eng::Sprite::create(kTwigPicture);
        twig.twig->setAnchorPoint({0.5f, 0.9f});
        addChild(twig.twig, 0);
        twig.skin = eng::Sprite::create(kSkinPicture);
        // Anchored at its bottom edge, the skin grows away from that point as its y scale rises.
        // At scale 0 it is flat and cannot be seen until the first pull.
        twig.skin->setAnchorPoint({0.5f, 0.0f});
        twig.skin->setScaleY(0.0f);
        addChild(twig.skin, 0);

        const TwigSpec& spec = specs[i];
        twig.twig->setPosition(spec.twig.x, spec.twig.y + up);
        twig.twig->setRotation(spec.twigRotation);
        twig.skin->setPosition(spec.skin.x, spec.skin.y + up);
        twig.skin->setRotation(spec.skinRotation);
        // Taken after the lift, so later comparisons with the finger and the spring back use the
        // final place.
        twig.home = twig.twig->getPosition();
        twig.pull = spec.pull;
        twigs_.push_back(twig);
    }
}

void SplinterScene::keepTwigsOnScreen() {
    // The window's top edge is converted into the layer's own coordinates, because the twigs are
    // placed in those and the layer may be scaled.
    const float visibleTop = convertToNodeSpace({0.0f, eng::Director::instance().getWinSize().height}).y;
    for (Twig& twig : twigs_) {
        // With visibleTop at 1000 the limit is 990; a box reaching 1015 gives over = 25, and twig
        // and skin both go down 25 points.
        const float over = twig.twig->boundingBox().maxY() - (visibleTop - kTopMargin);
        if (over <= 0.0f) continue;
        const eng::Vec2 down(0.0f, -over);
        twig.twig->setPosition(twig.twig->getPosition() + down);
        twig.skin->setPosition(twig.skin->getPosition() + down);
        // Home has to follow, or letting go would spring the twig back to its old, too high place.
        twig.home = twig.twig->getPosition();
    }
}

// An empty list of twigs also counts as all removed.
bool SplinterScene::allRemoved() const {
    return std::all_of(twigs_.begin(), twigs_.end(), [](const Twig& t) { return t.state == Removed; });
}

// Needs a non-empty list, which the handlers check first. Only the first touch counts.
eng::Vec2 SplinterScene::touchPoint(const eng::TouchList& touches) const {
    return convertToNodeSpace(touches.front()->getLocation());
}

void SplinterScene::touchesBegan(const eng::TouchList& touches) {
    if (touches.empty()) return;
    eng::log("touch %d", static_cast<int>(touches.size()));
    // A second finger ends what the first one holds before it grabs anything itself.
    if (std::any_of(twigs_.begin(), twigs_.end(), [](const Twig& t) { return t.state == Grabbed; })) {
        releaseAll();
        // The release may have flung out the last twig. The ending then starts here, and the new
        // finger grabs nothing.
        if (allRemoved()) {
            onAllTwigsRemoved();
            return;
        }
    }
    const eng::Vec2 finger = touchPoint(touches);
    // The loop does not stop at the first hit, so a touch where boxes overlap grabs each InSkin
    // twig under it.
    for (Twig& twig : twigs_) {
        if (twig.state != InSkin || !twig.twig->boundingBox().containsPoint(finger)) continue;
        // A twig still springing back is taken as it is meant to end: home, skin flat.
        twig.twig->stopAllActions();
        twig.skin->stopAllActions();
        twig.twig->setPosition(twig.home);
        twig.skin->setScale(1.0f, 0.0f);
        showSettingsButton(false);
        twig.twig->setZOrder(kGrabbedZ);
        twig.state = Grabbed;
    }
}

// Compares with home, not with the twig's present place, and looks at one axis only. For Up with
// home.y = 500, a finger at 501 pulls and one at 500 does not, however far the twig has already
// come.
bool SplinterScene::isBeyondHome(const Twig& twig, const eng::Vec2& finger) const {
    switch (twig.pull) {
        case PullDirection::Up: return finger.y > twig.home.y;
        case PullDirection::Down: return finger.y < twig.home.y;
        case PullDirection::Left: return finger.x < twig.home.x;
        case PullDirection::Right: return finger.x > twig.home.x;
    }
    return false;
}

void SplinterScene::touchesMoved(const eng::TouchList& touches) {
    if (touches.empty()) return;
    const eng::Vec2 finger = touchPoint(touches);
    for (Twig& twig : twigs_) {
        if (twig.state != Grabbed) continue;
        if (twig.free) twig.twig->setPosition(finger);
        // Comes after the check for a free twig, so the move that snaps the skin does not yet
        // bring the twig to the finger; the next one does.
        if (!twig.free && twig.skin->getOpacity() == 255 && isBeyondHome(twig, finger)) pull(twig);
    }
}

// Distance depends on the number of moves, not on how far the finger went. After 13 pulls the skin
// is at 1.95, and the 14th takes it to 2.10 and snaps it, with the twig 28 points from home.
void SplinterScene::pull(Twig& twig) {
    twig.twig->setPosition(twig.twig->getPosition() + step(twig.pull));
    if (twig.skin->getScaleY() < kSnapStretch) twig.skin->setScaleY(twig.skin->getScaleY() + kStretchStep);
    if (twig.skin->getScaleY() >= kSnapStretch) snap(twig);
}

void SplinterScene::snap(Twig& twig) {
    eng::Sprite* skin = twig.skin;
    // Two actions run side by side: the skin flattens in 0.1 s, and after the same delay it turns
    // transparent. The callback captures the sprite pointer itself rather than the Twig.
    skin->runAction(eng::ScaleTo::create(kSnapSeconds, 1.0f, 0.0f));
    skin->runAction(eng::Sequence::create(eng::DelayTime::create(kSnapSeconds),
                                          eng::CallFunc::create([skin] { skin->setOpacity(0); })));
    twig.free = true;
    eng::AudioPlayer::instance().playEffect(snapSound_, false);
}

void SplinterScene::letGo(Twig& twig) {
    if (twig.state != Grabbed) return;
    if (twig.free) {
        const eng::Vec2 away(twig.twig->getPositionX(), kFlingY);
        twig.twig->runAction(eng::Spawn::create(eng::MoveTo::create(kFlingSeconds, away),
                                                eng::RotateBy::create(kFlingSeconds, kFlingTurn)));
        // Set at once, not when the 0.3 s flight ends, so allRemoved() can be true while the twig
        // is still in the air.
        twig.state = Removed;
        showSettingsButton(true);
    } else if (twig.skin->getScaleY() != 0.0f) {
        twig.skin->runAction(eng::ScaleTo::create(kSpringBackSeconds, 1.0f, 0.0f));
        twig.twig->runAction(eng::MoveTo::create(kSpringBackSeconds, twig.home));
        // Back in play immediately, so the twig can be grabbed again during the 0.2 s spring back.
        twig.state = InSkin;
        showSettingsButton(true);
    }
    // Grabbed but never pulled: it stays grabbed until a later move or touch end.
}

void SplinterScene::releaseAll() {
    for (Twig& twig : twigs_) letGo(twig);
}

void SplinterScene::touchesEnded(const eng::TouchList& touches) {
    if (touches.empty()) return;
    releaseAll();
    if (allRemoved()) onAllTwigsRemoved();
}

void SplinterScene::touchesCancelled(const eng::TouchList& touches) {
    if (touches.empty()) return;
    releaseAll();
}
