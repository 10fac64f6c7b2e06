// The README's batch section is the program's: its list of output columns is the one the program
// writes from the field catalogue (korva --batch --columns=help's first part), and its example,
// run, gives the output it shows. On a difference, the text the README should hold is shown.
#include <gtest/gtest.h>

#include <string>

#include "batch/output_columns.h"
#include "tests/batch/korva_process.h"
#include "tests/support/files.h"

namespace {

const std::string& readme() {
    static const std::string text = read_file(std::string(KORVA_SOURCE_DIR) + "/README.md");
    return text;
}

// The text of the fenced block that follows the marker <!-- NAME -->.
std::string block_after(const std::string& name) {
    const std::string marker = "<!-- " + name + " -->\n```\n";
    const std::size_t from = readme().find(marker);
    if (from == std::string::npos)
        return "(no " + name + ")";
    const std::size_t begin = from + marker.size();
    return readme().substr(begin, readme().find("```\n", begin) - begin);
}

TEST(ReadmeBatch, ListsTheColumnsTheBatchWrites) {
    const std::string listed = block_after("batch-columns: begin");
    EXPECT_EQ(listed, default_columns_text()) << "The README should list:\n"
                                              << default_columns_text();
}

TEST(ReadmeBatch, ExampleGivesTheOutputShown) {
    const std::string command = block_after("batch-example: command");
    const std::size_t columns = command.find("--columns=");
    ASSERT_NE(columns, std::string::npos) << command;
    const std::string option = command.substr(columns, command.find(' ', columns) - columns);
    const KorvaProcess run = run_korva({"--batch", option}, block_after("batch-example: input"));
    EXPECT_EQ(run.out, block_after("batch-example: output"));
    EXPECT_EQ(run.err, "stdin:4: f1040_7: not a valid number\n");
    EXPECT_EQ(run.status, 1);
}

} // namespace
