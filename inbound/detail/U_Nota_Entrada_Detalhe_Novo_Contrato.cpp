// The header's ties of a note to what it settles instead of a new payable: one open title of an
// expense contract, a sales-agent commission closing and a purchase commission or freight
// closing. Each is held by one note only: every search and check leaves out those another note
// holds.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "frame/routines/U_ZELTA.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace {

std::string Txt(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}

// A statement of the session with bound values; its first row, or none.
struct TLinha {
  std::unique_ptr<data::TQuery> q;
  bool Achou() const { return !q->IsEmpty(); }
  rtl::Variant operator[](const char* c) const { return q->FieldByName(c)->Value(); }
};
TLinha Le(const std::string& sql, const std::vector<std::pair<const char*, rtl::Variant>>& p) {
  TLinha l{std::make_unique<data::TQuery>(&Database1())};
  l.q->SetSQLText(sql);
  for (const auto& [nome, valor] : p) {
    data::TParam* par = l.q->ParamByName(nome);
    if (valor.IsNull()) par->SetDataType(data::ftString);
    par->SetValue(valor);
  }
  l.q->Open();
  return l;
}

data::TParams Parametros(const std::vector<std::pair<const char*, rtl::Variant>>& p) {
  data::TParams r;
  for (const auto& [nome, valor] : p) {
    data::TParam* par = r.CreateParam(data::ftFloat, nome, data::ptInput);
    if (valor.Type() == rtl::VarType::DateTime) par->SetDataType(data::ftDateTime);
    par->SetValue(valor);
  }
  return r;
}

void Foca(TWinControl* c) {
  if (c->CanFocus()) c->SetFocus();
}

rtl::Variant Pesquisa(const std::string& sql, const data::TParams& p, int resultado,
                      int campoPadrao = 1) {
  if (!F_PesquisaGlobal5) Application->CreateForm(F_PesquisaGlobal5);
  return F_PesquisaGlobal5->Open(sql, p, resultado, campoPadrao, 3, pgWordSearch, "");
}

// Held by no other note than :NOTA (a new note has no key yet).
std::string LivreDeOutraNota(const std::string& coluna, const std::string& valor) {
  return " NOT EXISTS (SELECT 1 FROM ZELTA_MAT.NOTA_ENTRADA NX WHERE NX." + coluna + " = " + valor +
         " AND NX.SEQUENCIAL_NOTA_ENTRADA <> NVL(:NOTA, 0))";
}

// The contract's unpaid titles that no other note holds.
std::string TitulosAbertos(const std::string& contrato) {
  return "SELECT P.SEQUENCIAL_TITULO_PAGAR, P.NUMERO_TITULO, P.DATA_VENCIMENTO, P.VALOR"
         "  FROM ZELTA_FIN.TITULO_PAGAR P"
         " WHERE P.ID_CONTRATO = " +
         contrato + " AND P.DATA_BAIXA IS NULL AND" +
         LivreDeOutraNota("SEQUENCIAL_TITULO_PAGAR", "P.SEQUENCIAL_TITULO_PAGAR");
}

std::string ValorPendente(const std::string& contrato) {
  return "NVL((SELECT SUM(T.VALOR) FROM (" + TitulosAbertos(contrato) + ") T), 0)";
}

// The day a start date falls on.
rtl::Variant Dia(const rtl::Variant& v) {
  if (v.IsNull()) return v;
  return rtl::Variant(rtl::TDateTime(std::floor(v.AsDateTime().Value)));
}

std::string TipoFechamento(bool comissaoCompra) {
  return comissaoCompra ? "CG" : "FG";
}

