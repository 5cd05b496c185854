#pragma once
// TspdCTe and TspdMDFe: the kit's CT-e and MDF-e components.
#include <functional>
#include <memory>
#include <string>

#include "platform/edockit/SpdComponente.h"

namespace edockit {

class TspdCTe : public TspdComponente {
 public:
  TspdCTe() : TspdComponente("CTe") { VersaoManual = "vm300"; }
  TImpressaoSettings DacteSettings;

  // --- printed document and e-mail (SpdSaidas.cpp); the layout is set by whoever configures
  // the component. Each raises rtl::Exception when no layout was set or the XML does not read.
  std::function<void(const std::string& xml, const std::string& pdf, const TImpressaoSettings&)>
      GeradorDacte;
  std::function<void(const std::string& xml, const TImpressaoSettings&,
                     const std::string& impressora)>
      ImpressorDacte;
  // On the printer (the default one when empty); modelo overrides the template.
  void ImprimirDACTE(const std::string& xml, const std::string& modelo,
                     const std::string& impressora);
  void ExportarDACTEParaPDF(const std::string& xml, const std::string& modelo,
                            const std::string& arquivoPdf, bool formataExportacao);
  // The e-mail of EmailSettings with the XML and the DACTE attached.
  void EnviarConhecimentoTomadorAnexos(const std::string& arquivoXml, const std::string& arquivoPdf);
};

class TspdMDFe : public TspdComponente {
 public:
  TspdMDFe() : TspdComponente("MDFe"), DAMDFESettings(std::make_unique<TImpressaoSettings>()) {
    VersaoManual = "vm30a";
    TamanhoLote = 2048;
  }
  std::unique_ptr<TImpressaoSettings> DAMDFESettings;  // an object of its own in the kit

  // --- printed document (SpdSaidas.cpp), as the CT-e's
  std::function<void(const std::string& xml, const std::string& pdf, const TImpressaoSettings&)>
      GeradorDamdfe;
  std::function<void(const std::string& xml, const TImpressaoSettings&,
                     const std::string& impressora)>
      ImpressorDamdfe;
  void ImprimirMDFe(const std::string& xml, const std::string& modelo,
                    const std::string& impressora);
  void ExportarMDFe(const std::string& xml, const std::string& modelo,
                    const std::string& arquivoPdf);
};

}  // namespace edockit
