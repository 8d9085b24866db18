/*
 * Declares the functions that turn one animation cell into a pose, along with the neutral pose and
 * the two timing curves they can share. The motions have the same signature because MotionLibrary
 * stores them as plain function pointers in one table; a function with other parameters would not
 * fit there.
 */
#pragma once
#include "tools/artgen/MotionContext.h"
#include "tools/artgen/Pose.h"

// The motions, one function each; MotionLibrary maps their names.
namespace artgen::motions {

// The neutral pose to start from: facing, resting arms and legs, a mouth by build and the effect
// phase, taken from the context.
Pose Base(const MotionContext& c);
double Ease(double t);           // smooth 0..1
double Bump(double t, double a, double b);  // 0 outside [a, b], 1 in the middle

Pose Stand(const MotionContext& c);
Pose Doze(const MotionContext& c);
Pose Walk(const MotionContext& c);
Pose Sneak(const MotionContext& c);
Pose Run(const MotionContext& c);

Pose Hello(const MotionContext& c);
Pose Laugh(const MotionContext& c);
Pose NoNo(const MotionContext& c);
Pose Shrug(const MotionContext& c);
Pose Puzzled(const MotionContext& c);
Pose Search(const MotionContext& c);
Pose Take(const MotionContext& c);
Pose Trick(const MotionContext& c);
Pose TrickLow(const MotionContext& c);
Pose LookAround(const MotionContext& c);
Pose Fix(const MotionContext& c);

Pose Fear(const MotionContext& c);
Pose FearLoop(const MotionContext& c);
Pose Win(const MotionContext& c);
Pose Lose(const MotionContext& c);
Pose AngryEasy(const MotionContext& c);
Pose AngryHard(const MotionContext& c);
Pose Hit(const MotionContext& c);

Pose HideIn(const MotionContext& c);
Pose HideOut(const MotionContext& c);

Pose Piano(const MotionContext& c);
Pose Phone(const MotionContext& c);
Pose Kick(const MotionContext& c);
Pose Sniff(const MotionContext& c);
Pose Sunbathe(const MotionContext& c);
Pose Lotion(const MotionContext& c);

}  // namespace artgen::motions
