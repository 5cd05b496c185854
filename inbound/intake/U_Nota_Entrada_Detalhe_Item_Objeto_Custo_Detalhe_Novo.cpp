#include "inbound/intake/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"

#include <cmath>
#include <utility>

#include "frame/routines/Consulta.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Rotinas.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "frame/routines/U_ZELTA.h"
#include "inbound/detail/ContaContabilNotaEntrada.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo*
    F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo = nullptr;

namespace {

double Num(const rtl::Variant& v) {
  if (v.IsNull()) return 0;
  try {
    return v.AsFloat();
  } catch (const rtl::Exception&) {
    return 0;
  }
}
std::string Txt(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}
bool Vazio(const rtl::Variant& v) {
  return v.IsNull() || rtl::Trim(v.AsString()).empty();
}
void Foca(TWinControl* c) {
  if (c->CanFocus()) c->SetFocus();
}

// The note's company, its branches, the companies it is a branch of and their other branches.
constexpr const char* kGrupoEmpresas =
    " (B.CODIGO_EMPRESA = :EMPRESA"
    "  OR B.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA_FILIAL FROM ZELTA_FIS.FILIAL F"
    "                           WHERE F.CODIGO_EMPRESA = :EMPRESA)"
    "  OR B.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ZELTA_FIS.FILIAL F"
    "                           WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA)"
    "  OR B.CODIGO_EMPRESA IN (SELECT F2.CODIGO_EMPRESA_FILIAL FROM ZELTA_FIS.FILIAL F1"
    "                            JOIN ZELTA_FIS.FILIAL F2 ON F2.CODIGO_EMPRESA = F1.CODIGO_EMPRESA"
    "                           WHERE F1.CODIGO_EMPRESA_FILIAL = :EMPRESA))";

// The note's company and the companies it is a branch of, over the account C.
constexpr const char* kEscopoContas =
    " (C.CODIGO_EMPRESA = :EMPRESA"
    "  OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ZELTA_FIS.FILIAL F"
    "                           WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))";

// An asset of the company group by its code, as a vehicle or as an industrial object.
std::string SqlBemDoGrupo() {
  return std::string(
             "SELECT B.ID_BEM, B.DESCRICAO, NVL(B.CODIGO_OBJETO_CUSTO, 0) CODIGO_OBJETO_CUSTO,"
             " E.ATIVO_INATIVO ATIVO, B.DATA_BAIXA"
             "  FROM ZELTA_FIS.BEM B JOIN ZELTA_FRO.EQUIPAMENTO E ON E.ID_BEM = B.ID_BEM"
             " WHERE B.CODIGO_BEM = :CODIGO_BEM AND") +
         kGrupoEmpresas +
         " UNION ALL"
         " SELECT B.ID_BEM, B.DESCRICAO, NVL(B.CODIGO_OBJETO_CUSTO, 0) CODIGO_OBJETO_CUSTO,"
         " 'A' ATIVO, B.DATA_BAIXA"
         "  FROM ZELTA_FIS.BEM B JOIN ZELTA_MAN.OBJETO_INDUSTRIA O ON O.ID_BEM = B.ID_BEM"
         " WHERE B.CODIGO_BEM = :CODIGO_BEM AND" +
         kGrupoEmpresas;
}

std::unique_ptr<data::TQuery> BemDoGrupo(const rtl::Variant& codigo, double empresa) {
  auto q = std::make_unique<data::TQuery>(&Database1());
  q->SetSQLText(SqlBemDoGrupo());
  q->ParamByName("CODIGO_BEM")->SetDataType(data::ftFloat);
  q->ParamByName("CODIGO_BEM")->SetValue(codigo);
  q->ParamByName("EMPRESA")->SetAsFloat(empresa);
  q->Open();
  return q;
}

double FuncionarioAtual() {
  return Num(ValorConsulta("SELECT MIN(CODIGO_FUNCIONARIO) FROM ZELTA_RH.FUNCIONARIO"
                           " WHERE USERNAME = :USUARIO",
                           {{"USUARIO", rtl::Variant(UsuarioAtual())}}));
}

constexpr const char* kSqlLinhas =
    "SELECT O.ID_OBJETO_CUSTO_ITEM_ENTRADA, O.SEQUENCIAL_NOTA_ENTRADA, O.CODIGO_MATERIAL,\n"
    "       O.CODIGO_ALMOXARIFADO, O.CODIGO_EMPENHO, O.CODIGO_OBJETO_CUSTO, O.VALOR, O.ID_BEM,\n"
    "       O.QUANTIDADE_COMBUSTIVEL, O.KM_ATUAL, O.NUM_OS_MANUTENCAO_INDUSTRIAL, O.NUM_OS_FROTAS,\n"
    "       O.QUANTIDADE_OS_MANUTENCAO, E.DESCRICAO DESCRICAO_EMPENHO,\n"
    "       NVL(O.NUM_OS_FROTAS, O.NUM_OS_MANUTENCAO_INDUSTRIAL) NUM_OS_SERVICO,\n"
    "       C.DESCRICAO DESCRICAO_OBJETO_CUSTO, B.CODIGO_BEM, B.DESCRICAO DESCRICAO_BEM,\n"
    "       SUBSTR(NVL(TO_CHAR(F.DATA_ABERTURA, 'DD/MM/YYYY'), M.DESCRICAO), 1, 255)"
    " DESC_ORDEM_SERVICO\n"
    "  FROM ZELTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O\n"
    "  LEFT JOIN ZELTA_GER.EMPENHO E ON E.CODIGO_EMPENHO = O.CODIGO_EMPENHO\n"
    "  LEFT JOIN ZELTA_GER.OBJETO_CUSTO C ON C.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
    "  LEFT JOIN ZELTA_FIS.BEM B ON B.ID_BEM = O.ID_BEM\n"
    "  LEFT JOIN ZELTA_FRO.ORDEM_SERVICO F ON F.NUMERO_ORDEM_SERVICO = O.NUM_OS_FROTAS\n"
    "  LEFT JOIN ZELTA_MAN.ORDEM_SERVICO M"
    " ON M.SEQUENCIAL_ORDEM_SERVICO = O.NUM_OS_MANUTENCAO_INDUSTRIAL\n"
    " WHERE O.CODIGO_MATERIAL = :MATERIAL AND O.CODIGO_ALMOXARIFADO = :ALMOXARIFADO\n"
    "   AND O.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
    " ORDER BY O.ID_OBJETO_CUSTO_ITEM_ENTRADA";

// What the item's lines take and what is left of the item: its total with expenses and
// freight, less its share of the note's discount unless the items carry discounts of their own.
constexpr const char* kSqlTotais =
    "SELECT NVL((SELECT SUM(O.VALOR) FROM ZELTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O\n"
    "             WHERE O.CODIGO_MATERIAL = :MATERIAL AND O.CODIGO_ALMOXARIFADO = :ALMOXARIFADO\n"
    "               AND O.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA), 0) VALOR_DISTRIBUIDO,\n"
    "       NVL((SELECT MIN(ROUND(NVL(I.VALOR_TOTAL, 0) + NVL(I.DESPESAS_ACESSORIAS, 0)\n"
    "                    + NVL(I.VALOR_FRETE, 0)\n"
    "                    - CASE WHEN (SELECT NVL(SUM(NVL(X.VALOR_DESCONTO_ITEM, 0)), 0)\n"
    "                                   FROM ZELTA_MAT.ITEM_ENTRADA X\n"
    "                                  WHERE X.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA\n"
    "                                    AND X.SEQUENCIAL_ITEM_ENTRADA <> I.SEQUENCIAL_ITEM_ENTRADA)\n"
    "                                + NVL(I.VALOR_DESCONTO_ITEM, 0) > 0 THEN 0\n"
    "                           WHEN NVL(N.TOTAL_PRODUTOS, 0) + NVL(N.VALOR_SERVICO, 0) <> 0\n"
    "                           THEN ROUND(NVL(N.DESCONTOS, 0) * (NVL(I.VALOR_MERCADORIA, 0) * 100\n"
    "                                / (NVL(N.TOTAL_PRODUTOS, 0) + NVL(N.VALOR_SERVICO, 0))) / 100, 2)\n"
    "                           ELSE 0 END, 2))\n"
    "              FROM ZELTA_MAT.ITEM_ENTRADA I JOIN ZELTA_MAT.NOTA_ENTRADA N\n"
    "                ON N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA\n"
    "             WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
    "               AND I.CODIGO_MATERIAL = :MATERIAL\n"
    "               AND I.CODIGO_ALMOXARIFADO = :ALMOXARIFADO), 0)\n"
    "       - NVL((SELECT SUM(O.VALOR) FROM ZELTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O\n"
    "               WHERE O.CODIGO_MATERIAL = :MATERIAL AND O.CODIGO_ALMOXARIFADO = :ALMOXARIFADO\n"
    "                 AND O.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA), 0) A_DISTRIBUIR\n"
    "  FROM DUAL";

constexpr const char* kSqlViagemDespesa =
    "SELECT ID_CTE_VIAGEM_DESPESA, DESCRICAO, VALOR FROM ZELTA_FIS.CTE_VIAGEM_DESPESA\n"
    " WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = :ID_OBJETO_CUSTO_ITEM_ENTRADA";

// The industrial orders the purchase requests behind the note's delivered orders name (0: any).
constexpr const char* kSqlOrdensIndustriais =
    "SELECT S.SEQUENCIAL_ORDEM_SERVICO FROM ZELTA_MAT.SOLICITACAO_COMPRA S\n"
    "  JOIN ZELTA_MAT.ORDEM_COMPRA_ENTREGUE E ON E.SEQUENCIAL_ORDEM_COMPRA = S.SEQUENCIAL_ORDEM_COMPRA\n"
    " WHERE E.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
    "   AND S.SEQUENCIAL_ORDEM_SERVICO IS NOT NULL\n"
    "   AND (:SEQUENCIAL_ORDEM_SERVICO = 0 OR S.SEQUENCIAL_ORDEM_SERVICO = :SEQUENCIAL_ORDEM_SERVICO)\n"
    " ORDER BY S.SEQUENCIAL_ORDEM_SERVICO";

void ReabreTotais(IDistribuicaoItemEntrada& item) {
  data::TQuery& l = item.Q_Objeto_Custo_Empenho();
  data::TQuery& t = item.Q_Total_Custo();
  t.Close();
  for (const char* p : {"MATERIAL", "ALMOXARIFADO", "SEQUENCIAL_NOTA_ENTRADA"})
    t.ParamByName(p)->SetValue(l.ParamByName(p)->Value());
  t.Open();
}

double TotalCampo(IDistribuicaoItemEntrada& item, const char* campo) {
  data::TQuery& t = item.Q_Total_Custo();
  return t.Active() ? Num(t.FieldByName(campo)->Value()) : 0;
}

// The item's value less what its other lines already take.
double Disponivel(IDistribuicaoItemEntrada& item, data::TDataSet& l) {
  data::TDataSet& i = item.Item();
  double soma = 0;
  for (const char* c :
       {"DESPESAS_ACESSORIAS", "VALOR_MERCADORIA", "VALOR_IPI", "VALOR_FRETE", "VALOR_ICMS_ST"})
    if (data::TField* f = i.FindField(c)) soma += Num(f->Value());
  const double outras = Num(ValorConsulta(
      "SELECT NVL(SUM(VALOR), 0) FROM ZELTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA"
      " WHERE CODIGO_MATERIAL = :M AND CODIGO_ALMOXARIFADO = :A AND SEQUENCIAL_NOTA_ENTRADA = :N"
      "   AND ID_OBJETO_CUSTO_ITEM_ENTRADA <> :L",
      {{"M", rtl::Variant(Num(l.FieldByName("CODIGO_MATERIAL")->Value()))},
       {"A", rtl::Variant(Num(l.FieldByName("CODIGO_ALMOXARIFADO")->Value()))},
       {"N", rtl::Variant(Num(l.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()))},
       {"L", rtl::Variant(Num(l.FieldByName("ID_OBJETO_CUSTO_ITEM_ENTRADA")->Value()))}}));
  return soma - outras;
}

[[noreturn]] void Recusa(const std::string& texto, TMsgDlgType tipo, TWinControl* foco) {
  MessageDlg(texto, tipo, {mbOK});
  if (foco) Foca(foco);
  rtl::Abort();
}

// The save checks of a line, run in its post, in the order the clerk meets them.
void ChecaLinha(IDistribuicaoItemEntrada& item, data::TDataSet& l) {
  auto* dlg = F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo;
  const double empresa = Num(item.Nota().FieldByName("CODIGO_EMPRESA")->Value());
  // 1. The value within what the item has left.
  if (Arredonda(2, Disponivel(item, l)) < Arredonda(2, Num(l.FieldByName("VALOR")->Value())))
    Recusa("Valor maior que saldo a ser Distribuído!!!", mtWarning, dlg ? dlg->DBEdit3 : nullptr);
  // 2. The asset, resolved from the code the dialog checked in the note's company group.
  if (dlg && dlg->PedeBem()) {
    const rtl::Variant codigoBem = l.FieldByName("CODIGO_BEM")->Value();
    std::unique_ptr<data::TQuery> bem;
    if (!Vazio(codigoBem)) bem = BemDoGrupo(codigoBem, empresa);
    if (!bem || bem->IsEmpty()) {
      l.FieldByName("ID_BEM")->Clear();
      Recusa("É obrigatório a escolha um patrimônio.!", mtWarning, dlg->DBEdit4);
    }
    l.FieldByName("ID_BEM")->SetValue(bem->FieldByName("ID_BEM")->Value());
    if (!bem->FieldByName("DATA_BAIXA")->IsNull())
      Recusa("OPERAÇÃO NÃO PERMITIDA! O Bem informado já foi baixado. Por favor verifique.",
             mtError, dlg->DBEdit4);
    const rtl::Variant objeto = l.FieldByName("CODIGO_OBJETO_CUSTO")->Value();
    if (!Vazio(objeto) &&
        !ValorConsulta("SELECT B.DATA_BAIXA FROM ZELTA_FIS.BEM B WHERE B.ID_BEM ="
                       " (SELECT MIN(X.ID_BEM) FROM ZELTA_FIS.BEM X"
                       "   WHERE X.CODIGO_OBJETO_CUSTO = :O)",
                       {{"O", rtl::Variant(Num(objeto))}})
             .IsNull())
      Recusa("OPERAÇÃO NÃO PERMITIDA! O Objeto de Custo informado está vinculado a um Bem que já "
             "foi baixado. Por favor verifique.",
             mtError, dlg->DBEdit1);
  }
  // 3. The unified chart: the account's cost objects and the account itself.
  if (dlg && dlg->plano_contas_unificado == 1) {
    const double empenho = Num(l.FieldByName("CODIGO_EMPENHO")->Value());
    dlg->verifica_conta_contabil(empenho);
    data::TQuery& c = *dlg->Q_ContaContabil;
    const bool conta = c.Active() && !c.IsEmpty();
    if (conta && Num(c.FieldByName("possui_objeto_custo")->Value()) >= 1 &&
        Num(ValorConsulta("SELECT COUNT(*) FROM ZELTA_GER.OBJETO_CUSTO O"
                          " JOIN ZELTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X"
                          "   ON X.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO"
                          " WHERE O.CODIGO_OBJETO_CUSTO = :O AND O.ATIVO = 1"
                          "   AND X.CODIGO_CONTA_CONTABIL = :C",
                          {{"O", rtl::Variant(Num(l.FieldByName("CODIGO_OBJETO_CUSTO")->Value()))},
                           {"C", c.FieldByName("codigo_conta_contabil")->Value()}})) == 0)
      Recusa("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ",
             mtError, dlg->DBEdit1);
    if (!conta || Num(c.FieldByName("possui_centro_custo")->Value()) == 0)
      l.FieldByName("CODIGO_OBJETO_CUSTO")->Clear();
    if (!Vazio(l.FieldByName("CODIGO_EMPENHO")->Value()))
      VerificaContaContabilItem(empenho, empresa);
  }
  // 4. Fuel bought for a vehicle.
  if (dlg && dlg->gpbFrotas->Visible() &&
      (Num(l.FieldByName("QUANTIDADE_COMBUSTIVEL")->Value()) <= 0 ||
       Num(l.FieldByName("KM_ATUAL")->Value()) < 1))
    Recusa("O Material pertence a um Grupo da Família combustível. \rOs campos Quantidade e KM "
           "Atual são obrigatórios!",
           mtWarning, dlg->edtQuantidadeComb);
  // 5. The industrial order the category demands, while the note is not closed.
  if (dlg && dlg->grpManutencaoIndustrial->Visible() &&
      Txt(item.Nota().FieldByName("SITUACAO")->Value()) != "F") {
    const double ordem = Num(l.FieldByName("NUM_OS_MANUTENCAO_INDUSTRIAL")->Value());
    if (ordem == 0)
      Recusa("Atenção! A categoria exige que seja informada a ordem de serviço na distribuição "
             "financeira do item!",
             mtWarning, dlg->DBEditNROS);
    if (Num(l.FieldByName("QUANTIDADE_OS_MANUTENCAO")->Value()) == 0)
      Recusa("Atenção! A categoria exige que seja informada a quantidade executada da ordem de "
             "serviço na distribuição financeira do item!",
             mtWarning, dlg->DBEditQTOS);
    data::TQuery& os = item.Q_VerificaOrdemServicoIndustrial();
    os.Close();
    os.ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetValue(l.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
    os.ParamByName("SEQUENCIAL_ORDEM_SERVICO")->SetAsFloat(0);
    os.Open();
    bool achou = os.IsEmpty();
    for (os.First(); !achou && !os.Eof(); os.Next())
      achou = Num(os.FieldByName("SEQUENCIAL_ORDEM_SERVICO")->Value()) == ordem;
    if (!achou)
      Recusa("Atenção! A categoria exige que seja informada a ordem de serviço na distribuição "
             "financeira do item que esteja relacionado com as Orden(s) de Compra(s) informado(s) "
             "na Nota de Entrada!",
             mtWarning, dlg->DBEditNROS);
  }
}

}  // namespace

// ------------------------------------------------------------------ the item window's datasets

std::unique_ptr<data::TUpdateSQL> PreparaDistribuicaoItemEntrada(IDistribuicaoItemEntrada& item) {
  data::TQuery& l = item.Q_Objeto_Custo_Empenho();
  l.SetSQLText(kSqlLinhas);
  data::TQuery& t = item.Q_Total_Custo();
  t.SetSQLText(kSqlTotais);
  for (data::TQuery* q : {&l, &t})
    for (const char* p : {"MATERIAL", "ALMOXARIFADO", "SEQUENCIAL_NOTA_ENTRADA"})
      q->ParamByName(p)->SetDataType(data::ftFloat);
  item.Q_Viagem_Despesa().SetSQLText(kSqlViagemDespesa);
  item.Q_Viagem_Despesa().ParamByName("ID_OBJETO_CUSTO_ITEM_ENTRADA")->SetDataType(data::ftFloat);
  item.Q_VerificaOrdemServicoIndustrial().SetSQLText(kSqlOrdensIndustriais);
  for (const char* p : {"SEQUENCIAL_NOTA_ENTRADA", "SEQUENCIAL_ORDEM_SERVICO"})
    item.Q_VerificaOrdemServicoIndustrial().ParamByName(p)->SetDataType(data::ftFloat);

  auto upd = std::make_unique<data::TUpdateSQL>();
  upd->SetInsertSQL(rtl::TStringList{
      "INSERT INTO ZELTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA,"
      " SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, CODIGO_EMPENHO,"
      " CODIGO_OBJETO_CUSTO, VALOR, ID_BEM, QUANTIDADE_COMBUSTIVEL, KM_ATUAL,"
      " NUM_OS_MANUTENCAO_INDUSTRIAL, NUM_OS_FROTAS, QUANTIDADE_OS_MANUTENCAO)"
      " VALUES (:ID_OBJETO_CUSTO_ITEM_ENTRADA, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_MATERIAL,"
      " :CODIGO_ALMOXARIFADO, :CODIGO_EMPENHO, :CODIGO_OBJETO_CUSTO, :VALOR, :ID_BEM,"
      " :QUANTIDADE_COMBUSTIVEL, :KM_ATUAL, :NUM_OS_MANUTENCAO_INDUSTRIAL, :NUM_OS_FROTAS,"
      " :QUANTIDADE_OS_MANUTENCAO)"});
  upd->SetModifySQL(rtl::TStringList{
      "UPDATE ZELTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA SET CODIGO_EMPENHO = :CODIGO_EMPENHO,"
      " CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO, VALOR = :VALOR, ID_BEM = :ID_BEM,"
      " QUANTIDADE_COMBUSTIVEL = :QUANTIDADE_COMBUSTIVEL, KM_ATUAL = :KM_ATUAL,"
      " NUM_OS_MANUTENCAO_INDUSTRIAL = :NUM_OS_MANUTENCAO_INDUSTRIAL,"
      " NUM_OS_FROTAS = :NUM_OS_FROTAS, QUANTIDADE_OS_MANUTENCAO = :QUANTIDADE_OS_MANUTENCAO"
      " WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = :OLD_ID_OBJETO_CUSTO_ITEM_ENTRADA"});
  upd->SetDeleteSQL(rtl::TStringList{
      "DELETE FROM ZELTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA"
      " WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = :OLD_ID_OBJETO_CUSTO_ITEM_ENTRADA"});
  upd->SetModifyNoRowMessage(
      "A linha da distribuição foi excluída por outro usuário. Feche e abra o item novamente.");
  upd->SetDeleteNoRowMessage(
      "A linha da distribuição já foi excluída por outro usuário. Feche e abra o item novamente.");
  l.SetCachedUpdates(true);
  l.SetUpdateObject(upd.get());
  IDistribuicaoItemEntrada* ip = &item;
  l.AfterInsert = [ip](data::TDataSet& d) {
    data::TQuery& linhas = ip->Q_Objeto_Custo_Empenho();
    d.FieldByName("ID_OBJETO_CUSTO_ITEM_ENTRADA")
        ->SetAsFloat(static_cast<double>(ProximoSequencial("ZELTA_MAT.SQ_OBJETO_CUSTO_ITEM_ENTRADA")));
    ReabreTotais(*ip);
    d.FieldByName("VALOR")->SetAsFloat(TotalCampo(*ip, "A_DISTRIBUIR"));
    d.FieldByName("CODIGO_MATERIAL")->SetValue(linhas.ParamByName("MATERIAL")->Value());
    d.FieldByName("CODIGO_ALMOXARIFADO")->SetValue(linhas.ParamByName("ALMOXARIFADO")->Value());
    d.FieldByName("SEQUENCIAL_NOTA_ENTRADA")
        ->SetValue(linhas.ParamByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
  };
  l.BeforePost = [ip](data::TDataSet& d) { ChecaLinha(*ip, d); };
  auto formatos = [](data::TDataSet& d) {
    for (auto [campo, formato] :
         {std::pair{"VALOR", ",0.00"}, std::pair{"VALOR_DISTRIBUIDO", ",0.00"},
          std::pair{"A_DISTRIBUIR", ",0.00"}, std::pair{"QUANTIDADE_COMBUSTIVEL", "##,###,##0.00"},
          std::pair{"KM_ATUAL", "##,###,##0"},
          std::pair{"QUANTIDADE_OS_MANUTENCAO", "###,###,##0.00"}})
      if (data::TField* f = d.FindField(campo)) f->SetDisplayFormat(formato);
  };
  l.AfterOpen = formatos;
  t.AfterOpen = formatos;
  return upd;
}

void AbreDistribuicaoItemEntrada(IDistribuicaoItemEntrada& item) {
  data::TDataSet& i = item.Item();
  data::TQuery& l = item.Q_Objeto_Custo_Empenho();
  l.Close();
  l.ParamByName("MATERIAL")->SetValue(i.FieldByName("CODIGO_MATERIAL")->Value());
  l.ParamByName("ALMOXARIFADO")->SetValue(i.FieldByName("CODIGO_ALMOXARIFADO")->Value());
  l.ParamByName("SEQUENCIAL_NOTA_ENTRADA")
      ->SetValue(item.Nota().FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
  l.Open();
  ReabreTotais(item);
}

void VerificaContaContabilItem(double codigoEmpenho, double empresa) {
  data::TQuery q(&Database1());
  q.SetSQLText(std::string("SELECT COUNT(*) FROM ZELTA_GER.EMPENHO E"
                           "  JOIN ZELTA_GER.GRUPO_EMPENHO G"
                           "    ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO"
                           "  JOIN ZELTA_FIS.CONTA_CONTABIL C ON C.CONTA = E.CODIGO_EMPENHO"
                           // The account of the commitment's own group, not one of its number
                           // kept under another.
                           "   AND C.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO"
                           " WHERE E.CODIGO_EMPENHO = :CONTA AND E.ATIVO = 1"
                           "   AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND G.TIPO IN ('D', 'I')"
                           "   AND ZELTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL)"
                           " = 0 AND") +
               kEscopoContas);
  q.ParamByName("CONTA")->SetAsFloat(codigoEmpenho);
  q.ParamByName("EMPRESA")->SetAsFloat(empresa);
  q.Open();
  if (q.Fields()[0]->AsInteger() == 0) {
    MessageDlg("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo "
               "Financeiro! É necessário configurá-la no cadastro de Plano de Contas! ",
               mtError, {mbOK});
    rtl::Abort();
  }
}

// ------------------------------------------------------------------------------- the dialog

namespace {

TGroupBox* Grupo(TForm* dono, const char* nome, const char* legenda, int y, int altura) {
  auto* g = new TGroupBox(dono);
  g->SetName(nome);
  g->SetParent(dono);
  g->SetCaption(legenda);
  g->SetBounds(6, y, 628, altura);
  return g;
}

// Layout of the dialog: rows of "Destino" and the heights the show switches between.
constexpr int kTopoDestino = 92;
constexpr int kLinha1 = 20, kLinha2 = 50, kLinha3 = 80;
constexpr int kAlturaDestinoSemBem = 80, kAlturaDestinoComBem = 110;
constexpr int kTopoFrotasComBem = 245, kTopoFrotasSemBem = 215;
constexpr int kAlturaComFrotas = 352, kAlturaSemFrotas = 276;
constexpr int kAlturaGrupoOrdem = 56;

}  // namespace

TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::
    TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo(IDistribuicaoItemEntrada& item)
    : TF_DetailGrid2(Application), item_(item) {
  SetName("F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo");
  SetCaption("Detalhes da Distribuição Financeira");
  SetPosition(poScreenCenter);
  SetClientWidth(640);
  SetHeight(kAlturaSemFrotas);
  using controles::Ligado;
  using controles::Pesquisa;
  using controles::Rotulo;
  DS_Linha = Own<data::TDataSource>(this, "DS_Linha", "TDataSource");
  DS_Linha->SetDataSet(&item.Q_Objeto_Custo_Empenho());
  DS_Total = Own<data::TDataSource>(this, "DS_Total", "TDataSource");
  DS_Total->SetDataSet(&item.Q_Total_Custo());
  data::TDataSource* ds = DS_Linha;

  pnlValores = new TPanel(this);
  pnlValores->SetName("pnlValores");
  pnlValores->SetParent(this);
  pnlValores->SetBounds(0, 44, 640, 40);
  pnlValores->SetCaption("");
  Rotulo(this, pnlValores, "lblValor", "Valor", 12, 12, 50);
  DBEdit3 = Ligado<TDBEdit>(this, pnlValores, "DBEdit3", ds, "VALOR", 64, 8, 110);
  Rotulo(this, pnlValores, "lblDistribuido", "Distribuído R$ ", 196, 12, 100);
  txtDistribuido =
      Ligado<TDBText>(this, pnlValores, "txtDistribuido", DS_Total, "VALOR_DISTRIBUIDO", 298, 12,
                      90, 16);
  Rotulo(this, pnlValores, "lblADistribuir", "A Distribuir R$ ", 420, 12, 104);
  txtADistribuir =
      Ligado<TDBText>(this, pnlValores, "txtADistribuir", DS_Total, "A_DISTRIBUIR", 526, 12, 100, 16);

  grpDestino = Grupo(this, "grpDestino", "Destino", kTopoDestino, kAlturaDestinoComBem);
  lblEmpenho = Rotulo(this, grpDestino, "lblEmpenho", "Conta Contábil", 10, kLinha1 + 4, 100);
  DBEdit2 = Ligado<TDBEdit>(this, grpDestino, "DBEdit2", ds, "CODIGO_EMPENHO", 112, kLinha1, 90);
  b_empenho = Pesquisa(this, grpDestino, "b_empenho", 206, kLinha1);
  txtEmpenho = Ligado<TDBText>(this, grpDestino, "txtEmpenho", ds, "DESCRICAO_EMPENHO", 236,
                               kLinha1 + 4, 340, 16);
  lblBem = Rotulo(this, grpDestino, "lblBem", "Bem", 10, kLinha2 + 4, 100);
  DBEdit4 = Ligado<TDBEdit>(this, grpDestino, "DBEdit4", ds, "CODIGO_BEM", 112, kLinha2, 90);
  b_equipamento = Pesquisa(this, grpDestino, "b_equipamento", 206, kLinha2);
  txtBem = Ligado<TDBText>(this, grpDestino, "txtBem", ds, "DESCRICAO_BEM", 236, kLinha2 + 4, 340,
                           16);
  lblObjetoCusto = Rotulo(this, grpDestino, "lblObjetoCusto", "Objeto Custo", 10, kLinha3 + 4, 100);
  DBEdit1 =
      Ligado<TDBEdit>(this, grpDestino, "DBEdit1", ds, "CODIGO_OBJETO_CUSTO", 112, kLinha3, 90);
  b_objeto_custo = Pesquisa(this, grpDestino, "b_objeto_custo", 206, kLinha3);
  txtObjetoCusto = Ligado<TDBText>(this, grpDestino, "txtObjetoCusto", ds, "DESCRICAO_OBJETO_CUSTO",
                                   236, kLinha3 + 4, 340, 16);

  gpbFrotas = Grupo(this, "gpbFrotas", "Frotas", kTopoFrotasComBem, 52);
  Rotulo(this, gpbFrotas, "lblQuantidadeComb", "Quantidade", 10, 24, 100);
  edtQuantidadeComb =
      Ligado<TDBEdit>(this, gpbFrotas, "edtQuantidadeComb", ds, "QUANTIDADE_COMBUSTIVEL", 112, 20, 90);
  Rotulo(this, gpbFrotas, "lblKMAtual", "KM Atual", 236, 24, 70);
  edtKMAtual = Ligado<TDBEdit>(this, gpbFrotas, "edtKMAtual", ds, "KM_ATUAL", 310, 20, 90);

  grpManutencaoIndustrial =
      Grupo(this, "grpManutencaoIndustrial", "Manutenção Industrial", 0, kAlturaGrupoOrdem);
  Rotulo(this, grpManutencaoIndustrial, "lblQTOS", "Quantidade", 10, 24, 80);
  DBEditQTOS = Ligado<TDBEdit>(this, grpManutencaoIndustrial, "DBEditQTOS", ds,
                               "QUANTIDADE_OS_MANUTENCAO", 92, 20, 70);
  Rotulo(this, grpManutencaoIndustrial, "lblNROS", "Ordem Serviço", 170, 24, 86);
  DBEditNROS = Ligado<TDBEdit>(this, grpManutencaoIndustrial, "DBEditNROS", ds,
                               "NUM_OS_MANUTENCAO_INDUSTRIAL", 258, 20, 70);
  b_pesquisaOrdemServicoFrotas =
      Pesquisa(this, grpManutencaoIndustrial, "b_pesquisaOrdemServicoFrotas", 332, 20);
  txtOrdemIndustrial = Ligado<TDBText>(this, grpManutencaoIndustrial, "txtOrdemIndustrial", ds,
                                       "DESC_ORDEM_SERVICO", 362, 24, 262, 16);

  gpOrdemServicoFrotas =
      Grupo(this, "gpOrdemServicoFrotas", "Ordem de Serviço Frotas", 0, kAlturaGrupoOrdem);
  Rotulo(this, gpOrdemServicoFrotas, "lblQTOSFrotas", "Quantidade", 10, 24, 80);
  DBEdit5 = Ligado<TDBEdit>(this, gpOrdemServicoFrotas, "DBEdit5", ds, "QUANTIDADE_OS_MANUTENCAO",
                            92, 20, 70);
  Rotulo(this, gpOrdemServicoFrotas, "lblNROSFrotas", "Ordem Serviço", 170, 24, 86);
  DBEdit6 = Ligado<TDBEdit>(this, gpOrdemServicoFrotas, "DBEdit6", ds, "NUM_OS_FROTAS", 258, 20, 70);
  b_OrdemServicoFrotas = Pesquisa(this, gpOrdemServicoFrotas, "b_OrdemServicoFrotas", 332, 20);
  txtOrdemFrotas = Ligado<TDBText>(this, gpOrdemServicoFrotas, "txtOrdemFrotas", ds,
                                   "DESC_ORDEM_SERVICO", 362, 24, 262, 16);

  auto consulta = [this](const char* nome, const std::string& sql) {
    auto* q = Own<data::TQuery>(this, nome, "TQuery", &Database1());
    q->SetName(nome);
    q->SetSQLText(sql);
    return q;
  };
  Q_INFORMAR_EQUIPAMENTO = consulta(
      "Q_INFORMAR_EQUIPAMENTO",
      "SELECT NVL(C.INFORMAR_EQUIPAMENTO_ITEM, 0) INFORMAR_EQUIPAMENTO,"
      " NVL(C.EXIGE_OS_MNT_APLICACAO_DIRETA, 0) EXIGE_OS_MNT_APLICACAO_DIRETA,"
      " C.TIPO_OS_APLICACAO_DIRETA"
      "  FROM ZELTA_MAT.NOTA_ENTRADA N JOIN ZELTA_MAT.CATEGORIA_NOTA_ENTRADA C"
      "    ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA"
      " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA");
  Q_ObjCusto = consulta("Q_ObjCusto",
                        "SELECT NVL(CODIGO_OBJETO_CUSTO, 0) CODIGO_OBJETO_CUSTO FROM ZELTA_FIS.BEM"
                        " WHERE ID_BEM = :ID_BEM");
  Q_ContaContabil = consulta(
      "Q_ContaContabil",
      std::string("SELECT C.CONTA codigo_empenho, NVL(C.POSSUI_CENTRO_CUSTO, 0) possui_centro_custo,"
                  " (SELECT COUNT(*) FROM ZELTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X"
                  "   WHERE X.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) possui_objeto_custo,"
                  " (SELECT MIN(X.CODIGO_OBJETO_CUSTO) FROM ZELTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X"
                  "   WHERE X.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) primeiro_objeto,"
                  " C.CODIGO_CONTA_CONTABIL codigo_conta_contabil, C.CONTA conta"
                  "  FROM ZELTA_FIS.CONTA_CONTABIL C WHERE C.CONTA = :CODIGO_EMPENHO AND") +
          kEscopoContas + " ORDER BY C.CODIGO_CONTA_CONTABIL");
  for (const char* p : {"CODIGO_EMPENHO", "EMPRESA"})
    Q_ContaContabil->ParamByName(p)->SetDataType(data::ftFloat);

  auto f3 = [](TSpeedButton* b, bool soHabilitado) {
    return [b, soHabilitado](TObject*, Word& Key, TShiftState) {
      if (Key == VK_F3 && (!soHabilitado || b->Enabled())) b->Click();
    };
  };
  DBEdit2->OnKeyDown = f3(b_empenho, false);
  DBEdit4->OnKeyDown = f3(b_equipamento, false);
  DBEditNROS->OnKeyDown = f3(b_pesquisaOrdemServicoFrotas, false);
  DBEdit6->OnKeyDown = f3(b_OrdemServicoFrotas, false);
  DBEdit1->OnKeyDown = f3(b_objeto_custo, true);
  b_empenho->OnClick = [this](TObject* s) { b_empenhoClick(s); };
  b_objeto_custo->OnClick = [this](TObject* s) { b_objeto_custoClick(s); };
  b_equipamento->OnClick = [this](TObject* s) { b_equipamentoClick(s); };
  b_pesquisaOrdemServicoFrotas->OnClick = [this](TObject* s) {
    b_pesquisaOrdemServicoFrotasClick(s);
  };
  b_OrdemServicoFrotas->OnClick = [this](TObject* s) { b_OrdemServicoFrotasClick(s); };
  DBEdit2->OnExit = [this](TObject* s) { DBEdit2Exit(s); };
  DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  DBEdit4->OnExit = [this](TObject* s) { DBEdit4Exit(s); };
  DBEditNROS->OnExit = [this](TObject* s) { DBEditNROSExit(s); };
  DBEdit6->OnExit = [this](TObject* s) { DBEdit6Exit(s); };
  for (TDBEdit* e : {DBEdit3, edtQuantidadeComb, edtKMAtual, DBEditQTOS})
    e->OnExit = [this](TObject* s) { ValorExit(s); };
  FirstTabField = DBEdit3;
  TDetailGridComum::FormCreate(this);
  F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo = this;
}

TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::
    ~TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo() {
  if (F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo == this)
    F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo = nullptr;
}

data::TDataSet& TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::Linha() {
  return item_.Q_Objeto_Custo_Empenho();
}
bool TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::PedeBem() const {
  return DBEdit4->Visible();
}
double TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::Empresa() {
  return Num(item_.Nota().FieldByName("CODIGO_EMPRESA")->Value());
}
double TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::SequencialNota() {
  return Num(item_.Nota().FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::Atualiza_Valores() {
  ReabreTotais(item_);
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::Estilo(TWinControl* c, bool normal) {
  TFont f = c->Font();
  f.Color = normal ? clBlack : clNavy;
  f.Style = normal ? TFontStyles{} : TFontStyles{fsBold};
  c->SetFont(f);
  c->SetColor(normal ? clWhite : clMenu);
  c->SetEnabled(normal);
}

// ------------------------------------------------------------------------------------ show

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::FormShow(TObject* Sender) {
  data::TDataSet& l = Linha();
  // 1.
  plano_contas_unificado = Num(LeConfiguracao("plano_contas_unificado")) == 1 ? 1 : 0;
  indicador_referenciada = contabil::IndicadorReferenciada(Database1(), SequencialNota());
  item_.SetValorAntigo(Num(l.FieldByName("VALOR")->Value()));
  FirstTabField = DBEdit3;
  TF_DetailGrid2::FormShow(Sender);
  Atualiza_Valores();
  // 2.
  Q_INFORMAR_EQUIPAMENTO->Close();
  Q_INFORMAR_EQUIPAMENTO->ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(SequencialNota());
  Q_INFORMAR_EQUIPAMENTO->Open();
  const bool pedeBem = Num(Q_INFORMAR_EQUIPAMENTO->FieldByName("INFORMAR_EQUIPAMENTO")->Value()) == 1;
  for (TControl* c : std::vector<TControl*>{lblBem, DBEdit4, b_equipamento, txtBem})
    c->SetVisible(pedeBem);
  const int linhaObjeto = pedeBem ? kLinha3 : kLinha2;
  lblObjetoCusto->SetTop(linhaObjeto + 4);
  DBEdit1->SetTop(linhaObjeto);
  b_objeto_custo->SetTop(linhaObjeto - 1);
  txtObjetoCusto->SetTop(linhaObjeto + 4);
  DBEdit4->SetTabOrder(1);
  DBEdit1->SetTabOrder(pedeBem ? 2 : 1);
  grpDestino->SetHeight(pedeBem ? kAlturaDestinoComBem : kAlturaDestinoSemBem);
  // 3.
  if (l.State() == data::dsEdit && plano_contas_unificado == 1)
    verifica_conta_contabil(Num(l.FieldByName("CODIGO_EMPENHO")->Value()));
  // 4.
  int altura = kAlturaSemFrotas;
  int proximo = kTopoDestino + grpDestino->Height() + 8;
  if (pedeBem && item_.MaterialFamiliaCombustivel()) {
    gpbFrotas->SetTop(pedeBem ? kTopoFrotasComBem : kTopoFrotasSemBem);
    gpbFrotas->SetVisible(true);
    altura = kAlturaComFrotas;
    proximo = gpbFrotas->Top() + gpbFrotas->Height() + 8;
  } else {
    gpbFrotas->SetVisible(false);
  }
  // 5.
  for (TSpeedButton* b : {b_empenho, b_objeto_custo, b_equipamento}) b->SetEnabled(true);
  for (TWinControl* e : std::vector<TWinControl*>{DBEdit3, DBEdit2, DBEdit1, DBEdit4,
                                                  edtQuantidadeComb, edtKMAtual})
    Estilo(e, true);
  // 6.
  grpManutencaoIndustrial->SetVisible(false);
  gpOrdemServicoFrotas->SetVisible(false);
  if (Num(Q_INFORMAR_EQUIPAMENTO->FieldByName("EXIGE_OS_MNT_APLICACAO_DIRETA")->Value()) == 1) {
    const std::string tipo = Txt(Q_INFORMAR_EQUIPAMENTO->FieldByName("TIPO_OS_APLICACAO_DIRETA")->Value());
    TGroupBox* grupo = tipo == "M" ? grpManutencaoIndustrial : tipo == "F" ? gpOrdemServicoFrotas : nullptr;
    if (grupo) {
      grupo->SetTop(proximo);
      grupo->SetVisible(true);
      altura += grupo->Height();
    }
    if (tipo == "M" && l.State() == data::dsInsert) {
      data::TQuery& os = item_.Q_VerificaOrdemServicoIndustrial();
      os.Close();
      os.ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(SequencialNota());
      os.ParamByName("SEQUENCIAL_ORDEM_SERVICO")->SetAsFloat(0);
      os.Open();
      if (!os.IsEmpty()) {
        l.FieldByName("QUANTIDADE_OS_MANUTENCAO")
            ->SetValue(item_.Item().FieldByName("QUANTIDADE_CONVERSAO")->Value());
        l.FieldByName("NUM_OS_MANUTENCAO_INDUSTRIAL")
            ->SetValue(os.FieldByName("SEQUENCIAL_ORDEM_SERVICO")->Value());
        DBEditNROSExit(DBEditNROS);
      }
    }
  }
  SetHeight(altura);
  // 7. A line of a trip expense is only looked at.
  data::TQuery& viagem = item_.Q_Viagem_Despesa();
  viagem.Close();
  viagem.ParamByName("ID_OBJETO_CUSTO_ITEM_ENTRADA")
      ->SetValue(l.FieldByName("ID_OBJETO_CUSTO_ITEM_ENTRADA")->Value());
  viagem.Open();
  if (!viagem.IsEmpty()) {
    for (TSpeedButton* b : {b_empenho, b_objeto_custo, b_equipamento}) b->SetEnabled(false);
    for (TWinControl* e : std::vector<TWinControl*>{DBEdit3, DBEdit2, DBEdit1, DBEdit4,
                                                    edtQuantidadeComb, edtKMAtual})
      Estilo(e, false);
  }
  // 8.
  try {
    DBEdit2Exit(DBEdit2);
  } catch (const rtl::EAbort&) {
    // Shown; the clerk corrects the commitment.
  }
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::B_NovoClick(TObject* Sender) {
  if (TotalCampo(item_, "A_DISTRIBUIR") == 0 && TotalCampo(item_, "VALOR_DISTRIBUIDO") > 0) {
    MessageDlg("Não há mais Saldo a ser Distribuído!!!", mtWarning, {mbOK});
    return;
  }
  TF_DetailGrid2::B_NovoClick(Sender);
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::ValorExit(TObject*) {
  if (DBEdit3->CanFocus()) Atualiza_Valores();
}

// ------------------------------------------------------------------ account-kind rule

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::verifica_conta_contabil(
    double codigoEmpenho) {
  data::TQuery& c = *Q_ContaContabil;
  c.Close();
  c.ParamByName("CODIGO_EMPENHO")->SetAsFloat(codigoEmpenho);
  c.ParamByName("EMPRESA")->SetAsFloat(Empresa());
  c.Open();
  data::TDataSet& l = Linha();
  if (!l.Editing()) l.Edit();
  const double centro = c.IsEmpty() ? 0 : Num(c.FieldByName("possui_centro_custo")->Value());
  const double objetos = c.IsEmpty() ? 0 : Num(c.FieldByName("possui_objeto_custo")->Value());
  if (centro == 1 && objetos == 1) {
    const rtl::Variant objeto = c.FieldByName("primeiro_objeto")->Value();
    l.FieldByName("CODIGO_OBJETO_CUSTO")->SetValue(objeto);
    l.FieldByName("DESCRICAO_OBJETO_CUSTO")
        ->SetValue(BuscaValor("ZELTA_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO", objeto));
    b_objeto_custo->SetEnabled(false);
    DBEdit1->SetReadOnly(true);
    return;
  }
  if (centro != 0) {
    b_objeto_custo->SetEnabled(true);
    DBEdit1->SetReadOnly(false);
    return;
  }
  l.FieldByName("CODIGO_OBJETO_CUSTO")->Clear();
  l.FieldByName("DESCRICAO_OBJETO_CUSTO")->Clear();
  b_objeto_custo->SetEnabled(false);
  DBEdit1->SetReadOnly(true);
}

// ------------------------------------------------------------------------------ commitment

std::string TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::OrigemEmpenhos(
    bool pesquisa) const {
  const std::string grupoDI =
      " AND EXISTS (SELECT 1 FROM ZELTA_GER.GRUPO_EMPENHO G"
      " WHERE G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO AND G.TIPO IN ('D', 'I'))";
  if (item_.AplicacaoDireta()) {
    return std::string(
               " FROM ZELTA_GER.EMPENHO E WHERE E.ATIVO = 1"
               " AND EXISTS (SELECT 1 FROM ZELTA_MAT.MATERIAL M JOIN ZELTA_MAT.GRUPO G"
               "    ON G.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND G.CODIGO_GRUPO = M.CODIGO_GRUPO"
               "  WHERE M.CODIGO_MATERIAL = :MATERIAL"
               "    AND (NVL(G.PERMITE_TODAS_CONTAS_CONSUMO, 0) = 1"
               "     OR G.CODIGO_EMPENHO = E.CODIGO_EMPENHO"
               "     OR (G.CODIGO_EMPENHO IS NULL AND EXISTS (SELECT 1"
               "          FROM ZELTA_MAT.GRUPO_OBJETO_EMPENHO X"
               "         WHERE X.CODIGO_FAMILIA = G.CODIGO_FAMILIA"
               "           AND X.CODIGO_GRUPO = G.CODIGO_GRUPO"
               "           AND X.CODIGO_EMPENHO = E.CODIGO_EMPENHO))))") +
           contabil::RestricaoReferenciadaItem(indicador_referenciada, "E.CODIGO_CONTA_CONTABIL") +
           (pesquisa ? grupoDI : "");
  }
  if (plano_contas_unificado == 1)
    return std::string(" FROM ZELTA_GER.EMPENHO E WHERE E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1") +
           grupoDI +
           " AND EXISTS (SELECT 1 FROM ZELTA_FIS.CONTA_CONTABIL C WHERE C.CONTA = E.CODIGO_EMPENHO"
           " AND" + kEscopoContas +
           " AND ZELTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0" +
           contabil::RestricaoReferenciadaItem(indicador_referenciada, "C.CODIGO_CONTA_CONTABIL") +
           ")";
  return std::string(" FROM ZELTA_GER.EMPENHO E WHERE E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1") +
         grupoDI +
         " AND EXISTS (SELECT 1 FROM ZELTA_GER.EMPENHO_CONTA EC"
         "   JOIN ZELTA_GER.OBJETO_CUSTO_FUNCIONARIO OCF"
         "     ON OCF.CODIGO_OBJETO_CUSTO = EC.CODIGO_OBJETO_CUSTO"
         "  WHERE EC.CODIGO_EMPENHO = E.CODIGO_EMPENHO AND EC.CODIGO_EMPRESA = :EMPRESA"
         "    AND OCF.CODIGO_FUNCIONARIO = :FUNCIONARIO)";
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::BindsEmpenhos(data::TQuery& q) {
  if (data::TParam* p = q.Params().FindParam("MATERIAL"))
    p->SetAsFloat(Num(item_.Item().FieldByName("CODIGO_MATERIAL")->Value()));
  if (data::TParam* p = q.Params().FindParam("EMPRESA")) p->SetAsFloat(Empresa());
  if (data::TParam* p = q.Params().FindParam("FUNCIONARIO")) p->SetAsFloat(FuncionarioAtual());
  if (data::TParam* p = q.Params().FindParam("NOTA")) p->SetAsFloat(SequencialNota());
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_empenhoClick(TObject*) {
  Foca(DBEdit2);
  if (!F_PesquisaGlobal) Application->CreateForm(F_PesquisaGlobal);
  data::TQuery& q = *F_PesquisaGlobal->Query;
  q.Close();
  // Ordered by code, so that the same candidates always come in the same order.
  q.SetSQLText(std::string("SELECT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"") +
               (plano_contas_unificado == 1 || item_.AplicacaoDireta() ? "Conta Contábil"
                                                                       : "Código Empenho") +
               "\"" + OrigemEmpenhos(true) +
               " AND UPPER(E.DESCRICAO) LIKE :WordSearch ORDER BY E.CODIGO_EMPENHO");
  BindsEmpenhos(q);
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = true;
  const rtl::Variant escolhido = F_PesquisaGlobal->Open();
  data::TDataSet& l = Linha();
  if (escolhido.IsNull() || !l.Editing()) return;
  l.FieldByName("CODIGO_EMPENHO")->SetValue(escolhido);
  DBEdit2Exit(DBEdit2);
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit2Exit(TObject*) {
  data::TDataSet& l = Linha();
  const rtl::Variant codigo = l.FieldByName("CODIGO_EMPENHO")->Value();
  if (!DBEdit2->CanFocus() || Vazio(codigo)) return;
  // 1.
  if (plano_contas_unificado == 1) verifica_conta_contabil(Num(codigo));
  // 2.
  data::TQuery q(&Database1());
  q.SetSQLText("SELECT COUNT(*)" + OrigemEmpenhos(false) + " AND E.CODIGO_EMPENHO = :CODIGO");
  BindsEmpenhos(q);
  q.ParamByName("CODIGO")->SetAsFloat(Num(codigo));
  q.Open();
  // 3.
  if (q.Fields()[0]->AsInteger() == 0) {
    MessageDlg(
        item_.AplicacaoDireta()
            ? "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou pode não "
              "estar no grupo famila deste material! Verifique o cadastro de Conta Contábil!"
        : plano_contas_unificado == 1
            ? "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar "
              "marcada como visível para o módulo financeiro! Verifique o cadastro de Conta "
              "Contábil!"
            : "Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode "
              "não estar ativo ou não ser um empenho financeiro! Verifique no cadastro de "
              "empenho!",
        mtWarning, {mbOK});
    Foca(DBEdit2);
    rtl::Abort();
  }
  // 4.
  if (!l.Editing()) l.Edit();
  l.FieldByName("DESCRICAO_EMPENHO")
      ->SetValue(BuscaValor("ZELTA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", codigo));
}

// ----------------------------------------------------------------------------- cost object

std::string TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::OrigemObjetosCusto() const {
  std::string s =
      " FROM ZELTA_GER.OBJETO_CUSTO O WHERE NVL(O.ATIVO, 1) = 1"
      " AND EXISTS (SELECT 1 FROM ZELTA_GER.OBJETO_CUSTO_FUNCIONARIO OCF"
      "  WHERE OCF.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO"
      "    AND OCF.CODIGO_FUNCIONARIO = :FUNCIONARIO)";
  if (plano_contas_unificado != 1)
    return s +
           " AND EXISTS (SELECT 1 FROM ZELTA_GER.EMPENHO_CONTA EC"
           "  WHERE EC.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO"
           "    AND EC.CODIGO_EMPENHO = :EMPENHO AND EC.CODIGO_EMPRESA = :EMPRESA)";
  if (Q_ContaContabil->Active() && !Q_ContaContabil->IsEmpty() &&
      Num(Q_ContaContabil->FieldByName("possui_objeto_custo")->Value()) > 1)
    return s +
           " AND EXISTS (SELECT 1 FROM ZELTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X"
           "  WHERE X.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO"
           "    AND X.CODIGO_CONTA_CONTABIL = :CONTA_CONTABIL)";
  return s;
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::BindsObjetosCusto(data::TQuery& q) {
  q.ParamByName("FUNCIONARIO")->SetAsFloat(FuncionarioAtual());
  if (data::TParam* p = q.Params().FindParam("EMPENHO"))
    p->SetAsFloat(Num(Linha().FieldByName("CODIGO_EMPENHO")->Value()));
  if (data::TParam* p = q.Params().FindParam("EMPRESA")) p->SetAsFloat(Empresa());
  if (data::TParam* p = q.Params().FindParam("CONTA_CONTABIL"))
    p->SetAsFloat(Num(Q_ContaContabil->FieldByName("codigo_conta_contabil")->Value()));
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_objeto_custoClick(TObject*) {
  if (plano_contas_unificado == 1)
    verifica_conta_contabil(Num(Linha().FieldByName("CODIGO_EMPENHO")->Value()));
  Foca(DBEdit1);
  if (!F_PesquisaGlobal) Application->CreateForm(F_PesquisaGlobal);
  data::TQuery& q = *F_PesquisaGlobal->Query;
  q.Close();
  q.SetSQLText("SELECT O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO \"Código\"" +
               OrigemObjetosCusto() +
               " AND UPPER(O.DESCRICAO) LIKE :WordSearch ORDER BY O.CODIGO_OBJETO_CUSTO");
  BindsObjetosCusto(q);
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = true;
  const rtl::Variant escolhido = F_PesquisaGlobal->Open();
  data::TDataSet& l = Linha();
  if (escolhido.IsNull() || !l.Editing()) return;
  l.FieldByName("CODIGO_OBJETO_CUSTO")->SetValue(escolhido);
  DBEdit1Exit(DBEdit1);
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit1Exit(TObject*) {
  data::TDataSet& l = Linha();
  const rtl::Variant codigo = l.FieldByName("CODIGO_OBJETO_CUSTO")->Value();
  if (!DBEdit1->CanFocus() || Vazio(codigo)) return;
  if (plano_contas_unificado == 1)
    verifica_conta_contabil(Num(l.FieldByName("CODIGO_EMPENHO")->Value()));
  data::TQuery q(&Database1());
  q.SetSQLText("SELECT O.DESCRICAO" + OrigemObjetosCusto() +
               " AND O.CODIGO_OBJETO_CUSTO = :CODIGO");
  BindsObjetosCusto(q);
  q.ParamByName("CODIGO")->SetAsFloat(Num(codigo));
  q.Open();
  if (q.IsEmpty()) {
    MessageDlg("Objeto Custo não cadastrado ou não permitido para o usuário ou não está Ativo!",
               mtWarning, {mbOK});
    Foca(DBEdit1->ReadOnly() ? static_cast<TWinControl*>(DBEdit4) : DBEdit1);
    rtl::Abort();
  }
  if (!l.Editing()) l.Edit();
  l.FieldByName("DESCRICAO_OBJETO_CUSTO")->SetValue(q.FieldByName("DESCRICAO")->Value());
}

// ----------------------------------------------------------------------------------- asset

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_equipamentoClick(TObject*) {
  Foca(DBEdit4);
  if (!F_PesquisaGlobal) Application->CreateForm(F_PesquisaGlobal);
  data::TQuery& q = *F_PesquisaGlobal->Query;
  q.Close();
  q.SetSQLText(
      "SELECT SUBSTR(D.DESCRICAO, 1, 40) \"Descrição\", D.CODIGO_BEM \"Código\", D.PLACA \"Placa\""
      "  FROM (SELECT B.DESCRICAO, B.CODIGO_BEM, E.NUMERO_PLACA PLACA"
      "          FROM ZELTA_FRO.EQUIPAMENTO E JOIN ZELTA_FIS.BEM B ON B.ID_BEM = E.ID_BEM"
      "         WHERE E.ATIVO_INATIVO = 'A'"
      "        UNION ALL"
      "        SELECT B.DESCRICAO, B.CODIGO_BEM, CAST(NULL AS VARCHAR2(8)) PLACA"
      "          FROM ZELTA_MAN.OBJETO_INDUSTRIA O JOIN ZELTA_FIS.BEM B ON B.ID_BEM = O.ID_BEM) D"
      " WHERE UPPER(D.DESCRICAO) LIKE :WordSearch ORDER BY D.DESCRICAO");
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = true;
  const rtl::Variant escolhido = F_PesquisaGlobal->Open();
  data::TDataSet& l = Linha();
  if (escolhido.IsNull() || !l.Editing()) return;
  l.FieldByName("CODIGO_BEM")->SetValue(escolhido);
  DBEdit4Exit(DBEdit4);
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit4Exit(TObject*) {
  data::TDataSet& l = Linha();
  const rtl::Variant codigo = l.FieldByName("CODIGO_BEM")->Value();
  if (!DBEdit4->CanFocus() || Vazio(codigo)) return;
  double objeto = 0;
  // 1.
  if (Num(codigo) != 0) {
    auto bem = BemDoGrupo(codigo, Empresa());
    if (bem->IsEmpty()) {
      MessageDlg("ATENÇÃO: O Bem não foi localizado !", mtError, {mbOK});
      Foca(DBEdit4);
      rtl::Abort();
    }
    if (Txt(bem->FieldByName("ATIVO")->Value()) != "A") {
      MessageDlg("ATENÇÃO: O Bem encontra-se Inativo no sistema. Verifique!", mtError, {mbOK});
      Foca(DBEdit4);
      rtl::Abort();
    }
    if (!l.Editing()) l.Edit();
    l.FieldByName("DESCRICAO_BEM")->SetValue(bem->FieldByName("DESCRICAO")->Value());
    objeto = Num(bem->FieldByName("CODIGO_OBJETO_CUSTO")->Value());
  }
  // 2. The asset's own cost object replaces the line's.
  if (!DBEdit1->ReadOnly()) {
    if (!l.Editing()) l.Edit();
    l.FieldByName("CODIGO_OBJETO_CUSTO")->SetAsFloat(objeto);
    DBEdit1Exit(DBEdit1);
  }
}

// -------------------------------------------------------------------------- service orders

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_pesquisaOrdemServicoFrotasClick(
    TObject*) {
  if (!F_PesquisaGlobal) Application->CreateForm(F_PesquisaGlobal);
  data::TQuery& q = *F_PesquisaGlobal->Query;
  q.Close();
  q.SetSQLText(
      "SELECT O.SEQUENCIAL_ORDEM_SERVICO \"Ordem Serviço\", O.DESCRICAO \"Descrição\","
      " O.DATA_ABERTURA \"Data Abertura\" FROM ZELTA_MAN.ORDEM_SERVICO O"
      " WHERE O.DATA_FECHAMENTO IS NULL"
      "   AND TO_CHAR(O.SEQUENCIAL_ORDEM_SERVICO) LIKE :WordSearch"
      " ORDER BY O.DATA_ABERTURA DESC, O.SEQUENCIAL_ORDEM_SERVICO DESC");
  F_PesquisaGlobal->ResultField = 1;
  F_PesquisaGlobal->WordSearch = true;
  const rtl::Variant escolhido = F_PesquisaGlobal->Open();
  Foca(DBEditNROS);
  data::TDataSet& l = Linha();
  if (escolhido.IsNull() || !l.Editing()) return;
  l.FieldByName("NUM_OS_MANUTENCAO_INDUSTRIAL")->SetValue(escolhido);
  DBEditNROSExit(DBEditNROS);
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEditNROSExit(TObject*) {
  data::TDataSet& l = Linha();
  const rtl::Variant numero = l.FieldByName("NUM_OS_MANUTENCAO_INDUSTRIAL")->Value();
  if (Vazio(numero)) return;
  const rtl::Variant descricao =
      ValorConsulta("SELECT DESCRICAO FROM ZELTA_MAN.ORDEM_SERVICO WHERE SEQUENCIAL_ORDEM_SERVICO = :N",
                    {{"N", rtl::Variant(Num(numero))}});
  const bool existe = Num(ValorConsulta("SELECT COUNT(*) FROM ZELTA_MAN.ORDEM_SERVICO"
                                        " WHERE SEQUENCIAL_ORDEM_SERVICO = :N",
                                        {{"N", rtl::Variant(Num(numero))}})) > 0;
  if (!l.Editing()) l.Edit();
  if (existe) {
    l.FieldByName("DESC_ORDEM_SERVICO")->SetValue(descricao);
  } else {
    // An unknown order is only given up.
    l.FieldByName("DESC_ORDEM_SERVICO")->Clear();
    l.FieldByName("NUM_OS_MANUTENCAO_INDUSTRIAL")->Clear();
  }
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_OrdemServicoFrotasClick(TObject*) {
  data::TDataSet& l = Linha();
  if (Vazio(l.FieldByName("CODIGO_BEM")->Value())) {
    MessageDlg("É Necessário Infromar o Bem!", mtWarning, {mbOK});
    rtl::Abort();
  }
  if (!F_PesquisaGlobal) Application->CreateForm(F_PesquisaGlobal);
  data::TQuery& q = *F_PesquisaGlobal->Query;
  q.Close();
  q.SetSQLText(
      "SELECT O.NUMERO_ORDEM_SERVICO \"Ordem Serviço\", O.DATA_ABERTURA \"Data Abertura\""
      "  FROM ZELTA_FRO.ORDEM_SERVICO O JOIN ZELTA_FRO.EQUIPAMENTO E"
      "    ON E.CODIGO_EQUIPAMENTO = O.CODIGO_EQUIPAMENTO"
      "  JOIN ZELTA_FIS.BEM B ON B.ID_BEM = E.ID_BEM"
      " WHERE O.DATA_FECHAMENTO IS NULL AND B.CODIGO_BEM = :CODIGO_BEM"
      "   AND TO_CHAR(O.NUMERO_ORDEM_SERVICO) LIKE :WordSearch"
      " ORDER BY O.DATA_ABERTURA DESC, O.NUMERO_ORDEM_SERVICO DESC");
  q.ParamByName("CODIGO_BEM")->SetAsFloat(Num(l.FieldByName("CODIGO_BEM")->Value()));
  F_PesquisaGlobal->ResultField = 1;
  F_PesquisaGlobal->WordSearch = true;
  const rtl::Variant escolhido = F_PesquisaGlobal->Open();
  Foca(DBEdit6);
  if (escolhido.IsNull() || !l.Editing()) return;
  l.FieldByName("NUM_OS_FROTAS")->SetValue(escolhido);
  DBEdit6Exit(DBEdit6);
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit6Exit(TObject*) {
  data::TDataSet& l = Linha();
  const double numero = Num(l.FieldByName("NUM_OS_FROTAS")->Value());
  if (numero == 0) return;
  if (Vazio(l.FieldByName("CODIGO_BEM")->Value())) {
    MessageDlg("É Necessário Infromar o Bem!", mtWarning, {mbOK});
    rtl::Abort();
  }
  const rtl::Variant abertura = ValorConsulta(
      "SELECT O.DATA_ABERTURA FROM ZELTA_FRO.ORDEM_SERVICO O JOIN ZELTA_FRO.EQUIPAMENTO E"
      "    ON E.CODIGO_EQUIPAMENTO = O.CODIGO_EQUIPAMENTO"
      "  JOIN ZELTA_FIS.BEM B ON B.ID_BEM = E.ID_BEM"
      " WHERE O.NUMERO_ORDEM_SERVICO = :N AND O.DATA_FECHAMENTO IS NULL AND B.CODIGO_BEM = :BEM",
      {{"N", rtl::Variant(numero)}, {"BEM", rtl::Variant(Num(l.FieldByName("CODIGO_BEM")->Value()))}});
  if (!l.Editing()) l.Edit();
  if (abertura.IsNull()) {
    MessageDlg("ATENÇÃO! Ordem de Serviço não localizado. Por favor verifique.", mtWarning, {mbOK});
    l.FieldByName("NUM_OS_FROTAS")->Clear();
    rtl::Abort();
  }
  l.FieldByName("DESC_ORDEM_SERVICO")->SetAsString(rtl::FormatDateTime("dd/mm/yyyy", abertura.AsDateTime()));
}
