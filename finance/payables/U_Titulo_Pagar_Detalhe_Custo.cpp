// The cost distribution of a payable: the tab of the detail window, the row dialog, the rights
// and row checks, the regeneration from the inbound invoice, the distribution by table and the
// total check.
#include "finance/payables/U_Titulo_Pagar_Detalhe_Custo.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "finance/payables/ConsultaPagar.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace {

double NumeroDe(const rtl::Variant& v) {
  return v.IsNull() ? 0.0 : v.AsFloat();
}
std::string TextoDe(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}

[[noreturn]] void Recusa(const std::string& mensagem, TMsgDlgType tipo, TWinControl* foco = nullptr) {
  MessageDlg(mensagem, tipo, {mbOK});
  if (foco && foco->CanFocus()) foco->SetFocus();
  rtl::Abort();
}

const char* const kAcoes[] = {"adicionar", "alterar", "excluir"};

const char* const kSqlCusto =
    "SELECT C.ID_CUSTO_TITULO_PAGAR, C.SEQUENCIAL_TITULO_PAGAR, C.CODIGO_EMPENHO,\n"
    "       C.CODIGO_OBJETO_CUSTO, C.VALOR, C.ORIGEM, C.OBSERVACAO, C.ID_HISTORICO,\n"
    "       CASE WHEN C.CODIGO_OBJETO_CUSTO IS NULL THEN NULL ELSE '(' ||"
    " TRIM(TO_CHAR(O.CODIGO_OBJETO_CUSTO)) || ') ' || TRIM(O.DESCRICAO) END DESCRICAO_OBJETO_CUSTO,\n"
    "       '(' || TRIM(TO_CHAR(E.CODIGO_EMPENHO)) || ') ' || TRIM(E.DESCRICAO) DESCRICAO_EMPENHO,\n"
    "       H.CODIGO_HISTORICO, H.DESCRICAO DESCRICAO_HISTORICO\n"
    "  FROM ZELTA_FIN.CUSTO_TITULO_PAGAR C\n"
    "  JOIN ZELTA_GER.EMPENHO E ON E.CODIGO_EMPENHO = C.CODIGO_EMPENHO\n"
    "  LEFT JOIN ZELTA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = C.CODIGO_OBJETO_CUSTO\n"
    "  LEFT JOIN ZELTA_FIS.HISTORICO H ON H.ID_HISTORICO = C.ID_HISTORICO\n"
    " WHERE C.SEQUENCIAL_TITULO_PAGAR = :TITULO\n"
    " ORDER BY C.CODIGO_OBJETO_CUSTO, C.ID_CUSTO_TITULO_PAGAR";

// Accounts of the title's company or of the head office it is a branch of.
const char* const kContaDaEmpresa =
    " AND (CC.CODIGO_EMPRESA = :EMP OR CC.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA"
    " FROM ZELTA_FIS.FILIAL FI WHERE FI.CODIGO_EMPRESA_FILIAL = :EMP))";

// The session user's employee code (none: 0, which no link holds).
double Funcionario() {
  auto q = ConsultaPagar(
      "SELECT MAX(CODIGO_FUNCIONARIO) FROM ZELTA_RH.FUNCIONARIO WHERE USERNAME = TRIM(USER)");
  return NumeroDe(q->Fields()[0]->Value());
}

struct TConta {
  bool existe = false;
  double centro_custo = 0;
  int objetos = 0;
  rtl::Variant objeto, descricao;
};

TConta FatosConta(const rtl::Variant& empenho, const rtl::Variant& empresa) {
  TConta c;
  auto q = ConsultaPagar(
      std::string("SELECT CC.POSSUI_CENTRO_CUSTO,"
                  " (SELECT COUNT(*) FROM ZELTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO"
                  "   WHERE CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) OBJETOS,"
                  " (SELECT MAX(CO.CODIGO_OBJETO_CUSTO) FROM ZELTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO"
                  "   WHERE CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) OBJETO"
                  "  FROM ZELTA_FIS.CONTA_CONTABIL CC WHERE CC.CONTA = :E") +
          kContaDaEmpresa,
      {{"E", empenho}, {"EMP", empresa}});
  if (q->IsEmpty()) return c;
  c.existe = true;
  c.centro_custo = NumeroDe(q->Fields()[0]->Value());
  c.objetos = static_cast<int>(NumeroDe(q->Fields()[1]->Value()));
  if (c.objetos == 1) {
    c.objeto = q->Fields()[2]->Value();
    c.descricao = BuscaValor("ZELTA_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO", c.objeto);
  }
  return c;
}

bool Existe(const std::string& sql, std::initializer_list<std::pair<const char*, rtl::Variant>> v) {
  return !ConsultaPagar(sql, v)->IsEmpty();
}

// The object is linked to the user and to the item for the company (plain chart).
bool ObjetoDoUsuarioPlano(const rtl::Variant& objeto, const rtl::Variant& empenho,
                          const rtl::Variant& empresa, double usuario) {
  return Existe(
      "SELECT 1 FROM ZELTA_GER.OBJETO_CUSTO_FUNCIONARIO OCF JOIN ZELTA_GER.EMPENHO_CONTA EC"
      "   ON EC.CODIGO_OBJETO_CUSTO = OCF.CODIGO_OBJETO_CUSTO"
      " WHERE OCF.CODIGO_OBJETO_CUSTO = :O AND OCF.CODIGO_FUNCIONARIO = :U"
      "   AND EC.CODIGO_EMPENHO = :E AND EC.CODIGO_EMPRESA = :EMP",
      {{"O", objeto}, {"U", usuario}, {"E", empenho}, {"EMP", empresa}});
}

// The object is active, linked to the user and bound to the account (unified chart).
bool ObjetoDoUsuarioUnificado(const rtl::Variant& objeto, const rtl::Variant& empenho,
                              const rtl::Variant& empresa, double usuario) {
  return Existe(
      std::string("SELECT 1 FROM ZELTA_GER.OBJETO_CUSTO O"
                  "  JOIN ZELTA_GER.OBJETO_CUSTO_FUNCIONARIO OCF"
                  "    ON OCF.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO"
                  "  JOIN ZELTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO"
                  "    ON CO.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO"
                  "  JOIN ZELTA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = CO.CODIGO_CONTA_CONTABIL"
                  " WHERE O.CODIGO_OBJETO_CUSTO = :O AND NVL(O.ATIVO, 1) = 1"
                  "   AND OCF.CODIGO_FUNCIONARIO = :U AND CC.CONTA = :E") +
          kContaDaEmpresa,
      {{"O", objeto}, {"U", usuario}, {"E", empenho}, {"EMP", empresa}});
}

bool ObjetoNaConta(const rtl::Variant& objeto, const rtl::Variant& empenho,
                   const rtl::Variant& empresa, bool exigeAtivo) {
  return Existe(
      std::string("SELECT 1 FROM ZELTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO"
                  "  JOIN ZELTA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = CO.CODIGO_CONTA_CONTABIL"
                  "  JOIN ZELTA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = CO.CODIGO_OBJETO_CUSTO"
                  " WHERE CO.CODIGO_OBJETO_CUSTO = :O AND CC.CONTA = :E") +
          (exigeAtivo ? " AND NVL(O.ATIVO, 1) = 1" : "") + kContaDaEmpresa,
      {{"O", objeto}, {"E", empenho}, {"EMP", empresa}});
}

