// The generated returns (see generated_returns.h).
#include "tests/support/generated_returns.h"

#include <random>

namespace {

// Column order of both the CSV header and each row's values vector; set() finds a name here by
// linear search, so a key passed to set() that is missing from this list is silently ignored.
const char* const keys[] = {
    "first_name",
    "last_name",
    "ssn",
    "status_single",
    "status_joint",
    "status_separate",
    "status_hoh",
    "status_widow",
    "f1040_6a",
    "f1040_6b",
    "dep_lived_count",
    "f1040_7",
    "f1040_8a",
    "f1040_8b",
    "f1040_9",
    "f1040_10",
    "f1040_12",
    "f1040_13",
    "ltcg_answer",
    "f1040_16b",
    "f1040_21a",
    "ws_ss_skip",
    "f1040_24a",
    "f1040_47",
    "ws_seh_skip",
    "se_health_premiums",
    "age65_you",
    "blind_you",
    "f1040_54",
    "f1040_55",
    "medical_expenses",
    "scha_5",
    "scha_6",
    "scha_9a",
    "scha_13",
    "scha_19",
    "schb_int_payer_1",
    "schb_int_amount_1",
    "schb_int_amount_2",
    "schb_div_amount_1",
    "schb_div_amount_2",
    "schb_3",
};
constexpr std::size_t KEY_COUNT = std::size(keys);

// A mix of upper and lower case, UTF-8 letters, an apostrophe and a comma, so that append_value's
// quoting is used: "Doe, Jr" is written as "\"Doe, Jr\"".
const char* const first_names[] = {"JOHN Q", "MARY",   "José", "ANNA K", "Zoë",
                                   "PETER",  "Ingrid", "WEI",  "Åsa",    "SAM"};
const char* const last_names[] = {"PUBLIC", "Doe, Jr", "Müller", "SMITH", "García",
                                  "O'NEIL", "LEE",     "Ñúñez",  "BROWN", "Çelik"};

// Builds one row from a generator seeded only by seed and index, so row n of a seed comes out the
// same whatever other rows are made. It writes into the caller's vector, which must outlive the
// maker.
class RowMaker {
  public:
    // Resetting to KEY_COUNT empty strings means any key the row never sets stays empty, even when
    // generated_csv reuses one vector for every row.
    RowMaker(uint64_t seed, uint64_t index, std::vector<std::string>& values)
        : rng_(seed * 0x9E3779B97F4A7C15ULL + index), values_(values) {
        values_.assign(KEY_COUNT, std::string());
    }

    // True for about percent draws in 100: chance(0) is never true and chance(100) always is.
    bool chance(int percent) { return static_cast<int>(rng_() % 100) < percent; }
    // Both ends are included and high must not be below low: amount(100, 899) gives 100 plus a
    // draw modulo 800, so 100..899.
    long amount(long low, long high) {
        return low + static_cast<long>(rng_() % static_cast<uint64_t>(high - low + 1));
    }
    // The array's length N comes from its type, so every entry is a possible result.
    template <std::size_t N> const char* pick(const char* const (&list)[N]) {
        return list[rng_() % N];
    }
    void set(const char* key, std::string value) {
        for (std::size_t i = 0; i < KEY_COUNT; ++i) {
            if (std::string_view(keys[i]) == key) {
                values_[i] = std::move(value);
                return;
            }
        }
    }
    void set_amount(const char* key, long low, long high) {
        set(key, std::to_string(amount(low, high)));
    }

