#include "frame/reports/U_Relatorio_Default.h"

#include <cstdint>
#include <cstdio>
#include <fstream>

#include <unistd.h>

#include "frame/reports/U_Preview.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Arquivos.h"

TF_Relatorio_Default::TF_Relatorio_Default(vcl::TComponent* AOwner, print::TGeracaoListagem geracao)
    : vcl::TComponent(AOwner), QuickRep(geracao) {
  SetName(geracao == print::TGeracaoListagem::Listagem5 ? "F_Relatorio_Default5"
                                                        : "F_Relatorio_Default");
}

TF_Relatorio_Default::~TF_Relatorio_Default() {
  if (!arquivoLogo_.empty()) std::remove(arquivoLogo_.c_str());
}

std::string TF_Relatorio_Default::Titulo() const {
  for (const print::TReportElement& e : QuickRep.Relatorio.PageHeader.Elements)
    if (e.Name == "QRLabel1") return e.Text;
  return "";
}

void TF_Relatorio_Default::CarregaLogotipo() {
  if (!QRImage1Enabled || QRImage1Tag != 0) return;
  QRImage1Tag = 1;
  try {
    std::optional<rtl::Bytes> logo = LogotipoEmpresa();
    if (!logo || logo->empty()) return;
    // The picture goes to a file of this report's own, removed with it.
    const std::string caminho = DiretorioTemporario() + "zelta-logo-" + std::to_string(::getpid()) +
                                "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)) +
                                ".img";
    std::ofstream f(caminho, std::ios::binary);
    f.write(reinterpret_cast<const char*>(logo->data()),
            static_cast<std::streamsize>(logo->size()));
    if (!f) return;
    arquivoLogo_ = caminho;
    QuickRep.Logotipo = caminho;
    if (print::TReportElement* e = QuickRep.Relatorio.PageHeader.Find("QRImage1"))
      e->ImageFile = caminho;
  } catch (const std::exception&) {
    // The header prints without a picture.
  }
}

print::TReportDocument TF_Relatorio_Default::Prepara() {
  CarregaLogotipo();
  return QuickRep.Prepara();
}

void TF_Relatorio_Default::Preview() {
  CarregaLogotipo();
  VisualizaRelatorio(QuickRep.Relatorio);
}
