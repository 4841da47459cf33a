#pragma once

// The window's controls as plain data. The game's handlers read and write these
// exactly as a player sees them (a cell's caption colour is its mark, the question
// panel's caption is the question); the Qt window only draws what they say.

#include <array>
#include <cstdint>
#include <string>
#include <utility>

namespace zorvik {

using Rgb = std::uint32_t;  // 0xRRGGBB

namespace colors {
inline constexpr Rgb Black = 0x000000;
inline constexpr Rgb White = 0xFFFFFF;
inline constexpr Rgb Silver = 0xC0C0C0;
inline constexpr Rgb JudgedRight = 0x008000;
inline constexpr Rgb JudgedWrong = 0xFF0000;
inline constexpr Rgb AnswerCellAtStart = 0x1D1D1D;
inline constexpr Rgb LinkAtRest = 0xFFFFFF;
inline constexpr Rgb LinkLit = 0xFFFF80;
}  // namespace colors

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Rect&) const = default;
};

// An XP-style push button: the 25 cells and the Next/Return button.
struct CellButton {
  std::string caption;
  Rgb captionColor = colors::Black;
  bool visible = true;
  Rect geometry;

  // A hidden button, or one shrunk to nothing by the reveal, takes no click.
  bool clickable() const { return visible && geometry.width > 0 && geometry.height > 0; }
};

struct PanelControl {
  std::string caption;
  Rgb color = colors::Silver;
  bool raised = false;  // outer bevel raised (lit stage box) or lowered
  int fontPoints = 0;   // 0: the size the window gives it
};

struct LabelControl {
  std::string caption;
  Rgb fontColor = colors::Black;
  bool visible = true;
};

struct Memo {
  std::array<std::string, 2> lines;
  bool visible = false;
};

// A vertical bar gauge whose progress always stays within 0..maximum.
class Gauge {
 public:
  explicit Gauge(int maximum) : maximum_(maximum) {}
  int progress() const { return progress_; }
  int maximum() const { return maximum_; }
  void setProgress(long long value);
  void setMaximum(int maximum);

 private:
  int maximum_;
  int progress_ = 0;
};

// A timer as the handlers see it. Only a real change starts a new period:
// enabling a running timer, or setting the interval it already has, keeps
// its phase. `periodStarts` counts the real changes so that whoever drives
// the ticks (Qt, or the test clock) knows when to restart the period.
class Timer {
 public:
  explicit Timer(int intervalMs) : interval_(intervalMs) {}
  bool enabled() const { return enabled_; }
  int interval() const { return interval_; }
  std::uint64_t periodStarts() const { return periodStarts_; }
  void setEnabled(bool enabled);
  void setInterval(int intervalMs);

 private:
  bool enabled_ = false;
  int interval_;
  std::uint64_t periodStarts_ = 0;
};

// A picture box: the file it shows and how often a picture was laid into it.
// Loading the same file again counts too, as the window reads it anew; a file
// that cannot be decoded leaves the picture that was on show.
struct PictureControl {
  std::string file;
  bool builtIn = false;  // a picture that comes with the program, not a media file
  std::uint64_t loads = 0;

  void load(std::string path) {
    file = std::move(path);
    ++loads;
  }
};

// The one sound player: the file of the last cue and how many cues were
// started. A new cue stops the sound before it.
struct MediaPlayerControl {
  std::string fileName;
  std::uint64_t plays = 0;

  void play(std::string path) {
    fileName = std::move(path);
    ++plays;
  }
};

struct MenuItem {
  std::string caption;
  bool isDefault = false;
};

}  // namespace zorvik
