#pragma once
// The popups' full-screen dims and touch shields. Each of the game's backdrop pictures is one
// colour over its whole area ("Complete_PopupBg.png", "PopUp_Bg.png", "Pausegame_Bg.png", the
// countdown's "SemiBackground.png"), so a backdrop is drawn as that colour over the whole
// window instead: no 6 MB picture decoded per popup, no fill of pixels off screen, and it
// covers a squeezed screen on any phone. The pictures stay in the assets for anything that
// asks for them by name.
//
// The backdrop keeps the picture's size as its content size (a panel placed at its centre sits
// where it did) and answers to every touch on the window, like the picture's button did.

#include "engine/core/Geometry.h"
#include "engine/ui/MenuItem.h"

namespace eng {
class WindowBackdrop;
}

namespace ui {

struct DimPicture {
    const char* name;
    eng::Color4B color;  // every pixel of the picture
    eng::Size size;      // pixels
};

// The backdrop pictures the game draws as colours.
const DimPicture* dimPictures(int* count);
// The row for `picture`, or null when it is not one of them.
const DimPicture* findDimPicture(const char* picture);

// A backdrop standing for `picture` (one of the dim pictures) with `handler` (may be empty). A
// picture that is not in the table gives a clear transparent backdrop that still swallows
// touches, and a log line.
eng::WindowBackdrop* dimBackdrop(const char* picture, eng::MenuHandler handler = {});

}  // namespace ui
