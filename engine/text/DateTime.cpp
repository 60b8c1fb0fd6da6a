/*
 * Converts between tick counts since 0001-01-01 and calendar dates, and builds date arithmetic,
 * formatting and parsing on that. FromDays and ToDays do the calendar work on whole days; the time
 * of day is the remainder of the ticks. Parsing has two stages: ParseWith walks format and text
 * together and fills a Fields, then Build checks the ranges and makes the DateTime. Malformed text
 * therefore answers false, while out-of-range constructor arguments and sums throw. ToString walks
 * patterns by the same run-length scheme. A local offset that neither caller nor text supplies is
 * asked from the wall clock.
 */
#include "engine/text/DateTime.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "engine/core/Clock.h"
#include "engine/text/FormatError.h"

namespace engine {
namespace {

constexpr int64_t DaysTo1970 = 719'162;
// The furthest a local time may lie from UTC in either direction. ReadOffset answers false beyond
// it; the constructor throws.
constexpr int64_t MaxOffset = 14 * TimeSpan::TicksPerHour;

constexpr std::array<const char*, 12> MonthNames = {"January",   "February", "March",    "April",
                                                    "May",       "June",     "July",     "August",
                                                    "September", "October",  "November", "December"};
constexpr std::array<const char*, 12> MonthAbbr = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// Sunday comes first, as in the DayOfWeek enum, because both formatting and the weekday check in
// Build use the enum value as the index.
constexpr std::array<const char*, 7> DayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                 "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 7> DayAbbr = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

struct Ymd {
    int year, month, day;
};

// Days since 0001-01-01 to a civil date and back (proleptic Gregorian, Hinnant's method).
Ymd FromDays(int64_t days) {
    // Shifts the origin to 0000-03-01, 306 days before 0001-01-01. Years that start in March have
    // the leap day last, so month lengths before it never vary.
    int64_t z = days - DaysTo1970 + 719'468;
    // Splits the days into 400-year cycles of 146,097 days. Division truncates toward zero, so a
    // negative count is moved down first to get the floor.
    int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
    int64_t doe = z - era * 146'097;
    // Takes out the leap days passed so far within the cycle, so that dividing by 365 gives the
    // year of the cycle, 0 to 399, even on its last day.
    int64_t yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;
    int64_t y = yoe + era * 400;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Month counted from March, 0 to 11. (153 * mp + 2) / 5 is the number of days before month mp:
    // 0, 31, 61 and so on. Day 0 of the class has doy 306, giving mp 10 and day 306 - 306 + 1 = 1,
    // which is January 1.
    int64_t mp = (5 * doy + 2) / 153;
    int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February belong to the March-based year that began before them, so the civil
    // year is one higher.
    return {static_cast<int>(y + (m <= 2)), m, d};
}

// The inverse of FromDays, with the same March-based years: 0001-01-01 becomes year 0, day 306 of
// the cycle, and comes out as 0. The date is not checked here, so callers pass one that is already
// valid.
int64_t ToDays(int year, int month, int day) {
    int64_t y = year - (month <= 2);
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t yoe = y - era * 400;
    int64_t doy = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146'097 + doe - 719'468 + DaysTo1970;
}

// The month test must stand before DaysInMonth, which throws on a month outside 1 to 12; the short
// circuit keeps this a plain yes or no for the parser.
bool ValidDate(int y, int m, int d) {
    return y >= 1 && y <= 9999 && m >= 1 && m <= 12 && d >= 1 && d <= DateTime::DaysInMonth(y, m);
}

void CheckTicks(int64_t ticks) {
    if (ticks < 0 || ticks > DateTime::MaxTicks)
        throw std::out_of_range("The date-time is outside 0001-01-01 to 9999-12-31");
}

// Overflow is tested before the range, since a wrapped sum could land back inside the valid range
// and pass for a real date.
int64_t AddChecked(int64_t a, int64_t b) {
    int64_t r = 0;
    if (__builtin_add_overflow(a, b, &r) || r < 0 || r > DateTime::MaxTicks)
        throw std::out_of_range("The added or subtracted value results in an unrepresentable date-time");
    return r;
}

// Turns a count of units into ticks, rounding to a whole tick: 0.5 with the ticks of a second
// gives 5,000,000. The limit applies to the distance alone; AddChecked still tests the resulting
// date.
int64_t DoubleTicks(double value, int64_t scale) {
    double t = std::round(value * static_cast<double>(scale));
    // Written as a negated <= so that NaN, which fails every such comparison, is rejected along
    // with infinities. It must run before the cast, which is undefined for values an int64_t can't
    // hold.
    if (!(std::fabs(t) <= static_cast<double>(DateTime::MaxTicks)))
        throw std::out_of_range("The added or subtracted value results in an unrepresentable date-time");
    return static_cast<int64_t>(t);
}

// Finds the offset for a wall reading although the clock is asked by UTC ticks, as in Now. The
// first answer treats the local reading as UTC; subtracting it gives a closer UTC instant for the
// second. With a steady offset of +2 hours, local 12:00 asks at 12:00 and then at 10:00.
int64_t ClockOffsetForLocal(int64_t localTicks) {
    const IWallClock& c = Clock::Get();
    int64_t first = c.LocalOffsetTicks(localTicks);
    return c.LocalOffsetTicks(localTicks - first);
}

// The width counts digits, not the sign: -5 at width 2 gives "-05". Longer numbers are never cut.
std::string Pad(int64_t v, int width) {
    std::string s = std::to_string(v < 0 ? -v : v);
    if (static_cast<int>(s.size()) < width) s.insert(0, width - s.size(), '0');
    return v < 0 ? "-" + s : s;
}

// Letters is the length of the z run: for 5 hours 30 minutes, 1 gives "+5", 2 gives "+05" and 3
// gives "+05:30". The sign is taken off first so that the divisions work on a positive amount.
std::string OffsetText(int64_t offset, int letters) {
    std::string s = offset < 0 ? "-" : "+";
    int64_t a = offset < 0 ? -offset : offset;
    int64_t h = a / TimeSpan::TicksPerHour;
    int64_t m = (a / TimeSpan::TicksPerMinute) % 60;
    if (letters == 1) return s + std::to_string(h);
    if (letters == 2) return s + Pad(h, 2);
    return s + Pad(h, 2) + ":" + Pad(m, 2);
}

// Length of the run of equal characters starting at i, which must be inside the text. The count is
// at least 1, so the format loops that step by it keep moving.
int RepeatCount(std::string_view f, size_t i) {
    size_t j = i;
    while (j < f.size() && f[j] == f[i]) ++j;
    return static_cast<int>(j - i);
}

// Maps a standard letter to its custom pattern; an empty result means the letter is unknown, which
// ToString turns into a FormatError. Each pattern is longer than one character, so it is never
// taken for a standard letter again.
std::string_view StandardPattern(char c) {
    switch (c) {
        case 'd':
            return "MM/dd/yyyy";
        case 'D':
            return "dddd, dd MMMM yyyy";
        case 'f':
            return "dddd, dd MMMM yyyy HH:mm";
        case 'F':
            return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'g':
            return "MM/dd/yyyy HH:mm";
        case 'G':
            return "MM/dd/yyyy HH:mm:ss";
        case 'm':
        case 'M':
            return "MMMM dd";
        case 'o':
        case 'O':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
        case 'r':
        case 'R':
            // GMT is quoted because a bare M would be read as the month number. ToString converts
            // the time to UTC before using this pattern.
            return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        case 's':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 't':
            return "HH:mm";
        case 'T':
            return "HH:mm:ss";
        case 'u':
            // The quoted Z is plain text and is written for any kind, unlike the K in the 'o'
            // pattern, which depends on the kind.
            return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'U':
            return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'y':
        case 'Y':
            return "yyyy MMMM";
    }
    return {};
}

// Folds ASCII letters only, so matching month, day and AM/PM words doesn't depend on the locale.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// ---- exact parsing ----

class Reader {
public:
    // A forward cursor over the text. It holds a view, so the text must outlive it. Take and Word
    // leave the position alone when they fail, which lets callers try alternatives in turn.
    explicit Reader(std::string_view t) : _t(t) {}
    bool Done() const { return _p == _t.size(); }
    char Peek() const { return Done() ? '\0' : _t[_p]; }
    bool Take(char c) {
        if (Peek() != c) return false;
        ++_p;
        return true;
    }
    // Reads up to maxDigits ASCII digits; answers how many it read.
    int Count(int maxDigits, int& out) {
        int n = 0;
        out = 0;
        while (n < maxDigits && !Done() && _t[_p] >= '0' && _t[_p] <= '9') {
            out = out * 10 + (_t[_p++] - '0');
            ++n;
        }
        return n;
    }
    // Digits are consumed even when there are too few of them, so a failed Number has to end the
    // parse rather than lead to another attempt.
    bool Number(int minDigits, int maxDigits, int& out) { return Count(maxDigits, out) >= minDigits; }
    bool Word(std::string_view w) {
        if (_t.size() - _p < w.size() || !EqualsIgnoreCase(_t.substr(_p, w.size()), w)) return false;
        _p += w.size();
        return true;
    }
    // The first word that matches wins and is consumed; index is written only on a match. No name
    // in the tables used here is the beginning of another in the same table, so their order can't
    // hide an entry.
    template <size_t N>
    bool OneOf(const std::array<const char*, N>& words, int& index) {
        for (size_t i = 0; i < N; ++i)
            if (Word(words[i])) {
                index = static_cast<int>(i);
                return true;
            }
        return false;
    }

private:
    std::string_view _t;
    size_t _p = 0;
};

// What the format has yielded so far. The defaults stand for parts the format doesn't mention, so
// a time alone falls on 0001-01-01. A value of -1 in ampm or weekday means the text gave none, and
// Build then skips that step.
struct Fields {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    int64_t fraction = 0;  // ticks
    int ampm = -1;         // 0 AM, 1 PM
    int weekday = -1;
    bool hasZone = false, utc = false;
    int64_t offset = 0;
};

// Reads a sign, hours and, from three letters up, a colon and two-digit minutes. One letter
// accepts one or two hour digits, more letters exactly two. "-05:30" stores minus 330 minutes in
// ticks. The fields are touched only once everything has passed.
bool ReadOffset(Reader& r, int letters, Fields& f) {
    bool neg = false;
    if (r.Take('-'))
        neg = true;
    else if (!r.Take('+'))
        return false;
    int h = 0, m = 0;
    if (!r.Number(letters == 1 ? 1 : 2, 2, h)) return false;
    if (letters >= 3 && (!r.Take(':') || !r.Number(2, 2, m))) return false;
    if (m >= 60) return false;
    int64_t off = h * TimeSpan::TicksPerHour + m * TimeSpan::TicksPerMinute;
    if (off > MaxOffset) return false;
    f.hasZone = true;
    f.utc = false;
    f.offset = neg ? -off : off;
    return true;
}

// Each case consumes its share of the text and leaves in n how many format characters it used up.
// The first mismatch answers false and may leave f partly filled, so f is of use only after
// success.
bool ParseWith(std::string_view text, std::string_view fmt, Fields& f) {
    Reader r(text);
    for (size_t i = 0; i < fmt.size();) {
        char c = fmt[i];
        int n = RepeatCount(fmt, i);
        switch (c) {
            case 'y':
                if (n == 2) {
                    int yy = 0;
                    if (!r.Number(2, 2, yy)) return false;
                    // Two-digit years pivot at 30: 29 becomes 2029 and 30 becomes 1930.
                    f.year = yy < 30 ? 2000 + yy : 1900 + yy;
                } else if (!r.Number(4, 4, f.year)) {
                    return false;
                }
                break;
            case 'M':
                if (n >= 3) {
                    int idx = 0;
                    if (!(n == 3 ? r.OneOf(MonthAbbr, idx) : r.OneOf(MonthNames, idx))) return false;
                    f.month = idx + 1;
                } else if (!r.Number(n, 2, f.month)) {
                    return false;
                }
                break;
            case 'd':
                if (n >= 3) {
                    if (!(n == 3 ? r.OneOf(DayAbbr, f.weekday) : r.OneOf(DayNames, f.weekday))) return false;
                } else if (!r.Number(n, 2, f.day)) {
                    return false;
                }
                break;
            case 'H':
            case 'h':
            case 'm':
            case 's': {
                int v = 0;
                if (n > 2 || !r.Number(n, 2, v)) return false;
                (c == 'm' ? f.minute : c == 's' ? f.second : f.hour) = v;
                if (c == 'h' && (v < 1 || v > 12)) return false;
                break;
            }
            case 'f':
            case 'F': {
                if (n > 7) return false;
                int v = 0;
                // f needs exactly n digits, while F takes up to n. With F, having none is allowed
                // unless a '.' was just matched, so "12:00:00." fails.
                int digits = r.Count(n, v);
                if (c == 'f' && digits != n) return false;
                if (c == 'F' && digits == 0 && i > 0 && fmt[i - 1] == '.') return false;
                int64_t ticks = v;
                // Scales the digits to seven places, the resolution of a tick: ".25" is 25 with
                // two digits, multiplied five times by 10 to 2,500,000 ticks.
                for (int k = digits; k < 7; ++k) ticks *= 10;
                f.fraction = ticks;
                break;
            }
            case 't':
                if (n == 1) {
                    if (r.Word("A"))
                        f.ampm = 0;
                    else if (r.Word("P"))
                        f.ampm = 1;
                    else
                        return false;
                } else {
                    if (r.Word("AM"))
                        f.ampm = 0;
                    else if (r.Word("PM"))
                        f.ampm = 1;
                    else
                        return false;
                }
                break;
            case 'K':
                // The zone is optional here: with neither Z nor a sign, nothing is consumed and
                // the result stays Unspecified.
                if (r.Take('Z')) {
                    f.hasZone = true;
                    f.utc = true;
                } else if (r.Peek() == '+' || r.Peek() == '-') {
                    if (!ReadOffset(r, 3, f)) return false;
                }
                break;
            case 'z':
                if (!ReadOffset(r, n, f)) return false;
                break;
            case '\'':
            case '"': {
                size_t j = fmt.find(c, i + 1);
                if (j == std::string_view::npos) return false;
                for (size_t k = i + 1; k < j; ++k)
                    if (!r.Take(fmt[k])) return false;
                // Replaces the run length by the whole quoted section including both quotes, so
                // letters inside it are not read as format letters.
                n = static_cast<int>(j - i + 1);
                break;
            }
            case '\\':
                if (i + 1 >= fmt.size() || !r.Take(fmt[i + 1])) return false;
                n = 2;
                break;
            // Consumes no text. It makes a format such as "%d" longer than one character, so that
            // ToString takes it as custom rather than as a standard letter.
            case '%':
                n = 1;
                break;
            case '.':
                n = 1;
                // A '.' before F digits may be left out with them.
                if (i + 1 < fmt.size() && fmt[i + 1] == 'F' && r.Peek() != '.') {
                    // Steps over the dot and the whole F run at once and skips the normal advance
                    // below. This is how "ss.FFFFFFF" accepts "12:00:05" without a fraction.
                    i += 1 + RepeatCount(fmt, i + 1);
                    continue;
                }
                if (!r.Take('.')) return false;
                break;
            default:
                // Literals are matched one at a time; keeping the run length would step over
                // repeated characters of the format without checking them.
                n = 1;
                if (!r.Take(c)) return false;
        }
        i += n;
    }
    // Leftover text is a mismatch. TryParse relies on this: a date-only form can't accept the
    // front of a longer text.
    return r.Done();
}

// Turns parsed fields into a DateTime and writes out only on success, so a caller's value survives
// a failed parse. The ranges are checked first, which keeps the ticks inside what the constructors
// accept, and bad text doesn't throw.
bool Build(const Fields& in, DateTime& out) {
    Fields f = in;
    if (f.ampm >= 0) {
        if (f.hour < 1 || f.hour > 12) return false;
        // The remainder sends 12 to 0 before the half day is added: 12 AM becomes 0, 12 PM becomes
        // 12 and 3 PM becomes 15.
        f.hour = f.hour % 12 + (f.ampm == 1 ? 12 : 0);
    }
    if (!ValidDate(f.year, f.month, f.day) || f.hour > 23 || f.minute > 59 || f.second > 59) return false;
    int64_t ticks = ToDays(f.year, f.month, f.day) * TimeSpan::TicksPerDay + f.hour * TimeSpan::TicksPerHour +
                    f.minute * TimeSpan::TicksPerMinute + f.second * TimeSpan::TicksPerSecond + f.fraction;
    DateTime result;
    if (!f.hasZone)
        result = DateTime(ticks, DateTimeKind::Unspecified);
    else if (f.utc)
        result = DateTime(ticks, DateTimeKind::Utc);
    else
        result = DateTime(ticks, DateTimeKind::Local, f.offset);
    // A weekday in the text is a cross-check, not a source of the date: one that disagrees with
    // the calendar makes the parse fail.
    if (f.weekday >= 0 && static_cast<int>(result.DayOfWeek()) != f.weekday) return false;
    out = result;
    return true;
}

std::string_view TrimSpace(std::string_view s) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {
    CheckTicks(ticks);
    // Other kinds keep a zero offset. The ticks are checked first, so the clock is asked only
    // about a valid time.
    if (kind == DateTimeKind::Local) _offset = ClockOffsetForLocal(ticks);
}

// The offset is dropped unless the kind is Local, which keeps the rule that Utc and Unspecified
// times carry zero.
DateTime::DateTime(int64_t ticks, DateTimeKind kind, int64_t offsetTicks)
    : _ticks(ticks), _kind(kind), _offset(kind == DateTimeKind::Local ? offsetTicks : 0) {
    CheckTicks(ticks);
    if (_offset > MaxOffset || _offset < -MaxOffset) throw std::out_of_range("UTC offset beyond 14 hours");
}

// Checks each part and then goes through the tick constructor, so a Local kind gets its offset
// from the clock. Second 60 is refused, as leap seconds have no tick of their own.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind) {
    if (!ValidDate(year, month, day) || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
        second > 59 || millisecond < 0 || millisecond > 999)
        throw std::out_of_range("Year, month, day, hour, minute, second or millisecond out of range");
    *this = DateTime(ToDays(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
                         minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
                         millisecond * TimeSpan::TicksPerMillisecond,
                     kind);
}

// The clock's time is read once and the offset is asked for that same instant, so ticks and offset
// belong together even if the local offset changes between calls.
DateTime DateTime::Now() {
    const IWallClock& c = Clock::Get();
    int64_t utc = c.UtcTicks();
    int64_t off = c.LocalOffsetTicks(utc);
    return DateTime(utc + off, DateTimeKind::Local, off);
}

DateTime DateTime::UtcNow() {
    return DateTime(Clock::Get().UtcTicks(), DateTimeKind::Utc);
}

DateTime DateTime::Today() {
    return Now().Date();
}

bool DateTime::IsLeapYear(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// Throws on a bad month but does not limit the year, which ValidDate and AddMonths check before
// calling.
int DateTime::DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) throw std::out_of_range("Month out of range");
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

int DateTime::Year() const {
    return FromDays(_ticks / TimeSpan::TicksPerDay).year;
}
int DateTime::Month() const {
    return FromDays(_ticks / TimeSpan::TicksPerDay).month;
}
int DateTime::Day() const {
    return FromDays(_ticks / TimeSpan::TicksPerDay).day;
}

// The added 1 lines day 0 up with Monday, which is 1 in the enum; day 6 gives 7 % 7 = 0, Sunday.
engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((_ticks / TimeSpan::TicksPerDay + 1) % 7);
}

// Counts from 1: the distance to January 1 of the same year, plus one.
int DateTime::DayOfYear() const {
    int64_t days = _ticks / TimeSpan::TicksPerDay;
    return static_cast<int>(days - ToDays(FromDays(days).year, 1, 1)) + 1;
}

// Cuts back to midnight and keeps kind and offset, so Today carries the offset that Now was taken
// with.
DateTime DateTime::Date() const {
    DateTime d = *this;
    d._ticks -= _ticks % TimeSpan::TicksPerDay;
    return d;
}

// The other Add methods up to milliseconds and the span operators end here. Kind and offset are
// copied as they are; the clock is not asked again for the new time.
DateTime DateTime::AddTicks(int64_t ticks) const {
    DateTime d = *this;
    d._ticks = AddChecked(_ticks, ticks);
    return d;
}

DateTime DateTime::AddDays(double v) const {
    return AddTicks(DoubleTicks(v, TimeSpan::TicksPerDay));
}
DateTime DateTime::AddHours(double v) const {
    return AddTicks(DoubleTicks(v, TimeSpan::TicksPerHour));
}
DateTime DateTime::AddMinutes(double v) const {
    return AddTicks(DoubleTicks(v, TimeSpan::TicksPerMinute));
}
DateTime DateTime::AddSeconds(double v) const {
    return AddTicks(DoubleTicks(v, TimeSpan::TicksPerSecond));
}
DateTime DateTime::AddMilliseconds(double v) const {
    return AddTicks(DoubleTicks(v, TimeSpan::TicksPerMillisecond));
}

// Works on a running month number with January as 0. For 2024-01-31 plus one month, 24288 + 1 =
// 24289 gives year 2024 and remainder 1, so February, and the day becomes min(31, 29) = 29. The
// time of day is carried over.
DateTime DateTime::AddMonths(int months) const {
    if (months < -120'000 || months > 120'000) throw std::out_of_range("Months out of range");
    Ymd ymd = FromDays(_ticks / TimeSpan::TicksPerDay);
    int64_t total = static_cast<int64_t>(ymd.year) * 12 + (ymd.month - 1) + months;
    int64_t y = total / 12;
    int m = static_cast<int>(total % 12) + 1;
    // Must come before DaysInMonth: a negative total leaves a remainder that is no valid month.
    // Such totals always give a year below 1 and are caught here.
    if (y < 1 || y > 9999) throw std::out_of_range("The resulting date-time is out of range");
    int d = std::min(ymd.day, DaysInMonth(static_cast<int>(y), m));
    DateTime r = *this;
    r._ticks = ToDays(static_cast<int>(y), m, d) * TimeSpan::TicksPerDay + _ticks % TimeSpan::TicksPerDay;
    return r;
}

DateTime DateTime::AddYears(int years) const {
    // Keeps years * 12 from overflowing an int and within the limit of AddMonths. February 29 plus
    // one year becomes February 28 through the clamping there.
    if (years < -10'000 || years > 10'000) throw std::out_of_range("Years out of range");
    return AddMonths(years * 12);
}

// A Local time uses the offset it carries; an Unspecified one is taken to be local and asks the
// clock. ToLocalTime instead takes Unspecified ticks as UTC, so the two are not inverses for that
// kind.
DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) return *this;
    int64_t off = _kind == DateTimeKind::Local ? _offset : ClockOffsetForLocal(_ticks);
    // Near either end of the range the shift could leave it; the result then stops at the limit
    // instead of throwing.
    int64_t t = std::clamp(_ticks - off, int64_t{0}, MaxTicks);
    return DateTime(t, DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) return *this;
    int64_t off = Clock::Get().LocalOffsetTicks(_ticks);
    int64_t t = std::clamp(_ticks + off, int64_t{0}, MaxTicks);
    // Passes the offset just used, so the constructor has no need to work it out again from the
    // local reading.
    return DateTime(t, DateTimeKind::Local, off);
}