// The agent closings of representatives of the supplier's entity, created from the start on,
// calculated and held by no other note.
std::string SqlFechamentosAgente(const std::string& filtro) {
  return "SELECT R.CODIGO_REPRESENTANTE \"Código Representante\","
         " R.NOME_FANTASIA \"Nome Fantasia\", CA.VALOR \"Valor\","
         " CA.ID_CONTA_CORRENTE_AGENTE \"Código Fechamento Comissão\""
         "  FROM ZELTA_FIN.CONTA_CORRENTE_AGENTE CA"
         "  JOIN ZELTA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = CA.CODIGO_REPRESENTANTE"
         " WHERE CA.DATA_CRIACAO >= :INICIO"
         "   AND CA.ID_HISTORICO_CALCULO_COMISSAO IS NOT NULL AND" +
         LivreDeOutraNota("ID_CONTA_CORRENTE_AGENTE", "CA.ID_CONTA_CORRENTE_AGENTE") + filtro;
}

// The entity closings of the type whose species makes no payable and that have none, created
// from the start on, calculated (or of origin "E") and held by no other note.
std::string SqlFechamentosEntidade(const std::string& filtro) {
  return "SELECT E.CODIGO_ENTIDADE \"Código Entidade\", E.FANTASIA \"Nome Fantasia\","
         " CE.VALOR \"Valor\", CE.ID_CONTA_CORRENTE_ENTIDADE \"Código Fechamento Comissão\""
         "  FROM ZELTA_VEN.CONTA_CORRENTE_ENTIDADE CE"
         "  JOIN ZELTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = CE.ID_ENTIDADE"
         "  JOIN ZELTA_FIN.ESPECIE_COMISSAO EC"
         "    ON EC.ID_ESPECIE_COMISSAO = CE.SEQUENCIAL_ESPECIE_COMISSAO"
         " WHERE NVL(EC.GERAR_TITULO, 0) = 0"
         "   AND CE.SEQUENCIAL_TITULO_PAGAR IS NULL"
         "   AND CE.TIPO = :TIPO"
         "   AND CE.DATA_CRIACAO >= :INICIO"
         "   AND (CE.ID_HISTORICO_COMISSAO_ENTIDADE IS NOT NULL OR CE.ORIGEM = 'E') AND" +
         LivreDeOutraNota("ID_CONTA_CORRENTE_ENTIDADE", "CE.ID_CONTA_CORRENTE_ENTIDADE") + filtro;
}

