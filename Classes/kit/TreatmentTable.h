#pragma once
// The constants of every treatment scene class, in one table: which spot opens it, the key it
// writes when finished, its screen-view name, background, settings-panel tag, popup z-order,
// the seconds between finishing and the popup, and whether it has the completion burst.
// Scenes look their own row up by class name; nothing else differs in the shared frame.

#include <box2d/box2d.h>

#include <cstddef>

struct TreatmentInfo {
    const char* className;
    int number;              // treatment spot in the hub (ProkitView: the doctor's bag, 0)
    const char* key;         // "isViewDone%d" written when finished
    const char* screenName;  // screen-view hit
    const char* background;
    int panelTag;            // tag of the settings panel the scene opens
    int popupZ;              // z-order of the level-completed popup
    float completionDelay;   // seconds from finishing to the popup
    bool burst;              // has the "InjuryComplete.plist" completion burst
};

// Physics settings of the scenes that have a world.
struct PhysicsSceneInfo {
    const char* className;
    b2Vec2 gravity;          // m/s²
    bool debugRenderer;      // a Box2D debug renderer is attached
    bool ownDrawingStep;     // the layer's drawing step draws the world's debug data
    bool drags;              // pieces are dragged with the finger
    float maxForce;          // N
    float frequencyHz;
    float dampingRatio;
    float collisionDelay;    // seconds before drop checks run; 0 = none
    int16 wallGroup;         // collision group of the walls
};

class TreatmentTable {
public:
    // The row of a class, or nullptr (with a log line) for a name that is not in the table.
    static const TreatmentInfo* find(const char* className);
    static const PhysicsSceneInfo* findPhysics(const char* className);

    static const TreatmentInfo* rows();
    static size_t rowCount();
    static const PhysicsSceneInfo* physicsRows();
    static size_t physicsRowCount();
};
