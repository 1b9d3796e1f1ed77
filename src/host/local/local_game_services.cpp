/*
 * Keeps one player's best scores and achievement counts in the store and answers through callbacks
 * in the next frame. Signing in succeeds only after Activate. Reports pass through Accept, which
 * also sends their callback, and the store is written only when it returns true. BuildLeaderboards
 * creates the labels that ShowLeaderboards fills with current scores each time the list opens.
 */
#include "host/local/local_game_services.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/numbers.h"

namespace mirvo {
namespace {

// Both kinds share one store, so the prefixes keep a leaderboard and an achievement with the same
// id apart.
std::string LeaderboardKey(const std::string& id) { return "leaderboard." + id; }
std::string AchievementKey(const std::string& id) { return "achievement." + id; }

}  // namespace

View LocalGameServices::BuildLeaderboards(const Kit& kit) {
  const View rows = kit.Column().Gap(18);
  for (const std::string& id : catalogue.leaderboards) {
    // Indexing valueLabels creates the slot for this label. Adding further ids does not move it,
    // since a std::map keeps its elements in place.
    const View standing = kit.Column({
        kit.Caption(Entry(id)).FontSize(36).Aligned(TextAlign::Left),
        kit.Text().FontSize(58).Bold().Aligned(TextAlign::Left).Into(valueLabels[id]),
    });
    const View row = kit.Row({kit.Icon("trophy", 84).Tint(theme::kGold), standing.Gap(0).Grow()});
    rows.Holding({row.Gap(36).Padding(40, 24).Fill(theme::kWell, theme::kButtonRadius)});
  }
  const auto close = [this] { list->SetActive(false); };
  const Views content{
      kit.TitleBar(kit.Heading(Entry("Leaderboards")), {"Leaderboards.Close", close}),
      rows,
      kit.Caption(Entry("Leaderboards Note")).Lines(2),
  };
  return kit.ModalDialog(content, close).Hidden().Into(list);
}

void LocalGameServices::SignInSilently(SignInCallback done) {
  SignIn(settings.refuseSilentSignIn ? SignInStatus::InternalError : SignInStatus::Success, done);
}

void LocalGameServices::SignInManually(SignInCallback done) {
  SignIn(settings.refuseManualSignIn ? SignInStatus::Canceled : SignInStatus::Success, done);
}

void LocalGameServices::SignIn(SignInStatus outcome, SignInCallback done) {
  // Whether the service is active is settled at the call, but isSignedIn changes only with the
  // answer, so User reports the old state until then. A failed attempt also ends an earlier
  // sign-in.
  Later([this, outcome = isActive ? outcome : SignInStatus::InternalError, done] {
    isSignedIn = outcome == SignInStatus::Success;
    done(outcome);
  });
}

LocalUser LocalGameServices::User() const {
  return isSignedIn ? LocalUser{true, "Player", "local"} : LocalUser{};
}

void LocalGameServices::LoadPlayerScore(const std::string& leaderboard, ScoreCallback done) {
  Later([this, leaderboard, done] {
    // Checked when answering, so a sign-in completed since the call counts.
    if (!isSignedIn || settings.failLoads) return done(std::nullopt);
    LeaderboardScoreData data;
    // A player without a score still gets data, with the value left at its default. No data at all
    // means that the load failed.
    if (const auto best = Best(leaderboard)) data.playerFormattedValue = std::to_string(*best);
    done(data);
  });
}

void LocalGameServices::ReportScore(std::int64_t value, const std::string& leaderboard,
                                    ReportCallback done) {
  if (!Accept(leaderboard, catalogue.leaderboards, done)) return;
  // Only the best score is kept: with 120 stored, 90 leaves 120 and 150 replaces it. A first score
  // is compared with itself, so even -5 is stored.
  const std::int64_t best = std::max(value, Best(leaderboard).value_or(value));
  store.SetString(LeaderboardKey(leaderboard), std::to_string(best));
}

void LocalGameServices::ReportProgress(const std::string& achievement, double percent,
                                       ReportCallback done) {
  if (!Accept(achievement, catalogue.achievements, done)) return;
  // Partial progress is accepted but not stored: 60 leaves the key untouched, while 100 writes 1.
  if (percent >= 100) store.SetInt(AchievementKey(achievement), 1);
}

void LocalGameServices::IncrementAchievement(const std::string& achievement, int steps,
                                             ReportCallback done) {
  if (!Accept(achievement, catalogue.achievements, done)) return;
  const std::string key = AchievementKey(achievement);
  // A missing key counts as 0, so a first report of 2 steps stores 2, and 3 more make it 5.
  store.SetInt(key, SaturatingAdd(store.GetInt(key, 0), steps));
}

void LocalGameServices::ShowLeaderboards() {
  for (const auto& [id, label] : valueLabels) {
    const auto best = Best(id);
    best ? label->SetNumber(*best) : label->SetEntry(Entry("No Entry"));
    // The same label may have shown the other state last time, so colour and size are set on each
    // opening.
    label->color = best ? theme::kText : theme::kSoftText;
    label->size = best ? 58 : 44;
  }
  list->SetActive(true);
}

bool LocalGameServices::Accept(const std::string& id, const std::vector<std::string>& known,
                               ReportCallback done) {
  // Decided at the call, so the callback reports this result even if the player's sign-in state
  // changes before the next frame.
  const bool isTaken = isSignedIn && !settings.refuseReports && std::ranges::count(known, id) > 0;
  if (isLogging)
    Log::Info("Game services: report for '{0}' {1}.", id, isTaken ? "taken" : "refused");
  Later([done, isTaken] { done(isTaken); });
  return isTaken;
}

// Scores are kept as text and parsed here, which lets a missing score differ from a score of 0.
std::optional<std::int64_t> LocalGameServices::Best(const std::string& leaderboard) const {
  return ParseInteger<std::int64_t>(store.GetString(LeaderboardKey(leaderboard), ""));
}

}  // namespace mirvo
