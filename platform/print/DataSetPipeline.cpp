#include "platform/print/DataSetPipeline.h"

namespace print {

std::string TDataSetPipeline::Text(const std::string& field) const {
  const data::TField* f = dataSet_.FindField(field);
  return f ? f->DisplayText() : "";
}

}  // namespace print