// An active financial item of an expense or non-operating group.
const char* const kEmpenhoFinanceiro =
    "SELECT 1 FROM ZELTA_GER.EMPENHO E JOIN ZELTA_GER.GRUPO_EMPENHO G"
    "   ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO"
    " WHERE E.CODIGO_EMPENHO = :E AND NVL(E.ATIVO, 0) = 1 AND NVL(E.TIPO_EMPENHO_FINANCEIRO, 0) = 1"
    "   AND G.TIPO IN ('D', 'I')";

}  // namespace

std::string TextoTotalRateio(double valor) {
  return rtl::FormatFloat("##,###,###,##0.00", valor);
}

// ------------------------------------------------------------------------------ the tab

void TF_Titulo_Pagar_Detalhe::MontaDistribuicao() {
  Q_Custo_Titulo_Pagar_ = Own<data::TQuery>(this, "Q_Custo_Titulo_Pagar", "TQuery", &Database1());
  Q_Custo_Titulo_Pagar_->SetSQLText(kSqlCusto);
  Q_Custo_Titulo_Pagar_->ParamByName("TITULO")->SetDataType(data::ftFloat);
  UpdateCusto = Own<data::TUpdateSQL>(this, "UpdateCusto", "TUpdateSQL");
  UpdateCusto->SetInsertSQL(rtl::TStringList{
      "INSERT INTO ZELTA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR,"
      " CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, VALOR, OBSERVACAO, ID_HISTORICO) VALUES"
      " (:ID_CUSTO_TITULO_PAGAR, :SEQUENCIAL_TITULO_PAGAR, :CODIGO_OBJETO_CUSTO, :CODIGO_EMPENHO,"
      " NVL(:VALOR, 0), :OBSERVACAO, :ID_HISTORICO)"});
  UpdateCusto->SetModifySQL(rtl::TStringList{
      "UPDATE ZELTA_FIN.CUSTO_TITULO_PAGAR SET SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR,"
      " CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO = :CODIGO_EMPENHO,"
      " VALOR = NVL(:VALOR, 0), OBSERVACAO = :OBSERVACAO, ID_HISTORICO = :ID_HISTORICO"
      " WHERE ID_CUSTO_TITULO_PAGAR = :OLD_ID_CUSTO_TITULO_PAGAR"});
  UpdateCusto->SetDeleteSQL(rtl::TStringList{
      "DELETE FROM ZELTA_FIN.CUSTO_TITULO_PAGAR WHERE ID_CUSTO_TITULO_PAGAR = :OLD_ID_CUSTO_TITULO_PAGAR"});
  Q_Custo_Titulo_Pagar_->SetCachedUpdates(true);
  Q_Custo_Titulo_Pagar_->SetUpdateObject(UpdateCusto);
  DS_Custo = Own<data::TDataSource>(this, "DS_Custo", "TDataSource");
  DS_Custo->SetDataSet(Q_Custo_Titulo_Pagar_);
  Q_Total_Custo = Own<data::TQuery>(this, "Q_Total_Custo", "TQuery", &Database1());
  Q_Total_Custo->SetSQLText(
      "SELECT SUM(C.VALOR) VALOR_DISTRIBUIDO, T.VALOR - SUM(C.VALOR) A_DISTRIBUIR"
      "  FROM ZELTA_FIN.TITULO_PAGAR T JOIN ZELTA_FIN.CUSTO_TITULO_PAGAR C"
      "    ON C.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR"
      " WHERE T.SEQUENCIAL_TITULO_PAGAR = :TITULO GROUP BY T.VALOR");
  Q_Total_Custo->ParamByName("TITULO")->SetDataType(data::ftFloat);

  data::TQuery& c = *Q_Custo_Titulo_Pagar_;
  c.AfterOpen = [](data::TDataSet& d) { d.FieldByName("VALOR")->SetDisplayFormat("##,###,##0.00"); };
  // The remaining amount is proposed for a new part.
  c.AfterInsert = [this](data::TDataSet& d) {
    d.FieldByName("ID_CUSTO_TITULO_PAGAR")->SetValue(ProximoSequencial("ZELTA_FIN.SQ_CUSTO_TITULO_PAGAR"));
    d.FieldByName("SEQUENCIAL_TITULO_PAGAR")->SetValue(Campo("SEQUENCIAL_TITULO_PAGAR"));
    AtualizaTotaisCusto();
    d.FieldByName("VALOR")->SetValue(Q_Total_Custo->IsEmpty()
                                         ? Campo("VALOR")
                                         : Q_Total_Custo->FieldByName("A_DISTRIBUIR")->Value());
  };
  c.BeforePost = [this](data::TDataSet& d) {
    const rtl::Variant empresa = Campo("CODIGO_EMPRESA");
    const rtl::Variant empenho = d.FieldByName("CODIGO_EMPENHO")->Value();
    const rtl::Variant objeto = d.FieldByName("CODIGO_OBJETO_CUSTO")->Value();
    const bool unificado = plano_contas_unificado == 1;
    const double usuario = Funcionario();
    const TConta conta = unificado ? FatosConta(empenho, empresa) : TConta{};
    const bool variosObjetos = conta.objetos > 1;
    // 1. The user's rights on the item and the object.
    if (TextoDe(LeConfiguracao("calculo_faturamento")) != "METODO_C") {
      if (!unificado) {
        if (!Existe("SELECT 1 FROM ZELTA_GER.EMPENHO_CONTA EC JOIN ZELTA_GER.OBJETO_CUSTO_FUNCIONARIO OCF"
                    "   ON OCF.CODIGO_OBJETO_CUSTO = EC.CODIGO_OBJETO_CUSTO"
                    " WHERE EC.CODIGO_EMPENHO = :E AND EC.CODIGO_EMPRESA = :EMP"
                    "   AND OCF.CODIGO_FUNCIONARIO = :U",
                    {{"E", empenho}, {"EMP", empresa}, {"U", usuario}}))
          Recusa("Empenho Inexistente ou não permitido para o usuário!", mtWarning);
        if (!objeto.IsNull() && !ObjetoDoUsuarioPlano(objeto, empenho, empresa, usuario))
          Recusa("Objeto Custo Inexistente ou não permitido para o usuário!", mtWarning);
      } else {
        const bool algum = Existe(
            std::string("SELECT 1 FROM ZELTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO"
                        "  JOIN ZELTA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = CO.CODIGO_CONTA_CONTABIL"
                        "  JOIN ZELTA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = CO.CODIGO_OBJETO_CUSTO"
                        "  JOIN ZELTA_GER.OBJETO_CUSTO_FUNCIONARIO OCF"
                        "    ON OCF.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO"
                        " WHERE CC.CONTA = :E AND NVL(O.ATIVO, 1) = 1 AND OCF.CODIGO_FUNCIONARIO = :U") +
                kContaDaEmpresa,
            {{"E", empenho}, {"U", usuario}, {"EMP", empresa}});
        if (!algum && variosObjetos)
          Recusa("Conta Contábil Inexistente ou não permitida para o usuário!", mtWarning);
        if (!objeto.IsNull() && variosObjetos &&
            !ObjetoDoUsuarioUnificado(objeto, empenho, empresa, usuario))
          Recusa("Objeto Custo não permitido para o usuário ou Objeto de Custo não configurado para"
                 " a conta, verifique no Plano de Contas Unificado, aba Objeto Custo!",
                 mtWarning);
      }
    }
    // 2. Item and object fit together.
    if (!unificado) {
      if (!Existe("SELECT 1 FROM ZELTA_GER.EMPENHO_CONTA EC JOIN ZELTA_GER.EMPENHO E"
                  "   ON E.CODIGO_EMPENHO = EC.CODIGO_EMPENHO"
                  " WHERE EC.CODIGO_EMPENHO = :E AND EC.CODIGO_EMPRESA = :EMP"
                  "   AND EC.CODIGO_OBJETO_CUSTO = :O AND NVL(E.ATIVO, 0) = 1"
                  "   AND NVL(E.TIPO_EMPENHO_FINANCEIRO, 0) = 1",
                  {{"E", empenho}, {"EMP", empresa}, {"O", objeto}}))
        Recusa("Empenho não cadastrado ou não permitido para o objeto de custo!", mtWarning);
    } else if (variosObjetos && !ObjetoNaConta(objeto, empenho, empresa, false)) {
      Recusa("Conta Contábil não cadastrada ou não permitida para o objeto de custo!", mtWarning);
    }
    // 3. The object is the user's.
    if (!objeto.IsNull()) {
      const bool ok = unificado ? ObjetoDoUsuarioUnificado(objeto, empenho, empresa, usuario)
                                : ObjetoDoUsuarioPlano(objeto, empenho, empresa, usuario);
      if (!ok && (!unificado || variosObjetos))
        Recusa("Objeto Custo não cadastrado ou não permitido para o usuário!", mtWarning);
    }
    // 4. Group type.
    if (!Existe("SELECT 1 FROM ZELTA_GER.EMPENHO E JOIN ZELTA_GER.GRUPO_EMPENHO G"
                "   ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO"
                " WHERE E.CODIGO_EMPENHO = :E AND G.TIPO IN ('D', 'I')",
                {{"E", empenho}}))
      Recusa("O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não"
             " Operacionais' !",
             mtError);
    // 5. Minimum term: the company's while open, an item's own whenever it has one.
    {
      auto p = ConsultaPagar(
          "SELECT NVL(DIAS_MINIMO_VENCIMENTO, 0) FROM ZELTA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :E",
          {{"E", Campo("CODIGO_EMPRESA_LOCAL")}});
      double minimo = p->IsEmpty() || !Campo("DATA_BAIXA").IsNull() ? 0 : NumeroDe(p->Fields()[0]->Value());
      const double dias = std::floor(Num("DATA_VENCIMENTO")) - std::floor(Num("DATA_EMISSAO"));
      auto e = ConsultaPagar(
          "SELECT NVL(MIN(PE.DIAS_MINIMO_VENCIMENTO), -1) FROM ZELTA_FIN.PARAMETROS_EMPENHO PE"
          "  JOIN ZELTA_FIN.PARAMETROS P ON P.ID_PARAMETRO = PE.ID_PARAMETRO"
          " WHERE PE.CODIGO_EMPENHO = :I AND P.CODIGO_EMPRESA = :E",
          {{"I", empenho}, {"E", empresa}});
      const double porEmpenho = NumeroDe(e->Fields()[0]->Value());
      if (porEmpenho >= 0) minimo = porEmpenho;
      if (minimo > 0 && dias < minimo &&
          LiberacaoVencimentoPagar(Txt("NUMERO_TITULO"),
                                   rtl::AnsiUpperCase(rtl::Trim(UsuarioAtual())),
                                   static_cast<std::int64_t>(Num("CODIGO_EMPRESA")),
                                   static_cast<std::int64_t>(Num("CODIGO_FORNECEDOR")),
                                   rtl::TDateTime(Num("DATA_VENCIMENTO"))) == 0)
        Recusa("O prazo de vencimento deve ser maior que " + rtl::FloatToStr(minimo) + " dias!",
               mtInformation);
    }
    // 6. The unified chart's account rules.
    if (unificado) {
      if (F_Custo) F_Custo->verifica_conta_contabil(empenho);
      const TConta c = FatosConta(empenho, empresa);
      const rtl::Variant obj = d.FieldByName("CODIGO_OBJETO_CUSTO")->Value();
      if (c.objetos >= 1 && (obj.IsNull() || !ObjetoNaConta(obj, empenho, empresa, true)))
        Recusa("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ",
               mtError);
      if (c.existe && c.centro_custo == 0) d.FieldByName("CODIGO_OBJETO_CUSTO")->SetValue(rtl::Variant());
      if (!empenho.IsNull() &&
          !Existe(std::string(kEmpenhoFinanceiro) +
                      " AND EXISTS (SELECT 1 FROM ZELTA_FIS.CONTA_CONTABIL CC WHERE CC.CONTA = :E"
                      " AND ZELTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0" +
                      kContaDaEmpresa + ")",
                  {{"E", empenho}, {"EMP", empresa}}))
        Recusa("Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário"
               " configurá-la no cadastro de Plano de Contas! ",
               mtError);
    }
    // 7. The invoice's distribution decides a title of an inbound invoice after the cut-over.
    const bool novo = d.State() == data::dsInsert;
    auto mudou = [&d](const char* f) {
      const rtl::Variant a = d.FieldByName(f)->OldValue(), b = d.FieldByName(f)->Value();
      return a.IsNull() != b.IsNull() || (!a.IsNull() && a.AsFloat() != b.AsFloat());
    };
    if ((novo || mudou("CODIGO_EMPENHO") || mudou("CODIGO_OBJETO_CUSTO")) && TravadoPelaNota())
      Recusa("Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados"
             " de Notas de Entrada, é necessário ajustar a Distribuição Financeira da Nota!",
             mtError);
    // 8.
    d.FieldByName("ID_HISTORICO")->SetValue(
        d.FieldByName("CODIGO_HISTORICO")->IsNull()
            ? rtl::Variant()
            : BuscaValor("ZELTA_FIS.HISTORICO", "ID_HISTORICO", "CODIGO_HISTORICO",
                         d.FieldByName("CODIGO_HISTORICO")->Value()));
  };
  c.BeforeDelete = [this](data::TDataSet&) {
    if (TravadoPelaNota())
      Recusa("Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados"
             " de Notas de Entrada, é necessário ajustar a Distribuição Financeira da Nota!",
             mtError);
  };
  c.AfterScroll = [this](data::TDataSet&) { AtualizaTotaisCusto(); };

  TTabSheet* p = TabDistribuicao;
  auto botao = [this, p](const char* nome, const char* legenda, int x) {
    auto* b = new TSpeedButton(this);
    b->SetName(nome);
    b->SetParent(p);
    b->SetCaption(legenda);
    b->SetBounds(x, 8, 90, 26);
    return b;
  };
  b_adiciona = botao("b_adiciona", "A&diciona", 8);
  b_modifica = botao("b_modifica", "M&odifica", 104);
  b_exclui = botao("b_exclui", "E&xclui", 200);
  dbg_Custo = new TDBGrid(this);
  dbg_Custo->SetName("dbg_Custo");
  dbg_Custo->SetParent(p);
  dbg_Custo->SetBounds(8, 40, 868, 300);
  dbg_Custo->SetReadOnly(true);
  dbg_Custo->SetDataSource(DS_Custo);
  dbg_Custo->AddColumn("VALOR", "Valor", 110);
  dbg_Custo->AddColumn("DESCRICAO_OBJETO_CUSTO", "Objeto Custo", 340);
  dbg_Custo->AddColumn("DESCRICAO_EMPENHO", "Empenho", 380);
  controles::Rotulo(this, p, "Label_ValorTitulo", "Valor Título", 8, 352, 100);
  lblValorTitulo = controles::Rotulo(this, p, "lblValorTitulo", "", 8, 370, 120);
  controles::Rotulo(this, p, "Label_Distribuido", "Distribuído", 140, 352, 100);
  lblDistribuido = controles::Rotulo(this, p, "lblDistribuido", "", 140, 370, 120);
  controles::Rotulo(this, p, "Label_ADistribuir", "A Distribuir", 272, 352, 100);
  lblADistribuir = controles::Rotulo(this, p, "lblADistribuir", "", 272, 370, 120);

  Panel12 = new TPanel(this);
  Panel12->SetName("Panel12");
  Panel12->SetParent(p);
  Panel12->SetCaption("");
  Panel12->SetBounds(420, 348, 456, 48);
  controles::Rotulo(this, Panel12, "Label_Tabela", "Tabela", 8, 4, 60);
  Edit2 = controles::Campo(this, Panel12, "Edit2", 8, 20, 80);
  SpeedButton4 = controles::Pesquisa(this, Panel12, "SpeedButton4", 92, 20);
  Label44 = controles::Rotulo(this, Panel12, "Label44", "", 120, 23, 200);
  SpeedButton5 = new TSpeedButton(this);
  SpeedButton5->SetName("SpeedButton5");
  SpeedButton5->SetParent(Panel12);
  SpeedButton5->SetCaption("Incluir");
  SpeedButton5->SetBounds(330, 16, 110, 26);
  Edit2->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) SpeedButton4->Click();
  };
}

