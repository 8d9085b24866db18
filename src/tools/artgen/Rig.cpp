/*
 * Places the joints of a figure in 3-D from its angles and lengths, then flattens them to screen
 * points. Solve works outwards from the pelvis, as each joint is set from the one before it. The
 * floor shift comes next and needs the finished feet, and the projection comes last because it
 * applies that shift. Limb depths are taken from the unprojected joints.
 */
#include "tools/artgen/Rig.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

struct V { double x = 0, y = 0, z = 0; };
V operator+(V a, V b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V operator*(V a, double s) { return {a.x * s, a.y * s, a.z * s}; }

constexpr double kDeg = 3.141592653589793 / 180.0;

// Hanging down, swung forwards by `swing` and out sideways by `raise` (side ±1).
V direction(double swing, double raise, double side) {
    double a = swing * kDeg, r = raise * kDeg;
    // The result has unit length, so callers scale it by a bone length. Swing 90 gives (0, 0, 1),
    // straight ahead, whatever the raise; raise 90 with no swing gives (side, 0, 0).
    return {side * std::sin(r) * std::cos(a), -std::cos(r) * std::cos(a), std::sin(a)};
}

struct Skeleton {
    V pelvis, chest, neck, head;
    V shoulder[2], elbow[2], hand[2], hip[2], knee[2], ankle[2], toe[2], heel[2];
};

}  // namespace

FigureGeometry Rig::Solve(const FigureStyle& s, const Pose& p) {
    Skeleton k;
    k.pelvis = {0, s.footHeight + s.thigh + s.shin, 0};
    double lean = p.lean * kDeg, roll = p.roll * kDeg;
    // Unit vector up the torso, tipped towards z by lean and towards x by roll. Chest, neck and
    // head are strung along it; across stays at right angles to it.
    V axis{std::sin(roll) * std::cos(lean), std::cos(roll) * std::cos(lean), std::sin(lean)};
    V across{std::cos(roll), -std::sin(roll), 0};
    k.chest = k.pelvis + axis * s.torso;
    k.neck = k.chest + axis * s.neck;
    k.head = k.neck + axis * s.headRadius * 0.92;
    const double side[2] = {1, -1};
    const Pose::Limb* arms[2] = {&p.armA, &p.armB};
    const Pose::Limb* legs[2] = {&p.legA, &p.legB};
    const double toes[2] = {p.toeA, p.toeB};
    double twist = p.twist * kDeg;
    for (int i = 0; i < 2; ++i) {
        // Twist turns the shoulder line: its sideways reach shrinks with the cosine while the sine
        // moves side A forwards and side B back.
        V sh = k.chest + across * (side[i] * s.shoulderHalf * std::cos(twist)) + axis * (-3.0 + p.shoulderLift);
        sh.z += side[i] * s.shoulderHalf * std::sin(twist);
        k.shoulder[i] = sh;
        const Pose::Limb& a = *arms[i];
        k.elbow[i] = sh + direction(a.swing, a.raise, side[i]) * s.upperArm;
        k.hand[i] = k.elbow[i] + direction(a.swing + a.bend, a.raise + a.bendRaise, side[i]) * s.foreArm;

        const Pose::Limb& l = *legs[i];
        k.hip[i] = k.pelvis + V{side[i] * s.hipHalf, 0, 0};
        k.knee[i] = k.hip[i] + direction(l.swing, l.raise, side[i]) * s.thigh;
        // Bend is subtracted here but added for the forearm, so a positive value folds the knee
        // backwards and the elbow forwards. Swing 30 with bend 50 puts the shin at -20.
        k.ankle[i] = k.knee[i] + direction(l.swing - l.bend, l.raise + l.bendRaise, side[i]) * s.shin;
        double t = toes[i] * kDeg;
        // A positive toe angle lowers the toe and raises the heel, which lies the opposite way
        // along the same line.
        V along{0, -std::sin(t), std::cos(t)};
        k.toe[i] = k.ankle[i] + along * s.footLength;
        k.heel[i] = k.ankle[i] + along * -s.heelLength;
    }

    // Stand on the lowest foot, then add the jump.
    double dy = 0;
    if (p.grounded) {
        // The lowest of both soles, toes and heels decides the shift: a low of 5 gives dy = -5,
        // bringing that point to 0.
        double low = 1e9;
        for (int i = 0; i < 2; ++i)
            low = std::min({low, k.ankle[i].y - s.footHeight, k.toe[i].y - 1.5, k.heel[i].y - 1.5});
        dy = -low;
    }
    dy += p.lift;

    FigureGeometry g;
    g.mirrored = p.facing == Facing::Left;
    auto project = [&](V v) {
        double x = 0;
        switch (p.facing) {
            case Facing::Down: x = v.x; break;
            case Facing::Up: x = -v.x; break;
            case Facing::Right: x = v.z; break;
            case Facing::Left: x = -v.z; break;
        }
        // Squash and scale act on heights after the floor shift, so the floor at 0 stays put. The
        // offsets are added afterwards and are not scaled.
        FigureGeometry::P out{x * p.scale, (v.y + dy) * p.squash * p.scale};
        out.x += p.offsetX;
        out.y += p.offsetY;
        return out;
    };
    // Larger values are nearer the viewer: side A, at +x, is near when facing left and far when
    // facing right.
    auto depth = [&](V v) {
        switch (p.facing) {
            case Facing::Down: return v.z;
            case Facing::Up: return -v.z;
            case Facing::Right: return -v.x;
            case Facing::Left: return v.x;
        }
        return 0.0;
    };
    g.pelvis = project(k.pelvis);
    g.chest = project(k.chest);
    g.neck = project(k.neck);
    g.head = project(k.head);
    for (int i = 0; i < 2; ++i) {
        g.shoulder[i] = project(k.shoulder[i]);
        g.elbow[i] = project(k.elbow[i]);
        g.hand[i] = project(k.hand[i]);
        g.hip[i] = project(k.hip[i]);
        g.knee[i] = project(k.knee[i]);
        g.ankle[i] = project(k.ankle[i]);
        g.toe[i] = project(k.toe[i]);
        g.heel[i] = project(k.heel[i]);
        g.armDepth[i] = (depth(k.shoulder[i]) + depth(k.elbow[i]) + depth(k.hand[i])) / 3;
        g.legDepth[i] = (depth(k.hip[i]) + depth(k.knee[i]) + depth(k.ankle[i])) / 3;
        // Positive when the toes point towards the viewer, negative when they point away.
        g.footDepth[i] = depth(k.toe[i]) - depth(k.ankle[i]);
    }
    return g;
}

}  // namespace artgen
