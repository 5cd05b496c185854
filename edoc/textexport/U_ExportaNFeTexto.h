#pragma once
// " Nota Fiscal Eletrônica": the run that writes chosen invoices in the NF-e text layout into
// one file for an outside emitter program (or, with the outside web emitter, only marks their
// NF-e records), keeps each invoice's text, lists the invoices that gave none and shows the
// conference DANFE. The caller creates the window, shows it, calls gerarNFe and releases it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

namespace print {
class TReport;
class TDataSetPipeline;
}  // namespace print

// The invoice keys of a run: SEQUENCIAL_NOTA_SAIDA of the outbound kinds, SEQUENCIAL_NOTA_ENTRADA
// of the inbound ones; the first `count` entries are used.
using TNronf = std::vector<std::int64_t>;
inline constexpr int kMaximoNotasNFe = 200;

class TF_NFe : public vcl::TForm {
  VCL_CLASS(TF_NFe, vcl::TForm)
 public:
  explicit TF_NFe(vcl::TComponent* AOwner);
  ~TF_NFe() override;

  vcl::TLabel* lblBuscandoNFs;
  vcl::TLabel* lblMontandoNFe;
  vcl::TLabel* lblGravandoNFe;
  vcl::TProgressBar* GaugeProgressao;

  data::TQuery* Q_Parametros;
  data::TQuery* Q_Resumo;
  data::TQuery* Q_NF;
  data::TQuery* Q_NFItem;
  data::TQuery* Q_NF_Referenciadas;
  data::TQuery* Q_infCpl;
  data::TQuery* Q_TotalNFP;
  data::TQuery* Q_NPR;
  data::TQuery* Q_Titulo;
  data::TQuery* Q_Copia;
  data::TQuery* Q_Relatorio;
  data::TQuery* Q_RelatorioItens;
  data::TQuery* Q_RelatorioFatura;

  // tpnf "F", "A", "DE" (outbound), "DS", "FE", "ES", "EC" (inbound); nfini the first number
  // of a homologation run, -1 when none; funcaoEmissor 1 shows the window and allows the
  // conference DANFE and the web-emitter question.
  void gerarNFe(const TNronf& nronf, int count, const std::string& tpnf, double nfini,
                int funcaoEmissor);

  // The full path of the file the last run wrote (empty when it wrote none).
  const std::string& ArquivoGerado() const { return arquivo_; }

  // The conference DANFE over the NF-e records of key list 2, one page group per record.
  void MontaRelatorio(print::TReport& relatorio);

 private:
  void Repinta();
  // A sub-report's query opened on the conference's current NF-e.
  void AbreDaNota(data::TQuery& q);
  std::string arquivo_;
  std::unique_ptr<print::TDataSetPipeline> ppReport1_, ppRelatorioItens_, ppFatura_;
};

// The inbound-invoice list's printing of its current note: a company that uses NF-e exports the
// note as a supply note when its category prints notes, and warns when it does not. False when
// the export did not run.
bool GeraNFeNotaEntrada(vcl::TComponent* dono, std::int64_t sequencialNotaEntrada);

// Opens the outside web emitter's address in the desktop's browser.
void AbreEmissorWeb(const std::string& endereco);
