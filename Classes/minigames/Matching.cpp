#include "minigames/Matching.h"

#include "minigames/MatchingRecolour.h"

#include "kit/PhysicsUnits.h"
#include "ui/PointsLabel.h"

#include "engine/actions/Actions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/render/Label.h"
#include "engine/render/OutlinedLabel.h"
#include "engine/render/Sprite.h"

#include <iterator>
#include <string>

namespace {

constexpr const char* kPiecePicture = "TapGameCharacter.png";
// A smaller group still plays the tap sound and is returned by tapAt, but it scores nothing and
// stays in place.
constexpr int kMinimumGroup = 3;
// In points, and below the walls' upper end at 968, so a lifted piece starts its fall between
// them.
constexpr float kDropHeight = 900.0f;
constexpr float kStep = 0.01f;  // fixed, whatever the frame took
const b2Vec2 kGravity(0.0f, -200.0f);

// The spawn grid: x from 195 in steps of 62.5, y from 250 in steps of 48; bodies of a column
// all start at (x, 500).
constexpr float kGridX = 195.0f;
constexpr float kGridY = 250.0f;
constexpr float kGridStepX = 62.5f;
constexpr float kGridStepY = 48.0f;
constexpr float kSpawnY = 500.0f;

// A piece falls straight (it never turns) and is slowed by the air.
b2BodyDef pieceDef() {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.fixedRotation = true;
    def.linearDamping = 2.0f;
    return def;
}

// Heavy and slippery, so the heap settles into columns.
FixtureStyle pieceFixture() {
    FixtureStyle style;
    style.density = 10.0f;
    style.friction = 0.0f;
    return style;
}

// Box2D lengths are in metres and the scene's are in points. A value read back from a body is
// already in metres and must not pass through here again.
float metres(float points) { return points / physics::kPtmRatio; }

// The pop a piece shows when it first appears, and again when it changes colour at rest.
eng::FiniteTimeAction* pop() { return eng::Sequence::create(eng::ScaleTo::create(0.1f, 1.1f), eng::ScaleTo::create(0.1f, 1.0f)); }

// Divides a 32-bit random number by 2 to the 32nd. The result runs from 0 to 1; rounding to float
// can turn the very highest values into exactly 1.
float unitRandom() { return static_cast<float>(arc4random() / 4294967296.0); }

// The frame as the other games have it, but for the coin panel's place.
FrameStyle matchingStyle() {
    FrameStyle style;
    style.coinPanel = {550, 760};
    return style;
}

}  // namespace

// New pieces take one of the first two, red or green; the other two come into play only through
// Set_Color, once groups are cleared.
const eng::Color3B Matching::kColours[4] = {{255, 0, 0}, {0, 255, 0}, {212, 111, 249}, {0, 255, 255}};

Matching* Matching::create() { return eng::createAutoreleased<Matching>(); }

eng::Scene* Matching::scene() { return eng::sceneWith<Matching>(); }

Matching::~Matching() = default;  // the world takes its bodies with it

bool Matching::init() {
    if (!initFrame("Matching", matchingStyle())) return false;
    sendScreenView();

    // The world is created in here, and spawnPieces needs it for its bodies.
    createWell();
    eng::Sprite* sky = eng::Sprite::create("Boo_Sky.png");
    sky->setPosition(384, 512);
    addChild(sky);
    spawnPieces();

    // The delay lets the pieces fall first, so the search is set up from where they lie after
    // about two seconds and not from the spawn grid.
    scheduleOnce(&Matching::Init_Box_Gap, 2.0f);
    scheduleUpdate();
    setTouchEnabled(true);
    Create_Gameover_PauseScreen();
    setKeypadEnabled(true);
    return true;
}

void Matching::createWell() {
    PhysicsSettings settings;
    settings.gravity = kGravity;
    settings.drags = false;
    settings.fixedStep = kStep;
    settings.velocityIterations = 8;
    settings.positionIterations = 8;
    stage_ = std::make_unique<PhysicsComponent>(*this, settings);
    stage_->createWorld();
    b2Body* well = stage_->createStaticBody();
    const struct {
        eng::Vec2 from, to;
        float density;
    } edges[] = {{{768, 140}, {0, 140}, 2.0f}, {{20, 968}, {20, 0}, 0.0f}, {{747, 968}, {747, 0}, 0.0f}};
    for (const auto& edge : edges) {
        FixtureStyle style;
        style.density = edge.density;
        stage_->addEdge(well, edge.from, edge.to, style);
    }
}

void Matching::spawnPieces() {
    eng::Vec2 grid(kGridX, kGridY);
    for (int row = 0; row < kRows; ++row) {
        for (int col = 0; col < kCols; ++col) {
            const size_t index = static_cast<size_t>(row * kCols + col);
            eng::Sprite* sprite = eng::Sprite::create(kPiecePicture);
            sprite->setPosition(grid);
            sprite->setScale(0);
            addChild(sprite);
            sprite->runAction(eng::Sequence::create(eng::DelayTime::create(1.0f + unitRandom()), pop()));
            sprite->setColor(kColours[arc4random() & 1u]);

            b2Body* body = stage_->createBoxBody(sprite, grid.x, kSpawnY, MatchingSearch::kBoxWidth / 2,
                                                 MatchingSearch::kBoxHeight / 2, pieceDef(), pieceFixture());
            bodies_[index] = body;
            sprites_[index] = sprite;
            grid.x += kGridStepX;
        }
        grid.x = kGridX;
        grid.y += kGridStepY;
    }
}

