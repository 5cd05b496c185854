// TF_eDoc: the trip tab of a load (the CT-e issued for its invoices, looked up as the clerk moves
// through the loads), the observations of those CT-e, the button states that follow a tick on
// the CT-e and trip grids, the fuelling orders of their trips, and the commitment term of the
// loads of the ticked invoices.
#include <string>

#include "documents/U_ImprimeDocumento.h"
#include "edoc/manager/CamposConsulta.h"
#include "edoc/manager/U_eDoc.h"
#include "edoc/outputs/AbastecimentoViagem.h"
#include "edoc/outputs/ElementosRelatorio.h"
#include "edoc/outputs/SaidasEdoc.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace {

constexpr auto Campo = edoc::CampoAparado;

bool TemLinhas(data::TQuery* q) {
  return q && q->Active() && !q->IsEmpty();
}

}  // namespace

void TF_eDoc::MontaViagemRomaneio() {
  // Looked up once per change of load, after what the other tabs do for it.
  auto anterior = Q_Romaneio->AfterScroll;
  Q_Romaneio->AfterScroll = [this, anterior](data::TDataSet& q) {
    if (anterior) anterior(q);
    if (!q.IsEmpty()) Q_RomaneioAfterScroll();
  };
  btnObservacoesViagem = new TSpeedButton(this);
  btnObservacoesViagem->SetName("btnObservacoesViagem");
  btnObservacoesViagem->SetParent(pnlAverbacaoViagem);
  btnObservacoesViagem->SetCaption("Observações");
  btnObservacoesViagem->SetBounds(264, 3, 100, 24);
  btnObservacoesViagem->OnClick = [this](TObject* s) { btnObservacoesViagemClick(s); };
  cxGridDBTViagem->OnEditValueChanged = [this](TcxGridDBTableView*, TcxGridDBColumn* c) {
    if (c && c->FieldName == "SEL") cxGridDBTViagemSelPropertiesEditValueChanged(this);
  };
  cxGridDBTCTeAvulso->OnEditValueChanged = [this](TcxGridDBTableView*, TcxGridDBColumn* c) {
    if (c && c->FieldName == "SEL") cxGridDBTCTeAvulsoSelPropertiesEditValueChanged(this);
  };
  btnTermoCompromisso->OnClick = [this](TObject* s) { btnTermoCompromissoClick(s); };
  Disponibiliza(btnTermoCompromisso);
}

// ------------------------------------------------------------------ trip tab of a load

void TF_eDoc::Q_RomaneioAfterScroll() {
  if (vSequencialRomaneio == v_sequencial_romaneio_selecionado) return;
  v_sequencial_romaneio_selecionado = vSequencialRomaneio;
  verificaCTeViagemRomaneio(vSequencialRomaneio);
}

void TF_eDoc::verificaCTeViagemRomaneio(double romaneio) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT VP.ID_CTE_VIAGEM\n"
      "  FROM ZELTA_FIS.CTE_VIAGEM_PEDIDO VP\n"
      "  JOIN ZELTA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = VP.SEQUENCIAL_NOTA_SAIDA\n"
      " WHERE NS.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
      " ORDER BY VP.ID_CTE_VIAGEM");
  q.ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(romaneio);
  q.Open();
  if (q.IsEmpty()) return;
  v_id_viagem_romaneio = q.FieldByName("ID_CTE_VIAGEM")->AsFloat();
  v_sequencial_romaneio_viagem = romaneio;
  habilitaEdoc_Nfe_Cte(romaneio);
}

void TF_eDoc::habilitaEdoc_Nfe_Cte(double sequencial_romaneio) {
  Q_Viagem->Close();
  Q_Viagem->SetSQLText(Q_ViagemCteNfe->SQL().Text());
  Q_Viagem->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(sequencial_romaneio);
  Q_Viagem->Open();
  if (!Q_Viagem->IsEmpty()) TabSheetViagem->SetTabVisible(true);
}

// ------------------------------------------------------------------ CT-e observations

bool TF_eDoc::verificaSelecaoObservacaoCTe(data::TQuery* selecao) {
  if (selecao->IsEmpty()) {
    MessageDlg("Selecione um conhecimento para prosseguir!", mtWarning, {mbOK});
    return false;
  }
  bool todasDigitacao = true;
  for (selecao->First(); !selecao->Eof(); selecao->Next())
    todasDigitacao = todasDigitacao && Campo(*selecao, "SITUACAO") == "D";
  selecao->First();
  if (todasDigitacao) return true;
  MessageDlg(
      "Somente é permitido alterar observações de conhecimento de transporte em digitaçao!",
      mtWarning, {mbOK});
  return false;
}

void TF_eDoc::btnObservacoesViagemClick(TObject*) {
  data::TQuery* selecao = selecionarCTe();
  if (!verificaSelecaoObservacaoCTe(selecao)) return;
  if (!EditorObservacaoEdoc()) {
    FuncaoIndisponivel("observações do documento");
    return;
  }
  selecao->First();
  Q_Observacoes->Close();
  Q_Observacoes->ParamByName("ID")->SetValue(selecao->FieldByName("ID_CTE")->Value());
  Q_Observacoes->Open();
  auto* fonte = Find<data::TDataSource>("DS_Q_Observacoes");
  if (!fonte) fonte = Own<data::TDataSource>(this, "DS_Q_Observacoes", "TDataSource");
  fonte->SetDataSet(Q_Observacoes);
  // The CT-e's own situation (checked in typing above) decides whether the text may change.
  EditorObservacaoEdoc()(*this, Campo(*selecao, "SITUACAO"), Campo(*Q_Observacoes, "TIPO"), fonte);
}

// ------------------------------------------------------------------ fuelling orders

