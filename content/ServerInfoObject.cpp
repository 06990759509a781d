/*
 * Stores records in a vector, which keeps list order, and maps each default name to its position
 * there.
 */
#include "content/ServerInfoObject.h"

#include "content/ObjectsListReader.h"

namespace ServerControl {

// The position is the size before the push, so the third record gets 2. A duplicate leaves both
// containers unchanged.
bool ObjectsDictionary::Add(ServerInfoObject record) {
  if (!index_.try_emplace(record.defaultName, records_.size()).second) return false;
  records_.push_back(std::move(record));
  return true;
}

// The pointer leads into the vector, so a later Add may invalidate it.
ServerInfoObject* ObjectsDictionary::Find(const std::string& defaultName) {
  auto it = index_.find(defaultName);
  return it == index_.end() ? nullptr : &records_[it->second];
}

const ServerInfoObject* ObjectsDictionary::Find(const std::string& defaultName) const {
  auto it = index_.find(defaultName);
  return it == index_.end() ? nullptr : &records_[it->second];
}

ObjectsDictionary ParseObjectsList(std::string_view text) { return ObjectsListReader::Read(text); }

}  // namespace ServerControl
