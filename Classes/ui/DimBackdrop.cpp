/*
 * Looks up a backdrop picture by file name in a fixed table of colours and sizes, then builds a
 * window backdrop from the row found, or a fully transparent one when no row matches.
 */
#include "ui/DimBackdrop.h"

#include "engine/platform/Platform.h"
#include "engine/ui/WindowBackdrop.h"

#include <cstring>
#include <iterator>

namespace ui {

namespace {

// Read off the pictures' pixels (a test decodes them and checks every row here).
const DimPicture kDims[] = {
    {"Complete_PopupBg.png", {27, 42, 73, 153}, {1024, 1536}},
    {"PopUp_Bg.png", {27, 42, 73, 153}, {1024, 1536}},
    {"Pausegame_Bg.png", {28, 43, 73, 204}, {1024, 1536}},
    {"SemiBackground.png", {0, 0, 0, 255}, {768, 1024}},
};

}  // namespace

const DimPicture* dimPictures(int* count) {
    // The count follows the array, so a new row needs no change here; a null `count` is allowed.
    if (count) *count = static_cast<int>(std::size(kDims));
    return kDims;
}

const DimPicture* findDimPicture(const char* picture) {
    if (!picture) return nullptr;
    for (const DimPicture& dim : kDims) {
        // Exact, case-sensitive match: "popup_bg.png" does not find "PopUp_Bg.png".
        if (std::strcmp(dim.name, picture) == 0) return &dim;
    }
    return nullptr;
}

eng::WindowBackdrop* dimBackdrop(const char* picture, eng::MenuHandler handler) {
    const DimPicture* dim = findDimPicture(picture);
    if (!dim) {
        eng::log("dimBackdrop: %s is not a one-colour backdrop; drawing a clear one",
                 picture ? picture : "(null)");
        // An unknown picture still gets a backdrop with the caller's handler; a null name is
        // passed on as "".
        return eng::WindowBackdrop::create(eng::Color4B{0, 0, 0, 0}, eng::Size(768, 1024), picture ? picture : "",
                                           std::move(handler));
    }
    return eng::WindowBackdrop::create(dim->color, dim->size, dim->name, std::move(handler));
}

}  // namespace ui
