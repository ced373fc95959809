/*
 * Checks the general support code: command line options, allocation, number formatting and file
 * access. Much of it concerns failures, which failure_of turns into text that can be compared. The
 * file tests run in a scratch directory, and the last one lowers the process's own file size limit
 * for a moment to imitate a full disk.
 */
#include <sys/resource.h>

#include <csignal>
#include <limits>
#include <random>

#include "core/support/allocation.h"
#include "core/support/options.h"
#include "core/support/text_buffer.h"
#include "tests/support/testing.h"

namespace sheetmc {
namespace {

TEST(Options, LastOccurrenceWinsAndEveryWordIsExamined) {
  // A word used as a value is examined as an option name too: -base takes "-c" as its value, yet
  // -c still finds 5. Likewise the second -a is both the value of the first and an option of its
  // own. The last -a wins, and its "1.7e6" reads as 1 when taken as an integer because parsing
  // stops at the point.
  const char* const words[] = {"-a", "-a", "10", "-b",  "-2",   "-a",          "1.7e6", "-base",
                               "-c", "5",  "-w", "abc", "-big", "99999999999", "-last"};
  EXPECT_EQ(loadparam(words, "-a", "0").i, 1);
  EXPECT_EQ(loadparam(words, "-a", "0").d, 1.7e6);
  EXPECT_EQ(loadparam(words, "-b", "0").ll, -2);
  EXPECT_EQ(loadparam(words, "-c", "0").i, 5);
  EXPECT_STREQ(loadparam(words, "-base", "0").s, "-c");
  EXPECT_EQ(loadparam(words, "-w", "1").d, 0);
  EXPECT_EQ(loadparam(words, "-absent", "3.5").d, 3.5);
  // 99999999999 fits in 64 bits but not in an int, so the same word passes as a cycle count and
  // fails as an int.
  EXPECT_EQ(cycle_option(words, "-big", "0"), 99999999999);
  EXPECT_THAT(failure_of([&] { int_option(words, "-big", "0"); }),
              StartsWith("-big must be at most"));
  EXPECT_EQ(failure_of([&] { loadparam(words, "-last", "0"); }), "-last needs a value\n");
}

TEST(Options, ASeriesEndsAtADashAndMustFit) {
  std::vector<const char*> words = {"x", "-s", "1", "2", "3", "-t", "9", "-s", "4"};
  word_slots slots{};
  loadseries(words, "-s", slots);
  // The second -s overwrites just the first slot, so 2 and 3 remain from the earlier series.
  EXPECT_THAT(std::vector(slots.begin(), slots.begin() + 4), ElementsAre("4", "2", "3", ""));
  // Nineteen more words make the last series exactly 20 long, which fits; one more is refused.
  words.resize(words.size() + 19, "1");
  loadseries(words, "-s", slots);
  words.push_back("1");
  EXPECT_THAT(failure_of([&] { loadseries(words, "-s", slots); }), HasSubstr("at most 20 words"));
}

TEST(Allocation, IsNeverNullAndReportsWhatItCannotHave) {
  // The C library may return null for a request of size zero, so the wrappers have to rule that
  // out themselves.
  for (void* storage : {xcalloc(0, 0), xmalloc(0)}) {
    EXPECT_NE(storage, nullptr);
    std::free(storage);
  }
#ifndef __SANITIZE_ADDRESS__  // which aborts on such a request
  EXPECT_EQ(failure_of([] { xcalloc(1UL << 60, 8); }),
            "xcalloc: request for 1152921504606846976 elements of size 8 failed.\n");
  EXPECT_EQ(failure_of([] { xmalloc(1UL << 62); }), "virtual memory exhausted");
#endif
}

TEST(TextBuffer, WritesNumbersExactlyAsPrintfDoes) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  // These sit where %g changes form or where rounding carries: 99999999.5 becomes 1e+08 at eight
  // digits, and 9.99999999e-5 rounds up to 0.0001 and so is written without an exponent.
  numbers values = {0,      -0.0,       0.5,         0.125,        2.5e-7,        -1e-9,
                    0.0005, 99999999.5, 99999999.7,  9.9999999e-5, 9.99999999e-5, 1e-4,
                    1e8,    12345678,   1e15,        1e300,        5e-324,        1e-15,
                    inf,    -inf,       std::nan("")};
  std::mt19937_64 generator(1);
  std::uniform_real_distribution<double> exponent(-20, 20);
  for (int k = 0; k < 20000; ++k) {
    values.push_back((k % 2 == 0 ? 1 : -1) * std::pow(10, exponent(generator)));
    // Next to a half in the last place.
    values.push_back((static_cast<double>(generator() % 100'000'000) + 0.5) / std::pow(10, k % 12));
  }
  for (const double v : values) {
    text_buffer text;
    text << decimals{v, 3} << ' ' << decimals{v, 6} << ' ' << decimals{v, 8} << ' '
         << eight_digits{v};
    ASSERT_EQ(std::string_view(text), formatted("%.3f %.6f %.8f %.8g", v, v, v, v));
  }
}

using Files = in_scratch_directory;

TEST_F(Files, LongLinesComeInPieces) {
  put_file("f", "abcdefghijkl\n\nend");
  const file_handle file = open_for_reading("f");
  std::array<char, 10> buffer{};
  // A buffer of 10 holds nine characters and the closing null, so a longer line arrives in parts;
  // a length of zero marks the end of the file.
  for (const std::string expected : {"abcdefghi", "jkl\n", "\n", "end", ""}) {
    EXPECT_EQ(mygetline(buffer, file.get()), std::ssize(expected));
    EXPECT_EQ(buffer.data(), expected);
  }
}

TEST_F(Files, FailuresNameThePathAndTheReason) {
  EXPECT_EQ(failure_of([] { deletefile("no/f"); }),
            "cannot write no/f: No such file or directory\n");
  // /dev/full opens normally and fails on writing, so the error has to be noticed when the data is
  // flushed.
  EXPECT_EQ(failure_of([] { put_file("/dev/full", "x"); }),
            "cannot write /dev/full: No space left on device\n");
  EXPECT_EQ(failure_of([] { read_file("."); }), "cannot read .: Is a directory\n");
  EXPECT_EQ(failure_of([] { read_file("/dev/zero"); }), "/dev/zero:1: not a text file\n");
}

TEST_F(Files, AFullDiskLeavesWholeRecordsAndTheOldRestartFile) {
  put_file("series", "line 1\n");
  put_file("coord", "old");
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit tiny = {10, usual.rlim_max};
  // By default this signal ends the process. Ignored, it lets the write fail with an error
  // instead.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tiny);
  const std::string appending =
      failure_of([] { write_file("series", opening::append, "line 2\n"); });
  const std::string replacing = failure_of([] { replace_file("coord", "new, and too long"); });
  // The limit is restored before the checks, which may themselves need to write. This works
  // because the hard limit was left as it was.
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_THAT(appending, StartsWith("cannot write series: "));
  EXPECT_THAT(replacing, StartsWith("cannot write coord"));
  EXPECT_EQ(read_file("series"), "line 1\n");
  EXPECT_EQ(read_file("coord"), "old");
  EXPECT_FALSE(std::filesystem::exists("coord.tmp"));
}

}  // namespace
}  // namespace sheetmc