constexpr const char* kMsgFornecedor = "É necessário informar o fornecedor!";

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::MontaContratoFechamentos() {
  data::TDataSource* ds = edtContrato->DataSource();
  TGroupBox* g = grbContratoDespesas;
  g->SetHeight(64);
  controles::Rotulo(this, g, "lblContrato", "Contrato", 8, 16, 60);
  controles::Rotulo(this, g, "lblDescricaoContrato", "Descrição", 104, 16, 60);
  controles::Rotulo(this, g, "lblParcela", "Parcela", 340, 16, 60);
  controles::Rotulo(this, g, "lblVencimentoParcela", "Vencimento", 452, 16, 80);
  controles::Rotulo(this, g, "lblValorParcela", "Valor", 570, 16, 60);
  edtContrato->SetBounds(8, 34, 64, 22);
  btnContrato->SetBounds(74, 33, 24, 24);
  txtContrato =
      controles::Ligado<TDBEdit>(this, g, "txtContrato", ds, "DESCRICAO_CONTRATO", 104, 34, 230);
  txtContrato->SetReadOnly(true);
  txtContrato->SetTabStop(false);
  edtParcela->SetBounds(340, 34, 80, 22);
  btnParcela->SetBounds(422, 33, 24, 24);
  edtDataVencimento->SetBounds(452, 34, 112, 22);
  txtValor = controles::Ligado<TDBEdit>(this, g, "txtValor", ds, "VALOR_TITULO", 570, 34, 100);
  txtValor->SetReadOnly(true);
  txtValor->SetTabStop(false);

  PnlContaCorrente->SetHeight(36);
  DBContaCorrente = controles::Ligado<TDBEdit>(this, PnlContaCorrente, "DBContaCorrente", ds,
                                               "ID_CONTA_CORRENTE_AGENTE", 210, 8, 90);
  SbtContaCorrente = controles::Pesquisa(this, PnlContaCorrente, "SbtContaCorrente", 302, 8);
  Pnl_FechamentoComissaEntidade->SetHeight(36);
  DBE_ComissaoEntidade =
      controles::Ligado<TDBEdit>(this, Pnl_FechamentoComissaEntidade, "DBE_ComissaoEntidade", ds,
                                 "ID_CONTA_CORRENTE_ENTIDADE", 210, 8, 90);
  b_comissaoentidade =
      controles::Pesquisa(this, Pnl_FechamentoComissaEntidade, "b_comissaoentidade", 302, 8);

  btnContrato->OnClick = [this](TObject* s) { btnContratoClick(s); };
  edtContrato->OnExit = [this](TObject* s) { edtContratoExit(s); };
  edtContrato->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) {
    edtContratoKeyDown(s, k, sh);
  };
  btnParcela->OnClick = [this](TObject* s) { btnParcelaClick(s); };
  edtParcela->OnExit = [this](TObject* s) { edtParcelaExit(s); };
  edtParcela->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) {
    edtParcelaKeyDown(s, k, sh);
  };
  edtDataVencimento->OnExit = [this](TObject* s) { edtDataVencimentoExit(s); };
  SbtContaCorrente->OnClick = [this](TObject* s) { SbtContaCorrenteClick(s); };
  DBContaCorrente->OnExit = [this](TObject* s) { DBContaCorrenteExit(s); };
  DBContaCorrente->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) {
    DBContaCorrenteKeyDown(s, k, sh);
  };
  b_comissaoentidade->OnClick = [this](TObject* s) { b_comissaoentidadeClick(s); };
  DBE_ComissaoEntidade->OnExit = [this](TObject* s) { DBE_ComissaoEntidadeExit(s); };
  DBE_ComissaoEntidade->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) {
    DBE_ComissaoEntidadeKeyDown(s, k, sh);
  };
}

// ------------------------------------------------------------------ expense contract

void TF_Nota_Entrada_Detalhe_Novo::btnContratoClick(TObject*) {
  data::TDataSet& n = *MainTable;
  Foca(edtContrato);
  if (n.FieldByName("CODIGO_FORNECEDOR")->IsNull()) {
    if (!n.Editing()) n.Edit();
    for (const char* c : {"ID_CONTRATO", "DESCRICAO_CONTRATO", "VALOR_TITULO", "NUMERO_TITULO",
                          "VENCIMENTO_PARCELA"})
      n.FieldByName(c)->Clear();
    MessageDlg(kMsgFornecedor, mtWarning, {mbOK});
    rtl::Abort();
  }
  const rtl::Variant escolhido = Pesquisa(
      "SELECT C.ID_CONTRATO \"Contrato\", C.DESCRICAO \"Descrição\", TC.TIPO \"Tipo\","
      " TC.DESCRICAO \"Descrição Tipo\", TO_CHAR(" +
          ValorPendente("C.ID_CONTRATO") +
          ", 'FM999G999G990D90') \"Valor Pendente\""
          "  FROM ZELTA_FIN.CONTRATO C"
          "  JOIN ZELTA_FIN.TIPO_CONTRATO TC ON TC.ID_TIPO_CONTRATO = C.ID_TIPO_CONTRATO"
          " WHERE C.CODIGO_FORNECEDOR = :FORNECEDOR AND " +
          ValorPendente("C.ID_CONTRATO") + " > 0 ORDER BY C.ID_CONTRATO",
      Parametros({{"FORNECEDOR", n.FieldByName("CODIGO_FORNECEDOR")->Value()},
                  {"NOTA", rtl::Variant(SequencialNota())}}),
      1);
  if (escolhido.IsNull()) return;
  if (!n.Editing()) n.Edit();
  n.FieldByName("ID_CONTRATO")->SetValue(escolhido);
  edtContratoExit(edtContrato);
}

