#pragma once

namespace engine {

// Smooth two-dimensional gradient (Perlin) noise in 0..1: nearby points give nearby values, and the
// pattern repeats only far away. Values sit around 0.5 and seldom reach either end.
float perlin_noise(float x, float y);

}  // namespace engine
