// The component records a summary copies from a source project into its
// target project, split over identical floors.
//
// A floor entry with n identical floors (Xtcs) whose Tag lists exactly n
// floor numbers, separated by commas, stands for those floors: each of its
// records becomes one copy per listed floor, holding 1/n of the record's
// stored results.  A record whose results do not divide by n exactly (a
// row's count, component count or joints, a joint entry's count) is copied
// once unchanged, as is every record of any other floor.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vornak {

class TFXGCKEntry;
class TGjCustomProject;
class TGjsjkItem;

// The floors a floor entry's Tag lists when they are exactly n floor
// numbers in the range of floor codes; nullopt otherwise.
std::optional<std::vector<int32_t>> ListedFloors(const std::string& tag, int32_t n);

// What a source project gives its summary's target.
struct RecordCopies {
  std::vector<std::unique_ptr<TFXGCKEntry>> classes;  // its classes the target lacks
  std::vector<std::unique_ptr<TGjsjkItem>> records;   // its records, split, in order
};

// The copies of from's records and the classes of from's class table whose
// code target's table lacks (target may be null: every class).
RecordCopies SummaryRecordCopies(const TGjCustomProject& from, const TGjCustomProject* target);

// Adds the copies to target: the classes to its class table, the records
// to its component database.
void AddRecordCopies(TGjCustomProject& target, RecordCopies copies);

}  // namespace vornak
