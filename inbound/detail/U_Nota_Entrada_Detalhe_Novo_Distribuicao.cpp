// The group "Distribuição Financeira" of the financial tab: the note's value split over
// commitments, cost objects and ledger accounts, line by line in "Detalhes Distribuição
// Financeira" or from an allocation table, with the totals that keep the payable commands
// locked until everything is distributed while the cost system applies to the note.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "inbound/ImportacaoNotaEntrada.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Custo_Novo.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/intake/U_Nota_Entrada_Novo.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace {

std::string Txt(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}
double Num(const rtl::Variant& v) {
  return v.IsNull() ? 0.0 : v.AsFloat();
}

void Para(const std::string& texto, TMsgDlgType tipo, TWinControl* campo = nullptr) {
  MessageDlg(texto, tipo, {mbOK});
  if (campo && campo->CanFocus()) campo->SetFocus();
  rtl::Abort();
}

// The session user's employee row: its right, or null when the user has none.
rtl::Variant DireitoFuncionario(const char* coluna) {
  data::TQuery q(&Database1());
  q.SetSQLText(std::string("SELECT NVL(") + coluna +
               ", 0) FROM ZELTA_RH.FUNCIONARIO WHERE USERNAME = USER");
  q.Open();
  return q.IsEmpty() ? rtl::Variant() : q.Fields()[0]->Value();
}

// A title approved or visaed that did not come from the payables' own planning.
// Q_validaAlteracaoDistribuicao: the note's lines of a commitment that some line of the items'
// distribution of the note has.
bool LinhaDaDistribuicaoDosItens(const rtl::Variant& empenho, const rtl::Variant& nota) {
  if (empenho.IsNull()) return false;
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT C.ID_NOTA_ENTRADA_CUSTO FROM ZELTA_MAT.NOTA_ENTRADA_CUSTO C"
      " WHERE C.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND C.CODIGO_EMPENHO = :EMPENHO"
      "   AND EXISTS (SELECT 1 FROM ZELTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O"
      "                WHERE O.SEQUENCIAL_NOTA_ENTRADA = C.SEQUENCIAL_NOTA_ENTRADA"
      "                  AND O.CODIGO_EMPENHO = C.CODIGO_EMPENHO)");
  for (const char* p : {"NOTA", "EMPENHO"}) q.ParamByName(p)->SetDataType(data::ftFloat);
  q.ParamByName("NOTA")->SetValue(nota);
  q.ParamByName("EMPENHO")->SetValue(empenho);
  q.Open();
  return !q.IsEmpty();
}

bool TituloTravaDistribuicao(const rtl::Variant& titulo) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT SITUACAO_APROVACAO, ORIGEM FROM ZELTA_FIN.TITULO_PAGAR"
      " WHERE SEQUENCIAL_TITULO_PAGAR = :T");
  q.ParamByName("T")->SetDataType(data::ftFloat);
  q.ParamByName("T")->SetValue(titulo);
  q.Open();
  if (q.IsEmpty()) return false;
  const std::string s = Txt(q.Fields()[0]->Value());
  return (s == "A" || s == "V") && Txt(q.Fields()[1]->Value()) != "P";
}

// A table number is digits only: anything else is refused before the database is asked.
bool NumeroTabela(const std::string& texto, double& numero) {
  if (texto.empty() || texto.size() > 10) return false;
  if (!std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  numero = std::stod(texto);
  return true;
}

constexpr const char* kMsgDataCusto = "Data de Entrada menor que a Data do Sistema de Custo!!!";

}  // namespace

// ------------------------------------------------------------------------------- layout