void TF_Nota_Entrada_Detalhe_Novo::edtContratoExit(TObject*) {
  data::TDataSet& n = *MainTable;
  const std::string situacao = Situacao();
  if (situacao != "A" && situacao != "D") return;
  auto limpa = [&](bool titulo) {
    if (!n.Editing()) n.Edit();
    for (const char* c : {"ID_CONTRATO", "DESCRICAO_CONTRATO", "VALOR_TITULO", "NUMERO_TITULO",
                          "VENCIMENTO_PARCELA"})
      n.FieldByName(c)->Clear();
    if (titulo) n.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Clear();
  };
  const rtl::Variant contrato = n.FieldByName("ID_CONTRATO")->Value();
  if (contrato.IsNull() || rtl::Trim(Txt(contrato)).empty()) {
    limpa(true);
    return;
  }
  if (n.FieldByName("CODIGO_FORNECEDOR")->IsNull()) {
    limpa(false);
    MessageDlg(kMsgFornecedor, mtWarning, {mbOK});
    rtl::Abort();
  }
  TLinha c =
      Le("SELECT C.DESCRICAO FROM ZELTA_FIN.CONTRATO C WHERE C.ID_CONTRATO = :CONTRATO"
         " AND C.CODIGO_FORNECEDOR = :FORNECEDOR AND " +
             ValorPendente("C.ID_CONTRATO") + " > 0",
         {{"CONTRATO", contrato},
          {"FORNECEDOR", n.FieldByName("CODIGO_FORNECEDOR")->Value()},
          {"NOTA", rtl::Variant(SequencialNota())}});
  if (!n.Editing()) n.Edit();
  if (c.Achou())
    n.FieldByName("DESCRICAO_CONTRATO")->SetValue(c["DESCRICAO"]);
  else
    n.FieldByName("DESCRICAO_CONTRATO")->Clear();
  Foca(edtParcela);
}

void TF_Nota_Entrada_Detalhe_Novo::edtContratoKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3 && btnContrato->Enabled()) btnContrato->Click();
}

void TF_Nota_Entrada_Detalhe_Novo::btnParcelaClick(TObject*) {
  data::TDataSet& n = *MainTable;
  Foca(edtParcela);
  const rtl::Variant contrato = n.FieldByName("ID_CONTRATO")->Value();
  if (contrato.IsNull()) {
    if (!n.Editing()) n.Edit();
    n.FieldByName("NUMERO_TITULO")->Clear();
    MessageDlg("É necessário informar o contrato antes de pesquisar a parcela!", mtWarning, {mbOK});
    rtl::Abort();
  }
  const rtl::Variant escolhido = Pesquisa(
      "SELECT T.SEQUENCIAL_TITULO_PAGAR \"Sequencial\", T.NUMERO_TITULO \"Número Título\","
      " T.DATA_VENCIMENTO \"Data Vencimento\","
      " TO_CHAR(T.VALOR, 'FM999G999G990D90') \"Valor\" FROM (" +
          TitulosAbertos(":CONTRATO") + ") T ORDER BY T.DATA_VENCIMENTO DESC",
      Parametros({{"CONTRATO", contrato}, {"NOTA", rtl::Variant(SequencialNota())}}), 1, 2);
  if (escolhido.IsNull()) return;
  if (!n.Editing()) n.Edit();
  n.FieldByName("SEQUENCIAL_TITULO_PAGAR")->SetValue(escolhido);
  TLinha t =
      Le("SELECT NUMERO_TITULO FROM ZELTA_FIN.TITULO_PAGAR"
         " WHERE SEQUENCIAL_TITULO_PAGAR = :TITULO",
         {{"TITULO", escolhido}});
  if (t.Achou())
    n.FieldByName("NUMERO_TITULO")->SetValue(t["NUMERO_TITULO"]);
  else
    n.FieldByName("NUMERO_TITULO")->Clear();
  edtParcelaExit(edtParcela);
}

