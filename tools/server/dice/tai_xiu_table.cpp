/*
 * Runs the endless rounds of one currency: betting, balancing and result each set a timer that
 * calls the next step. When betting closes, the heavier side's surplus is given back so that both
 * totals match; then the dice are rolled and the players settled. A made-up crowd adds stakes and
 * heads to both sides while betting is open, but is never paid. The steps share sides_, which is
 * emptied only when a round starts.
 */
#include "server/dice/tai_xiu_table.h"

#include <fmt/chrono.h>

#include <numeric>

#include "server/core/server.h"

namespace vemora::server {
namespace {

// These are both the `pot` values of requests and the indexes into sides_, so 1 - side gives the
// other side.
constexpr int xiu = 0, tai = 1;
// Three dice make 3 to 18: 3 to 10 is Xỉu and 11 to 18 is Tài, each with 108 of the 216 possible
// throws.
constexpr int lowestTai = 11;

constexpr Millis betTime = 30'000;
constexpr Millis balanceTime = 3000;
constexpr Millis resultTime = 8000;
constexpr Millis crowdPeriod = 1000;

constexpr Money smallestBet = 500;
constexpr Money winPercent = 95;
constexpr std::size_t roadLength = 20;
constexpr std::size_t roundsKept = 50;
constexpr ResultCode betsAreClosed{23};

int pointOf(const std::vector<int>& faces) {
    return std::accumulate(faces.begin(), faces.end(), 0);
}

Value resultOf(const std::vector<int>& faces) {
    return Value::object({{"point", pointOf(faces)}, {"faces", faces}});
}

// addBet returns a payload, so its refusals travel as a field inside it, whereas clearBet returns
// the code itself.
Value refusal(ResultCode reason) {
    return Value::object({{"ResultCode", reason}});
}

std::string timeInVietnam(Millis now) {
    // Shifts the time by seven hours and formats it as UTC, so the server's own time zone has no
    // influence. The clock counts milliseconds, hence the division.
    return fmt::format("{:%H:%M:%S %d/%m/%Y}", fmt::gmtime(static_cast<std::time_t>(now / 1000 + 7 * 3600)));
}

}  // namespace

Money TaiXiuTable::Side::total() const {
    Money sum = crowdStake;
    for (const auto& [id, stake] : stakes) sum += stake;
    return sum;
}

Money TaiXiuTable::Side::stakeOf(UserId id) const {
    const auto found = stakes.find(id);
    return found == stakes.end() ? 0 : found->second;
}

TaiXiuTable::TaiXiuTable(Server& server, ChipType currency) : server_(server), currency_(currency) {
    // The crowd has been playing before the first player came.
    const auto die = [&] { return server.dealer.random().between(1, 6); };
    while (history_.size() < roadLength) history_.push_back(resultOf({die(), die(), die()}));
    // The round must start first, because startRound empties the sides and would wipe out the
    // crowd's opening stakes.
    startRound();
    growCrowd();
}

Value TaiXiuTable::subscribe(const Account& account) {
    subscribers.insert(account.id);
    return Value::object({
        {"room", record()},
        {"history", Value::Array(history_.begin(), history_.end())},
        {"betMax", sides_[tai].stakeOf(account.id)},
        {"betMin", sides_[xiu].stakeOf(account.id)},
        {"bet_time", betTime / 1000},
        {"endmatch_time", balanceTime / 1000},
        {"sleep_time", resultTime / 1000},
    });
}

Value TaiXiuTable::addBet(Account& account, std::int64_t pot, Money bet) {
    if (state_ != State::betting) return refusal(betsAreClosed);
    if (pot != xiu && pot != tai) return refusal(ResultCode::BAD_REQUEST);
    if (bet < smallestBet || bet > account.balance(currency_)) return refusal(ResultCode::INVALID_CHIP);

    Side& side = sides_[pot];
    // The credit is negative and its result is subtracted, so a returned -500 adds 500. Further
    // bets add up, and a player may hold stakes on both sides.
    side.stakes[account.id] -= server_.credit(account, currency_, -bet);
    return Value::object({{"pot", pot}, {"total", side.stakeOf(account.id)}, {"totalPot", side.total()}});
}

// Gives back the stakes of both sides; a side without one credits 0. It is refused once betting
// has closed, because the sides are then balanced against each other and a withdrawal would upset
// that.
ResultCode TaiXiuTable::clearBet(Account& account) {
    if (state_ != State::betting) return ResultCode::ROOM_STARTED;
    for (Side& side : sides_) {
        server_.credit(account, currency_, side.stakeOf(account.id));
        side.stakes.erase(account.id);
    }
    return ResultCode::SUCCESS;
}

Value::Array TaiXiuTable::roundsOf(const Account& account) const {
    return account.stored(shelf()).items();
}

void TaiXiuTable::enter(State state, Millis time, void (TaiXiuTable::*next)()) {
    state_ = state;
    stateEnd_ = server_.now() + time;
    // Also ends the crowd's repeating timer, which therefore runs only during betting. For the
    // same reason startRound must add that timer after its call to enter.
    stateTimers_.clear();
    stateTimers_ += server_.timers.after(time, [this, next] { (this->*next)(); });
}

void TaiXiuTable::startRound() {
    // The counter lives in the server's state and is shared by the tables of all currencies, so no
    // two of them use the same id, and one table's ids may have gaps. With no number stored yet,
    // the first round is 1.
    Value& lastId = server_.state["taiXiuRound"];
    roundId_ = lastId.toInteger().value_or(0) + 1;
    lastId = roundId_;

    sides_ = {};
    enter(State::betting, betTime, &TaiXiuTable::balanceSides);
    stateTimers_ += server_.timers.every(crowdPeriod, [this] { growCrowd(); });
    broadcast(Push::START_MATCH);
}

void TaiXiuTable::growCrowd() {
    Random& random = server_.dealer.random();
    for (Side& side : sides_) {
        const int newcomers = random.between(1, 4);
        side.crowdCount += newcomers;
        // Each side gains between 5000 and 300,000 a step: 3 newcomers with a factor of 20 add 500
        // * 3 * 20 = 30,000.
        side.crowdStake += smallestBet * newcomers * random.between(10, 150);
    }
    broadcast(Push::UPDATE_INFO);
}

// What the heavier side has beyond the other goes back: the crowd's money first, then the players'.
void TaiXiuTable::balanceSides() {
    enter(State::balancing, balanceTime, &TaiXiuTable::endRound);
    // Say Tài has 30,000 from the crowd and 20,000 from a player, against 10,000 on Xỉu. The
    // excess is 40,000: the crowd gives up its 30,000, the player gets 10,000 back, and 10,000
    // stays on each side. On a tie the excess is 0 and nothing moves.
    const int heavy = sides_[tai].total() > sides_[xiu].total() ? tai : xiu;
    Money excess = sides_[heavy].total() - sides_[1 - heavy].total();
    const auto takeFrom = [&excess](Money& stake) {
        const Money part = std::min(stake, excess);
        stake -= part;
        excess -= part;
        return part;
    };

    takeFrom(sides_[heavy].crowdStake);
    // A stake that is paid back in full stays in the map as 0; settle then treats its player as
    // one who did not bet.
    for (auto& [id, stake] : sides_[heavy].stakes) {
        const Money payback = takeFrom(stake);
        if (payback == 0) continue;
        Account& account = *server_.accounts.find(id);
        server_.credit(account, currency_, payback);
        server_.notify(account, NotifyCode::TAI_XIU,
                       Value::object({{"type", Push::PAYBACK}, {"pot", heavy}, {"payback", payback}}));
    }
    broadcast(Push::UPDATE_INFO);
}

void TaiXiuTable::endRound() {
    enter(State::result, resultTime, &TaiXiuTable::startRound);
    const std::vector<int> faces = server_.dealer.roll("TAI_XIU", 3, 1, 6);
    history_.pop_front();
    history_.push_back(resultOf(faces));

    // Those who bet must be settled even if they no longer watch, and those who watch are told the
    // result even if they did not bet. The set keeps anyone who did both from being settled twice.
    std::set<UserId> concerned = subscribers;
    for (const Side& side : sides_) {
        for (const auto& [id, stake] : side.stakes) concerned.insert(id);
    }
    for (const UserId id : concerned) {
        Account& account = *server_.accounts.find(id);
        const Money change = settle(account, pointOf(faces));
        if (!subscribers.contains(id)) continue;
        Value ending = push(Push::END_MATCH);
        ending.set("vi", history_.back()).set("chip", account.balance(currency_)).set("chipChange", change);
        server_.notify(account, NotifyCode::TAI_XIU, ending);
    }
}

// Works on what balanceSides left, so money paid back is not counted as lost. With 1000 on Tài,
// 400 on Xỉu and a point of 12, the player receives 1000 + 950 = 1950, and the change is 1950 -
// 1400 = 550. The division drops fractions.
Money TaiXiuTable::settle(Account& account, int point) {
    const Money onTai = sides_[tai].stakeOf(account.id), onXiu = sides_[xiu].stakeOf(account.id);
    if (onTai + onXiu == 0) return 0;
    const bool isTai = point >= lowestTai;
    const Money winning = isTai ? onTai : onXiu;
    const Money received = server_.credit(account, currency_, winning + winning * winPercent / 100);

    Value::Array rounds = roundsOf(account);
    rounds.insert(rounds.begin(), Value::object({
                                      {"id", roundId_},
                                      {"time", timeInVietnam(server_.now())},
                                      {"betMax", onTai},
                                      {"betMin", onXiu},
                                      {"result", fmt::format("{} {}", isTai ? "Tài" : "Xỉu", point)},
                                      {"win", received},
                                  }));
    // The newest round is in front, so cutting the end drops the oldest. The minimum keeps a short
    // list from being padded.
    rounds.resize(std::min(rounds.size(), roundsKept));
    account.state[shelf()] = rounds;
    return received - onTai - onXiu;
}

Value TaiXiuTable::record() const {
    return Value::object({
        {"chipType", currency_},
        {"state", state_},
        {"timeCountDown", static_cast<double>(stateEnd_ - server_.now()) / 1000},
        {"minBet", sides_[xiu].total()},
        {"maxBet", sides_[tai].total()},
        {"minCount", sides_[xiu].crowdCount + std::ssize(sides_[xiu].stakes)},
        {"maxCount", sides_[tai].crowdCount + std::ssize(sides_[tai].stakes)},
    });
}

Value TaiXiuTable::push(Push type) const {
    return Value::object({{"type", type}, {"room", record()}});
}

void TaiXiuTable::broadcast(Push type) {
    for (const UserId id : subscribers) server_.notify(*server_.accounts.find(id), NotifyCode::TAI_XIU, push(type));
}

// Both roundsOf and settle use this key, which keeps the rounds of the two kinds of table apart in
// the account.
std::string TaiXiuTable::shelf() const {
    return currency_ == ChipType::koin ? "taiXiuKoin" : "taiXiuGold";
}

}  // namespace vemora::server
