/*
 * Writes files so that a failure ends the run with a message. write_file takes an output_file
 * through its required order of open, write and close; deletefile, replace_file and the two
 * require_ checks build on it. size_ follows the length of a regular file after each full write,
 * and is the length to which a failed write cuts the file back.
 */
#include "core/support/output_file.h"

#include <filesystem>
#include <utility>

namespace sheetmc {
namespace {

std::string temporary_beside(const std::string& path) { return path + ".tmp"; }

}  // namespace

output_file::output_file(std::string path, opening mode)
    : path_(std::move(path)), file_(std::fopen(path_.c_str(), mode == opening::anew ? "w" : "a")) {
  if (!file_) fail_on_file("write", path_);
  // Without a buffer, fwrite reports the system's error at once, while the file can still be cut
  // back.
  std::setvbuf(file_.get(), nullptr, _IONBF, 0);
  std::error_code not_a_regular_file;
  size_ = std::filesystem::file_size(path_, not_a_regular_file);
}

void output_file::write(std::string_view text) {
  if (!text.empty() && std::fwrite(text.data(), 1, text.size(), file_.get()) != text.size()) {
    // resize_file may change errno, so the reason is saved first.
    const int reason = errno;
    std::error_code best_effort;
    std::filesystem::resize_file(path_, size_, best_effort);
    fail_on_file("write", path_, reason);
  }
  size_ += text.size();
}

void output_file::close() {
  // release() gives up the handle, so the destructor does not close the stream a second time.
  if (std::fclose(file_.release()) != 0) fail_on_file("write", path_);
}

void write_file(const std::string& path, opening mode, std::string_view text) {
  output_file file(path, mode);
  file.write(text);
  file.close();
}

void deletefile(const std::string& path) { write_file(path, opening::anew, ""); }

void replace_file(const std::string& path, std::string_view text) {
  const std::string temporary = temporary_beside(path);
  try {
    write_file(temporary, opening::anew, text);
    if (std::rename(temporary.c_str(), path.c_str()) != 0) fail_on_file("write", path);
  } catch (const fatal_error&) {
    std::remove(temporary.c_str());
    throw;
  }
}

void require_writable(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code unknown;
  // Opening and closing a named pipe would tell its reader that the data have ended.
  if (fs::is_fifo(path, unknown)) return;
  const bool existed = fs::exists(fs::symlink_status(path, unknown));
  write_file(path, opening::append, "");
  if (!existed) std::remove(path.c_str());
}

void require_replaceable(const std::string& path) {
  std::error_code unknown;
  if (std::filesystem::is_directory(path, unknown)) fail_on_file("write", path, EISDIR);
  // replace_file opens the temporary file and not `path` itself, so that is the one to try.
  require_writable(temporary_beside(path));
}

}  // namespace sheetmc
