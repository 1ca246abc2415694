#pragma once
// A numbered piece's picture and the name of its body in the shape file share one stem:
// piece n of stem "Zuli_Vegetable_" is the picture "Zuli_Vegetable_<n>.png" with the body
// "Zuli_Vegetable_<n>"; a `tail` goes after the number in both ("Zuli_Germs<n>_ani_1").

#include <string>

struct NumberedPiece {
    std::string picture;
    std::string shape;

    static NumberedPiece of(const char* stem, int n, const char* tail = "");
};