// A fixed 0.01-s step (the frame's dt is not used), then every sprite after its body.
void Matching::update(float dt) {
    stage_->stepAndSync(dt);
    watchHeap();
}

bool Matching::heapAsleep() const {
    for (const b2Body* body : bodies_) {
        if (body->IsAwake()) return false;
    }
    return true;
}

// The heap is looked at once each time it comes to rest (a cleared group wakes it again), and
// only once the neighbour gaps are known.
void Matching::watchHeap() {
    if (!heapAsleep()) {
        heapLooked_ = false;
        return;
    }
    if (heapLooked_ || !gapsMeasured_) return;
    heapLooked_ = true;
    recolourStuckHeap();
}

void Matching::recolourStuckHeap() {
    const std::vector<eng::Color3B> palette(std::begin(kColours), std::end(kColours));
    const std::vector<Recolour> recolours = MatchingRecolour::plan(search_, pieces(), palette);
    if (recolours.empty()) return;
    eng::log("Matching: the heap has no group of three; %d recoloured", static_cast<int>(recolours.size()));
    for (const Recolour& recolour : recolours) {
        eng::Sprite* sprite = sprites_[static_cast<size_t>(recolour.index)];
        sprite->setColor(recolour.colour);
        sprite->stopAllActions();
        sprite->setScale(1.0f);
        sprite->runAction(pop());
    }
}

MatchingSearch::Pieces Matching::pieces() const {
    MatchingSearch::Pieces out;
    // Keeps the order of sprites_, so an index into the snapshot names the same piece as an index
    // into bodies_.
    for (size_t i = 0; i < out.size(); ++i) out[i] = {sprites_[i]->getPosition(), sprites_[i]->getColor()};
    return out;
}

void Matching::Init_Box_Gap(float) {
    search_.Init_Box_Gap(pieces());
    gapsMeasured_ = true;
}

// The mask gives 0 to 3, one of the four colours; a piece may well get the colour it already had.
void Matching::Set_Color(eng::Sprite* sprite) { sprite->setColor(kColours[arc4random() & 3u]); }

void Matching::touchesBegan(const eng::TouchList&) {}

void Matching::touchesMoved(const eng::TouchList&) {}

void Matching::touchesEnded(const eng::TouchList& touches) {
    if (touches.empty()) return;
    const eng::Vec2 at = convertToNodeSpace(touches.front()->getLocation());
    if (pauseIconContains(at)) pauseFromIcon();  // a piece under the icon is still tapped
    tapAt(at);
}

// Where boxes overlap, the lowest index wins; -1 means that no piece lies under the point.
int Matching::pieceAt(const eng::Vec2& at) const {
    for (int i = 0; i < MatchingSearch::kPieces; ++i) {
        if (sprites_[static_cast<size_t>(i)]->boundingBox().containsPoint(at)) return i;
    }
    return -1;
}

// Returns the size of the group found, or 0 when the tap hits no piece.
int Matching::tapAt(const eng::Vec2& at) {
    const int index = pieceAt(at);
    if (index < 0) return 0;
    eng::AudioPlayer::instance().playEffect("tap.mp3", false);
    const MatchCell tapped = MatchingSearch::cellOf(index);
    const std::vector<MatchCell> group = search_.findGroup(pieces(), tapped);
    eng::log("Tapped_Items%d", static_cast<int>(group.size()));
    if (static_cast<int>(group.size()) >= kMinimumGroup) {
        clearGroup(group, at, sprites_[static_cast<size_t>(index)]->getColor());
    }
    return static_cast<int>(group.size());
}

void Matching::clearGroup(const std::vector<MatchCell>& group, const eng::Vec2& at, const eng::Color3B& colour) {
    eng::AudioPlayer::instance().playEffect("when match slides aways.mp3", false);
    const int count = static_cast<int>(group.size());
    addScore(count);

    eng::OutlinedLabel* points = ui::pointsLabel("+" + std::to_string(count), "Verdana", 100, colour);
    points->setPosition(at);
    addChild(points, 30);
    // Gone once faded: each kept its text picture (and on a phone its texture) for the rest
    // of the game.
    points->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::MoveBy::create(1.0f, eng::Vec2(0, 150)), eng::FadeOut::create(1.0f)),
        eng::CallFuncN::create([](eng::Node* label) { label->removeFromParent(); })));

    for (const MatchCell& cell : group) {
        const size_t i = static_cast<size_t>(MatchingSearch::indexOf(cell));
        b2Body* body = bodies_[i];
        body->SetTransform(b2Vec2(body->GetPosition().x, metres(kDropHeight)), 0.0f);
        body->SetAwake(true);
        body->ApplyForceToCenter(b2Vec2(0.0f, -500.0f), true);
        Set_Color(sprites_[i]);
        eng::log("row_no %d,col_no %d", cell.row, cell.col);
    }
}
