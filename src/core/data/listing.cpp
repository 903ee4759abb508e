/*
 * Delivers a listing by committing its file or by printing the text gathered in memory; without a
 * `file_` it is a printer's.
 */
#include "core/data/listing.h"

#include <utility>

namespace gorvan {

Listing Listing::ToFile(const std::string& path) {
  Listing listing;
  listing.name_ = path;
  listing.file_ = std::make_unique<OutputFile>(path);
  return listing;
}

Listing Listing::ToPrinter(int port) {
  RequirePrinter(port);
  Listing listing;
  listing.name_ = PrinterName(port);
  listing.port_ = port;
  return listing;
}

void Listing::Flush() {
  if (file_) return file_->Commit();
  // Taking the text out leaves `job_` empty, so the next flush prints only newer lines.
  const std::string job = std::exchange(job_, {}).str();
  if (!job.empty()) PrintJob(port_, job);
}

}  // namespace gorvan