void TF_eDoc::previewAbastecimentoViagem(bool p_imprimir) {
  LimpaClausulaIn(5);
  try {
    data::TQuery* selecao = selecionarCTe();
    for (selecao->First(); !selecao->Eof(); selecao->Next())
      InsereClausulaIn(5, selecao->FieldByName("ID_CTE")->Value());
  } catch (const rtl::Exception&) {
    // The orders of what was listed before the failure are still printed.
  }
  TRelatorioAbastecimentoViagem relatorio;
  if (relatorio.Vazio()) {
    MessageDlg("Não foi Encontrado Dados para a Impressão!", mtWarning, {mbOK});
    return;
  }
  if (p_imprimir) {
    saidas::Emite(relatorio.Relatorio(), false, impressoraSelecionada());
    return;
  }
  habilitarBotoes(false, false);
  try {
    saidas::Emite(relatorio.Relatorio(), true, "");
  } catch (...) {
    habilitarBotoes(true, true);
    throw;
  }
  habilitarBotoes(true, true);
}

// ------------------------------------------------------------------ ticks on the CT-e grids

void TF_eDoc::cxGridDBTViagemSelPropertiesEditValueChanged(TObject*) {
  habilitaBotoesCTeMarcado();
}

void TF_eDoc::cxGridDBTCTeAvulsoSelPropertiesEditValueChanged(TObject*) {
  habilitaBotoesCTeMarcado();
}

void TF_eDoc::habilitaBotoesCTeMarcado() {
  data::TQuery* selecao = selecionarCTe();
  selecao->Last();
  // Species are compared in any case: the host writes "CTe", older rows "CTE".
  const std::string especie =
      selecao->IsEmpty() ? std::string() : rtl::UpperCase(Campo(*selecao, "ESPECIE"));
  if (especie == "CTE") {
    habilitarBotoes(true, true);
  } else if (especie == "CT") {
    // A freight bill typed from paper: it is only printed here.
    HabilitaBotao(btnImprime, true);
    HabilitaBotao(btnPreview, true);
    for (TSpeedButton* b : {btnEnvia, btnResolve, btnCancela, btnEncerra, btnReenvia, btnExporta,
                            btnInutiliza, btnDocumentos, BtnCertificados})
      HabilitaBotao(b, false);
    btnTermoCompromisso->SetVisible(false);
  } else {
    habilitarBotoes(false, false);
  }
  if (!selecao->IsEmpty() &&
      retornaDocumentoEmitidoForaSistema(selecao->FieldByName("ID_CTE")->AsFloat()) == 1)
    HabilitaBotao(btnCancela, true);
}

// ------------------------------------------------------------------ commitment term

namespace {

// The commitment term through the document-model window, never shown: the loads as its list.
void ImprimeTermoCompromisso(double modelo, const std::string& romaneios) {
  TF_ImprimeDocumento* janela = vcl::Create<TF_ImprimeDocumento>(vcl::Application);
  F_ImprimeDocumento = janela;
  struct Libera {
    TF_ImprimeDocumento* j;
    ~Libera() { j->Free(); }
  } libera{janela};
  data::TParams params;
  params.CreateParam(data::ftString, "SEQUENCIAL_ROMANEIO")->SetAsString(romaneios);
  janela->ImprimeDocumentoSemTela(modelo, params, janela->B_Visualiza);
}

}  // namespace

void TF_eDoc::btnTermoCompromissoClick(TObject*) {
  if (!Q_ParametrosVendas->Active()) {
    data::TQuery* documentos = retornaQueryDocumento();
    Q_ParametrosVendas->ParamByName("CODIGO_EMPRESA")->SetValue(
        TemLinhas(documentos) ? documentos->FieldByName("CODIGO_EMPRESA")->Value()
                              : rtl::Variant(vCodigoEmpresa));
    Q_ParametrosVendas->Open();
  }
  data::TField* modelo = Q_ParametrosVendas->FindField("ID_DOCUMENTO_TERMO_COMPROMISSO");
  if (Q_ParametrosVendas->IsEmpty() || !modelo || modelo->IsNull()) {
    MessageDlg(
        "É necessário parametrizar o documento referente ao Termo de Compromisso nos Parâmetros "
        "Comerciais aba Faturamento. Verifique!",
        mtWarning, {mbOK});
    return;
  }
  LimpaClausulaIn(1);
  if (TemLinhas(Q_Romaneio)) {
    const data::TBookmark marca = Q_Romaneio->GetBookmark();
    Q_Romaneio->DisableControls();
    for (Q_Romaneio->First(); !Q_Romaneio->Eof(); Q_Romaneio->Next())
      if (Q_Romaneio->FieldByName("SEL")->AsInteger() == 1)
        InsereClausulaIn(1, Q_Romaneio->FieldByName("ID_NOTA_FISCAL")->Value());
    Q_Romaneio->GotoBookmark(marca);
    Q_Romaneio->EnableControls();
  }
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT DISTINCT SEQUENCIAL_ROMANEIO FROM ZELTA_MAT.NOTA_SAIDA\n"
      " WHERE ID_NOTA_FISCAL IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 1)\n"
      "   AND SEQUENCIAL_ROMANEIO IS NOT NULL\n"
      " ORDER BY SEQUENCIAL_ROMANEIO");
  q.Open();
  std::string romaneios;
  for (; !q.Eof(); q.Next()) {
    const std::string r =
        std::to_string(static_cast<long long>(q.FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat()));
    romaneios += (romaneios.empty() ? "" : "\r\n") + r;
  }
  if (romaneios.empty()) return;
  ImprimeTermoCompromisso(Q_ParametrosVendas->FieldByName("ID_DOCUMENTO_TERMO_COMPROMISSO")->AsFloat(),
                          romaneios);
}
