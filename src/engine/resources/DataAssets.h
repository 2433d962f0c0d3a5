#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"

// Data assets refer to nothing by path.
class NoObjectPaths final : public FieldReadContext {
 public:
  GameObject* ObjectAt(std::string_view) const override { return nullptr; }
};

// Every asset of the folder read into a plain record by its fields' names, in LoadAll's order. A
// record's identity is its asset's name, whatever the file says; an asset that does not read is
// left out with an error in the log naming its file.
template <class Record>
std::vector<Record> LoadDataAssets(const Platform& platform, std::string_view folder, Log& log) {
  std::vector<Record> records;
  const NoObjectPaths none;
  for (const ResourceAsset& asset : LoadAll(platform, folder)) {
    Record record;
    std::string error;
    if (!ReadFieldsFromJson(ListFields(record), JsonView{&asset.json}, none, error)) {
      log.Error(std::string(folder).append("/").append(asset.name).append(".json: ").append(error));
      continue;
    }
    record.name = asset.name;
    records.push_back(std::move(record));
  }
  return records;
}
