#include "billing/run/NotasFaturadasHost.h"

#include <cstdint>
#include <memory>
#include <string>

#include "billing/run/ConsultasFaturamento.h"
#include "billing/run/U_Faturamento.h"
#include "billing/run/U_Nota_Faturada.h"
#include "frame/DataModuleLibrary.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

namespace {

constexpr const char* kLegenda = "Notas Faturadas";

// The billing window's list on the ticked load, the list shown on it.
void NaJanelaDoFaturamento(TF_Faturamento& f) {
  const auto marcados = f.RomaneiosMarcados();
  if (marcados.size() != 1) {
    vcl::MessageDlg("Marque na lista do faturamento o romaneio das notas faturadas.",
                    vcl::mtWarning, {vcl::mbOK});
    return;
  }
  f.Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", rtl::Variant(marcados.front().first));
  if (F_Nota_Faturada) F_Nota_Faturada->ShowModal();
}

// The load the clerk names, in a billing window of its own that is never shown: the list reads
// its load, company and parameters from that window.
void NaCargaDigitada() {
  const std::string texto = rtl::Trim(vcl::InputBox(kLegenda, "Romaneio:", ""));
  if (texto.empty()) return;
  const double romaneio = rtl::StrToFloatDef(texto, -1);
  if (romaneio <= 0) throw rtl::Exception("Romaneio inválido: " + texto + ".");
  data::TQuery carga(&Database1());
  carga.SetSQLText(
      "SELECT CODIGO_EMPRESA, DATA FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R"
      " AND ZELTA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1");
  carga.ParamByName("R")->SetAsFloat(romaneio);
  carga.Open();
  if (carga.IsEmpty()) throw rtl::Exception("Romaneio " + texto + " não encontrado.");
  const std::int64_t empresa = carga.FieldByName("CODIGO_EMPRESA")->AsInteger();
  const rtl::TDateTime dia = rtl::DateOf(carga.FieldByName("DATA")->AsDateTime());

  // A billing window left hidden serves; otherwise one of its own, freed afterwards.
  struct Libera {
    void operator()(TF_Faturamento* f) const {
      if (F_Faturamento == f) F_Faturamento = nullptr;
      f->Free();
    }
  };
  std::unique_ptr<TF_Faturamento, Libera> propria;
  TF_Faturamento* f = F_Faturamento;
  if (!f) {
    propria.reset(vcl::Create<TF_Faturamento>(nullptr));
    f = F_Faturamento = propria.get();
  }
  f->Q_Empresa->Locate("CODIGO_EMPRESA", rtl::Variant(empresa));
  f->combo_empresas->SetKeyValue(rtl::Variant(empresa));
  TFiltroRomaneios filtro;
  filtro.Inicio = dia;
  filtro.Fim = dia;
  filtro.Empresa = empresa;
  filtro.Pendentes = filtro.Aptos = filtro.Faturados = filtro.Autorizados = true;
  AbreListaRomaneios(*f->Q_Romaneio, filtro);
  if (!f->Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", rtl::Variant(romaneio)))
    throw rtl::Exception("O romaneio " + texto + " não tem notas a listar.");
  if (F_Nota_Faturada) F_Nota_Faturada->ShowModal();
}

}  // namespace

void AbreNotasFaturadasHost() {
  if (F_Faturamento && F_Faturamento->Showing()) {
    NaJanelaDoFaturamento(*F_Faturamento);
    return;
  }
  NaCargaDigitada();
}