void TF_Titulo_Pagar_Detalhe::AbreCusto() {
  data::TQuery& c = *Q_Custo_Titulo_Pagar_;
  c.Close();
  c.ParamByName("TITULO")->SetValue(Campo("SEQUENCIAL_TITULO_PAGAR"));
  c.Open();
  AtualizaTotaisCusto();
}

void TF_Titulo_Pagar_Detalhe::AtualizaTotaisCusto() {
  Q_Total_Custo->Close();
  Q_Total_Custo->ParamByName("TITULO")->SetValue(Campo("SEQUENCIAL_TITULO_PAGAR"));
  Q_Total_Custo->Open();
  const std::string mascara = Txt("MASCARA").empty() ? ",0.00" : Txt("MASCARA");
  for (const char* f : {"VALOR_DISTRIBUIDO", "A_DISTRIBUIR"})
    Q_Total_Custo->FieldByName(f)->SetDisplayFormat(mascara);
  const bool tem = !Q_Total_Custo->IsEmpty();
  lblValorTitulo->SetCaption(rtl::FormatFloat(mascara, Num("VALOR")));
  lblDistribuido->SetCaption(
      rtl::FormatFloat(mascara, tem ? NumeroDe(Q_Total_Custo->FieldByName("VALOR_DISTRIBUIDO")->Value()) : 0));
  const double resta = tem ? NumeroDe(Q_Total_Custo->FieldByName("A_DISTRIBUIR")->Value()) : Num("VALOR");
  lblADistribuir->SetCaption(rtl::FormatFloat(mascara, resta));
  if (F_Custo) F_Custo->lblADistribuir->SetCaption(rtl::FormatFloat(mascara, resta));
}

