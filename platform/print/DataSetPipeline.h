#pragma once
// A dataset walked by a report: each field read as the controls show it.
#include "platform/data/DB.h"
#include "platform/print/Report.h"

namespace print {

class TDataSetPipeline : public TReportPipeline {
 public:
  explicit TDataSetPipeline(data::TDataSet& dataSet) : dataSet_(dataSet) {}
  void First() override { dataSet_.First(); }
  void Next() override { dataSet_.Next(); }
  bool Eof() const override { return dataSet_.Eof(); }
  // The field's display text; "" for a field the dataset does not have.
  std::string Text(const std::string& field) const override;

 private:
  data::TDataSet& dataSet_;
};

}  // namespace print
