// The booking's links, payables and closing: cattle orders and return bulletins, the memo's
// purchase orders, the payables, the last writes and the commit, then the intake list, the
// closing of the note, the recipient's confirmation and the opening of the booked note.
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "inbound/ImportacaoNotaEntrada.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/import/CamposImportacaoXml.h"
#include "inbound/import/FechamentoGravacaoImportacaoXml.h"
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "inbound/import/VinculosImportacaoXml.h"
#include "inbound/intake/U_Nota_Entrada_Novo.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Forms.h"

using TJanela = TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;
using importacaoxml::Num;
using importacaoxml::Txt;
using namespace vcl;

namespace {
// The note's number as the refusals begin with it.
std::string Prefixo(const TJanela& j) {
  return j.nNF.empty() ? j.NumeroNota : j.nNF;
}
}  // namespace

bool TJanela::vImportadoComInconsistencia = false;

void TJanela::LigaFechamentoGravacao() {}

// ------------------------------------------------------------------ links

void TJanela::gravaOrdensCompraAnimais() {
  if (ordem_compra_animais != 1 || RxMemoryOcAnimais->IsEmpty()) return;
  try {
    data::TMemoryTable& t = *RxMemoryOcAnimais;
    for (t.First(); !t.Eof(); t.Next())
      importacaoxml::GravaOrdemCompraAnimais(SequencialNotaEntrada,
                                             Num(t.FieldByName("ID_ORDEM_COMPRA_GADO")->Value()));
  } catch (const std::exception& e) {
    throw rtl::Exception(
        Prefixo(*this) +
        " - Operação não realizada! Problemas ao adicionar o Ordem de Compra de Animais!" +
        e.what());
  }
}

void TJanela::gravaBoletinsOcorrencia() {
  if (solicita_boletim_ocorrencia != 1 || RxMemoryBO->IsEmpty()) return;
  const bool marca = !q_CategoriaEntrada->Active() || q_CategoriaEntrada->IsEmpty() ||
                     Num(q_CategoriaEntrada->FieldByName("IMPRIME_NOTA_DEVOLUCAO")->Value()) == 0;
  double atual = 0;
  try {
    data::TMemoryTable& t = *RxMemoryBO;
    for (t.First(); !t.Eof(); t.Next()) {
      atual = Num(t.FieldByName("ID_BOLETIM_OCORRENCIA_DEV")->Value());
      importacaoxml::VinculaBoletim(SequencialNotaEntrada, atual, marca);
    }
    if (GRB_RegraFinanceira->Visible()) {
      cxDB_RegraFinanceira->SetEnabled(true);
      // A card refunds itself: the return's rule cannot be chosen.
      if (importacaoxml::boPedidoVendaCartao(SequencialNotaEntrada)) {
        importacaoxml::MarcaReembolsoDevolucao(SequencialNotaEntrada);
        cxDB_RegraFinanceira->SetItemIndex(0);
        cxDB_RegraFinanceira->SetEnabled(false);
      }
    }
  } catch (const std::exception& e) {
    const std::string motivo = e.what();
    if (atual != 0) importacaoxml::DesfazVinculoBoletim(atual, marca);
    throw rtl::Exception(Prefixo(*this) +
                         " - Operação não realizada! Problemas ao adicionar o B.O.!" + motivo);
  }
}

void TJanela::gravaOrdensCompraMemo() {
  if (rtl::Trim(Memo_OrdemCompra->Lines()->Text()).empty()) return;
  std::vector<std::string> linhas;
  TStrings* memo = Memo_OrdemCompra->Lines();
  for (int i = 0; i < memo->Count(); ++i) linhas.push_back((*memo)[i]);
  for (const importacaoxml::OrdemDoMemo& o : importacaoxml::OrdensDoMemo(linhas))
    importacaoxml::RegistraOrdemEntregue(SequencialNotaEntrada, o, edt_Data->Date());
}

// ------------------------------------------------------------------ payables

void TJanela::gravaTitulosPagar() {
  std::vector<importacaoxml::TituloImportacao> linhas;
  data::TMemoryTable& t = *RxMTitulos;
  if (t.Active())
    for (t.First(); !t.Eof(); t.Next()) {
      importacaoxml::TituloImportacao l;
      l.fornecedor = Num(t.FieldByName("Fornecedor")->Value());
      const rtl::Variant vence = t.FieldByName("DataVencimento")->Value();
      if (!vence.IsNull()) l.vencimento = vence.AsDateTime();
      l.valor = Num(t.FieldByName("Valor")->Value());
      l.aprovado = rtl::Trim(Txt(t.FieldByName("Aprovado")->Value())) == "1";
      l.adiantamento = Num(t.FieldByName("Adiantamento")->Value()) == 1;
      l.sequencialTitulo = Num(t.FieldByName("SequencialTitulo")->Value());
      linhas.push_back(l);
    }
  importacaoxml::NotaTitulos n;
  n.nota = SequencialNotaEntrada;
  n.nNF = Prefixo(*this);
  n.NumeroNota = NumeroNota;
  n.empresa = CodigoEmpresa;
  n.empresaLocal = EmpresaLocalTitulos();
  n.totalNota = nValotTotalNF;
  n.dataEntrada = edt_Data->Date();
  importacaoxml::GravaTitulosPagar(n, linhas);
}

double TJanela::EmpresaLocalTitulos() const {
  return importacaoxml::EmpresaCobranca(CodigoEmpresa);
}

// ------------------------------------------------------------------ the commit

