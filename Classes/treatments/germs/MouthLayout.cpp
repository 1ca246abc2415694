/*
 * Assembles the mouth from sprites: design points from fixed tables go through one helper that
 * places and scales each picture, and the returned pointers are kept for the accessors. These stay
 * null until the matching add method has run.
 */
#include "treatments/germs/MouthLayout.h"

#include "ui/DesignSpace.h"

#include "engine/render/Sprite.h"

#include <cstdio>

namespace germs {
namespace {

eng::Sprite* addPicture(eng::Node* layer, const char* picture, const eng::Vec2& design, int z) {
    eng::Sprite* sprite = eng::Sprite::create(picture);
    sprite->setScale(DesignSpace::scaleX(), DesignSpace::scaleY());
    sprite->setPosition(MouthLayout::place(design));
    layer->addChild(sprite, z);
    return sprite;
}

}  // namespace

const eng::Vec2 MouthLayout::kMouth{387.079773f, 535.989868f};
const eng::Vec2 MouthLayout::kTongue{389.024902f, 532.964111f};
const eng::Vec2 MouthLayout::kLips{383.081482f, 534.044739f};
const eng::Vec2 MouthLayout::kLower[kLowerTeeth] = {
    {202.401016f, 584.834106f}, {209.317017f, 539.880127f}, {209.317017f, 492.981018f}, {202.401016f, 454.078522f}};
// Entry 0 belongs to tooth 1, so the order must match the picture numbers. The arc runs from y
// 730.7 down to 306.2, with x smallest at teeth 5 and 6.
const eng::Vec2 MouthLayout::kUpper[kUpperTeeth] = {
    {461.967072f, 730.718445f}, {442.94809f, 692.680481f},  {431.92572f, 650.752197f},  {412.042206f, 601.907959f},
    {399.074707f, 550.037964f}, {399.074707f, 489.090759f}, {413.014771f, 433.11438f},  {429.980591f, 389.241028f},
    {443.920654f, 347.312805f}, {459.913879f, 306.249054f}};

// On a 1536 x 1024 window a design x of 200 lands at 400, while y is unchanged.
eng::Vec2 MouthLayout::place(const eng::Vec2& design) { return DesignSpace::point(design); }

void MouthLayout::addInside(eng::Node* layer) {
    mouth_ = addPicture(layer, "Zuli_MouthView_mouth_backgrounds.png", kMouth, 0);
    tongue_ = addPicture(layer, "Zuli_MouthView_toung.png", kTongue, 0);
    // The longest names, such as Zuli_Mouth_dent_up_10.png, take 25 characters plus the
    // terminator.
    char name[64];
    for (int n = 1; n <= kLowerTeeth; ++n) {
        std::snprintf(name, sizeof name, "Zuli_Mouth_dent_down%d.png", n);
        lower_[n - 1] = addPicture(layer, name, kLower[n - 1], 0);
    }
    for (int n = 1; n <= kUpperTeeth; ++n) {
        // Upper names have an underscore before the number and lower ones do not.
        std::snprintf(name, sizeof name, "Zuli_Mouth_dent_up_%d.png", n);
        upper_[n - 1] = addPicture(layer, name, kUpper[n - 1], 0);
    }
}

void MouthLayout::addLips(eng::Node* layer, int z) {
    lips_ = addPicture(layer, "Zuli_MouthView_lips.png", kLips, z);
}

}  // namespace germs
