#pragma once

namespace artgen {

// A posed figure projected to the cell: points in reference pixels from the
// anchor (feet centre on the floor), y up. Index 0 is side A, 1 side B.
struct FigureGeometry {
    struct P { double x = 0, y = 0; };
    P pelvis, chest, neck, head;
    P shoulder[2], elbow[2], hand[2];
    P hip[2], knee[2], ankle[2], toe[2], heel[2];
    double armDepth[2] = {0, 0}, legDepth[2] = {0, 0};  // larger is nearer the viewer
    double footDepth[2] = {0, 0};  // how much a foot points at the viewer (front views)
    bool mirrored = false;         // drawn facing left
};

}  // namespace artgen
