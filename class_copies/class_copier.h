#pragma once

// The child's copy for the teacher, kept up to date in the school's class
// folder: after every table, practice round and final, and as the game
// closes, one child's record is copied there whole, on a thread of its own,
// as `Anna-3f9c2a.sqlite`. The copy is written beside its name under one the
// class window does not read, then renamed, so a reader never finds half a
// file. A share that is slow, full or frozen never holds the board: the close
// waits at most CloseWaitMs for a copy in flight, then leaves it. A copy that
// fails says so in one line and is made again at the next chance.

#include <chrono>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>

namespace zorvik {

class ClassCopier {
 public:
  static constexpr std::chrono::milliseconds CloseWait{2000};

  // Copies the answers of `player` in `record` into `folder`; says what failed
  // on `errors`. At once a copy is made when the folder lacks one as new as
  // the record: the one that failed the last time the game ran, say.
  ClassCopier(std::filesystem::path record, std::string player, std::filesystem::path folder,
              std::ostream& errors);
  // The last copy when answers came since the one before, waited for at most
  // CloseWait.
  ~ClassCopier();
  ClassCopier(const ClassCopier&) = delete;
  ClassCopier& operator=(const ClassCopier&) = delete;

  // From any thread: an answer was handed to the record.
  void answerCame();
  // A table, a practice round or the final is over: a copy when answers came
  // since the last one.
  void copyIfAnswersCame();
  // Comes back once no copy is waiting or being made, for the tests.
  void waitUntilCopied();

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
};

}  // namespace zorvik