void TF_Nota_Entrada_Detalhe_Novo::edtParcelaExit(TObject*) {
  data::TDataSet& n = *MainTable;
  const std::string situacao = Situacao();
  if (situacao != "A" && situacao != "D") return;
  auto limpa = [&] {
    if (!n.Editing()) n.Edit();
    for (const char* c : {"SEQUENCIAL_TITULO_PAGAR", "NUMERO_TITULO", "VALOR_TITULO"})
      n.FieldByName(c)->Clear();
  };
  const rtl::Variant parcela = n.FieldByName("NUMERO_TITULO")->Value();
  const rtl::Variant titulo = n.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
  if ((parcela.IsNull() || rtl::Trim(Txt(parcela)).empty()) && titulo.IsNull()) {
    limpa();
    return;
  }
  const rtl::Variant contrato = n.FieldByName("ID_CONTRATO")->Value();
  if (contrato.IsNull()) {
    limpa();
    MessageDlg("É necessário informar o contrato!", mtWarning, {mbOK});
    rtl::Abort();
  }
  // By key when the title was chosen, else by the contract's title number.
  const std::string porChave =
      titulo.IsNull() ? "T.NUMERO_TITULO = :PARCELA" : "T.SEQUENCIAL_TITULO_PAGAR = :TITULO";
  TLinha t =
      Le("SELECT T.* FROM (" + TitulosAbertos(":CONTRATO") + ") T WHERE " + porChave +
             " ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO DESC",
         titulo.IsNull()
             ? std::vector<std::pair<const char*, rtl::Variant>>{{"CONTRATO", contrato},
                                                                 {"NOTA",
                                                                  rtl::Variant(SequencialNota())},
                                                                 {"PARCELA", rtl::Variant(rtl::Trim(
                                                                                 Txt(parcela)))}}
             : std::vector<std::pair<const char*, rtl::Variant>>{
                   {"CONTRATO", contrato},
                   {"NOTA", rtl::Variant(SequencialNota())},
                   {"TITULO", titulo}});
  if (!t.Achou()) return;
  if (!n.Editing()) n.Edit();
  txtValor->SetText(Txt(t["VALOR"]));
  n.FieldByName("SEQUENCIAL_TITULO_PAGAR")->SetValue(t["SEQUENCIAL_TITULO_PAGAR"]);
  n.FieldByName("VENCIMENTO_PARCELA")->SetValue(t["DATA_VENCIMENTO"]);
  n.FieldByName("NUMERO_TITULO")->SetValue(t["NUMERO_TITULO"]);
  n.FieldByName("VALOR_TITULO")->SetValue(t["VALOR"]);
}

void TF_Nota_Entrada_Detalhe_Novo::edtParcelaKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3 && btnParcela->Enabled()) btnParcela->Click();
}

void TF_Nota_Entrada_Detalhe_Novo::edtDataVencimentoExit(TObject*) {
  if (contrato_despesa != 1) return;
  data::TDataSet& n = *MainTable;
  const rtl::Variant vencimento = n.FieldByName("VENCIMENTO_PARCELA")->Value();
  const rtl::Variant entrada = n.FieldByName("DATA_ENTRADA")->Value();
  if (vencimento.IsNull() || entrada.IsNull()) return;
  if (std::floor(vencimento.AsDateTime().Value) < std::floor(entrada.AsDateTime().Value)) {
    MessageDlg(
        "Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da "
        "parcela do título do contrato!",
        mtError, {mbOK});
    rtl::Abort();
  }
}

// ------------------------------------------------------------------ commission closings

