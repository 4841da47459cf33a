#include "class_record/file_answers.h"

#include <map>

#include "progress/record_queries.h"
#include "progress/recorded_answer.h"
#include "progress/schema.h"
#include "progress/sqlite_database.h"

namespace zorvik {

std::vector<PlayerAnswers> readFileAnswers(const std::filesystem::path& file) {
  SqliteDatabase db(file, SqliteDatabase::Access::Unchanging);
  checkSchemaForReading(db);
  std::map<std::string, std::vector<ClassAnswer>> byPlayer;
  SqliteStatement rows(db, record_queries::EveryAnswer);
  while (rows.step()) {
    const std::int64_t a = rows.number(2);
    const std::int64_t b = rows.number(3);
    if (a < FirstTable || a > LastTable || b < 1 || b > FactorsPerTable) continue;
    byPlayer[rows.text(0)].push_back({.answeredAtMs = rows.number(1),
                                      .factorA = static_cast<int>(a),
                                      .factorB = static_cast<int>(b),
                                      .answer = static_cast<int>(rows.number(4)),
                                      .right = rows.number(5) != 0,
                                      .answerMs = rows.number(6)});
  }
  std::vector<PlayerAnswers> players;
  for (auto& [player, answers] : byPlayer) players.push_back({player, std::move(answers)});
  return players;
}

}  // namespace zorvik
