#pragma once

// The SQL the record runs, in one place: the benchmark gives the same text to
// the sqlite3 shell to compare against.

namespace zorvik::record_queries {

// Every answer is one row; the totals of each fact are kept up to date beside
// them in the same transaction, so that a view of ten years of answers needs
// no pass over all of them.
inline constexpr const char* CreateSchemaVersion1 = R"sql(
CREATE TABLE answers(
  id INTEGER PRIMARY KEY,
  player TEXT NOT NULL,
  answered_at INTEGER NOT NULL,
  stage INTEGER NOT NULL,
  factor_a INTEGER NOT NULL,
  factor_b INTEGER NOT NULL,
  answer INTEGER NOT NULL,
  is_right INTEGER NOT NULL,
  answer_ms INTEGER NOT NULL
);
CREATE INDEX answers_by_speed ON answers(player, factor_a, factor_b, answer_ms);
CREATE INDEX answers_by_time ON answers(player, answered_at);
CREATE TABLE fact_totals(
  player TEXT NOT NULL,
  factor_a INTEGER NOT NULL,
  factor_b INTEGER NOT NULL,
  answers INTEGER NOT NULL,
  right_answers INTEGER NOT NULL,
  last_answered INTEGER NOT NULL,
  recent_answers INTEGER NOT NULL,
  recent_bits INTEGER NOT NULL,
  PRIMARY KEY(player, factor_a, factor_b)
) WITHOUT ROWID;
)sql";

inline constexpr const char* AddAnswer =
    "INSERT INTO answers(player, answered_at, stage, factor_a, factor_b, answer, is_right, "
    "answer_ms) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)";

// recent_bits keeps the rightness of the latest five answers, the newest in
// the lowest bit.
inline constexpr const char* CountAnswer =
    "INSERT INTO fact_totals VALUES (?1, ?2, ?3, 1, ?4, ?5, 1, ?4) "
    "ON CONFLICT DO UPDATE SET answers = answers + 1, "
    "right_answers = right_answers + excluded.right_answers, "
    "last_answered = max(last_answered, excluded.last_answered), "
    "recent_answers = min(recent_answers + 1, 5), "
    "recent_bits = ((recent_bits << 1) | excluded.recent_bits) & 31";

inline constexpr const char* FactTotals =
    "SELECT factor_a, factor_b, answers, right_answers, last_answered, recent_answers, "
    "recent_bits FROM fact_totals WHERE player = ?1 ORDER BY factor_a, factor_b";

// The one or two middle answer times of a fact, walked to along the index.
inline constexpr const char* MiddleAnswerTimes =
    "SELECT answer_ms FROM answers WHERE player = ?1 AND factor_a = ?2 AND factor_b = ?3 "
    "ORDER BY answer_ms LIMIT ?4 OFFSET ?5";

inline constexpr const char* AnswerTimesBetween =
    "SELECT answered_at FROM answers WHERE player = ?1 AND answered_at >= ?2 AND answered_at < ?3 "
    "ORDER BY answered_at";

inline constexpr const char* KeepOnlyPlayersAnswers = "DELETE FROM answers WHERE player <> ?1";
inline constexpr const char* KeepOnlyPlayersTotals = "DELETE FROM fact_totals WHERE player <> ?1";

// Every answer of every player in a file, for the class view.
inline constexpr const char* EveryAnswer =
    "SELECT player, answered_at, factor_a, factor_b, answer, is_right, answer_ms FROM answers "
    "ORDER BY id";

inline constexpr const char* ForgetAnswers = "DELETE FROM answers WHERE player = ?1";
inline constexpr const char* ForgetTotals = "DELETE FROM fact_totals WHERE player = ?1";

}  // namespace zorvik::record_queries
