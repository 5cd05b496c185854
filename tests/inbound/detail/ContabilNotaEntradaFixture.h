#pragma once
// An inbound note of company 1 of its own, charged to the demo's accounts: the chart mode and
// the cost system's start set as the test asks (the demo has neither the unified chart nor a
// cost system's start), the note opened in the detail window and its financial tab chosen as
// the clerk does.
#include <functional>
#include <string>
#include <vector>

#include "hostdb/demo/inbound/DemoContabilEntrada.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Custo_Novo.h"
#include "tests/inbound/NotasEntradaFixture.h"

class ContabilNotaEntradaTest : public NotasEntradaTest {
 public:
  using TLinha = TF_Nota_Entrada_Detalhe_Custo_Novo;

  // The chart the install keeps: commitments apart from ledger accounts (0, the demo's) or one
  // unified chart (1).
  void Plano(int unificado) {
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET PLANO_CONTAS_UNIFICADO = :P", {{"P", unificado}});
  }
  // The cost system starting `dias` days after the note's entry (negative: before it).
  void DataCusto(int dias, std::int64_t nota) {
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET DATA_SISTEMA_CUSTO_NE = (SELECT DATA_ENTRADA + :D"
         " FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N)",
         {{"D", dias}, {"N", nota}});
  }
  // A note like the demo's purchase 45101, of value `valor`, under `numero`, of model 01 (no
  // access key asked).
  std::int64_t Nota(std::int64_t numero, double valor, std::int64_t categoria = 0) {
    const std::int64_t nota =
        Scalar("SELECT ZELTA_MAT.SQ_NOTA_ENTRADA.NEXTVAL FROM DUAL").AsInteger();
    Exec(
        "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA,"
        " CODIGO_FORNECEDOR, NOTA_ENTRADA, SERIE, ESPECIE, DATA_EMISSAO, DATA_ENTRADA,"
        " TOTAL_PRODUTOS, VALOR_TOTAL, DESCONTOS, DESPESAS_ACESSORIAS, FRETE, VALOR_IPI,"
        " SUBSTITUICAO_ICMS, VALOR_SERVICO, SENHA, ORIGEM, CONFERIDA, SITUACAO,"
        " SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_INDICE, ID_MODELO_DOCUMENTO_EFD, TIPO_FRETE,"
        " IMPORTADA, TIPO_DOCUMENTOS_RELACIONADOS, RATEIO_MANUAL, VOUCHER, VOUCHER_UTILIZADO,"
        " VALOR_RESSARCIMENTO, CODIGO_PAIS)"
        " SELECT :K, CODIGO_EMPRESA, CODIGO_FORNECEDOR, :NUM, SERIE, ESPECIE, DATA_EMISSAO,"
        " DATA_ENTRADA, :P, :P, 0, 0, 0, 0, 0, 0, ZELTA_MAT.SQ_SENHA_NOTA.NEXTVAL, 'M', 'N',"
        " 'A', NVL(:CAT, SEQUENCIAL_CATEGORIA_ENTRADA), 1, (SELECT MIN(M.ID_MODELO_DOCUMENTO_EFD)"
        " FROM ZELTA_FIS.MODELO_DOCUMENTO_EFD M WHERE M.CODIGO = '01'), 'C', 0,"
        " 'NE', 0, 0, 0, 0, 55 FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :B",
        {{"K", nota},
         {"NUM", numero},
         {"P", valor},
         {"CAT", categoria ? rtl::Variant(categoria) : rtl::Variant()},
         {"B", Chave(45101)}});
    return nota;
  }
  void Linha(std::int64_t nota, std::int64_t empenho, rtl::Variant objeto, double valor,
             const char* origem = "M") {
    Exec("INSERT INTO ZELTA_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA,"
         " CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, CODIGO_CONTA_CONTABIL, VALOR, ORIGEM)"
         " VALUES (ZELTA_MAT.SQ_NOTA_ENTRADA_CUSTO.NEXTVAL, :N, :E, :O, :E, :V, :ORIGEM)",
         {{"N", nota}, {"E", empenho}, {"O", objeto}, {"V", valor}, {"ORIGEM", std::string(origem)}});
  }
  // The note's lines as "commitment object account value origin", in their order.
  std::vector<std::string> Linhas(std::int64_t nota) {
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, CODIGO_CONTA_CONTABIL, VALOR, ORIGEM"
        "  FROM ZELTA_MAT.NOTA_ENTRADA_CUSTO WHERE SEQUENCIAL_NOTA_ENTRADA = :N"
        " ORDER BY ID_NOTA_ENTRADA_CUSTO");
    q.ParamByName("N")->SetAsFloat(static_cast<double>(nota));
    q.Open();
    std::vector<std::string> r;
    auto t = [&q](int i) { return q.Fields()[i]->IsNull() ? std::string("-") : q.Fields()[i]->AsString(); };
    for (; !q.Eof(); q.Next())
      r.push_back(t(0) + " " + t(1) + " " + t(2) + " " +
                  rtl::FormatFloat("0.00", q.Fields()[3]->AsFloat()) + " " + t(4));
    return r;
  }
  // Opens the note from the list and hands the window to `f`.
  void NaNota(std::int64_t numero, const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& f) {
    if (!lista) Abre();
    if (!lista->CkbFechadas->Checked()) vcl::UserClick(lista->CkbFechadas);
    vcl::UserClick(lista->btnLocaliza);
    ASSERT_TRUE(Lista(numero)) << numero;
    NoDetalhe(numero, f);
  }
  // The financial tab chosen.
  static void Financeiro(TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_TRUE(d.PageControl1->UserSelectTab(d.TabSheetCusto));
  }
  // Clicks `botao` of the window and hands the line dialog to `f`; unless `f` closed it, the
  // dialog is left without saving.
  void NoDialogo(vcl::TControl* botao, const std::function<void(TLinha&)>& f) {
    dialogos.Modal("F_Nota_Entrada_Detalhe_Custo_Novo", [&](vcl::TForm& form) {
      auto& l = dynamic_cast<TLinha&>(form);
      f(l);
      if (l.ModalResult() != vcl::mrNone) return;
      l.Cancela();
      l.SetModalResult(vcl::mrCancel);
    });
    vcl::UserClick(botao);
  }
  static double Total(TF_Nota_Entrada_Detalhe_Novo& d, const char* coluna) {
    return d.Q_Total_Custo->FieldByName(coluna)->AsFloat();
  }
};