bool TF_Titulo_Pagar_Detalhe::TravadoPelaNota() {
  if (Campo("SEQUENCIAL_NOTA_ENTRADA").IsNull() || Txt("ORIGEM") != "M") return false;
  const rtl::Variant corte = LeConfiguracao("Data_Sistema_Custo_NE");
  if (corte.IsNull()) return false;
  auto q = ConsultaPagar(
      "SELECT ORIGEM, DATA_ENTRADA FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
      {{"N", Campo("SEQUENCIAL_NOTA_ENTRADA")}});
  if (q->IsEmpty() || TextoDe(q->Fields()[0]->Value()) != "M" || q->Fields()[1]->IsNull())
    return false;
  return std::floor(corte.AsFloat()) <= std::floor(q->Fields()[1]->AsFloat());
}

bool TF_Titulo_Pagar_Detalhe::VerificaPermissaoDistribuicao(int acao) {
  const std::string palavra = kAcoes[std::clamp(acao, 0, 2)];
  auto f = ConsultaPagar(
      "SELECT NVL(PERMITE_EXCLUIR_DISTRIB_FIN, 0), ALTERAR_DISTRIBUICAO FROM ZELTA_RH.FUNCIONARIO"
      " WHERE USERNAME = TRIM(USER)");
  if (f->IsEmpty() || NumeroDe(f->Fields()[0]->Value()) == 0)
    Recusa("Usuário não possui permissão para " + palavra + " a Distribuição Financeira !",
           mtInformation);
  if (NumeroDe(LeConfiguracao("APROVACAO_PAGAMENTO")) != 1) return true;
  const std::string situacao = Txt("SITUACAO_APROVACAO");
  if (situacao != "A" && situacao != "V") return true;
  if (Txt("ORIGEM") == "P") return true;
  if (!f->Fields()[1]->IsNull() && NumeroDe(f->Fields()[1]->Value()) == 0)
    Recusa("Usuário não possui permissão para " + palavra +
               " a Distribuição Financeira de Títulos Aprovados ou Vistados !",
           mtInformation);
  return true;
}

bool TF_Titulo_Pagar_Detalhe::TituloPrecisaGravar() const {
  return Titulo().State() == data::dsInsert || Num("VALOR") != valorGravado_;
}

void TF_Titulo_Pagar_Detalhe::b_adicionaClick(TObject*) {
  VerificaPermissaoDistribuicao(0);
  data::TQuery& t = Titulo();
  if (!TituloPrecisaGravar() && t.State() != data::dsEdit) {
    t.Edit();
    return;
  }
  Gravar(t);
  AbreCusto();
  if (Lista().utiliza_devolucao == 1) {
    Q_Custo_Titulo_Pagar_->Insert();
    F_Custo->MainTable = Q_Custo_Titulo_Pagar_;
    F_Custo->ShowModal();
  } else {
    if (!Editando()) t.Edit();
    F_Custo->NovoRegistro(*Q_Custo_Titulo_Pagar_);
  }
  if (!Editando()) t.Edit();
  AtualizaTotaisCusto();
}