  private:
    std::mt19937_64 rng_;
    std::vector<std::string>& values_;
};

// Every value comes from one stream of draws in a fixed order, so adding, removing or reordering a
// draw changes the values of every row a seed gives.
void make_row(RowMaker& m) {
    m.set("first_name", m.pick(first_names));
    m.set("last_name", m.pick(last_names));
    m.set("ssn", std::to_string(m.amount(100, 899)) + "-" + std::to_string(m.amount(10, 99)) + "-" +
                     std::to_string(m.amount(1000, 9999)));
    // Repeated entries weight the pick: single and joint come up two times in seven each, the
    // other statuses one in seven.
    const char* const statuses[] = {"status_single", "status_single",   "status_joint",
                                    "status_joint",  "status_separate", "status_hoh",
                                    "status_widow"};
    const char* status = m.pick(statuses);
    // The status mark is written in upper or lower case, half the time each.
    m.set(status, m.chance(50) ? "X" : "x");
    if (m.chance(95))
        m.set("f1040_6a", "X");
    if (std::string_view(status) == "status_joint")
        m.set("f1040_6b", "X");
    if (m.chance(40))
        m.set_amount("dep_lived_count", 1, 4);
    // The inner chance is drawn as an argument before set_amount runs: wages are set in 85% of
    // rows, and one in ten of those may reach 400000 instead of 90000.
    if (m.chance(85))
        m.set_amount("f1040_7", 3000, m.chance(10) ? 400000 : 90000);
    if (m.chance(30)) {
        // Interest and dividends through Schedule B, or straight on lines 8a and 9.
        if (m.chance(50)) {
            m.set("schb_int_payer_1", "FIRST SAVINGS BANK");
            m.set_amount("schb_int_amount_1", 50, 6000);
            if (m.chance(50))
                m.set_amount("schb_int_amount_2", 10, 3000);
            if (m.chance(20))
                m.set_amount("schb_3", 0, 300);
            if (m.chance(60))
                m.set_amount("schb_div_amount_1", 20, 5000);
            if (m.chance(30))
                m.set_amount("schb_div_amount_2", 20, 2000);
        } else {
            m.set_amount("f1040_8a", 1, 399);
            if (m.chance(50))
                m.set_amount("f1040_9", 1, 399);
        }
    }
    if (m.chance(5))
        m.set_amount("f1040_8b", 100, 9000);
    if (m.chance(15))
        m.set_amount("f1040_10", 50, 2500);
    if (m.chance(12)) {
        // The negative lower bound lets business income be a loss.
        m.set_amount("f1040_12", -5000, 120000);
        m.set_amount("f1040_47", 0, 9000);
        if (m.chance(50)) {
            m.set_amount("se_health_premiums", 500, 6000);
            // The skip mark is set only together with the premiums it goes with.
            m.set("ws_seh_skip", "X");
        }
    }
    if (m.chance(12)) {
        m.set_amount("f1040_13", -3000, 80000);
        m.set("ltcg_answer", m.chance(60) ? "Y" : "N");
    }
    if (m.chance(10))
        m.set_amount("f1040_16b", 500, 30000);
    if (m.chance(12)) {
        m.set_amount("f1040_21a", 2000, 20000);
        // Social security always comes with its skip mark; 60% of those rows also tick age 65.
        m.set("ws_ss_skip", "X");
        if (m.chance(60))
            m.set("age65_you", "X");
    }
    if (m.chance(2))
        m.set("blind_you", "X");
    if (m.chance(10))
        m.set_amount("f1040_24a", 500, 2000);
    // Unlike the other amounts this one is set in every row, possibly as "0".
    m.set_amount("f1040_54", 0, 30000);
    if (m.chance(10))
        m.set_amount("f1040_55", 100, 10000);
    if (m.chance(30)) {
        m.set_amount("scha_5", 200, 9000);
        m.set_amount("scha_6", 300, 6000);
        if (m.chance(70))
            m.set_amount("scha_9a", 1000, 25000);
        if (m.chance(60))
            m.set_amount("scha_13", 50, 5000);
        if (m.chance(20))
            m.set_amount("medical_expenses", 500, 20000);
        if (m.chance(15))
            m.set_amount("scha_19", 100, 4000);
    }
}

// Comma, double quote, carriage return or line feed force the field into quotes.
bool needs_quotes(const std::string& value) {
    return value.find_first_of(",\"\r\n") != std::string::npos;
}

// Plain values go out as they are; others are wrapped in quotes with each inner quote doubled, so
// a"b becomes "a""b".
void append_value(std::string& out, const std::string& value) {
    if (!needs_quotes(value)) {
        out += value;
        return;
    }
    out += '"';
    for (const char c : value) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

} // namespace

std::span<const char* const> generated_keys() {
    return keys;
}

void generated_row(uint64_t seed, uint64_t index, std::vector<std::string>& values) {
    RowMaker maker(seed, index, values);
    make_row(maker);
}

// Ids are index + 1, so a call with first = 10000 starts at id 10001; because rows depend only on
// seed and index, chunked calls with their extra headers removed give the same text as one call.
std::string generated_csv(uint64_t seed, uint64_t first, uint64_t count, bool with_id) {
    std::string out = with_id ? "id," : "";
    for (std::size_t i = 0; i < KEY_COUNT; ++i) {
        out += i == 0 ? "" : ",";
        out += keys[i];
    }
    out += '\n';
    // One vector for all rows; each RowMaker clears it first.
    std::vector<std::string> values;
    for (uint64_t index = first; index < first + count; ++index) {
        generated_row(seed, index, values);
        if (with_id)
            out += std::to_string(index + 1) + ",";
        for (std::size_t i = 0; i < KEY_COUNT; ++i) {
            if (i > 0)
                out += ',';
            append_value(out, values[i]);
        }
        out += '\n';
    }
    return out;
}
