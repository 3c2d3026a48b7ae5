#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/Record.h"
#include "engine/RecordReader.h"
#include "engine/RecordWriter.h"

// The JSON form of records, for the source files that instantiate RecordText (one line each:
// `template struct engine::RecordText<SomeRecord>;`).
namespace engine {

template <Record T>
std::string RecordText<T>::Write(const T& record) {
  return detail::WriteRecord(record);
}

template <Record T>
RecordRead<T> RecordText<T>::Read(std::string_view text) {
  RecordRead<T> read;
  T record;
  if (detail::ReadRecord(text, record, read.error, read.faults)) read.record = std::move(record);
  return read;
}

}  // namespace engine