std::string DateTime::ToString(std::string_view format) const {
    if (format.empty()) format = "G";
    if (format.size() == 1) {
        std::string_view pattern = StandardPattern(format[0]);
        if (pattern.empty())
            throw FormatError("Unknown date-time format specifier '" + std::string(format) + "'");
        // These letters print UTC, so the time is converted first and formatted by a second call
        // with the long pattern.
        if (format[0] == 'r' || format[0] == 'R' || format[0] == 'U') {
            DateTime u = ToUniversalTime();
            u._kind = DateTimeKind::Utc;
            return u.ToString(pattern);
        }
        format = pattern;
    }

    const Ymd ymd = FromDays(_ticks / TimeSpan::TicksPerDay);
    const int64_t fraction = _ticks % TimeSpan::TicksPerSecond;
    std::string out;
    for (size_t i = 0; i < format.size();) {
        char c = format[i];
        int n = RepeatCount(format, i);
        switch (c) {
            case 'y':
                if (n == 1)
                    out += std::to_string(ymd.year % 100);
                else if (n == 2)
                    out += Pad(ymd.year % 100, 2);
                else
                    out += Pad(ymd.year, n);
                break;
            case 'M':
                if (n <= 2)
                    out += Pad(ymd.month, n);
                else
                    out += (n == 3 ? MonthAbbr : MonthNames)[ymd.month - 1];
                break;
            case 'd':
                if (n <= 2)
                    out += Pad(ymd.day, n);
                else
                    out += (n == 3 ? DayAbbr : DayNames)[static_cast<int>(DayOfWeek())];
                break;
            case 'H':
                out += Pad(Hour(), std::min(n, 2));
                break;
            case 'h': {
                int h = Hour() % 12;
                // Hours 0 and 12 both show as 12, and 13 as 1.
                out += Pad(h == 0 ? 12 : h, std::min(n, 2));
                break;
            }
            case 'm':
                out += Pad(Minute(), std::min(n, 2));
                break;
            case 's':
                out += Pad(Second(), std::min(n, 2));
                break;
            case 'f':
            case 'F': {
                if (n > 7) throw FormatError("Too many fraction digits in \"" + std::string(format) + "\"");
                // Padding to seven digits first puts each digit in its place; cutting then
                // truncates without rounding. A quarter second is "2500000", so "ff" gives "25".
                std::string digits = Pad(fraction, 7).substr(0, n);
                if (c == 'F') {
                    while (!digits.empty() && digits.back() == '0') digits.pop_back();
                    // With F and a fraction of zeros only, the dot already written is taken back,
                    // so "ss.FFF" gives "05" rather than "05.".
                    if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
                }
                out += digits;
                break;
            }
            case 't':
                out += Hour() < 12 ? (n == 1 ? "A" : "AM") : (n == 1 ? "P" : "PM");
                break;
            case 'g':
                out += "A.D.";
                break;
            case 'K':
                if (_kind == DateTimeKind::Utc)
                    out += 'Z';
                else if (_kind == DateTimeKind::Local)
                    out += OffsetText(_offset, 3);
                n = 1;
                break;
            case 'z': {
                // Unlike K, z writes an offset for each kind: zero for Utc, and the clock's answer
                // for an Unspecified time, so its text then depends on the machine's local offset.
                int64_t off = _kind == DateTimeKind::Local ? _offset
                              : _kind == DateTimeKind::Utc ? 0
                                                           : ClockOffsetForLocal(_ticks);
                out += OffsetText(off, std::min(n, 3));
                break;
            }
            case '\'':
            case '"': {
                size_t j = format.find(c, i + 1);
                if (j == std::string_view::npos)
                    throw FormatError("Unterminated quote in \"" + std::string(format) + "\"");
                out.append(format.substr(i + 1, j - i - 1));
                n = static_cast<int>(j - i + 1);
                break;
            }
            case '\\':
                if (i + 1 >= format.size())
                    throw FormatError("Trailing backslash in \"" + std::string(format) + "\"");
                out += format[i + 1];
                n = 2;
                break;
            case '%':
                n = 1;
                break;
            default:
                out += c;
                n = 1;
        }
        i += n;
    }
    return out;
}

