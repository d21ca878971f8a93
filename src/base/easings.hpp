#pragma once

/// Each equation gives, at time `t` of a duration `d`, a value that starts at `b` and changes by `c`.
/// Nothing clamps `t`.
using Easing = double (*)(double t, double b, double c, double d);

namespace Easings {

double linear(double t, double b, double c, double d);
double easeInSine(double t, double b, double c, double d);
double easeOutSine(double t, double b, double c, double d);
double easeInOutSine(double t, double b, double c, double d);
double easeInQuad(double t, double b, double c, double d);
double easeOutQuad(double t, double b, double c, double d);
double easeOutCubic(double t, double b, double c, double d);
double easeInQuart(double t, double b, double c, double d);
double easeInQuint(double t, double b, double c, double d);
double easeOutExpo(double t, double b, double c, double d);
double easeInBack(double t, double b, double c, double d);
double easeOutBack(double t, double b, double c, double d);
double easeOutBounce(double t, double b, double c, double d);

}  // namespace Easings