namespace {

// Without supplier: the warning, and the supplier's field when the clerk may type there.
bool SemFornecedor(data::TDataSet& n, TWinControl* campoFornecedor) {
  if (!n.FieldByName("CODIGO_FORNECEDOR")->IsNull()) return false;
  MessageDlg("Informe o Fornecedor!", mtWarning, {mbOK});
  if (campoFornecedor->Enabled() && campoFornecedor->CanFocus()) campoFornecedor->SetFocus();
  return true;
}

// The field emptied and the focus kept in it.
[[noreturn]] void Recusa(data::TDataSet& n, const char* campo, const std::string& mensagem) {
  MessageDlg(mensagem, mtWarning, {mbOK});
  if (!n.Editing()) n.Edit();
  n.FieldByName(campo)->Clear();
  rtl::Abort();
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::SbtContaCorrenteClick(TObject*) {
  data::TDataSet& n = *MainTable;
  if (SemFornecedor(n, DBEdit1) || !valida_comissao) return;
  const rtl::Variant escolhido = Pesquisa(
      SqlFechamentosAgente(" AND R.ID_ENTIDADE = (SELECT F.ID_ENTIDADE FROM ZELTA_MAT.FORNECEDOR F"
                           " WHERE F.CODIGO_FORNECEDOR = :FORNECEDOR)") +
          " ORDER BY CA.ID_CONTA_CORRENTE_AGENTE",
      Parametros({{"FORNECEDOR", n.FieldByName("CODIGO_FORNECEDOR")->Value()},
                  {"NOTA", rtl::Variant(SequencialNota())},
                  {"INICIO", Dia(LeConfiguracao("INICIO_FECHAMENTO_COMISSAO"))}}),
      4);
  if (escolhido.IsNull()) return;
  if (!n.Editing()) n.Edit();
  n.FieldByName("ID_CONTA_CORRENTE_AGENTE")->SetValue(escolhido);
  DBContaCorrenteExit(DBContaCorrente);
}

void TF_Nota_Entrada_Detalhe_Novo::DBContaCorrenteExit(TObject*) {
  data::TDataSet& n = *MainTable;
  const rtl::Variant fechamento = n.FieldByName("ID_CONTA_CORRENTE_AGENTE")->Value();
  if (fechamento.IsNull() || !valida_comissao) return;
  // The start compared with its time: a closing of the start day made earlier is refused.
  TLinha f = Le("SELECT X.* FROM (" +
                    SqlFechamentosAgente(" AND CA.ID_CONTA_CORRENTE_AGENTE = :FECHAMENTO") + ") X",
                {{"FECHAMENTO", fechamento},
                 {"NOTA", rtl::Variant(SequencialNota())},
                 {"INICIO", LeConfiguracao("INICIO_FECHAMENTO_COMISSAO")}});
  if (!f.Achou())
    Recusa(n, "ID_CONTA_CORRENTE_AGENTE",
           "Comissão de Fechamento inválida ou não foi fechada a comissão!");
  TLinha mesmo =
      Le("SELECT 1 FROM ZELTA_FIN.CONTA_CORRENTE_AGENTE CA"
         "  JOIN ZELTA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = CA.CODIGO_REPRESENTANTE"
         "  JOIN ZELTA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = R.ID_ENTIDADE"
         " WHERE CA.ID_CONTA_CORRENTE_AGENTE = :FECHAMENTO AND F.CODIGO_FORNECEDOR = :FORNECEDOR",
         {{"FECHAMENTO", fechamento}, {"FORNECEDOR", n.FieldByName("CODIGO_FORNECEDOR")->Value()}});
  if (!mesmo.Achou())
    Recusa(n, "ID_CONTA_CORRENTE_AGENTE",
           "Fornecedor informado na nota diferente do representante informado no fechamento da "
           "comissão!");
}

void TF_Nota_Entrada_Detalhe_Novo::DBContaCorrenteKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3) SbtContaCorrente->Click();
}