void TF_Nota_Entrada_Detalhe_Novo::MontaDistribuicao() {
  DS_Total_Custo = Own<data::TDataSource>(this, "DS_Total_Custo", "TDataSource");
  DS_Total_Custo->SetDataSet(Q_Total_Custo);
  TPanel* topo = pnDistribuicaoFinanceiraTopo;
  controles::Rotulo(this, topo, "lblTabela", "Tabela", 8, 6, 50);
  Edit2 = controles::Campo(this, topo, "Edit2", 60, 3, 80);
  SpeedButton2 = controles::Pesquisa(this, topo, "SpeedButton2", 142, 3);
  SpeedButton3 = new TSpeedButton(this);
  SpeedButton3->SetName("SpeedButton3");
  SpeedButton3->SetParent(topo);
  SpeedButton3->SetCaption("Aplicar");
  SpeedButton3->SetBounds(170, 2, 70, 24);
  Label39 = controles::Rotulo(this, topo, "Label39", "", 248, 6, 400);
  Label39->SetCaption("");

  pnDistribuicaoRodape = new TPanel(this);
  pnDistribuicaoRodape->SetName("pnDistribuicaoRodape");
  pnDistribuicaoRodape->SetParent(GrCusto);
  pnDistribuicaoRodape->SetAlign(alBottom);
  pnDistribuicaoRodape->SetHeight(26);
  pnDistribuicaoRodape->SetCaption("");
  TPanel* r = pnDistribuicaoRodape;
  controles::Rotulo(this, r, "lblValorNota", "Valor Nota", 8, 5, 70);
  controles::Ligado<TDBText>(this, r, "DBTextValorNota", lista_->DS_Nota_Entrada, "VALOR_TOTAL",
                             80, 5, 110, 16);
  controles::Rotulo(this, r, "lblDistribuido", "Distribuído", 210, 5, 70);
  controles::Ligado<TDBText>(this, r, "DBTextDistribuido", DS_Total_Custo, "VALOR_DISTRIBUIDO",
                             282, 5, 110, 16);
  controles::Rotulo(this, r, "lblADistribuir", "A Distribuir", 412, 5, 80);
  controles::Ligado<TDBText>(this, r, "DBTextADistribuir", DS_Total_Custo, "A_DISTRIBUIR", 494, 5,
                             110, 16);

  controles::Coluna(viewCusto, "CODIGO_EMPENHO", "Empenho", 70);
  controles::Coluna(viewCusto, "DESCRICAO_EMPENHO", "Descrição", 160);
  controles::Coluna(viewCusto, "CODIGO_OBJETO_CUSTO", "Objeto Custo", 80);
  controles::Coluna(viewCusto, "DESCRICAO_OBJETO_CUSTO", "Descrição", 140);
  controles::Coluna(viewCusto, "CONTA", "Conta Contábil", 90);
  controles::Coluna(viewCusto, "DESCRICAO_CONTA_CONTABIL", "Descrição", 140);
  controles::Coluna(viewCusto, "VALOR", "Valor", 90);
  viewCusto->AddFooterSummary(viewCusto->GetColumnByFieldName("VALOR"), skSum, ",0.00");

  b_AdicionaCusto->SetHint("Adiciona registro ");
  b_ModificaCusto->SetHint("Modifica registro ");
  b_ExcluiCusto->SetHint("Exclui registro ");
  AdicionaCusto1 = NewItem(this, PopupMenu2->Items(), "AdicionaCusto1", "Adiciona Distribuição");
  ModificaCusto1 = NewItem(this, PopupMenu2->Items(), "ModificaCusto1", "Modifica Distribuição");
  b_AdicionaCusto->OnClick = [this](TObject* s) { b_AdicionaCustoClick(s); };
  b_ModificaCusto->OnClick = [this](TObject* s) { b_ModificaCustoClick(s); };
  b_ExcluiCusto->OnClick = [this](TObject* s) { b_ExcluiCustoClick(s); };
  AdicionaCusto1->OnClick = [this](TObject*) { b_AdicionaCusto->Click(); };
  ModificaCusto1->OnClick = [this](TObject*) { b_ModificaCusto->Click(); };
  ExcluiCusto1->OnClick = [this](TObject*) { b_ExcluiCusto->Click(); };
  viewCusto->OnCellDblClick = [this](TcxGridDBTableView*, TcxGridDBColumn*) {
    b_ModificaCusto->Click();
  };
  SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
  SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
  Edit2->OnExit = [this](TObject* s) { Edit2Exit(s); };
  Edit2->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && SpeedButton2->Enabled()) SpeedButton2->Click();
  };

  data::TQuery& q = *Q_DistribuicaoCusto;
  q.SetCachedUpdates(true);
  Upd_DistribuicaoCusto = std::make_unique<data::TUpdateSQL>();
  rtl::TStringList ins, mod, del;
  ins.SetText(
      "INSERT INTO ZELTA_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA,\n"
      " CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, CODIGO_CONTA_CONTABIL, VALOR, ORIGEM)\n"
      "VALUES (:ID_NOTA_ENTRADA_CUSTO, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_EMPENHO,\n"
      " :CODIGO_OBJETO_CUSTO, :CODIGO_CONTA_CONTABIL, :VALOR, :ORIGEM)");
  // The line as this clerk read it: another clerk's change meanwhile is reported, not lost.
  mod.SetText(
      "UPDATE ZELTA_MAT.NOTA_ENTRADA_CUSTO SET CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO,\n"
      " CODIGO_EMPENHO = :CODIGO_EMPENHO, CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL,\n"
      " VALOR = :VALOR\n"
      " WHERE ID_NOTA_ENTRADA_CUSTO = :OLD_ID_NOTA_ENTRADA_CUSTO\n"
      "   AND CODIGO_EMPENHO = :OLD_CODIGO_EMPENHO AND NVL(VALOR, 0) = NVL(:OLD_VALOR, 0)\n"
      "   AND NVL(CODIGO_OBJETO_CUSTO, -1) = NVL(:OLD_CODIGO_OBJETO_CUSTO, -1)");
  del.SetText(
      "DELETE FROM ZELTA_MAT.NOTA_ENTRADA_CUSTO"
      " WHERE ID_NOTA_ENTRADA_CUSTO = :OLD_ID_NOTA_ENTRADA_CUSTO");
  Upd_DistribuicaoCusto->SetInsertSQL(ins);
  Upd_DistribuicaoCusto->SetModifySQL(mod);
  Upd_DistribuicaoCusto->SetDeleteSQL(del);
  Upd_DistribuicaoCusto->SetModifyNoRowMessage(
      "A Distribuição Financeira foi alterada por outro usuário. Feche e abra a nota novamente.");
  Upd_DistribuicaoCusto->SetDeleteNoRowMessage(
      "A Distribuição Financeira já foi excluída por outro usuário. Feche e abra a nota "
      "novamente.");
  q.SetUpdateObject(Upd_DistribuicaoCusto.get());
  q.AfterOpen = [this](data::TDataSet& d) { Q_DistribuicaoCustoAfterOpen(d); };
  q.AfterScroll = [this](data::TDataSet& d) { Q_DistribuicaoCustoAfterScroll(d); };
  q.AfterInsert = [this](data::TDataSet& d) { Q_DistribuicaoCustoAfterInsert(d); };
  q.BeforePost = [this](data::TDataSet& d) { Q_DistribuicaoCustoBeforePost(d); };
  Q_Total_Custo->AfterOpen = [this](data::TDataSet& d) { Q_Total_CustoAfterOpen(d); };

  F_Nota_Entrada_Detalhe_Custo_Novo = new TF_Nota_Entrada_Detalhe_Custo_Novo(*this);
}

