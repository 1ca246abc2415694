#pragma once
// All the doctor needs of the screen he stands on; the clinic hub implements it. He walks over
// the spots the host shows, locks the host's touches for his walk and puts the tools shop over
// it; he knows nothing else of it.

namespace eng {
class Layer;
}

class DoctorHost {
public:
    // Area `area`'s four circles shown with their plain picture at the area's places, the
    // finished spots ticked (the start of a walk).
    virtual void layOutSpots(int area) = 0;
    // Every circle pulses; then the finished spots of `area` are ticked and stop.
    virtual void pulseSpots(int area) = 0;
    // The host's touches off for a walk, and on again after it.
    virtual void setTouchesLocked(bool locked) = 0;
    // The treatment chosen last no longer counts: a walk shows another area.
    virtual void forgetChosenTreatment() = 0;
    // Adds `popup` (autoreleased) over the host at `z` with `tag`.
    virtual void showPopup(eng::Layer* popup, int z, int tag) = 0;

protected:
    ~DoctorHost() = default;
};
