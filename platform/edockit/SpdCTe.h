#pragma once
// TspdCTe and TspdMDFe: the kit's CT-e and MDF-e components (set-up only for now).
#include <memory>

#include "platform/edockit/SpdComponente.h"

namespace edockit {

class TspdCTe : public TspdComponente {
 public:
  TspdCTe() : TspdComponente("CTe") { VersaoManual = "vm300"; }
  TImpressaoSettings DacteSettings;
};

class TspdMDFe : public TspdComponente {
 public:
  TspdMDFe() : TspdComponente("MDFe"), DAMDFESettings(std::make_unique<TImpressaoSettings>()) {
    VersaoManual = "vm30a";
    TamanhoLote = 2048;
  }
  std::unique_ptr<TImpressaoSettings> DAMDFESettings;  // an object of its own in the kit
};

}  // namespace edockit
