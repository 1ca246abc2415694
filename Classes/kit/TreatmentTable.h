#pragma once
// The constants of every treatment scene class, in one table, and the physics settings of those
// with a world. A scene finds its rows by its TreatmentKind; the frame (TreatmentScene) acts on
// every column, so a scene's differences from the others live here and not in its code.

#include "kit/PhysicsComponent.h"
#include "kit/TreatmentKind.h"

#include <cstddef>
#include <vector>

// Where the settings button stands.
enum class SettingsButtonPlace {
    TopLeft,        // (W × 67/768, H × 958/1024) in a menu lifted by iplus
    TopMiddle,      // (W × 376/768, H × 958/1024 + iplus) in a menu at (0, 0)
    TopLeftSqueezed,  // top left in a menu at (0, 0), the button's y scale ScaleingRatio; on the
                      // fixed-stretch branch the layer itself is left unsqueezed
};

// The "InjuryComplete.plist" completion burst.
enum class BurstPlace {
    None,
    AtPiece,  // parked far off screen, moved to each piece that reaches its place
    Fixed,    // at a place of the scene's own from the start (burstZ)
};

struct TreatmentInfo {
    TreatmentKind kind;
    const char* className;
    int number;              // treatment spot in the hub, 1 up (ProkitView: the bag, 0; the dentist's
                             // 2 also opens as secondDentistNumber())
    const char* key;         // "isViewDone%d" written when finished
    const char* screenName;  // screen-view hit
    const char* background;
    int panelTag;            // tag of the settings panel the scene opens
    int popupZ;              // z-order of the level-completed popup
    float completionDelay;   // seconds from finishing to the popup
    BurstPlace burst = BurstPlace::None;
    int burstZ = 1000;
    SettingsButtonPlace settingsButton = SettingsButtonPlace::TopLeft;
    bool ownZoomStep = false;        // the scene's own ScaleMyView runs every frame, not the shared one
    bool keyAtFinish = false;        // the key is written when the scene finishes, not with the popup
    const char* completionSound = nullptr;  // played by the completion handler
};

// The physics settings of a scene with a world.
struct PhysicsSceneInfo {
    TreatmentKind kind;
    const char* className;
    PhysicsSettings settings;
};

class TreatmentTable {
public:
    // The row of a kind (every kind has one).
    static const TreatmentInfo& row(TreatmentKind kind);
    // The physics row of a kind, or nullptr (with a log line) for a scene without a world.
    static const PhysicsSceneInfo* physics(TreatmentKind kind);
    // The row of a class name, or nullptr (with a log line): for tools and scripts that name
    // a treatment by its class.
    static const TreatmentInfo* find(const char* className);
    // The row of a hub spot number (secondDentistNumber() gives the dentist's), or nullptr.
    static const TreatmentInfo* forNumber(int number);
    // The rows own the numbers: the spots are 1..spotCount() (every row but the bag's), and the
    // first number after them (21 with twenty spots) opens the dentist's scene as its own does.
    static int spotCount();
    static int secondDentistNumber();
    // The highest number that opens a treatment.
    static int lastNumber() { return secondDentistNumber(); }

    static const TreatmentInfo* rows();
    static size_t rowCount();
    // Tests put a table of their own in place (a treatment the game does not have, say);
    // returns the rows that were there. An empty table is refused (with a log line).
    static std::vector<TreatmentInfo> replaceRows(std::vector<TreatmentInfo> rows);
    static const PhysicsSceneInfo* physicsRows();
    static size_t physicsRowCount();
};
