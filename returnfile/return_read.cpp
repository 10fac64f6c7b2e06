// Reading a return file's text (see return_format.h): TOML through toml++, then every key and
// value judged against the field catalogue. Nothing is touched here; any problem refuses the
// whole file, and every problem found is reported, each with its line and key.
#include <algorithm>
#include <optional>
#include <toml++/toml.h>

#include "check/field_text.h"
#include "returnfile/return_format.h"

namespace {

// Walks a parsed document and keeps each problem with its line. Accepted field values go straight
// into read_, and take() hands both over.
class Reader {
  public:
    explicit Reader(std::string_view file_name) : file_name_(file_name) {}

    void problem(int line, std::string_view key, std::string_view what) {
        found_.emplace_back(line, line_message(file_name_, line, key, what));
    }

    void header(const toml::table& head);
    void fields(const toml::table& table);
    void top_level(const toml::table& doc);
    // What was read, the problems in the order of their lines.
    ReturnRead take() {
        // The tables are walked in key order, not file order, so sorting by line restores the
        // file's order. The stable sort keeps problems found on the same line in the order they
        // were found.
        std::stable_sort(found_.begin(), found_.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& [line, message] : found_)
            read_.problems.push_back(std::move(message));
        // Moves read_ out, so take() is meant to be called once, at the end.
        return std::move(read_);
    }

  private:
    void field(const Field& f, const toml::node& value, int line);

    // This is only a view: the caller's file name must outlive the Reader.
    std::string_view file_name_;
    std::vector<std::pair<int, std::string>> found_; // each problem with its line
    ReturnRead read_;
};

// toml++ keeps each key's source position, so a problem can name the line its key stands on.
int line_of(const toml::key& key) {
    return static_cast<int>(key.source().begin.line);
}

std::string type_name(const toml::node& node) {
    switch (node.type()) {
    case toml::node_type::string:
        return "a string";
    case toml::node_type::table:
        return "a table";
    case toml::node_type::array:
        return "an array";
    case toml::node_type::integer:
        return "an integer";
    case toml::node_type::floating_point:
        return "a floating-point number";
    case toml::node_type::boolean:
        return "a boolean";
    default:
        // Dates, times and date-times all fall here.
        return "a date or time";
    }
}

void Reader::header(const toml::table& head) {
    for (auto&& [key, value] : head) {
        const int at = line_of(key);
        if (key == "format") {
            // value_exact only gives a value for an integer node, so "1" or 1.0 is refused as not
            // a format number. So are 0 and negatives, while 2 is reported as too new.
            const std::optional<int64_t> format = value.value_exact<int64_t>();
            if (!format || *format < 1)
                problem(at, "format", "not a format number");
            else if (*format > RETURN_FORMAT)
                problem(at, "format",
                        "format " + std::to_string(*format) +
                            " is newer than this program reads (" + std::to_string(RETURN_FORMAT) +
                            ")");
        } else if (key == "tax_year") {
            const std::optional<int64_t> year = value.value_exact<int64_t>();
            // An empty optional never equals TAX_YEAR, so a year that is not an integer gets the
            // same message. A missing key is never reported, because only the keys present are
            // judged.
            if (year != TAX_YEAR)
                problem(at, "tax_year", "this program prepares 1991 returns only");
        } else if (key == "version") {
            if (!value.is_string())
                problem(at, "version", "not a string but " + type_name(value));
        } else {
            problem(at, key.str(), "unknown key");
        }
    }
}

void Reader::field(const Field& f, const toml::node& value, int line) {
    // The node is not looked at, so any type is accepted for a computed line.
    if (!is_stored(f.kind))
        return; // a computed line: accepted, and computed again
    // Points into the document's own string, which lives until read_return_text returns.
    const std::string* utf8 = value.is_string() ? &value.as_string()->get() : nullptr;
    if (utf8 == nullptr) {
        problem(line, f.key, "not a string but " + type_name(value));
        return;
    }
    std::string text;
    std::string what;
    // Converts to the code page's text, and on failure fills what with the reason.
    if (!field_text_from_utf8(f, *utf8, text, what)) {
        problem(line, f.key, what);
        return;
    }
    read_.values.push_back({&f, std::move(text), line});
}

void Reader::fields(const toml::table& table) {
    for (auto&& [key, value] : table) {
        // TOML refuses duplicate keys at parse time, so each field arrives here at most once.
        const Field* f = field_by_key(key.str());
        if (f == nullptr)
            problem(line_of(key), key.str(), "unknown key");
        else
            field(*f, value, line_of(key));
    }
}

void Reader::top_level(const toml::table& doc) {
    for (auto&& [key, node] : doc) {
        const toml::table* table = node.as_table();
        // The table check comes first, so neither branch below dereferences a null table.
        if ((key == "korva" || key == "return") && table == nullptr)
            problem(line_of(key), key.str(), "not a table but " + type_name(node));
        else if (key == "korva")
            header(*table);
        else if (key == "return")
            fields(*table);
        else if (field_by_key(key.str()) != nullptr)
            problem(line_of(key), key.str(), "a field belongs in the [return] table");
        else
            problem(line_of(key), key.str(), "unknown key");
    }
}

} // namespace

std::string line_message(std::string_view file_name, int line, std::string_view key,
                         std::string_view what) {
    std::string message = std::string(file_name) + ":" + std::to_string(line) + ": ";
    if (!key.empty())
        message += std::string(key) + ": ";
    message += what;
    return message;
}

ReturnRead read_return_text(std::string_view text, std::string_view file_name) {
    Reader reader(file_name);
    try {
        // Parsing stops at the first syntax error, so a malformed file reports exactly one problem
        // and holds no values.
        const toml::table doc = toml::parse(text, file_name);
        reader.top_level(doc);
    } catch (const toml::parse_error& e) {
        reader.problem(static_cast<int>(e.source().begin.line), "",
                       "not a TOML file: " + std::string(e.description()));
    }
    // Still reached after a parse error, so that the single problem comes back through the same
    // path.
    return reader.take();
}