void TF_Nota_Entrada_Detalhe_Novo::AplicaPlanoContas() {
  plano_contas_unificado = contabil::LePlanoContasUnificado() ? 1 : 0;
  const bool unificado = plano_contas_unificado == 1;
  L_Empenho->SetCaption(unificado ? "Conta Contábil" : "Empenho");
  if (TcxGridDBColumn* c = viewCusto->GetColumnByFieldName("CODIGO_EMPENHO"))
    c->Caption = unificado ? "Conta Contábil" : "Empenho";
  for (const char* campo : {"CONTA", "DESCRICAO_CONTA_CONTABIL"})
    if (TcxGridDBColumn* c = viewCusto->GetColumnByFieldName(campo)) c->SetVisible(!unificado);
  pnDistribuicaoFinanceiraTopo->SetVisible(unificado && !TabSheetItens->TabVisible());
  if (unificado && MainTable && MainTable->State() == data::dsEdit)
    verifica_conta_contabil(Num(MainTable->FieldByName("CODIGO_EMPENHO")->Value()));
}

// ------------------------------------------------------------------------------ totals

bool TF_Nota_Entrada_Detalhe_Novo::CustoAplicaNota() const {
  const rtl::Variant dataCusto = LeConfiguracao("DATA_SISTEMA_CUSTO_NE");
  if (dataCusto.IsNull() || !MainTable) return false;
  const rtl::Variant entrada = MainTable->FieldByName("DATA_ENTRADA")->Value();
  return !entrada.IsNull() &&
         std::floor(dataCusto.AsDateTime().Value) <= std::floor(entrada.AsDateTime().Value);
}

