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

// Where each fact stands in the schedule, kept beside its totals so that
// choosing a round reads 72 rows, and each player's own settings.
inline constexpr const char* CreateSchemaVersion2 = R"sql(
CREATE TABLE fact_reviews(
  player TEXT NOT NULL,
  factor_a INTEGER NOT NULL,
  factor_b INTEGER NOT NULL,
  answers INTEGER NOT NULL,
  last_answered INTEGER NOT NULL,
  tries INTEGER NOT NULL,
  latest_right INTEGER NOT NULL,
  latest_ms_1 INTEGER NOT NULL,
  latest_ms_2 INTEGER NOT NULL,
  latest_ms_3 INTEGER NOT NULL,
  box INTEGER NOT NULL,
  due_day INTEGER NOT NULL,
  known_days INTEGER NOT NULL,
  last_known_day INTEGER NOT NULL,
  PRIMARY KEY(player, factor_a, factor_b)
) WITHOUT ROWID;
CREATE TABLE player_settings(
  player TEXT NOT NULL PRIMARY KEY,
  time_limit_ms INTEGER NOT NULL
) WITHOUT ROWID;
)sql";

// Which record this is, whatever copy of it is read: an id drawn when the
// record begins, that every copy taken along carries.
inline constexpr const char* CreateRecordIdentity =
    "CREATE TABLE record_identity(id TEXT NOT NULL)";
inline constexpr const char* SetRecordId = "INSERT INTO record_identity VALUES (?1)";
inline constexpr const char* RecordId = "SELECT id FROM record_identity";

// The named children of the record, each with the pack's picture of their
// tile or the parent's own photo of them. The folded name is the name in its
// simple case fold: two names that differ only in case are one child.
inline constexpr const char* CreatePlayers = R"sql(
CREATE TABLE players(
  name TEXT NOT NULL PRIMARY KEY,
  folded_name TEXT NOT NULL UNIQUE,
  pack_picture INTEGER NOT NULL,
  own_picture BLOB
);
)sql";

inline constexpr const char* AddPlayer =
    "INSERT INTO players(name, folded_name, pack_picture) VALUES (?1, ?2, ?3)";
inline constexpr const char* NamedPlayers =
    "SELECT name, pack_picture, own_picture FROM players ORDER BY name";
inline constexpr const char* PlayerByFoldedName = "SELECT name FROM players WHERE folded_name = ?1";
inline constexpr const char* PackPicturesInUse = "SELECT pack_picture FROM players";
inline constexpr const char* RenamePlayer =
    "UPDATE players SET name = ?2, folded_name = ?3 WHERE name = ?1";
inline constexpr const char* SetPlayerPicture =
    "UPDATE players SET pack_picture = ?2, own_picture = ?3 WHERE name = ?1";
inline constexpr const char* RemovePlayer = "DELETE FROM players WHERE name = ?1";
inline constexpr const char* KeepOnlyPlayersChild = "DELETE FROM players WHERE name <> ?1";

// The names in a record from before it kept its children: each name of the
// answers with the moment it was first used, and those of the settings,
// which a parent may have set before the child played.
inline constexpr const char* NamesInAnswers =
    "SELECT player, min(answered_at) FROM answers WHERE player <> '' GROUP BY player";
inline constexpr const char* NamesInSettings =
    "SELECT player FROM player_settings WHERE player <> ''";

inline constexpr const char* HasNamelessAnswers =
    "SELECT EXISTS(SELECT 1 FROM answers WHERE player = '')";

// A child's rows under a new name; the name is no other child's, so only a
// row of a player who is no child can be in the way, and it gives way.
inline constexpr const char* RenameInAnswers = "UPDATE answers SET player = ?2 WHERE player = ?1";
inline constexpr const char* RenameInTotals =
    "UPDATE OR REPLACE fact_totals SET player = ?2 WHERE player = ?1";
inline constexpr const char* RenameInReviews =
    "UPDATE OR REPLACE fact_reviews SET player = ?2 WHERE player = ?1";
inline constexpr const char* RenameInSettings =
    "UPDATE OR REPLACE player_settings SET player = ?2 WHERE player = ?1";

// One player's settings given to another who has none of his own.
inline constexpr const char* GiveSettings =
    "INSERT OR IGNORE INTO player_settings SELECT ?2, time_limit_ms FROM player_settings "
    "WHERE player = ?1";
inline constexpr const char* ForgetSettings = "DELETE FROM player_settings WHERE player = ?1";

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
inline constexpr const char* KeepOnlyPlayersReviews = "DELETE FROM fact_reviews WHERE player <> ?1";
inline constexpr const char* KeepOnlyPlayersSettings =
    "DELETE FROM player_settings WHERE player <> ?1";

// Every answer of every player in a file, for the class view.
inline constexpr const char* EveryAnswer =
    "SELECT player, answered_at, factor_a, factor_b, answer, is_right, answer_ms FROM answers "
    "ORDER BY id";

inline constexpr const char* FactReviews =
    "SELECT factor_a, factor_b, answers, last_answered, tries, latest_right, latest_ms_1, "
    "latest_ms_2, latest_ms_3, box, due_day, known_days, last_known_day FROM fact_reviews "
    "WHERE player = ?1 AND factor_a BETWEEN ?2 AND ?3 AND factor_b BETWEEN ?4 AND ?5";

inline constexpr const char* SaveFactReview =
    "INSERT OR REPLACE INTO fact_reviews VALUES "
    "(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14)";

// Every answer of every player, player by player in the order given: the
// schedule of a record from before it judged first tries is replayed from
// them.
inline constexpr const char* AnswersInOrder =
    "SELECT player, factor_a, factor_b, is_right, answer_ms, answered_at FROM answers "
    "ORDER BY player, answered_at, id";
inline constexpr const char* AnswersOfPlayerInOrder =
    "SELECT player, factor_a, factor_b, is_right, answer_ms, answered_at FROM answers "
    "WHERE player = ?1 ORDER BY answered_at, id";

// The player's answer before one given at ?2, whatever its fact, as the
// replay orders them: a retry is told by it.
inline constexpr const char* AnswerBefore =
    "SELECT factor_a, factor_b, is_right, answer_ms, answered_at FROM answers "
    "WHERE player = ?1 AND answered_at <= ?2 ORDER BY answered_at DESC, id DESC LIMIT 1";

inline constexpr const char* TimeLimit =
    "SELECT time_limit_ms FROM player_settings WHERE player = ?1";
inline constexpr const char* SetTimeLimit =
    "INSERT OR REPLACE INTO player_settings VALUES (?1, ?2)";

inline constexpr const char* Players = "SELECT DISTINCT player FROM fact_totals ORDER BY player";

inline constexpr const char* ForgetAnswers = "DELETE FROM answers WHERE player = ?1";
inline constexpr const char* ForgetTotals = "DELETE FROM fact_totals WHERE player = ?1";
inline constexpr const char* ForgetReviews = "DELETE FROM fact_reviews WHERE player = ?1";
inline constexpr const char* ForgetEveryReview = "DELETE FROM fact_reviews";

}  // namespace zorvik::record_queries
