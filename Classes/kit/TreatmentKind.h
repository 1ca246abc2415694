#pragma once
// The treatment scene classes, one value each. A scene class names its own value
// (`static constexpr TreatmentKind kKind`), and the frame finds the class's rows by it.

enum class TreatmentKind {
    HandView,
    DentClinicView,
    ProkitView,
    LegSergery,
    BrainView,
    Stomach_Puzzle,
    VegetableView,
    StomachCandyView,
    StomachCarView,
    FaceView,
    Stomach_HeartView,
    LegPlasterView,
    RedInjuryView,
    HairViewGerms,
    InjectionView,
    MouthGermView,
    LegViewFork,
    EarView,
    GermsMagniView,
    NoseView,
    RedEyeView,
};
