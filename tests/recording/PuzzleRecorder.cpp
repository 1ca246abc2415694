// Plays the four drag-into-place puzzles (BrainView, ProkitView, Stomach_Puzzle, EarView) on
// three surfaces, two seeds and both piece orders, through touches alone, and writes one file
// per run: for every frame a hash of the whole node tree (NodeDump), the full tree every 30
// frames, the touches sent, the sound calls and the "isViewDone" keys that changed.
//
//   puzzle_recorder OUT_DIR     (WELLBO_ASSET_DIR must point at assets/)

#include "support/BootedGame.h"
#include "support/PiecePick.h"

#include "NodeDump.h"

#include "kit/PhysicsWorld.h"
#include "kit/TreatmentScene.h"
#include "kit/LevelCompleted.h"
#include "treatments/BrainView.h"
#include "treatments/EarView.h"
#include "treatments/ProkitView.h"
#include "treatments/Stomach_Puzzle.h"

#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Sprite.h"
#include "engine/services/SettingsStore.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// Xor comes before the multiply for each byte, and the 64-bit product is left to wrap. Reading the
// text as unsigned char keeps bytes above 127 from being sign-extended into the high bits.
// Changing either constant changes the hash of every frame, so older recordings would no longer
// match.
uint64_t fnv1a(const std::string& text) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// What the recorder needs to know of a physics scene to play it like a finger would.
struct Physics {
    static b2Body* dragged(TreatmentScene* s) { return s->physics()->drag().draggedBody(); }
    static b2Body* bodyOf(TreatmentScene* s, const eng::Node* n) { return s->physics()->bodyOf(n); }
};

class Recorder {
public:
    // Keeps only a reference to the harness, so the booted game has to outlive the recorder;
    // record() declares them in that order.
    Recorder(eng::Harness& harness, const std::string& path) : harness_(harness), out_(path) {}