void TF_Titulo_Pagar_Detalhe::b_modificaClick(TObject*) {
  VerificaPermissaoDistribuicao(1);
  if (!b_modifica->Enabled() || Q_Custo_Titulo_Pagar_->IsEmpty()) return;
  if (TituloPrecisaGravar()) {
    const rtl::Variant linha = Q_Custo_Titulo_Pagar_->FieldByName("ID_CUSTO_TITULO_PAGAR")->Value();
    Gravar(Titulo());
    AbreCusto();
    Q_Custo_Titulo_Pagar_->Locate("ID_CUSTO_TITULO_PAGAR", linha);
  }
  if (Lista().utiliza_devolucao == 1) {
    Q_Custo_Titulo_Pagar_->Edit();
    F_Custo->MainTable = Q_Custo_Titulo_Pagar_;
    F_Custo->ShowModal();
  } else {
    F_Custo->AlteraRegistro(*Q_Custo_Titulo_Pagar_);
  }
  AtualizaTotaisCusto();
}

void TF_Titulo_Pagar_Detalhe::b_excluiClick(TObject*) {
  VerificaPermissaoDistribuicao(2);
  if (Q_Custo_Titulo_Pagar_->IsEmpty()) return;
  if (Lista().utiliza_devolucao == 1) {
    Q_Custo_Titulo_Pagar_->Delete();
    Q_Custo_Titulo_Pagar_->ApplyUpdates();
    Q_Custo_Titulo_Pagar_->CommitUpdates();
  } else {
    F_Custo->ExcluiRegistro(*Q_Custo_Titulo_Pagar_);
  }
  AtualizaTotaisCusto();
  if (!Q_Total_Custo->IsEmpty()) {
    const double resta = NumeroDe(Q_Total_Custo->FieldByName("A_DISTRIBUIR")->Value());
    if (resta > 0)
      MessageDlg("Atenção! Faltam " + rtl::FloatToStr(resta) +
                     " a serem distribuídos na apuração dos custos!!!",
                 mtWarning, {mbOK});
  } else {
    MessageDlg("Atenção! Faltam " + rtl::FloatToStr(Num("VALOR")) +
                   " a serem distribuídos na apuração dos custos!!!",
               mtWarning, {mbOK});
  }
}

void TF_Titulo_Pagar_Detalhe::GeraCustoTituloPagar() {
  // The value's exit comes here too: moving the focus would leave the value again.
  if (gerandoCusto_) return;
  gerandoCusto_ = true;
  struct Fim {
    bool& f;
    ~Fim() { f = false; }
  } fim{gerandoCusto_};
  if (DBEdit7->Focused() && dbMultaPerc->CanFocus()) dbMultaPerc->SetFocus();
  if (Campo("SEQUENCIAL_NOTA_ENTRADA").IsNull()) return;
  const rtl::Variant corte = LeConfiguracao("Data_Sistema_Custo_NE");
  if (corte.IsNull() || Campo("DATA_EMISSAO").IsNull() ||
      std::floor(corte.AsFloat()) > std::floor(Num("DATA_EMISSAO")))
    return;
  const bool vazio = !Q_Custo_Titulo_Pagar_->Active() || Q_Custo_Titulo_Pagar_->IsEmpty();
  if (!vazio && Num("VALOR") == valorGravado_) return;
  data::TQuery& t = Titulo();
  // One step: a failure leaves the rows as they were and commits nothing else of the session.
  // The title's change is forgotten from the cache only once the step stands, so a failure
  // leaves it pending for the clerk's save.
  bool aplicou = false;
  try {
    data::EmPasso(Database1(), [&] {
      if (t.State() == data::dsEdit) {
        data::TQuery u(&Database1());
        u.SetSQLText(
            "UPDATE ZELTA_FIN.TITULO_PAGAR SET VALOR = :V WHERE SEQUENCIAL_TITULO_PAGAR = :T");
        u.ParamByName("V")->SetValue(Campo("VALOR"));
        u.ParamByName("T")->SetValue(Campo("SEQUENCIAL_TITULO_PAGAR"));
        u.ExecSQL();
        t.Post();
        t.ApplyUpdates();
        aplicou = true;
      }
      data::TQuery b(&Database1());
      b.SetSQLText(
          "BEGIN ZELTA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(:NOTA, :TITULO,"
          " :VENCIMENTO); END;");
      b.ParamByName("NOTA")->SetValue(Campo("SEQUENCIAL_NOTA_ENTRADA"));
      b.ParamByName("TITULO")->SetValue(Campo("SEQUENCIAL_TITULO_PAGAR"));
      b.ParamByName("VENCIMENTO")->SetValue(Campo("DATA_VENCIMENTO"));
      b.ExecSQL();
    });
  } catch (...) {
    if (t.Active() && !t.Editing()) t.Edit();
    throw;
  }
  if (aplicou) {
    t.CommitUpdates();
    valorGravado_ = Num("VALOR");
    if (!t.Editing()) t.Edit();
  }
  AbreCusto();
}

void TF_Titulo_Pagar_Detalhe::Verifica_Rateio() {
  if (!AtivaOuDesativa || Num("VALOR") == 0) return;
  if (NumeroDe(BuscaValor("ZELTA_FIN.ESPECIE_TITULO", "OBRIGATORIO_RATEIO_CUSTO_PAGAR",
                          "SEQUENCIAL_ESPECIE_TITULO", Campo("SEQUENCIAL_ESPECIE_TITULO"))) != 1)
    return;
  auto q = ConsultaPagar(
      "SELECT T.VALOR, (SELECT NVL(SUM(C.VALOR), 0) FROM ZELTA_FIN.CUSTO_TITULO_PAGAR C"
      "   WHERE C.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) DISTRIBUIDO"
      "  FROM ZELTA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = :T",
      {{"T", Campo("SEQUENCIAL_TITULO_PAGAR")}});
  const double valor = q->IsEmpty() ? Num("VALOR") : NumeroDe(q->Fields()[0]->Value());
  const double soma = q->IsEmpty() ? 0 : NumeroDe(q->Fields()[1]->Value());
  const std::string textoValor = TextoTotalRateio(valor), textoSoma = TextoTotalRateio(soma);
  if (textoValor == textoSoma) return;
  if (!Editando()) Titulo().Edit();
  Recusa("O total do rateio custo ( " + textoSoma + " ) não confere com o \nvalor do título ( " +
             textoValor + " ) !",
         mtError);
}

void TF_Titulo_Pagar_Detalhe::SpeedButton4Click(TObject*) {
  auto* p = Create<TF_PesquisaGlobal5>(this);
  struct Libera {
    TF_PesquisaGlobal5* p;
    ~Libera() { p->Free(); }
  } libera{p};
  const rtl::Variant v = p->Open(
      "SELECT ID_TABELA_RATEIO \"Tabela\", DESCRICAO \"Descrição\" FROM ZELTA_GER.TABELA_RATEIO", 1,
      2, 1, pgWordSearch, "");
  if (!v.IsNull()) Edit2->SetText(v.AsString());
}

