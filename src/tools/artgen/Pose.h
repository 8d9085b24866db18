#pragma once
#include "tools/artgen/Facing.h"

namespace artgen {

// One drawn moment of a figure. Angles in degrees, lengths in reference pixels.
// Side A is the figure's +x side: the near side when facing left, the far side
// when facing right.
struct Pose {
    // swing: forwards from hanging down; raise: sideways away from the body;
    // bend/bendRaise: the same for the lower part (elbow bends forwards, knee backwards).
    struct Limb {
        double swing = 0, raise = 0, bend = 0, bendRaise = 0;
    };
    enum class Eyes { Open, Closed, Happy, Wide, Angry, Sad, Squint };
    enum class Mouth { Smile, Grin, Open, Frown, O, Flat, Smirk, Grit, Shout };
    enum class Brows { Neutral, Raised, Angry, Worried };
    enum class Hand { Open, Fist, Point };
    enum class Prop { None, Magnifier, Gift, Wrench };
    enum Effect : unsigned {
        Sweat = 1, Steam = 2, AngerMark = 4, Sparkles = 8, Impact = 16, Exclaim = 32, Question = 64,
        Shiver = 128, Hearts = 256
    };

    Facing facing = Facing::Down;
    double lean = 0;          // torso pitched forwards
    double roll = 0;          // torso bent sideways (towards +x)
    double twist = 0;         // upper body turned (front views: shifts the shoulders)
    double offsetX = 0, offsetY = 0;  // screen shift after grounding (y up)
    double lift = 0;          // height above the floor after grounding
    bool grounded = true;     // put the lowest foot on the floor
    double squash = 1;        // vertical scale of the whole figure
    double headPitch = 0, headTurn = 0, headRoll = 0;
    double shoulderLift = 0;
    Limb armA, armB, legA, legB;
    double toeA = 0, toeB = 0;  // feet pitched down (tiptoe)
    Hand handA = Hand::Open, handB = Hand::Open;
    Prop prop = Prop::None;   // held in hand A
    int effectHand = 0;       // 0 = A, 1 = B: where sparkles and impacts appear
    Eyes eyes = Eyes::Open;
    Mouth mouth = Mouth::Smile;
    Brows brows = Brows::Neutral;
    double look = 0;          // pupils: -1 left .. 1 right (screen)
    double flush = 0;         // red face 0..1
    unsigned effects = 0;
    double effectPhase = 0;   // 0..1 through the animation, to move effects
    double dim = 0;           // darkened towards black 0..1 (inside doorways)
    double scale = 1;         // whole figure (stepping into a back door)
};

}  // namespace artgen
