// Feeds one kind of input to whole programs, which must return 0 or 1 without upsetting the
// sanitizers and must not write NaN as a result. tests/fuzz/run prepares the working directory.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <vector>

#include "core/model/configuration.h"
#include "core/support/output_file.h"
#include "core/support/text_input.h"

int mcsimulation_main(int argc, char** argv);
int trajectoryanalysis_main(int argc, char** argv);
int monolayersearch_main(int argc, char** argv);
int bilayersearch_main(int argc, char** argv);
int leafoffsetscan_main(int argc, char** argv);

namespace sheetmc {

/// Later options win, so these keep every run short and inside the directory "out".
const std::string bounds =
    " -base out -directory out -outputfile out/scan -cycles 2 -calccycle 1 -calcsperoutput 1"
    " -moviecycle 2 -firstx 0 -lastx 0 -firsty 0 -lasty 0 -firstz 14 -lastz 14";
const std::string small_sheet =
    " -chemistry 1 0 12 8 1 2 3 -terminuscode 1 -cutoff 7 -phenylinteractioncode 0";
const std::string every_move =
    " -aspectfreq 1 -wholepolymertranslatefreq 1 -wholepolymerrotatefreq 1 "
    "-wholebilayertranslatefreq 1 -pulling 1";

std::vector<std::string> words_of(const std::string& text) {
  std::istringstream stream(text.c_str());
  return {std::istream_iterator<std::string>(stream), {}};
}

/// Depth columns are NaN for a type that no monomer has; the columns before them never are.
void require_numbers(const std::filesystem::path& path) {
  const bool has_depths = path.filename() == "timeseries" || path.extension() == ".energy";
  std::istringstream text(read_file(path));
  for (std::string line; std::getline(text, line);) {
    const std::size_t nan = line.find("nan");
    if (nan == std::string::npos || (has_depths && std::count(&line[0], &line[nan], '\t') > 12))
      continue;
    std::fprintf(stderr, "NaN in %s\n", path.c_str());
    std::abort();
  }
}

void run(int (*program)(int, char**), const std::string& options) {
  std::vector<std::string> words = words_of("program " + std::string(options.c_str()) + bounds);
  std::vector<char*> argv(words.size());
  std::ranges::transform(words, argv.begin(), [](std::string& word) { return word.data(); });
  std::filesystem::remove_all("out");
  std::filesystem::create_directory("out");
  std::srand(1);
  const int status = program(static_cast<int>(argv.size()), argv.data());
  if (status != 0 && status != 1) std::abort();
  for (const auto& entry : std::filesystem::directory_iterator("out"))
    require_numbers(entry.path());
}

/// A large system is sound input that merely takes long. Counts too large to allocate are left in.
bool is_merely_large(const std::string& text) {
  double product = 1;
  for (const std::string& word : words_of(text)) {
    const auto count = static_cast<double>(std::strtoll(word.c_str(), nullptr, 10));
    if (count > 10 && count <= max_nodes) product *= count / 10;
  }
  return product > 100;
}

void fuzz_options(char choice, const std::string& text) {
  if (is_merely_large(text) || text.find('/') != std::string::npos) return;
  switch (choice & 7) {
    case 0:
      return run(monolayersearch_main, small_sheet + ' ' + text);
    case 1:
      return run(bilayersearch_main, small_sheet + " -inputfile monolayer " + text);
    case 2:
      return run(leafoffsetscan_main, small_sheet + " -inputfile monolayer " + text);
    case 3:  // the widths and ranges that size the tables are tried by the option sweep
      return run(
          trajectoryanalysis_main,
          "-trajectoryfile trajectory -Nchains 2 -chainlength 4 -terminuscode 1 -mincycle 0 " +
              text + " -maxq 0.1 -xrdqspace 0.1 -grbinwidth 1 -dpbinwidth 0.1 -dotwidth 0.1");
    default:
      return run(mcsimulation_main,
                 small_sheet + every_move + " -ictype 3 -inputfile bilayer " + text);
  }
}

void fuzz_chemistry(char choice, const std::string& text) {
  if (is_merely_large(text)) return;
  const std::string options = formatted(" -terminuscode %i -chemistry ", choice & 1) + text;
  const char* const starts[] = {"-ictype 1 -density 1e-5", "-ictype 6 -interface 1 -density 1e-5",
                                "-ictype 5 -inputfile bilayer",
                                "-ictype 4 -interface 1 -inputfile monolayer"};
  run(mcsimulation_main, starts[(choice >> 1) & 3] + every_move + options);
}

void fuzz_configuration(char choice, const std::string& text) {
  write_file("input", opening::anew, text);
  const char* const starts[] = {"",
                                "-inputflag 1",
                                "-dovmmc 1",
                                "-shiftbilayergapfreq 2",
                                "-ictype 4 -Nchains 3",
                                "-ictype 7 -stackz 90",
                                "-ictype 7 -interface 1 -width 50",
                                "-pressuretype 7"};
  run(mcsimulation_main, starts[choice & 7] + every_move + " -inputfile input");
}

void fuzz_template(char choice, const std::string& text) {
  write_file("input", opening::anew, text);
  const std::pair<int (*)(int, char**), const char*> readers[] = {
      {monolayersearch_main, ""},
      {bilayersearch_main, "-leafspacing 15"},
      {mcsimulation_main, "-ictype 3"},
      {mcsimulation_main, "-ictype 4 -interface 1"}};
  const auto [program, options] = readers[choice & 3];
  run(program, options + small_sheet + " -inputfile input");
}

void fuzz_trajectory(char choice, const std::string& text) {
  write_file("input", opening::anew, text);
  // The box sizes the tables. With a large one they are sound but slow, so they are kept coarse.
  double largest = 1;
  for (const std::string& word : words_of(text))
    largest = std::max(largest, std::strtod(word.c_str(), nullptr));
  run(trajectoryanalysis_main, formatted("-trajectoryfile input -Nchains 2 -chainlength 5 "
                                         "-mincycle 0 -nframes 2 -doallatomxyz 1 -leafflag %i "
                                         "-dobackbone %i -xrdcode %i -maxq %g -grbinwidth %g",
                                         choice & 2, choice & 1, 2 + (choice >> 2 & 1),
                                         std::min(8 / largest, 0.3), largest / 20));
}

}  // namespace sheetmc

/// The first byte chooses the program or the start; the rest is the input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 0) sheetmc::FUZZ_INPUT(static_cast<char>(data[0]), std::string(data + 1, data + size));
  return 0;
}
