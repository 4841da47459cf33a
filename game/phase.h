#pragma once

// Where a game stands. Nothing stores it: the form reads it off its controls and
// state, the same way for the rules, the tests and the soak.

namespace zorvik {

enum class Phase {
  DealIn,          // a new attempt deals the cells back in
  Answering,       // questions are asked and answered
  LastBlink,       // the attempt's last right answer blinks away
  Reveal,          // the ring draws apart after a perfect table
  WaitingForNext,  // the message asks for Next or Return
  Slideshow,       // a won final shows every picture
  Victory,         // the banner: the game is over
};

}  // namespace zorvik
