/*
 * Joins stem, number and tail; the picture name alone gets the ".png".
 */
#include "kit/NumberedPiece.h"

NumberedPiece NumberedPiece::of(const char* stem, int n, const char* tail) {
    NumberedPiece piece;
    piece.shape = std::string(stem) + std::to_string(n) + tail;
    piece.picture = piece.shape + ".png";
    return piece;
}