void TF_Titulo_Pagar_Detalhe::SpeedButton5Click(TObject*) {
  data::TQuery& t = Titulo();
  const bool salvo = t.State() != data::dsInsert && Num("VALOR") == valorGravado_ &&
                     (t.State() != data::dsEdit || !Campo("DATA_BAIXA").IsNull());
  if (!salvo) {
    if (Lista().utiliza_devolucao == 1) Gravar(t);
    else Grava();
    if (!Editando()) t.Edit();
  }
  const std::string tabela = rtl::Trim(Edit2->Text());
  if (tabela.empty()) return;
  if (MessageDlg("Deseja incluir a Distribuição Financeira com base na Tabela " + Label44->Caption() +
                     "?",
                 mtConfirmation, {mbYes, mbNo}) != mrYes)
    return;
  const double numero = rtl::StrToFloat(tabela);
  // One step: a failure leaves the rows as they were and commits nothing else of the session.
  data::EmPasso(Database1(), [&] {
    data::TQuery b(&Database1());
    b.SetSQLText(
        "BEGIN ZELTA_GER.pkg_tabela_rateio_item.incluir_custo_titulo_pagar(:p_id_tabela_rateio,"
        " :p_sequencial_titulo_pagar); END;");
    b.ParamByName("p_id_tabela_rateio")->SetAsFloat(numero);
    b.ParamByName("p_sequencial_titulo_pagar")->SetValue(Campo("SEQUENCIAL_TITULO_PAGAR"));
    b.ExecSQL();
  });
  AbreCusto();
}

// ------------------------------------------------------------------------------ the row dialog

TF_Titulo_Pagar_Detalhe_Custo::TF_Titulo_Pagar_Detalhe_Custo(TComponent* AOwner,
                                                             TF_Titulo_Pagar_Detalhe& detalhe)
    : TF_DetailGrid2(AOwner), detalhe_(detalhe) {
  SetName("F_Titulo_Pagar_Detalhe_Custo");
  SetCaption("Distribuição Financeira");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(620);
  SetClientHeight(330);
  data::TDataSource* ds = detalhe.DS_Custo;
  gbDestino = new TGroupBox(this);
  gbDestino->SetName("gbDestino");
  gbDestino->SetParent(this);
  gbDestino->SetCaption("Destino");
  gbDestino->SetBounds(8, 48, 604, 134);
  controles::Rotulo(this, gbDestino, "Label_Valor", "Valor", 8, 22, 100);
  DBEdit1 = controles::Ligado<TDBEdit>(this, this, "DBEdit1", ds, "VALOR", 124, 68, 110);
  controles::Rotulo(this, gbDestino, "Label_Objeto", "Objeto Custo", 8, 48, 100);
  DBEdit2 = controles::Ligado<TDBEdit>(this, gbDestino, "DBEdit2", ds, "CODIGO_OBJETO_CUSTO", 116, 46, 80);
  b_objeto = controles::Pesquisa(this, gbDestino, "b_objeto", 198, 46);
  DBText_Objeto = controles::Ligado<TDBText>(this, gbDestino, "DBText_Objeto", ds,
                                             "DESCRICAO_OBJETO_CUSTO", 226, 49, 370, 16);
  lblEmpenho = controles::Rotulo(this, gbDestino, "lblEmpenho", "Empenho", 8, 74, 100);
  DBEdit3 = controles::Ligado<TDBEdit>(this, gbDestino, "DBEdit3", ds, "CODIGO_EMPENHO", 116, 72, 80);
  b_empenho = controles::Pesquisa(this, gbDestino, "b_empenho", 198, 72);
  DBText_Empenho = controles::Ligado<TDBText>(this, gbDestino, "DBText_Empenho", ds,
                                              "DESCRICAO_EMPENHO", 226, 75, 370, 16);
  lblConta = controles::Rotulo(this, gbDestino, "lblConta", "", 116, 100, 480);
  pnlHistorico = new TPanel(this);
  pnlHistorico->SetName("pnlHistorico");
  pnlHistorico->SetParent(this);
  pnlHistorico->SetCaption("");
  pnlHistorico->SetBounds(8, 186, 604, 34);
  controles::Rotulo(this, pnlHistorico, "Label_Historico", "Histórico Contábil", 8, 9, 110);
  DBEdit4 = controles::Ligado<TDBEdit>(this, pnlHistorico, "DBEdit4", ds, "CODIGO_HISTORICO", 124, 6, 80);
  btn_historico = controles::Pesquisa(this, pnlHistorico, "btn_historico", 206, 6);
  controles::Ligado<TDBText>(this, pnlHistorico, "DBText_Historico", ds, "DESCRICAO_HISTORICO",
                             234, 9, 360, 16);
  controles::Rotulo(this, this, "Label_Observacao", "Observação", 8, 226, 100);
  DBMemo1 = controles::Ligado<TDBMemo>(this, this, "DBMemo1", ds, "OBSERVACAO", 8, 244, 604, 54);
  controles::Rotulo(this, this, "Label_ADistribuir", "A Distribuir", 8, 306, 90);
  lblADistribuir = controles::Rotulo(this, this, "lblADistribuir", "", 100, 306, 140);
  DBEdit1->SetParent(gbDestino);
  DBEdit1->SetBounds(116, 20, 110, 22);
  DBEdit2->OnExit = [this](TObject* s) { DBEdit2Exit(s); };
  DBEdit3->OnExit = [this](TObject* s) { DBEdit3Exit(s); };
  DBEdit4->OnExit = [this](TObject* s) { DBEdit4Exit(s); };
  // A chosen row writes its code and runs the editor's exit, as leaving it does.
  auto pesquisa = [this](TSpeedButton* b, TDBEdit* e, const char* campo, std::function<std::string()> sql,
                         int resultado, int operador, int coluna) {
    b->OnClick = [this, e, campo, sql, resultado, operador, coluna](TObject*) {
      if (e->CanFocus()) e->SetFocus();
      data::TParams params;
      params.CreateParam(data::ftFloat, "EMPRESA")->SetValue(detalhe_.Campo("CODIGO_EMPRESA"));
      params.CreateParam(data::ftFloat, "U")->SetValue(Funcionario());
      params.CreateParam(data::ftFloat, "E")->SetValue(Linha().FieldByName("CODIGO_EMPENHO")->Value());
      auto* p = Create<TF_PesquisaGlobal5>(this);
      struct Libera {
        TF_PesquisaGlobal5* p;
        ~Libera() { p->Free(); }
      } libera{p};
      const rtl::Variant v = p->Open(sql(), params, resultado, coluna, operador, pgWordSearch, "");
      if (v.IsNull()) return;
      if (!Linha().Editing()) Linha().Edit();
      Linha().FieldByName(campo)->SetValue(v);
      if (e->OnExit) e->OnExit(e);
    };
    e->OnKeyDown = [b](TObject*, Word& Key, TShiftState) {
      if (Key == VK_F3 && b->Enabled()) b->Click();
    };
  };
  auto unificado = [] { return NumeroDe(LeConfiguracao("plano_contas_unificado")) == 1; };
  pesquisa(b_objeto, DBEdit2, "CODIGO_OBJETO_CUSTO", [unificado] {
    const std::string base =
        "SELECT O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO \"Código\""
        " FROM ZELTA_GER.OBJETO_CUSTO O JOIN ZELTA_GER.OBJETO_CUSTO_FUNCIONARIO OCF"
        " ON OCF.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO"
        " WHERE NVL(O.ATIVO, 1) = 1 AND OCF.CODIGO_FUNCIONARIO = :U";
    if (unificado())
      return base + " AND (NOT EXISTS (SELECT 1 FROM ZELTA_FIS.CONTA_CONTABIL CC"
                    " JOIN ZELTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO ON CO.CODIGO_CONTA_CONTABIL ="
                    " CC.CODIGO_CONTA_CONTABIL WHERE CC.CONTA = :E GROUP BY CC.CODIGO_CONTA_CONTABIL"
                    " HAVING COUNT(*) > 1) OR O.CODIGO_OBJETO_CUSTO IN (SELECT CO.CODIGO_OBJETO_CUSTO"
                    " FROM ZELTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO JOIN ZELTA_FIS.CONTA_CONTABIL CC"
                    " ON CC.CODIGO_CONTA_CONTABIL = CO.CODIGO_CONTA_CONTABIL WHERE CC.CONTA = :E))";
    return base + " AND O.CODIGO_OBJETO_CUSTO IN (SELECT EC.CODIGO_OBJETO_CUSTO"
                  " FROM ZELTA_GER.EMPENHO_CONTA EC WHERE EC.CODIGO_EMPENHO = :E"
                  " AND EC.CODIGO_EMPRESA = :EMPRESA)";
  }, 2, 3, 1);
  pesquisa(b_empenho, DBEdit3, "CODIGO_EMPENHO", [unificado] {
    const std::string base =
        "SELECT DISTINCT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO ";
    const std::string ativo =
        " FROM ZELTA_GER.EMPENHO E JOIN ZELTA_GER.GRUPO_EMPENHO G"
        " ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO WHERE NVL(E.ATIVO, 0) = 1"
        " AND NVL(E.TIPO_EMPENHO_FINANCEIRO, 0) = 1 AND G.TIPO IN ('D', 'I')";
    if (unificado())
      return base + "\"Conta Contábil\"" + ativo +
             " AND EXISTS (SELECT 1 FROM ZELTA_FIS.CONTA_CONTABIL CC WHERE CC.CONTA = E.CODIGO_EMPENHO"
             " AND ZELTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0"
             " AND (CC.CODIGO_EMPRESA = :EMPRESA OR CC.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA"
             " FROM ZELTA_FIS.FILIAL FI WHERE FI.CODIGO_EMPRESA_FILIAL = :EMPRESA)))";
    return base + "\"Código Empenho\"" + ativo +
           " AND EXISTS (SELECT 1 FROM ZELTA_GER.EMPENHO_CONTA EC"
           " JOIN ZELTA_GER.OBJETO_CUSTO_FUNCIONARIO OCF ON OCF.CODIGO_OBJETO_CUSTO = EC.CODIGO_OBJETO_CUSTO"
           " WHERE EC.CODIGO_EMPENHO = E.CODIGO_EMPENHO AND EC.CODIGO_EMPRESA = :EMPRESA"
           " AND OCF.CODIGO_FUNCIONARIO = :U)";
  }, 2, 3, 1);
  pesquisa(btn_historico, DBEdit4, "CODIGO_HISTORICO", [] {
    return std::string("SELECT H.CODIGO_HISTORICO \"Código\", H.DESCRICAO \"Descrição\""
                       " FROM ZELTA_FIS.HISTORICO H ORDER BY H.DESCRICAO");
  }, 1, 2, 2);
  FirstTabField = DBEdit1;
}