std::string DateTime::ToIso8601() const {
    Ymd ymd = FromDays(_ticks / TimeSpan::TicksPerDay);
    std::string out = Pad(ymd.year, 4) + "-" + Pad(ymd.month, 2) + "-" + Pad(ymd.day, 2) + "T" +
                      Pad(Hour(), 2) + ":" + Pad(Minute(), 2) + ":" + Pad(Second(), 2);
    // Trailing zeros are trimmed and a whole second has no dot at all: 5,000,000 ticks give ".5".
    // TryParseIso8601 accepts both shapes.
    std::string frac = Pad(_ticks % TimeSpan::TicksPerSecond, 7);
    while (!frac.empty() && frac.back() == '0') frac.pop_back();
    if (!frac.empty()) out += "." + frac;
    if (_kind == DateTimeKind::Utc) out += 'Z';
    if (_kind == DateTimeKind::Local) out += OffsetText(_offset, 3);
    return out;
}

bool DateTime::TryParseIso8601(std::string_view text, DateTime& out) {
    return TryParseExact(text, "yyyy-MM-ddTHH:mm:ss.FFFFFFFK", out);
}

bool DateTime::TryParseExact(std::string_view text, std::string_view format, DateTime& out) {
    Fields f;
    if (!ParseWith(text, format, f)) return false;
    return Build(f, out);
}

// Tries the forms in order and takes the first that fits the whole text. With slashes and the year
// last, the month comes first: "3/4/2024" is March 4, and "13/1/2024" fails rather than being read
// with the day first. On failure out keeps its value.
bool DateTime::TryParse(std::string_view text, DateTime& out) {
    static constexpr std::string_view forms[] = {
        "yyyy-MM-ddTHH:mm:ss.FFFFFFFK",
        "yyyy-MM-ddTHH:mmK",
        "M/d/yyyy H:mm:ss.FFFFFFF",
        "M/d/yyyy h:mm:ss tt",
        "M/d/yyyy H:mm",
        "M/d/yyyy h:mm tt",
        "M/d/yyyy",
        "yyyy-MM-dd HH:mm:ss.FFFFFFF",
        "yyyy-MM-dd HH:mm",
        "yyyy-MM-dd",
        "yyyy/M/d H:mm:ss",
        "yyyy/M/d",
    };
    text = TrimSpace(text);
    for (std::string_view form : forms)
        if (TryParseExact(text, form, out)) return true;
    return false;
}

}  // namespace engine
