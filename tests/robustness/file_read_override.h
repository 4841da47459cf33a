#pragma once

// Tests run as root, and root reads a file whatever its mode says. For as long
// as this lives, the calling thread sets aside the two capabilities that let it
// do so, so a file with mode 000 is as unreadable to it as to a child playing
// the game. Capabilities belong to a thread: files that Qt reads on threads of
// its own are not covered. Whether it worked is in active().

namespace zorvik::testing {

class WithoutFileReadOverride {
 public:
  WithoutFileReadOverride();
  ~WithoutFileReadOverride();
  WithoutFileReadOverride(const WithoutFileReadOverride&) = delete;
  WithoutFileReadOverride& operator=(const WithoutFileReadOverride&) = delete;

  bool active() const { return active_; }

 private:
  bool active_ = false;
  unsigned savedEffective_ = 0;
};

}  // namespace zorvik::testing