data::TQuery& TF_Titulo_Pagar_Detalhe_Custo::Linha() const {
  return *detalhe_.Q_Custo_Titulo_Pagar();
}

void TF_Titulo_Pagar_Detalhe_Custo::verifica_conta_contabil(const rtl::Variant& empenho) {
  const TConta c = FatosConta(empenho, detalhe_.Campo("CODIGO_EMPRESA"));
  data::TQuery& l = Linha();
  if (!l.Editing()) l.Edit();
  const bool fixo = TextoDe(l.FieldByName("ORIGEM")->Value()) == "A";
  if (c.centro_custo == 1 && c.objetos == 1) {
    l.FieldByName("CODIGO_OBJETO_CUSTO")->SetValue(c.objeto);
    l.FieldByName("DESCRICAO_OBJETO_CUSTO")->SetValue(c.descricao);
    b_objeto->SetEnabled(false);
    DBEdit2->SetReadOnly(true);
  } else if (c.centro_custo != 0) {
    b_objeto->SetEnabled(!fixo);
    DBEdit2->SetReadOnly(fixo);
  } else {
    l.FieldByName("CODIGO_OBJETO_CUSTO")->SetValue(rtl::Variant());
    l.FieldByName("DESCRICAO_OBJETO_CUSTO")->SetValue(rtl::Variant());
    b_objeto->SetEnabled(false);
    DBEdit2->SetReadOnly(true);
  }
}

void TF_Titulo_Pagar_Detalhe_Custo::FormShow(TObject* Sender) {
  data::TQuery& l = Linha();
  MainTable = &l;
  FirstTabField = DBEdit1;
  TF_DetailGrid2::FormShow(Sender);
  B_Grava->SetEnabled(true);
  B_Novo->SetEnabled(detalhe_.Lista().utiliza_devolucao != 1);
  const bool unificado = NumeroDe(LeConfiguracao("plano_contas_unificado")) == 1;
  const bool fixo = TextoDe(l.FieldByName("ORIGEM")->Value()) == "A";
  for (TWinControl* c : std::initializer_list<TWinControl*>{DBEdit2, DBEdit3}) c->SetEnabled(!fixo);
  b_objeto->SetEnabled(!fixo);
  b_empenho->SetEnabled(!fixo);
  lblConta->SetCaption("");
  if (l.State() == data::dsEdit && unificado)
    verifica_conta_contabil(l.FieldByName("CODIGO_EMPENHO")->Value());
  lblEmpenho->SetCaption(unificado ? "Conta Contábil" : "Empenho");
  lblConta->SetVisible(!unificado);
  auto h = ConsultaPagar(
      "SELECT VALOR_N FROM ZELTA_FIS.PARAMETRO_CONTABIL WHERE NOME = 'p$_visualiza_historico_titulo_pagar'");
  pnlHistorico->SetVisible(!h->IsEmpty() && NumeroDe(h->Fields()[0]->Value()) == 1);
  if (detalhe_.v_nota_entrada_fechado) {
    HabilitaControles(gbDestino, false);
    DBEdit1->SetEnabled(false);
    B_Novo->SetEnabled(false);
    B_Grava->SetEnabled(false);
  }
  detalhe_.AtualizaTotaisCusto();
}