void TF_Nota_Entrada_Detalhe_Novo::ReabreTotalCusto() {
  ReabreDaNota(*Q_Total_Custo);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Total_CustoAfterOpen(data::TDataSet& d) {
  for (const char* c : {"VALOR_DISTRIBUIDO", "A_DISTRIBUIR"})
    if (data::TField* f = d.FindField(c)) f->SetDisplayFormat(",0.00");
  if (!CustoAplicaNota()) return;
  const double resta = d.IsEmpty() ? 0 : Num(d.FieldByName("A_DISTRIBUIR")->Value());
  const bool livre = v_credito_icms_ativo_permanente == 0;
  grdTitulo->SetEnabled(true);
  if (resta != 0) {
    for (TControl* b :
         std::vector<TControl*>{b_add_vencimento, b_modifica_vencimento, b_exclui_vencimento})
      b->SetEnabled(false);
    for (TMenuItem* m : {AdicionaVencimento1, ModificaVencimento1, ExcluiVencimento1})
      m->SetEnabled(false);
  } else if (Situacao() != "F" && vObrigatorioTituloPagar != 2) {
    for (TControl* b :
         std::vector<TControl*>{b_add_vencimento, b_modifica_vencimento, b_exclui_vencimento})
      b->SetEnabled(livre);
  } else {
    b_add_vencimento->SetEnabled(false);
    b_exclui_vencimento->SetEnabled(false);
    b_modifica_vencimento->SetEnabled(livre);
  }
}

// ---------------------------------------------------------------------------- the lines

void TF_Nota_Entrada_Detalhe_Novo::Q_DistribuicaoCustoAfterOpen(data::TDataSet& d) {
  if (data::TField* f = d.FindField("VALOR")) f->SetDisplayFormat(",0.00");
  int altura = static_cast<int>(std::lround(TabSheetCusto->Height() / 2.0));
  if (!d.IsEmpty()) {
    const int linhas = std::min(d.RecordCount(), 10);
    altura = 18 + (pnDistribuicaoFinanceiraTopo->Visible() ? pnDistribuicaoFinanceiraTopo->Height()
                                                           : 0) +
             pnDistribuicaoRodape->Height() + Panel16->Height() + 22 * (linhas + 1) - 2;
    // This grid also draws a horizontal scroll bar below the rows.
    altura += 22;
  }
  GrCusto->SetHeight(std::max(altura, 115));
}

void TF_Nota_Entrada_Detalhe_Novo::Q_DistribuicaoCustoAfterScroll(data::TDataSet& d) {
  if (Situacao() == "F") return;
  ReabreTotalCusto();
  const bool doItem = d.Active() && !d.IsEmpty() && Txt(d.FieldByName("ORIGEM")->Value()) == "A";
  b_ExcluiCusto->SetEnabled(!doItem);
  ExcluiCusto1->SetEnabled(!doItem);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_DistribuicaoCustoAfterInsert(data::TDataSet& d) {
  d.FieldByName("ID_NOTA_ENTRADA_CUSTO")
      ->SetAsFloat(static_cast<double>(ProximoSequencial("ZELTA_MAT.SQ_NOTA_ENTRADA_CUSTO")));
  d.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(SequencialNota());
  d.FieldByName("ORIGEM")->SetAsString("M");
  ReabreTotalCusto();
  d.FieldByName("VALOR")->SetValue(Q_Total_Custo->IsEmpty()
                                       ? rtl::Variant(0.0)
                                       : Q_Total_Custo->FieldByName("A_DISTRIBUIR")->Value());
}

void TF_Nota_Entrada_Detalhe_Novo::Q_DistribuicaoCustoBeforePost(data::TDataSet& d) {
  TF_Nota_Entrada_Detalhe_Custo_Novo& dlg = *F_Nota_Entrada_Detalhe_Custo_Novo;
  data::TDatabase& db = Database1();
  const bool unificado = contabil::LePlanoContasUnificado();
  const rtl::Variant empresa = MainTable->FieldByName("CODIGO_EMPRESA")->Value();
  const rtl::Variant empenho = d.FieldByName("CODIGO_EMPENHO")->Value();
  const rtl::Variant objeto = d.FieldByName("CODIGO_OBJETO_CUSTO")->Value();
  const int indicador = IndicadorReferenciada();
  auto existe = [&](const std::string& sql) {
    data::TQuery q(&db);
    q.SetSQLText(sql);
    for (auto [nome, v] : {std::pair{"EMPENHO", empenho}, std::pair{"OBJETO", objeto},
                           std::pair{"EMPRESA", empresa},
                           std::pair{"NOTA", rtl::Variant(SequencialNota())}})
      if (data::TParam* p = q.Params().FindParam(nome)) {
        p->SetDataType(data::ftFloat);
        p->SetValue(v);
      }
    q.Open();
    return !q.IsEmpty();
  };
  // 1. The pair, against the line's own account (not the header's).
  if (!empenho.IsNull() && !objeto.IsNull()) {
    if (unificado) {
      const bool ok = existe(
          "SELECT 1 FROM ZELTA_GER.OBJETO_CUSTO O"
          "  JOIN ZELTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X"
          "    ON X.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO"
          "  JOIN ZELTA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = X.CODIGO_CONTA_CONTABIL"
          " WHERE O.CODIGO_OBJETO_CUSTO = :OBJETO AND O.ATIVO = 1 AND " +
          contabil::ObjetoCustoDoUsuario("O.CODIGO_OBJETO_CUSTO") +
          " AND C.CONTA = :EMPENHO AND " + contabil::EscopoEmpresa("C") + " AND " +
          contabil::ContaFolha("C") +
          contabil::RestricaoReferenciada(indicador, "C.CODIGO_CONTA_CONTABIL"));
      if (!ok && contabil::LeDadosConta(db, empenho, empresa).possui_objeto_custo > 1)
        Para("Objeto Custo e Conta Contábil não cadastrados ou não permitido para o usuário!",
             mtWarning, dlg.DBEdit1);
    } else if (!existe("SELECT 1 FROM ZELTA_GER.EMPENHO_CONTA EC WHERE EC.CODIGO_EMPENHO = :EMPENHO"
                       " AND EC.CODIGO_EMPRESA = :EMPRESA AND EC.CODIGO_OBJETO_CUSTO = :OBJETO"
                       " AND " +
                       contabil::ObjetoCustoDoUsuario("EC.CODIGO_OBJETO_CUSTO"))) {
      Para("Objeto Custo e Empenho não cadastrados ou não permitido para o usuário!", mtWarning,
           dlg.DBEdit1);
    }
  }
  // 2.
  if (!empenho.IsNull() &&
      !existe("SELECT 1 FROM ZELTA_GER.EMPENHO E JOIN ZELTA_GER.GRUPO_EMPENHO G"
              "   ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO"
              " WHERE E.CODIGO_EMPENHO = :EMPENHO AND G.TIPO IN ('D', 'I')"))
    Para("O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não "
         "Operacionais' !",
         mtError);
  // 3. Read again here: the account may have gained children since it was typed.
  if (!d.FieldByName("CONTA")->IsNull()) {
    const contabil::ContaEncontrada c =
        contabil::ProcuraConta(db, d.FieldByName("CONTA")->Value(), empresa);
    if (!c.existe) Para("Conta Contábil inválida !", mtError, dlg.DBEdit3);
    if (c.possuiFilhos) Para("Conta Contábil não é do último nível !", mtError, dlg.DBEdit3);
    d.FieldByName("CODIGO_CONTA_CONTABIL")->SetValue(c.codigo_conta_contabil);
  }
  if (!unificado) return;
  // 4.
  dlg.verifica_conta_contabil(Num(empenho));
  const contabil::DadosContaContabil& dados = dlg.Q_ContaContabil;
  const rtl::Variant objetoAgora = d.FieldByName("CODIGO_OBJETO_CUSTO")->Value();
  if (dados.possui_objeto_custo >= 1) {
    data::TQuery q(&db);
    q.SetSQLText(
        "SELECT 1 FROM ZELTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X JOIN ZELTA_GER.OBJETO_CUSTO O"
        "   ON O.CODIGO_OBJETO_CUSTO = X.CODIGO_OBJETO_CUSTO"
        " WHERE X.CODIGO_CONTA_CONTABIL = :CONTA AND X.CODIGO_OBJETO_CUSTO = :OBJETO"
        "   AND O.ATIVO = 1");
    q.ParamByName("CONTA")->SetDataType(data::ftFloat);
    q.ParamByName("CONTA")->SetValue(dados.codigo_conta_contabil);
    q.ParamByName("OBJETO")->SetDataType(data::ftFloat);
    q.ParamByName("OBJETO")->SetValue(objetoAgora);
    q.Open();
    if (objetoAgora.IsNull() || q.IsEmpty())
      Para("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ",
           mtError);
  }
  if (dados.possui_centro_custo == 0 && !objetoAgora.IsNull())
    Para("Objeto de Custo não Permitido! A Conta Contábil " + Txt(empenho) +
             " não requer Objeto de Custo! Verifique o Cadastro de Plano de Contas !",
         mtError);
  if (!empenho.IsNull() &&
      contabil::EmpenhoDaContaUnificada(db, empenho, empresa, SequencialNota(), indicador)
          .IsNull())
    Para("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo "
         "Financeiro! É necessário configurá-la no cadastro de Plano de Contas! ",
         mtError);
}

// ---------------------------------------------------------------------------- commands

namespace {

// The note's entry before the cost system's start stops the command.
void ChecaDataCusto(data::TDataSet& nota) {
  const rtl::Variant dataCusto = LeConfiguracao("DATA_SISTEMA_CUSTO_NE");
  const rtl::Variant entrada = nota.FieldByName("DATA_ENTRADA")->Value();
  if (!dataCusto.IsNull() && !entrada.IsNull() &&
      std::floor(entrada.AsDateTime().Value) < std::floor(dataCusto.AsDateTime().Value))
    Para(kMsgDataCusto, mtWarning);
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::b_AdicionaCustoClick(TObject*) {
  if (!b_AdicionaCusto->Enabled()) return;
  // 1.
  ChecaDataCusto(*MainTable);
  // 2.
  if (MainTable->Editing()) GravaEEdita();
  // 3.
  ReabreTotalCusto();
  if (!Q_Total_Custo->IsEmpty() && Num(Q_Total_Custo->FieldByName("A_DISTRIBUIR")->Value()) == 0 &&
      Num(Q_Total_Custo->FieldByName("VALOR_DISTRIBUIDO")->Value()) > 0)
    Para("Não há mais Saldo a ser Distribuído!!!", mtWarning);
  // 4.
  if (!Q_DistribuicaoCusto->Active()) ReabreDaNota(*Q_DistribuicaoCusto);
  F_Nota_Entrada_Detalhe_Custo_Novo->NovoRegistro(*Q_DistribuicaoCusto);
  // 5.
  ReabreDaNota(*Q_DistribuicaoCusto);
  ReabreTotalCusto();
}

void TF_Nota_Entrada_Detalhe_Novo::b_ModificaCustoClick(TObject*) {
  data::TQuery& l = *Q_DistribuicaoCusto;
  if (!l.Active() || l.IsEmpty()) return;
  // 1. A commitment the items' distribution carries is changed through the item.
  if (LinhaDaDistribuicaoDosItens(l.FieldByName("CODIGO_EMPENHO")->Value(),
                                  MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()))
    Para("Não é permitido alterar esta Distribuição Financeira pois ela é proveniente da "
         "distribuição do item. Por favor, altere a distribuição pelo item !",
         mtInformation);
  // 2.
  if (Txt(l.FieldByName("ORIGEM")->Value()) == "A") {
    MessageDlg(
        "Não é permitido alterar esta Distribuição Financeira pois ela é proveniente da "
        "distribuição do item.\nCaso deseje alterá-lo, verifique as configurações de Conta "
        "Contábil e Objeto de Custo do Material!",
        mtInformation, {mbOK});
    rtl::Abort();
  }
  // 3.
  if (!b_ModificaCusto->Enabled()) return;
  ImportandoXML = false;
  // 4.
  if (Num(DireitoFuncionario("PERMITE_EXCLUIR_DISTRIB_FIN")) == 0)
    Para("Usuário não possui permissão para alterar a Distribuição Financeira !", mtInformation);
  // 5. Every title from the current one on.
  if (Num(LeConfiguracao("APROVACAO_PAGAMENTO")) == 1 && Q_Titulo_Pagar->Active() &&
      !Q_Titulo_Pagar->IsEmpty()) {
    const rtl::Variant alterar = DireitoFuncionario("ALTERAR_DISTRIBUICAO");
    data::TQuery& t = *Q_Titulo_Pagar;
    const int atual = t.RecNo();
    for (; !t.Eof(); t.Next())
      if (TituloTravaDistribuicao(t.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value()) &&
          !alterar.IsNull() && Num(alterar) == 0) {
        t.SetRecNo(atual);
        Para("Usuário não possui permissão para alterar a Distribuição Financeira de Títulos "
             "Aprovados ou Vistados !",
             mtInformation);
      }
    t.SetRecNo(atual);
  }
  // 6.
  try {
    if (MainTable->Editing() && Situacao() != "F") GravaEEdita();
    F_Nota_Entrada_Detalhe_Custo_Novo->vchecaFormShow = false;
    F_Nota_Entrada_Detalhe_Custo_Novo->AlteraRegistro(l);
    ReabreTotalCusto();
  } catch (const std::exception& e) {
    if (!dynamic_cast<const rtl::EAbort*>(&e))
      Application->MessageBox(e.what(), "Atenção", MB_ICONWARNING);
    if (MainTable->Editing()) MainTable->Cancel();
    if (!MainTable->Editing()) MainTable->Edit();
    F_Nota_Entrada_Detalhe_Custo_Novo->vchecaFormShow = false;
    F_Nota_Entrada_Detalhe_Custo_Novo->AlteraRegistro(l);
    ReabreTotalCusto();
  }
}

void TF_Nota_Entrada_Detalhe_Novo::b_ExcluiCustoClick(TObject*) {
  if (!b_ExcluiCusto->Enabled()) return;
  data::TQuery& l = *Q_DistribuicaoCusto;
  if (!l.Active() || l.IsEmpty()) return;
  // 1.
  if (Num(DireitoFuncionario("PERMITE_EXCLUIR_DISTRIB_FIN")) == 0)
    Para("Usuário não possui permissão para excluir a Distribuição Financeira !", mtInformation);
  // 2. The current title only.
  if (Num(LeConfiguracao("APROVACAO_PAGAMENTO")) == 1 && Q_Titulo_Pagar->Active() &&
      !Q_Titulo_Pagar->IsEmpty()) {
    const rtl::Variant alterar = DireitoFuncionario("ALTERAR_DISTRIBUICAO");
    if (TituloTravaDistribuicao(Q_Titulo_Pagar->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value()) &&
        !alterar.IsNull() && Num(alterar) == 0)
      Para("Usuário não possui permissão para excluir a Distribuição Financeira de Títulos "
           "Aprovados ou Vistados !",
           mtInformation);
  }
  // 3.
  F_Nota_Entrada_Detalhe_Custo_Novo->ExcluiRegistro(l);
  // 4.
  ReabreTotalCusto();
}

// ------------------------------------------------------------------- allocation tables

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton2Click(TObject*) {
  if (Edit2->CanFocus()) Edit2->SetFocus();
  auto* p = Create<TF_PesquisaGlobal5>(this);
  struct Libera {
    TF_PesquisaGlobal5* p;
    ~Libera() { p->Free(); }
  } libera{p};
  const rtl::Variant v = p->Open(
      "SELECT ID_TABELA_RATEIO \"Tabela\", DESCRICAO \"Descrição\" FROM ZELTA_GER.TABELA_RATEIO"
      " ORDER BY ID_TABELA_RATEIO",
      1, 2, 1, pgWordSearch, "");
  if (v.IsNull()) return;
  Edit2->SetText(v.AsString());
  Edit2Exit(Edit2);
}

void TF_Nota_Entrada_Detalhe_Novo::Edit2Exit(TObject*) {
  double numero = 0;
  if (!NumeroTabela(rtl::Trim(Edit2->Text()), numero)) {
    Label39->SetCaption("");
    return;
  }
  Label39->SetCaption(Txt(
      BuscaValor("ZELTA_GER.TABELA_RATEIO", "DESCRICAO", "ID_TABELA_RATEIO", rtl::Variant(numero))));
}

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton3Click(TObject*) {
  ChecaDataCusto(*MainTable);
  // The number is checked before the note is saved or the table asked for.
  const std::string texto = rtl::Trim(Edit2->Text());
  if (texto.empty()) return;
  double tabela = 0;
  if (!NumeroTabela(texto, tabela))
    Para("O número da Tabela de Rateio deve conter apenas algarismos: \"" + texto + "\".",
         mtWarning, Edit2);
  // The block commits: other work of the session waits until it is saved or dropped, and
  // is not saved along with the note either.
  data::TDatabase& db = Database1();
  if (db.InTransaction())
    throw rtl::Exception("Grave ou cancele as alterações pendentes antes de continuar.");
  if (MainTable->Editing()) GravaEEdita();
  if (MessageDlg("Deseja incluir a Distribuição Financeira com base na Tabela " +
                     Label39->Caption() + "?",
                 mtConfirmation, {mbYes, mbNo}) != mrYes)
    return;
  // One step: a failure leaves the lines as they were.
  data::EmPasso(db, [&] {
    data::TQuery b(&db);
    b.SetSQLText(
        "BEGIN ZELTA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_NOTA_ENTRADA_CUSTO(:p_id_tabela_rateio,"
        " :p_sequencial_nota_entrada); END;");
    b.ParamByName("p_id_tabela_rateio")->SetAsFloat(tabela);
    b.ParamByName("p_sequencial_nota_entrada")->SetAsFloat(SequencialNota());
    b.ExecSQL();
  });
  ReabreDaNota(*Q_DistribuicaoCusto);
  ReabreTotalCusto();
}
