#pragma once
// Lets go of the decoded pictures no scene holds any more: the whole-picture frames nothing
// uses, then the pictures only the texture cache still holds. A later scene that asks for one
// gets it read from its file and decoded again. The game runs this whenever a scene has left
// the stack, so a phone keeps only what the running scene and those beneath it show.

namespace eng {

class UnusedPictures {
public:
    static void release();
};

}  // namespace eng