void TF_Nota_Entrada_Detalhe_Novo::b_comissaoentidadeClick(TObject*) {
  data::TDataSet& n = *MainTable;
  if (SemFornecedor(n, DBEdit1)) return;
  if (!valida_comissao_compra && !valida_fechamento_frete_compra) return;
  const rtl::Variant escolhido = Pesquisa(
      SqlFechamentosEntidade(" AND CE.ID_ENTIDADE = (SELECT F.ID_ENTIDADE FROM"
                             " ZELTA_MAT.FORNECEDOR F WHERE F.CODIGO_FORNECEDOR = :FORNECEDOR)") +
          " ORDER BY CE.ID_CONTA_CORRENTE_ENTIDADE",
      [&] {
        data::TParams p =
            Parametros({{"FORNECEDOR", n.FieldByName("CODIGO_FORNECEDOR")->Value()},
                        {"NOTA", rtl::Variant(SequencialNota())},
                        {"INICIO", Dia(LeConfiguracao("INI_FECHAMENTO_COMISSAO_COMPRA"))}});
        p.CreateParam(data::ftString, "TIPO", data::ptInput)
            ->SetAsString(TipoFechamento(valida_comissao_compra));
        return p;
      }(),
      4);
  if (escolhido.IsNull()) return;
  if (!n.Editing()) n.Edit();
  n.FieldByName("ID_CONTA_CORRENTE_ENTIDADE")->SetValue(escolhido);
  DBE_ComissaoEntidadeExit(DBE_ComissaoEntidade);
}

void TF_Nota_Entrada_Detalhe_Novo::DBE_ComissaoEntidadeExit(TObject*) {
  data::TDataSet& n = *MainTable;
  const rtl::Variant fechamento = n.FieldByName("ID_CONTA_CORRENTE_ENTIDADE")->Value();
  if (fechamento.IsNull() || (!valida_comissao_compra && !valida_fechamento_frete_compra)) return;
  const std::string tipo = TipoFechamento(valida_comissao_compra);
  TLinha f =
      Le("SELECT X.* FROM (" +
             SqlFechamentosEntidade(" AND CE.ID_CONTA_CORRENTE_ENTIDADE = :FECHAMENTO") + ") X",
         {{"FECHAMENTO", fechamento},
          {"NOTA", rtl::Variant(SequencialNota())},
          {"TIPO", rtl::Variant(tipo)},
          {"INICIO", LeConfiguracao("INI_FECHAMENTO_COMISSAO_COMPRA")}});
  const bool cg = tipo == "CG";
  if (!f.Achou())
    Recusa(n, "ID_CONTA_CORRENTE_ENTIDADE",
           std::string("Código de Fechamento não Localizado!\rVerifique se ") +
               (cg ? "a Comissão Compra foi fechada ou " : "o Frete Compra foi fechado ou ") +
               "\rSe este fechamento já foi relacionado a um outra Nota Entrada ou \rSe está "
               "setado a Data de Início do Processo de Fechamento de " +
               (cg ? "Comissão de Compra" : "Frete Compra") +
               " no Config do Sistema ou \rSe a Espécie de Comissão de Fechamento está "
               "configurada para gerar título a pagar!");
  TLinha mesmo =
      Le("SELECT 1 FROM ZELTA_VEN.CONTA_CORRENTE_ENTIDADE CE"
         "  JOIN ZELTA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = CE.ID_ENTIDADE"
         " WHERE CE.ID_CONTA_CORRENTE_ENTIDADE = :FECHAMENTO AND F.CODIGO_FORNECEDOR = :FORNECEDOR",
         {{"FECHAMENTO", fechamento}, {"FORNECEDOR", n.FieldByName("CODIGO_FORNECEDOR")->Value()}});
  if (!mesmo.Achou())
    Recusa(n, "ID_CONTA_CORRENTE_ENTIDADE",
           "Fornecedor informado na nota diferente da entidade informada no fechamento da "
           "comissão!");
}

void TF_Nota_Entrada_Detalhe_Novo::DBE_ComissaoEntidadeKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3) b_comissaoentidade->Click();
}
