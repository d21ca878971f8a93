#pragma once

/// The numbers that make the cat feel as it does, in pixels and frames. Every level is measured against them.
namespace HeroTuning {

/// How the cat answers to a held side.
struct Gait {
    /// What a frame of holding adds to its speed.
    double speed;
    double maxSpeed;
    /// What a frame leaves of its speed: on the ground once it is let go, in the air always.
    double friction;
    /// Its share of the level's gravity.
    double gravity;
};

inline constexpr double AirGravity = 0.25;
inline constexpr double SlideGravity = 0.1;
inline constexpr double WaterGravity = 0.075;
inline constexpr double MudGravity = 0.05;

inline constexpr Gait StandGait{.speed = 0.1, .maxSpeed = 2, .friction = 0.7, .gravity = 1};
inline constexpr Gait WalkGait{.speed = 0.1, .maxSpeed = 2, .friction = 0.9, .gravity = 1};
inline constexpr Gait RunGait{.speed = 1.5, .maxSpeed = 3.5, .friction = 0.96, .gravity = 2};
inline constexpr Gait HopGait{.speed = 0.15, .maxSpeed = 2, .friction = 0.9, .gravity = AirGravity};
inline constexpr Gait WallJumpGait{.speed = 2.5, .maxSpeed = 1.75, .friction = 0.5, .gravity = AirGravity};

// Upward speeds at take-off.
inline constexpr double JumpSpeed = 3;
inline constexpr double HopSpeed = 2;
inline constexpr double WallJumpSpeed = 4;
inline constexpr double BounceSpeed = 2;
/// Sideways, off a wall and away from a blow.
inline constexpr double WallKickSpeed = 5;
inline constexpr double RecoilSpeed = 1;

// What a frame leaves of the sideways speed.
inline constexpr double JumpFriction = 0.65;
inline constexpr double FallFriction = 0.9;
inline constexpr double FallFromWallFriction = 0.3;
inline constexpr double TurnFriction = 0.9;
inline constexpr double IceFriction = 0.97;
inline constexpr double IceBrakeFriction = 0.95;
inline constexpr double MudFriction = 0.9;
inline constexpr double WaterFriction = 0.98;
inline constexpr double UpdraftFriction = 0.9;

inline constexpr double MaxFallSpeed = 4;
inline constexpr double MaxUpdraftSpeed = 3;

inline constexpr double ClimbAcceleration = 0.1;
inline constexpr double MaxClimbSpeed = 2;
/// A cat that stops climbing hangs on this long before it slides, and climbs again only after this long.
inline constexpr int ClingFrames = 20;
inline constexpr int ClimbRestFrames = 50;

inline constexpr int BreathFrames = 120;

}  // namespace HeroTuning