    // Steps the game first and then writes what that step produced, so audio and key lines belong
    // to the "f" line above them.
    void frame() {
        eng::Director::instance().stepFrame(1.0f / 60.0f);
        ++frame_;
        eng::Scene* scene = harness_.runningScene();
        // With no running scene the word "none" is hashed, so every frame still gets its line.
        const std::string tree = scene ? NodeDump::node(*scene) : std::string("none");
        char line[64];
        std::snprintf(line, sizeof line, "f %d %016llx\n", frame_, static_cast<unsigned long long>(fnv1a(tree)));
        out_ << line;
        if (frame_ % 30 == 0) out_ << "tree " << tree << "\n";
        const auto& calls = harness_.audio().calls();
        // The index carries over between frames, so each call is written once. It starts at 0, so
        // the first frame also writes the calls already in the list from the boot.
        for (; audioSeen_ < calls.size(); ++audioSeen_) {
            const auto& c = calls[audioSeen_];
            out_ << "audio " << c.op << " '" << c.file << "' " << c.id << " " << c.loop << "\n";
        }
        eng::SettingsStore& store = eng::SettingsStore::instance();
        for (int i = 1; i <= 21; ++i) {
            const std::string key = "isViewDone" + std::to_string(i);
            const bool value = store.getBool(key);
            if (value != keys_[i]) {
                out_ << "key " << key << " " << value << "\n";
                keys_[i] = value;
            }
        }
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // The touch line is written before the frame that handles it, and every touch costs one frame.
    // A drag's length in frames therefore follows from its number of touches.
    void touch(eng::TouchPhase phase, const eng::Vec2& at) {
        out_ << "touch " << static_cast<int>(phase) << " " << at.x << " " << at.y << "\n";
        eng::Director::instance().queueTouch(static_cast<int>(phase), 0, at);
        frame();
    }
    void note(const std::string& text) { out_ << "# " << text << "\n"; }
    // Has to run before the first frame(): keys already true at that point would otherwise be
    // written as changes.
    void initKeys() {
        for (int i = 1; i <= 21; ++i) keys_[i] = eng::SettingsStore::instance().getBool("isViewDone" + std::to_string(i));
    }

private:
    eng::Harness& harness_;
    std::ofstream out_;
    int frame_ = 0;
    size_t audioSeen_ = 0;
    // 22 slots let the key number 1 to 21 serve as the index directly.
    bool keys_[22] = {};
};

void dragTo(Recorder& rec, TreatmentScene* scene, eng::Node* piece, const eng::Vec2& goal) {
    eng::Vec2 start;
    // A piece may be covered completely for now. The 20 frames let the scene move on, and a later
    // round in record() tries the piece again.
    if (!findPickPoint(scene, piece, &start)) {
        rec.note("no pick point");
        rec.frames(20);
        return;
    }
    rec.touch(eng::TouchPhase::Began, start);
    b2Body* body = Physics::bodyOf(scene, piece);
    // The press may not have taken this piece. The finger is lifted at once, so that the next
    // piece starts without a touch still held.
    if (!body || Physics::dragged(scene) != body) {
        rec.touch(eng::TouchPhase::Ended, start);
        return;
    }
    // The goal is meant for the node's position, while the finger is aimed at the centre of mass.
    // With the node at (100, 100), its mass centre at (110, 95) and a goal of (300, 400), the
    // finger ends at (310, 395), then converted to window points.
    const eng::Vec2 massOffset = physics::toPoints(body->GetWorldCenter()) - piece->getPosition();
    const eng::Vec2 end = scene->convertToWorldSpace(goal + massOffset);
    const int moves = 36;
    // Starts at 1 because Began already sent the start point, and reaches f = 1 on the last move.
    // A 360 point path advances 10 points per frame.
    for (int i = 1; i <= moves; ++i) {
        const float f = static_cast<float>(i) / moves;
        rec.touch(eng::TouchPhase::Moved, {start.x + (end.x - start.x) * f, start.y + (end.y - start.y) * f});
    }
    // The finger rests on the goal before it lifts, which gives the body time to catch up and
    // settle.
    rec.frames(40);
    rec.touch(eng::TouchPhase::Ended, end);
}

// One row of the table that record() plays. Piece numbers run from 1 to pieces, and goal answers
// in the scene's own coordinates, which dragTo() converts for the finger.
struct Puzzle {
    const char* name;
    int pieces;
    std::function<eng::Scene*()> scene;
    std::function<eng::Node*(TreatmentScene*, int)> piece;
    std::function<eng::Vec2(TreatmentScene*, int)> goal;
};

// An unchecked cast: it holds because each row's functions are called only with the scene that the
// same row created.
template <class T>
T* as(TreatmentScene* s) { return static_cast<T*>(s); }

// Three puzzles find a piece by its child tag, EarView through its own accessor. BrainView and
// Stomach_Puzzle aim 20 points left of and below the outline's position, so an outline at (320,
// 500) gives the goal (300, 480).
const std::vector<Puzzle>& puzzles() {
    static const std::vector<Puzzle> list = {
        {"BrainView", BrainView::kPieces, [] { return BrainView::scene(); },
         [](TreatmentScene* s, int i) { return s->getChildByTag(i); },
         [](TreatmentScene* s, int i) { return as<BrainView>(s)->outline(i)->getPosition() - eng::Vec2(20, 20); }},
        {"ProkitView", ProkitView::kPieces, [] { return ProkitView::scene(); },
         [](TreatmentScene* s, int i) { return s->getChildByTag(i); },
         [](TreatmentScene* s, int i) { return as<ProkitView>(s)->outline(i)->getPosition(); }},
        {"Stomach_Puzzle", Stomach_Puzzle::kPieces, [] { return Stomach_Puzzle::scene(); },
         [](TreatmentScene* s, int i) { return s->getChildByTag(i); },
         [](TreatmentScene* s, int i) { return as<Stomach_Puzzle>(s)->outline(i)->getPosition() - eng::Vec2(20, 20); }},
        {"EarView", EarView::kPieces, [] { return EarView::scene(); },
         [](TreatmentScene* s, int n) { return static_cast<eng::Node*>(as<EarView>(s)->piece(n)); },
         [](TreatmentScene* s, int n) { return as<EarView>(s)->outline(n)->getPosition(); }},
    };
    return list;
}

void record(const Puzzle& puzzle, eng::Size surface, uint64_t seed, bool reversed, const std::string& path) {
    BootOptions options;
    options.surface = surface;
    options.seed = seed;
    options.bonusSeen = true;
    BootedGame game(options);
    eng::Harness& harness = game.harness();
    // This second passes before the recorder exists, so it adds no frame lines.
    harness.advance(1.0);
    Recorder rec(harness, path);
    rec.initKeys();
    eng::Director::instance().pushScene(puzzle.scene());
    // The pushed scene gets one recorded frame before it is looked up as the running scene.
    rec.frame();
    auto* scene = dynamic_cast<TreatmentScene*>(harness.runningScene()->mainLayer());
    if (!scene) {
        rec.note("no scene");
        return;
    }
    rec.frames(6 * 60);  // everything falls and the drop checks wake up
    // Further rounds give another try to pieces that were covered or missed their place earlier.
    for (int round = 0; round < 3; ++round) {
        for (int k = 0; k < puzzle.pieces; ++k) {
            // With 4 pieces, k = 0 to 3 gives 1, 2, 3, 4 forwards and 4, 3, 2, 1 reversed.
            const int i = reversed ? puzzle.pieces - k : k + 1;
            eng::Node* piece = puzzle.piece(scene, i);
            if (!piece || !Physics::bodyOf(scene, piece)) continue;
            // findPickPoint() recognises a piece by its body's sprite, so a body without one could
            // never be picked. The name is wrapped in a string to compare text instead of
            // pointers.
            if (puzzle.name == std::string("EarView") && !physics::spriteOf(Physics::bodyOf(scene, piece))) continue;
            rec.note("piece " + std::to_string(i));
            dragTo(rec, scene, piece, puzzle.goal(scene, i));
            rec.frames(30);
        }
    }
    rec.frames(7 * 60);  // the delay, the popup and its first seconds
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: puzzle_recorder OUT_DIR [PUZZLE]\n");
        return 2;
    }
    const std::string dir = argv[1];
    const std::string only = argc > 2 ? argv[2] : "";
    const eng::Size surfaces[] = {{768, 1024}, {1080, 1920}, {1536, 2048}};
    for (const Puzzle& puzzle : puzzles()) {
        if (!only.empty() && only != puzzle.name) continue;
        for (const eng::Size& surface : surfaces) {
            for (uint64_t seed : {1ull, 2ull}) {
                // 3 surfaces, 2 seeds and 2 orders make 12 files per puzzle, with names like
                // BrainView_768x1024_s1_rev.txt.
                for (bool reversed : {false, true}) {
                    char name[160];
                    std::snprintf(name, sizeof name, "%s/%s_%dx%d_s%llu_%s.txt", dir.c_str(), puzzle.name,
                                  static_cast<int>(surface.width), static_cast<int>(surface.height),
                                  static_cast<unsigned long long>(seed), reversed ? "rev" : "fwd");
                    record(puzzle, surface, seed, reversed, name);
                }
            }
        }
    }
    return 0;
}
