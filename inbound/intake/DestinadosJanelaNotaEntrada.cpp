// The tab "Importação XML" of the inbound-note list: the documents addressed to the company,
// the recipient's manifestation, the history of a key and the ignore mark, with the result log
// every action of the tab writes to.
#include "frame/DataModuleLibrary.h"
#include "inbound/intake/U_Nota_Entrada_Novo.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

void TF_Nota_Entrada_Novo::LigaDestinados() {
  redtResultado = new TRichEdit(this);
  redtResultado->SetName("redtResultado");
  redtResultado->SetParent(tsImportacaoXML);
  redtResultado->SetAlign(alBottom);
  redtResultado->SetHeight(120);
  redtResultado->SetReadOnly(true);
  redtResultado->SetScrollBars(ssVertical);
  ProgressBar1 = new TProgressBar(this);
  ProgressBar1->SetName("ProgressBar1");
  ProgressBar1->SetParent(tsImportacaoXML);
  ProgressBar1->SetAlign(alBottom);
  ProgressBar1->SetHeight(16);
  ProgressBar1->SetVisible(false);
  auto* topo = Find<TPanel>("pnImportacaoXML");
  b_importa_nota = new TButton(this);
  b_importa_nota->SetName("b_importa_nota");
  b_importa_nota->SetParent(topo);
  b_importa_nota->SetCaption("&Gerar Nota Entrada");
  b_importa_nota->SetHint("Importar XML e Gerar Documento de Entrada");
  b_importa_nota->SetShowHint(true);
  b_importa_nota->SetBounds(500, 24, 150, 25);
}

void TF_Nota_Entrada_Novo::AdicionaResultado(const std::string& texto, TColor cor,
                                             TFontStyles estilo) {
  redtResultado->AddLine(texto, cor, estilo);
  Application->ProcessMessages();
}

namespace {

int Conta(data::TQuery& q, bool soAutorizadas) {
  if (!q.Active()) return 0;
  int n = 0;
  for (int i = 0; i < q.RecordCount(); ++i) {
    data::TRowPeek linha(q, i);
    const rtl::Variant check = q.FieldByName("CHECK")->Value();
    if (check.IsNull() || check.AsInteger() != 1) continue;
    if (soAutorizadas &&
        rtl::UpperCase(rtl::Trim(q.FieldByName("SITUACAO")->AsString())) != "AUTORIZADA")
      continue;
    ++n;
  }
  return n;
}

}  // namespace

int TF_Nota_Entrada_Novo::QuantidadeSelecionada() const {
  return Conta(*Q_ImportacaoXML, false);
}

int TF_Nota_Entrada_Novo::QuantidadeSelecionadaAutorizada() const {
  return Conta(*Q_ImportacaoXML, true);
}

std::string TF_Nota_Entrada_Novo::ValidaSituacaoNota(const std::string& situacao) {
  return rtl::UpperCase(situacao) == "CANCELADA"
             ? "Operação não permitida, a Nota está Cancelada."
             : std::string();
}
