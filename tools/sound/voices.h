/*
 * Supplies the tone recipes that the tunes hand to the synthesiser, each function returning a
 * fresh Voice by value. The harmonics fill the one-cycle table, while the times, decay and legato
 * shape every note's envelope. Fields left out keep the defaults of Voice: no vibrato, and a note
 * that ends where the next begins. The harmonic amplitudes are not scaled to a common sum, so at
 * equal gain the voices differ in level.
 */
#pragma once

// The instruments of our little orchestra, each a recipe of harmonics and an
// envelope. Soft, round timbres: a child hears them many times a day.

#include "tools/sound/synth.h"

namespace zorvik::voices {

// The decay halves a held note about every 0.23 seconds, since exp(-3.0 * 0.23) is about 0.5.
inline Voice musicBox() {
  return {.harmonics = {1.0, 0.35, 0.12, 0.2, 0.05},
          .attackSeconds = 0.004,
          .decayPerSecond = 3.0,
          .releaseSeconds = 0.25,
          .legato = 1.0,
          .letsRing = true};
}

// The vibrato depth is a share of the pitch: A4 at 440 Hz sways by 1.32 Hz either way, five times
// a second.
inline Voice flute() {
  return {.harmonics = {1.0, 0.25, 0.08, 0.03},
          .attackSeconds = 0.04,
          .decayPerSecond = 0.3,
          .releaseSeconds = 0.08,
          .legato = 0.92,
          .vibratoHertz = 5.0,
          .vibratoDepth = 0.003};
}

inline Voice clarinet() {
  return {.harmonics = {1.0, 0.04, 0.45, 0.03, 0.22, 0.02, 0.1},
          .attackSeconds = 0.03,
          .decayPerSecond = 0.4,
          .releaseSeconds = 0.07,
          .legato = 0.9};
}

inline Voice brass() {
  return {.harmonics = {1.0, 0.75, 0.55, 0.4, 0.28, 0.18, 0.1, 0.05},
          .attackSeconds = 0.02,
          .decayPerSecond = 0.5,
          .releaseSeconds = 0.08,
          .legato = 0.88,
          .vibratoHertz = 5.5,
          .vibratoDepth = 0.002};
}

inline Voice strings() {
  return {.harmonics = {1.0, 0.5, 0.33, 0.25, 0.2, 0.14, 0.1, 0.07},
          .attackSeconds = 0.035,
          .decayPerSecond = 0.2,
          .releaseSeconds = 0.15,
          .legato = 0.95,
          .vibratoHertz = 5.5,
          .vibratoDepth = 0.004};
}

// Strings bowed short and lively, for quick notes that must not blur.
inline Voice detachedStrings() {
  // At 140 beats a minute a half-beat note lasts 0.214 seconds; it is held for 0.161 and fades by
  // 0.211, just before the next starts.
  return {.harmonics = {1.0, 0.5, 0.33, 0.25, 0.2, 0.14, 0.1, 0.07},
          .attackSeconds = 0.012,
          .decayPerSecond = 1.5,
          .releaseSeconds = 0.05,
          .legato = 0.75,
          .vibratoHertz = 5.5,
          .vibratoDepth = 0.002};
}

inline Voice bell() {
  // The zeros keep the later amplitudes in their places, as position alone decides which harmonic
  // a number sets.
  return {.harmonics = {1.0, 0.0, 0.3, 0.45, 0.0, 0.15, 0.0, 0.08},
          .attackSeconds = 0.004,
          .decayPerSecond = 2.2,
          .releaseSeconds = 0.35,
          .legato = 1.0,
          .letsRing = true};
}

inline Voice pluck() {
  return {.harmonics = {1.0, 0.6, 0.3, 0.18, 0.1, 0.05},
          .attackSeconds = 0.004,
          .decayPerSecond = 4.5,
          .releaseSeconds = 0.12,
          .legato = 1.0,
          .letsRing = true};
}

inline Voice marimba() {
  return {.harmonics = {1.0, 0.0, 0.0, 0.35, 0.0, 0.0, 0.0, 0.0},
          .attackSeconds = 0.004,
          .decayPerSecond = 6.0,
          .releaseSeconds = 0.1,
          .legato = 1.0,
          .letsRing = true};
}

inline Voice bassoon() {
  // The second harmonic is stronger than the first.
  return {.harmonics = {0.7, 1.0, 0.6, 0.4, 0.25, 0.12, 0.06},
          .attackSeconds = 0.015,
          .decayPerSecond = 2.0,
          .releaseSeconds = 0.05,
          .legato = 0.6};
}

inline Voice softBass() {
  return {.harmonics = {1.0, 0.3, 0.08},
          .attackSeconds = 0.05,
          .decayPerSecond = 0.8,
          .releaseSeconds = 0.2,
          .legato = 0.95};
}

}  // namespace zorvik::voices