void TJanela::concluiGravacao() {
  EtapaGravacao = "documentos relacionados";
  gravaDocumentosRelacionados(SequencialNotaEntrada);
  EtapaGravacao = "ordens de transferência";
  importacaoxml::AtualizaCaixasTransferencia(SequencialNotaEntrada);
  vImportadoComInconsistencia = false;
  TextoInconsistencia.clear();
  ImportandoXML = true;
  data::TDatabase& db = Database1();
  if (db.InTransaction()) db.Commit();
  NotaGravada = true;
  B_Grava->SetEnabled(false);
}

// ------------------------------------------------------------------ after the commit

void TJanela::fechaNotaGravada() {
  TF_Nota_Entrada_Novo& lista = *F_Nota_Entrada_Novo;
  TF_Nota_Entrada_Detalhe_Novo& detalhe = *lista.F_Nota_Entrada_Detalhe;
  EtapaGravacao = "reabertura da lista de notas";
  detalhe.SequenceNotaEntradaImportacao = SequencialNotaEntrada;
  data::TQuery& q = *lista.Q_Nota_Entrada;
  q.Close();
  // A search the clerk left in the list must not hide the note just booked.
  if (!lista.SQLOriginalNotaEntrada.empty()) q.SetSQLText(lista.SQLOriginalNotaEntrada);
  q.ParamByName("ELIMINAR_FILTRO_DATA")->SetAsInteger(1);
  for (const char* s : {"ABERTA", "DIVERGENTE", "FECHADA", "ADVERTENCIA", "CANCELADA", "DENEGADA"})
    q.ParamByName(s)->SetAsString("S");
  q.ParamByName("CODIGO_EMPRESA")->SetAsFloat(CodigoEmpresa);
  q.ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(SequencialNotaEntrada);
  q.ParamByName("CHAVE")->SetAsFloat(SequencialNotaEntrada);
  q.Open();
  if (q.IsEmpty())
    throw rtl::Exception("a nota gravada não foi encontrada na lista de notas de entrada");
  detalhe.MainTable = &q;
  if (nEspecie == "NFE" && importacaoxml::AguardaTitulosPagar(SequencialNotaEntrada)) {
    vImportadoComInconsistencia = true;
    TextoInconsistencia = importacaoxml::kTextoSemTitulosPagar;
    return;
  }
  EtapaGravacao = "fechamento da nota";
  // The note is open: the button closes it, whatever note the window showed before.
  detalhe.b_conferir_nota->SetCaption("&Fechar Nota");
  try {
    detalhe.b_conferir_notaClick(detalhe.b_conferir_nota);
  } catch (const EScriptFailure&) {
    throw;
  } catch (const rtl::EAbort&) {
    // Its own message was shown before it stopped.
    vImportadoComInconsistencia = true;
  } catch (const std::exception& e) {
    vImportadoComInconsistencia = true;
    TextoInconsistencia = e.what();
  }
}

bool TJanela::confirmaRecebimento() {
  if (importacaoxml::ConfirmacaoRegistrada(nChaveAcesso)) return true;
  EtapaGravacao = "manifestação do destinatário";
  // The note's own company's CNPJ: the list's company box may stand on "<Todas>".
  const std::string cnpj =
      Txt(BuscaValor("ZELTA_FIS.EMPRESA", "CNPJ", "CODIGO_EMPRESA", rtl::Variant(CodigoEmpresa)));
  const importacaoxml::TConfirmacao c =
      importacaoxml::EnviaConfirmacao(static_cast<int>(CodigoEmpresa), nChaveAcesso, cnpj);
  if (c.situacao != "135") {
    MessageDlg(importacaoxml::TextoConfirmacaoRecusada(nChaveAcesso, c.descricao), mtError, {mbOK});
    return false;
  }
  importacaoxml::RegistraConfirmacao(nChaveAcesso, c.resposta);
  return true;
}

void TJanela::aposGravacao() {
  TF_Nota_Entrada_Novo* lista = F_Nota_Entrada_Novo;
  const bool comLista = lista && lista->F_Nota_Entrada_Detalhe;
  if (comLista) {
    if (!ImportacaoAutomatica) {
      pnlGerandoNota->SetLeft((ClientWidth() - pnlGerandoNota->Width()) / 2);
      pnlGerandoNota->SetVisible(true);
      pnlGerandoNota->BringToFront();
      Application->ProcessMessages();
    }
    try {
      fechaNotaGravada();
    } catch (...) {
      pnlGerandoNota->SetVisible(false);
      throw;
    }
    pnlGerandoNota->SetVisible(false);
  }
  EtapaGravacao = "mensagens";
  if (!ImportacaoAutomatica) {
    if (vImportadoComInconsistencia) {
      std::string texto = "Documento " + NumeroNota + " - Importado com inconsistências!";
      if (!TextoInconsistencia.empty()) texto += "\r\r" + TextoInconsistencia;
      Application->MessageBox(texto, "Atenção", MB_OK | MB_ICONWARNING);
    } else {
      if (nEspecie == "NFE" && !confirmaRecebimento()) rtl::Abort();
      Application->MessageBox("Documento " + NumeroNota + " - Dados Importados com sucesso.",
                              "Informação", MB_OK | MB_ICONINFORMATION);
    }
  } else if (vImportadoComInconsistencia) {
    throw rtl::Exception(TextoInconsistencia.empty()
                             ? "Multi CTe importado com inconsistências"
                             : "Multi CTe importado com inconsistências: " + TextoInconsistencia);
  }
  if (comLista && AbreNotaGravada) {
    EtapaGravacao = "abertura da nota";
    lista->F_Nota_Entrada_Detalhe->AlteraRegistro(*lista->Q_Nota_Entrada);
  }
  if (Visible()) Close();
}