void TF_Titulo_Pagar_Detalhe_Custo::B_GravaClick(TObject* Sender) {
  data::TQuery& l = Linha();
  ExecutaOnExit();
  if (l.FieldByName("CODIGO_EMPENHO")->IsNull()) {
    MessageDlg("Cadastre um empenho válido!", mtInformation, {mbOK});
    if (DBEdit3->CanFocus()) DBEdit3->SetFocus();
    rtl::Abort();
  }
  if (detalhe_.Lista().utiliza_devolucao == 1) {
    try {
      if (l.Editing()) l.Post();
      l.ApplyUpdates();
      l.CommitUpdates();
    } catch (...) {
      if (!l.Editing()) l.Edit();
      throw;
    }
    Close();
  } else {
    TF_DetailGrid2::B_GravaClick(Sender);
  }
  detalhe_.GeraCustoTituloPagar();
}

void TF_Titulo_Pagar_Detalhe_Custo::FormClose(TObject* Sender, TCloseAction& Action) {
  data::TQuery& l = Linha();
  if (detalhe_.Lista().utiliza_devolucao != 1) {
    TF_DetailGrid2::FormClose(Sender, Action);
  } else {
    if (l.Editing()) l.UpdateRecord();
    if ((l.UpdatesPending() || RegistroAlterado(&l)) &&
        MessageDlg("Dados alterados. Deseja gravar o registro?", mtConfirmation, {mbYes, mbNo}) ==
            mrYes) {
      if (l.Editing()) l.Post();
      l.ApplyUpdates();
      l.CommitUpdates();
    }
  }
  detalhe_.AtualizaTotaisCusto();
}

void TF_Titulo_Pagar_Detalhe_Custo::DBEdit3Exit(TObject*) {
  data::TQuery& l = Linha();
  if (!DBEdit3->Enabled() || l.FieldByName("CODIGO_EMPENHO")->IsNull()) return;
  const rtl::Variant empenho = l.FieldByName("CODIGO_EMPENHO")->Value();
  const rtl::Variant empresa = detalhe_.Campo("CODIGO_EMPRESA");
  const bool unificado = NumeroDe(LeConfiguracao("plano_contas_unificado")) == 1;
  if (unificado) verifica_conta_contabil(empenho);
  bool achou;
  if (unificado)
    achou = Existe(std::string(kEmpenhoFinanceiro) +
                       " AND EXISTS (SELECT 1 FROM ZELTA_FIS.CONTA_CONTABIL CC WHERE CC.CONTA = :E"
                       " AND ZELTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0" +
                       kContaDaEmpresa + ")",
                   {{"E", empenho}, {"EMP", empresa}});
  else
    achou = Existe(std::string(kEmpenhoFinanceiro) +
                       " AND EXISTS (SELECT 1 FROM ZELTA_GER.EMPENHO_CONTA EC"
                       " JOIN ZELTA_GER.OBJETO_CUSTO_FUNCIONARIO OCF"
                       " ON OCF.CODIGO_OBJETO_CUSTO = EC.CODIGO_OBJETO_CUSTO"
                       " WHERE EC.CODIGO_EMPENHO = E.CODIGO_EMPENHO AND EC.CODIGO_EMPRESA = :EMP"
                       " AND OCF.CODIGO_FUNCIONARIO = :U)",
                   {{"E", empenho}, {"EMP", empresa}, {"U", Funcionario()}});
  if (!achou)
    Recusa(unificado
               ? "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar"
                 " marcada como visível para o módulo financeiro! Verifique o cadastro de Conta"
                 " Contábil!"
               : "Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode"
                 " não estar ativo ou não ser um empenho financeiro! Verifique no cadastro de"
                 " empenho!",
           mtWarning, DBEdit3);
  auto d = ConsultaPagar(
      "SELECT '(' || TRIM(TO_CHAR(CODIGO_EMPENHO)) || ') ' || TRIM(DESCRICAO)"
      " FROM ZELTA_GER.EMPENHO WHERE CODIGO_EMPENHO = :E",
      {{"E", empenho}});
  if (!l.Editing()) l.Edit();
  l.FieldByName("DESCRICAO_EMPENHO")->SetValue(d->Fields()[0]->Value());
}

void TF_Titulo_Pagar_Detalhe_Custo::DBEdit2Exit(TObject*) {
  data::TQuery& l = Linha();
  const rtl::Variant objeto = l.FieldByName("CODIGO_OBJETO_CUSTO")->Value();
  const rtl::Variant empenho = l.FieldByName("CODIGO_EMPENHO")->Value();
  const rtl::Variant empresa = detalhe_.Campo("CODIGO_EMPRESA");
  if (DBEdit2->Enabled() && !objeto.IsNull()) {
    const bool unificado = NumeroDe(LeConfiguracao("plano_contas_unificado")) == 1;
    const double usuario = Funcionario();
    bool ok;
    if (unificado) {
      verifica_conta_contabil(empenho);
      const TConta c = FatosConta(empenho, empresa);
      ok = c.objetos > 1 ? ObjetoDoUsuarioUnificado(objeto, empenho, empresa, usuario)
                         : Existe("SELECT 1 FROM ZELTA_GER.OBJETO_CUSTO O"
                                  " JOIN ZELTA_GER.OBJETO_CUSTO_FUNCIONARIO OCF"
                                  " ON OCF.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO"
                                  " WHERE O.CODIGO_OBJETO_CUSTO = :O AND NVL(O.ATIVO, 1) = 1"
                                  " AND OCF.CODIGO_FUNCIONARIO = :U",
                                  {{"O", objeto}, {"U", usuario}});
    } else {
      ok = ObjetoDoUsuarioPlano(objeto, empenho, empresa, usuario);
    }
    if (!ok)
      Recusa(unificado
                 ? "Este objeto de custo pode não estar cadastrado ou então não permitido para o"
                   " usuário, pode não estar ativo ou não pertencer a esta conta contábil! Verifique"
                   " no cadastro de Conta Contábil!"
                 : "Este objeto de custo pode não estar cadastrado ou então não permitido para o"
                   " usuário, pode não estar ativo ou não pertencer a este empenho! Verifique no"
                   " cadastro de empenho!",
             mtWarning, DBEdit2);
    if (!l.Editing()) l.Edit();
    l.FieldByName("DESCRICAO_OBJETO_CUSTO")
        ->SetValue(BuscaValor("ZELTA_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO", objeto));
  }
  if (empenho.IsNull()) return;
  auto c = ConsultaPagar(
      "SELECT CC.CONTA || ' - ' || CC.DESCRICAO FROM ZELTA_FIS.CONTA_CONTABIL CC"
      " WHERE CC.CONTA = ZELTA_FIN.PROCURA_CONTA_EMPENHO(:E, :EMP, :O) AND CC.CODIGO_EMPRESA = :EMP",
      {{"E", empenho}, {"EMP", empresa}, {"O", objeto}});
  lblConta->SetCaption(c->IsEmpty() ? std::string() : TextoDe(c->Fields()[0]->Value()));
}

void TF_Titulo_Pagar_Detalhe_Custo::DBEdit4Exit(TObject*) {
  data::TQuery& l = Linha();
  if (l.FieldByName("CODIGO_HISTORICO")->IsNull()) return;
  if (!l.Editing()) l.Edit();
  l.FieldByName("DESCRICAO_HISTORICO")
      ->SetValue(BuscaValor("ZELTA_FIS.HISTORICO", "DESCRICAO", "CODIGO_HISTORICO",
                            l.FieldByName("CODIGO_HISTORICO")->Value()));
}
